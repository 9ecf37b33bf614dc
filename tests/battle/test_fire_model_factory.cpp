// The combatant factory: follower enhancement, passives that become on-hit states, stamina and
// thresholds, monster keys, run-wide bonuses, copies and the description text.
#include "battle_test_support.h"
#include "content/BaseManager.h"

namespace {

using battletest::Mon;
using battletest::Passive;

// Turns hand-made monsters into combatants and compares exact numbers, so a change in rounding,
// capping or copying shows as a mismatch. Most tests pass a monster and a side to
// GetFireModelByGuaiWuObj; this helper packs boosts into the list that is its third argument, so
// empty braces still hand over a list where other tests pass nullptr. A monster's own passives
// travel inside the monster instead. Two tests use shared state: the key test loads the base
// tables first, and the run bonus test fills CunDangManager::currTanSuoModel_temp and clears it at
// the end.
Ref<FireModel> Follower(const Ref<GuaiWu>& g, std::initializer_list<Ref<Skill::Skill_BeiDong>> boosts,
                        const std::string& side = "我") {
    auto list = NewList<Ref<Skill::Skill_BeiDong>>();
    for (const auto& b : boosts) list->push_back(b);
    return FireModelManager::GetFireModelByGuaiWuObj(g, side, list);
}

TEST(FireModelFactory, FollowerBoostsFactorsAndSumsRoundHalfToEven) {
    auto g = Mon("狼", 1234);
    g->GGong_ziran = 10;
    g->GGong_ao = 7;
    // Two boosts of one kind add up: 3.5 + 2 = 5.5, a tie that goes to the even 6. Dodge at 2.5
    // goes to 2, where rounding half up would give 3.
    const auto fm = Follower(g, {Passive("随从生命强化", 10), Passive("随从暴击强化", 3.5f), Passive("随从暴击强化", 2),
                                 Passive("随从闪避强化", 2.5f), Passive("随从法伤强化", 50)});
    // 1234 raised by 10 percent is 1357.4, rounded to 1357. The combatant starts at the raised
    // maximum, not at the monster's old one.
    EXPECT_EQ(fm->FGuaiWuObj->GXue_max, 1357);
    EXPECT_EQ(fm->FXue_curr, 1357);
    EXPECT_EQ(fm->FGuaiWuObj->GBaoJi, 6);   // 5.5 -> 6
    EXPECT_EQ(fm->FGuaiWuObj->GShanBi, 2);  // 2.5 -> 2
    // Spell attacks are multiplied, not added to: 50 percent turns 10 into 15 and 7 into 10.5.
    EXPECT_EQ(fm->FGuaiWuObj->GGong_ziran, 15);
    EXPECT_EQ(fm->FGuaiWuObj->GGong_ao, 10);  // 10.5 -> 10
    EXPECT_EQ(g->GXue_max, 1234) << "the source monster stays untouched";
    EXPECT_EQ(fm->FGuaiWuObj_old->GXue_max, 1357) << "the reference is taken after the enhancement";
    // The reference must be an object of its own, or a change to the live record during the fight
    // would change the reference too.
    EXPECT_NE(fm->FGuaiWuObj_old, fm->FGuaiWuObj);
    EXPECT_EQ(fm->Id.str(), g->Id.str());
}

// One case fails the follower condition by its name, the other by its side. Both are handed a real
// boost, so an unchanged 1000 shows that the boost was skipped and not merely absent.
TEST(FireModelFactory, NoEnhancementForThePlayersFigureOrEnemies) {
    for (const auto& [name, side] : {std::pair{"莱索恩", "我"}, std::pair{"狼", "敌"}}) {
        auto g = Mon(name, 1000);
        g->GBaoJi = 500;  // above every cap: a cap correction would lower it
        const auto fm = Follower(g, {Passive("随从生命强化", 10)}, side);
        EXPECT_EQ(fm->FGuaiWuObj->GXue_max, 1000) << name;
        EXPECT_EQ(fm->FGuaiWuObj->GBaoJi, 500) << name;
    }
    // The counterpart: the helper's default side is the player's, so this wolf does count as a
    // follower. Only "below 500" is checked, which leaves the cap itself free to change.
    auto g = Mon("狼", 1000);
    g->GBaoJi = 500;
    const auto capped = Follower(g, {});
    EXPECT_LT(capped->FGuaiWuObj->GBaoJi, 500) << "an empty list still applies the caps";
}

TEST(FireModelFactory, PassivesGiveStaminaOnHitStatesAndThresholds) {
    auto g = Mon("狼", 1000);
    g->GSkillList_BeiDong->push_back(Passive("初始拥有&点气力", 10, "加成"));
    // Two passives of the same name stay two on-hit states, each with its own chance, in the order
    // of the skill list; they are neither merged nor summed.
    g->GSkillList_BeiDong->push_back(Passive("攻击有&概率使目标中毒", 12.5f));
    g->GSkillList_BeiDong->push_back(Passive("攻击有&概率使目标中毒", 7));
    g->GSkillList_BeiDong->push_back(Passive("攻击有&概率使目标虚弱", 5, "加成"));  // wrong group: ignored
    g->GSkillList_BeiDong->push_back(Passive("血量低于&受到的伤害减少10%", 30));
    g->GSkillList_BeiDong->push_back(Passive("血量低于&暴击几率提高20", 10));
    g->GSkillList_BeiDong->push_back(Passive("血量低于&暴击几率提高20", 20));
    const auto fm = FireModelManager::GetFireModelByGuaiWuObj(g, "敌", nullptr);
    EXPECT_EQ(fm->FQiLi_curr, 30);
    ASSERT_EQ(fm->StateList_GongJiFuJia->size(), 2u);
    const auto& s0 = *fm->StateList_GongJiFuJia->at(0);
    EXPECT_EQ(s0.StateName.str(), "中毒");
    EXPECT_EQ(s0.StateType.str(), "失血");
    // 12.5 is stored as the whole number 12, which truncation and rounding half to even would both
    // give.
    EXPECT_EQ(s0.StateGaiLv, 12);
    EXPECT_EQ(s0.StateSeconds, 8.0f);
    EXPECT_EQ(fm->StateList_GongJiFuJia->at(1)->StateGaiLv, 7);
    // Thresholds are stored as health points, not percent: 30 percent of the maximum of 1000 is
    // 300.
    EXPECT_EQ(fm->FXueLiangDiYuValue_ShangHaiJianMian, 300);
    EXPECT_EQ(fm->FXueLiangDiYuValue_BaoJiTiGao, 200) << "a later threshold overwrites";
    // On-hit states are meant for the targets, so the combatant's own state list has to start
    // empty.
    EXPECT_TRUE(fm->StateList->empty());
}

TEST(FireModelFactory, MonsterKeysSplitIntoKindRaceAndSize) {
    // The kinds are looked up in the base tables, so these must be loaded before a key can be
    // resolved.
    BaseManager::LoadBaseMessage();
    const auto fm = FireModelManager::GetFireModelByGuaiWuMsg("通用战士|人类|中", "兵", "普通", 5, "敌", nullptr, nullptr,
                                                              1.0f, nullptr);
    ASSERT_NE(fm, nullptr);
    EXPECT_EQ(fm->FGuaiWuObj->GSort.str(), "人类");
    EXPECT_EQ(fm->FGuaiWuObj->GTiXing.str(), "中");
    EXPECT_EQ(fm->FType.str(), "敌");
    // A key with two parts, like an empty one, gives nullptr, so callers have to check the result.
    EXPECT_EQ(FireModelManager::GetFireModelByGuaiWuMsg("通用战士|人类", "兵", "普通", 5, "敌", nullptr, nullptr, 1.0f,
                                                        nullptr),
              nullptr);
    EXPECT_EQ(FireModelManager::GetFireModelByGuaiWuMsg("", "兵", "普通", 5, "敌", nullptr, nullptr, 1.0f, nullptr), nullptr);
    // A key without any bar is not turned down for its shape; it fails as an unknown kind, by
    // exception. Callers therefore meet two ways of failing, a null result and a throw.
    EXPECT_THROW(FireModelManager::GetFireModelByGuaiWuMsg("没有这种怪", "兵", "普通", 5, "敌", nullptr, nullptr, 1.0f,
                                                           nullptr),
                 std::runtime_error);
}

TEST(FireModelFactory, RunBonusesAddUncappedAndSkipZeroAndUnknownNames) {
    auto run = New<FireModel::TanSuoModel>();
    run->CurrBuffList = NewList<Ref<FireModel::FireBuffModel>>();
    for (const auto& [name, value] : std::vector<std::pair<const char*, int>>{
             {"生命上限", 50}, {"暴击", 0}, {"神圣伤", 40}, {"暴击伤害", 7}, {"物伤", 3}}) {
        auto b = New<FireModel::FireBuffModel>();
        b->BName = name;
        b->BValue = value;
        run->CurrBuffList->push_back(b);
    }
    // GetFireModelByBuff takes no run as an argument and reads it from here, so this has to be set
    // before the call.
    CunDangManager::currTanSuoModel_temp = run;
    auto g = Mon("狼", 1000);
    g->GBaoJi = 3;
    const auto fm = FireModelManager::GetFireModelByGuaiWuObj(g, "我", nullptr);
    // Current health is put well below the maximum so that adding the bonus (400 + 50 = 450) can
    // be told from refilling to 1050.
    fm->FXue_curr = 400;
    FireModelManager::GetFireModelByBuff(fm);
    // The run was already set while the combatant was built, so 1050 and not 1100 also shows that
    // building does not add the bonuses a second time.
    EXPECT_EQ(fm->FGuaiWuObj->GXue_max, 1050);
    EXPECT_EQ(fm->FXue_curr, 450);
    EXPECT_EQ(fm->FGuaiWuObj->GBaoJi, 3);
    EXPECT_EQ(fm->FGuaiWuObj->GGong_shensheng, 0);
    EXPECT_EQ(fm->FGuaiWuObj->GBaoJiShangHai, 7);
    EXPECT_EQ(fm->FGuaiWuObj->GGong_wuli, 3);
    // The record is static and outlives the test; left set, it would be seen by later tests in the
    // same process.
    CunDangManager::currTanSuoModel_temp = nullptr;
}

TEST(FireModelFactory, CopyScalesAttackAndDefenceUnderANewIdentity) {
    auto g = Mon("狼", 800);
    g->GGong_wuli = 5;
    g->GFang_baoji = 9;
    g->GShanBi = 11;
    auto split = battletest::Active("分裂", "自身", 0);
    g->GSkillList_ZhuDong->push_back(battletest::Active("撕咬", "敌方", 10));
    g->GSkillList_ZhuDong->push_back(split);
    g->GSkillList_BeiDong->push_back(Passive("攻击有&概率使目标流血", 20));
    const auto src = FireModelManager::GetFireModelByGuaiWuObj(g, "我", nullptr);
    src->FXue_curr = 321;
    // Gives the source a running state, so that the copy's empty state list below means something.
    src->StateList->push_back(battletest::State("中毒", "失血", 3, 4));
    // The third argument names the active skill the copy goes without, so a split-off copy cannot
    // split again. The factor reaches attack and defence only: 5 becomes 2.5 and then 2, 9 becomes
    // 4.5 and then 4, while dodge and health stay as they are.
    const auto copy = FireModelManager::CopyFireModel(src, 0.5f, "分裂");
    EXPECT_EQ(copy->FGuaiWuObj->GGong_wuli, 2);
    EXPECT_EQ(copy->FGuaiWuObj->GFang_baoji, 4);
    EXPECT_EQ(copy->FGuaiWuObj->GShanBi, 11);
    EXPECT_EQ(copy->FGuaiWuObj->GXue_max, 800);
    EXPECT_EQ(copy->FXue_curr, 321);
    EXPECT_TRUE(eng::IsGuidText(copy->Id.str()));
    EXPECT_NE(copy->Id.str(), src->Id.str());
    // The combatant and its monster record carry the same new id; both have to change together.
    EXPECT_EQ(copy->Id.str(), copy->FGuaiWuObj->Id.str());
    // The reference is handed on from the source, so it holds the unscaled values.
    EXPECT_EQ(copy->FGuaiWuObj_old, src->FGuaiWuObj_old);
    EXPECT_TRUE(copy->StateList->empty());
    ASSERT_EQ(copy->StateList_GongJiFuJia->size(), 1u);
    // The on-hit states are separate objects, so changing one on the copy leaves the source alone.
    EXPECT_NE(copy->StateList_GongJiFuJia->at(0), src->StateList_GongJiFuJia->at(0));
    ASSERT_EQ(copy->FGuaiWuObj->GSkillList_ZhuDong->size(), 1u);
    EXPECT_EQ(copy->FGuaiWuObj->GSkillList_ZhuDong->at(0)->SName.str(), "撕咬");
    // Dropping the skill from the copy must not shorten the source's own list.
    EXPECT_EQ(src->FGuaiWuObj->GSkillList_ZhuDong->size(), 2u);
    EXPECT_EQ(src->FGuaiWuObj->GGong_wuli, 5);
}

TEST(FireModelFactory, DescriptionOfACombatantWithoutAttacks) {
    auto g = Mon("狼", 100);
    g->GFang_wuli = 4;
    g->GLianJi = 3;
    const auto fm = FireModelManager::GetFireModelByGuaiWuObj(g, "敌", nullptr);
    fm->StateList->push_back(battletest::State("昏迷", "昏迷", 0, 2.5f));
    const std::string text = FireModelManager::GetFireMessageByFireModel(fm);
    // With no attack values the damage label is followed directly by the line break, while defence
    // and the other values list just the entries that are set.
    EXPECT_NE(text.find("\n伤害：\n防御：[<color=#642100></color>物-<color=blue>4</color>]"), std::string::npos) << text;
    EXPECT_NE(text.find("\n状态：[<color=red>昏迷</color>-<color=blue>2.5</color>]"), std::string::npos) << text;
    EXPECT_NE(text.find("\n其它：[<color=#642100></color>连-<color=blue>3</color>]"), std::string::npos) << text;
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check. The next line takes the last 8 characters, the length of the closing tag.
    EXPECT_EQ(text.rfind("<color=#4F4F4F>名称：", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 8), "</color>");
}

}  // namespace
