// The rich texts of a part: its coloured name, what its type does, and the detail lines.
#include <array>
#include <string>

#include "core/MyTool.h"
#include "progression/BuJianManager.h"
#include "progression/BuJianTables.h"
#include "rules/SkillManager.h"

namespace {

// Parts have their own quality scale, apart from the follower equipment's.
std::string PinZhiColor(int pinZhi) {
    static const std::array<const char*, 5> colors = {"#4F4F4F", "#006030", "blue", "#9400D3", "#FF4500"};
    // Grades run from 1 to 5 and a part outside that range gets an empty colour. The check has to
    // come before the cast below, because grade 0 would otherwise wrap round to a huge index.
    if (pinZhi < 1 || pinZhi > static_cast<int>(colors.size())) return "";
    // Grade 1 is element 0, so grade 3 gives "blue".
    return colors[static_cast<std::size_t>(pinZhi - 1)];
}

std::string Colored(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
}

std::string TypeText(const BuJian& part) {
    for (const auto& row : progression::BuJianDescTable()) {
        // The first row of the part's type decides the text. A type with no row falls through to
        // the empty text at the end.
        if (part.BType != row.bType) continue;
        if (!row.withValue) return row.before;
        return row.before + Colored(MyTool::GetColorComTuXian(), MyTool::FormatG7(part.BVal)) + row.after;
    }
    return "";
}

std::string PassiveLines(const BuJian& part) {
    const std::string head = "\n被动：<color=#005757>";
    // A second passive replaces the list: when there is one, the names in BSkill_BeiDongList are
    // not shown at all. The dereference below has no null check of its own and relies on
    // HasDiErBeiDong having answered true.
    if (BuJianManager::HasDiErBeiDong(part)) {
        const Skill::Skill_BeiDong& second = *part.BSkill_BeiDong2;
        return head + second.SkillName + MyTool::FormatG7(second.SValue) + "% [" +
               Colored("red", std::to_string(second.SFuHeEWai)) + "] </color>";
    }
    std::string lines;
    if (!part.BSkill_BeiDongList) return lines;
    for (const Ref<Skill::Skill_BeiDong>& s : *part.BSkill_BeiDongList) {
        // Each named skill brings its own heading and leading line break, so two skills give two
        // full lines and an empty list gives no text.
        if (s) lines += head + s->SkillName + "</color>";
    }
    return lines;
}

}  // namespace

std::string BuJianManager::GetBuJianShowNameByBuJianObj(const Ref<BuJian>& bujianObj) {
    if (!bujianObj) return "";
    return Colored(PinZhiColor(bujianObj->BPinZhi), bujianObj->BName) + " " +
           Colored(MyTool::GetColorComTuXian(), "L" + std::to_string(bujianObj->BLevel));
}

std::string BuJianManager::GetBuJianShowDescByBuJianObj(const Ref<BuJian>& bujianObj) {
    if (!bujianObj) return "";
    // The whole sentence is wrapped in the text colour, and TypeText may already have put a
    // coloured value inside it, so the tags nest.
    return Colored(MyTool::GetColorComText(), TypeText(*bujianObj));
}

std::string BuJianManager::GetBuJianShowMessageByBuJianObj(const Ref<BuJian>& bujianObj) {
    if (!bujianObj) return "";
    const BuJian& part = *bujianObj;
    const std::string c = MyTool::GetColorComText();
    const std::string t = MyTool::GetColorComTuXian();
    std::string msg = "部位：" + Colored(c, part.BType);
    msg += "\n名称：" + GetBuJianShowNameByBuJianObj(bujianObj) + " [" + Colored(c, part.BChiCun) + "]";
    msg += "\n负荷：" + Colored("#8B0000", std::to_string(GetBuJianFuHeValue(bujianObj)));
    msg += "\n融合：" + Colored("#8B0000", std::to_string(part.BRongHeCount)) + " 次";
    // The rejection line appears only while the value is above zero; at zero the strengthening
    // line follows the fusion count directly.
    if (part.BPaiYiValue > 0) {
        msg += "\n排异：" + Colored("red", std::to_string(part.BPaiYiValue)) + " 消除排异值才能起作用";
    }
    // Progress reads as value reached / value needed, and the needed value depends on BChiCun
    // alone.
    msg += "\n强化：" + Colored(t, std::to_string(part.BQiangHuaValue)) + " / " +
           Colored(t, std::to_string(GetBuJianQiangHuaNeedValue(part.BChiCun)));
    msg += "\n描述：" + GetBuJianShowDescByBuJianObj(bujianObj);
    // A part without an active skill yields null here and the brackets are left out. With one, its
    // text goes on the description line, since no line break is added.
    if (const Ref<Skill::Skill_ZhuDong> skill = GetBuJianSkillZhuDong(bujianObj)) {
        msg += "(" + SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(skill) + ")";
    }
    // PassiveLines starts each of its lines with a line break, so none is added here.
    return msg + PassiveLines(part);
}
