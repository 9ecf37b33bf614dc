// Scene "Fire" with a whole line-up: five against five drawn legibly (no label over another,
// every card's bars visible), markers that are all gone shortly after the fight stops, and a
// fight that cannot be built going back to its run.
#include "battle_test_support.h"

#include "battle/FireScene.h"
#include "battle/FireTemplates.h"
#include "battle/fire_run_support.h"
#include "content/BaseManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RichText.h"
#include "core/ui/Panel_showTempMsg.h"
#include "support/FreshDir.h"
#include "support/Pictures.h"
#include "support/TextOverlap.h"

namespace {

// Plays whole fights in the started scene and judges them by the picture and by the node tree.
// Each test passes its run through firerun::HandOver before StartScene, because the scene builds
// its line-up from that run, then lets time pass with RunSeconds and inspects the panel and its
// cards. The fixture seeds the game's random source, so the rolls repeat from one run to the next.
// The layers named here hold the moving markers, which the text checks have to treat apart from
// the fixed labels.
const testsupport::TextOverlapOptions kMarkersFloat{.floating = {"showText", "showSkill", "showImg_left", "showImg_right"}};

bool HpRed(eng::Color c) { return c.r > 170 && c.g < 80 && c.b < 80; }
// The lower bound on green keeps pure blue out and the upper bound keeps cyan out. Like HpRed, it
// accepts a range of shades and is handed to Count as the test for each pixel.
bool QiLiBlue(eng::Color c) { return c.b > 170 && c.r < 90 && c.g > 80 && c.g < 130; }

class FireFightTest : public battletest::RealFireSceneTest {
protected:
    void SetUp() override {
        RealFireSceneTest::SetUp();
        scope_ = std::make_unique<eng::ScopedGameRandom>(std::make_shared<eng::SeededRandom>(17));
        firerun::Player(30, 50);
    }
    void TearDown() override {
        // The seeded source is given back before the base class tears down; as a member it would
        // otherwise last until the fixture is destroyed, which is after TearDown.
        scope_.reset();
        RealFireSceneTest::TearDown();
    }
    // Lists the left side first, then the right, each in child order. Callers use the entries
    // without a null check, so each child of both lists must carry a one_fire_prefab.
    std::vector<one_fire_prefab*> Cards() {
        std::vector<one_fire_prefab*> out;
        for (eng::Node* side : {panel().tran_FireModelContent_left, panel().tran_FireModelContent_right}) {
            for (int i = 0; i < side->ChildCount(); ++i) out.push_back(side->GetChild(i)->GetComponent<one_fire_prefab>());
        }
        return out;
    }

private:
    std::unique_ptr<eng::ScopedGameRandom> scope_;
};

TEST_F(FireFightTest, FiveAgainstFiveIsDrawnLegiblyWithEveryCardsBars) {
    firerun::HandOver(firerun::FiveVersusFive(30));
    engine().StartScene("Fire");
    RunSeconds(3.5);  // the start banner is gone, the first hits, banners and states are on
    ASSERT_TRUE(panel().isFire);
    const eng::RgbaImage img = testsupport::Shoot(engine(), testutil::FreshDir("fire-pictures"), "five-against-five");
    // Stops here if no picture came out, since the canvas and all pixel counts below are taken
    // from it.
    ASSERT_GT(img.width, 0);
    testsupport::ExpectNoTextOverlap(engine(), kMarkersFloat);
    const auto cut = testsupport::TextsCutOff(engine().DrawRoots(), kMarkersFloat);
    EXPECT_TRUE(cut.empty()) << testsupport::JoinLines(cut);

    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 10u);
    const eng::RectF canvas{0, 0, static_cast<float>(img.width), static_cast<float>(img.height)};
    for (one_fire_prefab* c : cards) {
        const std::string who = c->currFireModel->FGuaiWuObj->GName;
        const eng::RectF card = c->node().WorldRect();
        // The part of a card inside the canvas equals the whole card only if nothing sticks out on
        // any edge.
        EXPECT_EQ(card.Intersect(canvas), card) << who << " is cut off the screen";
        // The fallen have no health fill to look for; they are still checked for their place on
        // the screen.
        if (!one_fire_prefab::IsLiving(c->currFireModel)) continue;
        const eng::RectF hp = c->slider_xue->node().WorldRect();
        const int hpShare = c->currFireModel->FXue_curr * 100 / c->Monster().GXue_max;
        // Dividing by 300 asks for a third of the expected fill. A bar of 90 by 10 pixels at 60
        // percent should show about 540 red pixels, and more than 900 * 60 / 300 = 180 are enough.
        EXPECT_GT(testsupport::Count(img, hp, HpRed), static_cast<int>(hp.w * hp.h) * hpShare / 300) << who;
        if (c->currFireModel->FQiLi_curr >= 10) {
            EXPECT_GT(testsupport::Count(img, c->slider_qili->node().WorldRect(), QiLiBlue), 50) << who;
        }
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a card with itself: 45 pairs for ten
        // cards.
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(cards[i]->node().WorldRect().Overlaps(cards[j]->node().WorldRect())) << i << " " << j;
    }
}

TEST_F(FireFightTest, FifteenASideStandApartInListsThatScroll) {
    // Fifteen is the most a side reaches: summons and copies join only while it has 14 or fewer.
    std::vector<Ref<GuaiWu>> party;
    for (int i = 0; i < 14; ++i) party.push_back(firerun::Monster("蛇", "随从" + std::to_string(i), 10));
    // The player's figure and 14 followers make 15 on the left, against one group of 15 on the
    // right, hence the 30 cards below.
    firerun::HandOver(firerun::Run(firerun::Monster("野猪", "莱索恩", 10), party, {{"蝙蝠", "野生蝙蝠", 10, 15}}));
    engine().StartScene("Fire");
    RunSeconds(0.2);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 30u);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j)
            EXPECT_FALSE(cards[i]->node().WorldRect().Overlaps(cards[j]->node().WorldRect())) << i << " " << j;
    }
    for (eng::Node* side : {panel().tran_FireModelContent_left, panel().tran_FireModelContent_right}) {
        // The list grows by one pitch per card, while its parent, the visible window, stays
        // smaller.
        EXPECT_FLOAT_EQ(side->WorldRect().h, 15 * fire::kCardPitch);
        EXPECT_GT(side->WorldRect().h, side->parent()->WorldRect().h) << "the list scrolls to its last cards";
    }
}

TEST_F(FireFightTest, TheDetailPopUpAndTheResultBannerAreReadable) {
    firerun::HandOver(firerun::FiveVersusFive(30));
    engine().StartScene("Fire");
    RunSeconds(2.0);
    panel().OpenShowFireModelMessageForm(panel().list_FireModel_di->at(0));
    RunSeconds(0.1);
    const auto dir = testutil::FreshDir("fire-pictures");
    testsupport::Shoot(engine(), dir, "detail-pop-up");
    testsupport::TextOverlapOptions popUp;
    // Limits the checks to the pop-up's own nodes, since it lies over cards whose texts would
    // otherwise count as overlapping.
    popUp.root = panel().tran_ShowGuaiWuMsg;
    testsupport::ExpectNoTextOverlap(engine(), popUp);
    EXPECT_TRUE(testsupport::TextsCutOff(engine().DrawRoots(), popUp).empty());

    panel().tran_ShowGuaiWuMsg->SetActive(false);
    for (const auto& e : *panel().list_FireModel_di) {
        // The loss is far beyond any health here, so each enemy falls at one blow. The lookup by
        // id can give null, hence the check.
        if (one_fire_prefab* f = panel().GetFireClassById(e->Id.str())) f->DoAddXue(-999999, "", 2, false, "", "");
    }
    RunSeconds(0.3);
    testsupport::Shoot(engine(), dir, "result-banner");
    const eng::Node* banner = engine().FindPath("Canvas/Panel_showTempMsg");
    ASSERT_TRUE(banner && banner->activeSelf());
    testsupport::TextOverlapOptions onBanner;
    onBanner.root = banner;
    // The overlap check would also pass on a banner that paints nothing, so some text has to be
    // there first.
    EXPECT_NE(testsupport::PaintedTexts(engine().DrawRoots(), onBanner).size(), 0u);
    testsupport::ExpectNoTextOverlap(engine(), onBanner);
    EXPECT_EQ(CunDangManager::currFireJieSuan_temp->Result.str(), "胜利");
}

TEST_F(FireFightTest, TenSecondsIntoAFightTheMarkersComeAndGo) {
    firerun::HandOver(firerun::FiveVersusFive(30));
    engine().StartScene("Fire");
    RunSeconds(11.0);
    ASSERT_TRUE(panel().isFire) << "the fight ended before ten seconds";
    // Fetches the cards anew at each call, as combatants may join during the fight, and adds up
    // the markers in all four layers.
    auto floating = [&] {
        int n = 0;
        for (one_fire_prefab* c : Cards())
            for (eng::Node* layer : {c->tran_content_showText, c->tran_content_showSkill, c->showImg_left, c->showImg_right})
                n += layer->ChildCount();
        return n;
    };
    EXPECT_GT(panel().list_Message->size(), 5u) << "the fight is under way";
    // What is on show now was shown in the last second and a half: freeze the fight and wait.
    panel().isFire = false;
    RunSeconds(1.5);
    EXPECT_EQ(floating(), 0) << "every floating text, banner and icon leaves by itself";
}

TEST_F(FireFightTest, AFightThatCannotBeBuiltGoesBackToItsRunUnfought) {
    struct Case {
        const char* what;
        void (*spoil)(FireModel::TanSuoModel&);
        const char* back;
    };
    const Case cases[] = {
        {"an unknown monster kind", [](FireModel::TanSuoModel& r) {
             r.CurrGuanQiaObj->GuanQiaRecordList->at(0)->RGuaiWuFenBuList->at(0)->GName_Base = "没有这种怪";
         }, "Fire_TanSuo"},
        {"no player's combatant", [](FireModel::TanSuoModel& r) { r.CurrFireModelObj = nullptr; }, "Fire_TanSuo"},
        {"a training without its trainee", [](FireModel::TanSuoModel& r) {
             r.CurrFireModelObj = nullptr;
             r.CurrGuanQiaObj->GuanQiaName = "历练";
         }, "Fire_LiLian"},
    };
    for (const Case& c : cases) {
        auto run = firerun::FiveVersusFive(10);
        c.spoil(*run);
        // The -1 is never compared: the health check at the end runs only if the run has a
        // combatant.
        const int hp = run->CurrFireModelObj ? run->CurrFireModelObj->FXue_curr : -1;
        const auto jieSuan = firerun::HandOver(run);
        engine().StartScene("Fire");
        RunSeconds(0.5);
        EXPECT_FALSE(panel().isFire) << c.what;
        const eng::Node* toast = engine().FindPath("Canvas/Image_Waring");
        const std::string shown = toast ? eng::PlainText(toast->GetComponentInChildren<eng::Text>()->text) : "";
        EXPECT_EQ(shown, Panel_fire::kBuildFailedText) << c.what;
        RunSeconds(1.1);
        EXPECT_EQ(eng::ActiveSceneName(), c.back) << c.what;
        EXPECT_TRUE(jieSuan->Result.str().empty()) << c.what << ": counted as not fought";
        if (run->CurrFireModelObj) {
            EXPECT_EQ(run->CurrFireModelObj->FXue_curr, hp) << c.what;
        }
    }
}

}  // namespace
