/*
 * Lists the materials a deed needs and takes them from the bag when the player submits. Each load
 * resets isHas and dic_del, and NeedLine fills them while it writes the text lines. TiJiao later
 * acts on those two members alone, so the check and the removal use the same stacks.
 */
#include "screens/Panel_TiJiaoCaiLiao.h"

#include <utility>

#include "core/ui/UiFind.h"
#include "core/ui/UiKit.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/GoodsManager.h"

void Panel_TiJiaoCaiLiao::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_title = uifind::Ref<eng::Text>(c, "showTitle");
    text_content = uifind::Ref<comScrollText>(c, "comScrollText");
    btn_tijiao = uifind::Ref<eng::Button>(c, "comButton2");
    // Closing does the same whatever is loaded, so it is bound once here; the submit button
    // carries the opener's callback and is bound again at each load.
    auto& close = uifind::Need<eng::Button>(c, "comButton1");
    close.onClick.RemoveAllListeners();
    close.onClick.AddListener([this] { node().SetActive(false); });
}

void Panel_TiJiaoCaiLiao::LoadTiJiaoCaiLiaoMessage(const IntDict& dic_need, std::function<void()> callback,
                                                   const std::string& currTitle) {
    isHas = true;
    dic_del = NewDict<int>();
    // The submit button's reference doubles as the sign that the widgets were found, so this has
    // to run before the button is used.
    if (!btn_tijiao) FindWidgets();
    btn_tijiao->onClick.RemoveAllListeners();
    btn_tijiao->onClick.AddListener([this, cb = std::move(callback)] { TiJiao(cb); });
    text_title->text = currTitle;

    std::string text;
    bool first = true;
    // Without a map the text is empty and isHas stays true, so submitting takes nothing and just
    // runs the callback.
    if (dic_need)
        for (const auto& [kind, count] : *dic_need) {
            text += (first ? "" : "\n") + NeedLine(kind, count);
            first = false;
        }
    text_content->setCurrTextShow(text);
}

// Only the first stack counts. Needing 3 with a first stack of 2 shows a red 2 and clears isHas,
// even if a later stack holds 5. With a first stack of 4 it shows a green 4 and notes 3 to be
// taken.
std::string Panel_TiJiaoCaiLiao::NeedLine(const std::string& kind, int count) {
    std::string line = "<color=#842B00>" + kind + "</color> × <color=blue>" + std::to_string(count) + "</color>";
    // An empty kind is no filter to the bag query, so it would match the first entry of any kind.
    const auto stacks = kind.empty() ? nullptr : GoodsManager::GetGoodsListByTiaoJian(0, "", kind);
    const Ref<Goods> stack = stacks && !stacks->empty() ? stacks->front() : nullptr;
    if (!stack) {
        isHas = false;
        return line + " / <color=#CE0000>0</color>";
    }
    if (stack->GCount < count) {
        isHas = false;
        return line + " / <color=#CE0000>" + std::to_string(stack->GCount) + "</color>";
    }
    // A count below 1 takes nothing; handing it on would put items back in the bag.
    if (count >= 1) dic_del->Set(stack->GId, count);
    return line + " / <color=#006030>" + std::to_string(stack->GCount) + "</color>";
}

// A shortage only warns and leaves the dialog open. Otherwise the materials are gone before the
// callback runs, so the opener's refresh already sees the reduced bag.
void Panel_TiJiaoCaiLiao::TiJiao(const std::function<void()>& callback) {
    if (!isHas) {
        OpenWaringForm("需要的材料不够！", 0, 1.5f);
        return;
    }
    GoodsManager::DelGoodsList(dic_del);
    // Copied first: the callback may load this dialog again and replace the one it runs from.
    const auto cb = callback;
    if (cb) cb();
    node().SetActive(false);
}

eng::Node& BuildPanel_TiJiaoCaiLiao(eng::Node& canvas) {
    eng::Node& root = uikit::ScrollTextForm(canvas, "Panel_TiJiaoCaiLiao", "", "关 闭", "提 交");

    return uikit::HiddenWith<Panel_TiJiaoCaiLiao>(root);
}
