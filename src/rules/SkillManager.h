// The skill factory: every skill a monster, follower, part or stage boss holds is a new copy
// of a catalogue row, scaled here to its owner's level and size. The same manager writes the
// texts of active skills, holds the battle's status-effect and mitigation numbers and lists
// the skills a follower may learn. It has no state of its own and never changes the catalogue.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/records/FireModel.h"
#include "core/records/RecordBase.h"
#include "core/records/Skill.h"

class SkillManager : public BaseClass<SkillManager> {
public:
    // ---- lookup and scaling ----------------------------------------------------------------
    // A new active skill scaled to level and size, or null (with an information line) when the
    // catalogue has no such name. A changeCD above 0 replaces the catalogue cool-down.
    static Ref<Skill::Skill_ZhuDong> GetSkill_ZhuDongByName(const std::string& sName, int sLevel,
                                                            const std::string& chiCun, float changeCD);
    // The shared catalogue template itself (callers only read it), or null.
    static Ref<Skill::Skill_BeiDong_Base> GetSkill_BeiDong_BaseByName(const std::string& sName);
    // A new passive with its value and display name, or null with an error line when the
    // catalogue has no such template; callers skip a null.
    static Ref<Skill::Skill_BeiDong> GetSkill_BeiDongBySName(const std::string& sName, int sLevel,
                                                             const std::string& chiCun, float beilv);
    // Copies of every property; the active copy also gets its own list of state copies, so it
    // shares no state with its source. Null gives null.
    static Ref<Skill::Skill_ZhuDong> CloneSkillObj_zhudong(const Ref<Skill::Skill_ZhuDong>& currSkill);
    static Ref<Skill::Skill_BeiDong> CloneSkillObj_beidong(const Ref<Skill::Skill_BeiDong>& currSkill);

    // count independent draws of a part's second passive; empty for a part type without a pool.
    static List<Ref<Skill::Skill_BeiDong>> GetDiErBeiDongList(int count, const std::string& bType,
                                                              const std::string& chiCun);
    // One drawn second passive from the names given, or null for no names (bType is unused).
    static Ref<Skill::Skill_BeiDong> GetDiErBeiDongOne(const List<Str>& list_name, const std::string& bType,
                                                       const std::string& chiCun);

    // Points the stage catalogue's boss-skill hooks at this factory. Runs once by itself when a
    // program uses the lookups; calling it again changes nothing.
    static void InstallStageSkillMakers();

    // ---- texts of active skills (rich text) ------------------------------------------------
    static std::string GetSkillDescBySkillObj_ZhuDong(const Ref<Skill::Skill_ZhuDong>& currSkill_ZhuDong);
    static std::string GetSkillShowMsgBySkillObj_ZhuDong(const Ref<Skill::Skill_ZhuDong>& currSkill_ZhuDong);
    static std::string GetSkillShowTextBySkillObj_ZhuDong(const Ref<Skill::Skill_ZhuDong>& currSkill_ZhuDong);

    // ---- status-effect and mitigation numbers ----------------------------------------------
    // A combatant without a monster record counts as level 0 with no attack or defence.
    static int GetStateHuiFuValueByTiaoJian(const std::string& statName, const Ref<FireModel>& currFireModel_gong);
    static int GetStateShangHaiValueByTiaoJian(const Ref<Skill::SkillState>& currState,
                                               const Ref<FireModel>& currFireModel_gong,
                                               const Ref<FireModel>& currFireModel_shou);
    static int GetKangXingXiuZhengValue(int val_shanghai, int val_kangxing);
    static int GetHuJiaXiuZhengValue(int val_shanghai, int val_hujia);
    static int GetStateHuDunValueByTiaoJian(const std::string& statName, const Ref<FireModel>& currFireModel_gong);
    static int GetStateKangXingValueByTiaoJian(const std::string& statType, const Ref<FireModel>& currFireModel_gong);

    // ---- learnable skills of a follower ----------------------------------------------------
    // The passives open to a race at a size, built at level 60 with multiplier 2.
    static List<Ref<Skill::Skill_BeiDong>> GetSkillListBeiDongCanGet(const std::string& gSort,
                                                                     const std::string& gTiXing);
    // The other actives of bName's family at level 60; empty when bName has no family.
    static List<Ref<Skill::Skill_ZhuDong>> GetSkill_ZhuDongListByBaseSkillName(const std::string& bName,
                                                                               const std::string& gTiXing);

private:
    friend class BaseClass<SkillManager>;
    SkillManager() = default;
};
