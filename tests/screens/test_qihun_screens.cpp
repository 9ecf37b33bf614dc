/*
 * Drives the spirit list through its buttons and dialogs: forging a spirit, melting goods into
 * soul power and opening a single spirit. A test first sets up the bag and spirits, calls
 * OpenList(), presses nodes by path, and then compares the drawn text, the live objects in
 * CunDangManager and, in several tests, the data read back from the save. The soul power figures
 * build on the 5000 that the shared fixture grants in SetUp. Forging has a fixed order of button,
 * cost dialog and name entry, and the cost is taken at the second step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "test_qihun_screens_support.h"

namespace {

using namespace qihuntest;

class QiHunList : public QiHunScreens {
protected:
    // Forges through the cost dialog and the name entry; "" keeps the default name.
    void Forge(const std::string& name = "") {
        Press(kList + "Image_btn/comButton_zhuhun");
        // A failed ASSERT leaves just this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(Shown("Canvas/Panel_SureGoodsNeedForm"));
        PayCost();
        ASSERT_TRUE(Shown("Canvas/Panel_GetInputMsg"));
        TypeInput(name.empty() ? InputShown() : name);
    }
    // Takes the first armour in the catalogue, so the test depends on no particular name. Without
    // one it records a failure and returns null, which the caller must check.
    Ref<Goods::Goods_SuiCong> AddArmour(int pinZhi) {
        for (const auto& base : *BaseManager::list_SuiCongGoodsBase)
            if (base && base->GSort == "护具") {
                auto gear = GoodsManager::CreateSuiCongGoodsByGName(base->GName, pinZhi);
                // The follower gear list may still be null at this point, so it is created on
                // first use.
                if (!CunDangManager::currSuiCongGoodsList) CunDangManager::currSuiCongGoodsList = NewList<Ref<Goods::Goods_SuiCong>>();
                CunDangManager::currSuiCongGoodsList->push_back(gear);
                return gear;
            }
        ADD_FAILURE() << "no follower armour in the catalogue";
        return nullptr;
    }
};

TEST_F(QiHunList, TheFirstForgedSpiritIsInUseAndASecondIsNot) {
    OpenList();
    EXPECT_EQ(TextAt(kList + "comText_tishi"), "当前魂器数量：<color=blue>0</color>");
    EXPECT_EQ(TextAt(kList + "comSlider_onlyshow/comText"), "5000 / 99999");
    Forge("甲");
    // Paying turns the page to the name entry; the forging itself sounds like the anvil.
    const auto played = eng::Audio::Recording()->Played();
    // Stops the test before back() is called on an empty recording.
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played.back(), AudioManager::ClipOf(AudioManager::YinXiao::打造));
    EXPECT_NE(std::find(played.begin(), played.end(), AudioManager::ClipOf(AudioManager::YinXiao::翻书)), played.end());
    ASSERT_EQ(CunDangManager::currQiHunList->size(), 1u);
    EXPECT_TRUE(CunDangManager::currQiHunList->at(0)->QIsUsing);
    // SetUp grants 5000 soul power and 150 energy; one forging costs 100 and 50, which leaves 4900
    // and 100. The second forging brings soul power to 4800.
    EXPECT_EQ(CunDangManager::currUserObj->UHunLiCount, 4900);
    EXPECT_EQ(CunDangManager::currUserObj->UNengLiang_curr, 100);
    Forge();
    ASSERT_EQ(CunDangManager::currQiHunList->size(), 2u);
    const auto second = CunDangManager::currQiHunList->at(1);
    // The first spirit was named by hand, so number 1 is still free for the second.
    EXPECT_EQ(std::string(second->QName), "器魂1");
    EXPECT_FALSE(second->QIsUsing);
    // A spirit gets one slot for each entry of the unlock list, and the bar below shows that total
    // as 16.
    EXPECT_EQ(second->QBuJianList->size(), CunDangManager::currUserObj->UJieSuoBuJianList->size());

    EXPECT_EQ(TextAt(kList + "comText_tishi"), "当前魂器数量：<color=blue>2</color>");
    EXPECT_EQ(TextAt(kListRows + "/#0/comText"), "<color=#842B00>甲</color>");
    EXPECT_EQ(TextAt(kListRows + "/#1/comText"), "<color=blue>器魂1</color>");
    EXPECT_EQ(TextAt(kListRows + "/#1/comSlider_onlyshow/comText"), "0 / 16");
    EXPECT_EQ(TextAt(kList + "comSlider_onlyshow/comText"), "4800 / 99999");
    const auto stored = StoredSpirits();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 2u);
    ASSERT_TRUE(StoredUser());
    EXPECT_EQ(StoredUser()->UHunLiCount, 4800);
}

TEST_F(QiHunList, ClosingTheNameEntryKeepsTheCostPaidAndForgesNothing) {
    OpenList();
    Press(kList + "Image_btn/comButton_zhuhun");
    PayCost();
    // The cost was taken when it was confirmed, before the name was asked for, so closing here
    // gives nothing back: 5000 - 100 = 4900.
    Press("Canvas/Panel_GetInputMsg/Image_close");
    EXPECT_TRUE(CunDangManager::currQiHunList->empty());
    EXPECT_EQ(CunDangManager::currUserObj->UHunLiCount, 4900);
}

TEST_F(QiHunList, DefaultNameTakesTheSmallestFreeNumber) {
    struct Case {
        std::vector<std::string> names;
        std::string expected;
    };
    // Gaps are filled before the count goes on: with 1 and 3 taken the answer is 2, with just 2
    // taken it is 1. A name without the pattern, such as 甲, takes up no number.
    const Case cases[] = {
        {{}, "器魂1"}, {{"器魂1", "器魂3"}, "器魂2"}, {{"器魂2"}, "器魂1"}, {{"器魂1", "器魂2", "甲"}, "器魂3"}};
    for (const Case& c : cases) {
        CunDangManager::currQiHunList->clear();
        for (const auto& n : c.names) AddSpirit(n);
        EXPECT_EQ(Panel_QiHun::NextDefaultName(), c.expected);
    }
}

TEST_F(QiHunList, MeltingPaysByKindLevelAndGearQuality) {
    auto& list = OpenList();
    const auto elite = Stock("精英之魂", 1);
    Stock("核心碎片-心脏", 1);
    const auto purple = Stock("紫色装备", 2, 30);
    const auto armour = AddArmour(5);
    ASSERT_TRUE(armour);
    Press(kList + "Image_btn/comButton_yanghun");
    ASSERT_TRUE(Shown("Canvas/Panel_GoodsSelect_more"));
    auto& picker = Get<Panel_GoodsSelect_more>("Canvas/Panel_GoodsSelect_more");
    // Quest items are never offered for melting; everything else and follower gear is.
    std::vector<std::string> offered;
    for (const auto& g : picker.list_has) offered.push_back(g->GId);
    // Bag goods come first in bag order and follower gear after them; the heart fragment stocked
    // above is the one left out.
    EXPECT_EQ(offered, (std::vector<std::string>{elite->GId, purple->GId, armour->Id}));
    picker.PressRow(Panel_GoodsSelect_more::kDown, purple->GId);
    picker.PressRow(Panel_GoodsSelect_more::kDown, armour->Id);
    Frame();
    Press("Canvas/Panel_GoodsSelect_more/Canvas/Image_content/comButton_tijiao");
    // Two purple pieces at level 30 pay 2 × 120 = 240, and the armour of quality 5 accounts for
    // the other 300.
    EXPECT_EQ(Toast(), "<color=black>获得了 <color=blue>540</color> 点魂力</color>");
    EXPECT_EQ(CunDangManager::currUserObj->UHunLiCount, 5540);
    EXPECT_EQ(Held("紫色装备"), 0);
    EXPECT_FALSE(GoodsManager::GetGoods_SuiCongById(armour->Id));
    EXPECT_EQ(StoredUser()->UHunLiCount, 5540);
    EXPECT_EQ(TextAt(kList + "comSlider_onlyshow/comText"), "5540 / 99999");
    (void)list;
}

TEST_F(QiHunList, MeltingRatesSkipsShrunkStacksAndCapsSoulPower) {
    struct Case {
        const char* base;
        int level;
        long long rate;
    };
    // Rates are per item. The gear figures fit level times 1 for white, 2 for green, 3 for blue
    // and 4 for purple, so purple at level 30 gives 120; the three souls are listed at level 1
    // with 400, 200 and 100.
    const Case cases[] = {{"领主之魂", 1, 400}, {"首领之魂", 1, 200}, {"精英之魂", 1, 100}, {"绿色装备", 10, 20},
                          {"蓝色装备", 10, 30}, {"紫色装备", 30, 120}, {"白色装备", 10, 10}, {"复原水晶", 20, 20}};
    for (const Case& c : cases) {
        Goods g;
        g.GName_base = c.base;
        g.GLevel = c.level;
        EXPECT_EQ(Panel_QiHun::HunLiRateOf(g), c.rate) << c.base;
    }
    auto& list = OpenList();
    const auto souls = Stock("领主之魂", 1);
    const auto elite = Stock("精英之魂", 3);
    IntDict chosen = NewDict<int>();
    chosen->Set(souls->GId, 2);  // more than the stack holds now
    chosen->Set(elite->GId, 2);
    // The stack that is too small is skipped as a whole, not melted down to what is left: 2 elite
    // souls × 100 = 200, with nothing added for the other entry.
    EXPECT_EQ(list.YangHun(chosen), 200);
    EXPECT_EQ(Held("领主之魂"), 1);
    EXPECT_EQ(Held("精英之魂"), 1);

    // Five souls at 400 would bring 99900 to 101900, so the result has to stop at the cap of
    // 99999.
    CunDangManager::currUserObj->UHunLiCount = 99900;
    const auto big = Stock("领主之魂", 5);
    Press(kList + "Image_btn/comButton_yanghun");
    auto& picker = Get<Panel_GoodsSelect_more>("Canvas/Panel_GoodsSelect_more");
    picker.PressRow(Panel_GoodsSelect_more::kDown, big->GId);
    Frame();
    Press("Canvas/Panel_GoodsSelect_more/Canvas/Image_content/comButton_tijiao");
    EXPECT_EQ(CunDangManager::currUserObj->UHunLiCount, 99999);
}

TEST_F(QiHunList, ARowOpensItsSpiritAndItsChangesRefreshTheList) {
    AddSpirit("甲", 2);
    OpenList();
    EXPECT_EQ(TextAt(kListRows + "/#0/comSlider_onlyshow/comText"), "2 / 16");
    Press(kListRows + "/#0");
    ASSERT_TRUE(Shown("Canvas/Panel_QiHunOne"));
    EXPECT_EQ(TextAt(kOne + "showTitle"), "甲");
    Press(kOne + "Image_curr/comButton2");  // put in use
    EXPECT_FALSE(Shown("Canvas/Panel_QiHunOne"));
    // The list was not reopened by the test, so the new colour shows that the spirit screen's
    // callback reloaded the rows.
    EXPECT_EQ(TextAt(kListRows + "/#0/comText"), "<color=#842B00>甲</color>");
}

}  // namespace
