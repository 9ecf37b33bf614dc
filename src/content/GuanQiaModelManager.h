// The stage manager: builds the 40 fixed stages by key (and, in other files, random stages,
// the boss lookup and the random boss wave).
#pragma once

#include <functional>
#include <string>

#include "core/BaseClass.h"
#include "core/records/GuanQiaModel.h"
#include "core/records/RecordBase.h"
#include "core/records/Skill.h"

class GuanQiaModelManager : public BaseClass<GuanQiaModelManager> {
public:
    // The two call forms of the skill factory that a stage uses for its boss skills.
    using BeiDongSkillMaker =
        std::function<Ref<Skill::Skill_BeiDong>(const std::string& sName, int sLevel, const std::string& chiCun, float beilv)>;
    using ZhuDongSkillMaker = std::function<Ref<Skill::Skill_ZhuDong>(const std::string& sName, int sLevel,
                                                                      const std::string& chiCun, float changeCD)>;

    // Every boss skill is made through these hooks at build time. The skill factory points them
    // at itself; until then they copy the catalogue row of that name (see the Copy* makers).
    static BeiDongSkillMaker& SkillMaker_BeiDong();
    static ZhuDongSkillMaker& SkillMaker_ZhuDong();

    // The stand-in makers: a new instance from the first catalogue row of that name, or null
    // (with a log line) when the catalogue has none. The passive takes the row's base value.
    static Ref<Skill::Skill_BeiDong> CopySkill_BeiDongRow(const std::string& sName, int sLevel, const std::string& chiCun,
                                                          float beilv);
    static Ref<Skill::Skill_ZhuDong> CopySkill_ZhuDongRow(const std::string& sName, int sLevel, const std::string& chiCun,
                                                          float changeCD);

    // A new stage for a stage key, or null for anything else. The rare roll comes first on every
    // call, whatever the key; it succeeds at 30 or below, or always when qiangZhiXiYou is set.
    Ref<GuanQiaModel> GetGuanQiaModelByName(const Str& gName, bool qiangZhiXiYou);
};
