/*
 * Shows one combatant's text in a box and keeps it up to date. BuildShowGuaiWuMsg lays out the
 * widgets under fixed names and adds the component. LoadGuaiWuMessage then binds a combatant and
 * its fight, finds the widgets by those names and draws the first text. After that Update redraws
 * once a second through LoadShowMessage, and MessageOf builds the text from a copy, so the fight's
 * own data is not changed.
 */
#include "battle/content_ShowGuaiWuMsg.h"

#include "battle/FireModelManager.h"
#include "battle/Panel_fire.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/MyTool.h"
#include "core/ui/UiKit.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace {

// Ties an attribute field to the type name under which GetShuXingByType returns its effective
// value. A wrong pair would show one attribute's value in another's place.
struct Shown {
    int GuaiWu::*field;
    const char* type;
};

constexpr Shown kShown[] = {
    {&GuaiWu::GBaoJi, "暴击"},      {&GuaiWu::GFanShang, "反伤"},   {&GuaiWu::GJiHui, "击回"},
    {&GuaiWu::GFang_wuli, "物抗"},  {&GuaiWu::GFang_ziran, "自然抗"}, {&GuaiWu::GFang_an, "暗抗"},
    {&GuaiWu::GFang_huo, "火抗"},   {&GuaiWu::GFang_bing, "冰抗"},  {&GuaiWu::GFang_ao, "奥抗"},
    {&GuaiWu::GGong_wuli, "物伤"},  {&GuaiWu::GGong_ziran, "自然伤"}, {&GuaiWu::GGong_an, "暗伤"},
    {&GuaiWu::GGong_huo, "火伤"},   {&GuaiWu::GGong_bing, "冰伤"},  {&GuaiWu::GGong_ao, "奥伤"},
};

// The label is written when the node has a "Text" child and is otherwise left alone, so callers
// must pass a pointer that already holds null or a valid label.
eng::Button* ButtonAt(eng::Node& root, const char* name, eng::Text** label) {
    eng::Node* n = root.Find(name);
    if (!n) return nullptr;
    if (eng::Node* t = n->Find("Text")) *label = t->GetComponent<eng::Text>();
    return n->GetComponent<eng::Button>();
}

}  // namespace

std::string content_ShowGuaiWuMsg::MessageOf(const Ref<FireModel>& fm, const Panel_fire& fire) {
    if (!fm || !fm->FGuaiWuObj) return std::string();
    Ref<FireModel> copy = MyTool::CloneObj(fm);
    // The attribute record gets a clone of its own because the loop below overwrites its fields,
    // and the live fighter must keep its base values.
    copy->FGuaiWuObj = GuaiWuManager::CloneGuaiWeuObj(fm->FGuaiWuObj);
    // The effective values are read from the real combatant: its side decides the auras.
    for (const Shown& s : kShown) copy->FGuaiWuObj.get()->*s.field = fire.GetShuXingByType(s.type, fm);
    return FireModelManager::GetFireMessageByFireModel(copy);
}

// Searches once, even if something is not found; such a pointer stays null and is tested before
// use. The copy constructor does not carry found_ over, so a cloned box looks up its own widgets.
void content_ShowGuaiWuMsg::FindWidgets() {
    if (found_) return;
    found_ = true;
    if (eng::Node* t = node().Find("comScrollText")) calss_showText = t->GetComponent<comScrollText>();
    btn1 = ButtonAt(node(), "comButton1", &text_btn1);
    btn2 = ButtonAt(node(), "comButton2", &text_btn2);
    btn3 = ButtonAt(node(), "comButton3", &text_btn3);
    eng::Text* unused = nullptr;
    btn_close = ButtonAt(node(), "Image_close", &unused);
}

void content_ShowGuaiWuMsg::LoadGuaiWuMessage(const Ref<FireModel>& currObj_, Panel_fire* class_fire_) {
    currObj = currObj_;
    class_fire = class_fire_;
    FindWidgets();
    time_tot = 0.0f;
    LoadShowMessage();
    for (eng::Button* b : {btn1, btn2, btn3}) {
        if (b) b->node().SetActive(false);
    }
    if (btn_close) {
        // The same box is loaded again for other combatants. Without clearing first, each opening
        // would add one more listener and the sound would play several times per click.
        btn_close->onClick.RemoveAllListeners();
        btn_close->onClick.AddListener([this] {
            AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
            node().SetActive(false);
        });
    }
}

void content_ShowGuaiWuMsg::LoadShowMessage() {
    if (!calss_showText || !class_fire) return;
    // A null combatant gives an empty text, which clears the box instead of leaving the previous
    // fighter's message.
    calss_showText->setCurrTextShow(MessageOf(currObj, *class_fire));
}

// Limits the cloning and text building to about once a second. LoadGuaiWuMessage draws at once and
// resets the timer, so a new combatant does not wait for it.
void content_ShowGuaiWuMsg::Update(float dt) {
    time_tot += dt;
    if (time_tot < 1.0f) return;
    time_tot = 0.0f;
    LoadShowMessage();
}

namespace fire {

// The node names must match those in FindWidgets, or the widget is silently left out. The three
// lower buttons start without text and are hidden by LoadGuaiWuMessage.
void BuildShowGuaiWuMsg(eng::Node& root) {
    uikit::ScrollText(root, "comScrollText", 30.f, 30.f, 840.f, 620.f, 32);
    uikit::ButtonNode(root, "comButton1", 30.f, 680.f, 250.f, 90.f, "", 36);
    uikit::ButtonNode(root, "comButton2", 325.f, 680.f, 250.f, 90.f, "", 36);
    uikit::ButtonNode(root, "comButton3", 620.f, 680.f, 250.f, 90.f, "", 36);
    uikit::ButtonNode(root, "Image_close", 800.f, -20.f, 90.f, 90.f, "×", 56);
    root.AddComponent<content_ShowGuaiWuMsg>();
}

}  // namespace fire
