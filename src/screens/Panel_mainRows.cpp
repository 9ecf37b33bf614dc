/*
 * Fills pooled hub rows: SetLabel stretches the label child and sets its sized text, Bind attaches
 * the click, and a row lacking the needed component is left as it is.
 */
#include "screens/Panel_mainRows.h"

#include "core/ui/Bind.h"
#include "engine/Button.h"
#include "engine/Text.h"

namespace mainrows {

namespace {

// Both row templates keep their label 24 px from either side of the row.
constexpr float kSideMargin = 24.f;

void StretchAcross(eng::Node& label) {
    eng::RectTransform& r = label.rect();
    r.anchorMin.x = 0.f;
    r.anchorMax.x = 1.f;
    r.pivot.x = 0.f;
    r.anchoredPosition.x = kSideMargin;
    // With the anchors at both edges this is relative to the row's width: 280 px leaves 280 - 48 =
    // 232 px.
    r.sizeDelta.x = -2.f * kSideMargin;
}

}  // namespace

void SetLabel(eng::Node& row, const std::string& label, int size) {
    eng::Node* n = row.Find("comText");
    eng::Text* t = n ? n->GetComponent<eng::Text>() : nullptr;
    if (!t) return;
    StretchAcross(*n);
    t->text = "<size=" + std::to_string(size) + ">" + label + "</size>";
}

void Bind(eng::Node& row, std::function<void()> onClick) {
    if (auto* b = row.GetComponent<eng::Button>()) uikit::Bind(*b, std::move(onClick));
}

}  // namespace mainrows
