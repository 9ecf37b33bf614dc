// The four tabs of the player's status text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GuaiWuManager.h"
#include "core/MyTool.h"
#include "progression/UserManager.h"
#include "progression/test_derived_support.h"
#include "rules/SkillManager.h"

namespace {

// Compares the text that UserManager::GetUserMessageByType builds for a tab name with exact
// strings. The overview and resonance tabs are checked against literals for a new slot. The combat
// and skill tabs are checked against the combatant that GuaiWuManager makes for the player, so bag
// stacks and parts must be added before it is fetched. One outer colour tag wraps the whole text,
// which is why first and last lines carry extra markup.
class StatusTextTest : public progtest::ProgressionTest {};

// Splits at each newline and keeps empty pieces. The part after the last newline is added too, so
// "a\nb" gives two lines and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        out.push_back(text.substr(start, at - start));
    out.push_back(text.substr(start));
    return out;
}

TEST_F(StatusTextTest, AnUnknownTabGivesOnlyTheFrame) {
    // A name that matches no tab still returns the outer tag pair with nothing between, not an
    // empty string.
    EXPECT_EQ(UserManager::GetUserMessageByType("属性"), "<color=#4F4F4F></color>");
    EXPECT_EQ(UserManager::GetUserMessageByType(""), "<color=#4F4F4F></color>");
}

TEST_F(StatusTextTest, OverviewOfANewSlot) {
    // 388 is the experience needed at level 6, the same value GetMaxJingYan returns.
    EXPECT_EQ(UserManager::GetUserMessageByType("综合"),
              "<color=#4F4F4F>名望：<color=#642100>0</color>"
              "\n等级：<color=blue>6</color> 经验：<color=blue>0</color> / <color=blue>388</color>"
              "\n能量：<color=blue>100</color> / <color=blue>160</color>"
              "\n侦查等级：<color=blue>1</color>"
              "\n逃脱等级：<color=blue>1</color>"
              "\n包裹占用：<color=blue>0</color> [ <color=red>0</color> ]"
              "\n移动消耗：<color=blue>30</color></color>");
}

TEST_F(StatusTextTest, OverviewShowsTheBagPenalty) {
    progtest::AddBagStacks(31);
    const std::string text = UserManager::GetUserMessageByType("综合");
    // The red figure is the penalty for a full bag: 31 stacks give 3, where the empty bag above
    // gives 0. Only this line is pinned, so changes elsewhere on the tab do not matter here.
    EXPECT_NE(text.find("\n包裹占用：<color=blue>31</color> [ <color=red>3</color> ]"), std::string::npos) << text;
}

TEST_F(StatusTextTest, ResonanceOfANewSlot) {
    const std::string text = UserManager::GetUserMessageByType("共鸣");
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines.front(), "<color=#4F4F4F><color=#28004D>兽人</color>：<color=blue>0</color> / <color=#642100>130</color>");
    // This line has its own shape: it shows an amount in brackets instead of a current value over
    // a required one.
    EXPECT_EQ(lines[13], "<color=#28004D>野兽</color>：<color=#616130>精魂数量[<color=blue>100</color>]</color>");
    // The last line ends with two closing tags, one for its own number and one for the outer
    // frame.
    EXPECT_EQ(lines.back(), "<color=#28004D>恶魔</color>：<color=blue>0</color> / <color=#642100>360</color></color>");
}

// The combat tab of the combatant as the builder makes it now: entries in their list order,
// only positive ones, the first after its heading without the leading blank.
TEST_F(StatusTextTest, CombatTabOfThePlayersCombatant) {
    progtest::AddBagStacks(21);
    // The expected values are taken from this combatant and not written as literals, so the test
    // pins the layout and the order of fields and survives a change of balance.
    const Ref<GuaiWu> g = GuaiWuManager::GetGuaiWuByUser();
    ASSERT_TRUE(g);
    // Each entry is written with a blank in front, and the first blank is cut off at the end. With
    // values 5, 0 and 2 the result holds the first and third entry with one blank between them. An
    // empty result must skip the cut, because substr(1) on an empty string throws.
    const auto entries = [](std::vector<std::pair<const char*, int>> list) {
        std::string out;
        for (const auto& [label, v] : list)
            if (v > 0) out += " [<color=#642100></color>" + std::string(label) + "-<color=blue>" + std::to_string(v) + "</color>]";
        return out.empty() ? out : out.substr(1);
    };
    // The red 1 on the 气力回复 line is a fixed literal for this set-up with 21 stacks; the other
    // numbers are read from g. The damage list has seven kinds and the defence list six, since 神圣
    // appears only under damage.
    const std::string expected =
        "<color=#4F4F4F>名称：<color=" + MyTool::GetColorByGuaiWuType(g->GType) + ">" + g->GName +
        "</color>-<color=blue>L" + std::to_string(g->GLevel) + "</color> [<color=#642100>" + g->GTiXing +
        "</color>] [<color=#642100>" + g->GSort + "</color>]" + "\n血量：<color=#642100>" + std::to_string(g->GXue_max) +
        "</color> / <color=#006000>" + std::to_string(g->GXue_add) + "</color>" + "\n气力回复：<color=#006000>" +
        std::to_string(g->GQiLi_add) + "</color> - <color=red>1</color>" + "\n伤害：" +
        entries({{"物", g->GGong_wuli}, {"自然", g->GGong_ziran}, {"暗", g->GGong_an}, {"火", g->GGong_huo},
                 {"冰", g->GGong_bing}, {"奥", g->GGong_ao}, {"神圣", g->GGong_shensheng}}) +
        "\n防御：" +
        entries({{"物", g->GFang_wuli}, {"自然", g->GFang_ziran}, {"暗", g->GFang_an}, {"火", g->GFang_huo},
                 {"冰", g->GFang_bing}, {"奥", g->GFang_ao}}) +
        "\n其它：" +
        entries({{"暴", g->GBaoJi}, {"连", g->GLianJi}, {"追", g->GZhuiJi}, {"击回", g->GJiHui},
                 {"目标", g->GMuBiaoEWai}, {"反", g->GFanShang}, {"挡", g->GGeDang}, {"闪", g->GShanBi}}) +
        "</color>";
    const std::string text = UserManager::GetUserMessageByType("战斗");
    EXPECT_EQ(text, expected);
    // Each heading's first entry starts with "[", and a positive value is always shown.
    for (const std::string& line : Lines(text.substr(0, text.size() - std::string("</color>").size()))) {
        const std::size_t colon = line.find("：");
        if (line.rfind("伤害：", 0) == 0 || line.rfind("其它：", 0) == 0 || line.rfind("防御：", 0) == 0) {
            // The full-width colon takes several bytes in UTF-8, so its size is added rather than
            // 1; otherwise the rest would start in the middle of a character.
            const std::string rest = line.substr(colon + std::string("：").size());
            // An empty rest is accepted, because every value in a group may be zero.
            EXPECT_TRUE(rest.empty() || rest.front() == '[') << line;
        }
    }
    // Without this, a damage line with no entries would pass the loop above unnoticed.
    EXPECT_NE(text.find("\n伤害：["), std::string::npos) << "the player's combatant deals damage";
}

TEST_F(StatusTextTest, SkillTabNumbersPassivesThenActives) {
    // A horn brings its active skill; its two passives join the combatant's own.
    progtest::AddPart({"角", 3.0f, 0, {{"暴击提高&", 5.0f}, {"连击提高&", 4.0f}}});
    const Ref<GuaiWu> g = GuaiWuManager::GetGuaiWuByUser();
    ASSERT_TRUE(g && g->GSkillList_BeiDong && g->GSkillList_ZhuDong);
    // Counted from the combatant, which has passives of its own besides the two from the horn.
    const std::size_t passives = g->GSkillList_BeiDong->size();
    ASSERT_GE(passives, 2u);
    // The checks below index the first active skill and the first two passives, so the test stops
    // here if they are absent.
    ASSERT_GE(g->GSkillList_ZhuDong->size(), 1u);

    const std::string text = UserManager::GetUserMessageByType("技能");
    const std::vector<std::string> lines = Lines(text);
    // Each skill takes one line, passives first, so the first active skill stands at index
    // passives.
    ASSERT_EQ(lines.size(), passives + g->GSkillList_ZhuDong->size());
    EXPECT_EQ(lines[0], "<color=#4F4F4F>被动1：<color=#005757>" + g->GSkillList_BeiDong->at(0)->SkillName + "</color>");
    EXPECT_EQ(lines[1], "被动2：<color=#005757>" + g->GSkillList_BeiDong->at(1)->SkillName + "</color>");
    const std::string active = "主动1：" + SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(g->GSkillList_ZhuDong->at(0));
    // Only the start of the line is compared. If there is a single active skill, its line is also
    // the last one and ends with the closing tag of the frame.
    EXPECT_EQ(lines[passives].substr(0, active.size()), active);
    // The closing tag is 8 characters long.
    EXPECT_EQ(text.substr(text.size() - 8), "</color>");
}

}  // namespace
