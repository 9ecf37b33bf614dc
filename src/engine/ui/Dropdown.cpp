/*
 * Opens the list as two nodes under the root of the tree, the blocker and then the list with a row
 * per option, and takes both down on a click, a disable or destruction. value_ is an index into
 * options; a row's click closes the list and passes its index to Set, which clamps it, updates the
 * caption and then tells the listeners. list_ doubles as the open flag, so Hide must reset it
 * before Show can build again.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace eng {

namespace {

constexpr Color kListBack{250, 248, 240, 255};
constexpr Color kRowBack{235, 228, 210, 255};
constexpr Color kRowInk{50, 40, 30, 255};

}  // namespace

// Listeners and the two list handles are left out, so a copy starts closed and its destructor
// can't remove the original's list. captionText still refers to the original's label until
// OnCloned maps it.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other), options(other.options), captionText(other.captionText), rowHeight(other.rowHeight),
      rowFontSize(other.rowFontSize), value_(other.value_) {}

Dropdown::~Dropdown() {
    // The list lives at the top of the tree; it goes with the drop-down that opened it.
    if (Engine* e = Engine::CurrentOrNull()) {
        if (Node* n = list_.get()) e->Destroy(n);
        if (Node* n = blocker_.get()) e->Destroy(n);
    }
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t});
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    const int last = static_cast<int>(options.size()) - 1;
    // With three options 7 becomes 2 and -1 becomes 0. With none the upper bound would be -1,
    // below the lower one, which std::clamp does not allow.
    v = last < 0 ? 0 : std::clamp(v, 0, last);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() const {
    Text* t = captionText.get();
    if (!t) return;
    // options is public and can shrink under value_, so an index past its end gives an empty
    // caption.
    const auto i = static_cast<std::size_t>(value_);
    t->text = i < options.size() ? options[i].text : std::string();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable()) return;
    Node& self = node();
    Node& top = self.Root();
    Node& blocker = top.AddChild("Dropdown Blocker");
    blocker.rect().StretchToParent();
    blocker.AddComponent<Image>(Color{0, 0, 0, 40});
    blocker.AddComponent<Button>().onClick.AddListener([this] { Hide(); });
    blocker_ = NodeRef(blocker);

    const RectF at = self.WorldRect();
    Node& list = top.AddChild("Dropdown List");
    list.rect().PinTo({0.f, 0.f}, {at.w, rowHeight * static_cast<float>(options.size())}, {at.x, at.y + at.h});
    list.AddComponent<Image>(kListBack, "panel");
    list_ = NodeRef(list);
    for (std::size_t i = 0; i < options.size(); ++i) {
        Node& row = list.AddChild("Item" + std::to_string(i));
        row.rect().PinTo({0.f, 0.f}, {at.w, rowHeight}, {0.f, rowHeight * static_cast<float>(i)});
        row.AddComponent<Image>(static_cast<int>(i) == value_ ? Shade(kRowBack, 0.9f) : kRowBack);
        const int index = static_cast<int>(i);
        row.AddComponent<Button>().onClick.AddListener([this, index] {
            // Closed first, so listeners run by SetValue find IsExpanded false and may open the
            // list again.
            Hide();
            SetValue(index);
        });
        Node& label = row.AddChild("Text");
        label.rect().StretchToParent();
        label.rect().sizeDelta = {-24.f, 0.f};
        label.AddComponent<Text>(options[i].text, rowFontSize, kRowInk, TextAnchor::MiddleLeft);
    }
}

void Dropdown::Hide() {
    Engine* e = Engine::CurrentOrNull();
    if (Node* n = list_.get()) {
        n->SetActive(false);
        if (e) e->Destroy(n);
    }
    if (Node* n = blocker_.get()) {
        n->SetActive(false);
        if (e) e->Destroy(n);
    }
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnCloned(const CloneMap& map) { captionText = map.Map(captionText); }

std::string Dropdown::DumpValue() const {
    const auto i = static_cast<std::size_t>(value_);
    return "dropdown=" + QuoteForDump(i < options.size() ? options[i].text : std::string());
}

}  // namespace eng
