// The catalogue as a whole: every stage's shape against the index, the rare bosses, and the
// totals over all forty stages with and without the rare bosses.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "stage_test_support.h"

namespace {

using stagetest::StageTest;

// Holds the shape of every stage as literals and compares the built stages with it. kIndex leaves
// the rare bosses out and kRare lists them, so a changed stage can touch these tables and the
// totals in the last test together. Count() reduces one stage to five sums; TallyAll() adds them
// up over kIndex and also gathers tiers, level-zero groups and monster keys. The fixture's Build()
// takes the roll and an optional flag that forces the rare boss, which lets the same walk run with
// and without them.
struct IndexRow {
    const char* key;
    int level, nanDu, waves, groups, monsters, passives, actives, rareWave;
};

// Counted without the rare boss.
const IndexRow kIndex[] = {
    {"老瞎眼", 10, 2, 1, 1, 1, 2, 1, 0},
    {"长颈龙", 10, 2, 1, 1, 1, 0, 0, 0},
    {"霍格", 10, 2, 4, 5, 14, 1, 0, 0},
    {"治安官哈迦德", 12, 2, 1, 1, 1, 0, 0, 0},
    {"治安官杜汉", 12, 2, 1, 1, 1, 0, 0, 0},
    {"提里奥·弗丁", 55, 2, 1, 1, 1, 6, 3, 0},
    {"泰兰·弗丁", 55, 2, 1, 1, 1, 7, 2, 0},
    {"玛尔加尼斯", 60, 3, 1, 1, 1, 2, 1, 0},
    {"奥妮克希亚的巢穴", 60, 5, 2, 3, 8, 11, 4, 2},
    {"安其拉废墟", 60, 5, 11, 43, 46, 142, 3, 0},
    {"安其拉神殿前", 60, 5, 8, 23, 27, 75, 13, 0},
    {"艾索雷葛斯的巢穴", 60, 5, 2, 3, 8, 11, 4, 2},
    {"熔火之心", 60, 5, 18, 50, 78, 160, 108, 0},
    {"黑翼之巢", 60, 5, 13, 28, 53, 106, 24, 0},
    {"哀嚎洞穴", 18, 3, 17, 51, 95, 4, 2, 0},
    {"死亡矿井", 20, 3, 14, 34, 67, 11, 2, 0},
    {"暴风城监狱", 23, 3, 11, 38, 55, 0, 0, 0},
    {"影牙城堡", 24, 3, 16, 60, 94, 8, 2, 0},
    {"诺莫瑞根", 28, 3, 11, 38, 76, 7, 6, 0},
    {"剃刀沼泽", 30, 3, 12, 50, 64, 6, 3, 0},
    {"血色修道院", 35, 3, 14, 57, 84, 8, 5, 0},
    {"剃刀高地", 38, 3, 11, 38, 59, 5, 2, 0},
    {"奥达曼", 38, 3, 14, 46, 98, 7, 4, 0},
    {"祖尔法拉克", 45, 3, 12, 38, 70, 8, 4, 0},
    {"玛拉顿", 48, 3, 16, 52, 97, 10, 2, 0},
    {"沉没的神庙", 51, 3, 11, 45, 73, 10, 1, 0},
    {"黑石深渊", 53, 3, 25, 98, 163, 31, 9, 0},
    {"废弃的试验室", 58, 3, 5, 16, 44, 3, 1, 0},
    {"昏暗的洞穴", 58, 3, 5, 14, 37, 4, 1, 0},
    {"黑石塔下层", 58, 3, 14, 60, 108, 16, 2, 7},
    {"黑石塔上层", 60, 4, 9, 45, 63, 12, 4, 7},
    {"厄运之槌东", 58, 3, 8, 31, 50, 10, 2, 0},
    {"厄运之槌北", 58, 3, 8, 33, 61, 13, 2, 0},
    {"厄运之槌西", 58, 3, 8, 22, 48, 13, 2, 0},
    {"斯坦索姆后门", 58, 3, 12, 44, 74, 17, 2, 5},
    {"斯坦索姆正门", 58, 3, 10, 35, 61, 14, 1, 5},
    {"通灵学院", 58, 3, 17, 40, 119, 23, 2, 9},
    {"亚什虫巢", 60, 3, 3, 10, 19, 30, 7, 2},
    {"佐拉虫巢", 60, 3, 3, 10, 19, 30, 7, 2},
    {"雷戈虫巢", 60, 3, 3, 10, 13, 30, 7, 2},
};

struct Counts {
    int waves = 0, groups = 0, monsters = 0, passives = 0, actives = 0;
};

Counts Count(const GuanQiaModel& m) {
    Counts c;
    c.waves = static_cast<int>(m.GuanQiaRecordList->size());
    for (const auto& w : *m.GuanQiaRecordList)
        for (const auto& g : *w->RGuaiWuFenBuList) {
            // A group is one list entry and its monsters are its GCount: "霍格" has 5 groups and 14
            // monsters.
            ++c.groups;
            c.monsters += g->GCount;
            // A null list and an empty one both add nothing, so these sums can't tell them apart;
            // UnsetAndEmptySkillListsStayApart does that.
            if (g->GSkillList_BeiDong) c.passives += static_cast<int>(g->GSkillList_BeiDong->size());
            if (g->GSkillList_ZhuDong) c.actives += static_cast<int>(g->GSkillList_ZhuDong->size());
        }
    return c;
}

TEST_F(StageTest, EveryStageOfTheIndexBuildsWithItsShape) {
    ASSERT_EQ(std::size(kIndex), 40u);
    for (const IndexRow& row : kIndex) {
        SCOPED_TRACE(row.key);
        // Roll 100 loses, which fits an index counted without the rare boss.
        const auto m = Build(row.key, 100);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->GuanQiaName, row.key);
        EXPECT_EQ(m->GuanQiaLevel, row.level);
        EXPECT_EQ(m->GuanQiaNanDu, row.nanDu);
        const Counts c = Count(*m);
        EXPECT_EQ(c.waves, row.waves);
        EXPECT_EQ(c.groups, row.groups);
        EXPECT_EQ(c.monsters, row.monsters);
        EXPECT_EQ(c.passives, row.passives);
        EXPECT_EQ(c.actives, row.actives);
        for (const auto& w : *m->GuanQiaRecordList) {
            EXPECT_EQ(w->RLevel, 0);
            ASSERT_TRUE(w->RGuaiWuFenBuList);
            // The sums above would not reveal a wave without groups if another wave held more than
            // its share.
            EXPECT_FALSE(w->RGuaiWuFenBuList->empty());
        }
    }
}

// The rare roll moves one group in and out of one wave of ten stages, and touches nothing else.
TEST_F(StageTest, OnlyTheRareWaveFollowsTheRoll) {
    for (const IndexRow& row : kIndex) {
        SCOPED_TRACE(row.key);
        // 31 is the lowest losing roll and 1 a winning one. The forced build below uses the losing
        // 100, so where there is a rare boss it matches only if the flag overrides the roll.
        const auto lost = stagetest::DescribeStage(*Build(row.key, 31));
        const auto won = stagetest::DescribeStage(*Build(row.key, 1));
        EXPECT_EQ(stagetest::DescribeStage(*Build(row.key, 100, true)), won);
        ASSERT_EQ(lost.size(), won.size());
        for (std::size_t i = 0; i < lost.size(); ++i) {  // [0] is the stage itself, [i] wave i
            // rareWave 0 marks a stage without a rare boss, where every entry must match, the
            // stage's own at index 0 included. In "黑石塔下层" wave 7 is the only one allowed to
            // differ.
            if (row.rareWave == 0 || static_cast<int>(i) != row.rareWave) {
                EXPECT_EQ(lost[i], won[i]) << "wave " << i;
                continue;
            }
            // Fatal, because std::equal reads as many entries of won as lost has. With one entry
            // more and the same start, the extra entry must be the last.
            ASSERT_EQ(won[i].size(), lost[i].size() + 1);
            EXPECT_TRUE(std::equal(lost[i].begin(), lost[i].end(), won[i].begin()));
        }
    }
}

struct RareRow {
    const char* key;
    int wave;
    const char* name;
    const char* monsterKey;
    float factor;
    int passives;
    const char* active;  // null: an empty active list
};

// Ten rows with 5 * 2 + 5 * 4 = 30 passives and 5 actives, which is the gap between the two sets
// of totals in the last test: 853 to 883 and 245 to 250.
const RareRow kRare[] = {
    {"黑石塔下层", 7, "水晶之牙{稀有}", "蜘蛛", 1.0f, 2, nullptr},
    {"黑石塔上层", 7, "杰德{稀有}", "兽人战士", 1.0f, 2, nullptr},
    {"通灵学院", 9, "维克图斯{稀有}", "骷髅法师", 1.0f, 2, nullptr},
    {"斯坦索姆正门", 5, "弗雷斯特恩{稀有}", "僵尸", 1.0f, 2, nullptr},
    {"斯坦索姆后门", 5, "石脊{稀有}", "石像鬼", 1.0f, 2, nullptr},
    {"亚什虫巢", 2, "亚什伊尔{稀有}", "异种虫母", 2.0f, 4, "隐觅"},
    {"佐拉虫巢", 2, "佐拉索尔{稀有}", "异种爬虫", 2.0f, 4, "隐觅"},
    {"雷戈虫巢", 2, "雷戈莱尔{稀有}", "异种飞虫", 2.0f, 4, "隐觅"},
    {"艾索雷葛斯的巢穴", 2, "艾索拉雷斯{稀有}", "龙兽首领", 2.0f, 4, "重殴"},
    {"奥妮克希亚的巢穴", 2, "奥尔安多拉{稀有}", "巨龙首领", 2.0f, 4, "火龙吐息"},
};

TEST_F(StageTest, ForcedRareBossIsTheLastGroupOfItsWave) {
    for (const RareRow& r : kRare) {
        SCOPED_TRACE(r.key);
        const auto m = Build(r.key, 100, true);
        ASSERT_TRUE(m);
        ASSERT_GE(static_cast<int>(m->GuanQiaRecordList->size()), r.wave);
        // The wave at that position carries that number.
        const auto& wave = (*m->GuanQiaRecordList)[r.wave - 1];
        EXPECT_EQ(wave->ROrder, r.wave);
        const auto& g = wave->RGuaiWuFenBuList->back();
        EXPECT_EQ(g->GName, r.name);
        EXPECT_EQ(g->GName_Base, r.monsterKey);
        EXPECT_EQ(g->GType, "首领");
        EXPECT_EQ(g->GCount, 1);
        // 60 holds for all ten, also in stages of level 58 such as "通灵学院".
        EXPECT_EQ(g->GLevel, 60);
        EXPECT_EQ(g->GJiaCheng, r.factor);
        ASSERT_TRUE(g->GSkillList_BeiDong);
        ASSERT_TRUE(g->GSkillList_ZhuDong);
        EXPECT_EQ(static_cast<int>(g->GSkillList_BeiDong->size()), r.passives);
        // Both lists are known to be set by now, so a null r.active stands for an empty list,
        // never for an unset one.
        if (r.active) {
            ASSERT_EQ(g->GSkillList_ZhuDong->size(), 1u);
            EXPECT_EQ((*g->GSkillList_ZhuDong)[0]->SName, r.active);
        } else {
            EXPECT_TRUE(g->GSkillList_ZhuDong->empty());
        }
    }
}

// Totals over the whole catalogue, tallied from the built stages.
struct Tally {
    Counts c;
    std::map<std::string, int> tiers;
    int levelZero = 0;
    std::set<std::string> monsterKeys;
};

// The callback picks the roll and the flag, and it is a std::function since it captures the
// fixture. It must return a stage for every key of kIndex, because the result is dereferenced at
// once.
Tally TallyAll(const std::function<Ref<GuanQiaModel>(const char*)>& build) {
    Tally out;
    for (const IndexRow& row : kIndex) {
        const auto m = build(row.key);
        const Counts c = Count(*m);
        out.c.waves += c.waves;
        out.c.groups += c.groups;
        out.c.monsters += c.monsters;
        out.c.passives += c.passives;
        out.c.actives += c.actives;
        for (const auto& w : *m->GuanQiaRecordList)
            for (const auto& g : *w->RGuaiWuFenBuList) {
                ++out.tiers[g->GType];
                if (g->GLevel == 0) ++out.levelZero;
                out.monsterKeys.insert(g->GName_Base);
            }
    }
    return out;
}

TEST_F(StageTest, CatalogueTotalsWithoutAndWithEveryRareBoss) {
    const Tally plain = TallyAll([this](const char* k) { return Build(k, 31); });
    EXPECT_EQ(plain.c.waves, 354);
    EXPECT_EQ(plain.c.groups, 1177);
    EXPECT_EQ(plain.c.monsters, 2052);
    EXPECT_EQ(plain.c.passives, 853);
    EXPECT_EQ(plain.c.actives, 245);
    // One call per skill in the lists, 1098 in all, so no maker result was dropped.
    EXPECT_EQ(calls.size(), 853u + 245u);

    // Without this the second call count would be 1098 + 1133 instead of 1133.
    calls.clear();
    const Tally rare = TallyAll([this](const char* k) { return Build(k, 100, true); });
    EXPECT_EQ(rare.c.waves, 354);
    EXPECT_EQ(rare.c.groups, 1187);
    // Each rare boss is one group with a GCount of 1, so groups and monsters both grow by ten
    // while the waves stay at 354.
    EXPECT_EQ(rare.c.monsters, 2062);
    EXPECT_EQ(rare.c.passives, 883);
    EXPECT_EQ(rare.c.actives, 250);
    EXPECT_EQ(calls.size(), 883u + 250u);
    // Tiers count groups and not monsters: 85 + 740 + 156 + 165 + 41 = 1187.
    const std::map<std::string, int> tiers{{"普通", 85}, {"精英", 740}, {"队长", 156}, {"首领", 165}, {"元帅", 41}};
    EXPECT_EQ(rare.tiers, tiers);
    EXPECT_EQ(rare.levelZero, 838);

    // 134 monster keys over 121 kinds; 20 keys name kind|race|size.
    std::set<std::string> kinds;
    int withRace = 0;
    for (const std::string& k : rare.monsterKeys) {
        const auto bar = k.find('|');
        // Without a bar find() gives npos and substr() returns the whole key; with one, only the
        // part before the first bar counts as the kind.
        kinds.insert(k.substr(0, bar));
        if (bar == std::string::npos) continue;
        ++withRace;
        EXPECT_EQ(std::count(k.begin(), k.end(), '|'), 2) << k;
    }
    EXPECT_EQ(rare.monsterKeys.size(), 134u);
    EXPECT_EQ(kinds.size(), 121u);
    EXPECT_EQ(withRace, 20);
}

}  // namespace
