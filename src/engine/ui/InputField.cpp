/*
 * Keeps a line of UTF-8 text and changes it along one path: SetText, typed text and deletion reach
 * Assign, which cleans the string, compares it with text_ and updates the labels when it differs.
 * SetText then tells the listeners; SetTextWithoutNotify does not. focused_ follows OnFocus and
 * OnBlur, puts a bar after the shown text and hides the placeholder, and losing the focus reports
 * the end of editing.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace eng {

namespace {

// The text without control characters (a pasted line break, a tab), cut to `limit` code points.
std::string Clean(const std::string& s, int limit) {
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8Length(s, i);
        const auto c = static_cast<unsigned char>(s[i]);
        if (n == 1 && (c < 0x20 || c == 0x7F)) {
            ++i;
            continue;
        }
        if (n == 1 && c >= 0x80) {  // a broken byte is dropped rather than kept half
            ++i;
            continue;
        }
        // Dropped bytes are not counted: with a limit of 2, "a", a tab and "b" give "ab".
        if (limit > 0 && count >= limit) break;
        out.append(s, i, n);
        ++count;
        i += n;
    }
    return out;
}

void DropLastCodePoint(std::string& s) {
    if (s.empty()) return;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte: for "ab" and a three-byte
    // character i goes from 4 to 2, and the erase leaves "ab".
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

}  // namespace

InputField::InputField(const InputField& other)
    : Selectable(other), TextInputHandler(), textComponent(other.textComponent), placeholder(other.placeholder),
      characterLimit(other.characterLimit), text_(other.text_) {}

bool InputField::Assign(std::string s) {
    s = Clean(s, characterLimit);
    if (s == text_) return false;
    text_ = std::move(s);
    UpdateLabel();
    return true;
}

void InputField::SetText(const std::string& s) {
    if (Assign(s)) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& s) { Assign(s); }

void InputField::UpdateLabel() const {
    if (Text* t = textComponent.get()) {
        t->supportRichText = false;
        t->text = focused_ ? text_ + "|" : text_;
    }
    if (Text* p = placeholder.get()) {
        if (Node* n = p->nodePtr()) n->SetActive(text_.empty() && !focused_);
    }
}

void InputField::OnPointerClick() {
    if (Engine* e = Engine::CurrentOrNull()) e->uiInput().Focus(this);
}

void InputField::OnFocus() {
    focused_ = true;
    UpdateLabel();
}

void InputField::OnBlur() {
    // A field that OnDisable has already unfocused reports no end of editing here.
    if (!focused_) return;
    focused_ = false;
    UpdateLabel();
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    if (Engine* e = Engine::CurrentOrNull(); e && e->uiInput().Focused() == this) e->uiInput().Focus(nullptr);
    // Cleared here as well, so the bar goes even when there is no engine or this field does not
    // hold its focus.
    focused_ = false;
    UpdateLabel();
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!interactable) return;
    SetText(text_ + utf8);
}

void InputField::OnKey(int key) {
    if (!interactable) return;
    const auto k = static_cast<InputKey>(key);
    if (k == InputKey::Backspace || k == InputKey::Delete) {
        std::string s = text_;
        DropLastCodePoint(s);
        SetText(s);
    }
}

void InputField::OnCloned(const CloneMap& map) {
    textComponent = map.Map(textComponent);
    placeholder = map.Map(placeholder);
}

std::string InputField::DumpValue() const { return "input=" + QuoteForDump(text_); }

}  // namespace eng
