// Status effects: stacking caps, the parasitic burst, exclusive kinds, invincibility, attribute
// changes and their undoing, run abilities, end-of-state abilities and the status line.
#include "battle_test_support.h"

namespace {

using battletest::Mon;
using battletest::Passive;
using battletest::State;

// Feeds status effects into DoAddOneState and checks the combatant's StateList, attributes and
// texts. DoAddOneState decides whether a state is refused, stacked, merged or strengthened and
// applies its attribute change; ChuLiOneState carries out one periodic effect, and XiaoChuOneState
// removes the state and undoes its change. The helper State takes name, kind, value and seconds in
// that order. Run abilities come from the run's name list and source abilities from flags on the
// source combatant, so both are set before the state is added.
class FireStateTest : public battletest::BattleTest {};

// Counts by StateName and not by kind, since poison and bleeding share the kind 失血 but stack under
// their own names.
int Count(const one_fire_prefab& f, const std::string& name) {
    int n = 0;
    for (const auto& s : *f.currFireModel->StateList) n += s->StateName.str() == name ? 1 : 0;
    return n;
}

TEST_F(FireStateTest, AtMostFivePerNameUnlessTheSourceBurstsThem) {
    auto& src = Add(Mon("毒师", 1000), "我");
    auto& f = Add(Mon("目标", 1000), "敌");
    // The sixth poison finds five of its name and is not added.
    for (int i = 0; i < 6; ++i) f.DoAddOneState(State("中毒", "失血", 3, 4), &src);
    EXPECT_EQ(Count(f, "中毒"), 5);
    EXPECT_EQ(f.currFireModel->StateList->at(0)->FromFireModelId.str(), src.currFireModel->Id.str());

    auto& g = Add(Mon("目标2", 1000), "敌");
    // With this flag on the source, the fifth poison sets off the burst instead of filling the
    // last place.
    src.hasJiShengDuSu = true;
    for (int i = 0; i < 4; ++i) g.DoAddOneState(State("中毒", "失血", 3, 4), &src);
    g.currFireModel->StateList->at(0)->StateSeconds = 1.5f;  // 4.5 rounds to 4
    g.DoAddOneState(State("中毒", "失血", 3, 4), &src);
    EXPECT_EQ(Count(g, "中毒"), 0);
    // Each poison deals value times remaining seconds at once: 3 * 4 = 12 for four of them, the
    // new one included, and 3 * 1.5 = 4.5, rounded to 4, for the first. Together that is 52, and
    // all five states are gone.
    EXPECT_EQ(g.currFireModel->FXue_curr, 1000 - (12 + 4 + 12 + 12 + 12));
    EXPECT_EQ(LastText(g), "<color=red><size=45>-52</size></color> <color=blue><size=45>[寄生毒素]</size></color>");
}

TEST_F(FireStateTest, AnExclusiveKindOnlyResetsTheSecondsOfTheOneOn) {
    auto& f = Add(Mon("目标", 1000), "敌");
    f.DoAddOneState(State("昏迷", "昏迷", 0, 5), nullptr);
    f.DoAddOneState(State("昏迷", "昏迷", 0, 2), nullptr);
    ASSERT_EQ(f.currFireModel->StateList->size(), 1u);
    // The new time replaces the old one even when it is shorter: 5 s become 2 s.
    EXPECT_EQ(f.currFireModel->StateList->at(0)->StateSeconds, 2.0f);
}

TEST_F(FireStateTest, InvincibilityCleansesAndBlocksNegativeStates) {
    auto g = Mon("目标", 1000);
    g->GGong_wuli = 100;
    g->GFang_wuli = 50;
    auto& f = Add(g, "敌");
    f.DoAddOneState(State("中毒", "失血", 3, 4), nullptr);
    f.DoAddOneState(State("虚弱", "虚弱", 0, 10), nullptr);
    EXPECT_EQ(g->GGong_wuli, 100) << "the source monster is not the working copy";
    // A weakness with value 0 takes a fifth: 100 falls to 80 and the defence from 50 to 40.
    EXPECT_EQ(f.Monster().GGong_wuli, 80);
    EXPECT_EQ(f.Monster().GFang_wuli, 40);
    f.DoAddOneState(State("无敌", "无敌", 0, 5), nullptr);
    ASSERT_EQ(f.currFireModel->StateList->size(), 1u);
    // Removing the weakness has to give back what it took, or the combatant would stay at 80 after
    // the cleansing.
    EXPECT_EQ(f.Monster().GGong_wuli, 100);
    EXPECT_EQ(f.Monster().GFang_wuli, 50);
    const auto shown = Texts(f).size();
    f.DoAddOneState(State("昏迷", "昏迷", 0, 5), nullptr);
    EXPECT_EQ(f.currFireModel->StateList->size(), 1u);
    EXPECT_EQ(Texts(f).size(), shown) << "ignored without a notice";
    // A strengthening state still lands during invincibility, and its 30 is added to the restored
    // 100.
    f.DoAddOneState(State("物伤", "物伤", 30, 5), nullptr);
    EXPECT_EQ(f.Monster().GGong_wuli, 130);
}

TEST_F(FireStateTest, AttributeKindsApplyAndUndoTheirRoundedValue) {
    struct Case {
        const char* type;
        float val;
        int GuaiWu::*field;
        int start;
        int during;
    };
    // Values are rounded with ties to even before they are applied, so 2.5 adds 2 to 10. A
    // negative value lowers the field. For 虚弱 the value is a share, 0.5 taking half of 100, while
    // 亢奋 with value 0 adds a fifth.
    const Case cases[] = {
        {"格挡", 10, &GuaiWu::GGeDang, 5, 15},
        {"物抗", 2.5f, &GuaiWu::GFang_wuli, 10, 12},
        {"气力恢复", -3, &GuaiWu::GQiLi_add, 5, 2},
        {"虚弱", 0.5f, &GuaiWu::GGong_wuli, 100, 50},
        {"亢奋", 0, &GuaiWu::GGong_wuli, 100, 120},
    };
    for (const Case& c : cases) {
        auto g = Mon("目标", 1000);
        (*g).*c.field = c.start;
        auto& f = Add(g, "敌");
        auto st = State(c.type, c.type, c.val, 5);
        f.DoAddOneState(st, nullptr);
        EXPECT_EQ(f.Monster().*c.field, c.during) << c.type;
        // The very record that was added is passed back; the undo has to use the same rounded
        // amount, for example 12 - 2 = 10.
        f.XiaoChuOneState(st);
        EXPECT_EQ(f.Monster().*c.field, c.start) << c.type;
        EXPECT_TRUE(f.currFireModel->StateList->empty()) << c.type;
    }
}

TEST_F(FireStateTest, ImmunitiesShowTheirNotice) {
    auto& f = Add(Mon("目标", 1000), "敌");
    f.hasMianYiWuShang = true;
    f.DoAddOneState(State("流血", "失血", 3, 4), nullptr);
    EXPECT_TRUE(f.currFireModel->StateList->empty());
    // The physical immunity alone already stops bleeding. Once the bleeding immunity is set as
    // well, its own notice takes precedence.
    EXPECT_EQ(LastText(f), "<color=blue>免疫物伤</color>");
    f.hasMianYiLiuXue = true;
    f.DoAddOneState(State("流血", "失血", 3, 4), nullptr);
    EXPECT_EQ(LastText(f), "<color=blue>免疫流血</color>");
}

TEST_F(FireStateTest, RunAbilitiesStrengthenDamageOverTimeOnEnemies) {
    run->CurrNengLiNameList->push_back("伤上加伤");
    run->CurrNengLiNameList->push_back("用毒大师");
    auto& f = Add(Mon("目标", 1000), "敌");
    auto bleed7 = State("流血", "失血", 7, 8);
    auto bleed5 = State("流血", "失血", 5, 8);
    auto poison = State("中毒", "失血", 5, 8);
    f.DoAddOneState(bleed7, nullptr);
    f.DoAddOneState(bleed5, nullptr);
    f.DoAddOneState(poison, nullptr);
    // The bonus is half the value, rounded on its own with ties to even: 7 + 4 (from 3.5) = 11,
    // while 5 + 2 (from 2.5) = 7. Rounding the product 7 * 1.5 that way would give 10 instead.
    EXPECT_EQ(bleed7->StateVal, 11.0f);
    EXPECT_EQ(bleed5->StateVal, 7.0f);
    EXPECT_EQ(poison->StateSeconds, 12.0f);
    auto& mine = Add(Mon("自己人", 1000), "我");
    // A new record is needed because DoAddOneState changes the one it is given: bleed7 already
    // holds 11.
    auto own = State("流血", "失血", 7, 8);
    mine.DoAddOneState(own, nullptr);
    EXPECT_EQ(own->StateVal, 7.0f);
}

TEST_F(FireStateTest, PoisonAbilitiesOfTheSource) {
    auto& src = Add(Mon("毒师", 1000), "我");
    src.hasBingYuanTi = true;
    src.hasYiZhongDuSu = true;
    auto& f = Add(Mon("目标", 1000), "敌");
    Roll({19});
    f.DoAddOneState(State("中毒", "失血", 3, 4), &src);
    EXPECT_EQ(Count(f, "中毒"), 2) << "a roll of 19 copies the poison";
    // The copy counts as a landed poison too, so the maximum goes from 1000 to 980 and then to
    // 960.
    EXPECT_EQ(f.Monster().GXue_max, 960) << "each landed poison takes 2 % of the maximum";
    // 20 is the first roll that makes no copy, so just the one poison is added to the two.
    Roll({20});
    f.DoAddOneState(State("中毒", "失血", 3, 4), &src);
    EXPECT_EQ(Count(f, "中毒"), 3);
}

TEST_F(FireStateTest, EndOfStateAbilitiesOnEnemies) {
    run->CurrNengLiNameList->push_back("恶性感染");
    auto& a = Add(Mon("甲", 1000), "敌");
    auto& b = Add(Mon("乙", 1000), "敌");
    auto st = State("中毒", "失血", 6, 1);
    a.DoAddOneState(st, nullptr);
    a.XiaoChuOneState(st);
    // The ending poison's value of 6 hits its bearer as well as the other enemy.
    EXPECT_EQ(a.currFireModel->FXue_curr, 994);
    EXPECT_EQ(b.currFireModel->FXue_curr, 994);

    // The first ability is dropped so that the second part shows the effect of the other one
    // alone.
    run->CurrNengLiNameList->clear();
    run->CurrNengLiNameList->push_back("蚀骨之蛆");
    auto again = State("流血", "失血", 6, 1);
    a.DoAddOneState(again, nullptr);
    Roll({50});
    a.XiaoChuOneState(again);
    ASSERT_EQ(a.currFireModel->StateList->size(), 1u);
    // The bleeding comes back as a new record with 6 s, not with the 1 s of the one that ended.
    EXPECT_EQ(a.currFireModel->StateList->at(0)->StateSeconds, 6.0f);
    EXPECT_NE(a.currFireModel->StateList->at(0), again);
}

TEST_F(FireStateTest, TwoSecondEffectsHurtHealAndCountForTheSource) {
    auto& src = Add(Mon("毒师", 1000), "我");
    auto& f = Add(Mon("目标", 1000), "敌");
    // Below the maximum, so that the heal later in the test is not cut off.
    f.currFireModel->FXue_curr = 500;
    auto poison = State("中毒", "失血", 7.5f, 8);
    f.DoAddOneState(poison, &src);
    f.ChuLiOneState(poison);
    // 7.5 is rounded to 8 before it is taken, and the statistics of the source record the same 8.
    EXPECT_EQ(f.currFireModel->FXue_curr, 492);
    f.ChuLiOneState(State("愈合", "恢复", 20, 8));
    EXPECT_EQ(f.currFireModel->FXue_curr, 512);
    ASSERT_TRUE(run->CurrShangHaiTongJiModelList);
    EXPECT_EQ(*run->CurrShangHaiTongJiModelList->at(0)->CurrShangHaiTongJiDicList->find("中毒"), 8);
}

TEST_F(FireStateTest, StatusLineListsFiveAndSummarisesSix) {
    auto& f = Add(Mon("目标", 1000), "敌");
    f.DoAddOneState(State("神圣护盾", "神圣护盾", 10, 10), nullptr);
    for (const char* kind : {"物伤", "暴击", "闪避", "连击"}) f.DoAddOneState(State(kind, kind, 1, 9), nullptr);
    f.DoAddOneState(State("昏迷", "昏迷", 0, 9), nullptr);
    // Six states are on, but the shield is left out of the line and of its count, so five are
    // still listed by name.
    EXPECT_EQ(f.text_showState->text,
              "<color=#006000>物伤</color> <color=#006000>暴击</color> <color=#006000>闪避</color> <color=#006000>连击</color> "
              "<color=red>昏迷</color>");
    f.DoAddOneState(State("中毒", "失血", 3, 9), nullptr);
    // The poison makes six counted states, four helpful and two harmful, and the line switches to
    // totals.
    EXPECT_EQ(f.text_showState->text, "<color=#006000>增益×4</color> <color=red>减益×2</color>");
}

}  // namespace
