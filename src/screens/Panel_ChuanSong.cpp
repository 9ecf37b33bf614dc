/*
 * Shows the player's remaining scrolls and, with fused wings, a way to flight. A load stores the
 * hub and callback, sets the wing text and button, then rebuilds the rows. Each row's button leads
 * to the map or the dungeon handler by the type it was listed under.
 */
#include "screens/Panel_ChuanSong.h"

#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "screens/Panel_FeiXing.h"

namespace {

// The one place whose row also shows the player's UJinGuZhiLiSort in brackets.
constexpr const char* kJinGuJuanZhou = "传送卷轴-安其拉废墟";

}  // namespace

void Panel_ChuanSong::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    text_show = uifind::Ref<eng::Text>(c, "showMsg");
    btn_fly = uifind::Ref<eng::Button>(c, "comButton");
}

void Panel_ChuanSong::LoadChuanSongMessage(MoveHub class_main_, std::function<void()> callback_) {
    if (!btn_fly) FindWidgets();
    class_main = std::move(class_main_);
    callback = std::move(callback_);
    if (const Ref<BuJian> wings = movehub::FirstFusedPart("翅膀")) {
        text_show->text = "当前翅膀：" + wings->BName.str();
        btn_fly->node().SetActive(true);
        uikit::Bind(*btn_fly, [this] {
            // class_main is read at the click, so flight gets the hub stored by the latest load.
            OpenAndGetFormClass<Panel_FeiXing>("Panel_FeiXing").LoadFeiXingMessage(class_main);
            node().SetActive(false);
        });
    } else {
        text_show->text = "如果装备了翅膀，就可以飞过去";
        btn_fly->node().SetActive(false);
    }
    eng::Node* content = tran_content.get();
    if (!content) return;
    XiaoHuiAllChildObj_fromPool(*content);
    // Tested after the clearing, so without a user the list stands empty instead of keeping old
    // rows; AddRows relies on this test.
    if (!CunDangManager::currUserObj || !CunDangManager::currUserObj->UChuanSongList) return;
    AddRows(kDiTu, "#003E3E");
    AddRows(kFuBen, "#4B0091");
}

void Panel_ChuanSong::AddRows(const std::string& cType, const char* colour) {
    const User& user = *CunDangManager::currUserObj;
    for (const Ref<User::UChuanSong>& charge : *user.UChuanSongList) {
        // Used-up charges stay in the user's list and are merely not shown.
        if (!charge || charge->CCount <= 0 || charge->CType != cType) continue;
        std::string label = "<color=" + std::string(colour) + ">" + charge->CType + "</color>" + "   <color=#842B00>" +
                            charge->CPlace + "</color>" + " <color=blue>× " + std::to_string(charge->CCount) +
                            "</color>";
        if (charge->CPlace == kJinGuJuanZhou) label += " <color=#5B00AE>[" + user.UJinGuZhiLiSort + "]</color>";
        const bool diTu = cType == kDiTu;
        // The row keeps its own Ref to the charge, so a use lowers the count of the user's record
        // itself.
        movehub::AddXuanZeRow(*this, *tran_content.get(), label, [this, charge, diTu] {
            if (diTu)
                DoDiTuJuanZhou(charge);
            else
                DoFuBenJuanZhou(charge);
        });
    }
}
