/*
 * Drives the panel where a follower's coins buy either an attribute raise or the exchange of one
 * skill, clicking through it and reading captions back from the widget tree. The fixture creates
 * one saved follower; a test sets its coins and earlier raises, opens the panel, makes a purchase,
 * then compares the live object with the stored copy. That comparison matters because the two
 * purchases save at different moments: a raise is written as soon as it is paid, a swap only once
 * the new skill is taken. Refused payments and attributes at their cap are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/CunDangManager.h"
#include "engine/Text.h"
#include "progression/UserManager.h"
#include "rules/SkillManager.h"
#include "test_followers_support.h"

namespace {

// The panel itself, without the trailing step separator.
std::string Bare(const std::string& panel) { return panel.substr(0, panel.size() - 1); }

const std::string kScreen = "Canvas/Panel_LiLianDuiHuan";
// The sub-panel paths end in a slash so that a child name can be appended directly; Bare removes
// it when the panel itself is looked up.
const std::string kContent = kScreen + "/Canvas/Image_content/";
const std::string kOffers = kContent + "Image_select/";
const std::string kSkills = kContent + "Image_skillSelect/";
const std::string kSwap = kContent + "Image_skillDuiHuan/";

// 秃鹫, size "小": caps 生命 5000, 物伤 280, 物抗 200, every other key 0.
class LiLianDuiHuanScreen : public followertest::FollowerScreens {
protected:
    // The follower is saved here so that a stored copy exists before a test buys anything.
    void SetUp() override {
        FollowerScreens::SetUp();
        gm_ = AddFollower("秃鹫", "阿一");
        gm_->IsShiLian = true;
        UserManager::SaveUserGuaiWuList();
    }
    // The sheet's text is built from gm_ when the panel loads, so a test that checks this text
    // sets coins and raises beforehand.
    void Open() {
        screen_->OpenAndGetFormClass<Panel_LiLianDuiHuan>("Panel_LiLianDuiHuan").LoadDuiHuanMessage(gm_, [this] {
            ++refreshes_;
        });
        Frame();
    }
    std::string Text() { return TextAt(kContent + "comScrollText/Viewport/Content"); }
    // Appends without looking for an entry of the same key, while Raised returns the first match,
    // so use a key once per list. The change stays in memory until the follower list is saved.
    void Raise(const std::string& key, int value) {
        if (!gm_->GShuXingUpList) gm_->GShuXingUpList = NewList<Ref<User::UTiShengValue>>();
        auto t = New<User::UTiShengValue>();
        t->TSort = key;
        t->TValue = value;
        gm_->GShuXingUpList->push_back(t);
    }
    // Requires that Raise or a purchase has already created the list. A key without an entry
    // counts as 0.
    int Raised(const std::string& key) {
        for (const auto& t : *gm_->GShuXingUpList)
            if (t->TSort == key) return t->TValue;
        return 0;
    }
    // Raise button, then the confirmation.
    void BuyRaise() {
        // A failed ASSERT inside a helper leaves only the helper; the calling test carries on with
        // its next line.
        ASSERT_TRUE(Click(kContent + "comButton1"));
        Frame();
        Confirm(true);
    }
    // Counts the visible ones among the three fixed slots one_select1 to one_select3.
    int ShownOffers() {
        int n = 0;
        for (int i = 1; i <= 3; ++i) n += Shown(kOffers + "one_select" + std::to_string(i)) ? 1 : 0;
        return n;
    }
    // Reads the saved copy, so a difference from gm_->LiLianBi means a payment that has not been
    // written yet.
    int StoredCoins() { return StoredFollower(gm_->GuaiWuObj->Id)->LiLianBi; }
    // Rows are addressed by child index from 0, and the result ends in a slash like the panel
    // paths.
    std::string ListRow(const std::string& panel, int i) {
        return panel + "Scroll View/Viewport/Content/#" + std::to_string(i) + "/";
    }
    int ListCount(const std::string& panel) { return e_.FindPath(panel + "Scroll View/Viewport/Content")->ChildCount(); }

    Ref<User::UGuaiWuModel> gm_;
    int refreshes_ = 0;
};

}  // namespace

TEST_F(LiLianDuiHuanScreen, TheSheetShowsCoinsWhatIsLeftToRaiseAndTheSkills) {
    gm_->LiLianBi = 120;
    // 生命 is at its cap of 5000 and must be missing from the list; 物伤 has 280 - 80 = 200 left, and
    // the untouched 物抗 its full 200.
    Raise("生命", 5000);
    Raise("物伤", 80);
    Open();
    const GuaiWu& g = *gm_->GuaiWuObj;
    // The outer colour tag opened here is closed only in the final comparison, after both skill
    // lists have been appended.
    std::string want = "<color=#4F4F4F>当前随从：" + GuaiWuManager::GetGuaiWuShowNameByGuaiWuObj(gm_->GuaiWuObj) +
                       "\n当前历练币：<color=blue>120</color>\n可提升上限：\n    物伤：<color=blue>200</color>"
                       "\n    物抗：<color=blue>200</color>\n被动技能：";
    for (const auto& b : *g.GSkillList_BeiDong) want += "\n    <color=#003E3E>" + b->SkillName + "</color>";
    want += "\n主动技能：";
    for (const auto& z : *g.GSkillList_ZhuDong)
        want += "\n    <color=#3A006F>" + SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(z) + "</color>";
    EXPECT_EQ(Text(), want + "</color>");
    EXPECT_FALSE(Shown(Bare(kOffers)));
    EXPECT_FALSE(Shown(Bare(kSkills)));
    EXPECT_FALSE(Shown(Bare(kSwap)));
}

TEST_F(LiLianDuiHuanScreen, ARaiseNeedsFiftyCoinsAndAConfirmationThenPaysBeforeTheChoice) {
    // One coin short: the refusal comes at the button, before any question is asked.
    gm_->LiLianBi = 49;
    Open();
    ASSERT_TRUE(Click(kContent + "comButton1"));
    Frame();
    EXPECT_EQ(Toast(), "<color=red>需要 <color=blue>50</color> 点历练币</color>");
    EXPECT_FALSE(Shown("Canvas/Panel_sureForm"));

    gm_->LiLianBi = 50;
    RunSeconds(2);
    ASSERT_TRUE(Click(kContent + "comButton1"));
    Frame();
    EXPECT_EQ(SureText(), "确定要<color=red>花费 <color=blue>50</color> 点历练币</color>提升随从属性吗？");
    EXPECT_EQ(TextAt("Canvas/Panel_sureForm/Canvas/Image_content/showTitle"), "兑换确认");
    // Declining must cost nothing and open no offers.
    Confirm(false);
    EXPECT_EQ(gm_->LiLianBi, 50);
    EXPECT_FALSE(Shown(Bare(kOffers)));

    BuyRaise();
    EXPECT_EQ(gm_->LiLianBi, 0);
    EXPECT_EQ(StoredCoins(), 0);  // the payment is written before anything is taken
    ASSERT_EQ(ShownOffers(), 3);
    // Three captions that yield three different keys prove that no attribute is offered twice.
    std::set<std::string> keys;
    for (int i = 1; i <= 3; ++i) {
        const std::string caption = TextAt(kOffers + "one_select" + std::to_string(i) + "/comText");
        for (const char* k : {"生命", "物伤", "物抗"})
            if (caption.rfind(std::string(k) + "提升 <color=blue>", 0) == 0) keys.insert(k);
        EXPECT_NE(caption.find("</color> 点"), std::string::npos) << caption;
    }
    EXPECT_EQ(keys.size(), 3u);

    const std::string caption = TextAt(kOffers + "one_select1/comText");
    // In a caption such as "生命提升 <color=blue>12</color> 点" the key is what precedes 提升; the amount
    // starts 5 characters after the start of "blue>", and stoi stops at the next tag.
    const std::string key = caption.substr(0, caption.find("提升"));
    const int amount = std::stoi(caption.substr(caption.find("blue>") + 5));
    ASSERT_TRUE(Click(kOffers + "one_select1"));
    Frame();
    // The follower had no raises before, so the total equals the amount offered.
    EXPECT_EQ(Raised(key), amount);
    // 生命 is offered in steps of 10 to 30, the other two keys in steps of 6 to 12.
    EXPECT_GE(amount, key == "生命" ? 10 : 6);
    EXPECT_LE(amount, key == "生命" ? 30 : 12);
    const auto stored = StoredFollower(gm_->GuaiWuObj->Id);
    ASSERT_TRUE(stored->GShuXingUpList);
    EXPECT_EQ(stored->GShuXingUpList->size(), 1u);
    // One refresh for the whole purchase, and the screen stays open with its text redrawn, unlike
    // after a skill swap.
    EXPECT_EQ(refreshes_, 1);
    EXPECT_TRUE(Shown(kScreen));
    EXPECT_FALSE(Shown(Bare(kOffers)));
    EXPECT_NE(Text().find("当前历练币：<color=blue>0</color>"), std::string::npos);
}

TEST_F(LiLianDuiHuanScreen, OffersShrinkWithWhatIsLeftAndNothingLeftCostsNothing) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> raised;
        std::string tiXing;
        int offers;
    };
    // An empty tiXing stands for the usual "小". With its three caps, one key at the cap leaves 2
    // offers, two leave 1 and three leave 0; "特" has no caps, so there is nothing to offer even
    // without raises.
    const std::vector<Case> cases = {
        {"life at its cap", {{"生命", 5000}}, "", 2},
        {"only 物伤 left", {{"生命", 5000}, {"物抗", 200}}, "", 1},
        {"everything at its cap", {{"生命", 5000}, {"物伤", 280}, {"物抗", 200}}, "", 0},
        {"a size without caps", {}, "特", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gm_->LiLianBi = 60;
        // Drops the raises of the previous case, which would otherwise add up.
        gm_->GShuXingUpList = nullptr;
        for (const auto& [k, v] : c.raised) Raise(k, v);
        gm_->GuaiWuObj->GTiXing = c.tiXing.empty() ? "小" : c.tiXing;
        UserManager::SaveUserGuaiWuList();
        RunSeconds(2);
        Open();
        BuyRaise();
        if (c.offers == 0) {
            EXPECT_EQ(Toast(), "<color=red>没找到可供兑换的属性</color>");
            // With nothing to offer the 60 coins stay untouched; the other cases pay 50 and keep
            // 10.
            EXPECT_EQ(gm_->LiLianBi, 60);
            EXPECT_FALSE(Shown(Bare(kOffers)));
        } else {
            EXPECT_EQ(gm_->LiLianBi, 10);
            EXPECT_EQ(ShownOffers(), c.offers);
            EXPECT_TRUE(Shown(kOffers + "one_select" + std::to_string(c.offers)));
        }
    }
}

TEST_F(LiLianDuiHuanScreen, ARaiseStopsAtTheCapAndTheKeyThenLeavesTheSheet) {
    gm_->LiLianBi = 100;
    Raise("生命", 5000);
    Raise("物抗", 200);
    // One point below the cap of 280. The smallest regular step is 6, so the raise has to be cut
    // to 1 to end at exactly 280.
    Raise("物伤", 279);
    Open();
    EXPECT_NE(Text().find("物伤：<color=blue>1</color>"), std::string::npos);
    BuyRaise();
    ASSERT_EQ(ShownOffers(), 1);
    ASSERT_TRUE(Click(kOffers + "one_select1"));
    Frame();
    EXPECT_EQ(Raised("物伤"), 280);
    EXPECT_EQ(Text().find("物伤："), std::string::npos);
    RunSeconds(2);
    BuyRaise();
    EXPECT_EQ(Toast(), "<color=red>没找到可供兑换的属性</color>");
    // 100 coins paid for one raise; the second attempt found no attribute and took nothing.
    EXPECT_EQ(gm_->LiLianBi, 50);
}

TEST_F(LiLianDuiHuanScreen, ASkillSwapPaysOnChoosingAndSavesWithTheSwap) {
    // The skill list opens even with 49 coins, because the price is checked only when a row is
    // chosen.
    gm_->LiLianBi = 49;
    Open();
    ASSERT_TRUE(Click(kContent + "comButton2"));
    Frame();
    ASSERT_TRUE(Shown(Bare(kSkills)));
    const GuaiWu& g = *gm_->GuaiWuObj;
    const int passives = static_cast<int>(g.GSkillList_BeiDong->size());
    // Passives fill the first rows and actives follow, so row number `passives` is the first
    // active.
    ASSERT_EQ(ListCount(kSkills), passives + static_cast<int>(g.GSkillList_ZhuDong->size()));
    EXPECT_EQ(TextAt(ListRow(kSkills, 0) + "comText"), "<color=#003E3E>" + g.GSkillList_BeiDong->front()->SkillName + "</color>");
    const auto& firstActive = g.GSkillList_ZhuDong->front();
    EXPECT_EQ(TextAt(ListRow(kSkills, passives) + "comText"),
              "<color=#5B00AE>" + firstActive->SName + "</color>：" + firstActive->SDesc);

    ASSERT_TRUE(Click(ListRow(kSkills, 0) + "Image_doSelect"));
    Frame();
    EXPECT_EQ(Toast(), "<color=red>需要50历练币</color>");
    EXPECT_TRUE(Shown(Bare(kSkills)));
    EXPECT_FALSE(Shown(Bare(kSwap)));

    gm_->LiLianBi = 50;
    // Stores the 50 coins, so that the stored amount can be told apart from the 0 in memory after
    // paying.
    UserManager::SaveUserGuaiWuList();
    // Copied now, because the swap removes this skill from the list.
    const std::string replaced = g.GSkillList_BeiDong->front()->SkillName_base;
    ASSERT_TRUE(Click(ListRow(kSkills, 0) + "Image_doSelect"));
    Frame();
    EXPECT_EQ(gm_->LiLianBi, 0);
    EXPECT_EQ(StoredCoins(), 50);  // paid in memory only, until the swap is saved
    EXPECT_FALSE(Shown(Bare(kSkills)));
    ASSERT_TRUE(Shown(Bare(kSwap)));
    EXPECT_EQ(TextAt(kSwap + "comText"), "当前技能：\n<color=blue>被动：" + replaced + "</color>\n请选择要替换的技能：");
    ASSERT_EQ(ListCount(kSwap), 4);
    // None of the four candidates may be a passive the follower already has.
    std::set<std::string> held;
    for (const auto& b : *g.GSkillList_BeiDong) held.insert(b->SkillName);
    for (int i = 0; i < 4; ++i) {
        const std::string caption = TextAt(ListRow(kSwap, i) + "comText");
        for (const auto& h : held) EXPECT_NE(caption, "<color=#003E3E>" + h + "</color>");
    }

    const std::string chosen = TextAt(ListRow(kSwap, 2) + "comText");
    ASSERT_TRUE(Click(ListRow(kSwap, 2) + "Image_doSelect"));
    Frame();
    // A passive for a passive keeps the count: the old one is gone by its base name and the new
    // one stands at the back.
    EXPECT_EQ(g.GSkillList_BeiDong->size(), static_cast<std::size_t>(passives));
    EXPECT_EQ(std::count_if(g.GSkillList_BeiDong->begin(), g.GSkillList_BeiDong->end(),
                            [&](const auto& b) { return b->SkillName_base == replaced; }),
              0);
    EXPECT_EQ("<color=#003E3E>" + g.GSkillList_BeiDong->back()->SkillName + "</color>", chosen);
    const auto stored = StoredFollower(gm_->GuaiWuObj->Id);
    // Saving the swap also writes the payment, so the stored coins drop from 50 to 0 together with
    // the new skill.
    EXPECT_EQ(stored->LiLianBi, 0);
    EXPECT_EQ(stored->GuaiWuObj->GSkillList_BeiDong->back()->SkillName_base, g.GSkillList_BeiDong->back()->SkillName_base);
    EXPECT_EQ(refreshes_, 1);
    EXPECT_FALSE(Shown(kScreen));
    EXPECT_EQ(Plays(AudioManager::YinXiao::打造), 1);
}

TEST_F(LiLianDuiHuanScreen, AnActiveIsOfferedRelatedActivesItLacksOrPassivesOnly) {
    GuaiWu& g = *gm_->GuaiWuObj;
    // "爪击" has a family; a renamed active has none.
    const auto zhuaJi = std::find_if(g.GSkillList_ZhuDong->begin(), g.GSkillList_ZhuDong->end(),
                                     [](const auto& z) { return z->SName == "爪击"; });
    ASSERT_NE(zhuaJi, g.GSkillList_ZhuDong->end());
    // Computed before the push_back below, which may reallocate the list and invalidate the
    // iterator.
    const int zhuaJiRow = static_cast<int>(g.GSkillList_BeiDong->size() + (zhuaJi - g.GSkillList_ZhuDong->begin()));
    auto lone = New<Skill::Skill_ZhuDong>(**zhuaJi);
    lone->SName = "孤技";
    g.GSkillList_ZhuDong->push_back(lone);
    // The renamed copy was appended last, so it takes the last row of the combined list.
    const int loneRow = static_cast<int>(g.GSkillList_BeiDong->size() + g.GSkillList_ZhuDong->size() - 1);

    struct Case {
        int row;
        int actives;
    };
    for (const Case& c : {Case{zhuaJiRow, 2}, Case{loneRow, 0}}) {
        SCOPED_TRACE(c.row);
        // The previous pass spent its coins, so they are refilled.
        gm_->LiLianBi = 50;
        Open();
        ASSERT_TRUE(Click(kContent + "comButton2"));
        Frame();
        ASSERT_TRUE(Click(ListRow(kSkills, c.row) + "Image_doSelect"));
        Frame();
        ASSERT_EQ(ListCount(kSwap), 4);
        int actives = 0;
        for (int i = 0; i < 4; ++i) {
            const std::string caption = TextAt(ListRow(kSwap, i) + "comText");
            const bool active = caption.rfind("<color=#5B00AE>", 0) == 0;
            // With 2 actives expected they may stand only in rows 2 and 3; with 0 the bound is 4,
            // so an active in any row fails.
            EXPECT_TRUE(!active || i >= 4 - c.actives) << "passives come first: " << caption;
            actives += active ? 1 : 0;
            // The closing tag is part of the prefix, so a held name that merely begins a longer
            // one does not match.
            for (const auto& z : *g.GSkillList_ZhuDong)
                EXPECT_NE(caption.rfind("<color=#5B00AE>" + z->SName + "</color>", 0), 0u) << caption;
        }
        EXPECT_EQ(actives, c.actives);
        ASSERT_TRUE(Click(kSwap + "Image_close"));  // abandoning keeps the payment
        Frame();
        EXPECT_EQ(gm_->LiLianBi, 0);
        // The node is made active again before the next pass opens the panel.
        screen_->node().SetActive(true);
    }
}

TEST_F(LiLianDuiHuanScreen, CoinsSpentWhileTheQuestionIsOpenAreNotRaisedForFree) {
    gm_->LiLianBi = 50;
    Open();
    ASSERT_TRUE(Click(kContent + "comButton1"));
    Frame();
    // The price was covered when the question opened, so only a second check on the answer can
    // refuse here. It shows the same toast as the first check and leaves the 20 coins.
    gm_->LiLianBi = 20;  // spent elsewhere before the answer
    Confirm(true);
    EXPECT_EQ(Toast(), "<color=red>需要 <color=blue>50</color> 点历练币</color>");
    EXPECT_EQ(gm_->LiLianBi, 20);
    EXPECT_FALSE(Shown(Bare(kOffers)));
}

TEST_F(LiLianDuiHuanScreen, AnActiveCanBeSwappedForAPassive) {
    GuaiWu& g = *gm_->GuaiWuObj;
    // Sizes and name are copied first, since the swap changes both lists in place.
    const std::size_t passives = g.GSkillList_BeiDong->size(), actives = g.GSkillList_ZhuDong->size();
    const std::string first = g.GSkillList_ZhuDong->front()->SName;
    gm_->LiLianBi = 50;
    Open();
    ASSERT_TRUE(Click(kContent + "comButton2"));
    Frame();
    ASSERT_TRUE(Click(ListRow(kSkills, static_cast<int>(passives)) + "Image_doSelect"));
    Frame();
    // Passives lead the candidates, so row 0 makes this an exchange across the two lists.
    ASSERT_EQ(TextAt(ListRow(kSwap, 0) + "comText").rfind("<color=#003E3E>", 0), 0u);  // a passive
    ASSERT_TRUE(Click(ListRow(kSwap, 0) + "Image_doSelect"));
    Frame();
    // The active list loses one entry and the passive list gains one.
    EXPECT_EQ(g.GSkillList_ZhuDong->size(), actives - 1);
    EXPECT_EQ(g.GSkillList_BeiDong->size(), passives + 1);
    for (const auto& z : *g.GSkillList_ZhuDong) EXPECT_NE(z->SName, first);
    const auto stored = StoredFollower(g.Id);
    EXPECT_EQ(stored->GuaiWuObj->GSkillList_ZhuDong->size(), actives - 1);
}
