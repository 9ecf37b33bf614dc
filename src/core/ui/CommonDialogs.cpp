/*
 * Builds the dialogs that every screen can open, as node trees with fixed names. Most go through
 * BuildDialog, which makes the dark backdrop and body, hides the root, lets a lambda fill in the
 * widgets and adds the dialog's component last; the banner, the toast and the message queue are
 * put together by hand. Root names have to match those the screen base opens dialogs by, and child
 * names those the components look up. PlaceCommonDialogs runs all the builders, and their order
 * decides what is drawn over what.
 */
#include "core/ui/CommonDialogs.h"

#include "core/ui/FloatingMessages.h"
#include "core/ui/Image_Waring.h"
#include "core/ui/Image_close.h"
#include "core/ui/Panel_CountSet.h"
#include "core/ui/Panel_GetInputMsg.h"
#include "core/ui/Panel_showMessage.h"
#include "core/ui/Panel_showMessage_more.h"
#include "core/ui/Panel_showTempMsg.h"
#include "core/ui/Panel_sureForm.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace {

using uikit::Colors;

// Shared by the body and the close button, so the two stay aligned when either value changes.
constexpr float kLeft = 90.f, kWidth = 900.f;

// A hidden full-screen dialog that darkens and blocks what is under it, with its body panel at
// "Canvas/Image_content" filled by `body(root, panel)`. The component comes last, so it wakes,
// with every widget it looks up in place, when the dialog is first shown.
template <class Dialog, class Body>
eng::Node& BuildDialog(eng::Node& parent, const char* name, float top, float height, Body body) {
    eng::Node& root = uikit::Fill(parent, name);
    eng::Node& content = uikit::FormBody(root, kLeft, top, kWidth, height);
    // Hiding has to come before the component is added; on a visible root the component could wake
    // at once instead of at the first showing.
    root.SetActive(false);
    // The body gets both nodes because the close button belongs on the root, while everything else
    // goes on the content panel.
    body(root, content);
    root.AddComponent<Dialog>();
    return root;
}

eng::Node& Title(eng::Node& content) { return uikit::FormTitle(content, 40.f, 24.f, kWidth - 80.f, 90.f, "", 50); }

// The message dialogs: a title over a scrolling text, in a body 800 high from 560.
constexpr float kMessageTop = 560.f, kMessageHeight = 800.f;

// The text starts at 130, just under the title, which ends at 114. A height of 630 fills the body
// down to 760 of its 800; dialogs with buttons pass 480, so the text ends at 610 and leaves 40
// above the buttons at 650.
void MessageBody(eng::Node& content, float textHeight) {
    Title(content);
    uikit::ScrollText(content, "comScrollText", 50.f, 130.f, 800.f, textHeight);
}

// A close button at the body's top-right corner, as a direct child of the dialog so that it
// hides the whole dialog.
void CloseButton(eng::Node& root, float top) { uikit::FormClose(root, kLeft + kWidth - 110.f, top + 16.f); }

// The pair of action buttons at the foot of a dialog: the left one and the right one.
void ButtonPair(eng::Node& c, float top, const char* left, const char* right) {
    // The pair is centred in the 900 wide body: 110 to 410 and 490 to 790, with 110 left at either
    // side.
    uikit::ButtonNode(c, "comButton1", 110.f, top, 300.f, 110.f, left);
    uikit::ButtonNode(c, "comButton2", 490.f, top, 300.f, 110.f, right);
}

// The colour tags sit in the caption itself, so these strings rely on text that reads such markup.
constexpr const char* kQueDing = "<color=blue>确 定</color>";
constexpr const char* kQuXiao = "<color=red>取 消</color>";

}  // namespace

// No close button is built here, so the two action buttons are the only ones in the dialog.
eng::Node& BuildPanel_sureForm(eng::Node& parent) {
    return BuildDialog<Panel_sureForm>(parent, "Panel_sureForm", kMessageTop, kMessageHeight,
                                       [](eng::Node&, eng::Node& c) {
                                           MessageBody(c, 480.f);
                                           ButtonPair(c, 650.f, kQueDing, kQuXiao);
                                       });
}

eng::Node& BuildPanel_showMessage(eng::Node& parent) {
    return BuildDialog<Panel_showMessage>(parent, "Panel_showMessage", kMessageTop, kMessageHeight,
                                          [](eng::Node& root, eng::Node& c) {
                                              MessageBody(c, 630.f);
                                              CloseButton(root, kMessageTop);
                                          });
}

// The button captions start out empty, since they are not fixed by the dialog. The close button
// leaves a third way out beside the two actions.
eng::Node& BuildPanel_showMessage_more(eng::Node& parent) {
    return BuildDialog<Panel_showMessage_more>(parent, "Panel_showMessage_more", kMessageTop, kMessageHeight,
                                               [](eng::Node& root, eng::Node& c) {
                                                   MessageBody(c, 480.f);
                                                   ButtonPair(c, 650.f, "", "");
                                                   CloseButton(root, kMessageTop);
                                               });
}

// Uses its own body, 620 high from 650, and a plain label with a fixed title instead of Title. The
// minimum and maximum labels share one line, ending at 440 and starting at 460, with the current
// count and the slider below them.
eng::Node& BuildPanel_CountSet(eng::Node& parent) {
    return BuildDialog<Panel_CountSet>(parent, "Panel_CountSet", 650.f, 620.f, [](eng::Node&, eng::Node& c) {
        eng::Node& title = uikit::Label(c, "title", 40.f, 24.f, kWidth - 80.f, 90.f, "选择数量", 50);
        title.GetComponent<eng::Text>()->color = Colors().title;
        uikit::Label(c, "showMinCount", 60.f, 130.f, 380.f, 70.f, "", 38, eng::TextAnchor::MiddleLeft);
        uikit::Label(c, "showMaxCount", 460.f, 130.f, 380.f, 70.f, "", 38, eng::TextAnchor::MiddleRight);
        uikit::Label(c, "showCurrCount", 60.f, 210.f, 780.f, 90.f, "", 60);
        uikit::SliderNode(c, "comSlider", 80.f, 320.f, 740.f, 90.f);
        ButtonPair(c, 460.f, kQueDing, kQuXiao);
    });
}

// The confirming caption is on comButton2 here, whereas the sure and count dialogs have it on
// comButton1. The 700 appears twice, as the body's top and as the close button's, and both must
// change together.
eng::Node& BuildPanel_GetInputMsg(eng::Node& parent) {
    return BuildDialog<Panel_GetInputMsg>(parent, "Panel_GetInputMsg", 700.f, 480.f, [](eng::Node& root, eng::Node& c) {
        Title(c);
        uikit::InputNode(c, "comInputField", 60.f, 160.f, 780.f, 110.f, "请输入");
        ButtonPair(c, 320.f, "清 空", kQueDing);
        CloseButton(root, 700.f);
    });
}

// A banner across the full width of 1080, without the dark backdrop and body of BuildDialog. The
// component is added while the root is still active, and the root is hidden last.
eng::Node& BuildPanel_showTempMsg(eng::Node& parent) {
    eng::Node& root = uikit::Fill(parent, "Panel_showTempMsg");
    eng::Node& body = uikit::Box(root, "Image_content", 0.f, 820.f, 1080.f, 220.f);
    body.AddComponent<eng::Image>(Colors().toast, "banner");
    eng::Node& text = uikit::Fill(body, "comText");
    text.AddComponent<eng::Text>("", 64, Colors().title, eng::TextAnchor::MiddleCenter);
    root.AddComponent<Panel_showTempMsg>();
    root.SetActive(false);
    return root;
}

// The root has no size and is left active, unlike the dialogs, because the queue's Update must run
// to release waiting messages.
eng::Node& BuildScreenObject_ShowTempMsg(eng::Node& parent) {
    eng::Node& root = uikit::Box(parent, "ScreenObject_ShowTempMsg", 0.f, 0.f, 0.f, 0.f);
    eng::Node& holder = root.AddChild("Templates");
    // Keeps the pattern row unseen and idle; the queue switches each copy on after making it.
    holder.SetActive(false);
    eng::Node& row = uikit::Box(holder, "comShowTempMessage_page", 0.f, 0.f, 640.f, 80.f);
    uikit::Label(row, "Text", 0.f, 0.f, 640.f, 80.f, "", 44, eng::TextAnchor::MiddleLeft);
    row.AddComponent<comShowTempMessage_page>();
    auto& q = root.AddComponent<ScreenObject_ShowTempMsg>();
    // Without this reference the queue can only log a warning and drop its messages.
    q.comShowTempMessage_page = eng::NodeRef(row);
    return root;
}

// The text is 40 narrower than the toast, so long lines keep clear of its edges.
eng::Node& BuildImage_Waring(eng::Node& parent) {
    eng::Node& root = uikit::Box(parent, "Image_Waring", 90.f, 860.f, 900.f, 200.f);
    root.AddComponent<eng::Image>(Colors().toast, "toast");
    eng::Node& text = uikit::Fill(root, "comText");
    text.rect().sizeDelta = {-40.f, 0.f};
    text.AddComponent<eng::Text>("", 46, Colors().ink, eng::TextAnchor::MiddleCenter);
    root.AddComponent<Image_Waring>();
    root.SetActive(false);
    return root;
}

// A new dialog belongs above the BuildImage_Waring call, or it will be drawn over the toast.
void PlaceCommonDialogs(eng::Node& parent) {
    BuildPanel_sureForm(parent);
    BuildPanel_showMessage(parent);
    BuildPanel_showMessage_more(parent);
    BuildPanel_CountSet(parent);
    BuildPanel_GetInputMsg(parent);
    BuildPanel_showTempMsg(parent);
    BuildScreenObject_ShowTempMsg(parent);
    BuildImage_Waring(parent);
}
