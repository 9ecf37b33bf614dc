/*
 * Checks the reward dialog that follows a won training fight: what it offers, how a choice or a
 * purchase acts, and how the trainee is rebuilt. A dialog test calls Launch, then Win, which puts
 * the boss into the run and hands back "胜利", then presses rows and reads the effect in the run
 * record, the model and the labels. A choice is only marked when its row is pressed and takes
 * effect in the run when the dialog closes. Prices, gains and rebuilding are also tested by direct
 * calls to Panel_GetJiangLi.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/CunDangManager.h"
#include "lilian_test_support.h"
#include "rules/SkillManager.h"

namespace {

using lilientest::kJiangLi;

// The three lists of the dialog are reached by their scroll view names: rewards in the middle,
// skills for sale at the lower left and the trainee's skills at the lower right. Rows are
// addressed by index, so a press that redraws a list can move them.
class JiangLiDialog : public lilientest::LiLianScene {
protected:
    // A won fight at jinDu with the boss left to tame; the dialog opens.
    void Win(int jinDu, const Ref<GuaiWu>& boss) {
        // The boss list is settled before Back, because the dialog builds its offer as the scene
        // starts. A null boss leaves the list empty.
        run_->CurrKeShouFuGuaiWuList->clear();
        if (boss) run_->CurrKeShouFuGuaiWuList->push_back(boss);
        Back("胜利", jinDu);
        ASSERT_TRUE(Shown("Canvas/Panel_GetJiangLi"));
    }
    std::string Rows(const std::string& list) { return kJiangLi + list + "/Viewport/Content"; }
    int RowCount(const std::string& list) { return e_.FindPath(Rows(list))->ChildCount(); }
    std::string RowText(const std::string& list, int i) { return TextAt(Rows(list) + "/#" + std::to_string(i) + "/comText"); }
    // Looks for the name between ">" and "<", so it has to fill its coloured span: "霍格" does not
    // match the row "收服霍格". Gives -1 when no row fits.
    int RowOf(const std::string& list, const std::string& name) {
        for (int i = 0; i < RowCount(list); ++i)
            if (RowText(list, i).find(">" + name + "<") != std::string::npos) return i;
        return -1;
    }
    void PressRow(const std::string& list, int i) {
        // Fires the handler directly instead of clicking at a screen position, so a row scrolled
        // out of view can be pressed too. The frame afterwards lets the redraw happen.
        auto& b = Get<eng::Button>(Rows(list) + "/#" + std::to_string(i) + "/comButton");
        b.onClick.Invoke();
        Frame();
    }
    void Close() { ASSERT_TRUE(Press(kJiangLi + "Image_close")); }
};

}  // namespace

TEST_F(JiangLiDialog, TheGainsOfTheFirstWinByDifficulty) {
    struct Case {
        int n, jingYan, liLianBi;
    };
    // Difficulty 3 pays 0.6 of difficulty 1: 70 × 0.6 = 42 experience and 20 × 0.6 = 12 coins.
    for (const Case& c : {Case{1, 70, 20}, Case{3, 42, 12}}) {
        const auto m = LiLianLaunch::CreateLiLianModel(c.n);
        EXPECT_EQ(Panel_GetJiangLi::GetFightJingYan(*m, 1), c.jingYan) << c.n;
        EXPECT_EQ(Panel_GetJiangLi::GetFightLiLianBi(*m, 1), c.liLianBi) << c.n;
    }
    Launch(1);
    // A run of difficulty 1 starts with 60 coins, so the win's 20 bring it to 80. The gains are
    // booked when the dialog opens, before anything is chosen.
    Win(1, Boss());
    EXPECT_EQ(TextAt(kJiangLi + "comText"), "获经验：<color=blue>70</color>、金币：<color=blue>20</color>");
    EXPECT_EQ(Model().CurrJingYan, 70);
    EXPECT_EQ(Model().CurrLiLianBi, 80);
    EXPECT_EQ(TextAt(kJiangLi + "showCurrMoney"), "当前金钱：<color=blue>80</color>");
}

TEST_F(JiangLiDialog, TheOfferIsTheBossAndFourDifferentBonusesAndClosingWithoutAChoiceTakesTheBoss) {
    Launch(1);
    const auto boss = Boss();
    Win(1, boss);
    auto& d = JiangLi();
    // One boss and four bonuses make five. The boss must stay the first entry, since closing
    // without a choice takes the first one.
    ASSERT_EQ(d.dic_jiangli->size(), 5u);
    EXPECT_EQ(d.dic_jiangli->begin()->first, Panel_GetJiangLi::kShouFu);
    EXPECT_EQ(RowText("Scroll View", 0), "<color=#A23400>收服霍格</color>");
    // A set drops repeats, so five keys left in it show that no reward is offered twice.
    std::set<std::string> keys;
    for (const auto& [k, v] : *d.dic_jiangli) keys.insert(k);
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_EQ(TextAt(kJiangLi + "showHuaFei"), "<color=red>3倍花费</color>");

    Close();
    EXPECT_FALSE(Shown("Canvas/Panel_GetJiangLi"));
    ASSERT_EQ(run_->CurrChengYuanList->size(), 1u);
    EXPECT_EQ(run_->CurrChengYuanList->front(), boss);
    EXPECT_FALSE(CunDangManager::currFireJieSuan_temp) << "the result is consumed";
    EXPECT_EQ(run_->TResult.str(), "胜利");
    EXPECT_TRUE(run_->CurrKeShouFuGuaiWuList->empty());
    EXPECT_EQ(TextAt(lilientest::kScreen + "Canvas_down/Scroll View_suicong/Viewport/Content/#0/comText"), "霍格");
}

TEST_F(JiangLiDialog, AChosenBonusIsFinalAndIsGatheredIntoTheRebuiltTrainee) {
    Launch(1);
    Win(1, Boss());
    auto& d = JiangLi();
    // Take the second offered reward, a bonus.
    const auto second = std::next(d.dic_jiangli->begin());
    // The key is copied out before the press, so the comparison does not lean on an iterator into
    // a dictionary that the dialog owns.
    const std::string key = second->first;
    PressRow("Scroll View", 1);
    EXPECT_EQ(d.currSelectJiangLiName, key);
    // Once a bonus is taken, the other rows lose their button and turn grey, as row 0 shows, and
    // the chosen one turns blue. Calling rfind from position 0 with result 0 is a test for a
    // prefix.
    EXPECT_FALSE(Shown(Rows("Scroll View") + "/#0/comButton"));
    EXPECT_EQ(RowText("Scroll View", 0), "<color=#7B7B7B>收服霍格</color>");
    EXPECT_EQ(RowText("Scroll View", 1).rfind("<color=blue>", 0), 0u);
    Close();
    // Taking the bonus gives up the boss, so the party stays empty. The trainee is rebuilt on
    // closing but must keep the follower's id.
    EXPECT_TRUE(run_->CurrChengYuanList->empty());
    EXPECT_EQ(run_->CurrFireModelObj->FGuaiWuObj->Id, gm_->GuaiWuObj->Id);
}

TEST_F(JiangLiDialog, BuyingAndRemovingSkillsWithTheRunCoins) {
    Launch(1);
    Win(1, Boss());
    auto& d = JiangLi();
    ASSERT_GT(RowCount("Scroll View_buttomLeft"), 0);
    // Relies on row 0 of the list being the first entry of the dictionary, so that the press below
    // buys this very skill.
    const std::string bought = d.dic_skillLeft->begin()->first;
    // Exactly the price in hand buys and leaves nothing; a coin less is refused.
    Model().CurrLiLianBi = 29;
    PressRow("Scroll View_buttomLeft", 0);
    EXPECT_EQ(Toast(), "<color=red>需要金钱30，你只有29</color>");
    Model().CurrLiLianBi = 30;
    PressRow("Scroll View_buttomLeft", 0);
    EXPECT_EQ(Model().CurrLiLianBi, 0);
    EXPECT_TRUE(d.dic_skillRight->ContainsKey(bought));
    EXPECT_FALSE(d.dic_skillLeft->ContainsKey(bought));
    EXPECT_EQ(TextAt(kJiangLi + "showCount"), std::to_string(d.dic_skillRight->size()));

    // Removing refunds 10 whatever it cost, and the skill is on offer again once.
    PressRow("Scroll View_buttomRight", RowOf("Scroll View_buttomRight", bought));
    EXPECT_EQ(Model().CurrLiLianBi, 10);
    EXPECT_EQ(RowOf("Scroll View_buttomLeft", bought) >= 0, true);
    int listed = 0;
    // Counts by walking the entries, because a lookup by key would not notice a second one.
    for (const auto& [k, v] : *d.dic_skillLeft) listed += k == bought ? 1 : 0;
    EXPECT_EQ(listed, 1);

    // Ten skills block every purchase.
    Model().CurrLiLianBi = 1000;
    // Fills the list up to the limit behind the dialog's back. The condition reads the size afresh
    // on each turn, and `i` only keeps the placeholder names different. With 1000 coins in hand,
    // the refusal below can't be for lack of money.
    for (int i = 0; static_cast<int>(d.dic_skillRight->size()) < Panel_GetJiangLi::kMaxSkills; ++i)
        d.dic_skillRight->Set("占位" + std::to_string(i), Panel_GetJiangLi::kBeiDong);
    // Entries put in by hand don't draw themselves, so the list is reloaded to match the
    // dictionary.
    d.LoadBottomRight();
    PressRow("Scroll View_buttomLeft", 0);
    EXPECT_EQ(Toast(), "<color=red>不能超过10个技能总和</color>");
    EXPECT_EQ(Model().CurrLiLianBi, 1000);
}

TEST_F(JiangLiDialog, APriceNeverFallsBelowTen) {
    struct Case {
        float factor;
        int price;
    };
    // The price is ten times the factor, rounded, with 10 as the floor: 0.5 gives 5 and is lifted
    // to 10. A half goes to the even number: 2.25 gives 22.5 and costs 22, 2.35 gives 23.5 and
    // costs 24.
    for (const Case& c : {Case{3.0f, 30}, Case{1.0f, 10}, Case{0.5f, 10}, Case{2.25f, 22}, Case{2.35f, 24}})
        EXPECT_EQ(Panel_GetJiangLi::GetSkillPrice(c.factor), c.price) << c.factor;
}

TEST_F(JiangLiDialog, CooldownBonusesLowerEveryActiveButNeverBelowThree) {
    Launch(1);
    const GuaiWu& old = *run_->CurrFireModelObj->FGuaiWuObj;
    // Maps a skill name to its kind. Both are entered as active, so the rebuild must place both in
    // the active list, where the cooldowns are compared.
    auto skills = NewDict<Str>();
    skills->Set("爪击", Panel_GetJiangLi::kZhuDong);
    skills->Set("强化闪避", Panel_GetJiangLi::kZhuDong);
    auto m = LiLianLaunch::CreateLiLianModel(1);
    // The rebuild returns a new monster and leaves `old` alone, so the same source serves for all
    // three: without a bonus, with 2 and with 100.
    const auto plain = Panel_GetJiangLi::RebuildGuaiWu(old, *m, skills);
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->GSkillList_ZhuDong->size(), 2u);
    m->Dic_JiangLi->Set("技能CD", 2);
    const auto lowered = Panel_GetJiangLi::RebuildGuaiWu(old, *m, skills);
    for (std::size_t i = 0; i < 2; ++i) {
        const float before = (*plain->GSkillList_ZhuDong)[i]->SCD;
        // A cooldown of 8 would become 6, and one of 4 would stop at 3 instead of 2. Comparing by
        // index relies on both rebuilds listing the skills in the same order.
        EXPECT_FLOAT_EQ((*lowered->GSkillList_ZhuDong)[i]->SCD, std::max(before - 2.0f, 3.0f));
    }
    m->Dic_JiangLi->Set("技能CD", 100);
    const auto floor = Panel_GetJiangLi::RebuildGuaiWu(old, *m, skills);
    for (const auto& s : *floor->GSkillList_ZhuDong) EXPECT_FLOAT_EQ(s->SCD, 3.0f);
}

TEST_F(JiangLiDialog, TheTraineeKeepsItsShareOfHpButNeverMoreThanItsMaximum) {
    Launch(1);
    // What the rebuild gives without bonuses, so the bonus can make the new maximum 1200.
    const int base = Panel_GetJiangLi::RebuildGuaiWu(*run_->CurrFireModelObj->FGuaiWuObj, *run_->CurrLiLianModel,
                                                     [&] {
                                                         // Turns the trainee's present skills into the
                                                         // name-to-kind form that the rebuild takes, so the
                                                         // base HP is measured with the skills it really has.
                                                         // Passives go in by their base name, actives by
                                                         // SName.
                                                         auto s = NewDict<Str>();
                                                         for (const auto& p : *run_->CurrFireModelObj->FGuaiWuObj->GSkillList_BeiDong)
                                                             s->Set(p->SkillName_base, Panel_GetJiangLi::kBeiDong);
                                                         for (const auto& a : *run_->CurrFireModelObj->FGuaiWuObj->GSkillList_ZhuDong)
                                                             s->Set(a->SName, Panel_GetJiangLi::kZhuDong);
                                                         return s;
                                                     }())
                         ->GXue_max;
    struct Case {
        int cur, max, expected;
    };
    // Half of the old maximum stays half: 500 of 1000 becomes 600 of 1200. With 1500 of 1000 the
    // share would give 1800, which is cut to 1200.
    for (const Case& c : {Case{500, 1000, 600}, Case{1500, 1000, 1200}}) {
        // The previous pass added a bonus when its dialog closed. Clearing first leaves the HP
        // bonus alone in the dictionary, so the new maximum is base + (1200 - base) = 1200.
        Model().Dic_JiangLi->Clear();
        Model().Dic_JiangLi->Set("生命值", 1200 - base);
        run_->CurrFireModelObj->FGuaiWuObj->GXue_max = c.max;
        run_->CurrFireModelObj->FXue_curr = c.cur;
        Win(1, nullptr);  // no boss: the first offered bonus is taken on closing, none of them on HP
        Close();
        // Checked before the current HP, because the expected values hold only for a maximum of
        // 1200.
        ASSERT_EQ(run_->CurrFireModelObj->FGuaiWuObj->GXue_max, 1200);
        EXPECT_EQ(run_->CurrFireModelObj->FXue_curr, c.expected) << c.cur << " / " << c.max;
    }
}

TEST_F(JiangLiDialog, AWinWithoutABossOffersFourBonusesThatNeedNone) {
    Launch(1);
    Win(1, nullptr);
    auto& d = JiangLi();
    EXPECT_EQ(d.dic_jiangli->size(), 4u);
    // The test takes "&" in a key as the mark of a bonus that depends on a boss, so none may
    // appear here.
    for (const auto& [k, v] : *d.dic_jiangli) {
        EXPECT_EQ(k.find('&'), std::string::npos) << k;
    }
    // With no boss there are no skills for sale either, whereas the purchase test above finds some
    // with one.
    EXPECT_EQ(RowCount("Scroll View_buttomLeft"), 0);
    Close();
    EXPECT_TRUE(run_->CurrChengYuanList->empty());
    EXPECT_FALSE(Shown("Canvas/Panel_GetJiangLi"));
}
