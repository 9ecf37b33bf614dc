// Special skills: summons, split copies, mirror images and the chaos rain.
#include <algorithm>
#include <charconv>
#include <exception>
#include <vector>

#include "battle/FireBounds.h"
#include "battle/FireModelManager.h"
#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"

namespace {

// Empty pieces are kept, so "a,,b" gives three pieces and an empty text gives one empty piece. The
// result is never an empty vector.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// The whole text must be a number: "12x" and an empty text both fail, because parsing has to end
// exactly at the last character. Read v only after a true result.
bool ParseInt(const std::string& s, int& v) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto [p, ec] = std::from_chars(b, e, v);
    return ec == std::errc() && p == e;
}

std::string StepUp(const std::string& tier) {
    if (tier == "普通") return "银英";
    if (tier == "银英") return "精英";
    if (tier == "精英") return "首领";
    if (tier == "首领") return "队长";
    return tier;
}

// Asks about the run's current hero, not about f itself, so a summon or copy on the field can
// benefit from the hero's ability. Without a run or a current hero the answer is false.
bool HeroHas(const one_fire_prefab& f, const char* ability) {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    return run && run->CurrFireModelObj && f.CheckIsZiShenAndHasNengLi(ability, run->CurrFireModelObj);
}

// A summon distribution of weights that never reach a roll would pass forever.
constexpr int kMaxZhaoHuanPasses = 1000;

}  // namespace

void one_fire_prefab::ChuLiTeShuSkill(const Ref<FireModel>& target, const Ref<Skill::Skill_ZhuDong>& skill) {
    try {
        const std::string& name = skill->SName;
        // rfind with position 0 is a starts-with test, so every skill name beginning with this
        // prefix counts as a summon. The other special skills need an exact name.
        const bool summon = name.rfind("召唤", 0) == 0 || name == "亡者复生";
        if (summon && !skill->SZhaoHuan_str.IsNullOrEmpty()) ZhaoHuan(*skill);
        else if (name == "分裂") FenLie();
        else if (name == "镜像") JingXiang();
        else if (name == "混乱之雨" && target && target->FGuaiWuObj) HunLuanZhiYu(*target->FGuaiWuObj);
    } catch (const std::exception& e) {
        eng::Log::Error("处理特殊技能" + skill->SName + "时产生了错误：" + e.what());
    }
}

// Each entry reads key_name_weight, and entries are separated by commas. A pass summons from one
// entry at most, and passes repeat until the rolled number is reached.
void one_fire_prefab::ZhaoHuan(const Skill::Skill_ZhuDong& s) {
    const int wanted = MyTool::RollDianOne(s.SMuBiaoCount_min, s.SMuBiaoCount_max);
    int count = 0;
    const std::vector<std::string> entries = Split(s.SZhaoHuan_str, ',');
    for (int pass = 0; pass < kMaxZhaoHuanPasses; ++pass) {
        long long sum = 0;
        for (const std::string& entry : entries) {
            const std::vector<std::string> parts = Split(entry, '_');
            int weight = 0;
            if (parts.size() != 3 || !ParseInt(parts[2], weight)) {
                // A malformed entry marks the skill as spoiled. The current pass may still summon
                // from a later entry, but the mark is never lifted and the loop ends after this
                // pass.
                count = -1;
                continue;
            }
            sum += weight;
            // The sum is cumulative, but every entry gets a fresh roll. With weights 30 and 30 the
            // first entry hits in 30% of passes, the second in 60% of the remaining 70%, which is
            // 42%, and 28% of passes summon nobody.
            if (MyTool::RollDianOne(1, 100) <= sum) {
                ZhaoHuanOne(parts[0], parts[1], s);
                // Counts successful passes, not bodies: a pass that brings two summons at once
                // still adds one.
                if (count >= 0) count += 1;
                break;
            }
        }
        if (count == -1 || count >= wanted) return;
    }
}

void one_fire_prefab::ZhaoHuanOne(const std::string& key, const std::string& name, const Skill::Skill_ZhuDong& s) {
    const GuaiWu& m = Monster();
    const bool wo = currFireModel->FType.str() == fire::kWo;
    // A summon never takes the summoner's top tier; it starts one step lower.
    std::string tier = m.GType.str() == "元帅" ? std::string("队长") : m.GType.str();
    const bool master = wo && HeroHas(*this, "召唤大师");
    if (master) tier = StepUp(tier);
    FireModelManager::BeiDongList passives;
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (wo && run && run->CurrFireModelObj && run->CurrFireModelObj->FGuaiWuObj)
        passives = run->CurrFireModelObj->FGuaiWuObj->GSkillList_BeiDong2;
    int n = 1;
    if (wo && HeroHas(*this, "以量取胜")) {
        n = 2;
        // Replaces the tier worked out above. A 精英 summoner with 召唤大师 would get one 首领, but with
        // 以量取胜 as well it gets two 银英.
        tier = master ? "银英" : "普通";
    }
    for (int i = 0; i < n; ++i) {
        Ref<FireModel> fm = FireModelManager::GetFireModelByGuaiWuMsg(key, "召唤的" + name, tier, m.GLevel,
                                                                      currFireModel->FType, passives, nullptr, 1.0f, nullptr);
        if (!fm) continue;
        if (wo && class_fire->hasWangZheChuanCheng && run && run->CurrWangZheChuanCheng >= 1)
            fire::Raise(fm->FGuaiWuObj->GGong_wuli, run->CurrWangZheChuanCheng);
        // The link to the summoner lets AddShangHaiTongJi book the summon's damage under the
        // summoner's id.
        fm->Id_from = currFireModel->Id;
        if (s.SName.str() == "召唤鱼人") AudioManager::PlayYinXiao(AudioManager::YinXiao::鱼人, false);
        class_fire->AddOneFireModel(fm);
    }
}

// Returns true when the copy was melted into this combatant and does not enter the battle.
// Otherwise the copy joins as a separate combatant.
bool one_fire_prefab::FuseOrJoin(const Ref<FireModel>& copy) {
    GuaiWu& m = Monster();
    const bool fuse = GuaiWuManager::IsLaiSuoEn(m) && m.GGong_wuli <= 4999 && m.GGong_ziran <= 5000 && class_fire->hasRongHeFenShen;
    if (!fuse) {
        class_fire->AddOneFireModel(copy);
        return false;
    }
    const GuaiWu& c = *copy->FGuaiWuObj;
    auto fifth = [](int v) { return MyTool::RoundToInt(static_cast<float>(v) * 0.2f); };
    // A copy's value of 100 adds 20 here. Maximum HP is part of the list, and current HP is raised
    // by the same fifth afterwards, so the added maximum arrives filled.
    for (int GuaiWu::*f : {&GuaiWu::GGong_wuli, &GuaiWu::GGong_ziran, &GuaiWu::GGong_huo, &GuaiWu::GGong_bing, &GuaiWu::GGong_an,
                           &GuaiWu::GGong_ao, &GuaiWu::GFang_wuli, &GuaiWu::GFang_ziran, &GuaiWu::GFang_huo, &GuaiWu::GFang_bing,
                           &GuaiWu::GFang_an, &GuaiWu::GFang_ao, &GuaiWu::GXue_max})
        fire::Raise(m.*f, fifth(c.*f));
    fire::Raise(currFireModel->FXue_curr, fifth(c.GXue_max));
    return true;
}

void one_fire_prefab::FenLie() {
    float keep = CheckIsZiShenAndHasNengLi("完美复刻", nullptr) ? 1.0f : 0.5f;
    if (auto p = GetSkillBeiDongByNameBase("提升分裂的属性保留&")) keep += p->SValue / 100.0f;
    // A passive value of 30 turns 0.5 into 0.8. With 完美复刻 and a value of 150 the sum would be 2.5
    // and is held at 2.0.
    keep = std::min(keep, 2.0f);
    const int copies = CheckIsZiShenAndHasNengLi("多重分身", nullptr) ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        // Made inside the loop, so a second copy is taken from a combatant that may already have
        // absorbed the first.
        Ref<FireModel> copy = FireModelManager::CopyFireModel(currFireModel, keep, "分裂");
        if (!copy) return;
        copy->Id_from = currFireModel->Id;
        FuseOrJoin(copy);
    }
}

void one_fire_prefab::JingXiang() {
    Ref<FireModel> copy = FireModelManager::CopyFireModel(currFireModel, 1.0f, "镜像");
    if (!copy) return;
    GuaiWu& c = *copy->FGuaiWuObj;
    copy->FXue_curr = c.GXue_max;
    c.GGong_wuli = c.GGong_ziran = c.GGong_an = c.GGong_huo = c.GGong_bing = c.GGong_shensheng = 0;
    // Assigns a new list instead of emptying the old one, so any other holder of the old list
    // keeps its skills.
    c.GSkillList_ZhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
    copy->Id_from = currFireModel->Id;
    class_fire->AddOneFireModel(copy);
}

// Deals the target's own attack values out again at random. The values are saved before the first
// write and each is erased once drawn, so none is lost or doubled and their total stays the same.
void one_fire_prefab::HunLuanZhiYu(GuaiWu& t) {
    std::vector<int> values = {t.GGong_wuli, t.GGong_huo, t.GGong_bing, t.GGong_ziran, t.GGong_an, t.GGong_ao, t.GGong_shensheng};
    for (int GuaiWu::*f : {&GuaiWu::GGong_wuli, &GuaiWu::GGong_huo, &GuaiWu::GGong_bing, &GuaiWu::GGong_ziran, &GuaiWu::GGong_an,
                           &GuaiWu::GGong_ao, &GuaiWu::GGong_shensheng}) {
        const int i = MyTool::RollDianOne(0, static_cast<int>(values.size()) - 1);
        t.*f = values[static_cast<std::size_t>(i)];
        values.erase(values.begin() + i);
    }
}
