/*
 * Pins the two dialogue episodes in list_JuQing: their order, number of lines, speakers, some
 * exact wording and the single reward. Episodes are found by JName, and their lines are read by
 * index from JDuiHuaList, so inserting a line shifts every check behind it. The reward links to
 * the part table through the first field of its name.
 */
#include "test_catalogue_util.h"

namespace {

using cataloguetest::Catalogue;
using cataloguetest::FindFirst;
using cataloguetest::Keys;

Ref<JuQing> Episode(const std::string& name) { return FindFirst(BaseManager::list_JuQing, &JuQing::JName, name); }

bool Contains(const std::string& s, const std::string& word) { return s.find(word) != std::string::npos; }

TEST_F(Catalogue, TwoEpisodesOfNineAndFourLines) {
    EXPECT_EQ(Keys(BaseManager::list_JuQing, &JuQing::JName), (std::vector<std::string>{"初次登场", "新手指引1"}));
    ASSERT_TRUE(Episode("初次登场") && Episode("新手指引1"));
    // Both line lists have to exist before their sizes are read.
    ASSERT_TRUE(Episode("初次登场")->JDuiHuaList && Episode("新手指引1")->JDuiHuaList);
    EXPECT_EQ(Episode("初次登场")->JDuiHuaList->size(), 9u);
    EXPECT_EQ(Episode("新手指引1")->JDuiHuaList->size(), 4u);
    EXPECT_EQ(Episode("新手指引2"), nullptr);
}

TEST_F(Catalogue, OpeningSpeakersAndTheFixedLine) {
    const auto& lines = *Episode("初次登场")->JDuiHuaList;
    // Indexed in step with the lines, so it needs one entry for each of the episode's nine lines.
    const std::vector<std::string> speakers = {"旁白", "旁白", "旁白", "旁白", "莱索恩", "莱索恩", "旁白", "莱索恩", "旁白"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->PersonName, speakers[i]) << i + 1;
        EXPECT_FALSE(lines[i]->ShowContent.IsNullOrEmpty()) << i + 1;
        // A line without a reward holds null here, not an empty list.
        EXPECT_EQ(lines[i]->GetJiangLiList, nullptr) << i + 1;
        // Only the ASCII mark is barred; the fifth line has to contain the full-width one, as
        // checked below.
        EXPECT_FALSE(Contains(lines[i]->ShowContent, "!")) << i + 1;
        // The artifact is named exactly where the tale needs it.
        const bool named = i == 0 || i == 2 || i == 5 || i == 7;
        EXPECT_EQ(Contains(lines[i]->ShowContent, "苍澜灵匣"), named) << i + 1;
    }
    EXPECT_EQ(lines[6]->ShowContent, "半天之后、、、、、、");
    EXPECT_TRUE(Contains(lines[4]->ShowContent, "肮脏而又低贱的软泥怪"));
    EXPECT_TRUE(Contains(lines[4]->ShowContent, "！"));
    EXPECT_TRUE(Contains(lines[0]->ShowContent, "《苍澜灵匣》"));
}

TEST_F(Catalogue, FirstGuideGivesTheWolfBrainOnItsSecondLine) {
    const auto& lines = *Episode("新手指引1")->JDuiHuaList;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->PersonName, "新手指引") << i + 1;
        EXPECT_EQ(Contains(lines[i]->ShowContent, "苍澜灵匣"), i == 0) << i + 1;
        // The second line is the one with a reward and is examined after the loop.
        if (i != 1) {
            EXPECT_EQ(lines[i]->GetJiangLiList, nullptr) << i + 1;
        }
    }
    EXPECT_EQ(lines[3]->ShowContent, "能提示的就这么多了，其它的就慢慢摸索吧");

    ASSERT_TRUE(lines[1]->GetJiangLiList);
    // Has to be fatal, since front() on an empty list is undefined.
    ASSERT_EQ(lines[1]->GetJiangLiList->size(), 1u);
    const auto& reward = *lines[1]->GetJiangLiList->front();
    EXPECT_EQ(reward.GoodsType, "部件");
    EXPECT_EQ(reward.GoodsName, "大脑|中|狼大脑");
    // The row holds a count of 0, so a reader cannot take zero to mean that there is no reward.
    EXPECT_EQ(reward.GCount, 0);
    // The reward's part type must be one the part catalogue knows.
    const std::string type = reward.GoodsName.str().substr(0, reward.GoodsName.str().find('|'));
    // The cut at the first '|' turns "大脑|中|狼大脑" into "大脑", which is then looked up as a BType.
    EXPECT_TRUE(FindFirst(BaseManager::list_BuJianBase, &BuJian::BuJian_base::BType, type));
}

}  // namespace
