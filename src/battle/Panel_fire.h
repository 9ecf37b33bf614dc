// The battle screen of scene "Fire". This holds what the combatants read and call: the two
// sides, the combatant objects by Id, the battle-wide flags, the auras and effective
// attributes, the battle log and adding a combatant in the middle of a fight. Building the
// sides, the banner, the end of the fight and the commands are added by the screen itself.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/BaseFormBehaviour.h"
#include "core/records/FireModel.h"
#include "core/records/RecordBase.h"

class one_fire_prefab;

class Panel_fire : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_fire)
public:
    static constexpr const char* kFirePrefab = "Prefabs/Fire/one_fire_prefab";

    eng::Node* tran_FireModelContent_left = nullptr;
    eng::Node* tran_FireModelContent_right = nullptr;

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

    // What the screen has been asked that it shows elsewhere: the combatant of the detail
    // pop-up and how often the end-of-fight check ran.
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

    // ---- fight events --------------------------------------------------------------------
    // Adds a combatant to the running fight: its side list, an object from the pool in the
    // side's container, the map by Id and the combatant's set-up. A taken Id throws.
    one_fire_prefab& AddOneFireModel(const Ref<FireModel>& currFireM);
    // Newest line first, at most 19 lines.
    void AddOneXiaoXi(const std::string& xiaoXi);
    // The end-of-fight check; the result screen belongs to the battle screen proper.
    void CheckAndOpenZhanDouJieSuanForm();
    // The 灵匣 heal: off when on; on when the player's energy is above 9; otherwise unchanged.
    void QieHuanLingXia(bool isWaring);
    void OpenShowFireModelMessageForm(const Ref<FireModel>& fm);
};
