#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/TextLayout.h"

namespace {

// Every code point is 10 pixels wide.
float Measure(std::string_view s) { return 10.f * static_cast<float>(eng::Utf8Count(s)); }

}  // namespace

TEST(RuntimeText, BreaksLines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"苍澜灵匣", 100, {"苍澜灵匣"}},
        {"苍澜灵匣", 25, {"苍澜", "灵匣"}},                    // Chinese breaks between characters
        {"hello world", 60, {"hello", "world"}},               // Latin words stay whole
        {"abcdefgh", 30, {"abc", "def", "gh"}},                // a word wider than the line is split
        {"第一行\n\n第三行", 100, {"第一行", "", "第三行"}},  // line breaks, empty lines kept
        {"ab \xff\xfe cd", 100, {"ab \xff\xfe cd"}},           // broken UTF-8 passes through
        {"", 100, {""}},
        {"狼I [4]", 40, {"狼I", "[4]"}},                       // an opening bracket stays with what follows
        {"迪菲亚、迪菲", 30, {"迪菲", "亚、迪", "菲"}},         // punctuation never starts a line
        {"《苍澜》好", 35, {"《苍", "澜》好"}},
        {"暴击提高&", 40, {"暴击提", "高&"}},                 // so is a skill name's closing "&"
        {"（（（（（（", 25, {"（（", "（（", "（（"}},           // a glued piece wider than the line still splits
    };
    for (const auto& c : cases) EXPECT_EQ(eng::BreakLines(c.text, c.width, true, Measure), c.lines) << c.text;
    EXPECT_EQ(eng::BreakLines("苍澜灵匣", 25, false, Measure), (std::vector<std::string>{"苍澜灵匣"}));
}

TEST(RuntimeText, AlignsLinesInTheBox) {
    const eng::RectF box{100, 200, 100, 100};
    auto lay = [&](eng::TextAnchor a) { return eng::LayoutText("ab\ncdef", box, a, 20, true, Measure); };
    auto centre = lay(eng::TextAnchor::MiddleCenter);
    ASSERT_EQ(centre.size(), 2u);
    EXPECT_FLOAT_EQ(centre[0].x, 140);
    EXPECT_FLOAT_EQ(centre[0].y, 230);
    EXPECT_FLOAT_EQ(centre[1].x, 130);
    EXPECT_FLOAT_EQ(centre[1].y, 250);
    auto lowerRight = lay(eng::TextAnchor::LowerRight);
    EXPECT_FLOAT_EQ(lowerRight[1].x, 160);
    EXPECT_FLOAT_EQ(lowerRight[1].y, 280);
}

namespace {

// A scene with two overlapping buttons and a dialog that can cover both.
struct Buttons {
    eng::Engine e;
    std::vector<std::string> clicks;

    static eng::Node& Place(eng::Node& parent, const char* name, eng::RectF r) {
        eng::Node& n = parent.AddChild(name);
        n.rect().PinTo({0, 0}, {r.w, r.h}, {r.x, r.y});
        return n;
    }
    void AddButton(eng::Node& parent, const char* name, eng::RectF r) {
        auto& b = Place(parent, name, r).AddComponent<eng::Button>();
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
    }
    Buttons() {
        e.RegisterScene("S", [this](eng::Scene& s) {
            eng::Node& canvas = s.CreateRoot("Canvas");
            canvas.rect().StretchToParent();
            AddButton(canvas, "under", {0, 0, 200, 200});
            AddButton(canvas, "over", {100, 100, 200, 200});
            eng::Node& dialog = Place(canvas, "dialog", {0, 0, 1080, 1920});
            dialog.blocksPointer = true;
            dialog.SetActive(false);
            AddButton(dialog, "ok", {500, 500, 100, 100});
            eng::Node& list = Place(canvas, "list", {0, 1000, 300, 100});
            list.clipsChildren = true;
            AddButton(list, "row", {0, 50, 300, 100});  // its lower half lies outside the list
        });
        e.StartScene("S");
    }
    eng::PointerHit Click(float x, float y) { return e.pointer().Click(e.DrawRoots(), x, y); }
};

}  // namespace

TEST(RuntimePointer, TheTopMostTargetGetsTheClick) {
    Buttons w;
    w.Click(150, 150);  // both buttons are here; the later sibling lies on top
    w.Click(50, 50);
    w.Click(700, 700);  // nothing here
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"over", "under"}));
    auto* over = w.e.FindPath("Canvas/over")->GetComponent<eng::Button>();
    over->interactable = false;  // it still covers what is under it
    EXPECT_EQ(w.Click(150, 150).node, w.e.FindPath("Canvas/over"));
    over->SetEnabled(false);  // a disabled button is no target at all
    w.Click(150, 150);
    EXPECT_EQ(w.clicks.back(), "under");
    EXPECT_EQ(w.clicks.size(), 3u);
}

TEST(RuntimePointer, AnOpenDialogBlocksWhatIsUnderIt) {
    Buttons w;
    w.e.FindPath("Canvas/dialog")->SetActive(true);
    EXPECT_EQ(w.Click(150, 150).target, nullptr);
    w.Click(550, 550);
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"ok"}));
}

TEST(RuntimePointer, ClippedPartsTakeNoClicks) {
    Buttons w;
    w.Click(100, 1075);  // inside the list
    w.Click(100, 1125);  // the row's part outside the list
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"row"}));
}

TEST(RuntimePointer, PressAndReleaseMustHitTheSameNode) {
    auto ev = [](eng::InputType t, float x, float y) {
        eng::InputEvent e;
        e.type = t;
        e.x = x;
        e.y = y;
        return e;
    };
    Buttons w;
    w.e.HandleInput(ev(eng::InputType::PointerDown, 50, 50));
    w.e.HandleInput(ev(eng::InputType::PointerUp, 250, 250));  // dragged off onto another button
    w.e.HandleInput(ev(eng::InputType::PointerDown, 250, 250));
    w.e.HandleInput(ev(eng::InputType::PointerUp, 260, 260));
    EXPECT_EQ(w.clicks, (std::vector<std::string>{"over"}));
}
