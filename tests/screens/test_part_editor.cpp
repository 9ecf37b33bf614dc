// The part-slot editor: what it shows for an empty or a fused slot, which buttons a part's state
// offers, fusing into a slot within the load, taking out, the active skill and the level window.
#include "screens/test_profile_support.h"

#include "progression/QiHunManager.h"
#include "progression/UserManager.h"

namespace profiletest {
namespace {

// Adds nothing to the shared fixture. It gives these tests a suite name of their own, and gtest
// builds a new fixture object for each of them.
class PartEditor : public ProfileScene {};

// An empty slot has no part to describe, so the editor falls back to the load still free. The
// fused brain supplies the cap and also counts against it: level 20 gives 20 × 2 + 60 = 100, and
// its own load of 30 leaves the 70 expected in the text.
TEST_F(PartEditor, EmptySlotShowsTheRemainingLoadAndOnlyTheChooseButton) {
    AddPart("大脑", "智慧之脑", true, 20, "中", 30);  // cap 100, 70 left
    OpenEditor("脚");
    EXPECT_EQ(EditorText(),
              "<color=#5B5B5B>部位：<color=#642100>脚</color>\n融合：<color=#ff7575>还没融合部件</color>"
              "\n负荷：<color=#642100>当前剩余负荷值 <color=#642100>70</color></color></color>");
    EXPECT_EQ(Caption(1), "<color=blue>选择</color>");
    EXPECT_EQ(ShownButtons(), std::vector<int>{1});
}

// Each row sets one combination of quality, rejection, fusion count and passives, then compares
// the full list of visible button numbers, so a button that appears too much fails as surely as a
// missing one.
TEST_F(PartEditor, ButtonsFollowThePartsState) {
    // pinZhi is the quality, paiYi the rejection value, rongHe the number of fusions done and
    // passives how many passive skills the part carries. second says whether a second attribute
    // exists, secondOn whether it is switched on.
    struct Case {
        const char* type;
        int pinZhi, paiYi, rongHe, passives;
        bool second, secondOn;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"角", 1, 0, 0, 0, false, false, {1, 2, 3, 4}},
        {"角", 5, 0, 10, 0, false, false, {1, 3}},            // top quality, fused ten times
        {"角", 2, 30, 0, 4, false, false, {1, 5, 6}},         // rejection: only take out, clear, activate
        {"脚", 1, 0, 9, 4, true, true, {1, 2, 4, 6, 7}},      // count 9 may still fuse
        {"脚", 1, 0, 0, 4, true, false, {1, 2, 4, 6}},        // re-roll only while switched on
        {"脚", 1, 0, 0, 3, true, true, {1, 2, 4}},            // three passives are not enough
        {"大脑", 1, 0, 0, 4, false, false, {1, 2, 4}},        // no second-attribute pool for brains
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " quality " + std::to_string(c.pinZhi) + " rejection " +
                     std::to_string(c.paiYi) + " fusions " + std::to_string(c.rongHe));
        // The bag entry and the part record live in two lists joined by the part's id. Both are
        // emptied, or the previous row's part would still occupy the slot of the same type.
        CunDangManager::currGoodsList->clear();
        CunDangManager::currBuJianList->clear();
        const Ref<BuJian> part = AddPart(c.type, "测试部件", true);
        // All state is written before the editor opens, because the buttons are read right after
        // opening with no further refresh.
        part->BPinZhi = c.pinZhi;
        part->BPaiYiValue = c.paiYi;
        part->BRongHeCount = c.rongHe;
        for (int i = 0; i < c.passives; ++i) part->BSkill_BeiDongList->push_back(Passive("被动" + std::to_string(i)));
        if (c.second) part->BSkill_BeiDong2 = Passive("第二属性");
        part->BIsDiErBeiDong = c.secondOn;
        OpenEditor(c.type);
        EXPECT_EQ(ShownButtons(), c.shown);
        // Holds for every row: a filled slot turns button 1 from choosing into taking out,
        // whatever else the part's state hides.
        EXPECT_EQ(Caption(1), "<color=#AE0000>卸下</color>");
        // Button 6 has two uses. Without a second attribute it activates one, and with one it
        // switches it on or off, so the caption must follow the part.
        if (ButtonShown(6)) {
            EXPECT_EQ(Caption(6), c.second ? "切换属性" : "激活属性");
        }
    }
}

// Walks the ability line through its three readings: no spirit in use, a spirit in use whose entry
// for this type is not activated, and an activated entry with name and description. The editor is
// opened again after each change so that the text is rebuilt.
TEST_F(PartEditor, AbilityLineTellsWhatTheSpiritInUseBindsToTheType) {
    const Ref<BuJian> part = AddPart("角", "犀牛角", true);
    OpenEditor("角");
    // The colour tag opened here stays open across the part's message and the ability line, which
    // is why each expected text ends with one more closing tag.
    const std::string base = "<color=#5B5B5B>" + BuJianManager::GetBuJianShowMessageByBuJianObj(part);
    EXPECT_EQ(EditorText(), base + "\n能力：<color=#6C6C6C>无器魂</color></color>");

    const Ref<QiHun> spirit = QiHunManager::CreateQiHunObj("器魂一");
    spirit->QIsUsing = true;
    CunDangManager::currQiHunList->push_back(spirit);
    OpenEditor("角");
    EXPECT_EQ(EditorText(), base + "\n能力：<color=#6C6C6C>未激活</color></color>");

    // The spirit keeps one list of entries told apart by part type, so the entry for the horn has
    // to be found before it can be activated. The flag and the ability object are set together
    // because the line prints the object's name and description.
    for (const auto& slot : *spirit->QBuJianList)
        if (slot->BType == "角") {
            slot->BIsJiHuo = true;
            slot->BNengLiObj = New<QiHun::QiHunNengLi>();
            slot->BNengLiObj->NName = "尖锐";
            slot->BNengLiObj->NDesc = "伤害提高";
        }
    OpenEditor("角");
    EXPECT_EQ(EditorText(), base + "\n能力：<color=#4B0091>尖锐</color> <color=#003D79>[伤害提高</color>]</color>");
}

// Tests both sides of the limit. The brain uses 60 of 100, so a load of 41 is refused and a load
// of exactly 40 is accepted.
TEST_F(PartEditor, ChoosingAPartFusesItOnlyWithinTheRemainingLoad) {
    AddPart("大脑", "智慧之脑", true, 20, "中", 60);  // cap 100, 40 left
    const Ref<BuJian> heavy = AddPart("脚", "疾风之脚", false, 20, "中", 41);
    const Ref<BuJian> fits = AddPart("脚", "迅捷之脚", false, 20, "中", 40);
    AddPart("尾巴", "长尾巴", false);  // another type: not offered
    OpenEditor("脚");

    ASSERT_TRUE(Click(std::string(kEditorBody) + "comButton1"));
    Frame();
    ASSERT_TRUE(Shown(kPicker));
    EXPECT_EQ(TextAt("Canvas/Panel_GoodsSelect_one/Canvas/Image_content/showTitle"), "选择部件");
    // Two rows: the tail has another type, and the brain is of another type and already fused.
    ASSERT_EQ(PickerRows().children().size(), 2u);

    // Rows follow the order in which the parts were added, so row 0 is the heavy one and row 1 the
    // one that fits.
    ASSERT_TRUE(PickRow(0));
    EXPECT_EQ(Toast(), "<color=red>已超出最大负荷值！</color>");
    // Position 0 means the part lies in the bag and 1 that it is fused. A refusal must leave the
    // position alone and notify nobody.
    EXPECT_EQ(EntryOf(heavy)->GPosition, 0);
    EXPECT_EQ(notified_, 0);

    // The slot is still empty after the refusal, so the same button opens the picker once more
    // instead of taking a part out.
    ASSERT_TRUE(Click(std::string(kEditorBody) + "comButton1"));
    Frame();
    ASSERT_TRUE(PickRow(1));
    EXPECT_EQ(EntryOf(fits)->GPosition, 1);
    EXPECT_EQ(notified_, 1);
    EXPECT_EQ(Caption(1), "<color=#AE0000>卸下</color>");
    // Reads the bag back from the save data, since a change made in memory alone would pass the
    // checks above.
    const auto stored = StoredBag();
    ASSERT_TRUE(stored);
    for (const auto& g : *stored) {
        if (g->GBuJianId == fits->Id) {
            EXPECT_EQ(g->GPosition, 1);
        }
    }
}

// Hands entries straight to the handler, past the picker's filter, to show that the handler checks
// again by itself. The type must match as a whole field and not as a word found in the name, and
// the slot must still be empty. Of three picks one takes effect, hence one notification.
TEST_F(PartEditor, APickThatNoLongerFitsTheSlotIsIgnored) {
    const Ref<BuJian> wrongType = AddPart("尖刺", "角刺", false);  // its name holds the type word "角"
    const Ref<BuJian> first = AddPart("角", "犀牛角", false);
    const Ref<BuJian> second = AddPart("角", "羚羊角", false);
    OpenEditor("角");
    Editor().OnBuJianPicked(EntryOf(wrongType));
    EXPECT_EQ(EntryOf(wrongType)->GPosition, 0);
    Editor().OnBuJianPicked(EntryOf(first));
    Editor().OnBuJianPicked(EntryOf(second));  // the slot is taken by now
    EXPECT_EQ(EntryOf(first)->GPosition, 1);
    EXPECT_EQ(EntryOf(second)->GPosition, 0);
    EXPECT_EQ(notified_, 1);
}

// The part alone would fit, 30 against 40 left. Its switched-on second attribute adds 11, and 41
// is over the limit, so the check has to use the sum.
TEST_F(PartEditor, FusingRefusesAPartWhoseSecondAttributeOverloads) {
    AddPart("大脑", "智慧之脑", true, 20, "中", 60);  // 40 left
    const Ref<BuJian> foot = AddPart("脚", "疾风之脚", false, 20, "中", 30);
    foot->BSkill_BeiDong2 = Passive("第二属性");
    foot->BSkill_BeiDong2->SFuHeEWai = 11;
    foot->BIsDiErBeiDong = true;
    OpenEditor("脚");
    Editor().OnBuJianPicked(EntryOf(foot));
    EXPECT_EQ(EntryOf(foot)->GPosition, 0);
    EXPECT_EQ(Toast(), "<color=red>已超出最大负荷值！</color>");
}

// Taking out the brain has an effect beyond the slot: followers that are out must be called back,
// both in memory and in the saved list, while the whole change is still reported once.
TEST_F(PartEditor, TakingOutTheBrainRestsEveryFollower) {
    const Ref<BuJian> brain = AddPart("大脑", "智慧之脑", true);
    for (int i = 0; i < 2; ++i) {
        auto f = New<User::UGuaiWuModel>();
        f->GuaiWuObj = New<GuaiWu>();
        f->GuaiWuObj->Id = eng::NewGuid();
        f->IsChuZhan = true;
        CunDangManager::currUserGuaiWuList->push_back(f);
    }
    OpenEditor("大脑");
    ASSERT_TRUE(Click(std::string(kEditorBody) + "comButton1"));
    Frame();
    EXPECT_EQ(EntryOf(brain)->GPosition, 0);
    for (const auto& f : *CunDangManager::currUserGuaiWuList) EXPECT_FALSE(f->IsChuZhan);
    // The follower list is saved under its own key, apart from the bag, so it needs its own check.
    auto stored = MyTool::GetObjFromSaveData<List<Ref<User::UGuaiWuModel>>>(SaveSlots::kUserGuaiWuList);
    ASSERT_TRUE(stored.ok());
    for (const auto& f : *stored.value) EXPECT_FALSE(f->IsChuZhan);
    EXPECT_EQ(notified_, 1);
    EXPECT_EQ(ShownButtons(), std::vector<int>{1});
}

// The caption names what the next press will do, not the present state: it offers to open the
// skill while it is off and to close it while it is on.
TEST_F(PartEditor, SkillButtonSwitchesTheActiveSkillAndSaves) {
    const Ref<BuJian> horn = AddPart("角", "犀牛角", true);
    OpenEditor("角");
    EXPECT_EQ(Caption(3), "<color=blue>开启冲撞</color>");
    ASSERT_TRUE(Click(std::string(kEditorBody) + "comButton3"));
    Frame();
    EXPECT_TRUE(horn->BIsKaiQiSkill);
    // Stops the test here if the part was not saved, as the next line reads through the result.
    ASSERT_TRUE(StoredPart(horn->Id));
    EXPECT_TRUE(StoredPart(horn->Id)->BIsKaiQiSkill);
    EXPECT_EQ(Caption(3), "<color=red>关闭冲撞</color>");
    ASSERT_TRUE(Click(std::string(kEditorBody) + "comButton3"));
    Frame();
    EXPECT_FALSE(StoredPart(horn->Id)->BIsKaiQiSkill);
    // One notification for each of the two presses.
    EXPECT_EQ(notified_, 2);
}

// The lower bound is the level minus 5 but not below 0: level 4 gives 0, level 56 gives 51. The
// upper bound is the level plus 5 up to level 55, which gives 60, while the samples 56 and 60 both
// give 70.
TEST_F(PartEditor, LevelWindowOfThePickers) {
    const std::pair<int, std::pair<int, int>> cases[] = {
        {4, {0, 9}}, {5, {0, 10}}, {55, {50, 60}}, {56, {51, 70}}, {60, {55, 70}}};
    for (const auto& [level, window] : cases) {
        BuJian part;
        part.BLevel = level;
        EXPECT_EQ(Panel_BuJianEdit::LevelMin(part), window.first) << level;
        EXPECT_EQ(Panel_BuJianEdit::LevelMax(part), window.second) << level;
    }
}

}  // namespace
}  // namespace profiletest

namespace profiletest {
namespace {

class PartEditorSounds : public ProfileScene {
protected:
    // Gives the clip recorded last, or an empty string when nothing has played, so a silent button
    // shows up as a failed comparison.
    static std::string LastPlayed() {
        const auto played = eng::Audio::Recording()->Played();
        return played.empty() ? "" : played.back();
    }
};

TEST_F(PartEditorSounds, EachButtonPlaysItsSound) {
    const Ref<BuJian> horn = AddPart("角", "犀牛角", true);
    OpenEditor("角");
    const std::string body = kEditorBody;
    ASSERT_TRUE(Click(body + "comButton3"));  // the skill: a click
    Frame();
    EXPECT_EQ(LastPlayed(), AudioManager::ClipOf(AudioManager::YinXiao::点击));
    ASSERT_TRUE(Click(body + "comButton2"));  // a picker opens: a page turn
    Frame();
    EXPECT_EQ(LastPlayed(), AudioManager::ClipOf(AudioManager::YinXiao::翻书));
    // The strengthening below is started through its handler and not by picking a row, so the open
    // picker has to be hidden by hand.
    e_.FindPath(kPicker)->SetActive(false);
    // One roll is enough: 50 points stay below the 150 that a quality step needs, so no failure
    // roll follows.
    Script({50});
    Editor().OnQiangHuaPicked(horn, AddGoods("白色装备", 1, 20));
    Frame();
    EXPECT_EQ(LastPlayed(), AudioManager::ClipOf(AudioManager::YinXiao::打造));
}

}  // namespace
}  // namespace profiletest
