// Turns monsters into combatants for a battle and describes a combatant in rich text. Holds no
// state, saves nothing and never touches a screen.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/records/FireModel.h"
#include "core/records/GuaiWu.h"
#include "core/records/RecordBase.h"
#include "core/records/Skill.h"

class FireModelManager : public BaseClass<FireModelManager> {
public:
    using BeiDongList = List<Ref<Skill::Skill_BeiDong>>;
    using ZhuDongList = List<Ref<Skill::Skill_ZhuDong>>;

    // A combatant of a new monster built from a key ("kind" or "kind|race|size"). Null for an
    // empty kind or a key with "|" but not three parts; an unknown kind logs and throws, so no
    // combatant is half made.
    static Ref<FireModel> GetFireModelByGuaiWuMsg(const std::string& gName, const std::string& reGName,
                                                  const std::string& gType, int glevel, const std::string& fType,
                                                  const BeiDongList& list_beidong, const ZhuDongList& list_zhudong,
                                                  float gJiaCheng, const BeiDongList& beiDong2List);
    // A combatant of a copy of gObj (gObj itself is never changed). beiDong2List carries the
    // follower-enhancement passives; null for the player's figure, trainees and enemies.
    static Ref<FireModel> GetFireModelByGuaiWuObj(const Ref<GuaiWu>& gObj, const std::string& fType,
                                                  const BeiDongList& beiDong2List);
    // Adds the running run's bonuses to the combatant's working monster, in place and uncapped.
    static void GetFireModelByBuff(const Ref<FireModel>& currFireModel);
    // A copy under a new identity with attack and defence scaled by shuXingBaoLiu and without
    // the active skill removeSkillName (when not empty). Shares FGuaiWuObj_old with the source.
    static Ref<FireModel> CopyFireModel(const Ref<FireModel>& curFM, float shuXingBaoLiu,
                                        const std::string& removeSkillName);
    // currVal × shuXingBaoLiu in single precision, rounded half to even.
    static int GetShuaiJianVal(int currVal, float shuXingBaoLiu);
    // The detail pop-up text of a combatant.
    static std::string GetFireMessageByFireModel(const Ref<FireModel>& currFireModel);

private:
    friend class BaseClass<FireModelManager>;
    FireModelManager() = default;
};
