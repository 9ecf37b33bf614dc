// The reward choice after a won training fight short of the last record: the fight's rank
// experience and run coins, one reward of five (taking the defeated boss into the party, or one
// of four bonuses), buying the boss's skills and removing the trainee's with the run coins, and
// on closing the trainee rebuilt from its monster kind with everything gathered so far.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_ShiLian;

class Panel_GetJiangLi : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_GetJiangLi)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Fire_ShiLian/one_JiangLiSelect_prefab";
    static constexpr const char* kShouFu = "收服&";
    static constexpr const char* kBeiDong = "被动";
    static constexpr const char* kZhuDong = "主动";
    static constexpr int kMaxSkills = 10;
    static constexpr int kRemoveRefund = 10;
    static constexpr int kOfferBonuses = 4;

    Panel_GetJiangLi() = default;
    // A copy looks its widgets up again at its first load.
    Panel_GetJiangLi(const Panel_GetJiangLi& other) : BaseFormBehaviour(other) {}

    eng::NodeRef tran_jiangLi, tran_left, tran_right;
    eng::ComponentRef<eng::Button> btn_close;
    eng::ComponentRef<eng::Text> text_count, text_huaFei, text_gain, text_money;

    eng::ComponentRef<Panel_ShiLian> class_shilian;
    std::function<void()> callback;
    Ref<GuaiWu> currGuaiWuObj;
    std::string currSelectJiangLiName;
    IntDict dic_jiangli;
    StrDict dic_skillLeft, dic_skillRight;
    bool bol_isSameSort = false;

    void LoadJiangLiMessage(Panel_ShiLian* class_shilian_, std::function<void()> callback_);
    void LoadWuXuanYiJiangLiList();
    void LoadBottomLeft();
    void LoadBottomRight();
    void loadCurrMoney();

    // The row and button actions.
    void DoSelectJiangLi(const std::string& key);
    void DoBuySkill(const std::string& name);
    void DoRemoveSkill(const std::string& name);
    void DoClose();

    // A skill's price: the factor (1 for the trainee's own family), never below 1, times 10.
    static int GetSkillPrice(float factor);
    // The rank experience and run coins of a win that left the progress at jinDu.
    static int GetFightJingYan(const FireModel::LiLianModel& m, int jinDu);
    static int GetFightLiLianBi(const FireModel::LiLianModel& m, int jinDu);
    // A reward's row text: every "!" the value, then every "&" the boss's name.
    static std::string GetJiangLiText(const std::string& key, int value, const std::string& bossName);
    // The trainee's monster after the rebuild: its kind with the rank, stat factor, the given
    // skills and every gathered bonus; null (with an error line) when it cannot be built.
    static Ref<GuaiWu> RebuildGuaiWu(const GuaiWu& old, const FireModel::LiLianModel& m, const StrDict& skills);

private:
    void FindWidgets();
    void DrawOffer();
    void ApplyJiangLi(const std::string& key, int value);
    void SkillRows(eng::Node& list, const StrDict& skills, bool offer);
};

eng::Node& BuildPanel_GetJiangLi(eng::Node& canvas);
