// Active skills and passives by name, scaled to their owner, and the copies of live skills.
#include <string>

#include "content/BaseManager.h"
#include "content/GuanQiaModelManager.h"
#include "core/GameMath.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "rules/SkillManager.h"
#include "rules/SkillScaling.h"

namespace {

// Returns the shared catalogue row, not a copy, so callers must clone it before writing. With
// duplicate names the first row wins.
Ref<Skill::Skill_ZhuDong> FindZhuDongRow(const std::string& sName) {
    if (!BaseManager::list_Skill_ZhuDong) return nullptr;
    for (const auto& row : *BaseManager::list_Skill_ZhuDong)
        if (row && row->SName == sName) return row;
    return nullptr;
}

// Size and level each give a factor of 1 plus their share, and the factors multiply. Damage 100
// with a size share of 0.5 and a level coefficient of 0.02 at level 60 gives 100 * 1.5 * 2.2 =
// 330. Rounding happens once, at the end, so fractions are not lost between the steps.
int ScaledAmount(const Skill::Skill_ZhuDong& row, int sLevel, const std::string& chiCun) {
    const float a = static_cast<float>(rules::SizeFactor(chiCun)) * row.SDieDaiXiShu_chicun + 1.0f;
    const float b = a * static_cast<float>(row.SShangHai_val);
    const float c = row.SDieDaiXiShu_level * static_cast<float>(sLevel) + 1.0f;
    return GameMath::RoundToInt(b * c);
}

// A null source list gives an empty list rather than null, which lets callers loop over the result
// unchecked. Null entries are dropped.
List<Ref<Skill::SkillState>> CopyStates(const List<Ref<Skill::SkillState>>& states) {
    auto copies = NewList<Ref<Skill::SkillState>>();
    if (!states) return copies;
    for (const auto& state : *states)
        if (state) copies->push_back(MyTool::CloneObj(state));
    return copies;
}

// Installed as soon as the program holds the lookups, so every stage built afterwards gets
// its boss skills scaled instead of the catalogue's stand-in copies.
[[maybe_unused]] const bool kStageSkillMakersInstalled = (SkillManager::InstallStageSkillMakers(), true);

}  // namespace

Ref<Skill::Skill_ZhuDong> SkillManager::GetSkill_ZhuDongByName(const std::string& sName, int sLevel,
                                                               const std::string& chiCun, float changeCD) {
    const Ref<Skill::Skill_ZhuDong> row = FindZhuDongRow(sName);
    if (!row) {
        eng::Log::Info("根据技能名称【" + sName + "】获取基础对象失败");
        return nullptr;
    }
    auto skill = MyTool::CloneObj(row);
    if (changeCD > 0) skill->SCD = changeCD;
    skill->SShangHai_val = ScaledAmount(*row, sLevel, chiCun);
    // The list must be replaced before the loop below writes StateVal, or the scaled numbers could
    // land in the catalogue's own states and be scaled again on the next lookup.
    skill->SState_list = CopyStates(row->SState_list);
    for (const auto& state : *skill->SState_list)
        state->StateVal = rules::StateValueForLevel(state->StateType, sLevel, state->StateVal);
    return skill;
}

Ref<Skill::Skill_BeiDong_Base> SkillManager::GetSkill_BeiDong_BaseByName(const std::string& sName) {
    if (!BaseManager::list_Skill_BeiDong) return nullptr;
    for (const auto& row : *BaseManager::list_Skill_BeiDong)
        if (row && row->SkillName == sName) return row;
    return nullptr;
}

// Level adds to the base, then size and the multiplier scale the sum. A base of 4 with 0.1 per
// level at level 60 gives 10; a size share of 0.5 makes it 15, and a multiplier of 2 makes it 30.
// Unlike active damage, the result is not rounded here.
Ref<Skill::Skill_BeiDong> SkillManager::GetSkill_BeiDongBySName(const std::string& sName, int sLevel,
                                                                const std::string& chiCun, float beilv) {
    const Ref<Skill::Skill_BeiDong_Base> base = GetSkill_BeiDong_BaseByName(sName);
    if (!base) {
        eng::Log::Error("根据技能名称《" + sName + "》获取技能失败");
        return nullptr;
    }
    const float m = rules::PassiveMultiplier(*base, beilv);
    const float s = base->SValueBase + base->SLevelXiShu * static_cast<float>(sLevel);
    const float t = static_cast<float>(rules::SizeFactor(chiCun)) * base->SDieDaiXiShu + 1.0f;
    auto skill = New<Skill::Skill_BeiDong>();
    skill->SType = base->SType;
    skill->SValueType = base->SValueType;
    skill->SkillName_base = base->SkillName;
    skill->SValue = m * (s * t);
    // The display name is built from the finished value, so SValue has to be set first.
    // SkillName_base keeps the plain catalogue name.
    skill->SkillName = rules::PassiveDisplayName(base->SkillName, skill->SValue, base->SValueType);
    skill->SFuHeEWai = 0;
    return skill;
}

Ref<Skill::Skill_ZhuDong> SkillManager::CloneSkillObj_zhudong(const Ref<Skill::Skill_ZhuDong>& currSkill) {
    if (!currSkill) return nullptr;
    auto copy = MyTool::CloneObj(currSkill);
    // States are copied with their current values; nothing is rescaled, since the source already
    // carries its owner's level and size.
    copy->SState_list = CopyStates(currSkill->SState_list);
    return copy;
}

Ref<Skill::Skill_BeiDong> SkillManager::CloneSkillObj_beidong(const Ref<Skill::Skill_BeiDong>& currSkill) {
    return MyTool::CloneObj(currSkill);
}

// Both lookups are stored as plain function pointers, so a change to their parameters must be
// matched by the hook types in GuanQiaModelManager. Repeated calls only store the same pointers
// again.
void SkillManager::InstallStageSkillMakers() {
    GuanQiaModelManager::SkillMaker_BeiDong() = &SkillManager::GetSkill_BeiDongBySName;
    GuanQiaModelManager::SkillMaker_ZhuDong() = &SkillManager::GetSkill_ZhuDongByName;
}
