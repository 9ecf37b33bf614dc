// The passive skill templates: counts and distributions that catch a mistyped row, the
// part-type lists that enhancement draws from, and a few rows checked in full.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "content/BaseManager.h"
#include "test_catalogue_util.h"

namespace {

using Row = Ref<Skill::Skill_BeiDong_Base>;

// Checks the loaded passive skill table by position, by totals and by sample rows. Passives() runs
// the loader before handing out the list, so the tests that read through it don't rely on an
// earlier one. Row numbers in the tests count from 1, and an index is always the row number minus
// 1. Inserting or moving a row therefore shifts the group ranges, the sample rows and the
// valueless ranges together.
const std::vector<Row>& Passives() {
    BaseManager::LoadBaseMessage();
    return *BaseManager::list_Skill_BeiDong;
}

using cataloguetest::Split;

TEST(SkillBeiDongTable, CountsAndDistributions) {
    const auto& rows = Passives();
    ASSERT_EQ(rows.size(), 130u);

    // A repeated name would leave this set smaller than the 130 rows.
    std::set<std::string> names;
    std::map<std::string, int> byType, byValueType;
    int withSlot = 0, withParts = 0, minLevelOne = 0;
    for (const auto& row : rows) {
        ASSERT_FALSE(row->SkillName.IsNullOrEmpty());
        names.insert(row->SkillName);
        const std::string& name = row->SkillName;
        // Splitting at & yields one piece more than there are marks, so 攻击有&概率使目标虚弱 gives two
        // pieces and one slot. A name may hold at most one.
        const auto slots = Split(name, '&').size() - 1;
        EXPECT_LE(slots, 1u) << name;
        withSlot += slots == 1;
        // The part list may be empty, as it is for 70 of the 130 rows, but not null.
        ASSERT_FALSE(row->SBuWeiXianDing.IsNull()) << name;
        withParts += !row->SBuWeiXianDing.empty();
        minLevelOne += row->SLevelXianDing == 1;
        ++byType[row->SType];
        ++byValueType[row->SValueType];
    }
    EXPECT_EQ(names.size(), 130u);
    EXPECT_EQ(withSlot, 65);
    EXPECT_EQ(withParts, 60);
    EXPECT_EQ(minLevelOne, 83);
    // Both tallies cover the whole table: 68 + 52 + 10 and 107 + 23 each make 130, so a misspelt
    // type appears as an extra key.
    EXPECT_EQ(byType, (std::map<std::string, int>{{"加成", 68}, {"战斗", 52}, {"其它", 10}}));
    EXPECT_EQ(byValueType, (std::map<std::string, int>{{"值", 107}, {"百分比", 23}}));
}

// "加成" holds rows 1 to 68, and the "其它" block sits inside the "战斗" rows at 117 to 126.
TEST(SkillBeiDongTable, GroupsStandInCatalogueOrder) {
    const auto& rows = Passives();
    ASSERT_EQ(rows.size(), 130u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Counts from 1 to match the ranges: 1 to 68, then 117 to 126 inside the last group, which
        // leaves 52 rows for 战斗.
        const int n = static_cast<int>(i) + 1;
        const char* group = n <= 68 ? "加成" : (n >= 117 && n <= 126 ? "其它" : "战斗");
        EXPECT_EQ(rows[i]->SType, group) << "row " << n << " " << rows[i]->SkillName;
    }
    // Index 67 is row 68, the last of the first group, and index 68 opens the next one.
    EXPECT_EQ(rows[67]->SkillName, "兽王光环");
    EXPECT_EQ(rows[68]->SkillName, "攻击有&概率使目标虚弱");
    EXPECT_EQ(rows[129]->SkillName, "血量低于&暴击几率提高20");
}

// Enhancement draws by substring of the part type, so a mistyped list changes these counts.
TEST(SkillBeiDongTable, PartListsNameOnlyPartTypes) {
    // Also serves as the list of permitted part types. 腺体 and 大脑 are valid but appear in no row,
    // so their count is 0.
    const std::map<std::string, int> candidates = {
        {"角", 18}, {"爪", 13}, {"牙", 12}, {"钳子", 17}, {"尖刺", 18}, {"尾巴", 21},
        {"皮", 12}, {"壳", 16}, {"脚", 6}, {"心脏", 19}, {"腺体", 0}, {"肌腱", 17},
        {"胃", 10}, {"眼睛", 1}, {"翅膀", 17}, {"大脑", 0}};
    std::map<std::string, int> found;
    for (const auto& row : Passives()) {
        if (row->SBuWeiXianDing.empty()) continue;
        const auto parts = Split(row->SBuWeiXianDing, ',');
        // A row that restricts its parts names between 2 and 11 of them; a lost comma would merge
        // two names and fail the check below.
        EXPECT_GE(parts.size(), 2u) << row->SkillName;
        EXPECT_LE(parts.size(), 11u) << row->SkillName;
        for (const auto& part : parts) {
            EXPECT_TRUE(candidates.count(part)) << row->SkillName << ": [" << part << "]";
            ++found[part];
        }
    }
    // Looking up a part that was never counted inserts 0, which is what the two zero entries need.
    for (const auto& [part, count] : candidates) EXPECT_EQ(found[part], count) << part;
}

TEST(SkillBeiDongTable, SpotRows) {
    const auto& rows = Passives();
    ASSERT_EQ(rows.size(), 130u);
    // The row field counts from 1; the loop subtracts 1 before indexing.
    struct Case {
        std::size_t row;
        const char* name;
        const char* parts;
        int minLevel;
        float base, sizeGrowth, levelGrowth;
        const char* valueType;
    };
    const Case cases[] = {
        {1, "生命上限提高&", "心脏,肌腱,胃", 10, 10.0f, 0.5f, 0.5f, "值"},
        {4, "初始拥有&点气力", "心脏,肌腱,胃", 1, 10.0f, 0.5f, 0.1f, "值"},
        {23, "技能CD减少&", "爪,牙,尖刺", 10, 0.1f, 0.5f, 0.001f, "值"},
        {29, "击中回复生命提高&", "牙,尖刺,爪", 10, 1.0f, 0.5f, 0.2f, "百分比"},
        {38, "免疫物伤", "", 1, 0.0f, 0.0f, 0.0f, "值"},
        {50, "自然守护光环", "", 1, 10.0f, 0.5f, 0.2f, "值"},
        {83, "攻击增加目标技能CD&", "尾巴,钳子", 60, 1.0f, 1.0f, 0.0f, "值"},
        {85, "活体炸弹", "", 1, 0.0f, 0.0f, 0.0f, "值"},
        {110, "蛊惑", "", 1, 0.0f, 0.0f, 0.0f, "值"},
        {114, "每10秒获得一个护盾&", "皮,壳,翅膀", 20, 10.0f, 0.5f, 2.0f, "值"},
        {120, "侦查等级提高&", "眼睛,脚,翅膀", 1, 1.0f, 0.0f, 0.0f, "值"},
        {126, "减少部件的负荷&", "心脏,皮,壳,角,爪,牙,尾巴,钳子,尖刺,翅膀,脚", 1, 5.0f, 0.5f, 0.1f,
         "百分比"},
        {127, "血量低于&气力回复提高20%", "", 10, 5.0f, 0.5f, 0.1f, "百分比"},
    };
    for (const auto& c : cases) {
        const auto& row = rows[c.row - 1];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(row->SkillName, c.name);
        EXPECT_EQ(row->SBuWeiXianDing, c.parts);
        EXPECT_EQ(row->SLevelXianDing, c.minLevel);
        // Floats are compared exactly here, without a tolerance, so a row must hold the very value
        // written in the case.
        EXPECT_EQ(row->SValueBase, c.base);
        EXPECT_EQ(row->SDieDaiXiShu, c.sizeGrowth);
        EXPECT_EQ(row->SLevelXiShu, c.levelGrowth);
        EXPECT_EQ(row->SValueType, c.valueType);
    }
}

// Passives that only count by presence: immunities, flags and the special battle passives.
TEST(SkillBeiDongTable, PresencePassivesHaveNoValue) {
    const auto& rows = Passives();
    ASSERT_EQ(rows.size(), 130u);
    // Both bounds are row numbers from 1 and are included. These rows must have no & slot, no part
    // list, minimum level 1 and zeros for the base and both growth values.
    auto valueless = [&](std::size_t from, std::size_t to) {
        for (std::size_t n = from; n <= to; ++n) {
            const auto& row = rows[n - 1];
            SCOPED_TRACE(row->SkillName.str());
            EXPECT_EQ(row->SkillName.str().find('&'), std::string::npos);
            EXPECT_EQ(row->SBuWeiXianDing, "");
            EXPECT_EQ(row->SLevelXianDing, 1);
            EXPECT_EQ(row->SValueBase, 0.0f);
            EXPECT_EQ(row->SDieDaiXiShu, 0.0f);
            EXPECT_EQ(row->SLevelXiShu, 0.0f);
            EXPECT_EQ(row->SValueType, "值");
        }
    };
    valueless(30, 45);
    valueless(85, 110);
    // The auras fill the rest of the first group. They aren't valueless: each grows by 0.5, and
    // its name must end in 光环.
    for (std::size_t n = 46; n <= 68; ++n) {
        const std::string& name = rows[n - 1]->SkillName;
        EXPECT_TRUE(name.ends_with("光环")) << name;
        EXPECT_EQ(rows[n - 1]->SDieDaiXiShu, 0.5f) << name;
    }
}

TEST(SkillBeiDongTable, SecondLoadKeepsTheSameRows) {
    // A copy of the handle rather than a reference into the list, so it still names the original
    // row if the list were refilled.
    const Row firstRow = Passives().front();
    const auto first = BaseManager::list_Skill_BeiDong;
    // The list of active skills is watched too, since the same load call must leave it alone as
    // well.
    const auto firstActive = BaseManager::list_Skill_ZhuDong;
    BaseManager::LoadBaseMessage();
    EXPECT_EQ(BaseManager::list_Skill_BeiDong, first);
    EXPECT_EQ(BaseManager::list_Skill_ZhuDong, firstActive);
    EXPECT_EQ(BaseManager::list_Skill_BeiDong->front(), firstRow);
    EXPECT_EQ(BaseManager::list_Skill_BeiDong->size(), 130u);
}

}  // namespace
