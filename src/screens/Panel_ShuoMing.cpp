/*
 * Walks a new player through the hub one step at a time. currIndex selects both the blinking area
 * and its explanation: Awake hides the areas and starts step 0, Update toggles the current area,
 * and a repeating call types the text. isReadEnd ties typing to tapping: StartShowText clears it,
 * EndTyping sets it, and OnTap ignores taps until then. An accepted tap starts the next step or,
 * on the last one, hides the overlay.
 */
#include "screens/Panel_ShuoMing.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "screens/JuQingTyping.h"

namespace {

// Starting, cancelling and querying the typing call all go by this one name.
constexpr const char* kTypingCall = "ShowTextOneByOne";

// The guide's steps: the hub area it lights and what it says about it.
constexpr std::array<std::pair<const char*, const char*>, 6> kSteps = {{
    {"Canvas/Image_quyu", "这里显示的是当前地图的所有区域，可点击其它区域进行移动"},
    {"Canvas/Image_myMessage", "这里显示的是当前角色的信息，点击之后可以查看更多详细信息"},
    {"Canvas/Image_xiaoxiBtn", "这是一个消息切换按钮，点击之后在底部的消息窗和菜单栏回来切换"},
    {"Canvas/Image_TanSuoList", "这里是当前区域的所有可探索目标，点击之后可在中间的信息栏查看更多详情"},
    {"Canvas/Image_TanSuoMsg", "这里就是中间的信息栏，用于显示当前区域和可探索目标信息，同时还有两个按钮"},
    {"Canvas/Image_xiaoxiMsg", "这里就是底部的消息栏，当点击消息视图切换时可转换为菜单栏"},
}};

}  // namespace

void Panel_ShuoMing::Awake() {
    list_imgName.clear();
    list_shuoming.clear();
    dic_img.clear();
    for (const auto& [path, text] : kSteps) {
        list_imgName.emplace_back(path);
        list_shuoming.emplace_back(text);
    }
    currIndex = 0;
    showContent = uifind::Ref<eng::Text>(node(), "Canvas/Image_showText/comText");
    for (const std::string& path : list_imgName) {
        eng::Node& area = uifind::NodeAt(node(), path);
        area.SetActive(false);
        dic_img[path] = eng::NodeRef(area);
    }
    // The whole overlay is the tap target.
    if (eng::Button* tap = node().GetComponent<eng::Button>()) {
        uikit::Bind(*tap, [this] { OnTap(); });
    }
    LoadShow();
    StartShowText();
}

// Null for an index outside the steps or an area absent from dic_img, so callers test the result.
eng::Node* Panel_ShuoMing::CurrArea() const {
    if (currIndex < 0 || currIndex >= static_cast<int>(list_imgName.size())) return nullptr;
    const auto it = dic_img.find(list_imgName[static_cast<std::size_t>(currIndex)]);
    return it == dic_img.end() ? nullptr : it->second.get();
}

void Panel_ShuoMing::LoadShow() {
    if (eng::Node* area = CurrArea()) area->SetActive(!area->activeSelf());
}

void Panel_ShuoMing::Update(float dt) {
    currTotTime += dt;
    if (currTotTime < kBlinkSeconds) return;
    // Reset to zero, not reduced by the interval: a frame of 1.2 seconds causes one toggle, not
    // two.
    currTotTime = 0.f;
    LoadShow();
}

void Panel_ShuoMing::StartShowText() {
    isReadEnd = false;
    currReadIndex = 0;
    wordLength = 0.f;
    // Lower than any count, so for a non-empty text the first typing call writes even zero
    // characters and clears the previous step's explanation.
    lastWordLength = -1;
    const std::size_t i = static_cast<std::size_t>(std::max(currIndex, 0));
    currStr = i < list_shuoming.size() ? list_shuoming[i] : std::string();
    try {
        InvokeRepeating(kTypingCall, 0.0, eng::Time::deltaTime() * 0.01, &Panel_ShuoMing::ShowTextOneByOne);
    } catch (const std::exception& e) {
        // Outside a frame there is no frame time to type by: the explanation appears whole
        // rather than not at all, and the tap that goes on is allowed at once.
        eng::Log::Warning(std::string("新手指引：") + e.what());
        CancelInvoke();
        if (eng::Text* label = showContent.get()) label->text = currStr;
        EndTyping();
    }
}

void Panel_ShuoMing::ShowTextOneByOne() {
    const std::size_t total = juqing::CharCount(currStr);
    if (wordLength < static_cast<float>(total)) {
        // At 0.02 seconds of frame time a call adds 0.1, so a new character appears about every
        // ten calls. The last addition can overshoot, hence the cap at total below.
        wordLength += eng::Time::deltaTime() * kTypeSpeed;
        const std::size_t n = std::min(static_cast<std::size_t>(std::max(wordLength, 0.f)), total);
        if (static_cast<int>(n) > lastWordLength) {
            if (eng::Text* label = showContent.get()) label->text = juqing::TypedPrefix(currStr, n);
            lastWordLength = static_cast<int>(n);
        }
    }
    if (wordLength >= static_cast<float>(total)) {
        CancelInvoke(kTypingCall);
        EndTyping();
    }
}

void Panel_ShuoMing::EndTyping() {
    isReadEnd = true;
    ++currReadIndex;
}

void Panel_ShuoMing::OnTap() {
    if (!isReadEnd) return;
    // With six steps, the tap at index 5 closes the overlay and leaves currIndex where it is.
    if (currIndex >= static_cast<int>(list_imgName.size()) - 1) {
        node().SetActive(false);
        return;
    }
    // Hide before advancing: CurrArea follows currIndex, so the old area would otherwise stay lit.
    // The next area first lights at a later toggle in Update.
    if (eng::Node* area = CurrArea()) area->SetActive(false);
    ++currIndex;
    StartShowText();
}

void Panel_ShuoMing::OnDisable() {
    // Hidden, the overlay neither blinks nor types; an explanation cut short is shown whole so a
    // later showing can still be tapped on.
    if (!IsInvoking(kTypingCall)) return;
    CancelInvoke(kTypingCall);
    if (eng::Text* label = showContent.get()) label->text = currStr;
    EndTyping();
}
