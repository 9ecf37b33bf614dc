/*
 * Drives the follower detail sheet through clicks and frames, then checks what it shows, what the
 * live lists hold and what reached the save data. The tests fill the shared CunDangManager lists
 * directly, open the sheet with OpenDetail and press its numbered buttons. They then read back
 * captions, toasts and follower fields. Held counts an item in the live bag while Stored re-reads
 * the saved one, so a pair of them shows that a change was both made and written. A follower's Id
 * links it to its gear, its saved plans and its saved copy, which is why several tests check that
 * the Id outlives a change of monster.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/GuanQiaModelManager.h"
#include "core/CunDangManager.h"
#include "progression/UserManager.h"
#include "test_guaiwu_support.h"

namespace {

using guaiwutest::kDetail;

// Gives these tests their own suite name; all helpers come from the shared fixture.
class GuaiWuScreen : public guaiwutest::GuaiWuScreens {};

}  // namespace

// One follower serves the whole table, so each case has to set every input again before the sheet
// is reopened.
TEST_F(GuaiWuScreen, ButtonsFollowLevelAndTrialState) {
    auto gm = AddFollower("秃鹫", "阿一");
    struct Case {
        const char* what;
        int level;
        int bossesDone;  // -1: no trial running
        bool passed, shiLian, qiZha;
        std::vector<int> buttons;
        const char* caption2;
    };
    // Level is decisive first: at 59 a trial crystal still leaves only button 1. From 60 on,
    // button 2 needs a trial crystal or a running trial, and its caption tells which step is next.
    // A passed follower gets 3, 4 and 5 even with a trial crystal in the bag.
    const Case cases[] = {
        {"below 60 feeds only", 59, -1, false, true, false, {1}, ""},
        {"60 without a crystal", 60, -1, false, false, false, {5}, ""},
        {"60 with a trial crystal", 60, -1, false, true, false, {2, 5}, Panel_GuaiWu::kKaiQi},
        {"running, 3 of 5 done", 60, 3, false, false, false, {2, 5}, Panel_GuaiWu::kXinXi},
        {"running with a cheat crystal", 60, 3, false, false, true, {2, 5}, Panel_GuaiWu::kTiJiao},
        {"running, all done", 60, 5, false, false, false, {2, 5}, Panel_GuaiWu::kTiJiao},
        {"passed", 60, -1, true, true, false, {3, 4, 5}, ""},
    };
    for (const Case& c : cases) {
        // Crystals left from the case before would change the button row of this one.
        CunDangManager::currGoodsList->clear();
        gm->GuaiWuObj->GLevel = c.level;
        gm->IsShiLian = c.passed;
        // A null list means no trial. StartTrial always makes a list of five, so 0 bosses done
        // would still count as running; hence -1 marks the idle cases.
        gm->GShiLiangList = nullptr;
        if (c.bossesDone >= 0) StartTrial(gm, c.bossesDone);
        if (c.shiLian) Give(Panel_GuaiWu::kShiLianShuiJing, 1);
        if (c.qiZha) Give(Panel_GuaiWu::kQiZhaShuiJing, 1);
        OpenDetail(gm);
        EXPECT_EQ(Buttons(), c.buttons) << c.what;
        // An empty caption marks the rows without button 2, where there is no text to compare.
        if (*c.caption2) {
            EXPECT_EQ(TextAt(kDetail + "comButton2/Text"), c.caption2) << c.what;
        }
    }
}

// The armour slot is filled and the weapon slot is empty, so the refusal is checked both where a
// click would otherwise open the gear screen and where it would open the picker.
TEST_F(GuaiWuScreen, ReadOnlyShowsNoActionAndRefusesBothSlots) {
    auto gm = AddFollower("秃鹫", "阿一");
    Gear("力量之铠", gm->GuaiWuObj->Id);
    OpenDetail(gm, false);
    EXPECT_TRUE(Buttons().empty());
    for (const char* slot : {"Image_huju", "Image_wuqi"}) {
        ASSERT_TRUE(Click(kDetail + slot));
        Frame();
        EXPECT_EQ(Toast(), "<color=red>不能这么做</color>") << slot;
    }
    EXPECT_FALSE(Shown("Canvas/Panel_GoodsSuiCong"));
    EXPECT_FALSE(Shown("Canvas/Panel_GoodsSelect_one"));
}

// The first half checks the experience sum alone, the second half a whole feeding through the
// picker.
TEST_F(GuaiWuScreen, FeedingGivesExperienceByGradeAndSpendsTheItemsEvenWithoutAGain) {
    struct Case {
        const char* item;
        int level, count;
        int expected;
    };
    // The count multiplies the value of one item: a blue item of level 20 is worth 4080, so three
    // give 12240, the same total the toast shows further down.
    for (const Case& c : {Case{"蓝色装备", 20, 3, 12240}, Case{"白色装备", 1, 1, 1001}}) {
        const Goods g = [&] { Goods x; x.GName_base = c.item; x.GLevel = c.level; return x; }();
        EXPECT_EQ(Panel_GuaiWu::GetWeiYangJingYan(g, c.count), c.expected) << c.item;
    }

    // A follower at the player's level gains nothing, yet the chosen items go and the toast
    // tells the total.
    CunDangManager::currUserObj->ULevel = 30;
    auto gm = AddFollower("秃鹫", "阿一");
    // Equal to the player's level set above, which is the cap that stops any gain.
    gm->GuaiWuObj->GLevel = 30;
    const int before = gm->GuaiWuObj->GJingYan;
    auto food = Give("蓝色装备", 5, 20);
    OpenDetail(gm);
    Press(1);
    auto& picker = Get<Panel_GoodsSelect_more>("Canvas/Panel_GoodsSelect_more");
    ASSERT_TRUE(Shown("Canvas/Panel_GoodsSelect_more"));
    // The choice goes straight into the picker's dictionary, item GId to count, in place of clicks
    // on its rows; DoTiJiao then submits it.
    picker.dic_select->Set(food->GId, 3);
    picker.DoTiJiao();
    Frame();
    EXPECT_EQ(Toast(), "<color=blue>获得了 <color=#842B00>12240</color> 点经验</color>");
    // Five items less the three chosen leave two, in memory and in the save.
    EXPECT_EQ(Held("蓝色装备"), 2);
    EXPECT_EQ(Stored("蓝色装备"), 2);
    EXPECT_EQ(gm->GuaiWuObj->GJingYan, before);
    // The callback given to OpenDetail runs once, although the follower itself did not grow.
    EXPECT_EQ(refreshes_, 1);
}

// The player's level of 60 leaves the follower room to grow from 30, so the feeding changes both
// the follower and the bag before the failed save matters.
TEST_F(GuaiWuScreen, FeedingWithABagThatCannotBeWrittenKeepsTheFollowerAndTheBagInStep) {
    CunDangManager::currUserObj->ULevel = 60;
    auto gm = AddFollower("秃鹫", "阿一");
    gm->GuaiWuObj->GLevel = 30;
    auto food = Give("蓝色装备", 3, 20);
    OpenDetail(gm);
    Press(1);
    Get<Panel_GoodsSelect_more>("Canvas/Panel_GoodsSelect_more").dic_select->Set(food->GId, 3);
    // The hook makes file writes fail from here on. It is set after the setup, so that the setup
    // is not affected, and TearDown removes it so that later tests can save again.
    eng::Files::SetWriteFaultHookForTest([](const eng::Files::Path&, std::size_t) { return false; });
    ASSERT_TRUE(Click("Canvas/Panel_GoodsSelect_more/Canvas/Image_content/comButton_tijiao"));
    Frame();
    // The bag's save failed after the follower had grown: both changes stand in memory.
    EXPECT_EQ(Held("蓝色装备"), 0);
    EXPECT_GT(gm->GuaiWuObj->GLevel, 30);
}

// Ten purple items of level 50 are fed to a level 10 follower under a cap of 60, so a level-up is
// certain to show.
TEST_F(GuaiWuScreen, FeedingBelowThePlayersLevelLevelsUpAndKeepsTheId) {
    CunDangManager::currUserObj->ULevel = 60;
    auto gm = AddFollower("秃鹫", "阿一");
    auto low = GuaiWuManager::GetGuaiWuByGuaiWuMsg("秃鹫", "阿一", "普通", 10, nullptr, nullptr, 1.0f, false);
    // The freshly made monster takes over the follower's Id, because the saved copy is looked up
    // by that Id below.
    low->Id = gm->GuaiWuObj->Id;
    gm->GuaiWuObj = low;
    // A copy of the string, so the comparison still holds the old value if feeding swaps the
    // monster object.
    const std::string id = low->Id;
    Give("紫色装备", 10, 50);
    OpenDetail(gm);
    Press(1);
    auto& picker = Get<Panel_GoodsSelect_more>("Canvas/Panel_GoodsSelect_more");
    // Give appends to the bag, so the last entry is the stack just added, and 10 is all of it.
    picker.dic_select->Set(CunDangManager::currGoodsList->back()->GId, 10);
    picker.DoTiJiao();
    Frame();
    EXPECT_GT(gm->GuaiWuObj->GLevel, 10);
    EXPECT_EQ(gm->GuaiWuObj->Id, id);
    EXPECT_EQ(StoredFollower(id)->GuaiWuObj->GLevel, gm->GuaiWuObj->GLevel);
    EXPECT_EQ(Detail().currGuaiWu, gm->GuaiWuObj) << "the sheet reloads with the levelled-up monster";
}

// Covers the trial from the declined question to the progress message. Two crystals are given so
// that spending exactly one can be told apart from emptying the stack.
TEST_F(GuaiWuScreen, ATrialStartsWithFiveDrawnBossesAndOneCrystal) {
    auto gm = AddFollower("秃鹫", "阿一");
    Give(Panel_GuaiWu::kShiLianShuiJing, 2);
    OpenDetail(gm);
    Press(2);
    // Declining must leave no trial behind; the second press has to ask again.
    Confirm(false);
    EXPECT_FALSE(gm->GShiLiangList);
    Press(2);
    EXPECT_NE(SureText().find("开启当前随从的试炼"), std::string::npos);
    Confirm(true);
    ASSERT_TRUE(gm->GShiLiangList);
    ASSERT_EQ(gm->GShiLiangList->size(), 5u);
    const auto pool = Panel_GuaiWu::GetShiLianBossPool();
    // A set drops repeats, so a size of 5 after the loop proves that no boss was drawn twice.
    std::set<std::string> names;
    for (const auto& b : *gm->GShiLiangList) {
        EXPECT_FALSE(b->IsDone);
        EXPECT_NE(std::find(pool->begin(), pool->end(), b->BossName), pool->end()) << b->BossName;
        names.insert(b->BossName);
    }
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(Held(Panel_GuaiWu::kShiLianShuiJing), 1);
    EXPECT_EQ(Stored(Panel_GuaiWu::kShiLianShuiJing), 1);
    // The saved follower must carry the trial too, or a reload would lose the trial after the
    // crystal was spent.
    ASSERT_TRUE(StoredFollower(gm->GuaiWuObj->Id)->GShiLiangList);
    EXPECT_EQ(TextAt(kDetail + "comButton2/Text"), Panel_GuaiWu::kXinXi);

    (*gm->GShiLiangList)[1]->IsDone = true;
    // With one of five bosses done and no cheat crystal in the bag, button 2 shows progress and
    // does not submit.
    Press(2);
    const std::string info = TextAt("Canvas/Panel_showMessage/Canvas/Image_content/comScrollText/Viewport/Content");
    EXPECT_NE(info.find("击杀《<color=blue>" + (*gm->GShiLiangList)[1]->BossName + "</color>》 <color=#006030>已完成</color>"),
              std::string::npos)
        << info;
    // The leading line break checks that the third boss starts a line of its own.
    EXPECT_NE(info.find("\n击杀《<color=blue>" + (*gm->GShiLiangList)[2]->BossName + "</color>》 <color=red>未完成</color>"),
              std::string::npos)
        << info;
}

// Both rounds hold one cheat crystal. With 3 of 5 bosses done it is spent to fill the gap, leaving
// 0; with 5 of 5 it is not needed and 1 remains.
TEST_F(GuaiWuScreen, SubmittingPromotesKeepsIdGearAndPlansAndSpendsACheatCrystalOnlyWhenNeeded) {
    for (const int done : {3, 5}) {
        // The second round starts without the first round's follower and items; otherwise a
        // leftover crystal would spoil the count.
        CunDangManager::currGoodsList->clear();
        CunDangManager::currUserGuaiWuList->clear();
        auto gm = AddFollower("秃鹫", "阿一");
        const std::string id = gm->GuaiWuObj->Id;
        auto armour = Gear("力量之铠", id);
        // A saved plan names its followers by Id only, so promotion must keep the Id or the plan
        // would point at nobody.
        auto plan = New<User::USuiCongFangAn>();
        plan->UFangAnName = "甲";
        plan->USuiCongIdList = NewList<Str>({Str(id)});
        UserManager::SaveUserSuiCongFangAn(plan);
        StartTrial(gm, done);
        Give(Panel_GuaiWu::kQiZhaShuiJing, 1);
        OpenDetail(gm);
        ASSERT_EQ(TextAt(kDetail + "comButton2/Text"), Panel_GuaiWu::kTiJiao) << done;
        Press(2);
        EXPECT_EQ(Held(Panel_GuaiWu::kQiZhaShuiJing), done == 5 ? 1 : 0) << done;
        EXPECT_EQ(gm->GuaiWuObj->GType.str(), "元帅");
        EXPECT_EQ(gm->GuaiWuObj->Id, id);
        EXPECT_TRUE(gm->IsShiLian);
        EXPECT_FALSE(gm->GShiLiangList);
        // Worn gear is found through the wearer's Id, so this fails if promotion gives the monster
        // a new one.
        EXPECT_EQ(GoodsManager::GetGoods_SuiCongByGuaiWuId(id, "护具"), armour);
        EXPECT_EQ(UserManager::GetSuiCongFangAnObjByName("甲")->USuiCongIdList->front().str(), id);
        EXPECT_EQ(StoredFollower(id)->GuaiWuObj->GType.str(), "元帅");
        EXPECT_EQ(Toast(), "<color=#A020F0>随从《<color=red>阿一</color>》完成试炼！</color>");
        EXPECT_EQ(Buttons(), (std::vector<int>{3, 4, 5}));
    }
}

// The price equals the difficulty: with 2 crystals, difficulty 3 is refused and difficulty 2 takes
// both.
TEST_F(GuaiWuScreen, TrainingNeedsTheDifficultysCrystalsFromTheFirstStack) {
    auto gm = AddFollower("秃鹫", "阿一");
    gm->IsShiLian = true;
    Give(Panel_GuaiWu::kLiLianShuiJing, 2);
    OpenDetail(gm);
    Press(3);
    ASSERT_TRUE(Shown("Canvas/Panel_NanDuSelect"));
    ASSERT_TRUE(Click("Canvas/Panel_NanDuSelect/Canvas/Image_content/comButton3"));
    Frame();
    EXPECT_EQ(Toast(), "<color=red>需要历练水晶×3</color>");
    // A refusal must cost nothing and must not leave the scene.
    EXPECT_EQ(Held(Panel_GuaiWu::kLiLianShuiJing), 2);
    EXPECT_EQ(e_.ActiveScene().name(), "Main");

    Press(3);
    ASSERT_TRUE(Click("Canvas/Panel_NanDuSelect/Canvas/Image_content/comButton2"));
    Frame();
    EXPECT_EQ(Held(Panel_GuaiWu::kLiLianShuiJing), 0);
    EXPECT_EQ(Stored(Panel_GuaiWu::kLiLianShuiJing), 0);
    EXPECT_EQ(e_.ActiveScene().name(), "Fire_LiLian");
    // A reference to the shared run, not a copy, so it sees whatever the manager holds.
    const auto& run = CunDangManager::currTanSuoModel_temp;
    ASSERT_TRUE(run);
    EXPECT_EQ(run->CurrGuanQiaObj->GuanQiaNanDu, 2);
    EXPECT_EQ(run->CurrFireModelObj->FGuaiWuObj->Id, gm->GuaiWuObj->Id);
    // The run is static and would otherwise still be there for the next test.
    CunDangManager::currTanSuoModel_temp = nullptr;
}

// Of the three pieces only the first is both unworn and armour, so the picker must offer exactly
// one. The test then equips it, opens its own screen and destroys it.
TEST_F(GuaiWuScreen, GearSlotsPickOnlyUnwornGearOfTheirKindAndTheWornPieceCanBeDestroyed) {
    auto gm = AddFollower("秃鹫", "阿一");
    auto other = AddFollower("秃鹫", "阿二");
    auto free1 = Gear("力量之铠");
    Gear("生命之铠", other->GuaiWuObj->Id);  // worn by another follower
    Gear("力量之刃");                           // a weapon
    OpenDetail(gm);
    EXPECT_EQ(TextAt(kDetail + "Image_huju/comText"), "<color=#4F4F4F>护具</color>");
    ASSERT_TRUE(Click(kDetail + "Image_huju"));
    Frame();
    const auto offered = Panel_GoodsSelect_one::EntriesOfKind("随从护具", "");
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered.front()->GId, free1->Id);
    // The rows drawn are checked against the list of entries, since the two could differ.
    EXPECT_EQ(e_.FindPath("Canvas/Panel_GoodsSelect_one/Canvas/Image_content/Scroll View/Viewport/Content")->ChildCount(), 1);
    ASSERT_TRUE(Click("Canvas/Panel_GoodsSelect_one/Canvas/Image_content/Scroll View/Viewport/Content/#0/Image_doSelect"));
    Frame();
    EXPECT_FALSE(Shown("Canvas/Panel_GoodsSelect_one"));
    EXPECT_EQ(free1->GPosition.str(), gm->GuaiWuObj->Id);
    EXPECT_EQ(TextAt(kDetail + "Image_huju/comText"), GoodsManager::GetGoods_SuiCongShowName(free1));
    auto stored = MyTool::GetObjFromSaveData<List<Ref<Goods::Goods_SuiCong>>>(SaveSlots::kSuiCongGoodsList);
    ASSERT_TRUE(stored.ok());
    bool worn = false;
    // Both the piece's Id and its wearer must match, so another piece worn by this follower would
    // not pass.
    for (const auto& p : *stored.value) worn = worn || (p->Id == free1->Id && p->GPosition == gm->GuaiWuObj->Id);
    EXPECT_TRUE(worn);
    EXPECT_EQ(refreshes_, 1);

    // The slot is filled now, so the same click opens the gear screen and not the picker.
    ASSERT_TRUE(Click(kDetail + "Image_huju"));
    Frame();
    ASSERT_TRUE(Shown("Canvas/Panel_GoodsSuiCong"));
    ASSERT_TRUE(Click("Canvas/Panel_GoodsSuiCong/Canvas/Image_content/comButton1"));
    Frame();
    EXPECT_NE(SureText().find("摧毁《" + GoodsManager::GetGoods_SuiCongShowName(free1) + "》"), std::string::npos);
    Confirm(true);
    EXPECT_FALSE(GoodsManager::GetGoods_SuiCongById(free1->Id));
    EXPECT_FALSE(Shown("Canvas/Panel_GoodsSuiCong"));
    // With the piece gone, the slot falls back to the grey label of an empty one.
    EXPECT_EQ(TextAt(kDetail + "Image_huju/comText"), "<color=#4F4F4F>护具</color>");
}

// The first follower has no boss template and there is no crystal either, yet the toast names the
// template, so that is checked before the crystal.
TEST_F(GuaiWuScreen, TheResetNeedsABossTemplateAndACrystalAndKeepsTheId) {
    auto plain = AddFollower("秃鹫", "阿一");
    OpenDetail(plain);
    Press(5);
    EXPECT_EQ(Toast(), "<color=red>该随从无法回归初始状态</color>");

    auto boss = AddFollower("秃鹫", "霍格");
    const std::string id = boss->GuaiWuObj->Id;
    OpenDetail(boss);
    Press(5);
    EXPECT_EQ(Toast(), "<color=red>需要包裹中至少有一颗本源水晶</color>");
    Give(Panel_GuaiWu::kBenYuanShuiJing, 1);
    Press(5);
    Confirm(true);
    EXPECT_EQ(Held(Panel_GuaiWu::kBenYuanShuiJing), 0);
    EXPECT_EQ(boss->GuaiWuObj->Id, id);
    // The template is looked up by the boss's name, and after the reset the monster's base name
    // must equal the one it gives.
    const auto fenBu = GuanQiaModelManager::GetInstrance().GetGuaiWuFenBuModelByGName("霍格");
    EXPECT_EQ(boss->GuaiWuObj->GName_base, fenBu->GName_Base);
    EXPECT_EQ(StoredFollower(id)->GuaiWuObj->GName_base, fenBu->GName_Base);
}

// Buttons() would be empty if the list opened the sheet read-only, so seeing button 1 proves
// action mode. Level 50 is below 60, which is why it stands alone.
TEST_F(GuaiWuScreen, TheFollowerListOpensTheDetailInActionMode) {
    FuseBrain(500);
    auto gm = AddFollower("秃鹫", "阿一");
    gm->GuaiWuObj->GLevel = 50;
    screen_->OpenAndGetFormClass<Panel_SuiCongList>("Panel_SuiCongList").LoadSuiCongMessage(nullptr);
    Frame();
    const eng::RectF r =
        e_.FindPath("Canvas/Panel_SuiCongList/Canvas/Image_content/Scroll View/Viewport/Content/#0/comText_showContent")
            ->WorldRect();
    // Clicks by position, 10 units in from the label's left edge and at half its height, so the
    // hit passes through the real pointer handling.
    e_.pointer().Click(e_.DrawRoots(), r.x + 10.f, r.y + r.h / 2);
    Frame();
    ASSERT_TRUE(Shown("Canvas/Panel_GuaiWu"));
    EXPECT_EQ(Detail().currGuaiWu, gm->GuaiWuObj);
    EXPECT_EQ(Buttons(), (std::vector<int>{1}));
}
