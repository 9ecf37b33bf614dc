// A one-line text field. A press gives it the focus; while it has the focus it takes the
// text the window delivers (typed or composed by an input method, so Chinese can be entered)
// up to its length limit, Backspace and Delete remove the last character, and Enter or
// Escape end the editing. The field shows its text through a label (rich-text tags shown as
// typed) and a placeholder label while it is empty.
#pragma once

#include <string>

#include "engine/Handles.h"
#include "engine/Selectable.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Text;

class InputField : public Selectable, public TextInputHandler {
    ENG_COMPONENT(InputField)

public:
    InputField() = default;
    InputField(const InputField& other);

    UiEventOf<const std::string&> onValueChanged;
    UiEventOf<const std::string&> onEndEdit;
    ComponentRef<Text> textComponent;
    ComponentRef<Text> placeholder;
    // In characters (code points); 0 or less: no limit.
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    // Cut to the limit; tells the listeners when the text changed.
    void SetText(const std::string& s);
    void SetTextWithoutNotify(const std::string& s);
    bool isFocused() const { return focused_; }

    void OnPointerClick() override;
    void OnFocus() override;
    void OnBlur() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(int key) override;
    void OnCloned(const CloneMap& map) override;
    std::string DumpValue() const override;

protected:
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;

private:
    bool Assign(std::string s);  // true when it changed
    void UpdateLabel() const;

    std::string text_;
    bool focused_ = false;
};

}  // namespace eng
