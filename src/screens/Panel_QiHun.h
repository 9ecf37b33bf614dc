// The implement-spirit screens of scene "Main": the spirit list with the soul-power bar, where
// items are melted into soul power and new spirits are forged; one spirit with its slots, where
// abilities are lit, cleared, the spirit renamed, put in use or destroyed; and the list of
// drawn abilities to choose from.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_QiHun : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_QiHun)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Main/one_hunqi_prefab";

    Panel_QiHun() = default;
    // A copy looks its widgets up and binds its buttons again at its first load.
    Panel_QiHun(const Panel_QiHun& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Slider> slider_hunli;
    eng::ComponentRef<eng::Text> text_slider_hunli;
    eng::ComponentRef<eng::Text> text_showCount;
    eng::NodeRef tran_content;
    eng::ComponentRef<eng::Button> btn_yanhun, btn_zhuhun;

    void LoadQiHunListMsg();
    void LoadHunLiShow();
    void LoadHunQiList();

    // The two buttons, as their clicks run them.
    void DoYangHun();
    void DoZhuHun();
    // Melts what the picker chose into soul power (id -> count); the total gained.
    int YangHun(const IntDict& chosen);
    // "器魂" and the smallest number from 1 that no spirit is named with.
    static std::string NextDefaultName();
    // Soul power one unit of that bag entry yields.
    static long long HunLiRateOf(const Goods& goods);

private:
    void FindWidgets();
    void AddRow(const Ref<QiHun>& qiHun);
    void OnZhuHunPaid();
    void OnZhuHunNamed(const std::string& name);
};

class Panel_QiHunOne : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_QiHunOne)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Main/one_obj_prefab";
    static constexpr int kJiHuoNengLiang = 50;

    Panel_QiHunOne() = default;
    Panel_QiHunOne(const Panel_QiHunOne& other)
        : BaseFormBehaviour(other), border_black(other.border_black), border_red(other.border_red) {}

    // Sprite names of the row frames: the selected slot is framed red, the others black.
    std::string border_black = "border_black";
    std::string border_red = "border_red";
    eng::ComponentRef<eng::Text> text_showTitle;
    eng::NodeRef tran_content;
    eng::ComponentRef<eng::Text> text_showMsg;
    eng::NodeRef btn1_tran, btn2_tran, btn3_tran, btn4_tran, btn5_tran;
    Ref<QiHun> currQiHun;
    std::function<void()> callback;
    Ref<QiHun::QiHunBuJian> currSelectBuJian;

    void LoadQiHunOneMessage(const Ref<QiHun>& currQiHun_, std::function<void()> callback_);
    void LoadBuJianList();
    void LoadBuJianOne(const Ref<QiHun::QiHunBuJian>& slot);
    void LoadOneMessage();

    // The five buttons, as their clicks run them.
    void DoXiaoHui();
    void DoQiYong();
    void DoJiHuo();
    void DoXiaoChu();
    void DoGaiMing();

    static bool IsLit(const QiHun::QiHunBuJian& slot);
    static int LitCount(const QiHun& qiHun);
    // The items the next lighting asks for, by the number of lit slots.
    static List<Ref<Goods>> JiHuoGoodsNeed(int litCount);

private:
    void FindWidgets();
    void Reload();
    void AfterChange();
    void OnJiHuoPaid(const std::string& bType);
};

class Panel_NengLiSelect : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_NengLiSelect)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Main/one_select_prefab";

    Panel_NengLiSelect() = default;
    Panel_NengLiSelect(const Panel_NengLiSelect& other) : BaseFormBehaviour(other) {}

    eng::NodeRef tran_content;

    void LoadNengLiSelectList(const List<Str>& nNameList, std::function<void(const std::string&)> callback);
};

// Place the hidden screens (named after their classes) under the canvas and register the row
// templates they pool. Place them before the common dialogs.
eng::Node& BuildPanel_QiHun(eng::Node& canvas);
eng::Node& BuildPanel_QiHunOne(eng::Node& canvas);
eng::Node& BuildPanel_NengLiSelect(eng::Node& canvas);
