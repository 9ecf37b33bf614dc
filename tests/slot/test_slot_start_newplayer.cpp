/*
 * Checks what a player record holds when it is new, when it is repaired on loading, and when it is
 * made directly for a higher level. The level-six record comes through a slot start, while levels
 * 10, 18 and 55 come from UserManager::CreateUserObj, which returns the record and puts the
 * starting kit into the two tempData queues instead of the bag. The unlocked parts are compared as
 * one joined string.
 */
#include <gtest/gtest.h>

#include <set>

#include "progression/UserManager.h"
#include "core/CunDangManager.h"
#include "test_slot_start_support.h"

namespace {

using slottest::SlotStartTest;

// Joins the unlocked types with commas in list order, so one comparison checks both which parts
// are open and how they are ordered; "" when none is.
std::string Unlocked(const User& u) {
    std::string s;
    for (const auto& e : *u.UJieSuoBuJianList) {
        if (e->IsJieSuo) s += (s.empty() ? "" : ",") + e->BType;
    }
    return s;
}

}  // namespace

TEST_F(SlotStartTest, ANewSlotsPlayerHasTheStartingValuesOfLevelSix) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);
    const User& u = *CunDangManager::currUserObj;
    EXPECT_EQ(u.UJuQingJinDu, 0);
    EXPECT_EQ(u.UJingYan_curr, 0);
    EXPECT_EQ(Unlocked(u), "大脑");
    ASSERT_EQ(u.UJieSuoBuJianList->size(), 16u);
    EXPECT_EQ(u.UJieSuoBuJianList->at(4)->BType, "皮");
    ASSERT_EQ(u.UGongMingList->size(), 19u);
    for (const auto& g : *u.UGongMingList) {
        const bool beast = g->GuaiWuSort == "野兽";
        EXPECT_EQ(g->GJinDu_curr, beast ? 100 : 0) << g->GuaiWuSort;
        EXPECT_EQ(g->GJingHunCount, beast ? 100 : 0) << g->GuaiWuSort;
    }
    EXPECT_EQ(u.UGongMingList->front()->GuaiWuSort, "兽人");
    EXPECT_EQ(u.UGongMingList->back()->GJinDu_max, 360);
    const User::UGameSet& set = *u.UGameSetObj;
    // Compared as one tuple, in the order the fields are named: 5, 3, 70, 95 and the text.
    EXPECT_EQ(std::make_tuple(set.Vol_yinxiao, set.Vol_background, set.Value_KaiQiLingXia, set.Value_GuanBiLingXia,
                              set.Value_AutoTanSuo.str()),
              std::make_tuple(5, 3, 70, 95, std::string("关闭")));
    ASSERT_EQ(u.UTiShengList->size(), 13u);
    for (const auto& t : *u.UTiShengList) EXPECT_EQ(t->TValue, 0);
    EXPECT_EQ(u.UTiShengList->front()->TSort, "生命");
    // Any of the six races passes, so the test does not depend on which one the new player was
    // given.
    EXPECT_TRUE((std::set<std::string>{"鱼人", "龙类", "元素", "亡灵", "恶魔", "野兽"}).count(u.UJinGuZhiLiSort));
    EXPECT_FALSE(u.USuiCongFangAnList);
    EXPECT_TRUE(u.UTimeClose.IsNull());
}

TEST_F(SlotStartTest, AStoredRecordWithoutBindingRaceOrRaisesIsRepairedWithTwentyMoreCharges) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang2").ok);
    // Both gaps go into the stored record, and the cleared live state makes the next start find
    // them in the file.
    CunDangManager::currUserObj->UJinGuZhiLiSort = "";
    CunDangManager::currUserObj->UTiShengList = nullptr;
    UserManager::SaveUserObj();
    slottest::ClearLiveState();
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang2").ok);
    const User& u = *CunDangManager::currUserObj;
    EXPECT_FALSE(u.UJinGuZhiLiSort.IsNullOrEmpty());
    ASSERT_TRUE(u.UTiShengList);
    EXPECT_EQ(u.UTiShengList->size(), 13u);
    // 20 charges from the new slot plus 20 from the repair, added to the entry already there.
    EXPECT_EQ(u.UChuanSongList->at(0)->CCount, 40);
    EXPECT_TRUE(CunDangManager::currGoodsList->empty());
}

TEST_F(SlotStartTest, ARecordBegunAtLevelTenComesWithItsStartingKit) {
    // No slot is started in this test, so the queues that CreateUserObj fills are made by hand.
    CunDangManager::tempData_BuJianAddList = NewList<Ref<BuJian>>();
    CunDangManager::tempData_GoodsAddList = NewList<Ref<Goods>>();
    const Ref<User> u = UserManager::CreateUserObj(10);
    EXPECT_EQ(u->ULevel, 10);
    EXPECT_EQ(u->UHunLiCount, 5000);
    EXPECT_EQ(u->UJuQingJinDu, 1);
    EXPECT_EQ(Unlocked(*u), "大脑,脚");
    for (const auto& g : *u->UGongMingList) {
        // At level 10 every kind is at its maximum, whereas a level-six start gives progress to
        // the beasts alone.
        EXPECT_EQ(g->GJinDu_curr, g->GJinDu_max) << g->GuaiWuSort;
        EXPECT_EQ(g->GJingHunCount, g->GuaiWuSort == "野兽" ? 300 : 200) << g->GuaiWuSort;
    }
    EXPECT_FALSE(u->UTiShengList);  // the reader fills it in
    EXPECT_FALSE(CunDangManager::currUserObj);  // made, not stored

    ASSERT_EQ(CunDangManager::tempData_BuJianAddList->size(), 1u);
    const BuJian& brain = *CunDangManager::tempData_BuJianAddList->at(0);
    EXPECT_EQ(brain.BName, "野猪大脑");
    EXPECT_EQ(brain.BChiCun, "中");
    EXPECT_EQ(brain.BLevel, 10);
    EXPECT_EQ(brain.BPaiYiValue, 0);
    const auto& kit = *CunDangManager::tempData_GoodsAddList;
    ASSERT_EQ(kit.size(), 13u);
    EXPECT_EQ(kit.front()->GName, "白色装备");
    EXPECT_EQ(kit.front()->GCount, 50);
    EXPECT_EQ(kit.at(5)->GName, "首领之魂");
    EXPECT_EQ(kit.back()->GName, "雷戈虫卵");
    EXPECT_EQ(kit.back()->GCount, 200);
    // Made at the starting level where the kind has no level of its own.
    EXPECT_EQ(kit.front()->GLevel, 10);
    EXPECT_EQ(kit.at(3)->GLevel, 10);  // "紫色装备"

    // Past every unlock threshold the whole list opens.
    EXPECT_EQ(Unlocked(*UserManager::CreateUserObj(55)), "大脑,脚,爪,心脏,皮,角,胃,腺体,翅膀,尖刺,壳,牙,眼睛,尾巴,钳子,肌腱");
    // The thresholds do not follow list order: at 18 the skin is open while the heart, which
    // stands before it, is still locked.
    EXPECT_EQ(Unlocked(*UserManager::CreateUserObj(18)), "大脑,脚,爪,皮");
}
