/*
 * Start prepares everything a slot click relies on: bound buttons, loaded content, the stage skill
 * makers and a background load of "Main" that is held back. A click then goes through
 * DoBeginCunDang, which reads the slot first and releases the scene only if that worked. Slots are
 * numbered from 1, and the key "cundang" plus that number links a button, its summary and its
 * save.
 */
#include "screens/Panel_begin.h"

#include <array>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "rules/SkillManager.h"

namespace {

// One numeral per slot, in slot order. An entry left out would be a null pointer, so this list has
// to grow with kSlotCount.
constexpr std::array<const char*, Panel_begin::kSlotCount> kSlotNumbers = {"一", "二", "三", "四", "五"};

}  // namespace

std::string Panel_begin::SlotPrefix(int slotIndex) {
    if (slotIndex < 1 || slotIndex > kSlotCount) return "";
    return std::string("<color=#336666>存档") + kSlotNumbers.at(static_cast<std::size_t>(slotIndex - 1)) + "</color>";
}

// Returns the address of the member so that FindWidgets can assign through it. The index runs from
// 1 to kSlotCount; at() throws for anything else.
eng::ComponentRef<eng::Button>* Panel_begin::SlotButton(int i) {
    std::array<eng::ComponentRef<eng::Button>*, kSlotCount> all = {&btn1, &btn2, &btn3, &btn4, &btn5};
    return all.at(static_cast<std::size_t>(i - 1));
}

eng::ComponentRef<eng::Text>* Panel_begin::SlotText(int i) {
    std::array<eng::ComponentRef<eng::Text>*, kSlotCount> all = {&text_btn1, &text_btn2, &text_btn3, &text_btn4,
                                                                &text_btn5};
    return all.at(static_cast<std::size_t>(i - 1));
}

void Panel_begin::FindWidgets() {
    for (int i = 1; i <= kSlotCount; ++i) {
        const std::string slot = "Image_content/Image_cundang" + std::to_string(i);
        *SlotButton(i) = uifind::Ref<eng::Button>(node(), slot + "/comButton");
        *SlotText(i) = uifind::Ref<eng::Text>(node(), slot + "/comText");
        // Captured by value below, because this string is gone when the loop turn ends while the
        // click handler lives on.
        const std::string name = "cundang" + std::to_string(i);
        uikit::Bind(**SlotButton(i), [this, name] { DoBeginCunDang(name); });
    }
    btn_tuichu = uifind::Ref<eng::Button>(node(), "Image_content/comButton_tuichu");
    btn_banben = uifind::Ref<eng::Button>(node(), "Image_content/showBanHao");
    btn_about = uifind::Ref<eng::Button>(node(), "Image_content/showGongZuoShi");
    btn_yinSiZhengZe = uifind::Ref<eng::Button>(node(), "Image_content/showYinSiZhengCe");
    uikit::Bind(*btn_tuichu, [] { MyTool::QuitGame(); });
    uikit::Bind(*btn_banben, [this] { OpenAndGetForm("Panel_edition"); });
    uikit::Bind(*btn_about, [this] { OpenAndGetForm("Panel_about"); });
    uikit::Bind(*btn_yinSiZhengZe, [this] { OpenAndGetForm("Panel_yinSiZhengCe"); });
}

void Panel_begin::ShowSummaries() {
    const StrDict summaries = MyTool::GetCunDangDicListMsgAll();
    for (int i = 1; i <= kSlotCount; ++i) {
        // A slot without an entry in the summaries gives null here and is captioned "未建档".
        const Str* summary = summaries->find("cundang" + std::to_string(i));
        (*SlotText(i))->text = SlotPrefix(i) + (summary ? summary->str() : std::string("未建档"));
    }
}

void Panel_begin::Start() {
    if (!btn1) FindWidgets();
    BaseManager::LoadBaseMessage();
    // The stages build their boss skills through the skill factory once the content is there.
    SkillManager::InstallStageSkillMakers();
    ShowSummaries();
    _LoadScene = eng::LoadSceneAsync("Main");
    // Keeps "Main" from taking over as soon as it has loaded, before a slot has been chosen.
    if (_LoadScene) _LoadScene->allowSceneActivation = false;
}

void Panel_begin::DoBeginCunDang(const std::string& cunDangName) {
    const CunDangManager::SlotStartResult started = CunDangManager::LoadChuShiMessage(cunDangName);
    // Returning here leaves "Main" held, so the player can still pick another slot.
    if (!started.ok) {
        OpenMessageForm_duan(started.message, "存档无法打开", 0);
        return;
    }
    if (_LoadScene) {
        _LoadScene->allowSceneActivation = true;
    } else {
        // Without a background load to release, the scene is loaded directly.
        eng::LoadScene("Main");
    }
}
