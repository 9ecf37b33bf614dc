/*
 * Checks the guide overlay, which types out six explanations one after another while the area each
 * one describes blinks. The overlay keeps its own state: currIndex is the current explanation and
 * isReadEnd says that its text is complete. A tap moves on only once typing has ended. Typing and
 * blinking depend on frame time, so the tests step frames by hand and usually run one before
 * showing the overlay.
 */
#include <gtest/gtest.h>

#include "screens/JuQingTyping.h"
#include "test_tasks_support.h"

namespace {

const std::string kGuide = "Canvas/Panel_ShuoMing";
const std::string kLabel = kGuide + "/Canvas/Image_showText/comText";

class Guide : public taskstest::MainScene {
protected:
    Panel_ShuoMing& Overlay() { return Get<Panel_ShuoMing>(kGuide); }
    // The hub shows the overlay from within a frame, when the guide story ends.
    void ShowOverlay() {
        // This frame gives deltaTime a value above zero; without it the text would appear whole
        // and nothing would be typed.
        Frame();
        e_.FindPath(kGuide)->SetActive(true);
    }
    bool AreaShown(const char* name) { return Shown(kGuide + "/Canvas/" + name); }
    // Frames until the current explanation is typed out (a cap keeps a stuck typewriter a failure).
    void TypeToEnd() {
        for (int i = 0; i < 120 && !Overlay().isReadEnd; ++i) Frame();
        ASSERT_TRUE(Overlay().isReadEnd);
    }
    bool Tap() { return Click(kGuide); }
};

// The label must always be a true beginning of the full text, and a tap halfway must neither skip
// ahead nor finish the typing.
TEST_F(Guide, TheExplanationIsTypedCharacterByCharacterAndTapsWhileTypingDoNothing) {
    ShowOverlay();
    ASSERT_GT(eng::Time::deltaTime(), 0.f);
    const std::string first = "这里显示的是当前地图的所有区域，可点击其它区域进行移动";
    EXPECT_TRUE(AreaShown("Image_quyu"));
    Frame();
    const std::string part = TextAt(kLabel);
    EXPECT_FALSE(part.empty());
    EXPECT_LT(part.size(), first.size());
    EXPECT_EQ(first.compare(0, part.size(), part), 0) << part;
    // The Chinese characters take several bytes each, so a byte-wise prefix could end inside one.
    // Rebuilding the prefix from its character count shows that it does not.
    EXPECT_EQ(juqing::TypedPrefix(first, juqing::CharCount(part)), part) << "whole characters only";

    // The click does reach the overlay, but currIndex stays at 0.
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Overlay().currIndex, 0);
    TypeToEnd();
    EXPECT_EQ(TextAt(kLabel), first);
    EXPECT_EQ(Overlay().currReadIndex, 1);
    EXPECT_FALSE(Overlay().IsInvoking("ShowTextOneByOne"));
}

// Thirty frames make half a second: the area is still visible after 29, hidden at the 30th and
// back after 30 more.
TEST_F(Guide, TheCurrentAreaBlinksEveryHalfSecond) {
    ShowOverlay();
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(AreaShown("Image_quyu"));
    Frame();
    EXPECT_FALSE(AreaShown("Image_quyu"));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(AreaShown("Image_quyu"));
    EXPECT_FALSE(AreaShown("Image_myMessage"));
}

TEST_F(Guide, EachTapAfterTypingGoesToTheNextAreaAndTheSixthClosesTheOverlay) {
    struct Step {
        const char* area;
        const char* text;
    };
    const Step steps[] = {
        {"Image_quyu", "这里显示的是当前地图的所有区域，可点击其它区域进行移动"},
        {"Image_myMessage", "这里显示的是当前角色的信息，点击之后可以查看更多详细信息"},
        {"Image_xiaoxiBtn", "这是一个消息切换按钮，点击之后在底部的消息窗和菜单栏回来切换"},
        {"Image_TanSuoList", "这里是当前区域的所有可探索目标，点击之后可在中间的信息栏查看更多详情"},
        {"Image_TanSuoMsg", "这里就是中间的信息栏，用于显示当前区域和可探索目标信息，同时还有两个按钮"},
        {"Image_xiaoxiMsg", "这里就是底部的消息栏，当点击消息视图切换时可转换为菜单栏"},
    };
    ShowOverlay();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Overlay().currIndex, i);
        TypeToEnd();
        EXPECT_EQ(TextAt(kLabel), steps[i].text);
        if (i > 0) {
            EXPECT_FALSE(AreaShown(steps[i - 1].area)) << "the last area is hidden before the next";
        }
        // On the last round there is no next area, so this tap closes the overlay.
        ASSERT_TRUE(Tap());
    }
    EXPECT_FALSE(Shown(kGuide));
    for (const Step& s : steps) EXPECT_FALSE(AreaShown(s.area));
}

// No frame runs before the overlay is shown, so deltaTime is still 0 and the text has to be
// complete at once, or the player could never tap on.
TEST_F(Guide, WithoutAFrameTimeToTypeByTheExplanationAppearsWholeAndTheTapGoesOn) {
    // Shown before the first frame, the typewriter cannot be scheduled.
    ASSERT_EQ(eng::Time::deltaTime(), 0.f);
    e_.FindPath(kGuide)->SetActive(true);
    EXPECT_TRUE(Overlay().isReadEnd);
    EXPECT_EQ(TextAt(kLabel), "这里显示的是当前地图的所有区域，可点击其它区域进行移动");
    Frame();
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Overlay().currIndex, 1);
}

TEST_F(Guide, HiddenWhileTypingItStopsAndCanStillBeTappedOnWhenShownAgain) {
    ShowOverlay();
    Frame();
    e_.FindPath(kGuide)->SetActive(false);
    // Without a name, IsInvoking covers every scheduled call, the typing and the blinking alike.
    EXPECT_FALSE(Overlay().IsInvoking());
    e_.FindPath(kGuide)->SetActive(true);
    Frame();
    // One frame after being shown again is enough; the tap does not wait for a full typing.
    ASSERT_TRUE(Tap());
    EXPECT_EQ(Overlay().currIndex, 1);
}

}  // namespace
