// The battle screen of scene "Fire": builds both sides from the run record, holds what the
// combatants read and call (sides, objects by Id, battle-wide flags, auras, the log, joining
// mid-fight), offers the three commands, watches for a stalled fight and decides its end.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/BaseFormBehaviour.h"
#include "core/records/FireModel.h"
#include "core/records/RecordBase.h"

class one_fire_prefab;
class comScrollText;
struct Goods;
struct BuJian;
namespace eng {
class Button;
class Slider;
class Text;
}

class Panel_fire : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_fire)
public:
    static constexpr const char* kFirePrefab = "Prefabs/Fire/one_fire_prefab";

    eng::Text* text_showTitle = nullptr;
    eng::Node* tran_FireModelContent_left = nullptr;
    eng::Node* tran_FireModelContent_right = nullptr;
    eng::Node* tran_ShowGuaiWuMsg = nullptr;
    eng::Button* btn1 = nullptr;
    eng::Text* btn1_text = nullptr;
    eng::Button* btn2 = nullptr;
    eng::Node* tran_btn3 = nullptr;
    eng::Slider* slider_nengliang = nullptr;
    eng::Text* text_slider_nengliang = nullptr;
    comScrollText* class_showMessage = nullptr;

    List<Ref<FireModel>> list_FireModel_wo = NewList<Ref<FireModel>>();
    List<Ref<FireModel>> list_FireModel_di = NewList<Ref<FireModel>>();
    IntDict dic_GuangHuan_wo = NewDict<int>();
    IntDict dic_GuangHuan_di = NewDict<int>();
    // Combatant Id to its object on screen. The objects are owned by the scene; an entry is
    // removed one second after its combatant's death, before the object goes back to the pool.
    std::map<std::string, one_fire_prefab*, std::less<>> dic_FireModelClass;
    bool isFire = false;
    List<Str> list_Message = NewList<Str>();
    Ref<FireModel> currFireModel_zhujiao;
    bool isJiHuoLingXia = false;
    float time_JiHuoLingXia_leiji = 0.0f;
    int everySecondXiaoHao = 0;
    int lingXiaHuiFuBeiLv = 0;

    // Run abilities of the fight.
    bool hasYuLuJunZhan = false, hasShengMingGongXiang = false, hasBuSiMengYou = false, hasJuanZhouDaShi = false,
         hasGuanHuanQiangHua = false, hasKuangReXianJi = false, hasDuSuCunDian = false;
    bool hasPoYin_wo = false, hasPoYin_di = false;
    bool hasJiXieGuZhang = false;
    int jiXieGuZhangShangHai = 0;
    bool hasRuoDianZhangWo = false, hasShenShengGeDang = false, hasWangZheChuanCheng = false,
         hasYuRenTongLing = false, hasRongHeFenShen = false, hasJiaFengQiuSheng = false, hasYeShouZhiYou = false,
         hasFanShangDaShi = false;
    bool isLiLian = false;
    float currWaitTime_tot = 0.0f;

    // Set once the sides were built from the run record: only such a fight has an outcome
    // to write back, so the stall watch and the end of the fight act only then.
    bool isLoadFromCunDang = false;
    // The end of the fight has been decided (or the fight was left); a later check (a death
    // later in the same action) must not tally the rewards a second time, and no command
    // works any more.
    bool isJieSuan = false;

    // The combatant last shown in the detail pop-up and how often the end-of-fight check ran.
    std::string showMessageFireModelId;
    int countZhanDouJieSuanCheck = 0;

    // ---- lookups ------------------------------------------------------------------------
    // The object of a combatant on screen, or null.
    one_fire_prefab* GetFireClassById(std::string_view id) const;
    // The combatant's side list ("敌" the enemies, any other side the player's).
    List<Ref<FireModel>>& GetSideList(const std::string& fType);
    List<Ref<FireModel>>& GetOtherSideList(const std::string& fType);
    // Position of the combatant in its side list, -1 when absent.
    int GetArrIndexByFireModel(const Ref<FireModel>& fm) const;

    // ---- auras and effective attributes ------------------------------------------------
    void LoadGuangHuanDicList(int type);
    void CheckAndAddGuangHuan(int type, const std::string& name, int value);
    int GetShuXingByType(const std::string& type, const Ref<FireModel>& currFireModel_temp) const;

    // ---- commands (Panel_fireCommands.cpp) ----------------------------------------------
    // The scroll picker lives with the item screens; whoever assembles the scene hands it
    // in. It gets the chosen bag item back through the callback.
    static inline std::function<void(Panel_fire&, std::function<void(const Ref<Goods>&)>)> openJuanZhouPicker;
    List<Ref<BuJian>> list_XinZang;
    int cheTuiXiaoHao = 0;
    int chengGongLv = 0;
    void LoadNengLiangMessage();
    void LoadLingXiaBtnShow();
    void LoadLingXiaValues();
    void DoLingXiaStep(float dt);
    void OnClickLingXia();
    void OnClickJuanZhou();
    void UseJuanZhou(const Ref<Goods>& s);
    void OnClickCheTui();
    void DoCheTui(bool sure);
    // The energy a retreat costs (never below 0) and its chance in percent (at most 100) at an
    // escape level.
    static int GetCheTuiXiaoHao(int taoTuoLevel);
    static int GetChengGongLv(int taoTuoLevel);
    // After the end of the fight, or a successful retreat, no command works.
    bool IsFightOver() const;
    bool isCheTui = false;

    // ---- building the fight ------------------------------------------------------------
    // The toast of a fight that could not be built.
    static constexpr const char* kBuildFailedText = "战斗无法开始，返回探索";
    // The scene a fight returns to: the training screen for a training, the exploration screen
    // for any other run, the main scene without a run.
    static std::string RunSceneName();
    // A fight that cannot be built: a red toast, and back to the run's scene with the fight
    // counted as not fought.
    void LeaveUnfought();
    void LoadChuShiMessage();
    // Builds both sides from the run record; false (and logged) when it has no player's combatant.
    bool LoadFireModelListFromCunDang();
    void ChuLiYeShouZhiYouJiaCheng(const Ref<FireModel>& currFTemp);
    void LoadFireMainMessage(const List<Ref<FireModel>>& list_fireModel);
    void LoadFireModelList();

    // ---- fight events --------------------------------------------------------------------
    // Adds a combatant to the running fight: its side list, an object from the pool in the
    // side's container, the map by Id and the combatant's set-up. A taken Id throws.
    one_fire_prefab& AddOneFireModel(const Ref<FireModel>& currFireM);
    // Puts every card of both sides at its place in its list (its index times the card pitch,
    // at its side's home x) and sizes the lists for scrolling; a lunging card keeps moving.
    void PlaceCards();
    // Newest line first, at most 19 lines.
    void AddOneXiaoXi(const std::string& xiaoXi);
    // Draws the log, newest line first, in the log box.
    void LoadXiaoXi();
    // The end-of-fight check: with one side wiped out, writes the outcome into the run record
    // and goes back to the run screen. Counted in countZhanDouJieSuanCheck.
    void CheckAndOpenZhanDouJieSuanForm();
    // The 灵匣 heal: off when on; on when the player's energy is above 9; otherwise unchanged.
    void QieHuanLingXia(bool isWaring);
    void OpenShowFireModelMessageForm(const Ref<FireModel>& fm);

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void BindCommands(eng::Node& content);
    void ShowBannerThen(const std::string& text, std::function<void()> then);
    // Hides the retreat question, the scroll picker and its item detail when the fight ends.
    void CloseCommandDialogs();
    void JieSuanLiLian(bool lost);
    void JieSuanTanSuo(bool lost, const List<Ref<FireModel>>& living_wo);
};
