// Random stages of exploration points, the boss cache and the random boss wave, on the real
// stage catalogue and a scripted game stream.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/BaseManager.h"
#include "content/GuanQiaModelManager.h"
#include "content/GuanQiaTable.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "rules_test_support.h"

namespace {

using FenBu = GuanQiaModel::GuaiWuFenBuModel;

class StageGenTest : public rulestest::CatalogueTest {
protected:
    // Scans whatever the recent log still holds, so a loop that judges errors case by case must
    // clear the log before each case.
    bool LoggedError() const {
        for (const auto& [t, m] : eng::Log::Recent())
            if (t == eng::LogType::Error) return true;
        return false;
    }
    // The manager is a shared instance whose boss cache outlives a single test, so no test may
    // assume that it starts unbuilt.
    GuanQiaModelManager& mgr() { return GuanQiaModelManager::GetInstrance(); }
};

// "shown name/tier" of every group of a wave.
std::vector<std::string> Groups(const GuanQiaModel::GuanQiaRecordModel& w) {
    std::vector<std::string> out;
    for (const auto& g : *w.RGuaiWuFenBuList) out.push_back(g->GName_Base + "_" + g->GName + "/" + g->GType);
    return out;
}

TEST_F(StageGenTest, WorkedDistributionFillsTwoWavesOfThreeAndRetriesEmptyDraws) {
    // Rolls come in pairs (monster, tier). 41 to 100 draw nothing and are simply asked again.
    Script({20, 50, 35, 1, 80, 50, 40, 3,  // wave 1: wolf, spider, nothing, spider
            1, 100, 30, 100, 31, 100});    // wave 2: wolf, wolf, spider
    // The weights stack up in order: 30 gives the wolf rolls 1 to 30, and 10 more gives the spider
    // 31 to 40. In wave 1, 20 is a wolf and 35 a spider, 80 hits nothing and its tier roll 50 is
    // lost with it, then 40 is a spider again. The tier rolls 50, 1 and 3 become 普通, 精英 and 银英.
    const auto stage = mgr().CreateGuanQiaModelBySuiJi("随机", 23, 1, "3,3", "狼_癞皮狼_30,蜘蛛_森林蜘蛛_10");
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->GuanQiaName, "随机");
    EXPECT_EQ(stage->GuanQiaLevel, 23);
    EXPECT_EQ(stage->GuanQiaNanDu, 1);
    ASSERT_EQ(stage->GuanQiaRecordList->size(), 2u);
    const auto& w1 = *stage->GuanQiaRecordList->at(0);
    const auto& w2 = *stage->GuanQiaRecordList->at(1);
    EXPECT_EQ(w1.ROrder, 1);
    EXPECT_EQ(w2.ROrder, 2);
    EXPECT_EQ(Groups(w1), (std::vector<std::string>{"狼_癞皮狼/普通", "蜘蛛_森林蜘蛛/精英", "蜘蛛_森林蜘蛛/银英"}));
    EXPECT_EQ(Groups(w2), (std::vector<std::string>{"狼_癞皮狼/普通", "狼_癞皮狼/普通", "蜘蛛_森林蜘蛛/普通"}));
    // Fourteen values make seven pairs: six for the groups and one for the empty draw. An empty
    // queue shows that the retry cost exactly one pair.
    EXPECT_EQ(random->Pending(), 0u);
    const FenBu& g = *w1.RGuaiWuFenBuList->at(0);
    EXPECT_EQ(g.GCount, 1);
    // A drawn group does not carry the stage's level 23; its own level stays 0.
    EXPECT_EQ(g.GLevel, 0);
    EXPECT_FLOAT_EQ(g.GJiaCheng, 1.0f);
    EXPECT_EQ(g.GSkillList_BeiDong, nullptr);
    EXPECT_EQ(g.GSkillList_ZhuDong, nullptr);
}

TEST_F(StageGenTest, DistributionPiecesAreReadFirstKeyWins) {
    struct Case {
        const char* fenBu;
        std::vector<double> rolls;  // monster and tier rolls for a one-group wave
        const char* drawn;          // GName_Base_GName of the group, or "" for no wave at all
    };
    // Weights add up even when negative: in the "-10" row the wolf ends at -10 and the spider at
    // -10 + 20 = 10, so a roll of 10 is the highest that still draws the spider. In the first row,
    // 50 misses the wolf's 30 and costs a pair, then 30 hits.
    const std::vector<Case> cases = {
        // The repeat of a key is skipped: its 70 would have let 50 draw.
        {"狼_甲_30,狼_甲_70", {50, 50, 30, 50}, "狼_甲"},
        {"狼_甲_x", {}, ""},
        {"狼_甲", {}, ""},                           // too few parts
        {"狼_甲,蜘蛛_乙_ +40 ", {40, 50}, "蜘蛛_乙"},   // blanks and sign around the weight
        {"狼_甲_30_多余", {30, 50}, "狼_甲"},          // parts past the third ignored
        {"狼_甲_-10,蜘蛛_乙_20", {10, 50}, "蜘蛛_乙"},  // a negative weight still counts
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fenBu);
        // Values must be queued before the stage is created, because creation draws them at once.
        for (double v : c.rolls) random->Push(v);
        const auto stage = mgr().CreateGuanQiaModelBySuiJi("随机", 10, 1, "1", c.fenBu);
        if (std::string(c.drawn).empty()) {
            EXPECT_TRUE(stage->GuanQiaRecordList->empty());
        } else {
            ASSERT_EQ(stage->GuanQiaRecordList->size(), 1u);
            const auto& g = *stage->GuanQiaRecordList->at(0)->RGuaiWuFenBuList->at(0);
            EXPECT_EQ(g.GName_Base + "_" + g.GName, c.drawn);
        }
        EXPECT_EQ(random->Pending(), 0u);
        // A distribution with no usable piece ends quietly with no waves. That differs from
        // well-formed pieces whose weights can never draw, which do log an error.
        EXPECT_FALSE(LoggedError());
    }
}

// An entry that is zero, negative, blank or not a number makes no wave but still uses up its
// position: "2,x,1" gives waves 1 and 3, not 1 and 2.
TEST_F(StageGenTest, WaveOrderKeepsThePositionOfEachEntry) {
    const std::vector<std::tuple<const char*, std::vector<int>>> cases = {
        {"0,2", {2}},
        {"2,x,1", {1, 3}},
        {"-1,,3", {3}},
    };
    for (const auto& [boci, orders] : cases) {
        SCOPED_TRACE(boci);
        // A weight of 100 covers the whole roll range, so the monster is certain and the rolls
        // need no script.
        const auto stage = mgr().CreateGuanQiaModelBySuiJi("随机", 10, 2, boci, "狼_甲_100");
        std::vector<int> got;
        for (const auto& w : *stage->GuanQiaRecordList) got.push_back(w->ROrder);
        EXPECT_EQ(got, orders);
    }
}

// A damaged point's waves are played at 20 waves of 20 groups, with one error line, instead of
// filling memory for ever; the tables' own waves (at most 7 of 9) stay as they are.
TEST_F(StageGenTest, WavesBeyondTwentyOrOfMoreThanTwentyGroupsAreHeldThere) {
    // One entry plus 999 more asks for 1000 waves of one group, which tests the limit on waves
    // apart from the limit on groups.
    std::string thousand = "1";
    for (int i = 0; i < 999; ++i) thousand += ",1";
    const struct { std::string boci; std::size_t waves; std::size_t lastGroups; } cases[] = {
        {"2147483647", 1, 20},
        {"3,21", 2, 20},
        {thousand, 20, 1},
        {"7,6,8,7,7,8,9", 7, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boci.substr(0, 20));
        // Without this, the error of an earlier case would still be found in the last case, which
        // expects none.
        eng::Log::ClearRecent();
        const auto stage = mgr().CreateGuanQiaModelBySuiJi("随机", 10, 2, c.boci, "狼_甲_100");
        ASSERT_EQ(stage->GuanQiaRecordList->size(), c.waves);
        EXPECT_EQ(stage->GuanQiaRecordList->back()->RGuaiWuFenBuList->size(), c.lastGroups);
        // The row with 7 waves is the one within both limits, so its wave count doubles as the
        // mark for "no error expected".
        EXPECT_EQ(LoggedError(), c.waves != 7);
    }
}

TEST_F(StageGenTest, TierFollowsDifficultyAndSecondRoll) {
    // The rolls sit on both sides of the tier borders. At difficulty 3, for example, 2 is still
    // 首领, 3 to 7 are 银英, 8 to 68 are 精英 and 69 is 普通. Difficulties 0 and 5 have no tiers and give
    // no group.
    const std::vector<std::tuple<int, int, const char*>> cases = {
        {1, 1, "精英"}, {1, 2, "银英"}, {1, 4, "银英"}, {1, 5, "普通"}, {1, 100, "普通"},
        {2, 1, "首领"}, {2, 5, "银英"}, {2, 6, "精英"}, {2, 34, "精英"}, {2, 35, "普通"},
        {3, 2, "首领"}, {3, 3, "银英"}, {3, 7, "银英"}, {3, 8, "精英"}, {3, 68, "精英"}, {3, 69, "普通"},
        {4, 4, "首领"}, {4, 5, "银英"}, {4, 10, "银英"}, {4, 11, "精英"}, {4, 100, "精英"},
        {0, 50, ""}, {5, 1, ""},
    };
    OrderedDict<int> table;
    table.Set("狼_甲", 100);
    for (const auto& [nanDu, r2, tier] : cases) {
        SCOPED_TRACE(std::to_string(nanDu) + "/" + std::to_string(r2));
        // The first value, 1, falls inside the single entry's weight of 100, so the outcome
        // depends on the tier roll alone.
        Script({1, static_cast<double>(r2)});
        const auto g = mgr().GetGuaiWuFenBuModelByTiaoJian(table, nanDu);
        if (std::string(tier).empty()) {
            EXPECT_EQ(g, nullptr);
        } else {
            ASSERT_TRUE(g);
            EXPECT_EQ(g->GType, tier);
        }
        // Both values are used up even at difficulties 0 and 5, where no group comes back.
        EXPECT_EQ(random->Pending(), 0u);
    }
}

TEST_F(StageGenTest, PickRollsTwiceEvenWhenNothingIsDrawn) {
    OrderedDict<int> table;
    table.Set("狼_甲", 10);
    // 11 lies just past the weight of 10, so nothing is drawn, yet 50 is taken as the tier roll
    // and 99 alone is left. Scripts written in pairs rely on this; a skipped tier roll would shift
    // all later values.
    Script({11, 50, 99});
    EXPECT_EQ(mgr().GetGuaiWuFenBuModelByTiaoJian(table, 1), nullptr);
    EXPECT_EQ(random->Pending(), 1u);
}

TEST_F(StageGenTest, InputsThatCanNeverDrawGiveNoWavesAndAnError) {
    // Since empty draws are asked again, such inputs would loop without end if they were not
    // refused first. Difficulty 7 and 0 have no tier; in the last row the weights stack to -5 and
    // then 0, below the lowest roll of 1.
    const std::vector<std::tuple<int, const char*>> cases = {
        {7, "狼_甲_30"},
        {0, "狼_甲_30"},
        {1, "狼_甲_0,蜘蛛_乙_0"},
        {2, "狼_甲_-5,蜘蛛_乙_5"},
    };
    for (const auto& [nanDu, fenBu] : cases) {
        SCOPED_TRACE(fenBu);
        eng::Log::ClearRecent();
        const auto stage = mgr().CreateGuanQiaModelBySuiJi("随机", 10, nanDu, "2,3", fenBu);
        ASSERT_TRUE(stage);
        // The stage object itself is still returned; just its wave list is empty.
        EXPECT_TRUE(stage->GuanQiaRecordList->empty());
        EXPECT_TRUE(LoggedError());
    }
}

// A stream that counts its draws, for telling whether stages were built.
class CountingRandom : public eng::RandomSource {
public:
    std::uint64_t NextU64() override { return inner_.NextU64(); }
    // Counts ranged draws alone; raw values taken through NextU64 do not change the count.
    int Range(int lo, int hi) override {
        ++draws;
        return inner_.Range(lo, hi);
    }
    int draws = 0;

private:
    eng::SeededRandom inner_{7};
};

// What the catalogue's rows say the cache must hold: the first boss group of each name over
// the 38 stages in lookup order, rare bosses included.
std::map<std::string, std::string> ExpectedBosses() {
    // The order matters: a boss name that occurs in several stages is kept from the first one, so
    // this list has to follow the order in which the manager builds its cache.
    const char* keys[] = {"安其拉神殿前", "安其拉废墟", "雷戈虫巢", "佐拉虫巢", "亚什虫巢", "昏暗的洞穴",
                          "废弃的试验室", "艾索雷葛斯的巢穴", "奥妮克希亚的巢穴", "黑翼之巢", "熔火之心",
                          "厄运之槌北", "厄运之槌东", "厄运之槌西", "斯坦索姆后门", "斯坦索姆正门", "通灵学院",
                          "黑石塔上层", "黑石塔下层", "黑石深渊", "沉没的神庙", "玛拉顿", "祖尔法拉克", "剃刀高地",
                          "剃刀沼泽", "奥达曼", "血色修道院", "诺莫瑞根", "影牙城堡", "暴风城监狱", "哀嚎洞穴",
                          "死亡矿井", "玛尔加尼斯", "长颈龙", "老瞎眼", "泰兰·弗丁", "提里奥·弗丁", "霍格"};
    std::map<std::string, std::string> out;
    auto take = [&out](const content::GuanQiaGroupRow& g) {
        const std::string type = g.gType;
        // "霍格" is accepted by name because its tier is 精英, which the tier test would turn away.
        // The emplace below leaves an existing entry alone, and that is what makes the first boss
        // win.
        if (std::string(g.gName) == "霍格" || type == "首领" || type == "元帅")
            out.emplace(g.gName, std::string(g.gNameBase) + "/" + type + "/" + std::to_string(g.gLevel));
    };
    for (const char* key : keys) {
        const content::GuanQiaStageRow* row = content::FindGuanQiaRow(key);
        EXPECT_TRUE(row) << key;
        if (!row) continue;
        for (const auto& w : row->waves) {
            for (const auto& g : w.groups) take(g);
            // A rare boss is taken after the ordinary groups of the wave with the same order
            // number, so an ordinary group of the same name goes first.
            if (row->rareBoss.rOrder == w.rOrder) take(row->rareBoss.group);
        }
    }
    return out;
}

TEST_F(StageGenTest, BossCacheHoldsTheFirstBossOfEachNameAndIsBuiltOnce) {
    auto counting = std::make_shared<CountingRandom>();
    eng::ScopedGameRandom guard(counting);
    // Must be read before the first lookup, because that lookup builds the cache and would make
    // the count positive.
    const bool builtBefore = GuanQiaModelManager::BossMsgCount() > 0;
    const auto hogger = mgr().GetGuaiWuFenBuModelByGName("霍格");
    // One rare roll per stage built; another test may have built the cache already.
    if (!builtBefore) {
        EXPECT_EQ(counting->draws, 38);
    }

    const std::map<std::string, std::string> expected = ExpectedBosses();
    // Equal sizes together with a successful lookup of each expected name rule out extra entries
    // in the cache.
    EXPECT_EQ(GuanQiaModelManager::BossMsgCount(), expected.size());
    for (const auto& [name, what] : expected) {
        const auto g = mgr().GetGuaiWuFenBuModelByGName(name);
        ASSERT_TRUE(g) << name;
        EXPECT_EQ(g->GName_Base + "/" + g->GType + "/" + std::to_string(g->GLevel), what) << name;
    }
    ASSERT_TRUE(hogger);
    EXPECT_EQ(hogger->GType, "精英");
    ASSERT_TRUE(hogger->GSkillList_BeiDong);
    EXPECT_EQ(hogger->GSkillList_BeiDong->size(), 1u);
    EXPECT_EQ(mgr().GetGuaiWuFenBuModelByGName("河爪豺狼人"), nullptr);
    EXPECT_EQ(mgr().GetGuaiWuFenBuModelByGName("不存在的首领"), nullptr);

    // Building a stage costs a draw, so a count that stays at zero shows that the repeated lookup
    // built nothing.
    counting->draws = 0;
    mgr().GetGuaiWuFenBuModelByGName("霍格");
    EXPECT_EQ(counting->draws, 0);
}

TEST_F(StageGenTest, BossLookupHandsOutCopiesTheCacheKeeps) {
    const auto first = mgr().GetGuaiWuFenBuModelByGName("霍格");
    ASSERT_TRUE(first && first->GSkillList_BeiDong && !first->GSkillList_BeiDong->empty());
    first->GType = "普通";
    // The skill is changed before the list is cleared, so both depths are tested: a copy that
    // shared the list would come back empty, and one that shared the skill objects would return
    // the value -1.
    first->GSkillList_BeiDong->front()->SValue = -1;
    first->GSkillList_BeiDong->clear();
    const auto second = mgr().GetGuaiWuFenBuModelByGName("霍格");
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GType, "精英");
    ASSERT_EQ(second->GSkillList_BeiDong->size(), 1u);
    EXPECT_GT(second->GSkillList_BeiDong->front()->SValue, 0);
}

// The ROrder of every wave of a stage row that holds a boss group (rare boss left out).
std::vector<int> BossWaveOrders(const content::GuanQiaStageRow& row) {
    std::vector<int> out;
    for (const auto& w : row.waves)
        for (const auto& g : w.groups)
            if (std::string(g.gName) == "霍格" || std::string(g.gType) == "首领" || std::string(g.gType) == "元帅") {
                out.push_back(w.rOrder);
                // A wave counts once however many bosses it holds; otherwise the positions in this
                // list would not match the index drawn among boss waves.
                break;
            }
    return out;
}

TEST_F(StageGenTest, RandomBossWavePicksAmongBossWavesWithTheStageLevel) {
    const content::GuanQiaStageRow* chosen = nullptr;
    for (const auto* row : content::AllGuanQiaRows())
        if (BossWaveOrders(*row).size() >= 2 && row->rareBoss.rOrder == 0) {
            chosen = row;
            break;
        }
    ASSERT_TRUE(chosen) << "no stage with two boss waves and no rare boss";
    const std::vector<int> orders = BossWaveOrders(*chosen);
    for (std::size_t i = 0; i < orders.size(); ++i) {
        // The first value goes to the rare-boss roll made while the stage is built, the second is
        // the zero-based index among the boss waves. With i = 1 the second entry of the order list
        // must come back.
        Script({100, static_cast<double>(i)});
        const auto w = mgr().GetSuiJiGuanQiaRecordModelByFName(chosen->guanQiaName);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->ROrder, orders[i]);
        EXPECT_EQ(w->RLevel, chosen->guanQiaLevel);
        EXPECT_EQ(random->Pending(), 0u);
    }
}

TEST_F(StageGenTest, RandomBossWaveOfASingleBossWaveDrawsNoIndex) {
    // 100 serves the rare-boss roll. 55 would be the index, but with a single boss wave there is
    // nothing to choose, so it must still be queued at the end.
    Script({100, 55});
    const auto w = mgr().GetSuiJiGuanQiaRecordModelByFName("霍格");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ROrder, 4);
    EXPECT_EQ(w->RLevel, 10);
    EXPECT_EQ(random->Pending(), 1u);
}

TEST_F(StageGenTest, RandomBossWaveOfAnUnknownStageIsNoneWithAnError) {
    // An unknown stage name gives null, so callers have to check the result before they use the
    // wave.
    EXPECT_EQ(mgr().GetSuiJiGuanQiaRecordModelByFName("没有的关卡"), nullptr);
    EXPECT_TRUE(LoggedError());
}

}  // namespace
