/*
 * Opens the common dialogs from a live screen, works them by clicks, typed text and passing
 * frames, and checks what they show, when they hide and what their callbacks receive. Time moves
 * only when a test runs frames, so delays can be checked just before and just after they end.
 * Several tests reopen a form or load it again, since one panel serves many calls and must not
 * keep buttons, text or a callback from the call before.
 */
#include <gtest/gtest.h>

#include "core/records/RecordBase.h"
#include "core/ui/FloatingMessages.h"
#include "core/ui/Panel_GetInputMsg.h"
#include "core/ui/Panel_showMessage_more.h"
#include "core/ui/Panel_showTempMsg.h"
#include "core/ui/Panel_sureForm.h"
#include "dialogs_test_support.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

namespace {

using uitest::UiScene;

class Dialogs : public UiScene {};

// The name of the form; the path below goes on into the form's own inner Canvas and ends in a
// slash so that child names can be appended.
const char* const kSure = "Panel_sureForm";
const char* const kSureContent = "Canvas/Panel_sureForm/Canvas/Image_content/";

// Builds the event that carries typed text, for a test to hand to the engine as input to the
// focused field.
eng::InputEvent Typed(std::string s) {
    eng::InputEvent e;
    e.type = eng::InputType::TextInput;
    e.text = std::move(s);
    return e;
}

}  // namespace

TEST_F(Dialogs, ConfirmationHidesBeforeItAnswersAndBlocksWhatIsUnderIt) {
    std::vector<bool> answers;
    // Lets the callback reopen the dialog once: the first answer finds 1 and reopens, the second
    // finds 0 and does not.
    int reopenings = 1;
    // A named std::function, so that the callback can pass itself on to the next dialog. It
    // captures by reference and must outlive both answers.
    std::function<void(bool)> answer = [&](bool yes) {
        answers.push_back(yes);
        if (reopenings-- > 0) screen_->OpenSureForm("再问一次？", answer, "");  // opened from its own callback
    };
    // An empty title gives the default one, "操作确认".
    screen_->OpenSureForm("<color=red>确定重置存档？</color>", answer, "");
    EXPECT_TRUE(Shown(std::string("Canvas/") + kSure));
    EXPECT_EQ(TextAt(std::string(kSureContent) + "showTitle"), "操作确认");
    EXPECT_EQ(TextAt(std::string(kSureContent) + "comScrollText/Viewport/Content"), "<color=red>确定重置存档？</color>");

    EXPECT_FALSE(Click("Canvas/Panel_test/btn_under"));  // covered by the open dialog
    // Clicks by position, not by path. The button reaches from y 600 to 1500, so this point is on
    // it and only the dialog's cover keeps the click away.
    e_.pointer().Click(e_.DrawRoots(), 540, 1450);  // on the button, beside the dialog's body
    EXPECT_EQ(underClicks_, 0);

    // The dialog has to hide before it calls back. In the other order it would hide the question
    // that the callback has just opened.
    EXPECT_TRUE(Click(std::string(kSureContent) + "comButton1"));
    EXPECT_TRUE(Shown(std::string("Canvas/") + kSure));  // shown again by the callback
    EXPECT_EQ(TextAt(std::string(kSureContent) + "comScrollText/Viewport/Content"), "再问一次？");
    EXPECT_TRUE(Click(std::string(kSureContent) + "comButton2"));
    EXPECT_FALSE(Shown(std::string("Canvas/") + kSure));
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Click("Canvas/Panel_test/btn_under"));
    EXPECT_EQ(underClicks_, 1);

    screen_->OpenSureForm("收服它？", nullptr, "收服确认");
    EXPECT_EQ(TextAt(std::string(kSureContent) + "showTitle"), "收服确认");
    EXPECT_TRUE(Click(std::string(kSureContent) + "comButton1"));  // no callback: just closes
}

TEST_F(Dialogs, InformationDialogsCloseByButtonOrDelay) {
    screen_->OpenMessageForm_duan("获得了经验", "", 0);
    EXPECT_EQ(TextAt("Canvas/Panel_showMessage/Canvas/Image_content/showTitle"), "信息显示");
    RunSeconds(5);
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage"));  // 0: stays until closed
    EXPECT_TRUE(Click("Canvas/Panel_showMessage/Image_close"));
    EXPECT_FALSE(Shown("Canvas/Panel_showMessage"));

    // Closes after 2 seconds: still up at 1.9 and gone at 2.1.
    screen_->OpenMessageForm_duan("任务完成", "任务完成", 2);
    RunSeconds(1.9);
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage"));
    RunSeconds(0.2);
    EXPECT_FALSE(Shown("Canvas/Panel_showMessage"));

    // The buttons form shows a button only with both a caption and an action.
    auto& more = screen_->OpenAndGetFormClass<Panel_showMessage_more>("Panel_showMessage_more");
    int taken = 0;
    // The first button has a caption but no action and stays hidden; the second has both.
    more.LoadMessageShow("部件信息", "", "取下", nullptr, "装备", [&taken] { ++taken; }, 0);
    const std::string c = "Canvas/Panel_showMessage_more/Canvas/Image_content/";
    EXPECT_FALSE(Shown(c + "comButton1"));
    EXPECT_TRUE(Click(c + "comButton2"));
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage_more"));  // its buttons do not close it
    EXPECT_EQ(TextAt(c + "comButton2/Text"), "装备");
    // Shows its text in the same panel without any button action, so the button left by the load
    // before must be hidden again.
    screen_->OpenMessageForm_long("物品信息", "物品信息", 0);
    EXPECT_FALSE(Shown(c + "comButton2"));
}

TEST_F(Dialogs, QuantityPickerStartsInsideItsBoundsAndRoundsHalvesToEven) {
    // A default is taken only inside the bounds and below the maximum: 3 of 1 to 5 is kept, while
    // 5 equals the maximum and 0 is under the minimum, so both start at 1.
    struct Case {
        int min, max, def, start;
    } cases[] = {{1, 9, 1, 1}, {1, 5, 5, 1}, {1, 5, 3, 3}, {1, 5, 0, 1}};
    const std::string c = "Canvas/Panel_CountSet/Canvas/Image_content/";
    for (const Case& k : cases) {
        screen_->OpenCountSetForm(k.min, k.max, nullptr, k.def);
        EXPECT_FLOAT_EQ(Get<eng::Slider>(c + "comSlider").value(), static_cast<float>(k.start)) << k.max << " " << k.def;
        EXPECT_EQ(TextAt(c + "showCurrCount"), "<color=blue>" + std::to_string(k.start) + "</color>");
    }
    // The bounds shown are those of the last case, 1 to 5, and not the 9 of the first.
    EXPECT_EQ(TextAt(c + "showMinCount"), "最小：<color=#6C6C6C>1</color>");
    EXPECT_EQ(TextAt(c + "showMaxCount"), "最大：<color=#6C6C6C>5</color>");

    std::vector<int> got;
    // Both halves are needed to tell the rounding: 2.5 gives 2 and 3.5 gives 4, where rounding
    // halves up would give 3 and 4.
    for (float v : {2.5f, 3.5f}) {
        screen_->OpenCountSetForm(1, 5, [&got](int n) { got.push_back(n); }, 1);
        Get<eng::Slider>(c + "comSlider").SetValue(v);
        EXPECT_EQ(TextAt(c + "showCurrCount"), v < 3 ? "<color=blue>2</color>" : "<color=blue>4</color>");
        EXPECT_TRUE(Click(c + "comButton1"));
        EXPECT_FALSE(Shown("Canvas/Panel_CountSet"));
    }
    screen_->OpenCountSetForm(1, 5, [&got](int n) { got.push_back(n); }, 3);
    EXPECT_TRUE(Click(c + "comButton2"));
    EXPECT_EQ(got, (std::vector<int>{2, 4}));  // cancelling never calls back

    // Reversed bounds leave an Info line, and the form opens all the same.
    screen_->OpenCountSetForm(5, 2, nullptr, 3);
    EXPECT_TRUE(Logged(eng::LogType::Info, "当前最小值5已超过最大值2"));
    EXPECT_TRUE(Shown("Canvas/Panel_CountSet"));
}

TEST_F(Dialogs, TextInputRefusesAnEmptyTextAndKeepsSpaces) {
    auto& input = screen_->OpenAndGetFormClass<Panel_GetInputMsg>("Panel_GetInputMsg");
    std::vector<std::string> got;
    // "旧名" is the text to start from; the empty title gives the default one.
    input.LoadGetInputMsg([&got](const std::string& s) { got.push_back(s); }, "旧名", "");
    const std::string c = "Canvas/Panel_GetInputMsg/Canvas/Image_content/";
    EXPECT_EQ(TextAt(c + "showTitle"), "请录入内容：");
    EXPECT_EQ(Get<eng::InputField>(c + "comInputField").text(), "旧名");
    EXPECT_TRUE(Click(c + "comButton1"));  // empties the field
    // Confirming an empty field shows a toast, keeps the dialog open and does not call back, so
    // the user can go on typing.
    EXPECT_TRUE(Click(c + "comButton2"));
    EXPECT_TRUE(Shown("Canvas/Image_Waring"));
    EXPECT_EQ(TextAt("Canvas/Image_Waring/comText"), "<color=red>值不能为空！</color>");
    EXPECT_TRUE(Shown("Canvas/Panel_GetInputMsg"));
    EXPECT_TRUE(got.empty());

    EXPECT_TRUE(Click(c + "comInputField"));  // the focus, then typing as the window delivers it
    e_.HandleInput(Typed("  "));
    EXPECT_TRUE(Click(c + "comButton2"));
    // Two spaces count as a text and arrive untrimmed.
    EXPECT_EQ(got, (std::vector<std::string>{"  "}));
    EXPECT_FALSE(Shown("Canvas/Panel_GetInputMsg"));
}

TEST_F(Dialogs, OverlappingToastsHideAtTheEarliestPendingClose) {
    screen_->OpenWaringForm("背包已满", 0, 1.5f);
    RunSeconds(1.0);
    // Due to close at 2.5 s, but the close of the first toast is still pending for 1.5 s and hides
    // this one. The checks at 1.45 s and 1.55 s lie on either side of that.
    screen_->OpenWaringForm("获得金币", 2, 1.5f);
    EXPECT_EQ(TextAt("Canvas/Image_Waring/comText"), "<color=blue>获得金币</color>");
    RunSeconds(0.45);
    EXPECT_TRUE(Shown("Canvas/Image_Waring"));
    RunSeconds(0.1);
    EXPECT_FALSE(Shown("Canvas/Image_Waring"));  // 0.5 s after the second one appeared
    // Waits past 2.5 s so that the second toast's own close cannot hide one of the toasts below.
    RunSeconds(1.5);

    // 1 and 3 have a colour; 4 and -1 have none and leave the colour tag without a name.
    struct Case {
        int type;
        const char* text;
    } cases[] = {{1, "<color=black>x</color>"}, {3, "<color=#A020F0>x</color>"}, {4, "<color=>x</color>"}, {-1, "<color=>x</color>"}};
    for (const Case& k : cases) {
        screen_->OpenWaringForm("x", k.type, 0);
        EXPECT_EQ(TextAt("Canvas/Image_Waring/comText"), k.text);
    }
    RunSeconds(3);
    EXPECT_TRUE(Shown("Canvas/Image_Waring"));  // 0 seconds: no close of its own
}

TEST_F(Dialogs, BannerRunsItsCallbackOnceWhenItsTimeIsUp) {
    auto& banner = screen_->OpenAndGetFormClass<Panel_showTempMsg>("Panel_showTempMsg");
    int done = 0;
    banner.LoadTempMessage("战斗开始了", 1.f, [&] { ++done; });
    EXPECT_EQ(TextAt("Canvas/Panel_showTempMsg/Image_content/comText"), "战斗开始了");
    // 59 frames make 983353 us, and the 60th brings it to 1000020.
    for (int i = 0; i < 59; ++i) Frame();  // frames of 16667 us: the 60th reaches 1 s
    EXPECT_EQ(done, 0);
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Shown("Canvas/Panel_showTempMsg"));
    // Two more seconds show that the callback is not run again.
    RunSeconds(2);
    EXPECT_EQ(done, 1);

    // A callback that shows the next banner keeps it up.
    screen_->OpenAndGetForm("Panel_showTempMsg");
    // The banner must hide before it calls back, or it would take down the one that the callback
    // has just loaded. The inner callback adds 10, so 11 in the end means that each of the two ran
    // once.
    banner.LoadTempMessage("战斗胜利了", 0.5f, [&] { banner.LoadTempMessage("紧急撤退了", 0.5f, [&] { done += 10; }); });
    RunSeconds(0.55);
    EXPECT_TRUE(Shown("Canvas/Panel_showTempMsg"));
    EXPECT_EQ(TextAt("Canvas/Panel_showTempMsg/Image_content/comText"), "紧急撤退了");
    RunSeconds(0.55);
    EXPECT_EQ(done, 11);
    EXPECT_FALSE(Shown("Canvas/Panel_showTempMsg"));
}

TEST_F(Dialogs, TheQueueReleasesRisingRowsAboutFourTenthsApart) {
    auto& q = Get<ScreenObject_ShowTempMsg>("Canvas/ScreenObject_ShowTempMsg");
    List<Str> texts = NewList<Str>();
    for (const char* t : {"一", "二", "三"}) texts->push_back(Str(t));
    q.LoadTempMessageList(texts, 1);
    // Looks the rows up afresh on each call, since they join and leave the canvas while frames
    // run.
    auto rows = [this] {
        std::vector<eng::Node*> out;
        for (const auto& ch : canvas_->children())
            if (ch->name() == "comShowTempMessage_page") out.push_back(ch.get());
        return out;
    };
    RunSeconds(0.38);
    EXPECT_TRUE(rows().empty());
    RunSeconds(0.05);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(texts->size(), 2u);  // released texts leave the caller's list
    // Refers to the node itself, so it is good only until the row has finished rising and is
    // removed.
    eng::Node& first = *rows()[0];
    EXPECT_EQ(first.Find("Text")->GetComponent<eng::Text>()->text, "<color=#AE0000>一</color>");
    EXPECT_FLOAT_EQ(first.InsetFromParentEdge(eng::Edge::Left), 360);
    EXPECT_LT(first.InsetFromParentEdge(eng::Edge::Top), 1280);  // already rising
    // Brings the time to about 1.33 s. Releases near 0.4, 0.8 and 1.2 s have then put out all
    // three, and the first has not yet finished rising.
    RunSeconds(0.9);
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_TRUE(texts->empty());
    // 480 / 5 is 96 steps, at every other frame 192 frames or 3.2 s. The last row starts at about
    // 1.2 s, so 6 more seconds are ample.
    RunSeconds(6);  // each rises 480 in steps of 5 every other frame, then goes
    EXPECT_TRUE(rows().empty());
}
