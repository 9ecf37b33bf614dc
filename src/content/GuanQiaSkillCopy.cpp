// The stand-in skill makers of the stage factory: they copy the catalogue row of that name
// and leave the level, size and multiplier scaling to the skill factory proper.
#include <string>

#include "content/BaseManager.h"
#include "content/GuanQiaModelManager.h"
#include "engine/Log.h"

Ref<Skill::Skill_BeiDong> GuanQiaModelManager::CopySkill_BeiDongRow(const std::string& sName, int /*sLevel*/,
                                                                      const std::string& /*chiCun*/, float /*beilv*/) {
    if (BaseManager::list_Skill_BeiDong) {
        for (const auto& row : *BaseManager::list_Skill_BeiDong) {
            if (!row || row->SkillName != sName) continue;
            auto skill = New<Skill::Skill_BeiDong>();
            skill->SType = row->SType;
            skill->SkillName = row->SkillName;
            skill->SkillName_base = row->SkillName;
            skill->SValue = row->SValueBase;
            skill->SValueType = row->SValueType;
            return skill;
        }
    }
    eng::Log::Error("根据技能名称《" + sName + "》获取技能失败");
    return nullptr;
}

Ref<Skill::Skill_ZhuDong> GuanQiaModelManager::CopySkill_ZhuDongRow(const std::string& sName, int /*sLevel*/,
                                                                      const std::string& /*chiCun*/, float changeCD) {
    if (BaseManager::list_Skill_ZhuDong) {
        for (const auto& row : *BaseManager::list_Skill_ZhuDong) {
            if (!row || row->SName != sName) continue;
            auto skill = New<Skill::Skill_ZhuDong>(*row);
            if (changeCD > 0) skill->SCD = changeCD;
            // The copy gets its own states: a boss's live effects must never reach the catalogue.
            skill->SState_list = NewList<Ref<Skill::SkillState>>();
            if (row->SState_list)
                for (const auto& state : *row->SState_list)
                    if (state) skill->SState_list->push_back(New<Skill::SkillState>(*state));
            return skill;
        }
    }
    eng::Log::Info("根据技能名称【" + sName + "】获取基础对象失败");
    return nullptr;
}
