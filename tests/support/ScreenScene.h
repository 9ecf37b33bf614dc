// The fixture base of every test that puts screens in a live scene of their own: scene "Main"
// with a canvas holding what `build_` places and the common dialogs above it, the log quiet,
// and a sound back end that records what is played. Clicks go through the hit test the way
// the harness and a player make them, so a hidden or covered button cannot be pressed.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/ui/CommonDialogs.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/Text.h"

namespace testsupport {

class ScreenScene : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::ClearRecent();
        eng::Audio::Use(nullptr);
        AudioManager::ForgetForTest();
        e_.RegisterScene("Main", [this](eng::Scene& s) {
            canvas_ = &s.CreateRoot("Canvas");
            canvas_->rect().StretchToParent();
            if (build_) build_(*canvas_);
            PlaceCommonDialogs(*canvas_);
        });
        e_.StartScene("Main");
    }
    void TearDown() override {
        AudioManager::ForgetForTest();
        eng::Log::SetEcho(true);
    }

    // Clicks the middle of the node: false when it is hidden, covered or takes no clicks.
    bool ClickNode(eng::Node& n) {
        if (!n.activeInHierarchy()) return false;
        const eng::RectF r = n.WorldRect();
        const float x = r.x + r.w / 2, y = r.y + r.h / 2;
        const auto roots = e_.DrawRoots();
        if (eng::PointerRouter::HitTest(roots, x, y).node != &n) return false;
        e_.pointer().Click(roots, x, y);
        return true;
    }
    bool Click(const std::string& path) {
        eng::Node* n = e_.FindPath(path);
        return n && ClickNode(*n);
    }
    void Frame() { e_.Tick(eng::kHeadlessFrameUs); }
    void RunSeconds(double s) {
        const eng::Micros end = e_.clock().FrameTimeUs() + eng::SecondsToMicros(s);
        while (e_.clock().FrameTimeUs() < end) Frame();
    }
    bool Shown(const std::string& path) const {
        eng::Node* n = e_.FindPath(path);
        return n && n->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) const {
        eng::Node* n = e_.FindPath(path);
        const auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no label at " + path + ">";
    }
    static bool Logged(eng::LogType type, const std::string& part) {
        for (const auto& [t, m] : eng::Log::Recent())
            if (t == type && m.find(part) != std::string::npos) return true;
        return false;
    }
    template <class T>
    T& Get(const std::string& path) {
        eng::Node* n = e_.FindPath(path);
        if (!n) throw std::runtime_error("no node " + path);
        T* c = n->GetComponent<T>();
        if (!c) throw std::runtime_error("no such component at " + path);
        return *c;
    }

    // ---- the rows of a list: the children of its content node ------------------------------
    int Rows(const std::string& list) const { return e_.FindPath(list)->ChildCount(); }
    // The text of the label of that name in row i.
    std::string RowText(const std::string& list, int i, const char* label) const {
        eng::Node* row = e_.FindPath(list)->GetChild(i);
        eng::Node* n = row ? row->Find(label) : nullptr;
        const auto* t = n ? n->GetComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no row " + std::to_string(i) + ">";
    }
    bool ClickRow(const std::string& list, int i) {
        eng::Node* row = e_.FindPath(list)->GetChild(i);
        return row && ClickNode(*row);
    }

    // ---- the sounds played so far ---------------------------------------------------------
    static std::vector<std::string> Played() { return eng::Audio::Recording()->Played(); }
    static int Plays(const std::string& clip) {
        int n = 0;
        for (const std::string& p : Played()) n += p == clip;
        return n;
    }
    static int Plays(AudioManager::YinXiao y) { return Plays(AudioManager::ClipOf(y)); }

    // Extra nodes for the canvas, placed before the dialogs.
    std::function<void(eng::Node&)> build_;
    eng::Engine e_;
    eng::Node* canvas_ = nullptr;
};

}  // namespace testsupport
