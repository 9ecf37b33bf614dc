// The fusion-beast screens of scene "Main": the beast built from the fused gland with its
// sheet and one row per part type, and the skill screen of one part type where crystals buy a
// draw of beast skills, one of which becomes that type's skill.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_RongHeShou : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_RongHeShou)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Main/one_bujian_prefab";

    Panel_RongHeShou() = default;
    // A copy looks its widgets up again at its first load.
    Panel_RongHeShou(const Panel_RongHeShou& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> text_show;
    eng::NodeRef tran_content;
    std::function<void()> callback;

    void LoadRongHeShouMessage(std::function<void()> callback_);
    void LoadMessage_Up();
    void LoadMessage_Down();

private:
    void FindWidgets();
    void AddRow(const std::string& bType);
};

class Panel_RongHeShouJiHuo : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_RongHeShouJiHuo)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Main/one_select_prefab";
    static constexpr const char* kZhuDong = "主动";
    static constexpr const char* kBeiDong = "被动";

    Panel_RongHeShouJiHuo() = default;
    // A copy looks its widgets up again at its first load and starts without candidates.
    Panel_RongHeShouJiHuo(const Panel_RongHeShouJiHuo& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> text_show;
    eng::ComponentRef<eng::Button> btn_shuaxin;
    eng::NodeRef tran_content;
    std::function<void()> callback;
    std::string bType;
    int count_rongheshuijingneed = 2;
    int count_lianjieshuijingneed = 1;
    std::string Id_rongheshuijing;
    std::string Id_lianjieshuijing;
    bool isHasCount = true;
    List<Ref<User::URongHeShouBuJianModel>> skillList = NewList<Ref<User::URongHeShouBuJianModel>>();

    void LoadRongHeShouJiHuoMessage(const std::string& bType_, std::function<void()> callback_);
    void LoadCaiLiaoMessage();
    void LoadSkillList();
    List<Ref<User::URongHeShouBuJianModel>> ChouQuCanUseSkillNameList(int getCount, const std::string& skillType);
    // Parts with an attack teach active skills, every other type passive ones.
    static std::string SkillTypeOf(const std::string& bType);

    // The draw button and a candidate's choose button, as their clicks run them.
    void DoShuaXin();
    void DoSelect(const Ref<User::URongHeShouBuJianModel>& skill);

private:
    void FindWidgets();
};

// Place the hidden screens (named after their classes) under the canvas and register the row
// templates they pool. Place them before the common dialogs.
eng::Node& BuildPanel_RongHeShou(eng::Node& canvas);
eng::Node& BuildPanel_RongHeShouJiHuo(eng::Node& canvas);
