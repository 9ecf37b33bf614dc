// The texts of active skills: the description clauses in their order, the one-line summary
// and the card, on hand-made skills and on one catalogue skill end to end.
#include <gtest/gtest.h>

#include <string>

#include "skill_test_support.h"

namespace {

using skilltest::SkillTest;
using SM = SkillManager;

// Gives the cases a shared start: one enemy target and an allocated but empty state list. A count
// of 1 to 1 prints no number at all, while 3 to 5 prints as "3到5个目标", so a case that wants the
// count clause has to raise the maximum.
Ref<Skill::Skill_ZhuDong> Blank(const char* type) {
    auto s = New<Skill::Skill_ZhuDong>();
    s->SType = type;
    s->SDuiXiang = "敌方";
    s->SMuBiaoCount_min = 1;
    s->SMuBiaoCount_max = 1;
    s->SState_list = NewList<Ref<Skill::SkillState>>();
    return s;
}

// The chance is a whole percentage, printed as given with a % sign; the seconds may be fractional,
// so 5.0f prints "5" and 2.5f prints "2.5".
Ref<Skill::SkillState> State(const char* name, int chance, float seconds) {
    auto st = New<Skill::SkillState>();
    st->StateName = name;
    st->StateGaiLv = chance;
    st->StateSeconds = seconds;
    return st;
}

TEST(SkillText, DamageWithTargetsAndCritical) {
    auto s = Blank("伤害");
    s->SMuBiaoCount_min = 3;
    s->SMuBiaoCount_max = 5;
    s->SShangHai_val = 4;
    s->SShangHai_type = "奥";
    s->SBaoJi = 20;
    EXPECT_EQ(SM::GetSkillDescBySkillObj_ZhuDong(s),
              "对<color=#642100>敌方</color><color=blue>3</color>到<color=blue>5</color>个目标造成<color=red>4</color>"
              "点<color=#642100>奥伤害</color>，本次攻击暴击几率提高<color=blue>20%</color>");
}

TEST(SkillText, DebuffWithOneTargetAndAState) {
    auto s = Blank("减益");
    s->SState_list->push_back(State("昏迷", 30, 5.0f));
    EXPECT_EQ(SM::GetSkillDescBySkillObj_ZhuDong(s),
              "对<color=#642100>敌方</color>施放减益效果，<color=blue>30%</color>的概率附加<color=blue>5</color>秒的"
              "<color=#642100>昏迷</color>状态");
}

// The same fields go to each type, which shows what a type ignores: the value 12 appears as
// healing under "恢复" but is dropped by "增益", and "召唤" yields no text although it has targets.
TEST(SkillText, TypeClauses) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"增益", "对<color=#642100>已方</color><color=blue>1</color>到<color=blue>2</color>个目标施放增益效果"},
        {"恢复", "为<color=#642100>已方</color><color=blue>1</color>到<color=blue>2</color>个目标恢复"
                 "<color=#006030>12</color>点生命"},
        {"召唤", ""},
    };
    for (const auto& [type, text] : cases) {
        auto s = Blank(type);
        s->SDuiXiang = "已方";
        s->SMuBiaoCount_max = 2;
        s->SShangHai_val = 12;
        EXPECT_EQ(SM::GetSkillDescBySkillObj_ZhuDong(s), text) << type;
    }
}

// "其它" has no main clause, so the first modifier must open the text without a comma. The values 1
// to 5 all differ, so two swapped fields would show in the result.
TEST(SkillText, EveryModifierInOrderAndFractionalSeconds) {
    auto s = Blank("其它");
    s->SBaoJi = 1;
    s->SLianJi = 2;
    s->SZhuiJi = 3;
    s->SShanBi_BeiDong = 4;
    s->SGeDang_BeiDong = 5;
    s->SHuLuoFanShang = true;
    s->SState_list->push_back(State("流血", 100, 2.5f));
    // A null entry must be passed over without leaving a stray separator behind the last state.
    s->SState_list->push_back(nullptr);
    EXPECT_EQ(SM::GetSkillDescBySkillObj_ZhuDong(s),
              "本次攻击暴击几率提高<color=blue>1%</color>，本次攻击连击几率提高<color=blue>2%</color>"
              "，本次攻击追击几率提高<color=blue>3%</color>，本次攻击被闪避的几率提高<color=blue>4%</color>"
              "，本次攻击被格挡的几率提高<color=blue>5%</color>，本次攻击忽略反伤"
              "，<color=blue>100%</color>的概率附加<color=blue>2.5</color>秒的<color=#642100>流血</color>状态");
    // Only positive modifiers are described.
    auto neg = Blank("其它");
    neg->SShanBi_BeiDong = -50;
    EXPECT_EQ(SM::GetSkillDescBySkillObj_ZhuDong(neg), "");
}

// With no description the summary keeps its last pair of brackets, empty, and the card ends right
// after its label. A null skill gives empty text instead of a crash.
TEST(SkillText, EmptySkillSummaryAndCard) {
    auto s = Blank("其它");
    s->SName = "空";
    s->SXiaoHao = 5;
    s->SCD = 30.0f;
    EXPECT_EQ(SM::GetSkillShowMsgBySkillObj_ZhuDong(s),
              "<color=#6C3365>空</color>-[<color=#642100>气力</color>-<color=blue>5</color>]-[<color=#642100>CD</color>-"
              "<color=blue>30</color>]-[]");
    EXPECT_EQ(SM::GetSkillShowTextBySkillObj_ZhuDong(s),
              "类型：<color=#642100>其它</color>\n名称：<color=#642100>空</color>\n消耗：<color=blue>5</color>\n"
              "CD：<color=blue>30</color>\n描述：");
    EXPECT_EQ(SM::GetSkillDescBySkillObj_ZhuDong(nullptr), "");
    EXPECT_EQ(SM::GetSkillShowMsgBySkillObj_ZhuDong(nullptr), "");
}

TEST(SkillText, SpecialSkillShowsItsOwnText) {
    auto s = Blank("伤害");
    s->SIsTeShu = true;
    s->SDesc = "召唤两只小鬼";
    s->SName = "召唤小鬼";
    // Together with the type "伤害" this would normally produce a damage clause; the expectations
    // show that the skill's own text replaces it.
    s->SShangHai_val = 50;
    EXPECT_EQ(SM::GetSkillDescBySkillObj_ZhuDong(s), "召唤两只小鬼");
    // The brackets in the search string tie the match to the last field of the summary, so text
    // found elsewhere in the line would not pass.
    EXPECT_NE(SM::GetSkillShowMsgBySkillObj_ZhuDong(s).find("]-[召唤两只小鬼]"), std::string::npos);
    EXPECT_NE(SM::GetSkillShowTextBySkillObj_ZhuDong(s).find("\n描述：召唤两只小鬼"), std::string::npos);
}

TEST_F(SkillTest, CatalogueSkillSummaryEndToEnd) {
    const auto bite = SM::GetSkill_ZhuDongByName("撕咬", 1, "中", 0);
    // The amounts expected below come from the catalogue row, so a change of that row's numbers
    // has to be carried into this text as well.
    ASSERT_TRUE(bite);
    EXPECT_EQ(SM::GetSkillShowMsgBySkillObj_ZhuDong(bite),
              "<color=#6C3365>撕咬</color>-[<color=#642100>气力</color>-<color=blue>8</color>]-[<color=#642100>CD"
              "</color>-<color=blue>3.5</color>]-[对<color=#642100>敌方</color>造成<color=red>9</color>点<color=#642100>"
              "物理伤害</color>，<color=blue>10%</color>的概率附加<color=blue>10</color>秒的<color=#642100>流血</color>"
              "状态]");
}

}  // namespace
