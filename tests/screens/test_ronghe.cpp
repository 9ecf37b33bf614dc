/*
 * Tests the fused beast screen and the screen that draws a skill for one part type. A draw runs
 * from the button through a yes or no question to the payment of 2 fusion and 1 connecting
 * crystals, and then offers up to three candidates; choosing one stores it on the user and reloads
 * the screen behind. Candidates come from the skills of a fixed list of beasts, minus the skills
 * already chosen for some type. The tests rebuild that pool on their own with BeastPool() and
 * compare the rows, the live bag and user, and the saved data against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/GuaiWuManager.h"
#include "engine/Log.h"
#include "progression/UserManager.h"
#include "test_ronghe_support.h"

namespace {

using ronghetest::kJiHuo;

// The order matters: BeastPool() walks this list, and one test compares drawn skills with the pool
// by position.
const char* const kBeasts[] = {"野猪", "狼",   "熊", "蛇", "风蛇", "蜘蛛",   "蝎子",   "螃蟹", "龟", "秃鹫",
                               "蝙蝠", "陆行鸟", "虎", "豹", "猩猩", "迅猛龙", "翼手龙", "鳄鱼", "蜥蜴"};

// Every skill key of that type the 19 beasts carry, without repeats, in pool order.
std::vector<std::string> BeastPool(bool active) {
    std::vector<std::string> pool;
    for (const char* kind : kBeasts) {
        const auto base = GuaiWuManager::GetGuaiWu_BaseByName(Str(kind));
        // A missing beast is reported by name and skipped, so one gap in the data does not hide
        // others.
        EXPECT_TRUE(base) << kind;
        if (!base) continue;
        const List<Str>& names = active ? base->GSkillNameList_ZhuDong : base->GSkillNameList_BeiDong;
        // A beast may have no list of this type at all, which counts as having no skills.
        if (!names) continue;
        // A linear search keeps the first occurrence in place; a sorted set would lose the pool
        // order.
        for (const Str& n : *names)
            if (std::find(pool.begin(), pool.end(), std::string(n)) == pool.end()) pool.push_back(n);
    }
    return pool;
}

// Fixed explanations that end the sheet with or without a gland, so both sheet tests append this
// text to what they expect.
const std::string kShuoMingTail =
    "\n<color=#5B5B5B>说明1：当装备部件<腺体>时可制作和使用融合兽</color>"
    "\n<color=#5B5B5B>说明2：融合兽的模型与装备的部件相同，例如使用野猪腺体时，融合兽的基本属性是以野猪为模板</color>"
    "\n<color=#5B5B5B>说明3：附带攻击技能的部件可激活来自野兽的主动技能，其它部件可激活来自野兽的被动技能</color>"
    "\n<color=#5B5B5B>说明4：融合兽出战时可携带的技能与自身装备的部件相对应</color>"
    "\n<color=#5B5B5B>说明5：融合兽出战不占用脑容量，只要装备腺体部件即可</color>"
    "\n<color=#5B5B5B>说明6：腺体部件的品质决定了融合兽的品质</color>";

class RongHe : public ronghetest::RongHeShouScreens {};

TEST_F(RongHe, WithoutAGlandTheSheetSaysSoAndEveryTypeHasARow) {
    Open();
    EXPECT_EQ(Sheet(), "<color=red>还没装备腺体</color>" + kShuoMingTail);
    const auto& types = *CunDangManager::currUserObj->UJieSuoBuJianList;
    // Rows are compared with the whole unlock list, with no filter on the unlocked flag.
    ASSERT_EQ(RowCount(), static_cast<int>(types.size()));
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string row = Row(static_cast<int>(i));
        EXPECT_EQ(TextAt(row + "/Text_up"), "<color=#4F4F4F>" + types[i]->BType + "</color>");
        EXPECT_EQ(TextAt(row + "/Text_down"), "<color=#5B5B5B>未激活</color>");
    }
    // The rows still work without a beast.
    OpenType("心脏");
    EXPECT_TRUE(Shown("Canvas/Panel_RongHeShouJiHuo"));
}

TEST_F(RongHe, AGlandShowsTheBeastSheetAndRowsShowPartsAndSkills) {
    Fuse("腺体", "野猪腺体", 2);
    Fuse("尾巴", "试炼之尾");
    UserManager::SetRongHeShouSkill("尾巴", "主动", "甲");
    UserManager::SetRongHeShouSkill("心脏", "被动", "乙");
    Open();
    const auto beast = GuaiWuManager::GetGuaiWuByRongHeShou(true);
    ASSERT_TRUE(beast);
    // The expected text is built by the same manager, so this checks that the sheet shows this
    // beast followed by the explanations, not how the beast's own text is worded.
    EXPECT_EQ(Sheet(), GuaiWuManager::GetGuaiWuShowMessageByGuaiWuObj(beast) + kShuoMingTail);
    const auto& types = *CunDangManager::currUserObj->UJieSuoBuJianList;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string row = Row(static_cast<int>(i));
        const std::string t = types[i]->BType;
        if (t == "腺体") {
            EXPECT_EQ(TextAt(row + "/Text_up"), "<color=#3A006F>野猪腺体</color>");
        }
        if (t == "尾巴") {
            EXPECT_EQ(TextAt(row + "/Text_up"), "<color=#3A006F>试炼之尾</color>");
            // Colour tells the type: an active skill is drawn in #842B00, a passive one in
            // #003D79.
            EXPECT_EQ(TextAt(row + "/Text_down"), "<color=#842B00>甲</color>");
        }
        if (t == "心脏") {
            EXPECT_EQ(TextAt(row + "/Text_down"), "<color=#003D79>乙</color>");
        }
    }
}

TEST_F(RongHe, CostTextReflectsTheCrystalsHeld) {
    Fuse("尾巴", "试炼之尾");
    UserManager::SetRongHeShouSkill("尾巴", "主动", "甲");
    // One draw needs 2 of these, so 3 is enough and shown in blue, while the connecting crystal at
    // 0 of 1 is shown in red.
    Stock("融合晶石", 3);
    OpenType("尾巴");
    EXPECT_EQ(Cost(),
              "<color=#4F4F4F>当前部件：<color=#3A006F>试炼之尾</color>\n当前技能：<color=#003E3E>甲</color>"
              "\n需求1：【<color=#003D79>融合晶石 × 2</color>】拥有<color=blue>3</color>个"
              "\n需求1：【<color=#003D79>连接晶石 × 1</color>】拥有<color=red>0</color>个"
              "\n提醒1：重复激活可覆盖原技能\n提醒2：只能获得来自野兽的技能</color>");
    // Short of a connecting crystal, a draw is refused without a question and takes nothing.
    ASSERT_TRUE(Click(kJiHuo + "comButton"));
    Frame();
    EXPECT_EQ(Toast(), "<color=red>融合水晶或连接水晶数量不够！</color>");
    EXPECT_FALSE(Shown("Canvas/Panel_sureForm"));
    // The refusal leaves the count at 3; having enough of one crystal does not lead to a partial
    // payment.
    EXPECT_EQ(Held("融合晶石"), 3);
}

TEST_F(RongHe, ADrawPaysOnceOffersActiveSkillsForAnAttackPartAndThenRefuses) {
    // Enough for exactly one draw: 3 - 2 leaves 1 and 1 - 1 leaves 0, so the second attempt at the
    // end has to fail.
    Stock("融合晶石", 3);
    Stock("连接水晶", 1);
    OpenType("尾巴");
    // Answering no comes first, to show that asking alone neither pays nor offers anything.
    Draw(false);
    EXPECT_EQ(Held("融合晶石"), 3);
    EXPECT_EQ(CandidateCount(), 0);

    Draw(true);
    EXPECT_EQ(Held("融合晶石"), 1);
    EXPECT_EQ(Held("连接水晶"), 0);
    int stored = 0;
    const auto bag = StoredBag();
    ASSERT_TRUE(bag);
    // Adds up the saved bag, so the payment is known to have been written and not just taken in
    // memory.
    for (const auto& g : *bag) stored += g->GName == "融合晶石" ? g->GCount : 0;
    EXPECT_EQ(stored, 1);
    EXPECT_NE(Cost().find("融合晶石 × 2</color>】拥有<color=red>1</color>个"), std::string::npos) << Cost();
    EXPECT_NE(Cost().find("连接晶石 × 1</color>】拥有<color=red>0</color>个"), std::string::npos) << Cost();

    const auto active = BeastPool(true);
    auto& screen = Get<Panel_RongHeShouJiHuo>("Canvas/Panel_RongHeShouJiHuo");
    ASSERT_EQ(CandidateCount(), 3);
    ASSERT_EQ(screen.skillList->size(), 3u);
    // A set drops repeats, so a size of 3 after the loop proves that the three offers differ.
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        const auto& c = screen.skillList->at(static_cast<std::size_t>(i));
        EXPECT_EQ(c->SkillType, "主动");
        EXPECT_EQ(c->BType, "尾巴");
        EXPECT_NE(std::find(active.begin(), active.end(), std::string(c->SkillName)), active.end()) << c->SkillName;
        seen.insert(c->SkillName);
        EXPECT_EQ(TextAt(Candidate(i) + "/comText"),
                  "<color=#842B00>主动</color>：<color=#A23400>" + std::string(c->SkillName) + "</color>");
    }
    EXPECT_EQ(seen.size(), 3u);

    ASSERT_TRUE(Click(kJiHuo + "comButton"));
    Frame();
    EXPECT_EQ(Toast(), "<color=red>融合水晶或连接水晶数量不够！</color>");
    // A refused draw leaves the earlier offers in place, so they can still be chosen.
    EXPECT_EQ(CandidateCount(), 3);
}

TEST_F(RongHe, CrystalsSpentWhileTheQuestionIsOpenRefuseTheDraw) {
    const auto rongHe = Stock("融合晶石", 2);
    Stock("连接水晶", 1);
    OpenType("尾巴");
    ASSERT_TRUE(Click(kJiHuo + "comButton"));
    Frame();
    // Stock() returned the bag's own object, so this lowers the live count after the first check
    // has passed and before the answer is given.
    rongHe->GCount = 1;
    ASSERT_TRUE(Click("Canvas/Panel_sureForm/Canvas/Image_content/comButton1"));
    Frame();
    EXPECT_EQ(Toast(), "<color=red>融合水晶或连接水晶数量不够！</color>");
    // The amounts are checked again on yes, and the refusal takes neither crystal, although the
    // connecting one was sufficient.
    EXPECT_EQ(Held("融合晶石"), 1);
    EXPECT_EQ(Held("连接水晶"), 1);
    EXPECT_EQ(CandidateCount(), 0);
    EXPECT_NE(Cost().find("拥有<color=red>1</color>个"), std::string::npos) << Cost();
}

TEST_F(RongHe, PoolFollowsTheSkillTypeAndLeavesOutEveryChosenSkill) {
    const auto passive = BeastPool(false);
    const auto active = BeastPool(true);
    // Four skills are the least that leaves room for the taken ones, the two left over and the
    // indexes counted from the end.
    ASSERT_GE(passive.size(), 4u);
    ASSERT_GE(active.size(), 4u);
    EXPECT_EQ(Panel_RongHeShouJiHuo::SkillTypeOf("尾巴"), "主动");
    EXPECT_EQ(Panel_RongHeShouJiHuo::SkillTypeOf("钳子"), "主动");
    EXPECT_EQ(Panel_RongHeShouJiHuo::SkillTypeOf("心脏"), "被动");
    EXPECT_EQ(Panel_RongHeShouJiHuo::SkillTypeOf("腺体"), "被动");

    // All passive skills but two are taken by other types (and one by the heart itself).
    UserManager::SetRongHeShouSkill("心脏", "被动", passive[0]);
    // Leaves the last two free: with 10 skills, 0 belongs to the heart, 1 to 7 are taken here, and
    // 8 and 9 remain. Writing i + 2 avoids subtracting from an unsigned size.
    for (std::size_t i = 1; i + 2 < passive.size(); ++i)
        UserManager::SetRongHeShouSkill("类" + std::to_string(i), "被动", passive[i]);
    auto& screen = OpenType("心脏");
    // Three are asked for but two are free, so the result is shorter than requested rather than
    // padded.
    const auto few = screen.ChouQuCanUseSkillNameList(3, "被动");
    ASSERT_EQ(few->size(), 2u);
    // A short pool comes whole, in pool order.
    EXPECT_EQ(std::string(few->at(0)->SkillName), passive[passive.size() - 2]);
    EXPECT_EQ(std::string(few->at(1)->SkillName), passive[passive.size() - 1]);

    // The draw is random, so it is repeated. The passive skills taken above do not shrink the
    // active pool, and the result stays at three.
    for (int round = 0; round < 20; ++round) {
        const auto drawn = screen.ChouQuCanUseSkillNameList(3, "主动");
        ASSERT_EQ(drawn->size(), 3u);
        for (const auto& c : *drawn)
            EXPECT_NE(std::find(active.begin(), active.end(), std::string(c->SkillName)), active.end());
    }

    // This replaces the heart's earlier choice, passive[0], and so sets that skill free again; it
    // is taken once more two lines down to empty the pool.
    UserManager::SetRongHeShouSkill("心脏", "被动", passive[passive.size() - 2]);
    UserManager::SetRongHeShouSkill("其它", "被动", passive[passive.size() - 1]);
    UserManager::SetRongHeShouSkill("其它2", "被动", passive[0]);
    EXPECT_TRUE(screen.ChouQuCanUseSkillNameList(3, "被动")->empty());
}

TEST_F(RongHe, AnEmptyPoolStillTakesTheCrystals) {
    const auto passive = BeastPool(false);
    // Takes each passive skill under a made-up type name; a skill counts as chosen whichever type
    // holds it.
    for (std::size_t i = 0; i < passive.size(); ++i)
        UserManager::SetRongHeShouSkill("类" + std::to_string(i), "被动", passive[i]);
    Stock("融合晶石", 2);
    Stock("连接水晶", 1);
    OpenType("心脏");
    Draw(true);
    EXPECT_EQ(CandidateCount(), 0);
    // Counts are added together because a sum of 0 means that both crystals are gone, even though
    // the draw had nothing to offer.
    EXPECT_EQ(Held("融合晶石") + Held("连接水晶"), 0);
}

TEST_F(RongHe, ChoosingStoresReplacesAndClearsTheCandidates) {
    // Enough for two draws of 2 and 1, since the second draw at the end has to be paid as well.
    Stock("融合晶石", 4);
    Stock("连接水晶", 2);
    UserManager::SetRongHeShouSkill("心脏", "被动", "旧技能");
    OpenType("心脏");
    // Taken after opening, so the comparison further down covers just the draw, the choice and the
    // one direct call.
    const int before = refreshes_;
    Draw(true);
    auto& screen = Get<Panel_RongHeShouJiHuo>("Canvas/Panel_RongHeShouJiHuo");
    ASSERT_FALSE(screen.skillList->empty());
    // Copied as text because choosing a candidate empties skillList.
    const std::string pick = screen.skillList->front()->SkillName;
    ASSERT_TRUE(Click(Candidate(0) + "/Image_doSelect"));
    Frame();

    EXPECT_TRUE(Logged(eng::LogType::Info, "选择了技能：" + pick));
    EXPECT_EQ(CandidateCount(), 0);
    EXPECT_TRUE(screen.skillList->empty());
    EXPECT_NE(Cost().find("当前技能：<color=#003E3E>" + pick + "</color>"), std::string::npos) << Cost();
    // The fusion screen behind reloaded, keeping its opener's refresh.
    const auto& types = *CunDangManager::currUserObj->UJieSuoBuJianList;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i]->BType == "心脏") {
            EXPECT_EQ(TextAt(Row(static_cast<int>(i)) + "/Text_down"), "<color=#003D79>" + pick + "</color>");
        }
    auto& fusion = Get<Panel_RongHeShou>("Canvas/Panel_RongHeShou");
    ASSERT_TRUE(fusion.callback);
    fusion.callback();
    // Exactly one more: the direct call reached the opener, while the draw and the choice did not
    // call it on their own.
    EXPECT_EQ(refreshes_, before + 1);
    const auto stored = StoredUser();
    ASSERT_TRUE(stored && stored->URongHeShouBuJianList);
    // A single entry shows that the new skill replaced the old one for the heart and was not added
    // beside it.
    ASSERT_EQ(stored->URongHeShouBuJianList->size(), 1u);
    EXPECT_EQ(std::string(stored->URongHeShouBuJianList->front()->SkillName), pick);
    EXPECT_EQ(std::string(stored->URongHeShouBuJianList->front()->SkillType), "被动");

    // The reload restored the crystal check: a second paid draw never offers the chosen skill.
    Draw(true);
    for (const auto& c : *screen.skillList) EXPECT_NE(std::string(c->SkillName), pick);
}

TEST_F(RongHe, ClosingAfterADrawKeepsTheOldSkillAndTheCrystalsSpent) {
    Stock("融合晶石", 2);
    Stock("连接水晶", 1);
    UserManager::SetRongHeShouSkill("尾巴", "主动", "旧技能");
    OpenType("尾巴");
    Draw(true);
    ASSERT_TRUE(Click("Canvas/Panel_RongHeShouJiHuo/Image_close"));
    Frame();
    EXPECT_FALSE(Shown("Canvas/Panel_RongHeShouJiHuo"));
    OpenType("尾巴");
    // Reopening the same type does not bring back the offers that were closed without a choice.
    EXPECT_EQ(CandidateCount(), 0);
    EXPECT_EQ(std::string(CunDangManager::currUserObj->URongHeShouBuJianList->front()->SkillName), "旧技能");
    // The payment belongs to the draw, not to the choice, so closing refunds nothing.
    EXPECT_EQ(Held("融合晶石") + Held("连接水晶"), 0);
}

}  // namespace
