/*
 * Checks the text of the help pages and the box that shows them. GetPageText builds a page from
 * its title as coloured sections inside one outer colour tag, partly from the catalogues that
 * BaseManager loads. GetFuBenBossMsgByName gives the block of a single dungeon, which the dungeon
 * page contains unchanged. LoadOtherMsg puts a page into an existing message box and shows it.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/BaseManager.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "screens/HelpPages.h"

namespace {

const std::string kOpen = "<color=#4F4F4F>";
const std::string kClose = "</color>";

class HelpPages : public ::testing::Test {
protected:
    // The catalogues must be loaded before any page is built from them. Log echo is off for the
    // test and turned on again in TearDown.
    void SetUp() override {
        BaseManager::LoadBaseMessage();
        eng::Log::SetEcho(false);
    }
    void TearDown() override { eng::Log::SetEcho(true); }

    // Counts matches that do not overlap, going on behind each one. The part must not be empty, or
    // the search would never advance.
    static std::size_t Count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }
    // What follows the last heading of the page.
    static std::string LastSection(const std::string& page) {
        // Searches from the end, so a page with several headings gives only its last section; a
        // page without one gives an empty string.
        const std::size_t at = page.rfind("<color=blue>");
        return at == std::string::npos ? "" : page.substr(at);
    }

    eng::Engine e_;
};

TEST_F(HelpPages, AFixedPageIsItsSectionsInOrderEachHeadingOnANewLineButTheFirst) {
    const std::string page = helppages::GetPageText("物品掉落信息");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the page begins with this text.
    EXPECT_EQ(page.rfind(kOpen + "<color=blue>根据怪物类型的掉落：</color>\n<color=#4B0091>银英</color>：<color=#005757>"
                                 "精英之魂、融合晶石、防护水晶、各类药水药剂</color>\n<color=#4B0091>精英</color>",
                         0),
              0u)
        << page;
    EXPECT_NE(page.find("各类药水药剂</color>\n<color=blue>根据怪物类别的掉落：</color>\n<color=#4B0091>人型生物</color>"),
              std::string::npos);
    // The first heading has no line break before it, so the break is left out of the pattern to
    // count all four.
    EXPECT_EQ(Count(page, "<color=blue>"), 4u);
    // One term per section, 42 entries in all.
    EXPECT_EQ(Count(page, "\n<color=#4B0091>"), 5u + 8u + 5u + 24u);
    const std::string tail = "\n<color=#4B0091>雷戈虫母</color>：<color=#005757>雷戈虫卵</color>" + kClose;
    // Compares the end of the page: the outer tag closes right after the last entry, with no line
    // break between.
    EXPECT_EQ(page.compare(page.size() - tail.size(), tail.size(), tail), 0) << page;

    const std::string parts = helppages::GetPageText("部件掉落信息");
    EXPECT_EQ(parts.rfind(kOpen + "<color=blue>部件说明：</color>\n<color=#842B00>1、所有部件只有野兽才能掉落</color>", 0), 0u);
    EXPECT_NE(parts.find("6、部件携带的技能要主动开启才会生效</color>\n<color=blue>不同部件的基础说明：</color>"),
              std::string::npos);
    EXPECT_EQ(Count(helppages::GetPageText("游戏机制说明"), "\n<color=#4B0091>"), 12u);
}

// Two of the titles are mere beginnings of real ones, so a title has to match in full to find its
// page.
TEST_F(HelpPages, TheEmptyPageAndAnUnknownTitleGiveOnlyTheWrapper) {
    for (const char* title : {"其它补充信息", "", "物品掉落", "副本BOSS"}) {
        EXPECT_EQ(helppages::GetPageText(title), kOpen + kClose) << title;
    }
}

TEST_F(HelpPages, ThePartPassiveSectionListsOnlyPassivesRestrictedToPartTypesInCatalogueOrder) {
    // The catalogue is shared, so the real one is kept here and put back as soon as the page is
    // built, before any check.
    const auto saved = BaseManager::list_Skill_BeiDong;
    auto row = [](const char* name, const char* parts) {
        auto s = New<Skill::Skill_BeiDong_Base>();
        s->SkillName = name;
        s->SBuWeiXianDing = parts;
        return s;
    };
    // Of four rows two may appear: the one with an empty restriction and the null one are skipped,
    // and the others keep their order.
    BaseManager::list_Skill_BeiDong = NewList<Ref<Skill::Skill_BeiDong_Base>>(
        {row("甲", "角,爪"), row("乙", ""), nullptr, row("丙", "心脏")});
    const std::string page = helppages::GetPageText("技能信息说明");
    BaseManager::list_Skill_BeiDong = saved;
    EXPECT_EQ(LastSection(page), "<color=blue>部件被动技能说明：</color>"
                                 "\n<color=#4B0091>甲</color>：<color=#005757>角,爪</color>"
                                 "\n<color=#4B0091>丙</color>：<color=#005757>心脏</color>" +
                                     kClose);

    // The real catalogue has both kinds; only the restricted ones make it onto the page.
    std::size_t restricted = 0;
    // Each true condition adds 1, and the null test comes first so that an empty row is not read.
    for (const auto& s : *BaseManager::list_Skill_BeiDong) restricted += s && !s->SBuWeiXianDing.str().empty();
    // Guards the last check: if no skill or every skill were restricted, equal counts would say
    // nothing about the filter.
    ASSERT_GT(restricted, 0u);
    ASSERT_LT(restricted, BaseManager::list_Skill_BeiDong->size());
    EXPECT_EQ(Count(LastSection(helppages::GetPageText("技能信息说明")), "\n<color=#4B0091>"), restricted);
}

// Each line begins with the wave number, and two bosses of one wave get a line each, as the two in
// wave 5 show.
TEST_F(HelpPages, ADungeonListsItsTitleWithStarsAndOnlyItsLeaderAndMarshalGroupsWaveByWave) {
    const std::string mine = helppages::GetFuBenBossMsgByName("死亡矿井");
    EXPECT_EQ(mine.rfind("\n<color=#5B00AE>死亡矿井☆☆☆</color>"
                         "\n3 <color=#003D79>拉克佐</color> <color=#842B00>21</color>"
                         "\n5 <color=#003D79>斯尼德的伐木机</color> <color=#842B00>22</color>"
                         "\n5 <color=#003D79>斯尼德</color> <color=#842B00>22</color>"
                         "\n7 <color=#003D79>基尔尼格</color>",
                         0),
              0u)
        << mine;
    EXPECT_EQ(mine.find("迪菲亚矿工"), std::string::npos) << "ordinary and elite groups are not listed";
    EXPECT_EQ(helppages::GetFuBenBossMsgByName("不存在的副本"), "");

    const std::string page = helppages::GetPageText("副本BOSS信息");
    EXPECT_EQ(Count(page, "\n<color=#5B00AE>"), 31u);
    // The whole page must contain the block exactly as the single lookup returns it.
    EXPECT_NE(page.find(mine), std::string::npos);
    EXPECT_NE(page.find("<color=#930000>"), std::string::npos) << "the marshals of the raids";
}

// Builds a small box with the child names the loader looks for, filled with a map page's title and
// text so that leftovers would show.
TEST_F(HelpPages, OpeningAPageOverAMapPageReplacesTitleAndTextAndCloseHidesTheBox) {
    eng::Node* box = nullptr;
    // The builder runs when the scene starts, and only then is box set through the captured
    // reference.
    e_.RegisterScene("Main", [&box](eng::Scene& s) {
        eng::Node& canvas = s.CreateRoot("Canvas");
        eng::Node& msg = uikit::Panel(canvas, "Image_Msg", 40.f, 200.f, 1000.f, 1400.f);
        uikit::Label(msg, "showTitle", 30.f, 20.f, 800.f, 80.f, "艾尔文森林", 46);
        uikit::ButtonNode(msg, "Image_close", 880.f, 16.f, 90.f, 90.f, "×", 52);
        uikit::ScrollText(msg, "comScrollText", 30.f, 120.f, 940.f, 1240.f);
        box = &msg;
    });
    e_.StartScene("Main");
    ASSERT_NE(box, nullptr);
    box->Find("comScrollText/Viewport/Content")->GetComponent<eng::Text>()->text = "地图链接：";
    // Hidden beforehand, so that the box being active afterwards is the loader's doing.
    box->SetActive(false);

    helppages::LoadOtherMsg(*box, "游戏机制说明");
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(box->Find("showTitle")->GetComponent<eng::Text>()->text, "游戏机制说明");
    EXPECT_EQ(box->Find("comScrollText/Viewport/Content")->GetComponent<eng::Text>()->text,
              helppages::GetPageText("游戏机制说明"));
    // The test attaches no handler to this button itself, so closing relies on the loader having
    // connected it.
    box->Find("Image_close")->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_FALSE(box->activeSelf());
}

}  // namespace
