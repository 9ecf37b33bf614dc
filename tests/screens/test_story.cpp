/*
 * Plays story episodes in a live scene and checks the text, the hint, the rewards and the end
 * callback, after testing the prefix cutting that typing rests on. A line has two states: while it
 * types, a tap completes it; once the hint is up, a tap starts the next line or ends the episode.
 * Rewards are granted as their line begins, before its text is out. Tests that grant rewards first
 * call StartSlot, which gives them a player and saved data to read back.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "screens/JuQingTyping.h"
#include "screens/Panel_JuQing.h"
#include "test_story_screens_support.h"

namespace {

using Line = Ref<JuQing::OneDuiHuaModel>;
constexpr const char* kPanel = "Canvas/Panel_JuQing";
constexpr const char* kContent = "Canvas/Panel_JuQing/Canvas/Image_content/showContent";
constexpr const char* kPerson = "Canvas/Panel_JuQing/Canvas/Image_content/showPersonName";
constexpr const char* kHint = "Canvas/Panel_JuQing/Canvas/Image_content/showTiShi";
constexpr const char* kTitle = "Canvas/Panel_JuQing/Canvas/Image_content/showTitle";

Line Say(const char* person, const char* text) {
    auto l = New<JuQing::OneDuiHuaModel>();
    l->PersonName = person;
    l->ShowContent = text;
    return l;
}

// Changes the line it is given and returns the same reference, so the call can sit inside Episode.
// A reward is type, name, count; nothing is checked here, so bad names and zero counts reach the
// player unchanged.
Line WithRewards(Line l, std::initializer_list<std::tuple<const char*, const char*, int>> rewards) {
    l->GetJiangLiList = NewList<Ref<JuQing::OneDuiHuaJiangLiModel>>();
    for (const auto& [type, name, count] : rewards) {
        auto r = New<JuQing::OneDuiHuaJiangLiModel>();
        r->GoodsType = type;
        r->GoodsName = name;
        r->GCount = count;
        l->GetJiangLiList->push_back(r);
    }
    return l;
}

// An empty argument still makes a list, one without lines, which is a different case from an
// episode given no list.
Ref<JuQing> Episode(std::initializer_list<Line> lines) {
    auto j = New<JuQing>();
    j->JName = "测试";
    j->JDuiHuaList = NewList<Line>(lines);
    return j;
}

// Gives null for an unknown name. The player ends a null episode at once, so a missing entry shows
// as failed checks in the callers.
Ref<JuQing> Catalogue(const std::string& name) {
    for (const auto& j : *BaseManager::list_JuQing)
        if (j->JName == name) return j;
    return nullptr;
}

// Sums stack sizes, so one stack of 2 and two stacks of 1 both give 2. A null bag counts as 0.
int CountOf(const List<Ref<Goods>>& bag, const std::string& name) {
    int n = 0;
    if (bag)
        for (const auto& g : *bag)
            if (g->GName == name) n += g->GCount;
    return n;
}

int PartsNamed(const std::string& name) {
    int n = 0;
    if (CunDangManager::currBuJianList)
        for (const auto& b : *CunDangManager::currBuJianList) n += b->BName == name;
    return n;
}

class Story : public storytest::SideScreens {
protected:
    // Runs no frame after loading, so a test can see the very start of the first line. An episode
    // without lines calls back before Play returns.
    Panel_JuQing& Play(const Ref<JuQing>& episode, const std::string& title = "") {
        auto& p = screen_->OpenAndGetFormClass<Panel_JuQing>("Panel_JuQing");
        p.LoadJuQing(episode, [this] { ++ended_; }, title);
        return p;
    }
    // Taps until the line in the content label is complete and waiting.
    void TapToEnd() {
        // The line must still be typing: on a waiting line this tap would move on, and the hint
        // check would fail for the new line. The frame is needed because the hint comes up one
        // step after the tap.
        ASSERT_TRUE(Click(kPanel));
        Frame();
        ASSERT_TRUE(Shown(kHint));
    }
    int ended_ = 0;
};

}  // namespace

TEST(StoryTyping, CountsCharactersAndNeverShowsHalfATag) {
    const std::string tagged = "确定要<color=red>重置</color>当前存档吗？\n<size=30>a < b</size>";
    // The count n includes the characters of tags. In the sample with one coloured character, the
    // opening tag takes characters 2 to 12, the coloured one is 13 and the closing tag ends at 21.
    // An n inside a tag falls back to the text before it, so 5 gives the first letter alone and 16
    // gives the same as 13.
    struct Case {
        std::string text;
        std::size_t n;
        std::string shown;
    } cases[] = {
        {"狼大脑", 2, "狼大"},
        {"狼大脑", 9, "狼大脑"},
        {"a<color=red>红</color>b", 1, "a"},
        {"a<color=red>红</color>b", 5, "a"},                       // inside the opening tag
        {"a<color=red>红</color>b", 12, "a<color=red>"},
        {"a<color=red>红</color>b", 13, "a<color=red>红"},
        {"a<color=red>红</color>b", 16, "a<color=red>红"},          // inside the closing tag
        {"a<color=red>红</color>b", 21, "a<color=red>红</color>"},
        {"1 < 2 <b", 3, "1 <"},                                     // a "<" that opens no tag is text
        {"</color>x", 3, "</c"},                                     // so is a tag that closes nothing
        {std::string("\xE7\x8B") + "x", 1, "\xE7"},                  // a broken sequence counts byte by byte
    };
    for (const Case& c : cases) EXPECT_EQ(juqing::TypedPrefix(c.text, c.n), c.shown) << c.text << " / " << c.n;
    // Three Chinese characters, two spaces, the sign and the digit make 7, although they take 14
    // bytes in UTF-8.
    EXPECT_EQ(juqing::CharCount("狼大脑 × 1"), 7u);

    // At every step the player reads the start of what the whole line reads, and no "<".
    const std::string whole = eng::PlainText(tagged);
    // Runs one past the full count, so asking for more than there is gets tested too.
    for (std::size_t n = 0; n <= juqing::CharCount(tagged) + 1; ++n) {
        const std::string read = eng::PlainText(juqing::TypedPrefix(tagged, n));
        EXPECT_EQ(whole.compare(0, read.size(), read), 0) << n << ": " << read;
        EXPECT_EQ(read.find("<color"), std::string::npos) << n;
        EXPECT_EQ(read.find("</"), std::string::npos) << n;
    }
}

TEST_F(Story, TypesFiveCharactersASecondAndATapCompletesTheLine) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());  // the sounds are made for a player record
    Play(Episode({Say("旁白", "一二三四五六七八九十甲乙"), Say("莱索恩", "罢了")}));
    EXPECT_EQ(TextAt(kTitle), "剧情");
    EXPECT_EQ(TextAt(kPerson), "旁白：");
    EXPECT_FALSE(Shown(kHint));
    // A character takes 0.2 seconds, so five are out at 1.1 seconds and ten at 2.1. The spare 0.1
    // keeps the checks away from the moment a character appears.
    RunSeconds(1.1);
    EXPECT_EQ(TextAt(kContent), "一二三四五");
    RunSeconds(1.0);
    EXPECT_EQ(TextAt(kContent), "一二三四五六七八九十");
    EXPECT_FALSE(Shown(kHint));

    ASSERT_TRUE(Click(kPanel));  // completes the line ...
    EXPECT_EQ(TextAt(kContent), "一二三四五六七八九十甲乙");
    EXPECT_EQ(TextAt(kPerson), "旁白：");
    Frame();  // ... and the next step lets it wait for a tap
    EXPECT_TRUE(Shown(kHint));

    ASSERT_TRUE(Click(kPanel));  // moves on
    EXPECT_EQ(TextAt(kPerson), "莱索恩：");
    EXPECT_FALSE(Shown(kHint));
    // The new line starts its own clock: one character at 0.3 seconds, both by 0.8, and then the
    // hint comes without a tap.
    RunSeconds(0.3);
    EXPECT_EQ(TextAt(kContent), "罢");
    RunSeconds(0.5);
    EXPECT_TRUE(Shown(kHint));
    EXPECT_EQ(TextAt(kContent), "罢了");
    EXPECT_EQ(Plays("FanShu"), 2);  // one page turn per line

    EXPECT_EQ(ended_, 0);
    ASSERT_TRUE(Click(kPanel));
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(ended_, 1);
    // A closed panel takes no tap, so the callback cannot run twice.
    EXPECT_FALSE(Click(kPanel));
    EXPECT_EQ(ended_, 1);
}

TEST_F(Story, ALongFramePastTheEndStillShowsTheWholeOnlyLine) {
    Play(Episode({Say("旁白", "一二三")}));
    // A single step of 5 seconds, where three characters need 0.6: the overshoot must neither lose
    // text nor skip the wait for a tap.
    e_.Tick(eng::SecondsToMicros(5.0));
    EXPECT_EQ(TextAt(kContent), "一二三");
    Frame();
    EXPECT_TRUE(Shown(kHint));
    ASSERT_TRUE(Click(kPanel));  // the tap after the only line ends the episode
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(ended_, 1);
}

TEST_F(Story, AnEpisodeWithoutLinesEndsAtOnce) {
    auto noList = New<JuQing>();
    // An empty list, an episode given no list and a null episode must each close the panel and
    // call back inside Play, without a frame or a tap.
    for (const Ref<JuQing>& episode : {Episode({}), noList, Ref<JuQing>()}) {
        ended_ = 0;
        Play(episode, "新手指引");
        EXPECT_FALSE(Shown(kPanel));
        EXPECT_EQ(ended_, 1);
    }
}

TEST_F(Story, TheOpeningShowsItsNineLinesToTheNarratorsLast) {
    Play(Catalogue("初次登场"));
    std::vector<std::string> persons;
    while (Shown(kPanel)) {
        persons.push_back(TextAt(kPerson));
        ASSERT_NO_FATAL_FAILURE(TapToEnd());
        ASSERT_TRUE(Click(kPanel));
        // Keeps the loop finite: if the panel failed to close, a tenth line would stop the test
        // here.
        ASSERT_LE(persons.size(), 9u);
    }
    EXPECT_EQ(persons.size(), 9u);
    EXPECT_EQ(persons.back(), "旁白：");
    // The label keeps its last text after the panel is hidden, so it can still be read.
    EXPECT_EQ(TextAt(kContent), "在泰坦意志的驱使下，莱索恩捏着鼻子接受了这副令她万分嫌弃的孱弱身体，故事就此开始了。");
    EXPECT_EQ(ended_, 1);
}

TEST_F(Story, TheGuideGrantsTheWolfBrainOncePerPlay) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    ASSERT_EQ(PartsNamed("狼大脑"), 0);
    Play(Catalogue("新手指引1"), "新手指引");
    EXPECT_EQ(TextAt(kTitle), "新手指引");
    ASSERT_NO_FATAL_FAILURE(TapToEnd());
    EXPECT_EQ(PartsNamed("狼大脑"), 0);  // granted when its line begins, not before
    // Starts the second line, which carries the reward; the part is there before another frame
    // runs.
    ASSERT_TRUE(Click(kPanel));
    EXPECT_EQ(PartsNamed("狼大脑"), 1);
    ASSERT_NO_FATAL_FAILURE(TapToEnd());  // tapping through the line grants nothing more
    EXPECT_EQ(TextAt(kContent),
              "这里躺着一只被啃得只剩半截身子的癞皮狼，它的脑袋还算完整，暂且就用它吧。\n获得如下物品：\n获得：狼大脑 × 1");
    EXPECT_EQ(PartsNamed("狼大脑"), 1);
    const Ref<BuJian>& part = CunDangManager::currBuJianList->back();
    EXPECT_EQ(part->BType, "大脑");
    EXPECT_EQ(part->BChiCun, "中");
    EXPECT_EQ(part->BLevel, CunDangManager::currUserObj->ULevel);
    // The episode has four lines. Two are done, this loop completes the third and fourth, and the
    // tap after it ends the episode.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Click(kPanel));
        ASSERT_NO_FATAL_FAILURE(TapToEnd());
    }
    ASSERT_TRUE(Click(kPanel));
    EXPECT_EQ(ended_, 1);

    // The part reached the slot's files with its bag entry; a second play grants it again.
    const auto stored = MyTool::GetObjFromSaveData<List<Ref<BuJian>>>(SaveSlots::kBuJianList);
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored.value->size(), CunDangManager::currBuJianList->size());
    Play(Catalogue("新手指引1"), "新手指引");
    ASSERT_NO_FATAL_FAILURE(TapToEnd());
    ASSERT_TRUE(Click(kPanel));
    EXPECT_EQ(PartsNamed("狼大脑"), 2);
}

TEST_F(Story, ItemRewardsJoinTheBagOnceAndBadRewardsShowNothing) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    const int before = CountOf(CunDangManager::currGoodsList, "幸运水晶");
    const std::size_t parts = CunDangManager::currBuJianList->size();
    // Only the first of these six rewards is good. The others have an unknown item, a zero count,
    // a part name with two fields instead of three, an unknown part, and an unknown type with a
    // real item name. Were that last one taken as an item, the bag would grow by 7 instead of 2.
    Play(Episode({WithRewards(Say("旁白", "收下吧"), {{"物品", "幸运水晶", 2},
                                                      {"物品", "没有这种东西", 1},
                                                      {"物品", "幸运水晶", 0},
                                                      {"部件", "大脑|中", 1},
                                                      {"部件", "尾巴尖|中|不存在", 1},
                                                      {"金币", "幸运水晶", 5}})}));
    EXPECT_EQ(CountOf(CunDangManager::currGoodsList, "幸运水晶"), before + 2);
    EXPECT_EQ(CunDangManager::currBuJianList->size(), parts);
    ASSERT_NO_FATAL_FAILURE(TapToEnd());
    EXPECT_EQ(TextAt(kContent), "收下吧\n获得如下物品：\n获得：幸运水晶 × 2");
    EXPECT_EQ(CountOf(CunDangManager::currGoodsList, "幸运水晶"), before + 2);
    // Read back from the saved data, since a grant held in memory alone would be lost on the next
    // load.
    const auto bag = MyTool::GetObjFromSaveData<List<Ref<Goods>>>(SaveSlots::kGoodsList);
    ASSERT_TRUE(bag.ok());
    EXPECT_EQ(CountOf(bag.value, "幸运水晶"), before + 2);
}

TEST_F(Story, TheScreenIsReadableOffScreen) {
    ASSERT_NO_FATAL_FAILURE(StartSlot());
    Play(Catalogue("新手指引1"), "新手指引");
    ASSERT_NO_FATAL_FAILURE(TapToEnd());
    ASSERT_TRUE(Click(kPanel));
    ASSERT_NO_FATAL_FAILURE(TapToEnd());
    const eng::RgbaImage img = Shoot("story");
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    // The limits are minimum numbers of matching pixels inside a label's rectangle, so small
    // differences in glyph shapes do no harm. The text must be dark, the name clearly more blue
    // than red, the title a red with little green or blue.
    EXPECT_GT(Count(img, kContent, Ink), 2000);
    EXPECT_GT(Count(img, kPerson, [](eng::Color c) { return c.b > c.r + 30; }), 200);
    EXPECT_GT(Count(img, kTitle, [](eng::Color c) { return c.r > 80 && c.g < 70 && c.b < 50; }), 200);
}
