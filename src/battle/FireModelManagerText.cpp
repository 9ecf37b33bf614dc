// The rich-text description of a combatant for the detail pop-up and the training screen.
#include <string>
#include <utility>
#include <vector>

#include "battle/FireModelManager.h"
#include "core/MyTool.h"
#include "rules/SkillManager.h"

namespace {

std::string Num(float v) { return MyTool::FormatG7(static_cast<double>(v)); }

// One " [<color=C></color>label-<color=B>value</color>]" entry per value above 0; the first
// of a line loses its leading blank.
void AddEntries(std::string& out, bool& first, const std::vector<std::pair<const char*, int>>& values) {
    // The caller owns the first flag, so a line that already has an entry can be continued with
    // the blank in place. Without the tags, the values 12, 0 and 5 under 物, 自然 and 暗 read "[物-12]
    // [暗-5]".
    const std::string c = MyTool::GetColorComText();
    const std::string b = MyTool::GetColorComTuXian();
    for (const auto& [label, value] : values) {
        if (value <= 0) continue;
        out += first ? "" : " ";
        first = false;
        out += "[<color=" + c + "></color>" + label + "-<color=" + b + ">" + std::to_string(value) + "</color>]";
    }
}

std::string StatesLine(const FireModel& fm) {
    const std::string b = MyTool::GetColorComTuXian();
    std::string out = "\n状态：";
    bool first = true;
    // The heading is already in the text, so a combatant without a state list still shows an empty
    // state line.
    if (!fm.StateList) return out;
    for (const auto& st : *fm.StateList) {
        if (!st) continue;
        out += first ? "" : " ";
        first = false;
        out += "[<color=" + MyTool::GetColorByStateTypeAndVal(st->StateType, st->StateVal) + ">" + st->StateName +
               "</color>-<color=" + b + ">" + Num(st->StateSeconds) + "</color>";
        // A value of 0 is left out, and both branches supply the closing bracket. Without the
        // tags, 8 seconds with no value end in "-8]", and 12 seconds with a value of 0.5 end in
        // "-12 - 0.5]".
        out += st->StateVal != 0.0f ? " - <color=" + b + ">" + Num(st->StateVal) + "</color>]" : std::string("]");
    }
    return out;
}

// Passive skills come first, then active ones, each on its own line and each group counted from 1.
// The counter goes up only after the null check, so empty entries leave no gap in the numbers.
std::string SkillsLines(const GuaiWu& m) {
    const std::string c = MyTool::GetColorComText();
    const std::string b = MyTool::GetColorComTuXian();
    std::string out;
    int n = 0;
    if (m.GSkillList_BeiDong) {
        for (const auto& p : *m.GSkillList_BeiDong) {
            if (!p) continue;
            out += "\n被动" + std::to_string(++n) + "：<color=#005757>" + p->SkillName + "</color>";
        }
    }
    n = 0;
    if (m.GSkillList_ZhuDong) {
        for (const auto& s : *m.GSkillList_ZhuDong) {
            if (!s) continue;
            out += "\n主动" + std::to_string(++n) + "：<color=#6C3365>" + s->SName + "</color>-[<color=" + c +
                   ">气力</color>-<color=" + b + ">" + std::to_string(s->SXiaoHao) + "</color>]-[<color=" + c +
                   ">CD</color>-<color=" + b + ">" + Num(s->SCDTime_curr) + "</color>]-[" +
                   SkillManager::GetSkillDescBySkillObj_ZhuDong(s) + "]";
        }
    }
    return out;
}

}  // namespace

// Builds the text from top to bottom inside one outer colour tag, which is opened here and closed
// just before the return; any line added later belongs between the two. A null combatant or one
// without a working monster gives an empty string.
std::string FireModelManager::GetFireMessageByFireModel(const Ref<FireModel>& currFireModel) {
    if (!currFireModel || !currFireModel->FGuaiWuObj) return {};
    const FireModel& fm = *currFireModel;
    const GuaiWu& m = *fm.FGuaiWuObj;
    const std::string c = MyTool::GetColorComText();
    const std::string b = MyTool::GetColorComTuXian();
    std::string out = "<color=#4F4F4F>";
    out += "名称：<color=" + MyTool::GetColorByGuaiWuType(m.GType) + ">" + m.GName + "</color>-<color=" + b + ">L" +
           std::to_string(m.GLevel) + "</color> [<color=" + c + ">" + m.GTiXing + "</color>] [<color=" + c + ">" +
           m.GSort + "</color>]";
    // Current health and stamina come from the combatant, while the maximum and the recovery
    // amounts come from its working monster, so bonuses added to that monster show up here.
    out += "\n血量：<color=" + b + ">" + std::to_string(fm.FXue_curr) + "</color> / <color=" + c + ">" +
           std::to_string(m.GXue_max) + "</color> / <color=#006000>" + std::to_string(m.GXue_add) +
           "</color> 气力：<color=" + b + ">" + std::to_string(fm.FQiLi_curr) + "</color> / <color=#006000>" +
           std::to_string(m.GQiLi_add) + "</color>";
    out += StatesLine(fm);
    out += "\n伤害：";
    bool first = true;
    AddEntries(out, first,
               {{"物", m.GGong_wuli}, {"自然", m.GGong_ziran}, {"暗", m.GGong_an}, {"火", m.GGong_huo},
                {"冰", m.GGong_bing}, {"奥", m.GGong_ao}, {"神圣", m.GGong_shensheng}});
    out += "\n防御：";
    // Set back for each line, otherwise the first entry after a heading would begin with a blank.
    first = true;
    AddEntries(out, first,
               {{"物", m.GFang_wuli}, {"自然", m.GFang_ziran}, {"暗", m.GFang_an}, {"火", m.GFang_huo},
                {"冰", m.GFang_bing}, {"奥", m.GFang_ao}});
    out += "\n其它：";
    first = true;
    // Critical chance is written by hand because its entry holds two numbers. With a chance of 0
    // the critical damage is not shown either. Clearing the flag makes the next entry start with
    // its separating blank.
    if (m.GBaoJi > 0) {
        out += "[<color=" + c + "></color>暴-<color=" + b + ">" + std::to_string(m.GBaoJi) + "</color> / <color=" + b +
               ">" + std::to_string(m.GBaoJiShangHai) + "</color>]";
        first = false;
    }
    AddEntries(out, first,
               {{"连", m.GLianJi}, {"追", m.GZhuiJi}, {"击回", m.GJiHui}, {"目标", m.GMuBiaoEWai}, {"反", m.GFanShang},
                {"挡", m.GGeDang}, {"闪", m.GShanBi}});
    out += SkillsLines(m);
    out += "</color>";
    return out;
}
