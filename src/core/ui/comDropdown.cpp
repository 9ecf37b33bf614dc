/*
 * Fills a drop-down with texts and lets callers read or set the choice by text instead of by
 * index. LoadDropdownList comes first, since it fills in the reference that the other two methods
 * work through.
 */
#include "core/ui/comDropdown.h"

#include "core/ui/UiFind.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Dropdown.h"

void comDropdown::LoadDropdownList(const std::vector<std::string>& list_val,
                                   std::function<void(const std::string&)> callBackOnSelect) {
    d = uifind::Ref<eng::Dropdown>(node(), "");
    eng::Dropdown& dd = *d;
    dd.ClearOptions();
    dd.AddOptions(list_val);
    dd.onValueChanged.RemoveAllListeners();
    if (callBackOnSelect) {
        dd.onValueChanged.AddListener([this, callBackOnSelect](int i) {
            const eng::Dropdown* self = d.get();
            if (self && i >= 0 && static_cast<std::size_t>(i) < self->options.size()) callBackOnSelect(self->options[static_cast<std::size_t>(i)].text);
        });
    }
    // The first non-empty text becomes the choice: {"", "a", "b"} selects index 1. If all are
    // empty, no value is set here.
    for (std::size_t i = 0; i < list_val.size(); ++i) {
        if (!list_val[i].empty()) {
            dd.SetValue(static_cast<int>(i));
            break;
        }
    }
    dd.RefreshShownValue();
}

void comDropdown::SetCurrDropdownValue(const std::string& currVal) {
    eng::Dropdown* dd = d.get();
    if (!dd) return;
    // Searches from the end, so of equal texts the last is chosen: "a" in {"a", "b", "a"} gives
    // index 2.
    for (std::size_t i = dd->options.size(); i-- > 0;) {
        if (dd->options[i].text == currVal) {
            dd->SetValue(static_cast<int>(i));
            if (eng::Text* caption = dd->captionText.get()) caption->text = currVal;
            return;
        }
    }
}

std::string comDropdown::GetCurrDropdownValue() const {
    const eng::Dropdown* dd = d.get();
    if (!dd) return {};
    // A negative value turns into a huge unsigned number, so the one check below covers both ends.
    const auto i = static_cast<std::size_t>(dd->value());
    return i < dd->options.size() ? dd->options[i].text : std::string();
}
