/*
 * Turns tasks into colour-tagged text for display, in a short form for lists and a long form for
 * one task. Both forms share the type colour and the name with level, and both read progress from
 * the live bag and kill counts at the moment of the call. Nothing is changed, and a null task
 * gives an empty string.
 */
#include "core/MyTool.h"
#include "progression/WorkDetail.h"
#include "progression/WorkManager.h"

std::string WorkManager::GetColorByWorkType(const std::string& wType) {
    if (wType == "主线") return "#9400D3";
    if (wType == "其它") return "#003D79";
    return "";
}

std::string WorkManager::GetWorkNameByWorkObj(const Ref<Work>& currWork) {
    if (!currWork) return "";
    // A side task is stored three levels below the player it was drawn for, so adding 3 restores
    // that level: drawn at 23, stored as 20, shown as L23. The sum is done in a wider type so that
    // a very large level cannot overflow.
    return currWork->WName + " L" + std::to_string(static_cast<long long>(currWork->WLevel_min) + 3);
}

std::string WorkManager::GetOneWorkSimpleShow(const Ref<Work>& currWork, bool isSelect) {
    if (!currWork) return "";
    std::string s = "<color=" + GetColorByWorkType(currWork->WType) + ">" + currWork->WType + "</color>";
    // The tag follows the needs as they stand now, through CheckWorkIsDown, and not the stored
    // WState.
    s += CheckWorkIsDown(currWork) ? "[<color=#006030>已完成</color>]" : "[<color=#842B00>未完成</color>]";
    s += "\n<color=" + std::string(isSelect ? "red" : "#003E3E") + ">" + GetWorkNameByWorkObj(currWork) + "</color>";
    return s;
}

std::string WorkManager::GetOneWorkDetialShow(const Ref<Work>& currWork) {
    if (!currWork) return "";
    const Work& w = *currWork;
    std::string s = "类型：<color=" + GetColorByWorkType(w.WType) + ">" + w.WType + "</color>";
    s += "\n名称：<color=#003E3E>" + GetWorkNameByWorkObj(currWork) + "</color>";
    s += "\n描述：<color=" + MyTool::GetColorComText() + ">" + w.WMiaoShu + "</color>";
    if (w.WGoodsNeedList) {
        for (const auto& line : *w.WGoodsNeedList) {
            if (!line) continue;
            const Ref<Goods> held = workdetail::FirstBagEntry(line->GoodsName);
            // The held count is not capped at the need, so 25 fragments for a need of 20 read "25
            // / 20"; with no bag entry it reads 0.
            s += "\n需求：<color=#842B00>" + line->GoodsName + " × " + std::to_string(held ? held->GCount : 0) +
                 " / " + std::to_string(line->CountNeed) + "</color>";
        }
    }
    if (w.WJiShaList) {
        for (const auto& line : *w.WJiShaList) {
            if (!line) continue;
            s += "\n击杀：<color=#EA0000>" + line->GuaiWuName + " × " + std::to_string(line->CountDone) + " / " +
                 std::to_string(line->CountNeed) + "</color>";
        }
    }
    if (w.WGoodsJiangLiList) {
        for (const auto& line : *w.WGoodsJiangLiList) {
            if (!line) continue;
            s += "\n奖励：<color=#006030>" + line->GoodsName + " × " + std::to_string(line->CountNeed) + "</color>";
        }
    }
    return s;
}
