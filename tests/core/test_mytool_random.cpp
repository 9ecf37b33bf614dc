/*
 * Tests the random rolls, the object copies and the loose conversions of MyTool. The roll tests
 * put a seeded or scripted source in place for their own scope, so that their results repeat. The
 * copy tests compare pointers as well as values, since what a copy shares with its source is the
 * point at issue.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "core/MyTool.h"
#include "core/records/Records.h"

namespace {

TEST(MyToolRoll, IncludesBothBounds) {
    eng::ScopedGameRandom seeded(std::make_shared<eng::SeededRandom>(7));
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(MyTool::RollDianOne(1, 1), 1);
        seen.insert(MyTool::RollDianOne(0, 1));
        // An inclusive bound of INT_MAX leaves no room for computing max + 1 in an int.
        const int big = MyTool::RollDianOne(INT_MAX - 1, INT_MAX);
        EXPECT_GE(big, INT_MAX - 1);
        const float f = MyTool::RollDianOne(2.5f, 3.5f);
        EXPECT_GE(f, 2.5f);
        EXPECT_LE(f, 3.5f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(MyToolRoll, PicksFromAListByItsThreeRules) {
    auto scripted = std::make_shared<eng::ScriptedRandom>();
    eng::ScopedGameRandom use(scripted);
    const auto list = NewList<int>({10, 20, 30, 40});

    // Asking for as many items as the list holds, or more, draws nothing and hands back the same
    // list object.
    EXPECT_EQ(MyTool::RollDianFromList(list, 4), list);  // the caller's own list, untouched
    EXPECT_EQ(MyTool::RollDianFromList(list, 9), list);
    EXPECT_EQ(*list, (std::vector<int>{10, 20, 30, 40}));

    // A count of zero gives a new empty list, so a caller that fills it does not change the
    // source.
    const auto none = MyTool::RollDianFromList(list, 0);
    EXPECT_NE(none, list);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(list->size(), 4u);

    // The scripted numbers are indexes into what is left: 2 takes 30 from {10, 20, 30, 40}, then 0
    // takes 10 from {10, 20, 40}.
    scripted->Push(2);  // 30
    scripted->Push(0);  // then 10
    const auto two = MyTool::RollDianFromList(list, 2);
    EXPECT_EQ(*two, (std::vector<int>{30, 10}));
    EXPECT_EQ(*list, (std::vector<int>{20, 40}));  // the drawn ones left the caller's list

    // A null list yields an empty list and not null, so callers can iterate over the result.
    EXPECT_TRUE(MyTool::RollDianFromList(List<int>{}, 3)->empty());
}

TEST(MyToolRoll, DrawsAreDistinctEvenWithRepeatedValues) {
    eng::ScopedGameRandom seeded(std::make_shared<eng::SeededRandom>(3));
    for (int round = 0; round < 50; ++round) {
        // The list is rebuilt every round because drawing removes items from it.
        auto list = NewList<Str>({"狼", "狼", "熊", "蛇", "鹰"});
        const auto got = MyTool::RollDianFromList(list, 4);
        EXPECT_EQ(got->size(), 4u);
        EXPECT_EQ(list->size(), 1u);
        // A multiset keeps both copies of the repeated value. Four drawn plus one left must equal
        // the original five, so a lost or doubled item shows up.
        std::multiset<std::string> all;
        for (const Str& s : *got) all.insert(s);
        all.insert(list->front());
        EXPECT_EQ(all, (std::multiset<std::string>{"狼", "狼", "熊", "蛇", "鹰"}));
    }
}

TEST(MyToolCopy, CloneSharesListsButNotValues) {
    auto src = New<User::UGuaiWuModel>();
    src->GuaiWuObj = New<GuaiWu>();
    src->GuaiWuObj->GName = "癞皮狼";
    src->GuaiWuObj->GSkillList_BeiDong = NewList<Ref<Skill::Skill_BeiDong>>();
    src->GuaiWuObj->GLevel = 5;

    // The clone has its own name and level but points to the same skill list, so the push through
    // it is visible in the source.
    auto shallow = MyTool::CloneObj(src->GuaiWuObj);
    shallow->GName = "森林蜘蛛";
    shallow->GLevel = 9;
    shallow->GSkillList_BeiDong->push_back(New<Skill::Skill_BeiDong>());
    EXPECT_EQ(src->GuaiWuObj->GName.str(), "癞皮狼");
    EXPECT_EQ(src->GuaiWuObj->GLevel, 5);
    EXPECT_EQ(src->GuaiWuObj->GSkillList_BeiDong->size(), 1u);
    EXPECT_EQ(MyTool::CloneObj(Ref<GuaiWu>{}), nullptr);

    // The skill pushed through the clone gives the deep copy a list element to duplicate. Record,
    // list and element must all be new objects, while the JSON text stays equal.
    auto deep = MyTool::DeepCopyByBin(src);
    EXPECT_NE(deep->GuaiWuObj, src->GuaiWuObj);
    EXPECT_NE(deep->GuaiWuObj->GSkillList_BeiDong, src->GuaiWuObj->GSkillList_BeiDong);
    EXPECT_NE(deep->GuaiWuObj->GSkillList_BeiDong->at(0), src->GuaiWuObj->GSkillList_BeiDong->at(0));
    deep->GuaiWuObj->GSkillList_BeiDong->clear();
    EXPECT_EQ(src->GuaiWuObj->GSkillList_BeiDong->size(), 1u);
    EXPECT_EQ(*MyTool::ToJSON(MyTool::DeepCopyByBin(src)), *MyTool::ToJSON(src));
}

TEST(MyToolCopy, DeepCopyKeepsSharingInsideTheGraph) {
    // Two plans hold one list, and the first plan appears twice. The copy must repeat that shape
    // with new objects: entries 0 and 1 share a list, and entries 0 and 2 are one record.
    auto shared = NewList<Str>({"a"});
    auto list = NewList<Ref<User::USuiCongFangAn>>();
    for (int i = 0; i < 2; ++i) {
        auto plan = New<User::USuiCongFangAn>();
        plan->USuiCongIdList = shared;
        list->push_back(plan);
    }
    list->push_back(list->front());  // the same record twice
    const auto copy = MyTool::DeepCopyByBin(list);
    EXPECT_NE(copy->at(0)->USuiCongIdList, shared);
    EXPECT_EQ(copy->at(0)->USuiCongIdList, copy->at(1)->USuiCongIdList);
    EXPECT_EQ(copy->at(0), copy->at(2));
    EXPECT_NE(copy->at(0), copy->at(1));
}

TEST(MyToolConvert, ConvertsBaseKindsAndFallsBackToDefaults) {
    EXPECT_EQ(MyTool::ConvertToObject<int>(std::any{}), 0);
    EXPECT_EQ(MyTool::ConvertToObject<int>(std::any{std::string(" 42 ")}), 42);
    EXPECT_EQ(MyTool::ConvertToObject<int>(std::any{2.5}), 2);
    // A number outside the target's range falls back to zero and is not clamped; 1e300 does the
    // same for float below.
    EXPECT_EQ(MyTool::ConvertToObject<int>(std::any{1e20}), 0);
    EXPECT_EQ(MyTool::ConvertToObject<int>(std::any{std::string("x")}), 0);
    EXPECT_EQ(MyTool::ConvertToObject<float>(std::any{std::string("1.04")}), 1.04f);
    EXPECT_EQ(MyTool::ConvertToObject<float>(std::any{1e300}), 0.f);
    EXPECT_EQ(MyTool::ConvertToObject<std::string>(std::any{7}), "7");
    EXPECT_EQ(MyTool::ConvertToObject<std::string>(std::any{Str("开启")}), "开启");
    EXPECT_TRUE(MyTool::ConvertToObject<bool>(std::any{std::string("True")}));
    EXPECT_FALSE(MyTool::ConvertToObject<bool>(std::any{0}));
    const auto user = New<User>();
    EXPECT_EQ(MyTool::ConvertToObject<Ref<User>>(std::any{user}), user);
    // A value of the wrong kind becomes a null reference and does not throw.
    EXPECT_EQ(MyTool::ConvertToObject<Ref<User>>(std::any{5}), nullptr);
}

}  // namespace
