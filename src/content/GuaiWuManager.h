// The monster manager. This file holds the monster-kind factory; the operations that build
// monsters from a kind live in other files.
#pragma once

#include <string>

#include "core/BaseClass.h"
#include "core/records/GuaiWu.h"
#include "core/records/RecordBase.h"

class GuaiWuManager : public BaseClass<GuaiWuManager> {
public:
    // A new kind record for a monster key, or null when the key names no kind; logs nothing.
    // The key is a bare kind key or "kind|race|size" (further parts ignored): a non-empty race
    // replaces the kind's family, and the size fills only a kind that has no size of its own.
    // Every call builds a record and lists of its own, so callers may change what they get.
    static Ref<GuaiWu::GuaiWu_Base> GetGuaiWu_BaseByName(const Str& gName);

    // ---- building a monster from its kind ------------------------------------------------
    // A new monster of the kind grown to gLevel, scaled by its tier word and gJiaCheng, with the
    // given skills and (unless hulueZiShengSKill) the kind's own, the passive bonuses folded in
    // and the chance attributes capped. Null, with an error line, for a null kind. A passive the
    // skill catalogue lacks is left out after the lookup's own error line.
    static Ref<GuaiWu> GetGuaiWuByGuaiWu_Base(const Ref<GuaiWu::GuaiWu_Base>& gObj_base, const std::string& reGName,
                                              const std::string& gType, int gLevel,
                                              const List<Ref<Skill::Skill_BeiDong>>& list_beiDong,
                                              const List<Ref<Skill::Skill_ZhuDong>>& list_zhuDong, float gJiaCheng,
                                              bool hulueZiShengSKill);
    // The same from a monster key; an unknown key writes an information line and gives null.
    static Ref<GuaiWu> GetGuaiWuByGuaiWuMsg(const std::string& gName, const std::string& reGName,
                                            const std::string& gType, int gLevel,
                                            const List<Ref<Skill::Skill_BeiDong>>& list_beidong,
                                            const List<Ref<Skill::Skill_ZhuDong>>& list_zhudong, float gJiaCheng,
                                            bool hulueZiShengSKill);
    // ((gLevel × gChengZhang) / 5 + 1) × currVal in single precision, rounded half to even.
    static int GetChengZhangValue(int currVal, float gChengZhang, int gLevel);
    // Scales every skill of the monster by the factor of its tier times gJiaCheng.
    static void ChuLiSkillJiaChengByType(const Ref<GuaiWu>& currGuaiWuObj, float gJiaCheng);
    // One passive value applied to an attribute: "值" adds it, any other type is a percentage.
    static int GetJiaChengBeiDong(int currVal, float gJiaCheng, const std::string& jType);
    static float GetJiaChengBeiDong(float currVal, float gJiaCheng, const std::string& jType);
    // HP regeneration: 0.2 % of the maximum, rounded.
    static int GetXue_addByMaxXue(int xueMax);

    // ---- caps, follower bonuses, binding force and copies --------------------------------
    // Holds crit, combo, pursuit, dodge and block at the caps of the monster's tier; the two
    // spirit-ability flags lift crit and pursuit of the player's combatant ("莱索恩").
    static void XiuZhengShuXingShangXian(const Ref<GuaiWu>& gObj, bool hasSiChanLanDa, bool hasRuoDianZhangWo);
    // The cap of attribute 0 crit, 1 combo, 2 pursuit, 3 dodge, 4 block, 5 crit damage, 6 heal
    // on hit, 7 reflect; 0 for any other type or no monster.
    static int GetMaxShuXingByGObj(const Ref<GuaiWu>& gObj, int shuXingType, bool hasSiChanLanDa,
                                   bool hasRuoDianZhangWo);
    // Adds every positive stat of the equipment the monster wears; no cap afterwards.
    static void ChuLiSuiCongZhuangBeiJiaCheng(const Ref<GuaiWu>& gObj);
    // Adds the raises bought for the follower that holds the monster.
    static void ChuLiSuiCongShuXingJiaCheng(const Ref<GuaiWu>& gObj);
    // The dungeon's binding force: a monster of race currKaiFang is made two or three times as
    // strong, every other one is cut to 60 %.
    static void YingYongJinGuZhiLi(const std::string& currKaiFang, const Ref<GuaiWu>& gObj);
    // A copy with the same Id whose skills are copies too, so a battle may change them freely.
    static Ref<GuaiWu> CloneGuaiWeuObj(const Ref<GuaiWu>& gObj);

    // ---- the player's combatant and the fusion beast --------------------------------------
    // The name the player's own combatant goes by; a monster of that name is the player's figure.
    static constexpr const char* kLaiSuoEn = "莱索恩";
    static bool IsLaiSuoEn(const GuaiWu& g) { return g.GName == kLaiSuoEn; }
    // "莱索恩", built from the player record and the fused parts; null without a player record.
    static Ref<GuaiWu> GetGuaiWuByUser();
    // "融合兽" of the first fused gland, or null (with an information line) when none is fused
    // or its kind is unknown. getAllSkill false keeps only chosen skills of fused part types.
    static Ref<GuaiWu> GetGuaiWuByRongHeShou(bool getAllSkill);

    // ---- growth and trial promotion of followers ------------------------------------------
    // 8 × level² + 100.
    static int GetGuaiWuShengJiJingYan(int currLevel);
    // Experience for the follower holding the monster gId, levelling it up to the player's
    // level at most; the rest is lost. Saves nothing.
    static void AddJingYan(const std::string& gId, int addVal);
    // gObj rebuilt upLevel levels higher (60 at most) with its own skills; a new Id.
    static Ref<GuaiWu> GuaiWuShengJi(const Ref<GuaiWu>& gObj, int upLevel);
    // gObj rebuilt as a "元帅" at its level with the factor 2; a new Id.
    static Ref<GuaiWu> GuaiWuDoneShiLian(const Ref<GuaiWu>& gObj);

    // ---- rewards, taming, deployment cost and race checks ---------------------------------
    // Experience a receiver of level uLevel gets for the monster; 0 five or more levels apart.
    static int GetAddJingYanByTiaoJian(int gLevel, const std::string& gType, const std::string& gTiXing, int uLevel);
    static int GetAddXueLiangByTiaoJian(int gLevel, const std::string& gType, const std::string& gTiXing);
    static int GetAddNengLiangByTiaoJian(int gLevel, const std::string& gType, const std::string& gTiXing);
    // "其它" and "机械" need a resonance crystal in the bag, other races full resonance.
    static bool CheckCanShouFu(const Ref<GuaiWu>& currGuaiWuObj);
    static int GetShouFuGuaiWuNeedJingHun(const std::string& gSort, const std::string& gType,
                                          const std::string& tiXing);
    static int GetGuaiWuChuZhanNeedNaoLiang(const std::string& gSort, const std::string& gType,
                                            const std::string& tiXing);
    static bool CheckIsRenXingShengWu(const Ref<GuaiWu>& currGuaiWuObj);
    // Whether a group of the current run's stage shown as currName is a "首领" or "元帅".
    static bool CheckIsShouLing(const std::string& currName);

    // ---- texts (rich text) ----------------------------------------------------------------
    // The name in its tier colour with the level.
    static std::string GetGuaiWuShowNameByGuaiWuObj(const Ref<GuaiWu>& gObj);
    // Name, race and optional status word, then the active skills on a second line.
    static std::string GetGuaiWuShouFuMessageByGuaiWuObj(const Ref<GuaiWu>& gObj, const std::string& chuZhanMsg);
    // The detail sheet of the follower and fusion-beast screens.
    static std::string GetGuaiWuShowMessageByGuaiWuObj(const Ref<GuaiWu>& gObj);

private:
    friend class BaseClass<GuaiWuManager>;
    GuaiWuManager() = default;
};
