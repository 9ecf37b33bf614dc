/*
 * Builds the node tree of the start scene in code: a full-screen start page with one row per save
 * slot, three hidden information panels, the shared dialogs and the sound player. Nodes are
 * created by fixed names and pixel positions, and the behaviour is left to the Panel_begin
 * component added to the finished page. The names are therefore what ties this layout to code
 * elsewhere, and should not be changed on one side alone.
 */
#include "screens/BeginScene.h"

#include <string>

#include "core/AudioManager.h"
#include "core/ErrorLogOnGUIMyTools.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_begin.h"

namespace {

using uikit::Colors;

constexpr eng::Color kBackground{236, 226, 204, 255};
constexpr eng::Color kAccent{150, 40, 30, 255};

// One slot row: its summary on the left, its button on the right.
void SlotRow(eng::Node& content, int index) {
    // Slots count from 1 and rows are 215 apart with a height of 190, leaving a gap of 25. Slot 1
    // starts at 430, slot 2 at 645; a slot 5 runs from 1290 to 1480, just above the quit button at
    // 1540.
    const float top = 430.f + static_cast<float>(index - 1) * 215.f;
    eng::Node& row = uikit::Panel(content, "Image_cundang" + std::to_string(index), 110.f, top, 860.f, 190.f);
    // The label starts as an empty slot's text, so the row reads correctly even before a save's
    // summary replaces it.
    uikit::Label(row, "comText", 40.f, 15.f, 520.f, 160.f, Panel_begin::SlotPrefix(index) + "未建档", 42,
                 eng::TextAnchor::MiddleLeft);
    uikit::ButtonNode(row, "comButton", 600.f, 40.f, 220.f, 110.f, "进 入", 44);
}

void BuildStartScreen(eng::Node& canvas) {
    eng::Node& screen = uikit::Fill(canvas, "Panel_begin");
    screen.AddComponent<eng::Image>(kBackground);
    eng::Node& content = uikit::Fill(screen, "Image_content");
    eng::Node& title = uikit::Label(content, "showTitle", 0.f, 150.f, 1080.f, 180.f, "苍澜灵匣", 120);
    title.GetComponent<eng::Text>()->color = kAccent;
    uikit::Label(content, "showSubTitle", 0.f, 320.f, 1080.f, 70.f, "选择一个存档，开始寻回散落的部件", 36);
    for (int i = 1; i <= Panel_begin::kSlotCount; ++i) SlotRow(content, i);
    uikit::ButtonNode(content, "comButton_tuichu", 390.f, 1540.f, 300.f, 110.f, "退出游戏", 44);
    uikit::ButtonNode(content, "showBanHao", 80.f, 1740.f, 280.f, 90.f, "版本信息", 36);
    uikit::ButtonNode(content, "showGongZuoShi", 400.f, 1740.f, 280.f, 90.f, "关于我们", 36);
    uikit::ButtonNode(content, "showYinSiZhengCe", 720.f, 1740.f, 280.f, 90.f, "隐私政策", 36);
    // Added after the child nodes, so the rows and buttons already exist when the component joins
    // the tree.
    screen.AddComponent<Panel_begin>();
}

// A hidden information panel closed by its own button.
void InfoPanel(eng::Node& canvas, const char* name, const char* title, const char* text) {
    eng::Node& root = uikit::Fill(canvas, name);
    root.AddComponent<eng::Image>(Colors().dim);
    // While the panel is shown, its full-screen root takes the pointer, so the slot buttons behind
    // it cannot be pressed.
    root.blocksPointer = true;
    eng::Node& body = uikit::Panel(root, "Image_content", 90.f, 460.f, 900.f, 900.f);
    eng::Node& t = uikit::Label(body, "showTitle", 40.f, 24.f, 820.f, 90.f, title, 50);
    t.GetComponent<eng::Text>()->color = Colors().title;
    uikit::ScrollText(body, "comScrollText", 50.f, 140.f, 800.f, 720.f);
    // The text lives on the scroll view's inner content node, so it is reached by path; if that
    // node or its Text is absent the panel simply stays without text.
    if (eng::Node* label = body.Find("comScrollText/Viewport/Content")) {
        if (auto* txt = label->GetComponent<eng::Text>()) txt->text = text;
    }
    // Placed in root coordinates, not inside the box: the box spans 90 to 990 across and starts at
    // 460, so 880, 476 falls in its top right corner.
    uikit::FormClose(root, 880.f, 476.f);
    root.SetActive(false);
}

}  // namespace

void BuildBeginScene(eng::Scene& scene) {
    eng::Node& canvas = scene.CreateRoot("Canvas");
    canvas.rect().StretchToParent();
    BuildStartScreen(canvas);
    // The panels are created after the start screen, as later children of the same canvas, so that
    // they lie over it when shown.
    InfoPanel(canvas, "Panel_edition", "版本信息",
              "苍澜灵匣\n版本 1.0\n\n一款单机放置角色扮演游戏：作为一件失去部件的上古灵匣，探索世界、"
              "收服随从、寻回并强化自己的部件。");
    InfoPanel(canvas, "Panel_about", "关于我们",
              "苍澜灵匣由一个小小的独立制作组完成。\n\n感谢每一位玩家的耐心与陪伴。");
    InfoPanel(canvas, "Panel_yinSiZhengCe", "隐私政策",
              "本游戏在本机运行，不收集、不上传任何个人信息。\n\n五个存档都保存在本机的数据文件夹里，"
              "只有你自己能够读取和删除。\n\n游戏唯一的网络访问，是向一个公开的网站请求当前时间"
              "（只读取应答里的日期），用来计算离线的时间。");
    PlaceCommonDialogs(canvas);
    AudioManager::Create(&canvas);
    // The first scene holds the error-log hook, so errors are kept from the very start.
    canvas.AddComponent<ErrorLogOnGUIMyTools>();
}
