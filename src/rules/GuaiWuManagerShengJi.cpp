// Followers grow: the experience each level needs, experience that levels a follower up to the
// player's level, and the rebuilds at a new level or as a marshal after a completed trial.
#include <algorithm>
#include <string>

#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "engine/Log.h"
#include "rules/GuaiWuDetail.h"
#include "rules/SkillManager.h"

namespace {

constexpr int kMaxLevel = 60;

// gObj's skills built afresh at `level` for its size; the catalogue may have dropped some.
void RebuildSkills(GuaiWu& to, const GuaiWu& from, int level) {
    auto beiDong = NewList<Ref<Skill::Skill_BeiDong>>();
    if (from.GSkillList_BeiDong) {
        for (const auto& p : *from.GSkillList_BeiDong) {
            if (!p) continue;
            if (auto q = SkillManager::GetSkill_BeiDongBySName(p->SkillName_base, level, from.GTiXing, 2.0f))
                beiDong->push_back(q);
        }
    }
    auto zhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
    if (from.GSkillList_ZhuDong) {
        for (const auto& a : *from.GSkillList_ZhuDong) {
            if (!a) continue;
            if (auto b = SkillManager::GetSkill_ZhuDongByName(a->SName, level, from.GTiXing, 0.0f)) {
                b->SCD = a->SCD;
                zhuDong->push_back(b);
            }
        }
    }
    to.GSkillList_BeiDong = beiDong;
    to.GSkillList_ZhuDong = zhuDong;
}

// The kind afresh at `level` with its own skills' bonuses, then dressed in gObj's size, race
// and skills.
Ref<GuaiWu> Rebuild(const GuaiWu& gObj, const std::string& gType, int level, float gJiaCheng) {
    const Ref<GuaiWu> g = GuaiWuManager::GetGuaiWuByGuaiWuMsg(gObj.GName_base, gObj.GName, gType, level, nullptr,
                                                              nullptr, gJiaCheng, false);
    if (!g) return nullptr;
    g->GTiXing = gObj.GTiXing;
    g->GSort = gObj.GSort;
    RebuildSkills(*g, gObj, level);
    return g;
}

Ref<User::UGuaiWuModel> FindFollower(const std::string& gId) {
    if (!CunDangManager::currUserGuaiWuList) return nullptr;
    for (const auto& f : *CunDangManager::currUserGuaiWuList)
        if (f && f->GuaiWuObj && f->GuaiWuObj->Id == gId) return f;
    return nullptr;
}

}  // namespace

int GuaiWuManager::GetGuaiWuShengJiJingYan(int currLevel) {
    // Held where its square stays far inside 64 bits, whatever a slot file said.
    const long long l = std::clamp<long long>(currLevel, -rec::kSavedIntMax, rec::kSavedIntMax);
    return rules::ClampToInt(8 * l * l + 100);
}

void GuaiWuManager::AddJingYan(const std::string& gId, int addVal) {
    const Ref<User::UGuaiWuModel> follower = FindFollower(gId);
    const Ref<User> user = CunDangManager::currUserObj;
    if (!follower || !user) return;
    long long rest = addVal;
    while (follower->GuaiWuObj->GLevel < user->ULevel) {
        GuaiWu& g = *follower->GuaiWuObj;
        const long long need = static_cast<long long>(GetGuaiWuShengJiJingYan(g.GLevel)) - g.GJingYan;
        if (rest < need) {
            g.GJingYan = rules::AddInt(g.GJingYan, rest);
            return;
        }
        const Ref<GuaiWu> next = GuaiWuShengJi(follower->GuaiWuObj, 1);
        if (!next) {
            // Keeping the old monster loses this level-up, not the follower.
            eng::Log::Error("随从[" + g.GName + "]升级失败：重建怪物对象为NULL，保留原随从");
            return;
        }
        AudioManager::PlayYinXiao(AudioManager::YinXiao::升级, false);
        next->Id = g.Id;
        follower->GuaiWuObj = next;
        rest -= need;
        if (rest <= 0) return;
    }
}

Ref<GuaiWu> GuaiWuManager::GuaiWuShengJi(const Ref<GuaiWu>& gObj, int upLevel) {
    if (!gObj) return nullptr;
    const int level = static_cast<int>(std::min<long long>(static_cast<long long>(gObj->GLevel) + upLevel, kMaxLevel));
    return Rebuild(*gObj, gObj->GType, level, 1.0f);
}

Ref<GuaiWu> GuaiWuManager::GuaiWuDoneShiLian(const Ref<GuaiWu>& gObj) {
    if (!gObj) return nullptr;
    return Rebuild(*gObj, "元帅", gObj->GLevel, 2.0f);
}
