// The rich texts of a monster: its coloured name, the two-line summary of list rows and the
// detail sheet.
#include <string>
#include <utility>
#include <vector>

#include "content/GuaiWuManager.h"
#include "core/MyTool.h"
#include "rules/SkillManager.h"

namespace {

using Entries = std::vector<std::pair<const char*, int>>;

// The colour is inserted unquoted and may be a word such as blue or a # code. The text is not
// escaped, so it may itself contain finished colour tags, which is how SheetLine nests numbers
// inside a coloured line.
std::string Color(const std::string& colour, const std::string& text) {
    return "<color=" + colour + ">" + text + "</color>";
}

// Each positive value as label[value], in the given order.
std::string PositiveEntries(const Entries& entries) {
    // Every entry ends in a space, the last included. With 物 at 12 and 火 at 0 the visible text is
    // "物[12] "; with no positive value the result is empty.
    std::string out;
    for (const auto& [label, value] : entries)
        if (value > 0)
            out += std::string(label) + "[" + Color(MyTool::GetColorComTuXian(), std::to_string(value)) + "] ";
    return out;
}

// A line of the sheet: its title, then the positive entries in the text colour.
std::string SheetLine(const char* title, const Entries& entries) {
    // The newline comes first, so lines can be appended to each other without separators. The
    // title is shown even when no entry is positive.
    return std::string("\n") + title + "：<color=" + MyTool::GetColorComText() + ">" + PositiveEntries(entries) +
           "</color>";
}

std::string AttackLine(const GuaiWu& g) {
    return SheetLine("攻击", {{"物", g.GGong_wuli}, {"自然", g.GGong_ziran}, {"火", g.GGong_huo}, {"冰", g.GGong_bing},
                              {"奥", g.GGong_ao}, {"暗", g.GGong_an}, {"神圣", g.GGong_shensheng}});
}

std::string DefenceLine(const GuaiWu& g) {
    // Crit resistance is listed beside the six defences here, although the defence table of the
    // rules leaves it out.
    return SheetLine("防御", {{"物", g.GFang_wuli}, {"自然", g.GFang_ziran}, {"火", g.GFang_huo}, {"冰", g.GFang_bing},
                              {"奥", g.GFang_ao}, {"暗", g.GFang_an}, {"暴", g.GFang_baoji}});
}

// The crit damage only means something beside a crit chance, so it is shown only there.
std::string OtherLine(const GuaiWu& g) {
    // Written out by hand because the crit entry holds two numbers, which PositiveEntries cannot
    // express: a chance of 20 with damage 150 reads "暴击[20 / 150] ". The remaining attributes go
    // through the shared helper.
    std::string out = "\n其它：<color=" + MyTool::GetColorComText() + ">";
    if (g.GBaoJi > 0)
        out += "暴击[" + Color(MyTool::GetColorComTuXian(), std::to_string(g.GBaoJi)) + " / " +
               Color("#5B5B00", std::to_string(g.GBaoJiShangHai)) + "] ";
    out += PositiveEntries({{"连击", g.GLianJi},
                            {"追击", g.GZhuiJi},
                            {"击回", g.GJiHui},
                            {"反伤", g.GFanShang},
                            {"格挡", g.GGeDang},
                            {"闪避", g.GShanBi},
                            {"目标", g.GMuBiaoEWai}});
    return out + "</color>";
}

// Numbers count only the entries that are present, so a null between two skills leaves no gap:
// they are still 1 and 2. Passives show their stored name, while actives show a text built by
// SkillManager.
std::string SkillLines(const GuaiWu& g) {
    std::string out;
    int n = 0;
    if (g.GSkillList_BeiDong)
        for (const auto& p : *g.GSkillList_BeiDong)
            if (p) out += "\n被动" + std::to_string(++n) + "：" + Color("#003E3E", p->SkillName);
    // Active skills are numbered from 1 again, independently of the passives.
    n = 0;
    if (g.GSkillList_ZhuDong)
        for (const auto& a : *g.GSkillList_ZhuDong)
            if (a)
                out += "\n主动" + std::to_string(++n) + "：" +
                       Color("#3A006F", SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(a));
    return out;
}

}  // namespace

// The colour follows the tier and covers both name and level, as in "鱼人 L12". The other two texts
// reuse this for their first line.
std::string GuaiWuManager::GetGuaiWuShowNameByGuaiWuObj(const Ref<GuaiWu>& gObj) {
    if (!gObj) return "";
    return Color(MyTool::GetColorByGuaiWuType(gObj->GType), gObj->GName + " L" + std::to_string(gObj->GLevel));
}

std::string GuaiWuManager::GetGuaiWuShouFuMessageByGuaiWuObj(const Ref<GuaiWu>& gObj, const std::string& chuZhanMsg) {
    if (!gObj) return "";
    std::string out = GetGuaiWuShowNameByGuaiWuObj(gObj) + " " + Color(MyTool::GetColorComText(), gObj->GSort);
    // An empty status is left out. "出战" is blue, and any other word gets the green, so a new
    // status needs no change here unless it wants its own colour.
    if (!chuZhanMsg.empty()) out += " " + Color(chuZhanMsg == "出战" ? "blue" : "#006000", chuZhanMsg);
    // Added even when there are no active skills, so the text always has its two lines.
    out += "\n";
    std::string names;
    if (gObj->GSkillList_ZhuDong) {
        for (const auto& a : *gObj->GSkillList_ZhuDong) {
            if (!a) continue;
            // The separator goes before every name but the first and stays outside the colour
            // tags.
            if (!names.empty()) names += "、";
            names += Color("#3A006F", a->SName);
        }
    }
    return out + names;
}

std::string GuaiWuManager::GetGuaiWuShowMessageByGuaiWuObj(const Ref<GuaiWu>& gObj) {
    if (!gObj) return "";
    const GuaiWu& g = *gObj;
    const std::string c = MyTool::GetColorComText(), t = MyTool::GetColorComTuXian();
    std::string out = "名称：" + GetGuaiWuShowNameByGuaiWuObj(gObj);
    // Current experience over what the present level needs: at level 10 the second number is 8 *
    // 100 + 100 = 900.
    out += "\n经验：" + Color("#003E3E", std::to_string(g.GJingYan)) + " / " +
           Color("#003D79", std::to_string(GetGuaiWuShengJiJingYan(g.GLevel)));
    out += "\n类型：" + Color(c, g.GSort) + " 体形：" + Color(c, g.GTiXing);
    // The number after the slash is GXue_add, not the current HP.
    out += "\n生命：" + Color(t, std::to_string(g.GXue_max)) + " / " + Color("#5B5B00", std::to_string(g.GXue_add)) +
           " 气力回复：" + Color(t, std::to_string(g.GQiLi_add));
    // Each helper begins with its own newline, so they are joined directly. SkillLines comes last
    // because its length varies and it may be empty.
    return out + AttackLine(g) + DefenceLine(g) + OtherLine(g) + SkillLines(g);
}
