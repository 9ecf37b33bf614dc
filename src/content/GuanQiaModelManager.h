// The stage manager: builds the 40 fixed stages by key (and, in other files, random stages,
// the boss lookup and the random boss wave).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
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

    // ---- random stages, the boss lookup and random boss waves (built with the combat rules) ----
    using FenBuModel = GuanQiaModel::GuaiWuFenBuModel;
    using RecordModel = GuanQiaModel::GuanQiaRecordModel;

    // A stage for an exploration point whose stage is "随机": one wave per wave-string entry of
    // 1 or more, each filled with that many groups drawn from the distribution
    // ("key_shown name_weight,..."). Inputs from which no group can ever be drawn (a difficulty
    // outside 1 to 4, no drawable weight) give the stage without waves and an error line.
    Ref<GuanQiaModel> CreateGuanQiaModelBySuiJi(const std::string& guanQiaName, int gLevel, int nanDu,
                                                const std::string& boci, const std::string& guaiWuFenBu);
    // One weighted pick ("key_shown name" -> weight) with a tier by difficulty; null when the
    // roll draws nothing or the difficulty has no tier for it. Always rolls twice.
    Ref<FenBuModel> GetGuaiWuFenBuModelByTiaoJian(const OrderedDict<int>& dic_fenbu, int nanDu);
    // The boss group of that shown name among the fixed stages, as a copy of its own: the cache
    // behind it is built on the first call and never changes. Null for an unknown name.
    Ref<FenBuModel> GetGuaiWuFenBuModelByGName(const std::string& gName);
    // One boss wave of the fixed stage fName (rare boss rolled as usual), with RLevel set to the
    // stage level; null when the stage has none or the catalogue lacks the key (error line).
    Ref<RecordModel> GetSuiJiGuanQiaRecordModelByFName(const std::string& fName);
    // Number of bosses in the cache, 0 before the first boss lookup.
    static std::size_t BossMsgCount();

private:
    // Shown name -> boss group, first occurrence over the boss stages; null until first used.
    static inline std::unique_ptr<const std::map<std::string, Ref<const FenBuModel>>> dic_BossMsg;
    static void FillBossMsg();
};
