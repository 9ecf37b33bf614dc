// A live "Main" scene for the task-list and guide tests: the task list and the guide overlay
// placed as the hub places them, the common dialogs beside them, a sound manager that records
// what it plays, and slot "cundang1" of a fresh data folder with a level-30 player.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/CommonDialogs.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Pointer.h"
#include "engine/Renderer.h"
#include "engine/Text.h"
#include "engine/test_platform_util.h"
#include "progression/progression_test_support.h"
#include "screens/Panel_ShuoMing.h"
#include "screens/Panel_WorkList.h"
#include "support/Pictures.h"
#include "support/ScreenScene.h"
#include "support/Task.h"

namespace taskstest {

namespace fs = std::filesystem;

inline const std::string kList = "Canvas/Panel_WorkList/Canvas/Image_content/";
inline const std::string kRows = kList + "Scroll View/Viewport/Content";
inline const std::string kDetail = kList + "Image_oneWork/comScrollText/Viewport/Content";
inline const std::string kHandIn = kList + "Image_oneWork/comButton";
inline const std::string kTabs = kList + "comButtonGroup/";
inline const std::string kMessage = "Canvas/Panel_showMessage/Canvas/Image_content/";

class MainScene : public testsupport::ScreenScene {
protected:
    void SetUp() override {
        dir_ = progtest::EnterNewSlot("screens");
        CunDangManager::currUserObj->ULevel = 30;
        CunDangManager::currWorkList = NewList<Ref<Work>>();
        build_ = [](eng::Node& canvas) {
            AudioManager::Create(&canvas);
            BuildPanel_WorkList(canvas);
            BuildPanel_ShuoMing(canvas);
        };
        ScreenScene::SetUp();
    }
    void TearDown() override {
        ScreenScene::TearDown();
        progtest::LeaveSlot();
    }

    // A task as the task file holds it; kills and needs are added by the test.
    static Ref<Work> AddWork(const std::string& id, const std::string& type, const std::string& name, int levelMin) {
        return testsupport::AddTask(id.c_str(), type.c_str(), name.c_str(), levelMin, "艾尔文森林", "未完成",
                                    ("描述" + id).c_str());
    }
    static void NeedKills(const Ref<Work>& w, const std::string& monster, int need, int done) {
        auto k = New<Work::JiShaModel>();
        k->GuaiWuName = monster;
        k->CountNeed = need;
        k->CountDone = done;
        w->WJiShaList->push_back(k);
    }

    Panel_WorkList& List() { return Get<Panel_WorkList>("Canvas/Panel_WorkList"); }
    // Shows the list as the hub's menu does, and lays it out.
    void OpenList() {
        e_.FindPath("Canvas/Panel_WorkList")->SetActive(true);
        List().LoadWorkListMessage([this] { ++callbacks_; });
        Frame();
    }
    int RowCount() const { return Rows(kRows); }
    std::string RowText(int i) const { return ScreenScene::RowText(kRows, i, "comText"); }
    bool ClickRow(int i) { return ScreenScene::ClickRow(kRows, i); }
    bool ClickTab(const std::string& caption) {
        eng::Node* tabs = e_.FindPath(kTabs.substr(0, kTabs.size() - 1));
        if (!tabs) return false;
        for (const auto& child : tabs->children()) {
            eng::Node* label = child->Find("Text");
            const auto* t = label ? label->GetComponent<eng::Text>() : nullptr;
            if (t && t->text.find(">" + caption + "<") != std::string::npos) return ClickNode(*child);
            if (t && t->text == caption) return ClickNode(*child);
        }
        return false;
    }
    std::string TabText(int i) {
        eng::Node* tab = e_.FindPath(kTabs.substr(0, kTabs.size() - 1))->GetChild(i);
        return tab->Find("Text")->GetComponent<eng::Text>()->text;
    }

    // Draws the scene off-screen into a PNG in a test folder and reads it back.
    eng::RgbaImage Shoot(const std::string& name) { return testsupport::Shoot(e_, testutil::FreshDir("screen-pictures"), name); }
    static int CountPixels(const eng::RgbaImage& img, eng::RectF r, bool (*match)(eng::Color)) {
        return testsupport::Count(img, r, match);
    }

    fs::path dir_;
    int callbacks_ = 0;
};

}  // namespace taskstest
