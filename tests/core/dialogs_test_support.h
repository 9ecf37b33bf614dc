// A live scene for the dialog, control and audio tests: the shared screen scene with one test
// screen (with a button of its own) under the common dialogs.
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
#include "support/ScreenScene.h"

namespace uitest {

class TestScreen : public BaseFormBehaviour {
    ENG_COMPONENT(TestScreen)

public:
    TestScreen() = default;
};

// The base scene with a test screen of its own under everything else, and no player record.
class UiScene : public testsupport::ScreenScene {
protected:
    void SetUp() override {
        CunDangManager::currUserObj = nullptr;
        // The test screen and its button come first, under what the test places.
        build_ = [this, extra = std::move(build_)](eng::Node& canvas) {
            eng::Node& screenNode = uikit::Fill(canvas, "Panel_test");
            screen_ = &screenNode.AddComponent<TestScreen>();
            uikit::ButtonNode(screenNode, "btn_under", 100.f, 600.f, 880.f, 900.f, "下面")
                .GetComponent<eng::Button>()
                ->onClick.AddListener([this] { ++underClicks_; });
            if (extra) extra(canvas);
        };
        ScreenScene::SetUp();
    }
    void TearDown() override {
        CunDangManager::currUserObj = nullptr;
        ScreenScene::TearDown();
    }

    TestScreen* screen_ = nullptr;
    int underClicks_ = 0;
};

}  // namespace uitest
