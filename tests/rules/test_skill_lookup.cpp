// Active skills and passives by name: scaling to level and size, the multiplier rule, the
// name template, copies that share nothing, and the stage hooks.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/GuanQiaModelManager.h"
#include "rules/SkillScaling.h"
#include "skill_test_support.h"

namespace {

using skilltest::CatalogueRow;
using skilltest::SkillTest;
using SM = SkillManager;

// The amount is SShangHai_val after scaling and rounding to a whole number.
struct AmountCase {
    const char* name;
    int level;
    const char* size;
    int amount;
};

// The catalogue amount is multiplied by a size factor and a level factor. For 冲撞 at level 1, 8 x
// 1.2 x 1.02 = 9.79 gives 10 for "中", and 8 x 1.02 = 8.16 gives 8 for "小".
TEST_F(SkillTest, ActiveAmountScalesWithLevelAndSize) {
    const std::vector<AmountCase> cases = {
        {"冲撞", 1, "中", 10}, {"冲撞", 1, "小", 8}, {"冲撞", 60, "巨", 28}, {"火焰印记", 60, "巨", 4},
        // Sizes the active skills do not know scale like "小".
        {"冲撞", 60, "超", 18}, {"冲撞", 60, "", 18}, {"冲撞", 60, "小", 18},
        // 7 x 1.2 x 1.02 = 8.568 in single precision.
        {"撕咬", 1, "中", 9},
    };
    for (const auto& c : cases) {
        const auto skill = SM::GetSkill_ZhuDongByName(c.name, c.level, c.size, 0);
        ASSERT_TRUE(skill) << c.name;
        EXPECT_EQ(skill->SShangHai_val, c.amount) << c.name << " " << c.level << " " << c.size;
    }
    // The row still holds its own 8 after the calls above. Scaling it in place would make every
    // later lookup grow from an already scaled amount.
    EXPECT_EQ(CatalogueRow("冲撞")->SShangHai_val, 8);
}

TEST_F(SkillTest, ActiveCoolDownIsReplacedOnlyByAPositiveValue) {
    // 撕咬 has a catalogue cooldown of 3.5. Zero and negative arguments keep it, while a positive
    // one replaces it outright and is not added.
    const std::vector<std::pair<float, float>> cases = {{0.0f, 3.5f}, {-2.0f, 3.5f}, {10.0f, 10.0f}, {30.0f, 30.0f}};
    for (const auto& [changeCD, expected] : cases)
        EXPECT_EQ(SM::GetSkill_ZhuDongByName("撕咬", 1, "中", changeCD)->SCD, expected) << changeCD;
}

TEST_F(SkillTest, ActiveStatesGetTheirLevelStrength) {
    const auto bite = SM::GetSkill_ZhuDongByName("撕咬", 1, "中", 0);
    ASSERT_EQ(bite->SState_list->size(), 1u);
    EXPECT_EQ(bite->SState_list->at(0)->StateType, "失血");
    // Level 1 / 5 + 10 = 10.2, and level 60 gives 12 + 10 = 22. The strength depends on the
    // state's type and the skill's level.
    EXPECT_EQ(bite->SState_list->at(0)->StateVal, 10.2f);
    EXPECT_EQ(SM::GetSkill_ZhuDongByName("撕咬", 60, "中", 0)->SState_list->at(0)->StateVal, 22.0f);
    // A stun has no strength of its own.
    EXPECT_EQ(SM::GetSkill_ZhuDongByName("冲撞", 60, "中", 0)->SState_list->at(0)->StateVal, 0.0f);
    // The arcane buffs scale like the other schools'.
    EXPECT_EQ(SM::GetSkill_ZhuDongByName("强化奥伤", 60, "中", 0)->SState_list->at(0)->StateVal, 70.0f);
    // Level 60 + 10 = 70, the formula the other damage and resistance states share.
    EXPECT_EQ(SM::GetSkill_ZhuDongByName("强化奥抗", 60, "中", 0)->SState_list->at(0)->StateVal, 70.0f);
    // The catalogue's state keeps strength 0, so the lookup must copy the state objects too and
    // not just the list that holds them.
    EXPECT_EQ(CatalogueRow("撕咬")->SState_list->at(0)->StateVal, 0.0f);
}

// Whatever noise a formula's precision leaves, the stored strength is the exact tenth for
// every level a skill can have.
TEST(SkillStateValue, EqualsItsClosedFormForLevels0To100) {
    // The expected value is computed in double and narrowed to float once at the end, which gives
    // the nearest float to the exact tenth. The lambdas capture nothing, so they convert to plain
    // function pointers.
    struct Row {
        std::vector<const char*> types;
        double (*closed)(int);
    };
    const std::vector<Row> rows = {
        {{"失血"}, [](int l) { return l / 5.0 + 10; }},
        {{"恢复"}, [](int l) { return 0.4 * l + 20; }},
        {{"连击", "追击", "暴击", "击回", "格挡", "闪避"}, [](int l) { return 0.3 * l + 5; }},
        {{"反伤"}, [](int l) { return l + 5.0; }},
        {{"物伤", "自然伤", "暗伤", "火伤", "冰伤", "神圣伤", "暴伤", "物抗", "自然抗", "暗抗", "火抗", "冰抗", "暴抗",
          "奥伤", "奥抗"},
         [](int l) { return l + 10.0; }},
        {{"冰盾"}, [](int l) { return 4.0 * l + 40; }},
        {{"神圣护盾"}, [](int l) { return 3.0 * l + 30; }},
        {{"气力恢复"}, [](int l) { return l / 10.0 + 5; }},
    };
    for (const auto& row : rows)
        for (const char* type : row.types)
            for (int level = 0; level <= 100; ++level)
                ASSERT_EQ(rules::StateValueForLevel(type, level, 0.0f), static_cast<float>(row.closed(level)))
                    << type << " at level " << level;
    // The third argument is what a type without a formula returns. 格档 differs in its second
    // character from the 格挡 of the rows, so it counts as unknown and gives back the 2.5.
    EXPECT_EQ(rules::StateValueForLevel("昏迷", 60, 0.0f), 0.0f);
    EXPECT_EQ(rules::StateValueForLevel("格档", 60, 2.5f), 2.5f);
}

TEST_F(SkillTest, MissingActiveIsAnInformationLineAndNull) {
    // An unknown active skill is logged as information, while an unknown passive below is logged
    // as an error. Both lookups return null, so callers have to check.
    EXPECT_EQ(SM::GetSkill_ZhuDongByName("无此技能", 1, "中", 0), nullptr);
    EXPECT_TRUE(Logged(eng::LogType::Info, "根据技能名称【无此技能】获取基础对象失败"));
}

TEST_F(SkillTest, ActiveCopiesShareNothing) {
    const auto a = SM::GetSkill_ZhuDongByName("撕咬", 10, "中", 0);
    const auto b = SM::GetSkill_ZhuDongByName("撕咬", 10, "中", 0);
    ASSERT_NE(a, b);
    ASSERT_NE(a->SState_list, b->SState_list);
    // Changing a state and adding another covers both ways of sharing: the same list, or separate
    // lists that hold the same state objects.
    a->SState_list->at(0)->StateVal = 99.0f;
    a->SState_list->push_back(New<Skill::SkillState>());
    EXPECT_EQ(b->SState_list->size(), 1u);
    // b keeps its own strength for level 10: 10 / 5 + 10 = 12.
    EXPECT_EQ(b->SState_list->at(0)->StateVal, 12.0f);
    EXPECT_EQ(CatalogueRow("撕咬")->SState_list->size(), 1u);

    // The clone copies the skill as it stands, with the 99 and the added state. It does not build
    // it again from the catalogue, so changes made at run time survive.
    const auto c = SM::CloneSkillObj_zhudong(a);
    EXPECT_EQ(c->SName, "撕咬");
    EXPECT_EQ(c->SShangHai_val, a->SShangHai_val);
    ASSERT_EQ(c->SState_list->size(), 2u);
    EXPECT_EQ(c->SState_list->at(0)->StateVal, 99.0f);
    EXPECT_NE(c->SState_list->at(0), a->SState_list->at(0));
    c->SState_list->at(0)->StateVal = 1.0f;
    EXPECT_EQ(a->SState_list->at(0)->StateVal, 99.0f);

    // Both clone functions pass null through, so a skill that may be missing can be cloned without
    // a check beforehand.
    EXPECT_EQ(SM::CloneSkillObj_zhudong(nullptr), nullptr);
    EXPECT_EQ(SM::CloneSkillObj_beidong(nullptr), nullptr);
}

TEST_F(SkillTest, PassiveTemplateLookupIsExact) {
    const auto row = SM::GetSkill_BeiDong_BaseByName("生命上限提高&");
    ASSERT_TRUE(row);
    // The lookup hands out the catalogue row itself, not a copy. Writing through the result would
    // change the passive for everyone; GetSkill_BeiDongBySName is the call that returns an object
    // of one's own.
    EXPECT_EQ(row, BaseManager::list_Skill_BeiDong->at(0));
    // The "&" is part of the key: the name as shown to a player, or with the mark left out, finds
    // nothing.
    EXPECT_EQ(SM::GetSkill_BeiDong_BaseByName("生命上限提高"), nullptr);
}

// beilv is the multiplier the caller asks for, which some passives replace, and shown is the name
// after the value has been put in.
struct PassiveCase {
    const char* name;
    int level;
    const char* size;
    float beilv;
    float value;
    const char* shown;
};

// The plain value grows with level and size and is then multiplied. 暴击机率提高& is asked with 1 but
// gets 1.2 x 4.8 = 5.76, and 凶暴光环 is asked with 2 but gets 1.2 x 6 = 7.2. A name without "&" is
// shown unchanged.
TEST_F(SkillTest, PassiveValueAndName) {
    const std::vector<PassiveCase> cases = {
        // 2 x (14 x 1.2999999): single precision, just under 36.4.
        {"生命恢复提高&", 60, "中", 2.0f, 36.399998f, "生命恢复提高36.4%"},
        {"生命上限提高&", 60, "中", 2.0f, 120.0f, "生命上限提高120"},
        {"生命上限提高&", 10, "中", 2.0f, 45.0f, "生命上限提高45"},
        {"生命恢复提高&", 1, "小", 1.0f, 2.2f, "生命恢复提高2.2%"},
        {"生命恢复提高&", 1, "超", 1.0f, 2.2f, "生命恢复提高2.2%"},
        // The chance passives and the auras always take 1.2.
        {"暴击机率提高&", 30, "中", 1.0f, 5.76f, "暴击机率提高5.76"},
        {"凶暴光环", 10, "大", 2.0f, 7.2f, "凶暴光环"},
    };
    for (const auto& c : cases) {
        const auto p = SM::GetSkill_BeiDongBySName(c.name, c.level, c.size, c.beilv);
        ASSERT_TRUE(p) << c.name;
        // This check allows a few float steps of difference; the exact result is pinned separately
        // for 生命恢复提高& below.
        EXPECT_FLOAT_EQ(p->SValue, c.value) << c.name;
        EXPECT_EQ(p->SkillName, c.shown);
        EXPECT_EQ(p->SkillName_base, c.name);
        EXPECT_EQ(p->SFuHeEWai, 0);
    }
    const auto regen = SM::GetSkill_BeiDongBySName("生命恢复提高&", 60, "中", 2.0f);
    // The stored value stays just under 36.4, yet the shown name reads 36.4%, so the noise is
    // removed in the text and not in the number used for calculation.
    EXPECT_EQ(regen->SValue, 36.399998f);
    EXPECT_NE(regen->SValue, 36.4f);
    EXPECT_EQ(regen->SType, "加成");
    EXPECT_EQ(regen->SValueType, "百分比");
    // The value sits where the "&" stands, percent sign included.
    EXPECT_EQ(SM::GetSkill_BeiDongBySName("初始拥有&点气力", 1, "小", 1.0f)->SkillName.str().find("&"), std::string::npos);
    EXPECT_EQ(rules::PassiveDisplayName("攻击有&概率", 1.2f * 8.0f, "百分比"), "攻击有9.6%概率");
}

// An aura or chance passive takes 1.2 whatever is asked, even below 1. A 战斗 passive takes the
// asked value up to a limit of 1.5, and other passives take it as given.
TEST_F(SkillTest, MultiplierRule) {
    const auto aura = SM::GetSkill_BeiDong_BaseByName("凶暴光环");
    const auto chance = SM::GetSkill_BeiDong_BaseByName("格挡提高&");
    const auto plain = SM::GetSkill_BeiDong_BaseByName("生命上限提高&");
    // The first 战斗 row stands for its type, so this case does not depend on a particular name in
    // the catalogue.
    Ref<Skill::Skill_BeiDong_Base> combat;
    for (const auto& row : *BaseManager::list_Skill_BeiDong)
        if (row->SType == "战斗" && !combat) combat = row;
    ASSERT_TRUE(aura && chance && plain && combat);
    // The aura has the same type as ordinary bonuses, so its fixed 1.2 cannot come from SType.
    ASSERT_EQ(aura->SType, "加成");

    const std::vector<std::tuple<Ref<Skill::Skill_BeiDong_Base>, float, float>> cases = {
        {aura, 1.0f, 1.2f},   {aura, 5.0f, 1.2f},   {chance, 0.5f, 1.2f}, {combat, 2.0f, 1.5f},
        {combat, 7.0f, 1.5f}, {combat, 1.0f, 1.0f}, {combat, 1.2f, 1.2f}, {plain, 7.0f, 7.0f},
    };
    for (const auto& [row, beilv, m] : cases)
        EXPECT_EQ(rules::PassiveMultiplier(*row, beilv), m) << row->SkillName << " " << beilv;

    // End to end: the combat passive's value is 1.5 times its plain value.
    const auto once = SM::GetSkill_BeiDongBySName(combat->SkillName, 40, "大", 1.0f);
    const auto boosted = SM::GetSkill_BeiDongBySName(combat->SkillName, 40, "大", 2.0f);
    EXPECT_EQ(boosted->SValue, 1.5f * once->SValue);
}

TEST_F(SkillTest, MissingPassiveIsAnErrorLineAndNull) {
    EXPECT_EQ(SM::GetSkill_BeiDongBySName("无此被动&", 10, "中", 2.0f), nullptr);
    EXPECT_TRUE(Logged(eng::LogType::Error, "根据技能名称《无此被动&》获取技能失败"));
}

// p is built with value 45. Writing 1 to the copy must leave that 45 in place, and both the shown
// name and the template name have to come along.
TEST_F(SkillTest, PassiveCopyIsIndependent) {
    const auto p = SM::GetSkill_BeiDongBySName("生命上限提高&", 10, "中", 2.0f);
    const auto q = SM::CloneSkillObj_beidong(p);
    ASSERT_NE(p, q);
    EXPECT_EQ(q->SkillName, p->SkillName);
    EXPECT_EQ(q->SkillName_base, p->SkillName_base);
    EXPECT_EQ(q->SValue, p->SValue);
    q->SValue = 1.0f;
    EXPECT_EQ(p->SValue, 45.0f);
}

// The stage bosses get their skills from this factory, scaled, not as raw catalogue copies.
TEST_F(SkillTest, StageBossSkillsComeFromTheFactory) {
    // The stage rolls for a rare boss while it is built; the scripted 100 makes that roll fail, so
    // the groups are the ordinary ones.
    Script({100});  // no rare boss
    const auto stage = GuanQiaModelManager::GetInstrance().GetGuanQiaModelByName("霍格", false);
    ASSERT_TRUE(stage);
    // Stays null if no group named 霍格 has a passive, which the ASSERT after the loops reports. If
    // several groups match, the last one is used.
    Ref<Skill::Skill_BeiDong> combo;
    for (const auto& wave : *stage->GuanQiaRecordList)
        for (const auto& group : *wave->RGuaiWuFenBuList)
            if (group->GName == "霍格" && group->GSkillList_BeiDong && !group->GSkillList_BeiDong->empty())
                combo = group->GSkillList_BeiDong->at(0);
    ASSERT_TRUE(combo);
    // The boss's first passive must match a build at level 11, size "中" and multiplier 2. A raw
    // catalogue copy would still show the "&" in its name.
    const auto expected = SM::GetSkill_BeiDongBySName("连击提高&", 11, "中", 2.0f);
    EXPECT_EQ(combo->SkillName, expected->SkillName);
    EXPECT_EQ(combo->SValue, expected->SValue);
}

}  // namespace
