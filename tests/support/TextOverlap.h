// The picture check every screen's tests use: no two visible labels of a screen overlap. The
// boxes compared are the runs the renderer measured when it last painted each label (not the
// labels' rectangles), clipped by the scroll views above them. Layers whose texts are meant to
// float over others (battle markers, toasts) are named and left out.
//
// Draw first (testsupport::Shoot, or eng::PaintTree with a renderer), then check:
//     testsupport::ExpectNoTextOverlap(engine, {.floating = {"showText", "showSkill"}});
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/ui/RichText.h"

namespace testsupport {

struct TextOverlapOptions {
    // Names of nodes whose texts (their own and their subtree's) may float over others.
    std::vector<std::string> floating = {};
    // Only texts under this node count (null: every drawn root).
    const eng::Node* root = nullptr;
    // Overlaps no larger than this in either direction (touching lines, anti-aliasing) pass.
    float tolerance = 1.0f;
};

// One painted label: its node's path, what it reads and the measured boxes of its runs in
// canvas pixels, cut to what the clipping ancestors leave visible.
struct PaintedText {
    std::string path, text;
    eng::RectF box;
    std::vector<eng::RectF> runs;
};

namespace detail {

inline bool Named(const eng::Node& n, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), n.name()) != names.end();
}

inline void CollectTexts(const eng::Node& n, const eng::Frame& parent, const eng::RectF* clip, bool inside,
                         const TextOverlapOptions& o, std::vector<PaintedText>& out) {
    if (!n.activeSelf() || Named(n, o.floating)) return;
    inside = inside || !o.root || &n == o.root;
    const eng::Frame f = eng::ChildFrame(parent, n.rect());
    const eng::RectF rect = f.WorldRect();
    if (inside && (!clip || rect.Overlaps(*clip))) {
        for (const auto& c : n.components()) {
            const auto* t = dynamic_cast<const eng::Text*>(c.get());
            if (!t || !t->enabled() || t->text.empty() || t->color.a == 0) continue;
            PaintedText p{n.Path(), eng::PlainText(t->text), t->LastPaintedBox(), {}};
            for (const eng::PlacedRun& run : t->LastLayout().runs) {
                eng::RectF r{p.box.x + run.x, p.box.y + run.y, run.w, run.h};
                if (clip) r = r.Intersect(*clip);
                if (r.w > 0 && r.h > 0) p.runs.push_back(r);
            }
            if (!p.runs.empty()) out.push_back(std::move(p));
        }
    }
    eng::RectF inner;
    if (n.clipsChildren) {
        inner = clip ? clip->Intersect(rect) : rect;
        clip = &inner;
    }
    for (const auto& ch : n.children()) CollectTexts(*ch, f, clip, inside, o, out);
}

inline std::string Describe(const eng::RectF& r) {
    auto i = [](float v) { return std::to_string(static_cast<int>(v)); };
    return "(" + i(r.x) + "," + i(r.y) + " " + i(r.w) + "x" + i(r.h) + ")";
}

}  // namespace detail

// The labels as last painted under the given roots, in painting order.
inline std::vector<PaintedText> PaintedTexts(const std::vector<eng::Node*>& roots, const TextOverlapOptions& o = {}) {
    std::vector<PaintedText> out;
    for (const eng::Node* r : roots) {
        if (r) detail::CollectTexts(*r, eng::CanvasFrame(), nullptr, false, o, out);
    }
    return out;
}

// One line per pair of labels whose measured runs overlap; empty when the screen is clean.
inline std::vector<std::string> TextOverlaps(const std::vector<eng::Node*>& roots, const TextOverlapOptions& o = {}) {
    const std::vector<PaintedText> texts = PaintedTexts(roots, o);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            for (const eng::RectF& a : texts[i].runs) {
                const auto hit = std::find_if(texts[j].runs.begin(), texts[j].runs.end(), [&](const eng::RectF& b) {
                    const eng::RectF c = a.Intersect(b);
                    return c.w > o.tolerance && c.h > o.tolerance;
                });
                if (hit == texts[j].runs.end()) continue;
                out.push_back(texts[i].path + " \"" + texts[i].text + "\" " + detail::Describe(a) + " overlaps " +
                              texts[j].path + " \"" + texts[j].text + "\" " + detail::Describe(*hit));
                break;
            }
        }
    }
    return out;
}

inline std::vector<std::string> TextOverlaps(const eng::Engine& e, const TextOverlapOptions& o = {}) {
    return TextOverlaps(e.DrawRoots(), o);
}

// One line per label whose measured text runs past its own rectangle or is cut by a clipping
// ancestor (a label cut off in the picture).
inline std::vector<std::string> TextsCutOff(const std::vector<eng::Node*>& roots, const TextOverlapOptions& o = {}) {
    std::vector<std::string> out;
    for (const PaintedText& p : PaintedTexts(roots, o)) {
        for (const eng::RectF& r : p.runs) {
            const eng::RectF in = r.Intersect(p.box);
            if (r.w - in.w > o.tolerance || r.h - in.h > o.tolerance) {
                out.push_back(p.path + " \"" + p.text + "\" " + detail::Describe(r) + " outside " + detail::Describe(p.box));
                break;
            }
        }
    }
    return out;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

inline void ExpectNoTextOverlap(const eng::Engine& e, const TextOverlapOptions& o = {}) {
    const std::vector<std::string> v = TextOverlaps(e, o);
    EXPECT_TRUE(v.empty()) << v.size() << " overlapping labels:" << JoinLines(v);
}

}  // namespace testsupport
