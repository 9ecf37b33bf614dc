// Faults of the battle that must stay mended: a fallen combatant is not healed or hurt, a scroll
// is paid at use or kept, the retreat never pays the player, nothing works after the end of the
// fight, and a follow-up strike scheduled before the end does nothing after it.
#include "battle_test_support.h"

#include "core/records/BuJian.h"
#include "core/records/Goods.h"
#include "core/ui/CommonDialogs.h"
#include "progression/GoodsManager.h"

namespace {

using battletest::Active;
using battletest::Mon;

// Sets up a loaded and running fight with one enemy of 5000 health, 100 energy and a pile of two
// scrolls. With a single enemy, Win can end the fight with one blow.
class FireFaultsTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The result banner leads to this scene once the fight is over, so it must be registered
        // before a test lets the time run on.
        engine().RegisterScene("Fire_TanSuo", [](eng::Scene& s) { s.CreateRoot("TanSuo"); });
        PlaceCommonDialogs(*engine().FindPath("Canvas"));
        run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(Mon("主角", 1000, 30), "我", nullptr);
        auto stage = New<GuanQiaModel>();
        stage->GuanQiaName = "荒野";
        stage->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>({New<GuanQiaModel::GuanQiaRecordModel>()});
        run->CurrGuanQiaObj = stage;
        CunDangManager::currUserObj->UNengLiang_curr = 100;
        panel().LoadChuShiMessage();
        EXPECT_TRUE(panel().LoadFireModelListFromCunDang());
        enemy = &Add(Mon("敌", 5000), "敌");
        scroll = New<Goods>();
        scroll->GId = "scroll";
        scroll->GName = scroll->GName_base = "战斗卷轴-火海";
        scroll->GSort = "消耗";
        scroll->GCount = 2;
        CunDangManager::currGoodsList = NewList<Ref<Goods>>({scroll});
        panel().isFire = true;
    }
    void TearDown() override {
        // The goods list is static and would carry this test's scroll into the next one.
        CunDangManager::currGoodsList = nullptr;
        BattleTest::TearDown();
    }
    int& energy() { return CunDangManager::currUserObj->UNengLiang_curr; }
    // Ends the fight as the last enemy falls.
    void Win() {
        enemy->DoAddXue(-99999, "", 2, false, "", "");
        ASSERT_TRUE(panel().isJieSuan);
    }

    one_fire_prefab* enemy = nullptr;
    Ref<Goods> scroll;
};

TEST_F(FireFaultsTest, AFallenCombatantIsNeitherHealedNorHurt) {
    auto& other = Add(Mon("另一个敌人", 5000), "敌");  // keeps the fight going
    enemy->DoAddXue(-99999, "", 2, false, "", "");
    ASSERT_TRUE(enemy->isSiWang);
    // Taken after the first death, so only a second one could change it.
    const int checks = panel().countZhanDouJieSuanCheck;
    // DoAddXue returns true only for the blow that fells its target, so both calls on the fallen
    // enemy must return false.
    EXPECT_FALSE(enemy->DoAddXue(50, "", 0, false, "", ""));
    EXPECT_EQ(enemy->currFireModel->FXue_curr, 0) << "a +50 heal gave a fallen enemy 50 HP";
    EXPECT_FALSE(enemy->DoAddXue(-5, "", 0, false, "", ""));
    EXPECT_EQ(panel().countZhanDouJieSuanCheck, checks) << "no second death";
    EXPECT_TRUE(other.DoAddXue(-99999, "", 2, false, "", "")) << "the living still fall";
}

TEST_F(FireFaultsTest, AScrollIsPaidWhenUsedOrKept) {
    struct Case {
        int energy;
        bool used;
    };
    // A scroll costs 20 energy. At 19 nothing may change; at 20 the energy drops to 0, the pile to
    // 1 and the enemy from 5000 to 2000.
    for (const Case c : {Case{19, false}, Case{20, true}}) {
        // Energy, pile and health are all set anew, so neither case depends on what the other one
        // spent.
        energy() = c.energy;
        scroll->GCount = 2;
        enemy->currFireModel->FXue_curr = 5000;
        panel().UseJuanZhou(scroll);
        EXPECT_EQ(scroll->GCount, c.used ? 1 : 2) << c.energy;
        EXPECT_EQ(energy(), c.used ? c.energy - 20 : c.energy) << c.energy;
        EXPECT_EQ(enemy->currFireModel->FXue_curr, c.used ? 2000 : 5000) << c.energy;
    }
}

TEST_F(FireFaultsTest, TheRetreatNeverPaysThePlayerNorPassesCertainty) {
    struct Case {
        int level, cost, chance;
    };
    // Wings a slot file sets to any value give any level.
    for (const Case c : {Case{1, 36, 10}, Case{10, 0, 100}, Case{11, 0, 100}, Case{12, 0, 100}, Case{30, 0, 100},
                         Case{INT_MAX, 0, 100}, Case{INT_MIN, INT_MAX, 0}}) {
        EXPECT_EQ(Panel_fire::GetCheTuiXiaoHao(c.level), c.cost) << c.level;
        EXPECT_EQ(Panel_fire::GetChengGongLv(c.level), c.chance) << c.level;
    }
}

TEST_F(FireFaultsTest, NoCommandWorksAfterTheEnd) {
    panel().tran_btn3 = &panel().node().AddChild("btn3");
    panel().OnClickCheTui();  // the question is open while the fight goes on
    const int cost = panel().cheTuiXiaoHao;
    // Only a real cost makes the unchanged 100 energy at the end a proof that nothing was charged.
    ASSERT_GT(cost, 0);
    Win();
    const std::string banner = jieSuan->Result;
    int opened = 0;
    Panel_fire::openJuanZhouPicker = [&](Panel_fire&, auto) { ++opened; };
    // A 1 is within the retreat's chance of 10, so the roll would let it succeed; only the ended
    // fight can stop it.
    Roll({1});
    panel().DoCheTui(true);  // confirmed after the win
    panel().OnClickCheTui();
    panel().OnClickJuanZhou();
    panel().UseJuanZhou(scroll);
    panel().OnClickLingXia();
    // The hook is static and refers to the local counter, so it is cleared as soon as the last
    // command has run.
    Panel_fire::openJuanZhouPicker = nullptr;
    EXPECT_EQ(energy(), 100);
    EXPECT_FALSE(jieSuan->IsJinJiCheTui) << "a sure retreat after a win would replace the result";
    EXPECT_EQ(jieSuan->Result.str(), banner);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(scroll->GCount, 2);
    EXPECT_FALSE(panel().isJiHuoLingXia);
    RunSeconds(1.2);
    EXPECT_EQ(eng::ActiveSceneName(), "Fire_TanSuo") << "the result banner still leads back";
}

TEST_F(FireFaultsTest, AFollowUpScheduledBeforeTheEndDoesNothingAfterIt) {
    auto g = Mon("甲", 1000);
    // A value of 100 makes sure the first strike schedules a follow-up.
    g->GLianJi = 100;
    g->GSkillList_ZhuDong->push_back(Active("重击", "敌方", 10));
    auto& f = Add(g, "我");
    // Chosen by hand because ChuLiGongJi is called directly, without the gate that comes before it
    // in a fight.
    f.currUsingSkillObj_temp = f.Monster().GSkillList_ZhuDong->at(0);
    ASSERT_TRUE(f.ChuLiGongJi(false));
    // Without a strike already waiting, the checks after the win would pass for the wrong reason.
    ASSERT_TRUE(f.IsInvoking("ChuLiGongJi_ErCi"));
    Win();
    // Counted after the win, so the lines written by the enemy's death are already included.
    const std::size_t lines = panel().list_Message->size();
    const int hp = f.currFireModel->FXue_curr;
    RunSeconds(0.85);
    EXPECT_EQ(panel().list_Message->size(), lines);
    EXPECT_EQ(f.currFireModel->FXue_curr, hp);
    EXPECT_EQ(f.currUsingSkillObj_temp, nullptr);
}

}  // namespace
