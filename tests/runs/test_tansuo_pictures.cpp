/*
 * Renders the run scene at several moments and judges the pictures by counting coloured pixels
 * inside the rectangles of named nodes. The run is filled with data first, then the scene is
 * entered directly or as a return from a fight, and a picture is taken after a short stretch of
 * simulated time. The pixel counts are lower bounds that show something was drawn there, not an
 * exact image. Each picture also comes with a check that texts do not overlap or get cut off.
 */
#include <gtest/gtest.h>

#include "support/TextOverlap.h"
#include "tansuo_test_support.h"

namespace {

using tansuotest::kHuDong;
using tansuotest::kJieSuan;
using tansuotest::kPop;

// The slider fill of the kit: a warm brown.
bool Fill(eng::Color c) { return c.r > 130 && c.r < 170 && c.g > 95 && c.g < 125 && c.b > 45 && c.b < 75; }
// All three channels must be low, so black, grey and dark brown text counts, while bright red or
// blue highlights and the slider fill do not.
bool Dark(eng::Color c) { return c.r < 110 && c.g < 110 && c.b < 110; }

class RunPictures : public tansuotest::TanSuoTest {
protected:
    // The lookup result is used without a null check, so the path must name a node that exists at
    // that moment.
    eng::RectF RectOf(const std::string& path) { return e_.FindPath(path)->WorldRect(); }
    // The texts of the layer on top (the whole scene when none is named) neither overlap nor
    // run past their boxes.
    void ExpectClean(const std::string& layer = "") {
        testsupport::TextOverlapOptions o;
        o.root = layer.empty() ? nullptr : e_.FindPath(layer);
        testsupport::ExpectNoTextOverlap(e_, o);
        // The cut-off texts are joined into one string and compared with an empty one, so a
        // failure prints the offending texts.
        EXPECT_EQ(testsupport::JoinLines(testsupport::TextsCutOff(e_.DrawRoots(), o)), "");
    }
    // A run in its third wave with spoils, bonuses, a tamable monster and a long log.
    void FillRun() {
        // CurrJinDu counts finished waves, so 2 places the run in its third.
        run->CurrJinDu = 2;
        run->TResult = "胜利";
        run->CurrJingYanVal = 1234;
        run->CurrNengLingVal = 56;
        run->CurrJingHunDicList->Set("野兽", 7);
        run->CurrGoodsList->push_back(GoodsManager::CreateGoodsByGoodsBaseName("高级生命药水", 3, 1));
        run->CurrGoodsList->push_back(GoodsManager::CreateGoodsByGoodsBaseName("防护水晶", 1, 1));
        auto b = New<FireModel::FireBuffModel>();
        b->BName = "物伤";
        b->BValue = 240;
        run->CurrBuffList->push_back(b);
        run->CurrKeShouFuGuaiWuList->push_back(tansuotest::Monster("秃鹫", "秃鹫", "精英", 12));
        run->CurrJiShaDicList->Set("秃鹫", 4);
        for (int i = 1; i <= 12; ++i) run->CurrXiaoXiList->push_back("<color=#006000>在第 <color=blue>" + std::to_string(i) +
                                                                      "</color> 波的战斗中取得了胜利</color>");
    }
};

TEST_F(RunPictures, TheRunScreenShowsItsBarsListsAndLog) {
    FillRun();
    CunDangManager::currUserObj->UGameSetObj->Value_AutoTanSuo = "开启";
    Enter();
    // Automatic exploration is on, but 0.1 seconds is far short of its countdown of about 3.5, so
    // the picture is taken before a fight can start.
    RunSeconds(0.1);
    const eng::RgbaImage img = Shoot("run_screen");
    ASSERT_EQ(img.width, eng::kCanvasWidth);
    const std::string me = kHuDong + "Image_me/";
    EXPECT_GT(testsupport::Count(img, RectOf(me + "comSlider_xue"), Fill), 500);
    EXPECT_GT(testsupport::Count(img, RectOf(me + "comSlider_nengliang"), Fill), 100);
    EXPECT_GT(testsupport::Count(img, RectOf(me + "comSlider_xue/comText"), Dark), 100);
    EXPECT_GT(testsupport::Count(img, RectOf(kHuDong + "showLeiJiMsg"), Dark), 300);
    ExpectClean();
}

TEST_F(RunPictures, ThePopUpAndTheSettlementWithItsTamingPanel) {
    FillRun();
    Back("胜利", false,
         "<color=#642100><color=blue>您获得了如下奖励：</color>\n从怪物身上获得了 <color=blue>120</color> 点经验\n从怪物身上获得了 "
         "<color=blue>8</color> 点能量\n因吸收怪物精魄恢复了 <color=blue>40</color> 点生命</color>");
    RunSeconds(0.3);
    EXPECT_GT(testsupport::Count(Shoot("spoils_popup"), RectOf(kPop + "/showCloseSecond"), Dark), 50);
    // Only the pop-up is checked, because the texts of the screen beneath it share the same area
    // and would count as overlaps.
    ExpectClean(kPop);
    ASSERT_TRUE(Click(kHuDong + "comButton2"));
    // Waves are left after this win, so retreating asks first and the settlement opens only once
    // the question is confirmed.
    ASSERT_TRUE(Answer(true));
    Frame();
    const eng::RgbaImage settle = Shoot("settlement");
    EXPECT_GT(testsupport::Count(settle, RectOf(kJieSuan + "/Image_content/comScrollText"), Dark), 300);
    ExpectClean(kJieSuan + "/Image_content");
    ASSERT_TRUE(Click(kJieSuan + "/Image_content/comButton_shoufu"));
    Frame();
    const eng::RgbaImage taming = Shoot("taming");
    EXPECT_GT(testsupport::Count(taming, RectOf(tansuotest::kShouFuRows), Dark), 300);
    ExpectClean(tansuotest::kShouFu);
}

}  // namespace
