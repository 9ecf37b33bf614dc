// A live scene for the dialog, control and audio tests: a canvas holding one test screen (with
// a button of its own) and the common dialogs as its siblings, clicks made the way the harness
// and a player make them, and a fresh recording sound back end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/BaseFormBehaviour.h"
#include "core/CunDangManager.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/UiKit.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/Text.h"

namespace uitest {

class TestScreen : public BaseFormBehaviour {
    ENG_COMPONENT(TestScreen)

public:
    TestScreen() = default;
};

class UiScene : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::ClearRecent();
        eng::Audio::Use(nullptr);
        AudioManager::ForgetForTest();
        CunDangManager::currUserObj = nullptr;
        e_.RegisterScene("Main", [this](eng::Scene& s) {
            canvas_ = &s.CreateRoot("Canvas");
            canvas_->rect().StretchToParent();
            eng::Node& screenNode = uikit::Fill(*canvas_, "Panel_test");
            screen_ = &screenNode.AddComponent<TestScreen>();
            uikit::ButtonNode(screenNode, "btn_under", 100.f, 600.f, 880.f, 900.f, "下面")
                .GetComponent<eng::Button>()
                ->onClick.AddListener([this] { ++underClicks_; });
            if (build_) build_(*canvas_);
            PlaceCommonDialogs(*canvas_);
        });
        e_.StartScene("Main");
    }
    void TearDown() override {
        CunDangManager::currUserObj = nullptr;
        AudioManager::ForgetForTest();
        eng::Log::SetEcho(true);
    }

    // Clicks the middle of the node as the harness does: false when it is hidden, covered or
    // takes no clicks.
    bool Click(const std::string& path) {
        eng::Node* n = e_.FindPath(path);
        if (!n || !n->activeInHierarchy()) return false;
        const eng::RectF r = n->WorldRect();
        const float x = r.x + r.w / 2, y = r.y + r.h / 2;
        const auto roots = e_.DrawRoots();
        if (eng::PointerRouter::HitTest(roots, x, y).node != n) return false;
        e_.pointer().Click(roots, x, y);
        return true;
    }
    void Frame() { e_.Tick(eng::kHeadlessFrameUs); }
    void RunSeconds(double s) {
        const eng::Micros end = e_.clock().FrameTimeUs() + eng::SecondsToMicros(s);
        while (e_.clock().FrameTimeUs() < end) Frame();
    }
    bool Shown(const std::string& path) {
        eng::Node* n = e_.FindPath(path);
        return n && n->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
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

    // Extra nodes for the canvas, placed before the dialogs.
    std::function<void(eng::Node&)> build_;
    eng::Engine e_;
    eng::Node* canvas_ = nullptr;
    TestScreen* screen_ = nullptr;
    int underClicks_ = 0;
};

}  // namespace uitest
