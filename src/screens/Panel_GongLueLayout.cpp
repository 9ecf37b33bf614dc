/*
 * Builds the guide page as a wide form with one scroll text, filled once at build time. It has no
 * screen class of its own here, so the root is hidden directly.
 */
#include "core/ui/UiKit.h"
#include "core/ui/comScrollText.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "screens/Panel_GongLue.h"
#include "screens/WideForm.h"

namespace {

// The figures are plain text, not taken from the game's rules: if the energy recovery or a level
// limit changes, this page must be edited too.
constexpr const char* kPage =
    "<color=#842B00>探索</color>\n"
    "右侧列出当前区域的探索目标，选中后按“开始探索”进入战斗。目标会按各自的倒计时刷新，离线的时间也会计入。\n\n"
    "<color=#842B00>能量</color>\n"
    "停留在主界面时每10秒恢复1点能量；移动和传送都要消耗能量。\n\n"
    "<color=#842B00>部件</color>\n"
    "点击上方的角色信息可以融合部件。融合大脑后可以带领随从，融合胃后可以制造物品，融合腺体后可以培养融合兽；"
    "等级达到10级后开放魂器。\n\n"
    "<color=#842B00>任务</color>\n"
    "主线任务会指引你找回苍澜灵匣的部件；20级后还会出现支线任务，每15分钟刷新一次。\n\n"
    "<color=#842B00>存档</color>\n"
    "从菜单的“退出”回到开始界面时会保存整个存档，并记下离开的时间。";

}  // namespace

eng::Node& BuildPanel_GongLue(eng::Node& canvas) {
    eng::Node& content = BuildWideForm(canvas, "Panel_GongLue", "攻略", 160.f, 1600.f);
    eng::Node& text = uikit::ScrollText(content, "comScrollText", 40.f, 120.f, 920.f, 1440.f, 36);
    text.GetComponent<comScrollText>()->setCurrTextShow(kPage);
    eng::Node& root = uikit::FormRoot(content);
    root.SetActive(false);
    return root;
}
