// Bag entries as the player reads them: the coloured name of lists, pickers and spoils, and
// the detail text of the item pop-ups.
#include <optional>
#include <string>
#include <string_view>

#include "core/MyTool.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"

namespace {

// Both public functions return this for a null entry, so a caller gets text to display and never
// has to test the pointer first.
constexpr const char* kNoItem = "物品对象为NULL";

// Looks the part up by id on each call; the result can be null, and both users of this helper test
// for that.
Ref<BuJian> PartOf(const Goods& g) { return BuJianManager::GetBuJianById(g.GBuJianId); }

std::string PartColour(int pinZhi) {
    static const char* const colours[] = {"#4F4F4F", "#006030", "blue", "#9400D3", "#FF4500"};
    // Grades run from 1 to 5 and index the array one lower: grade 3 reads colours[2], "blue",
    // while 0 or 6 gives an empty string instead of reading outside the array.
    if (pinZhi < 1 || pinZhi > 5) return {};
    return colours[pinZhi - 1];
}

// Equipment carries its grade only as the leading word of its name, so rfind with position 0
// accepts a match at the start and ignores the same word further in.
std::string EquipmentColour(const std::string& name) {
    struct Start {
        const char* word;
        const char* colour;
    };
    static const Start starts[] = {{"白色", "#4F4F4F"}, {"绿色", "#006030"}, {"蓝色", "blue"}, {"紫色", "#9400D3"}};
    for (const Start& s : starts)
        if (name.rfind(s.word, 0) == 0) return s.colour;
    return {};
}

// The grade digit a bag view of follower equipment keeps in its description; 0 when it is none.
int GradeOf(const std::string& desc) {
    std::string_view t = desc;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // Nine digits at most keep the sum below within int: 999999999 fits, ten digits might not. A
    // description of spaces alone ends here too.
    if (t.empty() || t.size() > 9) return 0;
    int v = 0;
    for (char c : t) {
        // One character that is not a digit voids the whole text, so "-3" and "3 4" both give 0,
        // while " 4 " was trimmed and gives 4.
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string ColourOf(const Goods& g) {
    const std::string& sort = g.GSort;
    if (sort == "消耗") return "#A23400";
    if (sort == "材料") return "#737300";
    if (sort == "任务") return "#E800E8";
    if (sort == "其它") return "#984B4B";
    if (sort == "部件") {
        const Ref<BuJian> part = PartOf(g);
        return part ? PartColour(part->BPinZhi) : std::string();
    }
    if (sort == "装备") return EquipmentColour(g.GName);
    if (sort == "随从装备") return MyTool::GetColorByPinZhi(GradeOf(g.GDesc));
    return {};
}

// Builds the lines that only parts have, each starting with its own line break so the block can be
// appended directly after the description or the name.
std::string PartBlock(const BuJian& b, const std::string& h) {
    std::string t = "\n尺寸：<color=" + h + ">" + b.BChiCun + "</color>  负荷：<color=red>" + std::to_string(b.BFuHe) +
                    "</color>";
    if (b.BPaiYiValue > 0) t += "\n排异：<color=red>" + std::to_string(b.BPaiYiValue) + "</color>  消除排异值才能起作用";
    t += "\n强化：<color=" + h + ">" + std::to_string(b.BQiangHuaValue) + "</color> / <color=" + h + ">" +
         std::to_string(BuJianManager::GetBuJianQiangHuaNeedValue(b.BChiCun)) + "</color>";
    // The affix list may be unset and may hold null entries; both are skipped without leaving an
    // empty line.
    if (b.BSkill_BeiDongList) {
        for (const auto& s : *b.BSkill_BeiDongList)
            if (s) t += "\n词缀：<color=#005757>" + s->SkillName + "</color>";
    }
    return t;
}

}  // namespace

std::string GoodsManager::GetGoodsShowNameByGoodsObj(const Ref<Goods>& gObj, bool isShowCount) {
    if (!gObj) return kNoItem;
    const Goods& g = *gObj;
    std::string t = "<color=" + ColourOf(g) + ">" + g.GName + "</color>";
    // The level goes after the closing colour tag, and its capital L is what the detail text
    // searches for.
    if (g.GSort == "装备" || g.GSort == "部件") t += " L" + std::to_string(g.GLevel);
    if (isShowCount && g.GCount >= 2) t += " × " + std::to_string(g.GCount);
    return t;
}

std::string GoodsManager::GetGoodsShowMsgByGoodsObj(const Ref<Goods>& gObj, const Ref<BuJian>& bujianObj) {
    if (!gObj) return kNoItem;
    const Goods& g = *gObj;
    const bool isGear = g.GSort == "随从装备";
    if (isGear) {
        // A bag view of a piece that is only made when the spoils are granted has no piece to
        // describe yet; it gets the plain text below, without its grade digit as description.
        if (const Ref<SuiCong> piece = GetGoods_SuiCongById(g.GId)) return GetGoods_SuiCongShowMsg(piece);
    }
    const std::string c = MyTool::GetColorComText();
    const std::string h = MyTool::GetColorComTuXian();
    std::string t = "类别：<color=" + c + ">" + g.GSort + "</color>";

    // The count is left out here because the detail text adds its own below, highlighted and shown
    // even when it is 1.
    std::string name = GetGoodsShowNameByGoodsObj(gObj, false);
    if (name.find('L') == std::string::npos) name += "<color=" + h + ">L" + std::to_string(g.GLevel) + "</color>";
    t += "\n名称：" + name + " × <color=" + h + ">" + std::to_string(g.GCount) + "</color>";

    const bool isPart = g.GSort == "部件";
    // A part handed in by the caller wins over the lookup by id; for any other sort the argument
    // is ignored.
    const Ref<BuJian> part = isPart ? (bujianObj ? bujianObj : PartOf(g)) : nullptr;
    std::string desc;
    if (isPart) desc = part ? part->BDesc.str() : std::string();
    else if (!isGear) desc = g.GDesc;
    if (!desc.empty()) t += "\n描述：<color=" + c + ">" + desc + "</color>";
    if (part) t += PartBlock(*part, h);
    return "<color=#5B5B5B>" + t + "</color>";
}
