// The part-slot editor's work on a fused part: strengthening, fusing a same-named part,
// clearing the rejection and the second attribute, with what each saves and reports.
#include "screens/test_profile_support.h"

namespace profiletest {
namespace {

// Drives the editor in two ways: through its buttons where the picker or a dialog is under test,
// and through its On...Picked handlers where the result of the work is.
class PartEditorActions : public ProfileScene {
protected:
    std::string Body(const char* child) { return std::string(kEditorBody) + child; }
    // Clicks, then runs a frame so that what the click started is on screen when the test reads
    // it. The click's result is kept from before the frame, and callers assert on it.
    bool Press(int button) {
        const bool ok = Click(Body(("comButton" + std::to_string(button)).c_str()));
        Frame();
        return ok;
    }
};

// The part has quality 1, which goes with white equipment. Of the three items the level 30 one
// lies outside the window and the green one has the wrong colour, so a single row is left.
TEST_F(PartEditorActions, StrengtheningPicksAnEquipmentItemOfThePartsColourWithinTheWindow) {
    const Ref<BuJian> horn = AddPart("角", "犀牛角", true);  // level 20: window 15 to 25, size 中 needs 150
    const Ref<Goods> white = AddGoods("白色装备", 2, 20);
    AddGoods("白色装备", 1, 30);
    AddGoods("绿色装备", 1, 20);
    OpenEditor("角");
    ASSERT_TRUE(Press(2));
    ASSERT_TRUE(Shown(kPicker));
    ASSERT_EQ(PickerRows().children().size(), 1u);

    // The roll has to be queued before the pick, because picking the row does the work at once.
    // From 0 the progress goes to 50, short of 150, so there is no quality step and no second
    // roll.
    Script({50});
    ASSERT_TRUE(PickRow(0));
    EXPECT_EQ(Toast(), "<color=blue>强化值提升50点</color>");
    // One unit is taken from the stack of two, not the whole stack.
    EXPECT_EQ(white->GCount, 1);
    EXPECT_EQ(StoredCountOf("白色装备"), 2);  // one of the two L20 units, plus the L30 one
    ASSERT_TRUE(StoredPart(horn->Id));
    EXPECT_EQ(StoredPart(horn->Id)->BQiangHuaValue, 50);
    EXPECT_EQ(notified_, 1);
}

// Rows start close enough to the needed progress for 50 points to reach it; in the first, 120 + 50
// = 170 passes 150. That row queues no failure roll, the level 30 rows do: a roll of 1 fails and 5
// already passes. A failure costs the part unless a lucky crystal is in the bag.
TEST_F(PartEditorActions, StrengtheningResults) {
    struct Case {
        const char* what;
        int level, pinZhi, progress;
        bool lucky;
        std::vector<double> rolls;  // the added points, then the failure roll
        std::string toast;
        int pinZhiAfter;
        bool partKept;
    };
    const Case cases[] = {
        {"quality step", 20, 1, 120, false, {50}, "<color=blue><color=#842B00>部件的品质提升了</color></color>", 2, true},
        {"failure destroys", 30, 2, 140, false, {50, 1}, "<color=red>强化失败了，您失去了当前部件</color>", 2, false},
        {"lucky crystal saves", 30, 2, 140, true, {50, 1}, "<color=blue>强化失败了，幸运水晶保住了部件</color>", 2, true},
        {"roll at the threshold passes", 30, 2, 140, false, {50, 5}, "<color=blue><color=#842B00>部件的品质提升了</color></color>",
         3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists start empty, so neither a part nor an item or crystal left by the previous
        // row can change the counts.
        CunDangManager::currGoodsList->clear();
        CunDangManager::currBuJianList->clear();
        const Ref<BuJian> horn = AddPart("角", "犀牛角", true, c.level);
        horn->BPinZhi = c.pinZhi;
        horn->BQiangHuaValue = c.progress;
        if (c.lucky) AddGoods("幸运水晶", 1);
        // The item's colour follows the part's quality, white for 1 and green for 2, and its level
        // equals the part's, so it lies inside the window.
        const Ref<Goods> item = AddGoods(c.pinZhi == 1 ? "白色装备" : "绿色装备", 1, c.level);
        OpenEditor("角");
        // Queued in the order in which the handler draws them; swapping the two would turn the
        // failure roll into added points.
        for (double r : c.rolls) random_->Push(r);
        Editor().OnQiangHuaPicked(horn, item);
        Frame();
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(CountOf(item->GName_base), 0) << "a stack of one is used up";
        EXPECT_EQ(StoredCountOf(item->GName_base), 0);
        // Zero in all rows for two reasons: most never had a crystal, and in the lucky row it is
        // spent on saving the part.
        EXPECT_EQ(CountOf("幸运水晶"), 0);
        // The live list and the save data must agree on whether the part survived.
        EXPECT_EQ(BuJianManager::GetBuJianById(horn->Id) != nullptr, c.partKept);
        EXPECT_EQ(StoredPart(horn->Id) != nullptr, c.partKept);
        // The test's own reference keeps the object alive even after the part is lost, so its
        // quality says something only when the part was kept.
        if (c.partKept) {
            EXPECT_EQ(horn->BPinZhi, c.pinZhiAfter);
        } else {
            EXPECT_EQ(ShownButtons(), std::vector<int>{1}) << "the slot is empty again";
        }
        // Takes the message down so that the next row begins without one on screen.
        e_.FindPath("Canvas/Image_Waring")->SetActive(false);
    }
}

// The editor hides the strengthening button while any rejection is left, so the handler is called
// directly to test its own refusal. A value of 5 is enough to block it, and item and quality stay
// as they were.
TEST_F(PartEditorActions, ARefusedStrengtheningCostsNothing) {
    const Ref<BuJian> horn = AddPart("角", "犀牛角", true);
    horn->BPaiYiValue = 5;
    const Ref<Goods> item = AddGoods("白色装备", 1, 20);
    OpenEditor("角");
    Editor().OnQiangHuaPicked(horn, item);
    Frame();
    EXPECT_EQ(Toast(), "<color=red>当前部件还没消除排异值</color>");
    EXPECT_EQ(CountOf("白色装备"), 1);
    EXPECT_EQ(horn->BPinZhi, 1);
}

// With nine fusions done a roll of 10 still succeeds and 11 fails, while with none even 100
// succeeds. A success draws a second roll that is subtracted from the load, as in 10 - 3 = 7; a
// failure leaves the load at 10. Both add 1 to the count, except a failure with a lucky crystal.
TEST_F(PartEditorActions, FusionResults) {
    struct Case {
        const char* what;
        int count;
        bool lucky;
        std::vector<double> rolls;  // the success roll, then the reduction
        std::string toast;
        int countAfter, fuHeAfter;
    };
    const std::string n = "<color=#642100>犀牛角</color>";
    const Case cases[] = {
        {"count 9, roll 10 succeeds", 9, false, {10, 3},
         "<color=black>融合<color=#006030>成功</color>，" + n + "的负荷减小 <color=#642100>3</color> 点</color>", 10, 7},
        {"count 9, roll 11 fails", 9, false, {11}, "<color=black>融合" + n + "<color=#006030>失败</color>，融合次数加1</color>",
         10, 10},
        {"count 0 always succeeds", 0, false, {100, 5},
         "<color=black>融合<color=#006030>成功</color>，" + n + "的负荷减小 <color=#642100>5</color> 点</color>", 1, 5},
        {"lucky crystal keeps the count", 9, true, {11},
         "<color=black>融合" + n + "<color=#006030>失败</color>,因为有幸运水晶的缘故，融合次数保持不变</color>", 9, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CunDangManager::currGoodsList->clear();
        CunDangManager::currBuJianList->clear();
        const Ref<BuJian> horn = AddPart("角", "犀牛角", true);
        horn->BRongHeCount = c.count;
        // The material has the same type and name but stays in the bag, as fusion uses up a second
        // part and not the one in the slot.
        const Ref<BuJian> material = AddPart("角", "犀牛角", false);
        if (c.lucky) AddGoods("幸运水晶", 1);
        OpenEditor("角");
        for (double r : c.rolls) random_->Push(r);
        // The target is passed as a part and the material as its bag entry, since both the entry
        // and the record behind it have to go.
        Editor().OnRongHePicked(horn, EntryOf(material));
        Frame();
        EXPECT_EQ(Toast(), c.toast);
        ASSERT_TRUE(StoredPart(horn->Id));
        EXPECT_EQ(StoredPart(horn->Id)->BRongHeCount, c.countAfter);
        EXPECT_EQ(StoredPart(horn->Id)->BFuHe, c.fuHeAfter);
        EXPECT_FALSE(EntryOf(material));
        EXPECT_FALSE(StoredPart(material->Id)) << "the material's record goes with its entry";
        // In the lucky row the crystal is spent even though the fusion failed.
        EXPECT_EQ(CountOf("幸运水晶"), 0);
        // Fusing is offered up to a count of 9. Rows that end at 10 lose the button, the lucky row
        // that stays at 9 keeps it.
        EXPECT_EQ(ButtonShown(4), c.countAfter <= 9);
        e_.FindPath("Canvas/Image_Waring")->SetActive(false);
    }
}

// Level 20 gives a window of 15 to 25. Level 25 is still inside, 26 is not, the other name is left
// out, and the fused part is not offered as its own material.
TEST_F(PartEditorActions, FusionPickerOffersSameNamedPartsWithinTheWindow) {
    AddPart("角", "犀牛角", true);
    AddPart("角", "犀牛角", false, 25);
    AddPart("角", "犀牛角", false, 26);
    AddPart("角", "羚羊角", false, 20);
    OpenEditor("角");
    ASSERT_TRUE(Press(4));
    ASSERT_TRUE(Shown(kPicker));
    EXPECT_EQ(PickerRows().children().size(), 1u);
}

// Goes through three outcomes in turn: no crystal, where a message comes instead of the dialog; a
// cancelled dialog, which costs nothing; and a confirmed one.
TEST_F(PartEditorActions, ClearingTheRejectionSpendsOneFusionCrystalAfterConfirming) {
    const Ref<BuJian> horn = AddPart("角", "犀牛角", true);
    horn->BPaiYiValue = 40;
    OpenEditor("角");
    ASSERT_TRUE(Press(5));
    EXPECT_EQ(Toast(), "<color=red>需要融合水晶！</color>");
    EXPECT_FALSE(Shown("Canvas/Panel_sureForm"));

    // The bag knows this item as 融合晶石, while the texts shown to the player say 融合水晶. Lookups must
    // use the first.
    AddGoods("融合晶石", 2);
    ASSERT_TRUE(Press(5));
    ASSERT_TRUE(Shown("Canvas/Panel_sureForm"));
    EXPECT_EQ(TextAt("Canvas/Panel_sureForm/Canvas/Image_content/showTitle"), "消除排异");
    EXPECT_EQ(TextAt("Canvas/Panel_sureForm/Canvas/Image_content/comScrollText/Viewport/Content"),
              "确定要<color=#FF5151>花费一颗融合水晶</color>消除排异值吗？");
    // Button 2 of the dialog cancels and button 1 confirms. Value and crystals are checked after
    // the cancel to show that nothing is taken early.
    ASSERT_TRUE(Click("Canvas/Panel_sureForm/Canvas/Image_content/comButton2"));
    Frame();
    EXPECT_EQ(horn->BPaiYiValue, 40);
    EXPECT_EQ(CountOf("融合晶石"), 2);

    ASSERT_TRUE(Press(5));
    ASSERT_TRUE(Click("Canvas/Panel_sureForm/Canvas/Image_content/comButton1"));
    Frame();
    EXPECT_EQ(horn->BPaiYiValue, 0);
    EXPECT_EQ(StoredPart(horn->Id)->BPaiYiValue, 0);
    EXPECT_EQ(StoredCountOf("融合晶石"), 1);
    // With the rejection gone, strengthening, the skill and fusing are offered again.
    EXPECT_EQ(ShownButtons(), (std::vector<int>{1, 2, 3, 4}));
    // The missing crystal and the cancelled dialog changed nothing, so the confirmed clearing is
    // the one change reported.
    EXPECT_EQ(notified_, 1);
}

class SecondAttribute : public PartEditorActions {
protected:
    // Four passives are what makes the editor offer a second attribute, and the type is the foot
    // because brains have no pool to draw one from.
    Ref<BuJian> FootWithPassives() {
        const Ref<BuJian> foot = AddPart("脚", "疾风之脚", true);
        for (int i = 0; i < 4; ++i) foot->BSkill_BeiDongList->push_back(Passive("被动" + std::to_string(i)));
        return foot;
    }
};

// Calls the step that comes after payment, so no materials are needed. The new attribute starts
// switched on, and button 7, the re-roll, is shown just while it is on.
TEST_F(SecondAttribute, ActivatingGivesTheTypeASecondAttributeSwitchedOn) {
    const Ref<BuJian> foot = FootWithPassives();
    OpenEditor("脚");
    Editor().OnJiHuoPaid(foot);
    Frame();
    ASSERT_TRUE(foot->BSkill_BeiDong2);
    EXPECT_TRUE(foot->BIsDiErBeiDong);
    ASSERT_TRUE(StoredPart(foot->Id)->BSkill_BeiDong2);
    EXPECT_EQ(Caption(6), "切换属性");
    EXPECT_TRUE(ButtonShown(7));
    EXPECT_EQ(notified_, 1);

    ASSERT_TRUE(Press(6));  // switch it off
    EXPECT_FALSE(StoredPart(foot->Id)->BIsDiErBeiDong);
    EXPECT_FALSE(ButtonShown(7));
    EXPECT_EQ(notified_, 2);
}

// The old attribute has a name of its own, which lets the test tell that it was replaced.
TEST_F(SecondAttribute, ReRollOffersThreeCandidatesAndKeepsTheChosenOne) {
    const Ref<BuJian> foot = FootWithPassives();
    foot->BSkill_BeiDong2 = Passive("旧属性");
    foot->BIsDiErBeiDong = true;
    OpenEditor("脚");
    Editor().OnChongZhiPaid(foot);
    Frame();
    ASSERT_TRUE(Shown(kSelect));
    eng::Node& rows = *e_.FindPath(kSelectRows);
    ASSERT_EQ(rows.children().size(), 3u);
    // Copied before the click, so the later comparison does not depend on a row of a list that has
    // closed.
    const std::string chosenText = rows.children()[1]->Find("comText")->GetComponent<eng::Text>()->text;
    ASSERT_TRUE(ClickNode(rows.children()[1]->Find("Image_doSelect")));
    Frame();
    EXPECT_FALSE(Shown(kSelect));
    ASSERT_TRUE(foot->BSkill_BeiDong2);
    EXPECT_NE(foot->BSkill_BeiDong2->SkillName.str(), "旧属性");
    // The candidates are random, so the stored attribute is matched with the chosen row by its
    // text and not by a fixed name.
    EXPECT_EQ(Panel_BuJianShuXingSelect::RowText(*foot->BSkill_BeiDong2), chosenText);
    EXPECT_EQ(StoredPart(foot->Id)->BSkill_BeiDong2->SkillName, foot->BSkill_BeiDong2->SkillName);
    EXPECT_EQ(notified_, 1);
}

// The value is printed without needless decimals, 12.5 as 12.5% and 20 as 20%, and the number in
// red brackets is the extra load.
TEST_F(SecondAttribute, CandidateRowsAndAnEmptyList) {
    auto b = Passive("移动速度");
    b->SValue = 12.5f;
    b->SFuHeEWai = 7;
    EXPECT_EQ(Panel_BuJianShuXingSelect::RowText(*b), "\n<color=#005757>移动速度12.5% [<color=red>7</color>] </color>");
    b->SValue = 20.f;
    EXPECT_EQ(Panel_BuJianShuXingSelect::RowText(*b), "\n<color=#005757>移动速度20% [<color=red>7</color>] </color>");

    auto& select = Get<Panel_BuJianShuXingSelect>(kSelect);
    // Shown by hand first, otherwise the check that an empty list closes the panel would pass
    // without it doing anything.
    select.node().SetActive(true);
    bool called = false;
    select.LoadNengLiSelectList(NewList<Ref<Skill::Skill_BeiDong>>(), [&](const Ref<Skill::Skill_BeiDong>&) { called = true; });
    Frame();
    EXPECT_FALSE(Shown(kSelect)) << "nothing to choose: the list does not hold the player";
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace profiletest
