/*
 * Shows map details and help pages in one shared box. The first load binds each button to a name
 * from two fixed tables; a tap turns that name into text, from the map catalogue or the help
 * pages, and passes title and text to the box. The tables are also used as captions by the layout,
 * so their order decides both what a button says and what it opens.
 */
#include "screens/Panel_Map.h"

#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/ScrollRect.h"
#include "runs/MapManager.h"
#include "screens/HelpPages.h"
#include "screens/Panel_moveHub.h"

namespace {

// Button groups under "Canvas/Image_content".
constexpr const char* kMapGroup = "Image_maps";
constexpr const char* kHelpGroup = "Image_btns";

std::string LinksText(const Map& m) {
    std::string out;
    // A map without a link list gives an empty string. Null links are skipped, and the separator
    // is added only once something precedes it, so two links read "A、B" with no stray mark.
    if (!m.MLianJieMap) return out;
    for (const auto& link : *m.MLianJieMap) {
        if (!link) continue;
        if (!out.empty()) out += "、";
        out += link->MapName.str();
    }
    return out;
}

std::string RegionText(const Map::QuYu& q) {
    return "\n<color=blue>" + q.QName + "</color><color=#005757>[" + movehub::TanSuoNames(q, true) + "]</color>";
}

}  // namespace

const std::array<const char*, Panel_Map::kMapCount>& Panel_Map::MapNames() {
    // These strings are also the keys for the catalogue lookup, so a changed spelling here would
    // show the failure text.
    static const std::array<const char*, kMapCount> names = {
        "西部荒野", "艾尔文森林", "暮色森林", "赤脊山", "悲伤沼泽", "荆棘谷", "诅咒之地",
        "逆风小径", "灼热峡谷", "燃烧平原", "荒芜之地", "洛克莫丹", "湿地", "阿拉希高地",
        "希尔布莱德丘陵", "辛特兰", "奥特兰克山脉", "西瘟疫之地", "东瘟疫之地", "黑石山"};
    return names;
}

const std::array<const char*, Panel_Map::kHelpCount>& Panel_Map::HelpTitles() {
    static const std::array<const char*, kHelpCount> titles = {"物品掉落信息", "部件掉落信息", "技能信息说明",
                                                               "游戏机制说明", "其它补充信息", "副本BOSS信息"};
    return titles;
}

void Panel_Map::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    tran_msg = eng::NodeRef(uifind::NodeAt(c, "Image_Msg"));
    const eng::Node& maps = uifind::NodeAt(c, kMapGroup);
    for (int i = 0; i < kMapCount; ++i) {
        // Copied into the click handler as a string. Index 0 belongs to "one_map_btn1", so the
        // number in the node name is one higher.
        const std::string name = MapNames()[static_cast<std::size_t>(i)];
        uikit::Bind(uifind::Need<eng::Button>(maps, "one_map_btn" + std::to_string(i + 1)),
                    [this, name] { loadMsg(name); });
    }
    const eng::Node& help = uifind::NodeAt(c, kHelpGroup);
    for (int i = 0; i < kHelpCount; ++i) {
        const std::string title = HelpTitles()[static_cast<std::size_t>(i)];
        uikit::Bind(uifind::Need<eng::Button>(help, "Image_btn" + std::to_string(i + 1)),
                    [this, title] { loadOtherMsg(title); });
    }
}

void Panel_Map::LoadMap() {
    // The box reference doubles as the sign that the buttons are already bound.
    if (!tran_msg) FindWidgets();
    if (eng::Node* box = tran_msg.get()) box->SetActive(false);
}

std::string Panel_Map::GetMapMsgText(const std::string& mapName) {
    std::string text = "<color=#4F4F4F>";
    // An unknown name still returns a complete text with its color tag closed, so the box can show
    // the failure like any other message.
    if (const Ref<Map> m = MapManager::GetMapByName(mapName)) {
        text += "地图链接：<color=#4B0091>" + LinksText(*m) + "</color>\n区域信息：";
        if (m->MQuYuList)
            for (const auto& q : *m->MQuYuList)
                if (q) text += RegionText(*q);
    } else {
        text += "读取地图信息失败！";
    }
    return text + "</color>";
}

void Panel_Map::ShowBox(const std::string& title, const std::string& text) {
    eng::Node* box = tran_msg.get();
    if (!box) return;
    box->SetActive(true);
    uifind::Need<eng::Text>(*box, "showTitle").text = title;
    // The handler holds a node reference and checks it at the click, so it does not touch a box
    // that has since been destroyed.
    eng::NodeRef self(*box);
    uikit::Bind(uifind::Need<eng::Button>(*box, "Image_close"), [self] {
        if (eng::Node* n = self.get()) n->SetActive(false);
    });
    // The text goes in before the scroll position is reset; the same node must carry both the text
    // component and the ScrollRect.
    uifind::Need<comScrollText>(*box, "comScrollText").setCurrTextShow(text);
    // The box is shared by every map and page; each opens at its top, not where the last was left.
    uifind::Need<eng::ScrollRect>(*box, "comScrollText").ScrollTo({0.f, 0.f});
}

void Panel_Map::loadMsg(const std::string& mapName) { ShowBox(mapName, GetMapMsgText(mapName)); }

void Panel_Map::loadOtherMsg(const std::string& showTitle) { ShowBox(showTitle, helppages::GetPageText(showTitle)); }

std::string Panel_Map::GetFuBenBossMsgByName(const std::string& fName) { return helppages::GetFuBenBossMsgByName(fName); }
