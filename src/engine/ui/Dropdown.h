// A drop-down list: a caption showing the chosen option; a click opens the list of options
// over everything ("Dropdown List" at the top of the tree, behind it a blocker that closes it),
// and a click on an option chooses it and closes the list.
#pragma once

#include <string>
#include <vector>

#include "engine/Handles.h"
#include "engine/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Text;

class Dropdown : public Selectable {
    ENG_COMPONENT(Dropdown)

public:
    struct OptionData {
        std::string text;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);
    ~Dropdown() override;

    std::vector<OptionData> options;
    ComponentRef<Text> captionText;
    UiEventOf<int> onValueChanged;
    float rowHeight = 80.f;
    int rowFontSize = 36;

    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    int value() const { return value_; }
    // Clamped into the options; tells the listeners when it changed.
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    // Writes the chosen option's text into the caption.
    void RefreshShownValue() const;

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    void OnPointerClick() override { IsExpanded() ? Hide() : Show(); }
    void OnCloned(const CloneMap& map) override;
    std::string DumpValue() const override;

protected:
    void OnDisable() override { Hide(); }

private:
    void Set(int v, bool notify);

    int value_ = 0;
    NodeRef list_, blocker_;
};

}  // namespace eng
