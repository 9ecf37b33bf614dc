// Follower equipment as the bag and the item pop-ups show it: the bag view, the coloured
// name and the detail text.
#include "core/MyTool.h"
#include "progression/GoodsManager.h"
#include "progression/SuiCongTables.h"

// Presents follower equipment to code that expects bag entries or rich text. The view is a fresh
// object, so changing it leaves the piece alone, while its GId still equals the piece's Id and can
// lead back to it.
Ref<Goods> GoodsManager::GetGoodsObjByGoods_SuiCong(const Ref<SuiCong>& sObj) {
    if (!sObj) return nullptr;
    auto view = New<Goods>();
    view->GId = sObj->Id;
    view->GName_base = sObj->GName;
    view->GName = sObj->GName;
    view->GCount = 1;
    view->GLevel = 60;
    view->GBuJianId = "";
    view->GSort = "随从装备";
    // The follower's id is reduced to a flag: 1 for worn, 0 for unworn.
    view->GPosition = sObj->GPosition.IsNullOrEmpty() ? 0 : 1;
    // The grade travels as decimal text because AddGoodsList reads it back from GDesc.
    view->GDesc = std::to_string(sObj->GPinZhi);
    return view;
}

std::string GoodsManager::GetGoods_SuiCongShowName(const Ref<SuiCong>& sObj) {
    if (!sObj) return {};
    return "<color=" + MyTool::GetColorByPinZhi(sObj->GPinZhi) + ">" + sObj->GName + "</color>";
}

std::string GoodsManager::GetGoods_SuiCongShowMsg(const Ref<SuiCong>& sObj) {
    if (!sObj) return {};
    const std::string c = MyTool::GetColorComText();
    const std::string h = MyTool::GetColorComTuXian();
    // The grey colour opened here spans the whole text and is closed only at the return.
    std::string msg = "<color=#4F4F4F>名称：" + GetGoods_SuiCongShowName(sObj) + "\n类别：<color=" + c + ">" +
                      sObj->GSort + "</color>";
    for (const progression::SuiCongBonusLabel& b : progression::SuiCongBonusLabelTable()) {
        const int value = (*sObj).*b.bonus;
        // Bonuses the piece did not get stay off the list.
        if (value > 0) msg += std::string("\n") + b.label + "：<color=" + h + ">" + std::to_string(value) + "</color>";
    }
    return msg + "</color>";
}
