// The rich texts of an active skill: its description sentence, the one-line summary of the
// lists and the five-line card.
#include <string>

#include "core/GameMath.h"
#include "core/MyTool.h"
#include "rules/SkillManager.h"

namespace {

std::string ColorComText() { return MyTool::GetColorComText(); }
std::string ColorComTuXian() { return MyTool::GetColorComTuXian(); }

std::string Tag(const std::string& colour, const std::string& text) {
    return "<color=" + colour + ">" + text + "</color>";
}

std::string Num(int v) { return std::to_string(v); }
// The overload is picked by the field's type: an int prints plainly, a float goes through
// FormatG7. A double would match neither overload better than the other and would not compile.
std::string Num(float v) { return GameMath::FormatG7(v); }

// An upper bound of 0 or 1 yields no text, so the clause names just the side it is aimed at.
// Bounds of 2 and 3 yield "2到3个目标" with both numbers coloured.
std::string Targets(const Skill::Skill_ZhuDong& s) {
    if (s.SMuBiaoCount_max <= 1) return "";
    return Tag(ColorComTuXian(), Num(s.SMuBiaoCount_min)) + "到" + Tag(ColorComTuXian(), Num(s.SMuBiaoCount_max)) +
           "个目标";
}

// The side is coloured once and reused by the four known types. Any other SType yields an empty
// clause, so the description then starts with whichever chance or state clause comes first.
std::string TypeClause(const Skill::Skill_ZhuDong& s) {
    const std::string side = Tag(ColorComText(), s.SDuiXiang);
    if (s.SType == "伤害")
        return "，对" + side + Targets(s) + "造成" + Tag("red", Num(s.SShangHai_val)) + "点" +
               Tag(ColorComText(), s.SShangHai_type + "伤害");
    if (s.SType == "减益") return "，对" + side + Targets(s) + "施放减益效果";
    if (s.SType == "增益") return "，对" + side + Targets(s) + "施放增益效果";
    if (s.SType == "恢复") return "，为" + side + Targets(s) + "恢复" + Tag("#006030", Num(s.SShangHai_val)) + "点生命";
    return "";
}

// A bonus of zero or less is left out altogether rather than shown as 0%. A value of 15 gives the
// lead text followed by a coloured "15%".
std::string ChanceClause(int value, const char* lead) {
    if (value <= 0) return "";
    return std::string("，") + lead + Tag(ColorComTuXian(), Num(value) + "%");
}

// A missing list and null entries both add nothing. The other states each get their own clause in
// list order, with chance, duration and name.
std::string StateClauses(const Skill::Skill_ZhuDong& s) {
    std::string text;
    if (!s.SState_list) return text;
    for (const auto& st : *s.SState_list) {
        if (!st) continue;
        text += "，" + Tag(ColorComTuXian(), Num(st->StateGaiLv) + "%") + "的概率附加" +
                Tag(ColorComTuXian(), Num(st->StateSeconds)) + "秒的" + Tag(ColorComText(), st->StateName) + "状态";
    }
    return text;
}

}  // namespace

std::string SkillManager::GetSkillDescBySkillObj_ZhuDong(const Ref<Skill::Skill_ZhuDong>& currSkill_ZhuDong) {
    if (!currSkill_ZhuDong) return "";
    const Skill::Skill_ZhuDong& s = *currSkill_ZhuDong;
    // A special skill shows its stored text alone. It returns before the comma is cut, so SDesc
    // keeps its first character.
    if (s.SIsTeShu) return s.SDesc;
    std::string text = TypeClause(s);
    text += ChanceClause(s.SBaoJi, "本次攻击暴击几率提高");
    text += ChanceClause(s.SLianJi, "本次攻击连击几率提高");
    text += ChanceClause(s.SZhuiJi, "本次攻击追击几率提高");
    text += ChanceClause(s.SShanBi_BeiDong, "本次攻击被闪避的几率提高");
    text += ChanceClause(s.SGeDang_BeiDong, "本次攻击被格挡的几率提高");
    if (s.SHuLuoFanShang) text += "，本次攻击忽略反伤";
    text += StateClauses(s);
    // Every clause opens with the full-width comma; the sentence itself does not.
    static const std::string kComma = "，";
    // The cut is made in bytes, and the full-width comma takes several, so its length comes from
    // the string instead of a fixed 1. The empty check is needed because substr past the end of an
    // empty string throws.
    return text.empty() ? text : text.substr(kComma.size());
}

std::string SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(const Ref<Skill::Skill_ZhuDong>& currSkill_ZhuDong) {
    if (!currSkill_ZhuDong) return "";
    const Skill::Skill_ZhuDong& s = *currSkill_ZhuDong;
    // Cost 20 and cooldown 3 read as name-[气力-20]-[CD-3]-[description]. The last brackets stay
    // even when the description is empty.
    return Tag("#6C3365", s.SName) + "-[" + Tag(ColorComText(), "气力") + "-" + Tag(ColorComTuXian(), Num(s.SXiaoHao)) +
           "]-[" + Tag(ColorComText(), "CD") + "-" + Tag(ColorComTuXian(), Num(s.SCD)) + "]-[" +
           GetSkillDescBySkillObj_ZhuDong(currSkill_ZhuDong) + "]";
}

std::string SkillManager::GetSkillShowTextBySkillObj_ZhuDong(const Ref<Skill::Skill_ZhuDong>& currSkill_ZhuDong) {
    if (!currSkill_ZhuDong) return "";
    const Skill::Skill_ZhuDong& s = *currSkill_ZhuDong;
    return "类型：" + Tag(ColorComText(), s.SType) + "\n名称：" + Tag(ColorComText(), s.SName) + "\n消耗：" +
           Tag(ColorComTuXian(), Num(s.SXiaoHao)) + "\nCD：" + Tag(ColorComTuXian(), Num(s.SCD)) + "\n描述：" +
           GetSkillDescBySkillObj_ZhuDong(currSkill_ZhuDong);
}
