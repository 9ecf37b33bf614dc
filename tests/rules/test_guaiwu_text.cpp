// The rich texts of a monster.
#include <gtest/gtest.h>

#include <string>

#include "guaiwu_test_support.h"
#include "rules/SkillManager.h"

namespace guaiwutest {
namespace {

// Compares the rich texts GuaiWuManager writes for a monster with exact strings, so spaces, line
// breaks and colour tags all matter. Sample supplies a hand-made monster, and the tests alter
// single fields of it to show which parts of a text appear, vanish or stay empty. The skill
// descriptions and the added catalogue skills come from SkillManager.
class GuaiWuText : public GuaiWuTest {};

// Returns a new monster on each call, so a test may change it freely. The negative fire attack and
// the crit damage without any crit chance are there because neither may appear on the detail
// sheet.
Ref<GuaiWu> Sample() {
    auto g = New<GuaiWu>();
    g->GName = "灰狼";
    g->GType = "精英";
    g->GLevel = 12;
    g->GSort = "野兽";
    g->GTiXing = "中";
    g->GJingYan = 35;
    g->GXue_max = 500;
    g->GXue_add = 3;
    g->GQiLi_add = 9;
    g->GGong_wuli = 120;
    g->GGong_huo = -4;
    g->GFang_wuli = 20;
    g->GFang_baoji = 6;
    g->GBaoJiShangHai = 50;
    g->GLianJi = 5;
    g->GMuBiaoEWai = 2;
    // The lists are empty but not null, as the tests push skills straight into them.
    g->GSkillList_BeiDong = NewList<Ref<Skill::Skill_BeiDong>>();
    g->GSkillList_ZhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
    return g;
}

TEST_F(GuaiWuText, ColouredName) {
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShowNameByGuaiWuObj(Sample()), "<color=blue>灰狼 L12</color>");
    auto odd = Sample();
    odd->GType = "奇怪";
    // An unknown type has no colour, yet the tag is still written around the name.
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShowNameByGuaiWuObj(odd), "<color=>灰狼 L12</color>");
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShowNameByGuaiWuObj(nullptr), "");
}

TEST_F(GuaiWuText, SummaryListsActivesOnItsSecondLine) {
    auto g = Sample();
    const std::string head = "<color=blue>灰狼 L12</color> <color=#642100>野兽</color>";
    // The line break is written even when no active skill follows it.
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShouFuMessageByGuaiWuObj(g, ""), head + "\n");
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShouFuMessageByGuaiWuObj(g, "出战"), head + " <color=blue>出战</color>\n");
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShouFuMessageByGuaiWuObj(g, "休息"), head + " <color=#006000>休息</color>\n");
    // The passive is added to show that it stays out of the summary, where only the actives are
    // listed, joined by "、" with none at the end.
    g->GSkillList_BeiDong->push_back(SkillManager::GetSkill_BeiDongBySName("连击提高&", 12, "中", 2.0f));
    g->GSkillList_ZhuDong->push_back(SkillManager::GetSkill_ZhuDongByName("撕咬", 12, "中", 0.0f));
    g->GSkillList_ZhuDong->push_back(SkillManager::GetSkill_ZhuDongByName("自愈", 12, "中", 0.0f));
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShouFuMessageByGuaiWuObj(g, ""),
              head + "\n<color=#3A006F>撕咬</color>、<color=#3A006F>自愈</color>");
}

TEST_F(GuaiWuText, DetailSheet) {
    auto g = Sample();
    // The second experience figure belongs to the level: 1252 at level 12, and 28900 once the
    // level is set to 60 below. Fire attack is -4 and therefore left out, so the attack line holds
    // the physical value alone.
    const std::string sheet =
        "名称：<color=blue>灰狼 L12</color>"
        "\n经验：<color=#003E3E>35</color> / <color=#003D79>1252</color>"
        "\n类型：<color=#642100>野兽</color> 体形：<color=#642100>中</color>"
        "\n生命：<color=blue>500</color> / <color=#5B5B00>3</color> 气力回复：<color=blue>9</color>"
        "\n攻击：<color=#642100>物[<color=blue>120</color>] </color>"
        "\n防御：<color=#642100>物[<color=blue>20</color>] 暴[<color=blue>6</color>] </color>"
        "\n其它：<color=#642100>连击[<color=blue>5</color>] 目标[<color=blue>2</color>] </color>";
    EXPECT_EQ(GuaiWuManager::GetGuaiWuShowMessageByGuaiWuObj(g), sheet);  // no crit chance, no crit damage

    // With a chance of 15 the crit entry appears and brings the crit damage of 50 with it.
    g->GBaoJi = 15;
    // No attack value is above 0 now, but the heading and its empty colour tag must remain.
    g->GGong_wuli = 0;
    g->GLevel = 60;
    const auto bite = SkillManager::GetSkill_ZhuDongByName("撕咬", 60, "中", 0.0f);
    g->GSkillList_BeiDong->push_back(Passive("免疫昏迷", 0));
    g->GSkillList_BeiDong->push_back(Passive("连击提高5", 5));
    g->GSkillList_ZhuDong->push_back(bite);
    // Second passives are left off the sheet, which the last expectation checks.
    g->GSkillList_BeiDong2 = NewList<Ref<Skill::Skill_BeiDong>>({Passive("第二属性", 1)});
    const std::string text = GuaiWuManager::GetGuaiWuShowMessageByGuaiWuObj(g);
    EXPECT_NE(text.find("/ <color=#003D79>28900</color>"), std::string::npos);
    EXPECT_NE(text.find("\n攻击：<color=#642100></color>"), std::string::npos);
    EXPECT_NE(text.find("\n其它：<color=#642100>暴击[<color=blue>15</color> / <color=#5B5B00>50</color>] 连击["),
              std::string::npos);
    // Passives and actives are numbered separately, each from 1. Passives show their name, actives
    // the full description from SkillManager.
    const std::string tail = "\n被动1：<color=#003E3E>免疫昏迷</color>\n被动2：<color=#003E3E>连击提高5</color>"
                             "\n主动1：<color=#3A006F>" + SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(bite) +
                             "</color>";
    // Stops the test if the text is too short; the subtraction below would otherwise wrap around
    // and substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.find("第二属性"), std::string::npos);
}

}  // namespace
}  // namespace guaiwutest
