// The active skill catalogue: counts and distributions that catch a mistyped row, the
// constants every row shares, the summon tables and a few rows checked in full.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <set>
#include <string>

#include "content/BaseManager.h"
#include "test_catalogue_util.h"

namespace {

using Row = Ref<Skill::Skill_ZhuDong>;

// Checks the loaded active skill catalogue, both as histograms over whole columns and row by row.
// Actives() asks BaseManager to load and then dereferences the shared list, so a test may run
// alone or in any order. Find() picks one row by exact name and Count() tallies one column, and
// the tests compare the results with literals. Rows are the catalogue's own objects, not copies,
// so the tests only read them. Row numbers start at 1, one above the list index.
const std::vector<Row>& Actives() {
    BaseManager::LoadBaseMessage();
    return *BaseManager::list_Skill_ZhuDong;
}

// A missing row fails the test and yields a blank one, so the checks after it fail instead of
// crashing.
Row Find(const std::string& name) {
    for (const auto& row : Actives())
        if (row->SName == name) return row;
    ADD_FAILURE() << "no active skill " << name;
    auto blank = New<Skill::Skill_ZhuDong>();
    // Callers go straight to SState_list->size(), so the blank row gets an empty list. An ASSERT
    // on the size then ends the test before front() or an index touches an element.
    blank->SState_list = NewList<Ref<Skill::SkillState>>();
    return blank;
}

using cataloguetest::Split;

// The getter is a plain function pointer, so the lambdas passed in may capture nothing and must
// return exactly Field. That is why size() and empty() are cast to int and why each call spells
// Field out.
template <class Field>
std::map<Field, int> Count(Field (*get)(const Row&)) {
    std::map<Field, int> counts;
    for (const auto& row : Actives()) ++counts[get(row)];
    return counts;
}

TEST(SkillZhuDongTable, NamesAreDistinctAndNoPassiveKey) {
    const auto& rows = Actives();
    ASSERT_EQ(rows.size(), 144u);
    std::set<std::string> names;
    for (const auto& row : rows) names.insert(row->SName);
    // A set drops repeats, so two rows of one name would leave 143 here while the row count stayed
    // at 144.
    EXPECT_EQ(names.size(), 144u);
    for (const auto& passive : *BaseManager::list_Skill_BeiDong)
        EXPECT_FALSE(names.count(passive->SkillName)) << passive->SkillName;
}

TEST(SkillZhuDongTable, ColumnDistributions) {
    ASSERT_EQ(Actives().size(), 144u);
    using M = std::map<std::string, int>;
    using N = std::map<int, int>;
    // Whole maps are compared, so a misspelt value shows as an extra key and as a short count.
    // Each full map adds up to the 144 rows: 67 + 61 + 9 + 7 here, where the 7 are rows 68 to 73
    // and row 144.
    EXPECT_EQ(Count<std::string>([](const Row& r) { return r->SType.str(); }),
              (M{{"伤害", 67}, {"增益", 61}, {"恢复", 9}, {"减益", 7}}));
    EXPECT_EQ(Count<std::string>([](const Row& r) { return r->SShangHai_type.str(); }),
              (M{{"物理", 83}, {"自然", 22}, {"火", 13}, {"暗", 8}, {"冰", 7}, {"神圣", 7}, {"奥", 4}}));
    EXPECT_EQ(Count<std::string>([](const Row& r) { return r->SDuiXiang.str(); }),
              (M{{"敌方", 74}, {"自身", 56}, {"已方", 14}}));
    EXPECT_EQ(Count<int>([](const Row& r) { return r->SYouXianJi; }),
              (N{{3, 70}, {0, 44}, {2, 27}, {1, 3}}));
    EXPECT_EQ(Count<int>([](const Row& r) { return r->SLevelXianDing; }),
              (N{{1, 99}, {10, 7}, {20, 2}, {30, 36}}));
    EXPECT_EQ(Count<int>([](const Row& r) { return r->SBaoJi; }),
              (N{{0, 130}, {10, 6}, {15, 1}, {20, 3}, {30, 1}, {50, 3}}));
    EXPECT_EQ(Count<int>([](const Row& r) { return r->SLianJi; }), (N{{0, 139}, {15, 1}, {30, 2}, {50, 2}}));
    // Weighted by list size this gives 93 + 5 * 2 + 3 = 106 effects, the total that
    // SharedConstantsAndOwnEffects counts one by one.
    EXPECT_EQ(Count<int>([](const Row& r) { return static_cast<int>(r->SState_list->size()); }),
              (N{{0, 45}, {1, 93}, {2, 5}, {3, 1}}));
    const auto cost = Count<int>([](const Row& r) { return r->SXiaoHao; });
    EXPECT_EQ(cost.at(20), 38);
    EXPECT_EQ(cost.at(30), 38);
    EXPECT_EQ(cost.begin()->first, 5);
    EXPECT_EQ(cost.rbegin()->first, 80);
    EXPECT_EQ(Count<int>([](const Row& r) { return static_cast<int>(r->SDesc.empty()); }).at(1), 116);
}

// Group order: "伤害" 1-67, "减益" 68-73, "恢复" 74-82, "增益" 83-143, "减益" 144; the
// special rows are exactly 119 to 144.
TEST(SkillZhuDongTable, GroupsStandInCatalogueOrder) {
    const auto& rows = Actives();
    ASSERT_EQ(rows.size(), 144u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // The bounds rise, so each test may assume the ones before it failed: row 70 fails n <=
        // 67, passes n <= 73 and is expected in "减益". Row 144 falls through to the last value.
        const char* group = n <= 67 ? "伤害" : n <= 73 ? "减益" : n <= 82 ? "恢复" : n <= 143 ? "增益" : "减益";
        EXPECT_EQ(rows[i]->SType, group) << "row " << n << " " << rows[i]->SName;
        EXPECT_EQ(rows[i]->SIsTeShu, n >= 119) << "row " << n << " " << rows[i]->SName;
    }
    const std::pair<std::size_t, const char*> marks[] = {
        {1, "冲撞"}, {42, "火雨"}, {43, "冲击波"}, {82, "治疗波"}, {83, "强化物防"}, {144, "混乱之雨"}};
    for (const auto& [n, name] : marks) EXPECT_EQ(rows[n - 1]->SName, name) << "row " << n;
}

// Growth rates, the ready state, the unused columns and the untouched effect fields hold for
// every row; each row owns its effect list and its effects.
TEST(SkillZhuDongTable, SharedConstantsAndOwnEffects) {
    // Names absent from this map are expected to have a type equal to the name: "昏迷" is its own
    // type, while "灼伤" must be "失血".
    const std::map<std::string, std::string> typeOfName = {
        {"灼伤", "失血"}, {"流血", "失血"}, {"中毒", "失血"}, {"腐蚀", "失血"}, {"痛", "失血"},
        {"月火", "失血"}, {"冻结", "禁锢"}, {"麻痹", "禁锢"}, {"愈合", "恢复"}, {"回春", "恢复"},
        {"火焰之盾", "火盾"}};
    // Addresses seen so far. insert().second turns false on a repeat, so a list or effect shared
    // by two rows fails.
    std::set<const void*> lists, states;
    int effects = 0, sure = 0;
    for (const auto& row : Actives()) {
        SCOPED_TRACE(row->SName.str());
        EXPECT_EQ(row->SDieDaiXiShu_chicun, 0.2f);
        EXPECT_EQ(row->SDieDaiXiShu_level, 0.02f);
        EXPECT_EQ(row->SCDTime_curr, 0.0f);
        EXPECT_EQ(row->SZhuiJi, 0);
        EXPECT_EQ(row->SGeDang_BeiDong, 0);
        EXPECT_FALSE(row->SDesc.IsNull());
        // Comparing two conditions checks both directions: the flag must be set on "投掷" and clear
        // on every other row.
        EXPECT_EQ(row->SHuLuoFanShang, row->SName == "投掷");
        // Zero is likewise tied to exactly 62 rows, the 61 of type "增益" and "混乱之雨".
        EXPECT_EQ(row->SShangHai_val == 0, row->SType == "增益" || row->SName == "混乱之雨");
        EXPECT_LE(row->SMuBiaoCount_min, row->SMuBiaoCount_max);
        ASSERT_TRUE(row->SState_list);
        EXPECT_TRUE(lists.insert(row->SState_list.get()).second);
        for (const auto& state : *row->SState_list) {
            ++effects;
            sure += state->StateGaiLv >= 100;
            EXPECT_TRUE(states.insert(state.get()).second);
            EXPECT_TRUE(state->StateShangHaiType.IsNull());
            EXPECT_TRUE(state->FromFireModelId.IsNull());
            EXPECT_EQ(state->StateVal, 0.0f);
            EXPECT_FALSE(state->IsZiShen);
            const auto it = typeOfName.find(state->StateName);
            EXPECT_EQ(state->StateType, it == typeOfName.end() ? state->StateName.str() : it->second);
        }
    }
    EXPECT_EQ(effects, 106);
    EXPECT_EQ(sure, 64);
}

TEST(SkillZhuDongTable, SpotRows) {
    const auto bite = Find("撕咬");
    EXPECT_EQ(bite->SXiaoHao, 8);
    EXPECT_EQ(bite->SCD, 3.5f);
    EXPECT_EQ(bite->SShangHai_val, 7);
    ASSERT_EQ(bite->SState_list->size(), 1u);
    const auto& bleed = bite->SState_list->front();
    EXPECT_EQ(bleed->StateName, "流血");
    EXPECT_EQ(bleed->StateType, "失血");
    EXPECT_EQ(bleed->StateSeconds, 10.0f);
    EXPECT_EQ(bleed->StateGaiLv, 10);

    EXPECT_EQ(Find("瞄准射击")->SShanBi_BeiDong, -50);
    EXPECT_EQ(Find("炸弹")->SShanBi_BeiDong, -20);

    const auto wave = Find("冲击波");
    ASSERT_EQ(wave->SState_list->size(), 2u);
    EXPECT_EQ((*wave->SState_list)[0]->StateName, "灼伤");
    EXPECT_EQ((*wave->SState_list)[1]->StateName, "昏迷");
    EXPECT_EQ(wave->SMuBiaoCount_min, 5);
    EXPECT_EQ(wave->SMuBiaoCount_max, 10);

    const auto god = Find("天神下凡");
    ASSERT_EQ(god->SState_list->size(), 3u);
    // The type map of the test above has no entry that yields "亢奋", so this pins the effect's name
    // as well.
    EXPECT_EQ((*god->SState_list)[2]->StateType, "亢奋");
    const auto bark = Find("树皮术");
    ASSERT_EQ(bark->SState_list->size(), 1u);
    EXPECT_EQ(bark->SState_list->front()->StateName, "物抗");
    EXPECT_EQ(Find("召唤巨龙")->SDesc, "召唤4只巨助战");
    EXPECT_EQ(Find("召唤龙兽")->SDesc, "召唤3只龙兽助战");
}

// Names that other code asks for by key: the six part skills, the trainee's "重击", the
// heals and self-destructs tested by name in battle.
TEST(SkillZhuDongTable, KeysNamedByOtherCodeResolve) {
    for (const char* name : {"冲撞", "爪击", "撕咬", "夹击", "刺击", "扫击", "重击", "喷吐胃液", "自爆",
                             "毒爆", "恢复", "自然治愈", "回春", "无敌", "神圣护盾", "盾墙", "分裂",
                             "镜像", "亡者复生", "召唤鱼人", "混乱之雨"})
        EXPECT_EQ(Find(name)->SName, name);
}

// Null and empty are kept apart: only the summons carry a table, the copies and the
// self-destructs an empty one, every other row none.
TEST(SkillZhuDongTable, SummonTablesNullEmptyOrSet) {
    int set = 0, empty = 0, null = 0;
    for (const auto& row : Actives()) {
        const std::string& name = row->SName;
        // "亡者复生" carries a table although its name lacks the prefix, so it is named apart. With 23
        // tables in all, 22 rows have the prefix.
        const bool summon = name.starts_with("召唤") || name == "亡者复生";
        SCOPED_TRACE(name);
        // Null is asked first so that the empty branch counts only strings that are set but hold
        // nothing. The three counts add up to the 144 rows: 23 + 4 + 117.
        if (row->SZhaoHuan_str.IsNull()) {
            ++null;
            EXPECT_FALSE(summon);
        } else if (row->SZhaoHuan_str.empty()) {
            ++empty;
            EXPECT_TRUE(name == "自爆" || name == "毒爆" || name == "分裂" || name == "镜像");
        } else {
            ++set;
            EXPECT_TRUE(summon);
        }
    }
    EXPECT_EQ(set, 23);
    EXPECT_EQ(empty, 4);
    EXPECT_EQ(null, 117);
    EXPECT_EQ(Find("召唤亡灵")->SZhaoHuan_str, "骷髅_骷髅_30,僵尸_僵尸_30,巫妖_巫妖_30,缝合怪_缝合怪_10");
    EXPECT_EQ(Find("自爆")->SDesc, "启动自爆装置，与敌人同归于尽");
    EXPECT_EQ(Find("毒爆")->SDesc, "激发体内毒素，与敌人同归于尽");
}

// Every entry splits into kind, display name and an integer weight, and each table's weights
// add up to 100, so one pass always summons one monster.
TEST(SkillZhuDongTable, SummonEntriesParse) {
    std::set<std::string> kinds;
    for (const auto& row : Actives()) {
        if (row->SZhaoHuan_str.IsNullOrEmpty()) continue;
        SCOPED_TRACE(row->SName.str());
        int total = 0;
        // Commas part the entries and underscores the fields: "缝合怪_缝合怪_10" gives the kind, the
        // display name and the weight 10.
        for (const auto& entry : Split(row->SZhaoHuan_str, ',')) {
            const auto parts = Split(entry, '_');
            ASSERT_EQ(parts.size(), 3u) << entry;
            EXPECT_FALSE(parts[0].empty()) << entry;
            EXPECT_FALSE(parts[1].empty()) << entry;
            int weight = 0;
            // from_chars skips no blanks and stops at the first character that is no digit, so the
            // parse counts only if end reaches the end of the field: "30x" leaves end at the x and
            // fails.
            const auto [end, err] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), weight);
            ASSERT_TRUE(err == std::errc() && end == parts[2].data() + parts[2].size()) << entry;
            // Checked per entry because the sum alone would accept 110 and -10.
            EXPECT_GT(weight, 0) << entry;
            total += weight;
            kinds.insert(parts[0]);
        }
        EXPECT_EQ(total, 100);
        EXPECT_TRUE(row->SState_list->empty());
        EXPECT_EQ(row->SYouXianJi, 0);
    }
    EXPECT_EQ(kinds.size(), 31u);
}

}  // namespace
