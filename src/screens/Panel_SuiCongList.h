// The follower list of scene "Main": the player's followers filtered by deployment and family,
// deploying and resting them within the capacity of the fused brain part, dismissing them, and
// named line-up plans that are applied, recorded at every change and renamed here.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Image_contentselect;

class Panel_SuiCongList : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_SuiCongList)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Fire_TanSuo/one_guaiwu_shoufu";
    static constexpr const char* kQuanBu = "全部";
    static constexpr const char* kChuZhan = "出战";

    Panel_SuiCongList() = default;
    // A copy looks its widgets up again at its first load.
    Panel_SuiCongList(const Panel_SuiCongList& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_showDaNao;
    eng::ComponentRef<comButtonGroup> class_btnGroup, class_btnGroup2;
    eng::NodeRef tran_content;
    eng::ComponentRef<eng::Button> btn_select;
    eng::ComponentRef<Image_contentselect> tran_fangAnSelect;
    eng::ComponentRef<eng::Button> btn_changeName;
    eng::ComponentRef<eng::Text> text_title;

    std::function<void()> callback;
    std::string currSelectBtnName = kQuanBu;
    std::string currSelectBtnName2 = kQuanBu;
    Ref<BuJian> currBuJianObj;
    std::string currFangQiGuaiWuId;
    Ref<User::USuiCongFangAn> currSuiCongFangAn;

    // Opens or reloads the screen; callback is the opener's refresh after a follower changes.
    void LoadSuiCongMessage(std::function<void()> callback_);
    void LoadCurrDaNaoMessage();
    void LoadSuiCongListByFangAn();
    void LoadSuiCongList();
    void ZhaiLuAndSaveFangAn();

    // The row buttons and the header buttons, as their clicks run them.
    void DoXiuXi(const Ref<User::UGuaiWuModel>& follower);
    void DoChuZhan(const Ref<User::UGuaiWuModel>& follower);
    void DoFangQi(const Ref<User::UGuaiWuModel>& follower);
    void DoSelectFangAn();
    void DoChangeName();

private:
    void FindWidgets();
    void AfterChange();
    bool PassesFilters(const Ref<User::UGuaiWuModel>& follower) const;
    void AddRow(const Ref<User::UGuaiWuModel>& follower);
    void OnFangAnChosen(const std::string& name);
    void OnNewFangAnName(const std::string& name);
    void OnRename(const std::string& name);
    void OpenDetail(const Ref<User::UGuaiWuModel>& follower);
};

// Places the hidden screen (named after its class) under the canvas with its plan picker, and
// registers the row template it pools. Place it before the common dialogs.
eng::Node& BuildPanel_SuiCongList(eng::Node& canvas);
