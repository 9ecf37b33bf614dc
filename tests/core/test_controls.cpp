/*
 * Loads the common controls with callbacks, works them by clicks and setters, and reads back the
 * labels, the selected value and what the callbacks heard. The fixture builds all the controls on
 * one canvas and each test uses the ones it needs. The Load call binds the callback and sets the
 * starting selection. Whether that call already reports a value differs: the toggles, slider and
 * dropdown do, the button group does not.
 */
#include <gtest/gtest.h>

#include "core/ui/CommonControls.h"
#include "core/ui/Panel_comRecordSelect.h"
#include "core/ui/comButtonGroup.h"
#include "core/ui/comDropdown.h"
#include "core/ui/comScrollText.h"
#include "core/ui/comSlider_widthText.h"
#include "core/ui/comTabPanel.h"
#include "core/ui/comToggle.h"
#include "dialogs_test_support.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

// The controls are stacked from top to bottom without overlap, so a click on one cannot land on
// its neighbour. The captions of the button group hold a duplicate and a coloured one on purpose
// of the first test.
class Controls : public uitest::UiScene {
protected:
    void SetUp() override {
        // Has to be set before UiScene::SetUp, which moves it into a build function of its own
        // that places the test screen first.
        build_ = [](eng::Node& canvas) {
            BuildcomButtonGroup(canvas, "tabs", 0, 0, 1080, 100, {"全部", "装备", "全部", "<color=red>材料</color>"});
            BuildcomToggle(canvas, "onoff", 0, 120, 600, 80, {"开启", "关闭"});
            BuildcomToggle_duoxuan(canvas, "multi", 0, 220, 900, 80, {"甲", "乙", "丙"});
            BuildcomSlider_widthText(canvas, "volume", 0, 320, 800, 80);
            BuildcomTabPanel(canvas, "tabpanel", 0, 420, 1080, 400, {"一", "二", "三"});
            BuildcomDropdown(canvas, "dd", 0, 840, 500, 80);
            uikit::ScrollText(canvas, "comScrollText", 0, 940, 1080, 300);
            BuildPanel_comRecordSelect(canvas);
        };
        UiScene::SetUp();
        Frame();
    }
};

}  // namespace

TEST_F(Controls, ButtonGroupBindsEachCaptionOnceAndColoursTheSelection) {
    auto& g = Get<comButtonGroup>("Canvas/tabs");
    std::vector<std::string> heard;
    // The callback only collects, so the order and number of reports can be compared afterwards.
    g.LoadButtonGroup([&heard](const std::string& c) { heard.push_back(c); });
    ASSERT_EQ(g.dic_text.size(), 3u);  // the second "全部" is not bound; the tagged caption is read plain
    EXPECT_EQ(g.dic_text[2].first, "材料");
    EXPECT_EQ(g.getCurrActionBtnText(), "全部");
    EXPECT_TRUE(heard.empty());  // a load reports nothing
    EXPECT_EQ(TextAt("Canvas/tabs/comButton1/Text"), "<color=red>全部</color>");
    EXPECT_EQ(TextAt("Canvas/tabs/comButton2/Text"), "<color=#6C6C6C>装备</color>");

    EXPECT_TRUE(Click("Canvas/tabs/comButton4"));
    EXPECT_TRUE(Click("Canvas/tabs/comButton3"));  // the unbound duplicate does nothing
    EXPECT_EQ(heard, (std::vector<std::string>{"材料"}));
    // The index counts bound captions, not buttons: the duplicate on button 3 is skipped, so
    // button 4 has index 2.
    EXPECT_EQ(g.getCurrActionBtnIndex(), 2);
    EXPECT_EQ(TextAt("Canvas/tabs/comButton4/Text"), "<color=red>材料</color>");
    EXPECT_EQ(TextAt("Canvas/tabs/comButton1/Text"), "<color=#6C6C6C>全部</color>");

    // Loaded again over its coloured labels: the same captions, back to the first.
    g.LoadButtonGroup([&heard](const std::string& c) { heard.push_back("again " + c); });
    // The labels now carry colour tags from the first load. They must be read plain again, or the
    // captions would no longer match.
    EXPECT_EQ(g.dic_text.size(), 3u);
    EXPECT_EQ(g.getCurrActionBtnText(), "全部");
    // The first button is already selected after the reload, yet a click on it still reports. The
    // prefix shows that the new callback is the one that heard it.
    EXPECT_TRUE(Click("Canvas/tabs/comButton1"));
    EXPECT_EQ(heard.back(), "again 全部");
    EXPECT_EQ(g.getCurrActionBtnIndex(), 0);
}

TEST_F(Controls, ToggleGroupsSelectByLabel) {
    auto& t = Get<comToggle>("Canvas/onoff");
    std::vector<std::string> heard;
    // An empty default selects the first label and reports it, which is the first entry in heard.
    t.LoadToggleGroup_DanXuan("", [&heard](const std::string& v) { heard.push_back(v); });
    EXPECT_EQ(t.GetCurrToggleValue(), "开启");  // no default: the first label
    EXPECT_TRUE(Click("Canvas/onoff/Toggle2"));
    EXPECT_EQ(t.GetCurrToggleValue(), "关闭");
    t.SetCurrToggleValue("开启");
    EXPECT_TRUE(Get<eng::Toggle>("Canvas/onoff/Toggle1").isOn());
    EXPECT_FALSE(Get<eng::Toggle>("Canvas/onoff/Toggle2").isOn());
    // A value that matches no label, or an empty one, leaves the selection as it is and reports
    // nothing.
    t.SetCurrToggleValue("没有");
    t.SetCurrToggleValue("");
    EXPECT_EQ(t.GetCurrToggleValue(), "开启");
    // Each switch on reports the value once; switching the other off reports nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"开启", "关闭", "开启"}));

    auto& m = Get<comToggle_duoxuan>("Canvas/multi");
    // The default is split at plain commas; the empty piece and the repeated one do no harm. The
    // value comes back in the order of the labels, joined by full-width commas, so "丙,甲,,甲" reads
    // "甲，丙".
    m.LoadToggleGroup_DuoXuan("丙,甲,,甲", nullptr);
    EXPECT_EQ(m.GetCurrToggleValue(), "甲，丙");
    EXPECT_TRUE(Click("Canvas/multi/Toggle2"));
    EXPECT_EQ(m.GetCurrToggleValue(), "甲，乙，丙");
    // Setting replaces the whole selection instead of adding to it: 甲 and 丙 go off.
    m.SetCurrToggleValue("乙");
    EXPECT_EQ(m.GetCurrToggleValue(), "乙");
}

TEST_F(Controls, SliderCaptionShowsValueOverMaximumAndIgnoresADefaultOutside) {
    auto& s = Get<comSlider_widthText>("Canvas/volume");
    std::vector<float> heard;
    s.LoadSliderCtr(0, 10, [&heard](float v) { heard.push_back(v); }, 5);
    EXPECT_EQ(TextAt("Canvas/volume/comText"), "5 / 10");
    // 11 lies outside 0 to 10, so the slider keeps the 5 of the first load and reports nothing.
    // Adding 100 marks what reaches this second callback: the later 7 arrives as 107.
    s.LoadSliderCtr(0, 10, [&heard](float v) { heard.push_back(100 + v); }, 11);
    EXPECT_EQ(TextAt("Canvas/volume/comText"), "5 / 10");
    EXPECT_FLOAT_EQ(Get<eng::Slider>("Canvas/volume").value(), 5);
    Get<eng::Slider>("Canvas/volume").SetValue(7);  // as a drag would
    EXPECT_EQ(TextAt("Canvas/volume/comText"), "7 / 10");
    EXPECT_EQ(heard, (std::vector<float>{5, 107}));  // the latest load's callback hears it
    // The new maximum is below the current 7, so the value is pulled down to 6 and both halves of
    // the caption change.
    s.SetMaxValue(6);
    EXPECT_EQ(TextAt("Canvas/volume/comText"), "6 / 6");
}

TEST_F(Controls, TabPanelShowsThePanelOfTheChosenCaption) {
    auto& tab = Get<comTabPanel>("Canvas/tabpanel");
    std::string heard;
    tab.LoadTabPanel([&heard](const std::string& c) { heard = c; });
    EXPECT_TRUE(Shown("Canvas/tabpanel/Image_content1"));  // a load switches nothing
    EXPECT_TRUE(Click("Canvas/tabpanel/comButtonGroup/comButton2"));
    EXPECT_EQ(heard, "二");
    EXPECT_FALSE(Shown("Canvas/tabpanel/Image_content1"));
    EXPECT_TRUE(Shown("Canvas/tabpanel/Image_content2"));
    // Only three captions were given, so no button leads to a fifth panel.
    EXPECT_FALSE(Shown("Canvas/tabpanel/Image_content5"));
}

TEST_F(Controls, DropdownListsTheValuesAndReportsTheChosenText) {
    auto& dd = Get<comDropdown>("Canvas/dd");
    EXPECT_EQ(dd.GetCurrDropdownValue(), "");  // before the first load
    std::vector<std::string> heard;
    // The options keep their places, the empty one included: index 1 and 3 are both "冰" and 2 is
    // "火". The load selects index 1 and reports it.
    dd.LoadDropdownList({"", "冰", "火", "冰"}, [&heard](const std::string& v) { heard.push_back(v); });
    EXPECT_EQ(dd.GetCurrDropdownValue(), "冰");  // the first value that is not empty
    dd.SetCurrDropdownValue("冰");               // the last option of that text
    EXPECT_EQ(Get<eng::Dropdown>("Canvas/dd").value(), 3);
    // No option has this text, so the choice stays at index 3 and nothing is reported.
    dd.SetCurrDropdownValue("暗");
    EXPECT_EQ(Get<eng::Dropdown>("Canvas/dd").value(), 3);
    EXPECT_TRUE(Click("Canvas/dd"));
    // The open list hangs directly under the canvas, not under the dropdown. Its items are
    // numbered from 0, so Item2 is "火".
    EXPECT_TRUE(Click("Canvas/Dropdown List/Item2"));
    // The second "冰" comes from moving from index 1 to 3: a change of option is reported even when
    // the text is the same.
    EXPECT_EQ(heard, (std::vector<std::string>{"冰", "冰", "火"}));
    EXPECT_EQ(TextAt("Canvas/dd/Label"), "火");
}

TEST_F(Controls, ScrollTextAndRecordPickerWithItsAddRow) {
    Get<comScrollText>("Canvas/comScrollText").setCurrTextShow("<color=#006000>第一行</color>\n第二行");
    EXPECT_EQ(TextAt("Canvas/comScrollText/Viewport/Content"), "<color=#006000>第一行</color>\n第二行");

    auto& picker = screen_->OpenAndGetFormClass<Panel_comRecordSelect>("Panel_comRecordSelect");
    auto list = NewList<Ref<ComModel>>();
    for (const char* id : {"a", "b"}) {
        auto m = New<ComModel>();
        m->Id = Str(id);
        m->Value_string1 = Str(std::string("方案") + id);
        list->push_back(m);
    }
    std::vector<std::string> clicked;
    // The null argument is the side button's callback, and the final true asks for the add row.
    picker.LoadRecordSelectMessage("选择方案", list, [&clicked](const std::string& id) { clicked.push_back(id); }, nullptr, true);
    Frame();
    const std::string content = "Canvas/Panel_comRecordSelect/Image_content/Scroll View/Viewport/Content";
    eng::Node& rows = *e_.FindPath(content);
    ASSERT_EQ(rows.ChildCount(), 3);
    EXPECT_EQ(list->size(), 3u);  // the add row joined the caller's list
    EXPECT_EQ(rows.GetChild(2)->Find("Text")->GetComponent<eng::Text>()->text,
              "<color=blue><size=45>点击添加新的对象</size></color>");
    EXPECT_FALSE(rows.GetChild(0)->Find("Button")->activeSelf());  // no side-button callback
    // "#2" picks a child by position. The add row reports an empty id, which is how a caller tells
    // it from a real record.
    EXPECT_TRUE(Click(content + "/#2"));
    EXPECT_TRUE(Click(content + "/#0"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"", "a"}));
    EXPECT_EQ(TextAt("Canvas/Panel_comRecordSelect/Image_content/showTitle"), "选择方案");
}
