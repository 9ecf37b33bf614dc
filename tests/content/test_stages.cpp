// The stage factory: lookup by exact key, the rare roll, fresh objects on every call, and the
// content details that a hand-typed table gets wrong most easily.
#include <algorithm>
#include <set>

#include "content/GuanQiaTable.h"
#include "stage_test_support.h"

namespace {

using stagetest::SkillCall;
using stagetest::StageTest;
using stagetest::WaveByOrder;
using FenBu = GuanQiaModel::GuaiWuFenBuModel;

// Drives the stage factory by key and checks the tree it returns: a stage, its numbered waves,
// their monster groups and the groups' skill lists. The fixture's Build() runs one lookup with a
// given roll, random holds scripted rolls, and calls logs the skill maker calls in order, so a
// test that studies a second build alone clears it first. Null, empty and filled skill lists are
// told apart. Collect() and DescribeStage() serve to show that two builds share no object and that
// changing one leaves the other alone.
TEST_F(StageTest, KeysThatNameNoStageGiveNullButStillDrawTheRoll) {
    // Near misses of real keys: a blank at either end, other dot characters in "提里奥·弗丁", "安其拉神殿后"
    // for "安其拉神殿前". Null and empty strings must give null too.
    const Str keys[] = {"纳克萨玛斯", "安其拉", "安其拉神殿后", "", Str(), "霍格 ", " 霍格",
                        "提里奥.弗丁", "提里奥・弗丁", "提里奥·弗丁 "};
    for (const Str& key : keys) {
        SCOPED_TRACE(key.IsNull() ? std::string("(null)") : "[" + key.str() + "]");
        // Two values go in and one must be left, which proves exactly one draw: none would leave
        // 2.
        random->Push(1);
        random->Push(1);
        EXPECT_FALSE(GuanQiaModelManager::GetInstrance().GetGuanQiaModelByName(key, true));
        EXPECT_EQ(random->Pending(), 1u);
        random->Range(0, 1);  // drop the spare value
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(StageTest, AStageKeyDrawsExactlyOneRoll) {
    // The index in test_stages_index.cpp gives this stage no rare wave, yet its lookup still takes
    // a roll.
    random->Push(50);
    random->Push(50);
    EXPECT_TRUE(GuanQiaModelManager::GetInstrance().GetGuanQiaModelByName("熔火之心", false));
    EXPECT_EQ(random->Pending(), 1u);
}

TEST_F(StageTest, HuoGeInFull) {
    const auto m = Build("霍格", 1, true);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GuanQiaName, "霍格");
    EXPECT_EQ(m->GuanQiaLevel, 10);
    EXPECT_EQ(m->GuanQiaNanDu, 2);
    ASSERT_EQ(m->GuanQiaRecordList->size(), 4u);
    // With "霍格" himself in the last wave these make 3 + 4 + 4 + 2 + 1 = 14 monsters, the figure in
    // the index of test_stages_index.cpp.
    const int counts[] = {3, 4, 4, 2};
    for (int i = 0; i < 4; ++i) {
        const auto& w = (*m->GuanQiaRecordList)[i];
        EXPECT_EQ(w->ROrder, i + 1);
        EXPECT_EQ(w->RLevel, 0);
        ASSERT_EQ(w->RGuaiWuFenBuList->size(), i == 3 ? 2u : 1u);
        const FenBu& g = *(*w->RGuaiWuFenBuList)[0];
        EXPECT_EQ(g.GName, "河爪豺狼人");
        EXPECT_EQ(g.GName_Base, "豺狼人近战");
        EXPECT_EQ(g.GType, "普通");
        EXPECT_EQ(g.GCount, counts[i]);
        EXPECT_EQ(g.GLevel, 0);
        EXPECT_EQ(g.GJiaCheng, 1.0f);
        EXPECT_FALSE(g.GSkillList_BeiDong);
        EXPECT_FALSE(g.GSkillList_ZhuDong);
    }
    const FenBu& huoGe = *(*(*m->GuanQiaRecordList)[3]->RGuaiWuFenBuList)[1];
    EXPECT_EQ(huoGe.GName, "霍格");
    EXPECT_EQ(huoGe.GName_Base, "豺狼人近战");
    EXPECT_EQ(huoGe.GType, "精英");
    EXPECT_EQ(huoGe.GCount, 1);
    EXPECT_EQ(huoGe.GLevel, 11);
    EXPECT_EQ(huoGe.GJiaCheng, 1.0f);
    ASSERT_TRUE(huoGe.GSkillList_BeiDong);
    ASSERT_EQ(huoGe.GSkillList_BeiDong->size(), 1u);
    EXPECT_EQ((*huoGe.GSkillList_BeiDong)[0]->SkillName_base, "连击提高&");
    EXPECT_FALSE(huoGe.GSkillList_ZhuDong);
    // The whole log is compared, so this also shows that no other group made a skill. 'P' marks a
    // passive and 'A' an active, followed by the arguments the maker received.
    EXPECT_EQ(calls, (std::vector<SkillCall>{{'P', "连击提高&", 11, "中", 2.0f}}));
}

TEST_F(StageTest, BossSkillsAreMadePassivesFirstWithTheirOwnArguments) {
    // "老瞎眼" fights at level 20 but makes its skills at 22.
    const auto m = Build("老瞎眼", 100);
    ASSERT_TRUE(m);
    EXPECT_EQ((*(*m->GuanQiaRecordList)[0]->RGuaiWuFenBuList)[0]->GLevel, 20);
    const std::vector<SkillCall> want{{'P', "免疫自然伤", 22, "小", 2.0f},
                                      {'P', "每10秒进入隐觅状态&秒", 22, "小", 2.0f},
                                      {'A', "召唤鱼人", 22, "小", 0.0f}};
    EXPECT_EQ(calls, want);

    // Off-pattern arguments reach the factory as written.
    calls.clear();
    Build("黑翼之巢", 100);
    EXPECT_NE(std::find(calls.begin(), calls.end(), SkillCall{'P', "免疫流血", 66, "巨", 6.0f}), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), SkillCall{'P', "攻击有&概率使目标禁锢", 67, "巨", 6.0f}), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), SkillCall{'A', "召唤龙兽", 66, "巨", 20.0f}), calls.end());
}

TEST_F(StageTest, HeiShiTaXiaCengWaveSevenTakesItsRareBossAtThirtyNotAtThirtyOne) {
    // 30 is the highest roll that wins and 31 the lowest that loses.
    const auto won = Build("黑石塔下层", 30);
    const auto lost = Build("黑石塔下层", 31);
    ASSERT_TRUE(won && lost);
    // Looked up by ROrder and not by position, since the two can differ.
    const auto wonWave = WaveByOrder(*won, 7);
    const auto lostWave = WaveByOrder(*lost, 7);
    ASSERT_TRUE(wonWave && lostWave);
    ASSERT_EQ(lostWave->RGuaiWuFenBuList->size(), 2u);
    ASSERT_EQ(wonWave->RGuaiWuFenBuList->size(), 3u);
    const FenBu& rare = *wonWave->RGuaiWuFenBuList->back();
    EXPECT_EQ(rare.GName, "水晶之牙{稀有}");
    EXPECT_EQ(rare.GName_Base, "蜘蛛");
    ASSERT_TRUE(rare.GSkillList_BeiDong && rare.GSkillList_ZhuDong);
    EXPECT_EQ(rare.GSkillList_BeiDong->size(), 2u);
    EXPECT_TRUE(rare.GSkillList_ZhuDong->empty());
    for (const auto& g : *lostWave->RGuaiWuFenBuList) EXPECT_NE(g->GName, "水晶之牙{稀有}");
}

TEST_F(StageTest, TongLingXueYuanLastWaveIsNumberedEighteen) {
    const auto m = Build("通灵学院", 100);
    ASSERT_TRUE(m);
    std::vector<int> orders;
    for (const auto& w : *m->GuanQiaRecordList) orders.push_back(w->ROrder);
    // Seventeen waves with 17 left out of the numbers, so the wave at index 16 has ROrder 18 and a
    // position can't be used as an order.
    EXPECT_EQ(orders, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18}));
}

// Collects every object of a stage, so two results can be shown to share none.
void Collect(const GuanQiaModel& m, std::multiset<const void*>& out) {
    // A multiset keeps repeats, so an address met twice inside one stage remains visible. Lists go
    // in as well as their elements, because a shared list would pass changes on just as a shared
    // skill would.
    out.insert(&m);
    out.insert(m.GuanQiaRecordList.get());
    for (const auto& w : *m.GuanQiaRecordList) {
        out.insert(w.get());
        out.insert(w->RGuaiWuFenBuList.get());
        for (const auto& g : *w->RGuaiWuFenBuList) {
            out.insert(g.get());
            // Null lists are skipped: they can't be walked, and their null addresses would look
            // like one shared object.
            if (g->GSkillList_BeiDong) {
                out.insert(g->GSkillList_BeiDong.get());
                for (const auto& s : *g->GSkillList_BeiDong) out.insert(s.get());
            }
            if (g->GSkillList_ZhuDong) {
                out.insert(g->GSkillList_ZhuDong.get());
                for (const auto& s : *g->GSkillList_ZhuDong) out.insert(s.get());
            }
        }
    }
}

TEST_F(StageTest, EveryCallBuildsItsOwnObjects) {
    // Both stages must be alive together. Had the first been freed, the second could reuse its
    // addresses and seem to share objects.
    const auto a = Build("熔火之心", 1, true);
    const auto b = Build("熔火之心", 1, true);
    ASSERT_TRUE(a && b);
    const auto original = stagetest::DescribeStage(*b);
    std::multiset<const void*> objects;
    Collect(*a, objects);
    const std::set<const void*> unique(objects.begin(), objects.end());
    EXPECT_EQ(unique.size(), objects.size()) << "groups of one stage share an object";
    std::multiset<const void*> others;
    Collect(*b, others);
    for (const void* p : others) EXPECT_EQ(unique.count(p), 0u);

    (*a->GuanQiaRecordList)[0]->RLevel = 60;
    // Each edit hits another layer of the first stage: a wave's level, a group's name, a skill's
    // value, the contents of a skill list and the wave list itself.
    auto& g = *(*(*a->GuanQiaRecordList)[1]->RGuaiWuFenBuList)[0];
    g.GName = "changed";
    (*g.GSkillList_BeiDong)[0]->SValue = 99.0f;
    g.GSkillList_ZhuDong->clear();
    a->GuanQiaRecordList->pop_back();
    EXPECT_EQ(stagetest::DescribeStage(*b), original);
    // A third build shows that the edits did not reach the data the factory builds from.
    EXPECT_EQ(stagetest::DescribeStage(*Build("熔火之心", 1, true)), original);
}

// A skill list a row leaves out is null; one it sets to nothing (NoPassives, NoActives) is empty.
TEST_F(StageTest, UnsetAndEmptySkillListsStayApart) {
    struct Case {
        const char* stage;
        int wave;
        const char* group;
        int passives, actives;  // -1 null, otherwise the list's size
    };
    // Covers both lists null, both empty, passives with a null or an empty active list, and an
    // active list without passives. All are built with roll 100, which adds no rare boss.
    const Case cases[] = {
        {"长颈龙", 1, "长颈龙", 0, 0},
        {"治安官哈迦德", 1, "治安官哈迦德", -1, -1},
        {"治安官杜汉", 1, "治安官杜汉", -1, -1},
        {"通灵学院", 4, "莱斯·霜语", 3, -1},
        {"通灵学院", 2, "血骨傀儡", 2, 0},
        {"安其拉废墟", 1, "虫群守卫钉刺者", 3, -1},
        {"安其拉废墟", 1, "奎兹上尉", 3, 0},
        {"诺莫瑞根", 9, "机械烈焰行者", -1, 1},
        {"黑石深渊", 24, "安格雷尔", -1, -1},
    };
    // Generic because the two lists have different element types. -1 keeps a null list apart from
    // an empty one, which gives 0.
    const auto size = [](const auto& list) { return list ? static_cast<int>(list->size()) : -1; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stage) + " " + c.group);
        const auto m = Build(c.stage, 100);
        ASSERT_TRUE(m);
        const auto w = WaveByOrder(*m, c.wave);
        ASSERT_TRUE(w);
        const auto it = std::find_if(w->RGuaiWuFenBuList->begin(), w->RGuaiWuFenBuList->end(),
                                     [&](const auto& g) { return g->GName == c.group; });
        ASSERT_NE(it, w->RGuaiWuFenBuList->end());
        EXPECT_EQ(size((*it)->GSkillList_BeiDong), c.passives);
        EXPECT_EQ(size((*it)->GSkillList_ZhuDong), c.actives);
    }

    int emptyActives = 0, nullActives = 0;
    const auto ruins = Build("安其拉废墟", 100);
    for (const auto& w : *ruins->GuanQiaRecordList)
        for (const auto& g : *w->RGuaiWuFenBuList) {
            if (!g->GSkillList_ZhuDong) ++nullActives;
            else if (g->GSkillList_ZhuDong->empty()) ++emptyActives;
        }
    // 30 empty and 10 null lists leave 3 of the stage's 43 groups with actives, one each by the
    // index's total of 3.
    EXPECT_EQ(emptyActives, 30);
    EXPECT_EQ(nullActives, 10);
}

TEST_F(StageTest, NamesKeepTheirLeadingBlankAndRepeatsStaySeparate) {
    const auto east = Build("厄运之槌东", 100);
    ASSERT_TRUE(east);
    std::set<std::pair<std::string, std::string>> guardians;
    for (const auto& w : *east->GuanQiaRecordList)
        for (const auto& g : *w->RGuaiWuFenBuList)
            if (g->GName == "扭木守护者" || g->GName == " 扭木守护者") guardians.insert({g->GName, g->GName_Base});
    EXPECT_EQ(guardians, (std::set<std::pair<std::string, std::string>>{{"扭木守护者", "巨树"}, {" 扭木守护者", "树人"}}));

    // Two groups of one name in one wave are two groups.
    const auto gate = Build("斯坦索姆正门", 100);
    const auto& first = *(*gate->GuanQiaRecordList)[0]->RGuaiWuFenBuList;
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0]->GName, "被毁坏的死尸");
    EXPECT_EQ(first[1]->GName, "被毁坏的死尸");
    // Groups merged by name would show a single count of 3.
    EXPECT_EQ(first[0]->GCount, 2);
    EXPECT_EQ(first[1]->GCount, 1);
}

TEST_F(StageTest, ASkillTheFactoryCannotMakeIsLeftOutOfTheList) {
    // A copy of the maker in place, captured by value below. Calling SkillMaker_BeiDong() inside
    // the lambda would reach the lambda itself and never end.
    const auto keep = GuanQiaModelManager::SkillMaker_BeiDong();
    GuanQiaModelManager::SkillMaker_BeiDong() = [keep](const std::string& n, int l, const std::string& c, float v) {
        return n == "免疫自然伤" ? nullptr : keep(n, l, c, v);
    };
    const auto m = Build("老瞎眼", 100);
    ASSERT_TRUE(m);
    const auto& list = (*(*m->GuanQiaRecordList)[0]->RGuaiWuFenBuList)[0]->GSkillList_BeiDong;
    ASSERT_TRUE(list);
    // One of the two passives is gone. A null result leaves no null slot behind, so the second
    // passive moves up to index 0.
    ASSERT_EQ(list->size(), 1u);
    ASSERT_TRUE((*list)[0]);
    EXPECT_EQ((*list)[0]->SkillName_base, "每10秒进入隐觅状态&秒");
}

TEST(StageCatalogue, FortyDistinctKeysInCatalogueOrder) {
    const auto& rows = content::AllGuanQiaRows();
    ASSERT_EQ(rows.size(), 40u);
    std::set<std::string> keys;
    for (const auto* row : rows) {
        keys.insert(row->guanQiaName);
        // Compares addresses: the lookup must return this very row, so a repeated key would fail
        // here for one of its rows.
        EXPECT_EQ(content::FindGuanQiaRow(row->guanQiaName), row);
    }
    EXPECT_EQ(keys.size(), 40u);
    EXPECT_STREQ(rows.front()->guanQiaName, "老瞎眼");
    EXPECT_STREQ(rows.back()->guanQiaName, "雷戈虫巢");
}

}  // namespace
