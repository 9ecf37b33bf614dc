// What a defeated monster is worth, taming, brain capacity and the race and boss checks.
#include <gtest/gtest.h>

#include <string>

#include "guaiwu_test_support.h"

namespace guaiwutest {
namespace {

// Checks what GuaiWuManager pays for a defeated monster, what taming and fielding one costs, and
// which monsters count as humanoid, tameable or boss. The reward and cost rules depend on their
// arguments alone, so they are run from tables whose failing rows print their inputs. The taming
// and boss checks read shared state in CunDangManager instead: the goods list, the player's
// resonance list and the current run. Those tests therefore set the state first and change it step
// by step between calls.
TEST(GuaiWuRewards, Experience) {
    struct Case { int level; const char* type; const char* tiXing; int uLevel; int expected; };
    // The level gap moves the reward by a tenth per level: 41 becomes 49 for a player two levels
    // below (× 1.2) and 33 for one two levels above (× 0.8). At a gap of five either way it drops
    // to 0. "首领" triples the reward, while "队长" and "元帅" earn no more than "普通".
    const Case cases[] = {
        {10, "普通", "中", 10, 41}, {10, "普通", "中", 8, 49}, {10, "普通", "中", 12, 33},
        {10, "普通", "中", 5, 0},   {10, "普通", "中", 15, 0}, {10, "普通", "中", 6, 57},
        {10, "普通", "中", 14, 25},
        {10, "银英", "中", 10, 62},  // 61.5 to the even neighbour
        {10, "精英", "中", 10, 82}, {10, "首领", "中", 10, 123}, {10, "队长", "中", 10, 41},
        {10, "元帅", "中", 10, 41}, {10, "普通", "超", 10, 25}, {10, "普通", "小", 10, 33},
        // single-precision level factor: 145 × 0.7f is 101.4999983, and 185.00000000000003
        // (the large factor is the double above 3.4) × 1.3f is 240.4999912
        {50, "普通", "中", 53, 101}, {50, "普通", "大", 47, 240}, {10, "普通", "巨", 10, 57},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuaiWuManager::GetAddJingYanByTiaoJian(c.level, c.type, c.tiXing, c.uLevel), c.expected)
            << c.level << c.type << c.tiXing << " for " << c.uLevel;
}

TEST(GuaiWuRewards, HpAndEnergy) {
    struct Case { int level; const char* type; const char* tiXing; int xue; int neng; };
    // The type factors differ from those for experience: here "元帅" gives four times the plain
    // amount (16 to 64, 5 to 20) and "队长" three times, like "首领". An empty size is accepted and
    // gives 10 and 2 at level 10, the same as a small monster at level 0.
    const Case cases[] = {
        {10, "普通", "大", 16, 5}, {10, "元帅", "大", 64, 20}, {10, "银英", "大", 24, 8},  // 7.5 to 8
        {10, "精英", "大", 32, 10}, {10, "队长", "大", 48, 15}, {10, "首领", "大", 48, 15},
        {10, "普通", "", 10, 2},    {60, "普通", "巨", 58, 26}, {0, "普通", "小", 10, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuaiWuManager::GetAddXueLiangByTiaoJian(c.level, c.type, c.tiXing), c.xue) << c.type << c.tiXing;
        EXPECT_EQ(GuaiWuManager::GetAddNengLiangByTiaoJian(c.level, c.type, c.tiXing), c.neng) << c.type << c.tiXing;
    }
}

TEST(GuaiWuRewards, TamingEssenceAndBrainCapacity) {
    struct Case { const char* sort; const char* type; const char* tiXing; int jingHun; int naoLiang; };
    // Brain capacity is rounded twice, first after the type factor and again after the size
    // factor. For "人类" this matters: 15.6 becomes 16 and then 24, whereas 15.6 × 1.5 in one go is
    // 23.4 and would give 23. Machines and "其它" cost no essence. An unknown race costs nothing
    // either, except that a small one still takes the flat 10 of capacity.
    const Case cases[] = {
        {"龙类", "精英", "大", 280, 68},  // 50 × 4 × 1.4; 20 × 1.7 × 2
        {"野兽", "普通", "中", 12, 20},   // 10 × 1.2; 13 × 1.5 = 19.5 to 20
        {"龙类", "元帅", "小", 500, 25},  // a small monster takes 10 whatever its race
        {"人类", "银英", "中", 48, 24},   // 13 × 1.2 = 15.6 → 16, × 1.5
        {"食人魔", "普通", "巨", 48, 45},
        {"野兽", "队长", "大", 84, 60},   // 13 × 2.3 = 29.9 → 30, × 2
        {"机械", "元帅", "巨", 0, 95},    // 15 × 2.5 = 37.5 → the even 38, × 2.5
        {"其它", "首领", "中", 0, 51},    // 15 × 2.3 is just below 34.5 in double: 34, × 1.5
        {"火星人", "首领", "中", 0, 0},
        {"火星人", "普通", "小", 0, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GuaiWuManager::GetShouFuGuaiWuNeedJingHun(c.sort, c.type, c.tiXing), c.jingHun)
            << c.sort << c.type << c.tiXing;
        EXPECT_EQ(GuaiWuManager::GetGuaiWuChuZhanNeedNaoLiang(c.sort, c.type, c.tiXing), c.naoLiang)
            << c.sort << c.type << c.tiXing;
    }
}

TEST(GuaiWuRewards, Humanoids) {
    for (const char* sort : {"人类", "矮人", "暗夜精灵", "侏儒", "兽人", "巨魔", "牛头人", "狼人", "地精", "狗头人",
                             "豺狼人", "食人魔", "雪人"}) {
        auto g = New<GuaiWu>();
        g->GSort = sort;
        EXPECT_TRUE(GuaiWuManager::CheckIsRenXingShengWu(g)) << sort;
    }
    // "鱼人" belongs on this side although it ends in the same character as "狼人" and "狗头人", so the
    // race has to be matched as a whole word.
    for (const char* sort : {"鱼人", "亡灵", "野兽", "龙类", "其它", ""}) {
        auto g = New<GuaiWu>();
        g->GSort = sort;
        EXPECT_FALSE(GuaiWuManager::CheckIsRenXingShengWu(g)) << sort;
    }
    EXPECT_FALSE(GuaiWuManager::CheckIsRenXingShengWu(nullptr));
}

class GuaiWuTaming : public GuaiWuTest {
protected:
    // Only the race is filled in, which is all the taming check needs from the monster here.
    static Ref<GuaiWu> OfSort(const char* sort) {
        auto g = New<GuaiWu>();
        g->GSort = sort;
        return g;
    }
    // The position decides whether the entry counts: the tests use 0 for a crystal that does and 1
    // for one that does not.
    static void BagEntry(const char* baseName, int position) {
        auto item = New<Goods>();
        item->GName_base = baseName;
        item->GSort = "材料";
        item->GCount = 1;
        item->GPosition = position;
        CunDangManager::currGoodsList->push_back(item);
    }
    // Creates the player's list on first use and returns the record, so that a test can raise its
    // progress later.
    static Ref<User::UGongMing> Resonance(const char* sort, int curr, int max) {
        if (!Player().UGongMingList) Player().UGongMingList = NewList<Ref<User::UGongMing>>();
        auto r = New<User::UGongMing>();
        r->GuaiWuSort = sort;
        r->GJinDu_curr = curr;
        r->GJinDu_max = max;
        Player().UGongMingList->push_back(r);
        return r;
    }
};

TEST_F(GuaiWuTaming, MachinesAndOthersNeedACrystal) {
    EXPECT_FALSE(GuaiWuManager::CheckCanShouFu(OfSort("机械")));
    Resonance("机械", 100, 100);  // resonance plays no part for them
    Resonance("其它", 100, 100);
    EXPECT_FALSE(GuaiWuManager::CheckCanShouFu(OfSort("其它")));
    // A crystal at position 1 is not accepted, so the answer stays false until one is added at
    // position 0.
    BagEntry("共鸣水晶", 1);
    EXPECT_FALSE(GuaiWuManager::CheckCanShouFu(OfSort("机械")));
    BagEntry("共鸣水晶", 0);
    EXPECT_TRUE(GuaiWuManager::CheckCanShouFu(OfSort("机械")));
    // The single crystal answers for both races in turn, because the check does not use it up.
    EXPECT_TRUE(GuaiWuManager::CheckCanShouFu(OfSort("其它")));
}

TEST_F(GuaiWuTaming, OtherRacesNeedFullResonance) {
    // The crystal is there from the start to show that it cannot stand in for resonance with other
    // races.
    BagEntry("共鸣水晶", 0);
    EXPECT_FALSE(GuaiWuManager::CheckCanShouFu(OfSort("野兽")));
    // 99 of 100 is still refused; the progress has to reach its maximum.
    auto r = Resonance("野兽", 99, 100);
    EXPECT_FALSE(GuaiWuManager::CheckCanShouFu(OfSort("野兽")));
    r->GJinDu_curr = 100;
    EXPECT_TRUE(GuaiWuManager::CheckCanShouFu(OfSort("野兽")));
    // Full resonance with beasts opens nothing for dragons.
    EXPECT_FALSE(GuaiWuManager::CheckCanShouFu(OfSort("龙类")));
    EXPECT_FALSE(GuaiWuManager::CheckCanShouFu(nullptr));
    // Without a player record the answer is false, even for the race that was accepted just
    // before.
    CunDangManager::currUserObj = nullptr;
    EXPECT_FALSE(GuaiWuManager::CheckCanShouFu(OfSort("野兽")));
}

TEST_F(GuaiWuTaming, BossOfTheCurrentStage) {
    // No run, a run without a stage and a stage without waves each give false instead of failing.
    EXPECT_FALSE(GuaiWuManager::CheckIsShouLing("狼王"));
    auto run = New<FireModel::TanSuoModel>();
    CunDangManager::currTanSuoModel_temp = run;
    EXPECT_FALSE(GuaiWuManager::CheckIsShouLing("狼王"));
    run->CurrGuanQiaObj = New<GuanQiaModel>();
    EXPECT_FALSE(GuaiWuManager::CheckIsShouLing("狼王"));

    const auto group = [](const char* name, const char* type) {
        auto g = New<GuanQiaModel::GuaiWuFenBuModel>();
        g->GName = name;
        g->GType = type;
        return g;
    };
    const auto wave = [](std::initializer_list<Ref<GuanQiaModel::GuaiWuFenBuModel>> groups) {
        auto w = New<GuanQiaModel::GuanQiaRecordModel>();
        w->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>(groups);
        return w;
    };
    // The middle wave has no groups filled in and must not stop the search, since the bosses stand
    // in the third. "狼王" is plain in the first wave and "元帅" in the third, so a first match by
    // name must not settle the answer. "元帅" and "首领" count as bosses, "精英" and "队长" do not.
    run->CurrGuanQiaObj->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>(
        {wave({group("狼王", "普通"), group("狼", "精英")}), New<GuanQiaModel::GuanQiaRecordModel>(),
         wave({group("狼王", "元帅"), group("熊", "首领"), group("蛇", "队长")})});
    EXPECT_TRUE(GuaiWuManager::CheckIsShouLing("狼王"));
    EXPECT_TRUE(GuaiWuManager::CheckIsShouLing("熊"));
    EXPECT_FALSE(GuaiWuManager::CheckIsShouLing("狼"));
    EXPECT_FALSE(GuaiWuManager::CheckIsShouLing("蛇"));
    EXPECT_FALSE(GuaiWuManager::CheckIsShouLing("鹰"));
}

}  // namespace
}  // namespace guaiwutest
