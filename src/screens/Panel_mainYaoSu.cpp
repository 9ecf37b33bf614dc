// The hub's points: one row per point name of the region, the point box of the selected one,
// and the start button that explores it or moves through a teleport array (Panel_ChuanSongZhen).
#include <string>

#include "core/AudioManager.h"
#include "core/MyTool.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "runs/MapManager.h"
#include "screens/Panel_ChuanSongZhen.h"
#include "screens/Panel_main.h"
#include "screens/Panel_mainRows.h"

namespace {

bool SameName(const Ref<Map::TanSuoObj_Save>& a, const Ref<Map::TanSuoObj_Save>& b) {
    return a && b && a->TName.str() == b->TName.str();
}

}  // namespace

void Panel_main::LoadCurrYaoSuMessage() {
    const List<Ref<Map::TanSuoObj_Save>> points = MapManager::GetTanSuoObj_SaveListByQuYuObj(currQuYu);
    dic_YaoSuShow_text.clear();
    dic_YaoSuShow_img.clear();
    // A selected frame must not travel with its row to the next screen that pools it.
    for (const auto& child : tran_content_yaosu->children())
        if (auto* img = child->GetComponent<eng::Image>()) img->color = border_black;
    XiaoHuiAllChildObj_fromPool(*tran_content_yaosu);
    for (const auto& p : *points) {
        if (!p || dic_YaoSuShow_text.count(p->TName.str()) || dic_YaoSuShow_img.count(p->TName.str())) continue;
        eng::Node& row = CreateGameObj_fromPool(kObjPrefab, *tran_content_yaosu);
        dic_YaoSuShow_text[p->TName.str()] = eng::ComponentRef<eng::Text>(row.Find("comText")->GetComponent<eng::Text>());
        dic_YaoSuShow_img[p->TName.str()] = eng::ComponentRef<eng::Image>(row.GetComponent<eng::Image>());
        mainrows::Bind(row, [this, p] {
            currTanSuo = p;
            AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
            LoadCurrYaoSuShow();
        });
    }
    LoadCurrYaoSuShow();
}

void Panel_main::LoadCurrYaoSuShow() {
    const List<Ref<Map::TanSuoObj_Save>> points = MapManager::GetTanSuoObj_SaveListByQuYuObj(currQuYu);
    // A point that left the region (explored, or gone with a refresh) is no longer selected.
    bool stillThere = false;
    for (const auto& p : *points) stillThere = stillThere || p == currTanSuo;
    if (!stillThere) currTanSuo = nullptr;
    for (const auto& p : *points) LoadCurrYaoSuShowOne(p);
    LoadYaoSuBox();
}

void Panel_main::LoadCurrYaoSuShowOne(const Ref<Map::TanSuoObj_Save>& currYaoSu) {
    if (!currYaoSu) return;
    const std::string& name = currYaoSu->TName.str();
    const auto img = dic_YaoSuShow_img.find(name);
    if (img != dic_YaoSuShow_img.end() && img->second) img->second->color = SameName(currTanSuo, currYaoSu) ? border_red : border_black;
    const auto label = dic_YaoSuShow_text.find(name);
    if (label == dic_YaoSuShow_text.end() || !label->second) return;
    eng::Node& row = *label->second->node().parent();
    mainrows::SetLabel(row, MapManager::GetOneTanSuoObj_SaveShowName(currYaoSu));
}

void Panel_main::LoadYaoSuBox() {
    eng::Node& start = btn_beginTanSuo->node();
    btn_beginTanSuo->onClick.RemoveAllListeners();
    if (!currTanSuo) {
        quyu_text_down->text = "<color=#5B5B5B>没选中任何目标</color>";
        start.SetActive(false);
        return;
    }
    quyu_text_down->text = "目标：" + MapManager::GetOneTanSuoObj_SaveShowName(currTanSuo) + "\n类型：<color=" +
                           MyTool::GetColorComText() + ">" + currTanSuo->TType.str() + "</color>\n评估：暂未开发";
    start.SetActive(true);
    btn_beginTanSuo->onClick.AddListener([this] { DoBeginSelected(); });
}

void Panel_main::DoBeginSelected() {
    // The list may have changed under the box since it was drawn (an exploration elsewhere, a
    // refresh): only a point still standing in the region starts.
    LoadCurrYaoSuShow();
    if (!currTanSuo) return;
    if (currTanSuo->TType.str() == chuansongzhen::kType) {
        chuansongzhen::DoChuanSongZhen(*this, *currTanSuo, GetMoveHub());
    } else {
        BeginTanSuo(currTanSuo);
    }
}
