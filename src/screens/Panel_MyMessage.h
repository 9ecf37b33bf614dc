// The player's profile in scene "Main": the status text in four tabs, the load bar, one row per
// unlocked part type (each opens the part-slot editor) and, while the bag holds ability
// crystals, the button that spends up to five of them on permanent body raises. The opener's
// callback runs after every change made from here, since what the hub offers depends on the
// fused parts.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_MyMessage : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_MyMessage)

public:
    static constexpr const char* kNengLiShuiJing = "能力水晶";
    // One press spends at most this many crystals.
    static constexpr int kMaxShuiJingPerPress = 5;

    Panel_MyMessage() = default;
    // A copy looks its widgets up again at its first load.
    Panel_MyMessage(const Panel_MyMessage& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comButtonGroup> class_btn;
    eng::ComponentRef<comScrollText> class_show;
    eng::ComponentRef<eng::Slider> slider_fuhe;
    eng::ComponentRef<eng::Text> slider_fuhe_text;
    eng::NodeRef tran_content;
    eng::NodeRef tran_btn_tiShengNengLi;
    std::string currBtnName = "综合";
    std::function<void()> callback;

    // Opens or reloads the profile; callback (may be empty) is the opener's refresh.
    void LoadMyMessage(std::function<void()> callback_);
    void LoadTextShow();
    void LoadBuJianShow();

    // What the crystal button does with the stack it was bound to.
    void DoTiShengNengLi(const Ref<Goods>& shuiJing);

private:
    void FindWidgets();
    void LoadTiShengButton();
    void AddBuJianRow(const std::string& bType);
    void OnEdited();
};

// Places the hidden profile (named after its class) under the canvas and registers the part
// row it pools. The editor it opens is placed by BuildPanel_BuJianEdit.
eng::Node& BuildPanel_MyMessage(eng::Node& canvas);
// The profile, its part-slot editor and the second-attribute list, in drawing order. The item
// picker and the hand-in dialog the editor opens are placed after them, the common dialogs last.
void PlaceProfileScreens(eng::Node& canvas);
