/*
 * Exercises the screen of a single spirit: choosing a slot, paying to light it, picking one of the
 * offered abilities, clearing it, and putting the spirit in use, renaming or destroying it. Unlock
 * flags are set first, then a spirit is added and handed to OpenOne(), which loads the slots and
 * counts the screen's refresh callbacks in refreshes_. Checks go through three views of the same
 * state: the drawn text, the shared spirit object and the saved copy. A slot's activated flag and
 * its ability are separate, and the clearing test depends on that difference.
 */
#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Text.h"
#include "test_qihun_screens_support.h"

namespace {

using namespace qihuntest;

class QiHunOne : public QiHunScreens {
protected:
    // Rows are addressed by zero-based position among the listed slots, so the index shifts when a
    // type is locked or unlocked.
    std::string Slot(int i) { return kSlots + "/#" + std::to_string(i); }
    std::string Sprite(int i) { return Get<eng::Image>(Slot(i)).sprite; }
    std::string Detail() { return TextAt(kOne + "Image_curr/comText"); }
    bool ButtonShown(int i) { return Shown(kOne + "Image_curr/comButton" + std::to_string(i)); }
    static void LockAllBut(std::initializer_list<const char*> open) {
        for (const auto& m : *CunDangManager::currUserObj->UJieSuoBuJianList) {
            // Cleared first so that the result depends on the given names alone and not on earlier
            // calls. This changes just the data; an open screen has to be loaded again to show it.
            m->IsJieSuo = false;
            for (const char* t : open) m->IsJieSuo = m->IsJieSuo || m->BType == t;
        }
    }
    // Searches by part type and returns the shared slot object, so later changes show through it.
    // Null means that the spirit has no such slot.
    static Ref<QiHun::QiHunBuJian> SlotOf(const Ref<QiHun>& q, const std::string& bType) {
        for (const auto& s : *q->QBuJianList)
            if (s->BType == bType) return s;
        return nullptr;
    }
};

TEST_F(QiHunOne, OnlyUnlockedSlotsAreListedAndAPressSelectsOne) {
    LockAllBut({"大脑", "脚"});
    const auto q = AddSpirit("甲");
    OpenOne(q);
    ASSERT_EQ(Children(kSlots), 2);
    EXPECT_EQ(TextAt(Slot(0) + "/comText"), "大脑\n<color=#5B5B5B>未激活</color>");
    // The first slot is selected on opening, and the red border marks the selection.
    EXPECT_EQ(Sprite(0), "border_red");
    EXPECT_EQ(Sprite(1), "border_black");
    EXPECT_EQ(Detail(), "<color=#4F4F4F>部件：<color=#003D79>大脑</color>\n状态：<color=#5B5B5B>未激活</color></color>");
    // Button 3 activates and button 4 clears; an empty slot offers just the first of the two.
    EXPECT_TRUE(ButtonShown(3));
    EXPECT_FALSE(ButtonShown(4));

    Press(Slot(1));
    EXPECT_EQ(Sprite(0), "border_black");
    EXPECT_EQ(Sprite(1), "border_red");
    EXPECT_NE(Detail().find("部件：<color=#003D79>脚</color>"), std::string::npos);

    LockAllBut({"大脑", "脚", "爪"});
    OpenOne(q);
    EXPECT_EQ(Children(kSlots), 3);
}

TEST_F(QiHunOne, ActivationCostGrowsWithTheLitSlots) {
    UnlockAll();
    struct Case {
        int lit;
        int hunLi;
        std::vector<std::pair<std::string, int>> items;
    };
    // Soul power is 200 × (lit + 1), so 3 lit slots ask for 800 and 4 ask for 1000. The goods
    // change in steps of four: elite souls go 2, 4, 6, 8, the second kind joins at 4 and the third
    // at 12. The case of 3 pins the edge just before a step.
    const Case cases[] = {
        {0, 200, {{"精英之魂", 2}}},
        {3, 800, {{"精英之魂", 2}}},
        {4, 1000, {{"首领之魂", 1}, {"精英之魂", 4}}},
        {8, 1800, {{"首领之魂", 2}, {"精英之魂", 6}}},
        {12, 2600, {{"领主之魂", 1}, {"首领之魂", 3}, {"精英之魂", 8}}},
    };
    for (const Case& c : cases) {
        // Spirits from earlier cases stay in the list, so each case gets its own name and is
        // priced from its own object.
        const auto q = AddSpirit("器魂" + std::to_string(c.lit), c.lit);
        EXPECT_EQ(Panel_QiHunOne::LitCount(*q), c.lit);
        EXPECT_EQ(QiHunManager::GetJiHuoNextNengLiNeedHunLi(q), c.hunLi) << c.lit;
        const auto need = Panel_QiHunOne::JiHuoGoodsNeed(c.lit);
        // Checked with ASSERT because the loop below indexes need by the expected size.
        ASSERT_EQ(need->size(), c.items.size()) << c.lit;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            EXPECT_EQ(std::string(need->at(i)->GName), c.items[i].first);
            EXPECT_EQ(need->at(i)->GCount, c.items[i].second);
        }
    }
    // Each item is asked for at least at its catalogue level.
    for (const auto& k : *BaseManager::list_GoodsBase)
        if (k->GName == "精英之魂") {
            EXPECT_EQ(Panel_QiHunOne::JiHuoGoodsNeed(0)->at(0)->GLevel, k->GLevel);
        }
}

TEST_F(QiHunOne, ActivatingPaysLightsAtOnceAndTheChoiceReplacesTheFirstDraw) {
    UnlockAll();
    const auto q = AddSpirit("甲");
    Stock("精英之魂", 2);
    OpenOne(q);
    // No slot is pressed beforehand, since the first one, 大脑, is already selected.
    Press(kOne + "Image_curr/comButton3");
    ASSERT_TRUE(Shown("Canvas/Panel_SureGoodsNeedForm"));
    PayCost();
    EXPECT_EQ(Held("精英之魂"), 0);
    // The first activation costs 200 soul power and 50 energy: 5000 becomes 4800 and 150 becomes
    // 100.
    EXPECT_EQ(CunDangManager::currUserObj->UHunLiCount, 4800);
    EXPECT_EQ(CunDangManager::currUserObj->UNengLiang_curr, 100);
    ASSERT_TRUE(Shown("Canvas/Panel_NengLiSelect"));
    ASSERT_EQ(Children(kNengLi), 4);
    const auto slot = SlotOf(q, "大脑");
    // The slot already holds an ability while the offers are still open; the first offer is that
    // same ability.
    ASSERT_TRUE(slot && slot->BNengLiObj);
    const std::string first = slot->BNengLiObj->NName;
    // rfind with position 0 returning 0 is a prefix test; the description after the dash is left
    // open.
    EXPECT_EQ(TextAt(kNengLi + "/#0/comText").rfind("<color=#A020F0>" + first + "</color> — <color=#4F4F4F>", 0), 0u);

    // The third offer: its name is the text between the colour tags.
    const std::string row = TextAt(kNengLi + "/#2/comText");
    const std::size_t from = std::string("<color=#A020F0>").size();
    // The row starts with the opening colour tag, so the name begins at from and runs up to the
    // first closing tag.
    const std::string third = row.substr(from, row.find("</color>") - from);
    Press(kNengLi + "/#2/Image_doSelect");
    EXPECT_FALSE(Shown("Canvas/Panel_NengLiSelect"));
    EXPECT_EQ(std::string(slot->BNengLiObj->NName), third);
    EXPECT_TRUE(slot->BIsJiHuo);
    EXPECT_GE(refreshes_, 1);
    EXPECT_EQ(TextAt(Slot(0) + "/comText"), "大脑\n<color=#9A0FEE>" + third + "</color>");
    const auto stored = StoredSpirits();
    ASSERT_TRUE(stored && !stored->empty());
    ASSERT_TRUE(SlotOf(stored->front(), "大脑")->BNengLiObj);
    // The live slot was checked above; this reads the save, so it fails if the choice replaced the
    // ability in memory alone.
    EXPECT_EQ(std::string(SlotOf(stored->front(), "大脑")->BNengLiObj->NName), third);
    EXPECT_EQ(StoredUser()->UHunLiCount, 4800);

    // Closing the offers keeps the first drawn ability of the next slot.
    Stock("精英之魂", 2);
    Press(Slot(1));
    Press(kOne + "Image_curr/comButton3");
    PayCost();
    const auto next = SlotOf(q, CunDangManager::currUserObj->UJieSuoBuJianList->at(1)->BType);
    ASSERT_TRUE(next && next->BNengLiObj);
    const std::string kept = next->BNengLiObj->NName;
    // The new draw must differ from the ability already held by the spirit's first slot.
    EXPECT_NE(kept, third);
    Press("Canvas/Panel_NengLiSelect/Image_close");
    EXPECT_EQ(std::string(next->BNengLiObj->NName), kept);
}

TEST_F(QiHunOne, ClearingTakesACrystalAndKeepsTheSlotCountedInTheListBar) {
    UnlockAll();
    const auto q = AddSpirit("甲", 1);
    const std::string name = SlotOf(q, "大脑")->BNengLiObj->NName;
    OpenOne(q);
    EXPECT_TRUE(ButtonShown(4));
    EXPECT_FALSE(ButtonShown(3));
    Press(kOne + "Image_curr/comButton4");
    // With no crystal held the press is refused by a message and no question appears.
    EXPECT_EQ(Toast(), "<color=red>缺少<color=blue>复原水晶</color></color>");
    EXPECT_FALSE(Shown("Canvas/Panel_sureForm"));

    Stock("复原水晶", 2);
    Press(kOne + "Image_curr/comButton4");
    EXPECT_EQ(SureText(), "确定要使用一颗《<color=blue>复原水晶</color> <color=#4F4F4F>当前共 <color=blue>2</color> 颗</color>》来消除能力《<color=#9400D3>" +
                              name + "</color>》吗？");
    Confirm(false);
    // Answering no takes nothing; a crystal is spent after yes, one of the two.
    EXPECT_EQ(Held("复原水晶"), 2);
    Press(kOne + "Image_curr/comButton4");
    Confirm(true);
    EXPECT_EQ(Held("复原水晶"), 1);
    const auto slot = SlotOf(q, "大脑");
    EXPECT_FALSE(slot->BNengLiObj);
    // Clearing removes the ability but leaves the slot flagged as activated.
    EXPECT_TRUE(slot->BIsJiHuo);
    EXPECT_TRUE(ButtonShown(3));
    // The price counts abilities, so with none left it is back at 200 × (0 + 1), while the list
    // bar below counts activated slots and still shows 1 of 16.
    EXPECT_EQ(QiHunManager::GetJiHuoNextNengLiNeedHunLi(q), 200);
    EXPECT_FALSE(SlotOf(StoredSpirits()->front(), "大脑")->BNengLiObj);
    OpenList();
    EXPECT_EQ(TextAt(kListRows + "/#0/comSlider_onlyshow/comText"), "1 / 16");
}

TEST_F(QiHunOne, TheSpiritInUseCanBeNeitherDestroyedNorPutInUse) {
    const auto using_ = AddSpirit("甲");
    const auto other = AddSpirit("乙");
    QiHunManager::QiYongQiHun(using_->Id);
    OpenOne(using_);
    EXPECT_EQ(TextAt(kOne + "showTitle"), "甲 <color=#842B00>已装备</color>");
    EXPECT_FALSE(ButtonShown(1));
    EXPECT_FALSE(ButtonShown(2));
    OpenOne(other);
    EXPECT_TRUE(ButtonShown(1));
    EXPECT_TRUE(ButtonShown(2));
    Press(kOne + "Image_curr/comButton2");
    // Putting one spirit in use takes the other out of use, so the two flags have to be checked as
    // a pair.
    EXPECT_TRUE(other->QIsUsing);
    EXPECT_FALSE(using_->QIsUsing);
    EXPECT_FALSE(Shown("Canvas/Panel_QiHunOne"));
    // Opening the screen twice triggered no refresh; putting the spirit in use triggered exactly
    // one.
    EXPECT_EQ(refreshes_, 1);
}

TEST_F(QiHunOne, DestroyAsksAndRemovesAndRenameStores) {
    AddSpirit("甲");
    const auto q = AddSpirit("乙");
    OpenOne(q);
    Press(kOne + "Image_curr/comButton5");
    EXPECT_EQ(InputShown(), "乙");
    EXPECT_EQ(TextAt("Canvas/Panel_GetInputMsg/Canvas/Image_content/showTitle"), "魂器改名");
    TypeInput("丙");
    // The rename changes the shared object in place, so q sees it without being looked up again.
    EXPECT_EQ(std::string(q->QName), "丙");
    EXPECT_EQ(TextAt(kOne + "showTitle"), "丙");
    // q was added second, so its saved copy is at index 1.
    EXPECT_EQ(std::string(StoredSpirits()->at(1)->QName), "丙");

    Press(kOne + "Image_curr/comButton1");
    EXPECT_EQ(SureText(), "确定要<color=red>销毁</color>当前器魂吗？");
    Confirm(false);
    // Answering no must leave both spirits, so that the removal below is known to come from the
    // yes.
    EXPECT_EQ(CunDangManager::currQiHunList->size(), 2u);
    Press(kOne + "Image_curr/comButton1");
    Confirm(true);
    EXPECT_EQ(CunDangManager::currQiHunList->size(), 1u);
    EXPECT_EQ(StoredSpirits()->size(), 1u);
    EXPECT_FALSE(Shown("Canvas/Panel_QiHunOne"));
}

}  // namespace
