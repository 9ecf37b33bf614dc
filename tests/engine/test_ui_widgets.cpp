/*
 * Checks four input widgets, toggle, slider, input field and dropdown, by sending events through
 * the engine and comparing the widget's value with what its listeners heard. World supplies a
 * running scene with an empty canvas; Place puts nodes on it at fixed pixel positions, and Press
 * clicks at a point, so the coordinates in the tests must match the rectangles. Text and key
 * events carry no useful position and depend on which field a press has focused before. Order
 * matters throughout, as each step starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

eng::InputEvent Ev(eng::InputType t, float x = 0, float y = 0) {
    eng::InputEvent e;
    e.type = t;
    e.x = x;
    e.y = y;
    return e;
}

eng::InputEvent Typed(std::string s) {
    eng::InputEvent e = Ev(eng::InputType::TextInput);
    e.text = std::move(s);
    return e;
}

eng::InputEvent KeyEv(eng::InputKey k) {
    eng::InputEvent e = Ev(eng::InputType::Key);
    e.key = k;
    return e;
}

// One live scene "S" with a canvas the tests fill.
struct World {
    eng::Engine e;
    eng::Node* canvas = nullptr;
    // StartScene runs the builder before it returns, so canvas is set by the time a test calls
    // Place. The builder captures this, so a World must not be copied or moved.
    World() {
        e.RegisterScene("S", [this](eng::Scene& s) {
            canvas = &s.CreateRoot("Canvas");
            canvas->rect().StretchToParent();
        });
        e.StartScene("S");
    }
    // The rectangle is relative to the parent's top left corner; without a parent the node goes on
    // the canvas, where that equals screen position.
    eng::Node& Place(const char* name, eng::RectF r, eng::Node* parent = nullptr) {
        eng::Node& n = (parent ? *parent : *canvas).AddChild(name);
        n.rect().PinTo({0, 0}, {r.w, r.h}, {r.x, r.y});
        return n;
    }
    void Press(float x, float y) {
        e.HandleInput(Ev(eng::InputType::PointerDown, x, y));
        e.HandleInput(Ev(eng::InputType::PointerUp, x, y));
    }
};

}  // namespace

TEST(UiToggle, AGroupSwitchesTheOthersOffBeforeItTellsTheOneSwitchedOn) {
    World w;
    auto& group = w.Place("group", {0, 0, 600, 100}).AddComponent<eng::ToggleGroup>();
    std::vector<std::string> heard;
    eng::Toggle* t[2];
    for (int i = 0; i < 2; ++i) {
        eng::Node& n = w.Place(i == 0 ? "a" : "b", {i * 300.f, 0, 300, 100});
        eng::Node& mark = n.AddChild("Checkmark");
        t[i] = &n.AddComponent<eng::Toggle>();
        t[i]->graphic = eng::NodeRef(mark);
        t[i]->SetGroup(&group);
        // Copied into the listener, since it is called long after this loop step has ended.
        const std::string name = n.name();
        t[i]->onValueChanged.AddListener([&heard, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    }
    t[0]->SetIsOn(true);
    w.Press(450, 50);  // b
    // The first toggle reports that it is off before the second reports that it is on, so a
    // listener reacting to "b+" finds no other toggle of the group still on.
    EXPECT_EQ(heard, (std::vector<std::string>{"a+", "a-", "b+"}));
    EXPECT_FALSE(w.canvas->Find("a/Checkmark")->activeSelf());
    EXPECT_TRUE(w.canvas->Find("b/Checkmark")->activeSelf());
    w.Press(450, 50);  // the one that is on stays on: a group always has one
    EXPECT_TRUE(t[1]->isOn());
    // Pressing the toggle that is already on changes nothing and so tells nobody.
    EXPECT_EQ(heard.size(), 3u);
}

TEST(UiSlider, KeepsItsValueInsideItsBoundsAndFollowsThePointer) {
    World w;
    auto& s = w.Place("slider", {100, 100, 400, 50}).AddComponent<eng::Slider>();
    std::vector<float> heard;
    s.onValueChanged.AddListener([&heard](float v) { heard.push_back(v); });
    s.SetMaxValue(10);
    s.SetValue(12);  // clamped
    s.SetMinValue(2);
    s.SetValue(-1);
    // Listeners get the clamped values, 10 for 12 and 2 for -1. Moving a bound past nothing is
    // silent: the value 10 still lay inside 2 to 10.
    EXPECT_EQ(heard, (std::vector<float>{10, 2}));
    // With minimum 2 and maximum 1 no value satisfies both. The value 2 passes the lower bound and
    // is then cut to 1, so the order of the two checks decides the result.
    s.SetMaxValue(1);  // crossed bounds: not below the minimum, then not above the maximum
    EXPECT_FLOAT_EQ(s.value(), 1);
    s.SetMinValue(0);
    s.SetMaxValue(10);
    s.SetWholeNumbers(true);
    // The slider spans x from 100 to 500, so x = 208 is 0.27 of the way, or 2.7 on a range of 0 to
    // 10.
    w.e.HandleInput(Ev(eng::InputType::PointerDown, 100 + 400 * 0.27f, 120));  // 2.7 rounds to 3
    EXPECT_FLOAT_EQ(s.value(), 3);
    w.e.HandleInput(Ev(eng::InputType::PointerMove, 100 + 400 * 0.9f, 120));  // a drag along it
    EXPECT_FLOAT_EQ(s.value(), 9);
    w.e.HandleInput(Ev(eng::InputType::PointerUp, 100 + 400 * 0.9f, 120));
    // NaN compares false with both bounds and would slip through a plain clamp; the slider has to
    // end on a real number, here 0.
    s.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(s.value(), 0);
}

TEST(UiInputField, TakesTypedTextOnlyWhileFocusedUpToItsLimit) {
    World w;
    eng::Node& n = w.Place("field", {0, 0, 500, 100});
    eng::Node& label = n.AddChild("Text");
    auto& f = n.AddComponent<eng::InputField>();
    f.textComponent = eng::ComponentRef<eng::Text>(&label.AddComponent<eng::Text>());
    f.characterLimit = 4;
    std::vector<std::string> ended;
    f.onEndEdit.AddListener([&ended](const std::string& s) { ended.push_back(s); });

    // Nothing has been pressed yet, so no field has the focus and the text is dropped.
    w.e.HandleInput(Typed("无焦点"));
    EXPECT_EQ(f.text(), "");
    w.Press(10, 10);
    EXPECT_TRUE(w.e.uiInput().WantsTextInput());
    w.e.HandleInput(Typed("器魂"));
    w.e.HandleInput(Typed("之名字"));  // two of these go over the limit of four characters
    // The limit counts characters, not bytes: two are there, three arrive, and the last, 字, is
    // cut.
    EXPECT_EQ(f.text(), "器魂之名");
    // The caret is added to the label alone; text() and the end-of-edit event do not contain it.
    EXPECT_EQ(label.GetComponent<eng::Text>()->text, "器魂之名|");
    w.e.HandleInput(KeyEv(eng::InputKey::Backspace));  // a whole character, not a byte
    EXPECT_EQ(f.text(), "器魂之");
    // One place is free after the Backspace: "a" takes it, and neither the newline nor "b" gets
    // in.
    w.e.HandleInput(Typed("a\nb"));  // control characters are not text
    EXPECT_EQ(f.text(), "器魂之a");
    // Enter reports the finished text once, gives up the focus and takes the caret off the label.
    w.e.HandleInput(KeyEv(eng::InputKey::Enter));
    EXPECT_EQ(ended, (std::vector<std::string>{"器魂之a"}));
    EXPECT_FALSE(w.e.uiInput().WantsTextInput());
    EXPECT_EQ(label.GetComponent<eng::Text>()->text, "器魂之a");
}

TEST(UiDropdown, OpensItsListOverEverythingAndChoosesByClick) {
    World w;
    eng::Node& n = w.Place("dd", {100, 100, 400, 80});
    n.AddComponent<eng::Image>();
    auto& caption = n.AddChild("Label").AddComponent<eng::Text>();
    auto& d = n.AddComponent<eng::Dropdown>();
    d.captionText = eng::ComponentRef<eng::Text>(&caption);
    d.rowHeight = 80;
    d.AddOptions({"甲", "乙", "丙"});
    std::vector<int> heard;
    d.onValueChanged.AddListener([&heard](int i) { heard.push_back(i); });
    // The first option is shown as soon as options exist, without an event: heard later holds just
    // the clicked choice.
    EXPECT_EQ(caption.text, "甲");
    w.Press(300, 140);
    ASSERT_TRUE(d.IsExpanded());
    // The list opens below the box, at 100 + 80 = 180. Two rows of 80 and half a row more lead to
    // y = 380, the middle of the row with index 2.
    w.Press(300, 180 + 80 * 2 + 40);  // the third row
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(caption.text, "丙");
    w.Press(300, 140);
    w.Press(900, 1500);  // outside the list: closes, chooses nothing
    w.e.Tick(eng::kHeadlessFrameUs);
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(heard.size(), 1u);
    // Past the end of three options, the value still names an existing one, the last.
    d.SetValue(99);
    EXPECT_EQ(d.value(), 2);
}
