/*
 * Plays the end of an exploration run through the real panels and checks what the settlement
 * grants, takes away, shows and writes to the save slot. A test first fills the run, then Settle
 * opens the settlement, which fixes the result once; the rewards reach the player only on leaving.
 * The run's result and progress decide the path: a full win keeps everything, an early leave rolls
 * for or halves the spoils, and a defeat may cost a fused part. Taming happens in between and is
 * written at once. Later tests cover failed writes and quitting the game while the settlement is
 * shown.
 */
#include <gtest/gtest.h>

#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "tansuo_test_support.h"

namespace {

using tansuotest::kJieSuan;
using tansuotest::kShouFu;
using tansuotest::kShouFuRows;
using tansuotest::kSure;
using tansuotest::Monster;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int JingHun(const char* family) { return UserManager::GetJingHunCountByGSort(family); }

class Settlement : public tansuotest::TanSuoTest {
protected:
    // Enters the run screen, queues the rolls, and ends the run as the retreat button would.
    void Settle(std::initializer_list<double> rolls = {}) {
        // The run must be filled before this call. The rolls are queued only after entering, so
        // that nothing drawn on the way in can use them up, and the settlement sees them from the
        // first one on.
        Enter();
        Script(rolls);
        Screen().OpenLastJieSuan();
        Frame();
    }
    void Won(int jinDu) {
        run->TResult = "胜利";
        // A progress of 4 counts as all waves won in these tests, and a smaller one with a victory
        // as an early leave.
        run->CurrJinDu = jinDu;
    }
    // A point whose name reveals no elite group, so a fully won run rolls nothing.
    void PlainPoint() { run->CurrTanSuoObj_Save->TName = "灰狼巢穴"; }
    // A fully won run of a plain point that grants 3 potions and 100 experience; returns the
    // player's experience before the grant.
    int WonWithPotionsAndExperience() {
        Won(4);
        PlainPoint();
        run->CurrGoodsList->push_back(Item("初级生命药水", 3));
        run->CurrJingYanVal = 100;
        // Nothing is granted until the settlement is left, so this value is the base for the later
        // exp + 100 checks.
        return CunDangManager::currUserObj->UJingYan_curr;
    }
    static Ref<Goods> Item(const char* base, int count) { return GoodsManager::CreateGoodsByGoodsBaseName(base, count, 1); }
    static Ref<BuJian> Part(const char* type) {
        return BuJianManager::CreateBuJianByBuJianBase(BuJianManager::GetBuJianBaseByBType(type), 10, type, "中");
    }
    bool Tame(int row) {
        // Rows are counted from 0 in the list as currently drawn, so an index may mean another
        // monster after a taming. A missing row or button gives false instead of a crash.
        eng::Node* r = e_.FindPath(kShouFuRows)->GetChild(row);
        eng::Node* b = r ? r->Find("Image_shoufu") : nullptr;
        return b && ClickNode(*b);
    }
    void OpenTaming() {
        // A failed ASSERT leaves only this helper, not the calling test, so callers go on to check
        // the panel or its rows themselves.
        ASSERT_TRUE(Click(kJieSuan + "/Image_content/comButton_shoufu"));
        Frame();
    }
};

TEST_F(Settlement, AnEarlyLeaveRollsEveryUnitPartMonsterAndSingleEssenceAndHalvesTheRest) {
    Won(2);
    run->CurrGoodsList->push_back(Item("初级生命药水", 5));
    run->CurrGoodsList->push_back(Item("初级生命药水", 2));
    const Ref<BuJian> kept = Part("牙"), lost = Part("爪");
    run->CurrBuJianList->push_back(kept);
    run->CurrBuJianList->push_back(lost);
    const Ref<GuaiWu> m1 = Monster("秃鹫", "秃鹫", "普通"), m2 = Monster("蛇", "蛇", "普通");
    run->CurrKeShouFuGuaiWuList->push_back(m1);
    run->CurrKeShouFuGuaiWuList->push_back(m2);
    for (auto [family, n] : {std::pair{"野兽", 1}, std::pair{"亡灵", 2}, std::pair{"龙类", 3}, std::pair{"恶魔", 7},
                             std::pair{"元素", 1}}) {
        run->CurrJingHunDicList->Set(family, n);
    }
    run->CurrJingYanVal = 101;
    run->CurrNengLingVal = 51;
    run->CurrSuiCongJingYanDicList->Set("f1", 9);
    // 5 + 2 units, 2 parts, 2 monsters, then the two essence amounts of 1.
    Settle({50, 49, 100, 1, 50, 50, 10, 50, 49, 49, 50, 50, 49});
    EXPECT_EQ(ScriptLeft(), 0u);
    const Panel_LastJieSuan& s = JieSuan();
    ASSERT_EQ(s.list_goods->size(), 1u);
    // A roll of 50 or more keeps a unit. 50, 49, 100, 1, 50 keep 3 of the first 5 potions, and 50,
    // 10 keep 1 of the other 2; the two stacks are merged into one of 4.
    EXPECT_EQ(s.list_goods->front()->GCount, 4);
    // The kept goods are built in a separate list, so the run's own stack still holds 5. The
    // tameable monsters below are instead removed from the run's list itself.
    EXPECT_EQ(run->CurrGoodsList->front()->GCount, 5);
    ASSERT_EQ(s.list_bujian->size(), 1u);
    EXPECT_EQ(s.list_bujian->front(), kept);
    ASSERT_EQ(run->CurrKeShouFuGuaiWuList->size(), 1u);
    EXPECT_EQ(run->CurrKeShouFuGuaiWuList->front(), m2);
    // Amounts above 1 are halved and rounded down, 7 to 3 for example, without a roll. An amount
    // of 1 is kept or lost whole by its roll: 50 keeps 野兽, and 49 leaves 元素 listed with 0.
    for (auto [family, n] : {std::pair{"野兽", 1}, std::pair{"亡灵", 1}, std::pair{"龙类", 1}, std::pair{"恶魔", 3},
                             std::pair{"元素", 0}}) {
        ASSERT_TRUE(s.dicList_jinghun->find(family)) << family;
        EXPECT_EQ(*s.dicList_jinghun->find(family), n) << family;
    }
    EXPECT_EQ(s.val_jingyan, 50);
    EXPECT_EQ(s.val_nengliang, 25);
    EXPECT_EQ(*s.dicList_suicongjingyan->find("f1"), 4);
    EXPECT_TRUE(Has(JieSuanText(), "经验值：<color=blue>50</color>"));
    EXPECT_TRUE(Has(CunDangManager::currMainXiaoXiList->front(), "取得了胜利"));
}

TEST_F(Settlement, AllWavesWonGrantsTheFullTotalsWithoutARoll) {
    Won(4);
    PlainPoint();
    run->CurrGoodsList->push_back(Item("初级生命药水", 5));
    run->CurrJingHunDicList->Set("野兽", 1);
    run->CurrJingYanVal = 101;
    // The 7 would lose a unit if it were drawn for the potions, so it must still be queued
    // afterwards.
    Settle({7});
    EXPECT_EQ(ScriptLeft(), 1u);
    EXPECT_EQ(JieSuan().list_goods, run->CurrGoodsList);
    EXPECT_EQ(JieSuan().dicList_jinghun, run->CurrJingHunDicList);
    EXPECT_EQ(JieSuan().val_jingyan, 101);
    EXPECT_TRUE(Has(JieSuanText(), "\n获得以下精魂：\n<color=#642100>野兽精魂</color>：<color=blue>1</color>"));
}

TEST_F(Settlement, TheRunsKillsPayOffRejectionInPartOrderOnceEvenAfterALostRun) {
    const Ref<BuJian> a = Fuse("牙", 30), b = Fuse("爪", 0), c = Fuse("角", 50);
    // 40 + 20 kills make 60 points to pay off. The first part takes 30, the second needs none, and
    // the third gets the remaining 30, which leaves 50 - 30 = 20.
    run->CurrJiShaDicList->Set("灰狼", 40);
    run->CurrJiShaDicList->Set("秃鹫", 20);
    run->TResult = "失败";
    Settle();
    EXPECT_EQ(a->BPaiYiValue, 0);
    EXPECT_EQ(b->BPaiYiValue, 0);
    EXPECT_EQ(c->BPaiYiValue, 20);
    // The settlement is prepared once a run: asking again pays nothing off a second time.
    JieSuan().LoadTanSuoResult();
    EXPECT_EQ(c->BPaiYiValue, 20);
    Panel_LastJieSuan::DiXiaoPaiYi(0);
    EXPECT_EQ(c->BPaiYiValue, 20);
}

TEST_F(Settlement, EachBranchOfTheDefeatPenaltyHappensOnceAndShowsItsText) {
    struct Case {
        const char* name;
        int level;
        int parts;
        bool crystal;
        const char* text;
    };
    const Case cases[] = {{"no fused part", 45, 0, false, "还好身体尚未融合任何的部件"},
                          {"level 39", 39, 2, false, "身上融合的部件险些被打散"},
                          {"level 40 with a crystal", 40, 2, true, "还好携带了防护水晶"},
                          {"level 40 without", 40, 2, false, "但是辛苦融合的<color=red>部件 爪 被打散了</color>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        progtest::GiveEmptyLists();
        CunDangManager::currUserObj->ULevel = c.level;
        // The settlement is prepared once per run, so each case needs a new run object to get a
        // penalty of its own.
        run = NewRun(4);
        run->TResult = "失败";
        CunDangManager::currTanSuoModel_temp = run;
        run->CurrKeShouFuGuaiWuList->push_back(Monster("秃鹫", "秃鹫", "普通"));
        if (c.parts > 0) Fuse("牙", 0);
        if (c.parts > 1) Fuse("爪", 0);
        if (c.crystal) AddBag("防护水晶", 2);
        // The 1 picks the part to be lost, counted from 0, which is 爪 of the two. Only the last
        // case needs it; a roll left over from an earlier case has the same value and could not
        // pick another part.
        Settle({1});
        EXPECT_TRUE(Has(JieSuanText(), c.text)) << JieSuanText();
        const std::size_t partsLeft = CunDangManager::currBuJianList->size();
        EXPECT_EQ(partsLeft, std::string(c.name) == "level 40 without" ? 1u : static_cast<std::size_t>(c.parts));
        if (c.crystal) {
            EXPECT_EQ(BagCount("防护水晶"), 1);
        }
        // The defeat costs the tameable monsters in all four cases, even where a crystal or a low
        // level saves the fused parts.
        EXPECT_TRUE(run->CurrKeShouFuGuaiWuList->empty());
        // Drawn again after another tab: the same text, nothing more lost.
        ASSERT_TRUE(ClickTab(kJieSuan + "/Image_content/comButtonGroup", "击杀列表"));
        ASSERT_TRUE(ClickTab(kJieSuan + "/Image_content/comButtonGroup", "奖 励"));
        EXPECT_TRUE(Has(JieSuanText(), c.text));
        EXPECT_EQ(CunDangManager::currBuJianList->size(), partsLeft);
        if (c.crystal) {
            EXPECT_EQ(BagCount("防护水晶"), 1);
        }
    }
}

TEST_F(Settlement, ARunLeftBeforeAnyFightGrantsNothingAndIsNotPenalised) {
    CunDangManager::currUserObj->ULevel = 45;
    const Ref<BuJian> part = Fuse("牙", 0);
    // Level 45 with a fused part would meet the conditions of the penalty, and a 0 would pick that
    // only part. The roll has to stay unused because no fight was lost.
    Settle({0});
    EXPECT_TRUE(Has(JieSuanText(), "你在第一场战斗开始之前就离开了"));
    EXPECT_FALSE(Has(JieSuanText(), "被击败"));
    EXPECT_EQ(CunDangManager::currBuJianList->size(), 1u);
    EXPECT_EQ(ScriptLeft(), 1u);
}

TEST_F(Settlement, AnEmergencyRetreatAfterAWonWaveDropsEverySpoil) {
    Won(1);
    run->CurrGoodsList->push_back(Item("初级生命药水", 3));
    run->CurrJingYanVal = 100;
    run->CurrKeShouFuGuaiWuList->push_back(Monster("秃鹫", "秃鹫", "普通"));
    auto j = New<FireModel::FireJieSuanModel>();
    // The retreat flag is read from the last fight's result, which therefore has to be in place
    // before the settlement opens.
    j->IsJinJiCheTui = true;
    CunDangManager::currFireJieSuan_temp = j;
    const int exp = CunDangManager::currUserObj->UJingYan_curr;
    // Four rolls of 50 would keep the 3 potions and the monster on an ordinary early leave, so the
    // empty lists can only come from the retreat flag.
    Settle({50, 50, 50, 50});
    EXPECT_TRUE(Has(JieSuanText(), "丢弃所有的战利品"));
    EXPECT_TRUE(JieSuan().list_goods->empty());
    EXPECT_TRUE(run->CurrKeShouFuGuaiWuList->empty());
    ASSERT_TRUE(Click(kJieSuan + "/Image_content/comButton_likai"));
    Frame();
    EXPECT_EQ(CunDangManager::currUserObj->UJingYan_curr, exp);
    EXPECT_EQ(BagCount("初级生命药水"), 0);
}

TEST_F(Settlement, LeavingGrantsOnceWritesTheWholeSlotAndLoadsMain) {
    Won(4);
    PlainPoint();
    run->CurrGoodsList->push_back(Item("初级生命药水", 3));
    const Ref<BuJian> part = Part("牙");
    run->CurrBuJianList->push_back(part);
    run->CurrJingHunDicList->Set("野兽", 6);
    run->CurrJingYanVal = 100;
    run->CurrNengLingVal = 20;
    CunDangManager::currUserObj->UNengLiang_curr = 50;
    const int exp = CunDangManager::currUserObj->UJingYan_curr, beasts = JingHun("野兽");
    Settle();
    EXPECT_TRUE(Has(JieSuanText(), "初级生命药水"));
    EXPECT_TRUE(Has(JieSuanText(), BuJianManager::GetBuJianShowNameByBuJianObj(part)));
    // Nothing of the grant is written before leaving.
    EXPECT_FALSE(Written("currUserObj"));
    EXPECT_FALSE(Written("currGoodsList"));
    // The second call stands for a repeated press before the scene changes. It must neither grant
    // again nor load the main scene twice.
    JieSuan().DoLiKai();
    JieSuan().DoLiKai();
    Frame();
    EXPECT_EQ(mains_, 1);
    EXPECT_EQ(CunDangManager::currUserObj->UJingYan_curr, exp + 100);
    EXPECT_EQ(CunDangManager::currUserObj->UNengLiang_curr, 70);
    EXPECT_EQ(JingHun("野兽"), beasts + 6);
    EXPECT_EQ(BagCount("初级生命药水"), 3);
    EXPECT_EQ(BuJianManager::GetBuJianById(part->Id), part);
    for (const char* f : {"currUserObj", "currUserGuaiWuList", "currTanSuoList", "currBuJianList", "currGoodsList",
                          "currSuiCongGoodsList", "currWorkList", "currQiHunList"}) {
        EXPECT_TRUE(Written(f)) << f;
    }
}

TEST_F(Settlement, ASlotThatCannotBeWrittenKeepsThePlayerHereAndTheNextPressGrantsOnce) {
    const int exp = WonWithPotionsAndExperience();
    Settle();
    // Makes the write fail at the replace step of one file of the slot, while the hook lets the
    // other steps and files through.
    eng::Files::SetStepHookForTest([](eng::Files::Step step, const std::filesystem::path& target) {
        return !(step == eng::Files::Step::Replace && target.filename() == "currUserGuaiWuList.json");
    });
    ASSERT_TRUE(Click(kJieSuan + "/Image_content/comButton_likai"));
    Frame();
    EXPECT_EQ(mains_, 0);
    EXPECT_TRUE(Shown("Canvas/Panel_showMessage"));
    // The grant must not remain in memory when the slot could not be written, otherwise the next
    // press would add the 100 experience and 3 potions a second time.
    EXPECT_EQ(CunDangManager::currUserObj->UJingYan_curr, exp);
    EXPECT_EQ(BagCount("初级生命药水"), 0);

    // The hook is static and outlives a single write, so it has to be removed before the second
    // press can succeed.
    eng::Files::SetStepHookForTest(nullptr);
    Get<Panel_showMessage>("Canvas/Panel_showMessage").CloseForm();
    ASSERT_TRUE(Click(kJieSuan + "/Image_content/comButton_likai"));
    Frame();
    EXPECT_EQ(mains_, 1);
    EXPECT_EQ(CunDangManager::currUserObj->UJingYan_curr, exp + 100);
    EXPECT_EQ(BagCount("初级生命药水"), 3);
    EXPECT_TRUE(Written("currUserGuaiWuList"));
}

TEST_F(Settlement, AWonRunWithPartsButNoItemsListsNeitherAndGrantsThePartOnLeaving) {
    Won(4);
    PlainPoint();
    const Ref<BuJian> part = Part("牙");
    run->CurrBuJianList->push_back(part);
    Settle();
    // The part list is shown only together with items, so without any goods the part goes unnamed
    // in the text. It is still granted on leaving.
    EXPECT_FALSE(Has(JieSuanText(), "获得以下物品"));
    EXPECT_FALSE(Has(JieSuanText(), BuJianManager::GetBuJianShowNameByBuJianObj(part)));
    JieSuan().DoLiKai();
    EXPECT_EQ(BuJianManager::GetBuJianById(part->Id), part);
}

TEST_F(Settlement, TheOtherTabsListTheDamageAndTheKills) {
    auto m = New<FireModel::ShangHaiTongJiModel>();
    m->FName = "莱索恩";
    m->CurrShangHaiTongJiDicList = NewDict<int>();
    m->CurrShangHaiTongJiDicList->Set("物理", 30);
    m->CurrShangHaiTongJiDicList->Set("火", 12);
    run->CurrShangHaiTongJiModelList->push_back(m);
    run->CurrJiShaDicList->Set("灰狼", 3);
    Settle();
    const std::string tabs = kJieSuan + "/Image_content/comButtonGroup";
    ASSERT_TRUE(ClickTab(tabs, "伤害统计"));
    // Each entry begins with its own line break, and the total is the sum over the damage kinds,
    // 30 + 12 = 42.
    EXPECT_EQ(JieSuanText(),
              "\n<color=#642100>莱索恩</color> [总计：<color=blue>42</color>] [<color=#642100>物理</color>：<color=blue>30</"
              "color>] [<color=#642100>火</color>：<color=blue>12</color>]");
    ASSERT_TRUE(ClickTab(tabs, "击杀列表"));
    EXPECT_EQ(JieSuanText(), "\n<color=#642100>灰狼</color>  × <color=blue>3</color>");
}

TEST_F(Settlement, TamingIsRefusedForASecondUniqueBossAndAllowedForAnEliteOfAnOwnedName) {
    auto owned = New<User::UGuaiWuModel>();
    // An owned 元帅 blocks a 首领 of the same name, so the two ranks count alike for uniqueness. The
    // 精英 of that name is not unique and gets as far as the confirmation.
    owned->GuaiWuObj = Monster("秃鹫", "霍格", "元帅");
    CunDangManager::currUserGuaiWuList->push_back(owned);
    Won(4);
    PlainPoint();
    run->CurrKeShouFuGuaiWuList->push_back(Monster("秃鹫", "霍格", "首领"));
    run->CurrKeShouFuGuaiWuList->push_back(Monster("秃鹫", "霍格", "精英"));
    Settle();
    OpenTaming();
    ASSERT_TRUE(Shown(kShouFu));
    ASSERT_EQ(RowCount(kShouFuRows), 2);
    EXPECT_EQ(TextAt(kShouFu + "/showCount"), "总数量：<color=blue>2</color>");
    ASSERT_TRUE(Tame(0));
    EXPECT_TRUE(Has(Toast(), "已经拥有随从【<color=blue>霍格</color>】!"));
    EXPECT_FALSE(Shown(kSure));
    ASSERT_TRUE(Tame(1));
    EXPECT_TRUE(Shown(kSure));
}

TEST_F(Settlement, AMachineNeedsNoEssenceButAResonanceCrystal) {
    Won(4);
    PlainPoint();
    const Ref<GuaiWu> m = Monster("机械近战", "机械近战", "普通");
    run->CurrKeShouFuGuaiWuList->push_back(m);
    Settle();
    OpenTaming();
    EXPECT_EQ(RowText(kShouFuRows, 0, "comText_showJingHun"), "<color=red>0</color>\n<color=blue>0</color>");
    ASSERT_TRUE(Tame(0));
    EXPECT_TRUE(Has(TextAt(kSure + "/Canvas/Image_content/comScrollText/Viewport/Content"), "1</color> 颗共鸣水晶"));
    // The crystal is checked only after the confirmation. A refusal leaves the monster in the
    // list, which is why row 0 can be tried again once crystals are in the bag.
    ASSERT_TRUE(Answer(true));
    EXPECT_TRUE(Has(Toast(), "收服机械类型的随从需要共鸣水晶！"));
    EXPECT_TRUE(CunDangManager::currUserGuaiWuList->empty());

    AddBag("共鸣水晶", 2);
    ASSERT_TRUE(Tame(0));
    ASSERT_TRUE(Answer(true));
    EXPECT_EQ(BagCount("共鸣水晶"), 1);
    ASSERT_EQ(CunDangManager::currUserGuaiWuList->size(), 1u);
    EXPECT_TRUE(run->CurrKeShouFuGuaiWuList->empty());
}

TEST_F(Settlement, TamingWithEssenceSpendsItAndWritesTheFollowerWithIt) {
    Won(4);
    PlainPoint();
    const Ref<GuaiWu> m = Monster("秃鹫", "秃鹫", "普通", 12);
    run->CurrKeShouFuGuaiWuList->push_back(m);
    const int need = GuaiWuManager::GetShouFuGuaiWuNeedJingHun("野兽", "普通", m->GTiXing);
    // The starting essence must cover the price, or the taming would be refused and the checks
    // below would say nothing.
    ASSERT_LE(need, JingHun("野兽"));
    const int before = JingHun("野兽");
    Settle();
    OpenTaming();
    ASSERT_TRUE(Tame(0));
    EXPECT_TRUE(Has(TextAt(kSure + "/Canvas/Image_content/comScrollText/Viewport/Content"),
                    "<color=red>" + std::to_string(need) + "</color> 野兽精魂"));
    ASSERT_TRUE(Answer(true));
    Frame();
    EXPECT_EQ(JingHun("野兽"), before - need);
    ASSERT_EQ(CunDangManager::currUserGuaiWuList->size(), 1u);
    const Ref<GuaiWu>& tamed = CunDangManager::currUserGuaiWuList->front()->GuaiWuObj;
    EXPECT_EQ(tamed->GName, "秃鹫");
    EXPECT_EQ(tamed->GLevel, 12);
    // The follower is a new object with its own id that takes over name and level, so it is not
    // the monster from the run's list.
    EXPECT_NE(tamed->Id, m->Id);
    EXPECT_FALSE(CunDangManager::currUserGuaiWuList->front()->IsChuZhan);
    EXPECT_EQ(RowCount(kShouFuRows), 0);
    EXPECT_TRUE(Written("currUserGuaiWuList")) << "the follower is written with the essence paid for it";
    ASSERT_TRUE(ClickTab(kShouFu + "/comButtonGroup", "已有随从"));
    ASSERT_EQ(RowCount(kShouFuRows), 1);
    // Both tabs fill the same row container, and a follower already owned must not offer the
    // taming button.
    EXPECT_FALSE(e_.FindPath(kShouFuRows)->GetChild(0)->Find("Image_shoufu")->activeSelf());
    JieSuan().DoLiKai();
    EXPECT_TRUE(Written("currUserGuaiWuList"));
}

}  // namespace

namespace {

int StoredExp() {
    auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
    // A file that is missing or cannot be read gives -1, so it cannot be mistaken for a stored
    // experience of 0.
    return read.ok() && read.value ? read.value->UJingYan_curr : -1;
}

int StoredBagCount(const std::string& name) {
    auto read = MyTool::GetObjFromSaveData<List<Ref<Goods>>>(SaveSlots::kGoodsList);
    int n = 0;
    // Counts are added over all stacks of the name, so a second grant shows up even if it were
    // stored as a separate stack.
    if (read.ok() && read.value)
        for (const auto& g : *read.value)
            if (g && g->GName.str() == name) n += g->GCount;
    return n;
}

}  // namespace

TEST_F(Settlement, AQuitOfTheGameOnTheShownSettlementKeepsWhatItsLeaveGivesOnce) {
    const int exp = WonWithPotionsAndExperience();
    // With no settlement on screen the call has to do nothing, although the run already holds
    // rewards.
    Panel_LastJieSuan::LeaveOnQuit();
    EXPECT_FALSE(Written("currUserObj")) << "no settlement is shown yet";
    Settle();
    // Quitting grants and saves like a leave but does not load the main scene. The repeated call
    // and the later leave share the same one-time grant, so the stored values stay at exp + 100
    // and 3 potions.
    Panel_LastJieSuan::LeaveOnQuit();
    Panel_LastJieSuan::LeaveOnQuit();
    Frame();
    EXPECT_EQ(mains_, 0) << "the game ends here, it does not go to the hub";
    EXPECT_EQ(StoredExp(), exp + 100);
    EXPECT_EQ(StoredBagCount("初级生命药水"), 3);
    JieSuan().DoLiKai();
    EXPECT_EQ(StoredBagCount("初级生命药水"), 3) << "a leave after the quit's grant grants nothing more";
}
