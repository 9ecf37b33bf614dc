// One combatant on the battle screen: it owns its FireModel and runs its own clock in every
// fixed step (global cool-down, an action attempt every 0.3 s, the lunge, and the 1/2/5/10-s
// effect ticks). Its operations are split over files by concern: the loop with stamina and HP,
// status effects, actions and targeting, one hit, death and the special skills.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/BaseFormBehaviour.h"
#include "core/records/FireModel.h"
#include "core/records/RecordBase.h"
#include "core/records/Skill.h"
#include "engine/Node.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

class Panel_fire;

class one_fire_prefab : public BaseFormBehaviour {
    ENG_COMPONENT(one_fire_prefab)
public:
    static constexpr const char* kShowImgPrefab = "Prefabs/Fire/one_showImg_prefab";
    static constexpr const char* kShowHuDunPrefab = "Prefabs/Fire/one_showHuDun_prefab";
    static constexpr const char* kShowTextPrefab = "Prefabs/Fire/one_showText_prefab";
    static constexpr const char* kShowSkillPrefab = "Prefabs/Fire/one_showSkill_prefab";
    // The period of the action attempt, in single precision as the clock compares it.
    static constexpr float kGongJiPeriod = 0.3f;

    one_fire_prefab() = default;
    one_fire_prefab(const one_fire_prefab&) = default;

    // ---- widgets (found under "Canvas" at the first set-up) --------------------------------
    eng::Text* text_showName = nullptr;
    eng::Text* text_showZhuiLieCount = nullptr;
    eng::Text* text_showYuanNianCount = nullptr;
    eng::Text* text_showState = nullptr;
    eng::Slider* slider_xue = nullptr;
    eng::Text* text_slider_xue = nullptr;
    eng::Slider* slider_qili = nullptr;
    eng::Node* tran_content_showSkill = nullptr;
    eng::Node* tran_content_showText = nullptr;
    eng::Node* tran_content_showHuDun = nullptr;
    eng::Node* showImg_left = nullptr;
    eng::Node* showImg_right = nullptr;
    eng::Node* tran_showSiWang = nullptr;
    bool widgetsFound = false;

    Ref<FireModel> currFireModel;
    Panel_fire* class_fire = nullptr;

    // ---- lunge -------------------------------------------------------------------------
    bool isPlayGongJiDongHua = false;
    float num_position_y = 0.0f;
    float num_positoin_x = 30.0f;
    float num_move_curr = 0.0f;
    float num_move_add = 0.0f;
    bool isMoveBack = false;
    float time_move_tot = 0.0f;

    // Shield badges on show, by state type.
    std::map<std::string, eng::Node*, std::less<>> dic_hudun;

    // ---- clocks --------------------------------------------------------------------------
    float time_cd_gonggong = 0.0f;
    float time_gongji_leiji = 0.0f;
    float time_cd_oneSecond_leiji = 0.0f;
    float time_cd_twoSecond_leiji = 0.0f;
    float time_cd_fiveSecond_leiji = 0.0f;
    float time_cd_10Second_leiji = 0.0f;

    // ---- passives cached at set-up --------------------------------------------------------
    bool hasYeManShengZhang = false, hasShengMingXianJi = false;
    bool hasMianYiWuShang = false, hasMianYiZiRanShang = false, hasMianYiAnShang = false, hasMianYiHuoShang = false,
         hasMianYiBingShang = false, hasMianYiAoShang = false;
    bool hasMianYiZhongDu = false, hasMianYiLiuXue = false, hasMianYiXuRuo = false, hasMianYiHunMi = false,
         hasMianYiJinGu = false;
    bool hasMianYiJiHui = false, hasMianYiFanShang = false;
    bool hasJinJiBiXian = false, hasPingDengZhiZi = false, hasFuChouZhiHuo = false, hasShengGuangBiHu = false;
    bool hasFanJiZhiLi = false, hasZhuiLie = false, hasGuHuo = false;
    bool hasXiangWeiZhuangHuan = false, hasXuWuZhiTi = false, hasMoNengRongQi = false, hasJiXieGuZhang = false,
         hasDianCiDuiChong = false;
    bool hasBingYuanTi = false, hasYiZhongDuSu = false, hasJiShengDuSu = false, hasJuDuZhiTi = false;
    bool hasYuRenBiYou = false, hasYuRenWeiShi = false;
    bool hasJiangWeiDaJi = false, hasQiLing = false, hasTongKuZhiLi = false;

    int countYeManShengZhang = 0;
    int shengMingXianJiCount = 0;
    int shangHaiMoNengRongQi = 0;
    IntDict dic_XiangWeiZhuanHuan;
    int cdTime_gongJiJiaCD = 0;
    float val_jiafengqiusheng = 1.0f;
    int count_zhuilie = 0;
    int count_guhuo = 0;

    Ref<Skill::Skill_ZhuDong> currUsingSkillObj_temp;
    std::string currShowMessage_temp;
    bool currIsSiWang_temp = false;
    bool currIsBaoJi_temp = false;
    int bizhanValue = 80;
    bool isSiWang = false;

    // ---- set-up, clock, stamina and HP (one_fire_prefabLoop.cpp, one_fire_prefabXue.cpp) ---
    void LoadFireMessage(const Ref<FireModel>& fireModel, Panel_fire* class_fire_);
    void CheckAndGongJi();
    void DoAddQiLi(int addVal);
    bool DoAddXue(int addVal, const std::string& text_fujia, int showModel, bool isBaoJi,
                  const std::string& shangHaiType, const std::string& shiLianGuaiWuId);
    void AddShangHaiTongJi(const std::string& shangHaiType, int addVal);
    void LoadXueShow();
    void LoadQiLiShow();
    void LoadShowZhuiLieCount();
    void LoadShowGuHuoCount();
    bool CheckHasSkillBeiDong(const std::string& skillName_base, const Ref<FireModel>& currFObj) const;
    bool CheckIsZiShenAndHasNengLi(const std::string& nengLiName, const Ref<FireModel>& currFireModel_temp) const;
    static int GetYeManShengZhangValue(int currVal);
    void ShowDongHua_ShouShang();
    void ShowDongHua_HuiFu();
    void ShowDongHua_ZengYi();
    void AddDongHua_HuDun(const std::string& Id, int colorType);
    void RemoveDongHua_HuDun(const std::string& Id);
    // A pooled marker in one of the card's layers; bounded keeps the layer from piling up
    // markers, the oldest going back to the pool first.
    static eng::Node* PopInto(eng::Node* container, const char* path, bool bounded);
    template <class Marker>
    static Marker* PopMarker(eng::Node* container, const char* path, bool bounded);
    // Sends every marker of the card back to the pool (a card taken again from the pool).
    void ClearMarkers();
    // A floating text under the combatant (a pooled text pop-up).
    void AddDongHua_OneTextShow(const std::string& text);

    // ---- lookups shared by the parts of the combatant ---------------------------------------
    Ref<Skill::SkillState> GetStateByStateType(const std::string& type) const;
    Ref<Skill::Skill_BeiDong> GetSkillBeiDongByNameBase(const std::string& nameBase) const;
    GuaiWu& Monster() const;
    List<Ref<FireModel>>& OwnSide() const;
    List<Ref<FireModel>>& OtherSide() const;
    static bool IsLiving(const Ref<FireModel>& fm) { return fm && fm->FXue_curr >= 1; }

    // ---- status effects (one_fire_prefabState.cpp) --------------------------------------------
    void DoAddOneState(const Ref<Skill::SkillState>& currState, one_fire_prefab* class_one_fire_from);
    void XiaoChuOneState(const Ref<Skill::SkillState>& currState);
    void ChuLiOneState(const Ref<Skill::SkillState>& currState);
    void LoadStateShow();
    bool CheckHasState(const std::string& statType, const Ref<FireModel>& currFObj) const;
    static bool IsNegativeState(const Skill::SkillState& st);

    // ---- death (one_fire_prefabDeath.cpp) ---------------------------------------------------
    void DoSiWang();
    void ShowDongHua_SiWang();
    void YanChiSiWang();
    // Family essence of a defeated monster of that tier for a roll of 1 to 100.
    static int GetJingHunCountByRoll(const std::string& type, int r);

    // ---- action, skill choice and targeting (one_fire_prefabAction.cpp) ----------------------
    bool CheckCanGongJi();
    Ref<Skill::Skill_ZhuDong> GetOneUsingJiSkill();
    bool ChuLiGongJi(bool isErCiGongJi);
    bool ChuLiGongJi_ErCi();
    List<Ref<FireModel>> GetFireModelListBeiGongJi(const Ref<Skill::Skill_ZhuDong>& sObj);
    List<Ref<FireModel>> GetFireModelHasChaoFeng(const std::string& fType);
    List<Ref<FireModel>> GetFireModelHasNoChaoFeng(const std::string& fType, bool paiChuYinMi);
    List<Ref<FireModel>> ChouQuFireModelListXueLiangDi(const List<Ref<FireModel>>& list_all, int count);
    List<Ref<FireModel>> ChouQuFireModelListHasNoState(const List<Ref<FireModel>>& list_all, int count,
                                                       const std::string& statName);
    Ref<FireModel> GetFireModelXueLiangDi_precent(const std::string& gType, float val_precent,
                                                  const std::string& state_paichu);
    static int GetTiXingLevelByTiXing(const std::string& tiXing);
    static int GetShuZhiByType(const std::string& gTiXing);
    void AddOneZhuiLie();
    void AddOneGuHuo();
    void AddDongHua_GongJi();
    void AddDongHua_OneSkillShow(const std::string& skillName, int borderColor);
    int GetTargetCount(const Skill::Skill_ZhuDong& s);
    // Decides the combo or pursuit after an enemy-targeted action and schedules it.
    bool ScheduleErCi(const Skill::Skill_ZhuDong& skill);

    // ---- one hit (one_fire_prefabHit.cpp) -------------------------------------------------------
    void ChuLiOneGOngJi(const Ref<FireModel>& target, const Ref<Skill::Skill_ZhuDong>& skill, bool isZhuYaoMuBiao);
    // The skill's value against the target with the critical roll (sets isBaoJi).
    int SkillValue(const Ref<FireModel>& target, const Skill::Skill_ZhuDong& s, bool& isBaoJi);
    // The trial id of damage dealt by this combatant: a level-60 combatant of the player's side
    // (its summoner's Id for a summon), else empty.
    std::string ShiLianIdOf() const;

    // ---- special skills (one_fire_prefabSpecial.cpp) --------------------------------------------
    void ChuLiTeShuSkill(const Ref<FireModel>& target, const Ref<Skill::Skill_ZhuDong>& skill);

protected:
    void FixedUpdate(float dt) override;
    void OnCloned(const eng::CloneMap& map) override;

private:
    void FindWidgets();
    void CachePassiveFlags();
    void TickLunge(float dt);
    void TickOneSecond();
    void TickTwoSeconds();
    void TickFiveSeconds();
    void TickTenSeconds();
    void ShengMingXianJi();
    void DamageOverTimePassives();
    void YuRenWeiShi();
    void MoNengBurst();
    void PopImage(int kind);
    void ShowNotice(const std::string& word, int size, bool silent);
    bool DamageSteps(int addVal, int& v, int size, bool silent, const std::string& shangHaiType);
    bool ApplyNewXue(int v, const std::string& shangHaiType, const std::string& shiLianGuaiWuId);
    void HuoTiZhaDan();
    void RecordShiLian(const std::string& shiLianGuaiWuId);
    void CheckLingXia();
    // Status-effect helpers.
    void ApplyStateEffect(const Skill::SkillState& st, bool adding);
    bool StateImmune(const Skill::SkillState& st);
    // Hit helpers.
    int SlayerValue(const Ref<FireModel>& target, int v);
    bool EnemyHit(const Ref<FireModel>& target, one_fire_prefab& tf, const Ref<Skill::Skill_ZhuDong>& skill, int amount,
                  bool isBaoJi, bool isZhuYaoMuBiao, int& statValue);
    void LoseHp(const Ref<FireModel>& target, one_fire_prefab& tf, const Skill::Skill_ZhuDong& s, int fin,
                const std::string& label, bool isBaoJi);
    void HitStates(const Ref<FireModel>& target, one_fire_prefab& tf, const Skill::Skill_ZhuDong& s, bool isZhuYaoMuBiao);
    void Reflect(const Ref<FireModel>& target, one_fire_prefab& tf, const Skill::Skill_ZhuDong& s, int fin);
    void MainTargetExtras(const Ref<FireModel>& target, one_fire_prefab& tf, const Skill::Skill_ZhuDong& s, int pre);
    void OnHitPassives(const Ref<FireModel>& target, one_fire_prefab& tf);
    void YuRenCall();
    // Death helpers.
    void SiWangDi();
    void SiWangSpoils(FireModel::TanSuoModel& r, FireModel::FireJieSuanModel& j);
    void SiWangWo();
    // Special-skill helpers.
    void ZhaoHuan(const Skill::Skill_ZhuDong& s);
    void ZhaoHuanOne(const std::string& key, const std::string& name, const Skill::Skill_ZhuDong& s);
    void FenLie();
    bool FuseOrJoin(const Ref<FireModel>& copy);
    void JingXiang();
    static void HunLuanZhiYu(GuaiWu& t);
};

template <class Marker>
Marker* one_fire_prefab::PopMarker(eng::Node* container, const char* path, bool bounded) {
    eng::Node* obj = PopInto(container, path, bounded);
    return obj ? obj->GetComponent<Marker>() : nullptr;
}
