// What each ability of the implement spirit in use does to a combatant at the start of an
// exploration. Self abilities reach only the player's own figure, ally abilities only the
// followers; "无尽体能" and "暴风骤雨" reach both.
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "content/GuaiWuManager.h"
#include "core/MyTool.h"
#include "rules/GuaiWuDetail.h"
#include "runs/TanSuoLaunch.h"

namespace {

// Tells the player's own figure from the followers; Reaches turns it into a yes or no for one
// combatant.
enum class Who { Self, Ally, Both };

// The monster an ability works on, with what the table asks of it.
struct Target {
    // A reference to the caller's monster, so abilities change it in place.
    GuaiWu& g;
    bool isSelf;
    // Worked out for followers only and false for the player's figure; "精神领袖" is the one ability
    // that reads it.
    bool humanoid;
};

struct Ability {
    Who who;
    std::function<void(Target&)> apply;
};

// Gives the amount to add, not the raised figure.
int J(int v, float rate, int min) { return TanSuoLaunch::GetJiaCheng_temp(v, rate, min); }

// The figures an exploration starts with are sums a slot file may push to the int maximum;
// every raise here stops there.
void Add(int& field, int by) { field = rules::AddInt(field, by); }

// At rate 0.2 and minimum 20, an attack of 200 gains 40 and becomes 240, while one of 50 would
// gain 10 and so gets the minimum, becoming 70.
void AddJ(int& field, float rate, int min) { Add(field, J(field, rate, min)); }

// Raises the five elemental attacks, each from its own value, and the physical one only when
// asked.
void Attacks(GuaiWu& g, float rate, int min, bool withWuLi) {
    if (withWuLi) AddJ(g.GGong_wuli, rate, min);
    for (int* f : {&g.GGong_an, &g.GGong_bing, &g.GGong_huo, &g.GGong_ziran, &g.GGong_shensheng}) AddJ(*f, rate, min);
}

// Physical defence is left out; the abilities that raise it do so themselves.
void Resists(GuaiWu& g, float rate, int min) {
    for (int* f : {&g.GFang_an, &g.GFang_bing, &g.GFang_huo, &g.GFang_ziran}) AddJ(*f, rate, min);
}

// Every active skill's cooldown two seconds shorter, never below 0.
void ShortenCooldowns(GuaiWu& g) {
    // The cut is written into the skill objects the list points to. It adds up over abilities: a
    // "龙类" follower under both "龙族统领" and "暴风骤雨" goes from 5 seconds to 3 and then to 1.
    if (!g.GSkillList_ZhuDong) return;
    for (const auto& s : *g.GSkillList_ZhuDong)
        if (s) s->SCD = s->SCD < 2.f ? 0.f : s->SCD - 2.f;
}

// An ally ability that reaches only followers of one race.
std::function<void(Target&)> OfSort(const char* sort, std::function<void(GuaiWu&)> fn) {
    // Only the pointer to the race name is captured, so it must outlive the table, as the string
    // literals used below do.
    return [sort, fn = std::move(fn)](Target& t) {
        if (t.g.GSort.str() == sort) fn(t.g);
    };
}

// An ability that reaches every monster it is meant for alike.
std::function<void(Target&)> All(std::function<void(GuaiWu&)> fn) {
    return [fn = std::move(fn)](Target& t) { fn(t.g); };
}

// Built once at the first call and shared from then on, so the functions in it must keep nothing
// about a single combatant.
const std::map<std::string, Ability>& Abilities() {
    static const std::map<std::string, Ability> table = {
        {"强悍生命", {Who::Self, All([](GuaiWu& g) { g.GXue_max = rules::MulInt(g.GXue_max, 2); })}},
        {"可靠盟友", {Who::Ally, All([](GuaiWu& g) { AddJ(g.GXue_max, 0.5f, 200); })}},
        {"恶魔领主", {Who::Ally, OfSort("恶魔", [](GuaiWu& g) {
                          // A share of the current maximum with no least amount: 500 gains 400 and
                          // becomes 900.
                          Add(g.GXue_max, MyTool::RoundToInt(static_cast<float>(g.GXue_max) * 0.8f));
                      })}},
        {"力量掌控", {Who::Self, All([](GuaiWu& g) { AddJ(g.GGong_wuli, 0.2f, 20); })}},
        {"法术掌控", {Who::Self, All([](GuaiWu& g) { Attacks(g, 0.2f, 20, false); })}},
        {"狂暴军团", {Who::Ally, All([](GuaiWu& g) { Attacks(g, 0.5f, 20, true); })}},
        {"精神领袖", {Who::Ally, [](Target& t) {
                          if (!t.humanoid) return;
                          GuaiWu& g = t.g;
                          // The same six attacks as "狂暴军团", at the leader's smaller rate.
                          Attacks(g, 0.2f, 10, true);
                          for (int* f : {&g.GFang_wuli, &g.GFang_an, &g.GFang_bing, &g.GFang_huo, &g.GFang_ziran})
                              AddJ(*f, 0.2f, 10);
                          Add(g.GGeDang, 10);
                      }}},
        {"防御大师", {Who::Self, All([](GuaiWu& g) { AddJ(g.GFang_wuli, 0.2f, 20); })}},
        {"铁甲盟友", {Who::Ally, All([](GuaiWu& g) { AddJ(g.GFang_wuli, 0.5f, 20); })}},
        {"抗性大师", {Who::Self, All([](GuaiWu& g) { Resists(g, 0.4f, 30); })}},
        {"石肤军团", {Who::Ally, All([](GuaiWu& g) { Resists(g, 0.5f, 40); })}},
        {"防守反击", {Who::Self, All([](GuaiWu& g) { AddJ(g.GFanShang, 0.4f, 50); })}},
        {"扩大战果", {Who::Self, All([](GuaiWu& g) { AddJ(g.GBaoJiShangHai, 0.5f, 40); })}},
        {"弱点掌握", {Who::Self, All([](GuaiWu& g) { Add(g.GBaoJi, 20); })}},
        {"死缠烂打", {Who::Self, All([](GuaiWu& g) { Add(g.GZhuiJi, 20); })}},
        {"追猎者", {Who::Self, All([](GuaiWu& g) { Add(g.GZhuiJi, 20); })}},
        {"亡灵统领", {Who::Ally, OfSort("亡灵", [](GuaiWu& g) {
                          Add(g.GBaoJi, 20);
                          Add(g.GBaoJiShangHai, 50);
                      })}},
        {"嗜血狂魔", {Who::Self, All([](GuaiWu& g) { AddJ(g.GJiHui, 0.4f, 20); })}},
        {"野兽统领", {Who::Ally, OfSort("野兽", [](GuaiWu& g) { AddJ(g.GJiHui, 0.5f, 20); })}},
        {"贪得无厌", {Who::Self, All([](GuaiWu& g) { Add(g.GMuBiaoEWai, 50); })}},
        {"兵来将档", {Who::Self, All([](GuaiWu& g) { Add(g.GGeDang, 20); })}},
        {"飘忽不定", {Who::Self, All([](GuaiWu& g) { Add(g.GShanBi, 15); })}},
        {"元素领主", {Who::Ally, OfSort("元素", [](GuaiWu& g) { Add(g.GShanBi, 15); })}},
        {"同情弱者", {Who::Ally, All([](GuaiWu& g) {
                          const std::string& size = g.GTiXing.str();
                          // A size other than these three adds nothing.
                          Add(g.GShanBi, size == "小" ? 15 : size == "中" ? 10 : size == "大" ? 5 : 0);
                      })}},
        {"无尽体能", {Who::Both, [](Target& t) { Add(t.g.GQiLi_add, t.isSelf ? 10 : 5); }}},
        {"龙族统领", {Who::Ally, OfSort("龙类", [](GuaiWu& g) {
                          ShortenCooldowns(g);
                          Add(g.GQiLi_add, 4);
                      })}},
        {"暴风骤雨", {Who::Both, All([](GuaiWu& g) { ShortenCooldowns(g); })}},
    };
    return table;
}

// Without Both, the two sides must agree: for a follower isSelf is false, so Ally passes and Self
// does not.
bool Reaches(Who who, bool isSelf) { return who == Who::Both || (who == Who::Self) == isSelf; }

}  // namespace

// The minimum also applies to a figure of 0, so an ability can give a combatant something it did
// not have: 0 at minimum 20 yields 20.
int TanSuoLaunch::GetJiaCheng_temp(int currVal, float upVal, int minVal) {
    const int v = MyTool::RoundToInt(static_cast<float>(currVal) * upVal);
    return v < minVal ? minVal : v;
}

// Raises the monster's figures in place, so a second call on the same one would stack every raise
// again. A null monster is left alone, and a null ability list still gets the recovery and limit
// steps at the end.
void TanSuoLaunch::ChuLiQiHunJiaCheng(const Ref<GuaiWu>& currGuaiWu_temp, const List<Str>& nengLiNameList) {
    if (!currGuaiWu_temp) return;
    GuaiWu& g = *currGuaiWu_temp;
    const bool isSelf = GuaiWuManager::IsLaiSuoEn(g);
    Target t{g, isSelf, !isSelf && GuaiWuManager::CheckIsRenXingShengWu(currGuaiWu_temp)};
    if (nengLiNameList) {
        // Abilities apply in list order, each on the result of the one before, and the order can
        // matter. A "恶魔" follower with 100 HP goes to 300 and then 540 when "可靠盟友" precedes
        // "恶魔领主", but to 180 and then 380 the other way round. Names without a table entry are
        // passed over.
        for (const Str& name : *nengLiNameList) {
            const auto it = Abilities().find(name.str());
            if (it != Abilities().end() && Reaches(it->second.who, isSelf)) it->second.apply(t);
        }
    }
    // Derived from the maximum HP, so it has to wait until the loop has finished raising that.
    g.GXue_add = GuaiWuManager::GetXue_addByMaxXue(g.GXue_max);
    // Kept out of the table because the line above would overwrite its raise. It doubles the
    // recovery or adds at least 20: 50 becomes 100, 15 becomes 35.
    if (isSelf && ListHolds(nengLiNameList, "自然恢复")) AddJ(g.GXue_add, 1.0f, 20);
    // Comes last so that it sees the figures with all raises in. The two flags can be true only
    // for the player's own figure, like the abilities they stand for.
    GuaiWuManager::XiuZhengShuXingShangXian(currGuaiWu_temp, isSelf && ListHolds(nengLiNameList, "死缠烂打"),
                                            isSelf && ListHolds(nengLiNameList, "弱点掌握"));
}
