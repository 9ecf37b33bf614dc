/*
 * Makes the toggles below a node readable and settable by their label texts, for a single choice
 * and for a multiple one. Each load rebuilds itemList from the direct children and replaces the
 * toggles' listeners; the getters and setters then work on that list. The single choice leaves
 * switching the others off to a toggle group, while the multiple choice sets each toggle itself.
 */
#include "core/ui/comToggle.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// The distinct non-empty values of "a,b,,a".
std::vector<std::string> SplitValues(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // A trailing comma puts start at the size, where substr still gives "", which is dropped.
    // "a,b,,a" yields the parts a, b, "" and a, and so the list a, b.
    while (start <= s.size()) {
        const std::size_t comma = s.find(',', start);
        const std::string part = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty() && std::find(out.begin(), out.end(), part) == out.end()) out.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

}  // namespace

std::string ToggleLabelOf(const eng::Toggle& t) {
    const eng::Node* n = t.nodePtr();
    const eng::Node* label = n ? n->Find("Label") : nullptr;
    const auto* text = label ? label->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : std::string();
}

// ---- single choice

void comToggle::LoadToggleGroup_DanXuan(std::string defaultVal, std::function<void(const std::string&)> callback_onCheck) {
    itemList.clear();
    auto* group = node().GetComponent<eng::ToggleGroup>();
    // A later load finds the group made here and uses it again.
    if (!group) group = &node().AddComponent<eng::ToggleGroup>();
    for (const auto& child : node().children()) {
        auto* t = child->GetComponent<eng::Toggle>();
        if (!t) continue;
        // Without a default, the first non-empty label takes its place; defaultVal is passed by
        // value so that it can be filled in here.
        if (defaultVal.empty()) defaultVal = ToggleLabelOf(*t);
        t->SetGroup(group);
        t->onValueChanged.RemoveAllListeners();
        if (callback_onCheck) {
            t->onValueChanged.AddListener([this, callback_onCheck](bool on) {
                // A change of choice also switches another toggle off; only the one going on
                // reports, so that step adds no second call.
                if (on) callback_onCheck(GetCurrToggleValue());
            });
        }
        itemList.emplace_back(t);
    }
    // Runs after the loop because it searches itemList, and by then each toggle has joined the
    // group.
    SetCurrToggleValue(defaultVal);
}

void comToggle::SetCurrToggleValue(const std::string& currVal_) {
    if (currVal_.empty()) return;
    for (const auto& ref : itemList) {
        eng::Toggle* t = ref.get();
        // The first toggle with this label wins; a label that is not found changes nothing.
        if (t && ToggleLabelOf(*t) == currVal_) {
            t->SetIsOn(true);
            return;
        }
    }
}

std::string comToggle::GetCurrToggleValue() const {
    std::string out;
    for (const auto& ref : itemList)
        if (const eng::Toggle* t = ref.get(); t && t->isOn()) out = ToggleLabelOf(*t);
    return out;
}

// ---- multiple choice

void comToggle_duoxuan::LoadToggleGroup_DuoXuan(const std::string& defaultVal,
                                                std::function<void(const std::string&)> callback_onCheck) {
    itemList.clear();
    const std::vector<std::string> on = SplitValues(defaultVal);
    for (const auto& child : node().children()) {
        auto* t = child->GetComponent<eng::Toggle>();
        if (!t) continue;
        // Set before the new listener is attached, so the new callback is not called for the
        // defaults. An empty default switches every toggle off.
        t->SetIsOn(Contains(on, ToggleLabelOf(*t)));
        t->onValueChanged.RemoveAllListeners();
        if (callback_onCheck) {
            t->onValueChanged.AddListener([this, callback_onCheck](bool isOn) {
                // Switching a toggle on reports the labels of all that are on; switching one off
                // reports nothing.
                if (isOn) callback_onCheck(GetCurrToggleValue());
            });
        }
        itemList.emplace_back(t);
    }
}

void comToggle_duoxuan::SetCurrToggleValue(const std::string& currVal_) {
    // Without this return, "" would split into an empty list and switch everything off, as ","
    // does.
    if (currVal_.empty()) return;
    const std::vector<std::string> on = SplitValues(currVal_);
    for (const auto& ref : itemList)
        if (eng::Toggle* t = ref.get()) t->SetIsOn(Contains(on, ToggleLabelOf(*t)));
}

std::string comToggle_duoxuan::GetCurrToggleValue() const {
    std::string out;
    for (const auto& ref : itemList) {
        const eng::Toggle* t = ref.get();
        if (!t || !t->isOn()) continue;
        if (!out.empty()) out += "，";
        out += ToggleLabelOf(*t);
    }
    return out;
}
