// Followers grow: experience per level, levelling up to the player's level, and the rebuilds.
#include <gtest/gtest.h>

#include <string>

#include "guaiwu_test_support.h"
#include "rules/SkillManager.h"

namespace guaiwutest {
namespace {

// Builds wolves through GuaiWuManager and checks how they change as they gain experience, rise a
// level or pass the trial. Follow puts a wolf into the shared list in CunDangManager, and
// AddJingYan finds it there by its Id, so a wolf has to be registered before it is given
// experience. GuaiWuShengJi and GuaiWuDoneShiLian take the monster itself and return a new one.
// The expected attributes come from a second wolf built at the target level, so the tests hold no
// attribute tables of their own.
class GuaiWuGrowthTest : public GuaiWuTest {
protected:
    static Ref<GuaiWu> Wolf(int level, const std::string& type = "普通") {
        return GuaiWuManager::GetGuaiWuByGuaiWuMsg("狼", "小灰", type, level, nullptr, nullptr, 1.0f, false);
    }
    // The tests read the wolf back through the returned entry, because a level-up may put another
    // object into GuaiWuObj.
    static Ref<User::UGuaiWuModel> Follow(const Ref<GuaiWu>& g) {
        auto f = New<User::UGuaiWuModel>();
        f->GuaiWuObj = g;
        CunDangManager::currUserGuaiWuList->push_back(f);
        return f;
    }
};

TEST(GuaiWuJingYan, ExperiencePerLevel) {
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShengJiJingYan(1), 108);
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShengJiJingYan(9), 748);
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShengJiJingYan(10), 900);
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShengJiJingYan(59), 27948);
    // The result is held at the largest 32-bit int instead of wrapping to a negative requirement.
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShengJiJingYan(100000), 2147483647);  // held, never overflowing
}

TEST_F(GuaiWuGrowthTest, ExperienceLevelsUpToThePlayersLevel) {
    Player().ULevel = 10;
    const auto f = Follow(Wolf(9));
    const std::string id = f->GuaiWuObj->Id;

    GuaiWuManager::AddJingYan(id, 700);  // 748 are needed
    EXPECT_EQ(f->GuaiWuObj->GLevel, 9);
    EXPECT_EQ(f->GuaiWuObj->GJingYan, 700);

    GuaiWuManager::AddJingYan(id, 100);  // 52 left over, lost at the player's level
    EXPECT_EQ(f->GuaiWuObj->GLevel, 10);
    EXPECT_EQ(f->GuaiWuObj->GJingYan, 0);
    // The Id has to survive the level-up, since it is the key for the next AddJingYan call.
    EXPECT_EQ(f->GuaiWuObj->Id, id);
    EXPECT_EQ(f->GuaiWuObj->GXue_max, Wolf(10)->GXue_max);

    GuaiWuManager::AddJingYan(id, 5000);  // at the player's level already
    EXPECT_EQ(f->GuaiWuObj->GLevel, 10);
    EXPECT_EQ(f->GuaiWuObj->GJingYan, 0);

    // An unknown Id is ignored without an error line.
    GuaiWuManager::AddJingYan("nobody", 5000);
    EXPECT_EQ(Count(eng::LogType::Error), 0);
}

TEST_F(GuaiWuGrowthTest, ExperienceCanCrossSeveralLevels) {
    Player().ULevel = 20;
    const auto f = Follow(Wolf(5));
    // One call of 688 pays 300 for level 5 and 388 for level 6, so the wolf reaches 7 with nothing
    // left.
    GuaiWuManager::AddJingYan(f->GuaiWuObj->Id, 300 + 388);  // exactly levels 5 and 6
    EXPECT_EQ(f->GuaiWuObj->GLevel, 7);
    EXPECT_EQ(f->GuaiWuObj->GJingYan, 0);
    // Level 7 costs 492. The spare 12 is kept this time because level 8 is still below the
    // player's 20.
    GuaiWuManager::AddJingYan(f->GuaiWuObj->Id, 492 + 12);
    EXPECT_EQ(f->GuaiWuObj->GLevel, 8);
    EXPECT_EQ(f->GuaiWuObj->GJingYan, 12);
}

TEST_F(GuaiWuGrowthTest, FailedRebuildKeepsTheFollower) {
    Player().ULevel = 10;
    auto g = Wolf(9);
    // No kind has this base name, so the rebuild that 800 experience sets off at level 9 must
    // fail.
    g->GName_base = "已经没有的怪";
    const auto f = Follow(g);
    GuaiWuManager::AddJingYan(g->Id, 800);
    // The entry must still hold the very same object, neither null nor a half-built replacement.
    EXPECT_EQ(f->GuaiWuObj, g);
    EXPECT_EQ(f->GuaiWuObj->GLevel, 9);
    EXPECT_EQ(Count(eng::LogType::Error), 2);  // the builder's line and the level-up's
}

TEST_F(GuaiWuGrowthTest, RebuildKeepsSizeRaceAndSkillsOfTheFollower) {
    auto g = Wolf(30);
    g->GSort = "亡灵";  // as a monster key may have set them
    g->GTiXing = "大";
    g->GJingYan = 77;
    auto bite = SkillManager::GetSkill_ZhuDongByName("撕咬", 30, "中", 0.0f);
    // Set by hand, to show below that this value is carried over from the old skill.
    bite->SCD = 1.5f;
    // A skill that the catalogue no longer knows is dropped by the rebuild, so both lists shrink
    // from two entries to one.
    auto gone = New<Skill::Skill_ZhuDong>();
    gone->SName = "已删除的技能";
    g->GSkillList_ZhuDong = NewList<Ref<Skill::Skill_ZhuDong>>({bite, gone});
    g->GSkillList_BeiDong = NewList<Ref<Skill::Skill_BeiDong>>(
        {SkillManager::GetSkill_BeiDongBySName("连击提高&", 30, "中", 2.0f), Passive("已删除的被动&", 3)});

    const auto up = GuaiWuManager::GuaiWuShengJi(g, 5);
    ASSERT_NE(up, nullptr);
    EXPECT_NE(up->Id, g->Id);
    EXPECT_EQ(up->GLevel, 35);
    EXPECT_EQ(up->GJingYan, 0);
    EXPECT_EQ(up->GName, "小灰");
    EXPECT_EQ(up->GSort, "亡灵");
    EXPECT_EQ(up->GTiXing, "大");
    EXPECT_EQ(up->GSkillList_BeiDong2, nullptr);
    ASSERT_EQ(up->GSkillList_ZhuDong->size(), 1u);
    EXPECT_FLOAT_EQ(up->GSkillList_ZhuDong->at(0)->SCD, 1.5f);
    // Damage is worked out anew for level 35 and the follower's own size "大", not for the size the
    // wolf kind has.
    EXPECT_EQ(up->GSkillList_ZhuDong->at(0)->SShangHai_val,
              SkillManager::GetSkill_ZhuDongByName("撕咬", 35, "大", 0.0f)->SShangHai_val);
    ASSERT_EQ(up->GSkillList_BeiDong->size(), 1u);
    EXPECT_FLOAT_EQ(up->GSkillList_BeiDong->at(0)->SValue,
                    SkillManager::GetSkill_BeiDongBySName("连击提高&", 35, "大", 2.0f)->SValue);
    // The attributes are the kind's at the new level, its own passives folded in.
    EXPECT_EQ(up->GXue_max, Wolf(35)->GXue_max);
    EXPECT_EQ(up->GBaoJi, Wolf(35)->GBaoJi);
    EXPECT_EQ(g->GLevel, 30);  // the source is left alone
    EXPECT_EQ(g->GSkillList_ZhuDong->size(), 2u);

    // Level 60 is the ceiling: 60 + 1 stays 60, and a monster is still returned.
    EXPECT_EQ(GuaiWuManager::GuaiWuShengJi(Wolf(60), 1)->GLevel, 60);
    EXPECT_EQ(GuaiWuManager::GuaiWuShengJi(Wolf(12), 0)->GLevel, 12);
    EXPECT_EQ(GuaiWuManager::GuaiWuShengJi(nullptr, 1), nullptr);
}

TEST_F(GuaiWuGrowthTest, TrialMakesAMarshalWithTheFollowersSkills) {
    const auto g = Wolf(40, "精英");
    const auto marshal = GuaiWuManager::GuaiWuDoneShiLian(g);
    ASSERT_NE(marshal, nullptr);
    EXPECT_EQ(marshal->GType, "元帅");
    EXPECT_EQ(marshal->GLevel, 40);
    EXPECT_NE(marshal->Id, g->Id);
    // The marshal must match one built with 2.0f, where Wolf passes 1.0f. The name "x" has no part
    // in the comparison.
    const auto fresh = GuaiWuManager::GetGuaiWuByGuaiWuMsg("狼", "x", "元帅", 40, nullptr, nullptr, 2.0f, false);
    EXPECT_EQ(marshal->GXue_max, fresh->GXue_max);
    EXPECT_EQ(marshal->GGong_wuli, fresh->GGong_wuli);
    ASSERT_EQ(marshal->GSkillList_BeiDong->size(), g->GSkillList_BeiDong->size());  // no "追猎" added
    for (const auto& p : *marshal->GSkillList_BeiDong) EXPECT_NE(p->SkillName_base, "追猎");
}

}  // namespace
}  // namespace guaiwutest
