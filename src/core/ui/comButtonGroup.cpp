/*
 * Turns the active children of a node into a row of buttons of which one is selected. A load
 * collects the captions into dic_text and binds the clicks; a click then updates the selected
 * text, its index and the colours before it calls the loader's callback. The index counts entries
 * of dic_text, so children that the load skipped do not shift it.
 */
#include "core/ui/comButtonGroup.h"

#include "core/AudioManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace {

bool HasCaption(const comButtonGroup& g, const std::string& caption) {
    for (const auto& [c, label] : g.dic_text)
        if (c == caption) return true;
    return false;
}

}  // namespace

void comButtonGroup::LoadButtonGroup(std::function<void(const std::string&)> callback) {
    dic_text.clear();
    for (const auto& child : node().children()) {
        if (!child->activeSelf()) continue;
        auto* btn = child->GetComponent<eng::Button>();
        eng::Node* labelNode = child->Find("Text");
        auto* label = labelNode ? labelNode->GetComponent<eng::Text>() : nullptr;
        if (!btn || !label) continue;
        // Captions are read without tags, so a group coloured by an earlier load finds them again.
        const std::string caption = MyTool::RemoveStripHtml(label->text);
        // Captions are the keys of the group: a second button with the same caption is neither
        // listed nor bound here.
        if (HasCaption(*this, caption)) continue;
        dic_text.emplace_back(caption, eng::ComponentRef<eng::Text>(label));
        uikit::Bind(*btn, [this, caption, callback] {
            AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
            currSelectBtnText = caption;
            // Searches for currSelectBtnText, so that is set first; the callback comes last
            // because comTabPanel reads the index in it.
            SaveCurrActiveBtnIndex();
            SetBtnActive(caption);
            if (callback) callback(caption);
        });
    }
    if (!dic_text.empty()) {
        currSelectBtnText = dic_text.front().first;
        SetBtnActive(currSelectBtnText);
    }
}

void comButtonGroup::SetBtnActive(const std::string& btnText) {
    // An unknown caption leaves the colours as they are instead of greying the whole row.
    if (!HasCaption(*this, btnText)) return;
    for (const auto& [caption, ref] : dic_text) {
        eng::Text* label = ref.get();
        if (!label) continue;
        label->text = (caption == btnText ? "<color=red>" : "<color=#6C6C6C>") + caption + "</color>";
    }
}

void comButtonGroup::SaveCurrActiveBtnIndex() {
    for (std::size_t i = 0; i < dic_text.size(); ++i) {
        if (dic_text[i].first == currSelectBtnText) {
            currSelectBtnIndex = static_cast<int>(i);
            return;
        }
    }
}
