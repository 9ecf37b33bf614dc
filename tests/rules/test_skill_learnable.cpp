// The skills a follower may learn: every name of both tables resolves in the catalogue, the
// lists keep their order and are built at level 60 for the follower's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules/SkillLearnTables.h"
#include "skill_test_support.h"

namespace {

using skilltest::SkillTest;
using SM = SkillManager;

// Each race here must have passives of its own. A race without any, such as 半兽人 below, does not
// belong in this list, because the first test would fail on it.
const std::vector<const char*> kRaces = {"兽人", "地精", "机械", "元素", "鱼人", "恶魔", "食人魔",
                                         "侏儒", "牛头人", "暗夜精灵", "矮人", "狼人", "其它", "巨魔",
                                         "雪人", "龙类", "狗头人", "人类", "亡灵", "野兽", "豺狼人"};

// Reads the template name, with its "&" still in place, so lists can be compared with the tables
// whatever value was filled into the shown name. The list must not be null.
std::vector<std::string> Names(const List<Ref<Skill::Skill_BeiDong>>& list) {
    std::vector<std::string> names;
    for (const auto& p : *list) names.push_back(p->SkillName_base);
    return names;
}

TEST_F(SkillTest, LearnablePassivesOfEveryRaceResolve) {
    for (const char* race : kRaces) {
        const auto& own = rules::RaceLearnablePassives(race);
        EXPECT_FALSE(own.empty()) << race;
        const auto list = SM::GetSkillListBeiDongCanGet(race, "中");
        // The 20 passives common to every race come first and the race's own follow in table
        // order. A dropped name would shorten the list, and stopping here keeps the at(20 + i)
        // below in range.
        ASSERT_EQ(list->size(), 20 + own.size()) << race;
        for (std::size_t i = 0; i < own.size(); ++i) EXPECT_EQ(list->at(20 + i)->SkillName_base, own[i]) << race;
    }
    // A failed lookup leaves a line in the log, so each recent line is reported as a failure with
    // its text.
    for (const auto& [type, message] : eng::Log::Recent()) ADD_FAILURE() << message;
}

TEST_F(SkillTest, LearnablePassivesCountsAndOrder) {
    // 20 common passives plus 3 of the race's own; 元素 has 11, hence 31.
    EXPECT_EQ(SM::GetSkillListBeiDongCanGet("狗头人", "中")->size(), 23u);
    EXPECT_EQ(SM::GetSkillListBeiDongCanGet("元素", "中")->size(), 31u);
    const auto plain = Names(SM::GetSkillListBeiDongCanGet("", "中"));
    ASSERT_EQ(plain.size(), 20u);
    EXPECT_EQ(plain.front(), "生命上限提高&");
    EXPECT_EQ(plain.back(), "攻击削减目标防御&");
    // The race must match exactly: 半兽人 contains 兽人 but gets just the common passives, the same as
    // an empty race.
    EXPECT_EQ(Names(SM::GetSkillListBeiDongCanGet("半兽人", "中")), plain);
    const auto kobold = Names(SM::GetSkillListBeiDongCanGet("狗头人", "巨"));
    EXPECT_EQ(std::vector<std::string>(kobold.begin() + 20, kobold.end()),
              (std::vector<std::string>{"技能CD减少&", "攻击削减目标格挡&", "攻击增加目标技能CD&"}));
}

// Each entry must equal what the factory returns for the same name at level 60, size and
// multiplier 2. Two calls give equal values in separate objects, so changing one follower's list
// leaves the next one untouched.
TEST_F(SkillTest, LearnablePassivesAreBuiltAtLevel60WithMultiplier2) {
    const auto a = SM::GetSkillListBeiDongCanGet("人类", "大");
    const auto b = SM::GetSkillListBeiDongCanGet("人类", "大");
    ASSERT_EQ(a->size(), b->size());
    for (std::size_t i = 0; i < a->size(); ++i) {
        const auto expected = SM::GetSkill_BeiDongBySName(a->at(i)->SkillName_base, 60, "大", 2.0f);
        EXPECT_EQ(a->at(i)->SValue, expected->SValue) << expected->SkillName;
        EXPECT_EQ(a->at(i)->SkillName, expected->SkillName);
        EXPECT_NE(a->at(i), b->at(i));
        EXPECT_EQ(a->at(i)->SValue, b->at(i)->SValue);
    }
    // The aura takes 1.2, not the 2 asked.
    const auto aura = SM::GetSkill_BeiDong_BaseByName("联盟领袖光环");
    ASSERT_TRUE(aura);
    // s is the value at level 60 and t the growth for size "大". The 2 inside t belongs to the size
    // and is unrelated to the multiplier asked for.
    const float s = aura->SValueBase + aura->SLevelXiShu * 60.0f;
    const float t = 2.0f * aura->SDieDaiXiShu + 1.0f;
    const auto found = std::find_if(a->begin(), a->end(), [](const auto& p) { return p->SkillName_base == "联盟领袖光环"; });
    ASSERT_NE(found, a->end());
    // The comparison is exact, so the grouping matters: multiplying 1.2 by s first could round to
    // a different float.
    EXPECT_EQ((*found)->SValue, 1.2f * (s * t));
}

// The list leaves out the skill it is asked for, keeps the family's order and builds each member
// at level 60 with its catalogue cooldown (changeCD 0).
TEST_F(SkillTest, ActiveFamilyOfArcaneBuff) {
    const auto list = SM::GetSkill_ZhuDongListByBaseSkillName("强化奥伤", "中");
    std::vector<std::string> names;
    for (const auto& s : *list) names.push_back(s->SName);
    EXPECT_EQ(names, (std::vector<std::string>{"奥暴", "强化奥暴", "奥术飞弹", "强化奥抗"}));
    for (const auto& s : *list) {
        const auto expected = SM::GetSkill_ZhuDongByName(s->SName, 60, "中", 0);
        EXPECT_EQ(s->SShangHai_val, expected->SShangHai_val) << s->SName;
        EXPECT_EQ(s->SCD, expected->SCD) << s->SName;
    }
    // A name that heads no family gives an empty list, not null, so callers can loop over it
    // directly.
    EXPECT_TRUE(SM::GetSkill_ZhuDongListByBaseSkillName("召唤亡灵", "中")->empty());
    EXPECT_TRUE(SM::GetSkill_ZhuDongListByBaseSkillName("", "中")->empty());
}

TEST_F(SkillTest, EveryFamilyMemberResolvesOnce) {
    std::set<std::string> seen;
    for (const auto& family : rules::ActiveSkillFamilies()) {
        // insert reports false for a name already seen, which catches a skill placed in two
        // families or twice in one.
        for (const char* name : family) EXPECT_TRUE(seen.insert(name).second) << name << " in two families";
        const auto list = SM::GetSkill_ZhuDongListByBaseSkillName(family.front(), "巨");
        // The first name of a family is its key and is not returned, hence size - 1. A member that
        // fails to resolve would make the list shorter still.
        EXPECT_EQ(list->size(), family.size() - 1) << family.front();
    }
    EXPECT_EQ(rules::ActiveSkillFamilies().size(), 11u);
    // The 95 names include the 11 keys, so 84 skills can be reached through the families. Both
    // totals have to follow when a table changes.
    EXPECT_EQ(seen.size(), 95u);
    for (const auto& [type, message] : eng::Log::Recent()) ADD_FAILURE() << message;
}

}  // namespace
