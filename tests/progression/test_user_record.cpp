// The player record's own values: energy, soul power, resonance and essence, unlocks,
// teleport charges, fusion-beast skills, body raises and the binding race.
#include "progression/UserManager.h"
#include "progression_test_support.h"

namespace {

using progtest::ProgressionTest;

// Hands back the live list entry rather than a copy, so each call reads the current values. An
// unlisted name throws, which ends the test at that point instead of letting it compare against a
// made-up entry. The player record and its list must already be loaded.
const User::UGongMing& Race(const std::string& sort) {
    for (const auto& g : *CunDangManager::currUserObj->UGongMingList)
        if (g->GuaiWuSort == sort) return *g;
    throw std::runtime_error("no race " + sort);
}

using UserRecord = ProgressionTest;

// A withdrawal that would leave less than zero is refused whole, while a gain past the maximum is
// accepted and cut. From 100, taking 150 would give -50, so the 100 stays; adding 500 would give
// 600 and ends at 160.
TEST_F(UserRecord, EnergyIsRefusedBelowZeroAndHeldAtTheLevelsMaximum) {
    EXPECT_EQ(UserManager::GetMaxNengLiang(), 160);
    EXPECT_FALSE(UserManager::AddNengLiang(-150));
    EXPECT_EQ(Player().UNengLiang_curr, 100);
    EXPECT_TRUE(UserManager::AddNengLiang(500));
    EXPECT_EQ(Player().UNengLiang_curr, 160);
    // Taking exactly what is held is allowed: the lower limit is zero itself.
    EXPECT_TRUE(UserManager::AddNengLiang(-160));
    EXPECT_EQ(Player().UNengLiang_curr, 0);
    EXPECT_FALSE(UserManager::AddNengLiang(INT_MIN));
    EXPECT_TRUE(UserManager::AddNengLiang(INT_MAX));
    EXPECT_EQ(Player().UNengLiang_curr, 160);
    // None of these calls writes the slot file, so keeping a change in energy is left to a
    // separate save.
    EXPECT_FALSE(Written("currUserObj"));
}

// The same two rules as for energy, with a fixed ceiling. The second gain would pass 99999 and is
// cut there; 99999 less 100000 would be -1 and is refused with nothing taken.
TEST_F(UserRecord, SoulPowerStaysBetweenZeroAnd99999) {
    EXPECT_EQ(UserManager::GetMaxHunLi(), 99999);
    EXPECT_TRUE(UserManager::AddHunLi(99990));
    EXPECT_TRUE(UserManager::AddHunLi(20));
    EXPECT_EQ(Player().UHunLiCount, 99999);
    EXPECT_FALSE(UserManager::AddHunLi(-100000));
    EXPECT_EQ(Player().UHunLiCount, 99999);
    EXPECT_TRUE(UserManager::AddHunLi(-99999));
    EXPECT_EQ(Player().UHunLiCount, 0);
}

// A gain goes to resonance while that is below its full value of 300, and to essence once it is
// full. False therefore does not mean that nothing happened: the first call returns false and
// still moves resonance to 50.
TEST_F(UserRecord, EssenceFillsResonanceFirst) {
    EXPECT_FALSE(UserManager::AddJingHun("龙类", 50));
    EXPECT_EQ(Race("龙类").GJinDu_curr, 50);
    EXPECT_EQ(Race("龙类").GJingHunCount, 0);
    // Withdrawals come out of essence: 150 from 100 is refused, 40 from 100 leaves 60.
    EXPECT_FALSE(UserManager::AddJingHun("野兽", -150));
    EXPECT_EQ(Race("野兽").GJingHunCount, 100);
    EXPECT_TRUE(UserManager::AddJingHun("野兽", -40));
    EXPECT_EQ(UserManager::GetJingHunCountByGSort("野兽"), 60);

    // 50 + 400 would be 450, so 150 are lost at the cap of 300. The following 7 find resonance
    // full and go to essence.
    UserManager::AddGongMingAndJingHun("龙类", 400);  // capped at full, the rest is not essence
    EXPECT_EQ(Race("龙类").GJinDu_curr, 300);
    EXPECT_EQ(Race("龙类").GJingHunCount, 0);
    UserManager::AddGongMingAndJingHun("龙类", 7);
    EXPECT_EQ(Race("龙类").GJingHunCount, 7);

    UserManager::AddGongMing("人类", -30);  // no lower limit
    EXPECT_EQ(Race("人类").GJinDu_curr, -30);

    // A race that is not in the list is ignored by all three adders and reads as 0; the unchanged
    // size of 19 shows that no entry is created for it.
    EXPECT_FALSE(UserManager::AddJingHun("机械", 10));
    UserManager::AddGongMing("机械", 10);
    UserManager::AddGongMingAndJingHun("机械", 10);
    EXPECT_EQ(UserManager::GetJingHunCountByGSort("机械"), 0);
    EXPECT_EQ(Player().UGongMingList->size(), 19u);
}

// The first call names an unlisted type and must leave the slot without a file, which is why it is
// checked before the valid unlock writes one.
TEST_F(UserRecord, UnlockSavesOnlyForAListedType) {
    UserManager::JieSuoBuJian("飞行器");
    EXPECT_FALSE(Written("currUserObj"));
    UserManager::JieSuoBuJian("脚");
    EXPECT_TRUE(Player().UJieSuoBuJianList->at(1)->IsJieSuo);
    EXPECT_NE(ReadFile(SlotFile("currUserObj")).find(R"({"BType":"脚","IsJieSuo":true})"), std::string::npos);
}

// Entries are matched on both kind and place. The first two calls share both and merge to 2 + 3 =
// 5; the third has the same place under another kind and gets its own entry. Nothing is saved
// here.
TEST_F(UserRecord, TeleportChargesOneEntryPerKindAndPlace) {
    UserManager::AddChuanSong("副本", "传送卷轴-玛拉顿", 2);
    UserManager::AddChuanSong("副本", "传送卷轴-玛拉顿", 3);
    UserManager::AddChuanSong("地图", "传送卷轴-玛拉顿", 1);
    ASSERT_EQ(Player().UChuanSongList->size(), 2u);
    EXPECT_EQ(Player().UChuanSongList->at(0)->CCount, 5);
    EXPECT_EQ(Player().UChuanSongList->at(1)->CType, "地图");
    EXPECT_FALSE(Written("currUserObj"));
}

// Three calls leave two entries, since the part type is the key. The second call for "牙"
// overwrites both skill type and skill name in place, so the entry keeps position 0.
TEST_F(UserRecord, FusionBeastSkillIsReplacedPerPartType) {
    UserManager::SetRongHeShouSkill("牙", "主动", "撕咬");
    UserManager::SetRongHeShouSkill("角", "被动", "护甲提高&");
    UserManager::SetRongHeShouSkill("牙", "被动", "连击提高&");
    const auto& list = *Player().URongHeShouBuJianList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->BType, "牙");
    EXPECT_EQ(list[0]->SkillType, "被动");
    EXPECT_EQ(list[0]->SkillName, "连击提高&");
    EXPECT_TRUE(Written("currUserObj"));
}

TEST_F(UserRecord, BodyRaiseCapsInListOrder) {
    const IntDict caps = UserManager::GetTiShengShangXianDicList();
    // Copied into a vector of pairs so that the comparison covers the order of the entries as well
    // as their values.
    std::vector<std::pair<std::string, int>> got(caps->begin(), caps->end());
    const std::vector<std::pair<std::string, int>> want = {
        {"生命", 10000}, {"物伤", 200}, {"自然伤", 500}, {"火伤", 500}, {"奥伤", 500}, {"冰伤", 500}, {"暗伤", 500},
        {"物抗", 500},   {"自然抗", 200}, {"火抗", 200}, {"奥抗", 200}, {"冰抗", 200}, {"暗抗", 200}};
    EXPECT_EQ(got, want);
}

TEST_F(UserRecord, BodyRaisesPickOpenEntriesAndReportThem) {
    for (const auto& t : *Player().UTiShengList) t->TValue = 10000;  // every raise at or past its cap
    Player().UTiShengList->at(0)->TValue = 9990;                       // but life
    Player().UTiShengList->at(1)->TValue = 199;                        // and physical damage
    // Draws come in pairs, an index among the entries still below their cap and then the amount.
    // Index 1 of {life, physical damage} with 12 gives 199 + 12 = 211 and closes that entry; index
    // 0 with 30 gives 9990 + 30 = 10020. Nothing is open after that, so five requested raises end
    // after two.
    Script({1, 12, 0, 30});
    const std::string report = UserManager::DoTiShengZhuJieShuXing(5);
    EXPECT_EQ(report,
              "\n<color=#6F00D2>物伤</color> 提升了<color=blue> 12 </color>点"
              "\n<color=#6F00D2>生命</color> 提升了<color=blue> 30 </color>点");
    EXPECT_EQ(Player().UTiShengList->at(0)->TValue, 10020);  // a raise may pass its cap once
    EXPECT_EQ(Player().UTiShengList->at(1)->TValue, 211);
    EXPECT_EQ(ScriptLeft(), 0u);
    EXPECT_TRUE(Written("currUserObj"));

    // The earlier file is removed first, so the last check proves that a call with no open entry
    // still saves, even though its report is empty.
    RemoveSlotFiles();
    EXPECT_EQ(UserManager::DoTiShengZhuJieShuXing(3), "");
    EXPECT_TRUE(Written("currUserObj"));
}

// The draw is used directly as an index, so the order of the six names decides which race each
// roll gives.
TEST_F(UserRecord, BindingRaceIsOneOfSix) {
    const char* sorts[] = {"鱼人", "龙类", "元素", "亡灵", "恶魔", "野兽"};
    for (int i = 0; i < 6; ++i) {
        Script({static_cast<double>(i)});
        EXPECT_EQ(UserManager::GetSuiJiJinGuZhiLi(), sorts[i]);
    }
}

// With no record loaded, the adders return false, the maximum reads 0 and the save writes no file.
// An error line in the log is the visible trace.
TEST_F(UserRecord, WithoutARecordNothingChangesOrIsWritten) {
    CunDangManager::currUserObj = nullptr;
    EXPECT_FALSE(UserManager::AddNengLiang(5));
    EXPECT_FALSE(UserManager::AddHunLi(5));
    EXPECT_EQ(UserManager::GetMaxNengLiang(), 0);
    UserManager::AddChuanSong("副本", "x", 1);
    UserManager::SetRongHeShouSkill("牙", "主动", "撕咬");
    UserManager::SaveUserObj();
    EXPECT_FALSE(Written("currUserObj"));
    EXPECT_TRUE(Logged(eng::LogType::Error, "玩家档案还没有读入"));
}

}  // namespace
