// A live hub scene as the game builds "Main", entered with slot "cundang1" of a fresh data
// folder (a new level-6 game unless a test changes the player first), and the list readings of
// the hub tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/TimerManager.h"
#include "core/dialogs_test_support.h"
#include "slot/test_slot_start_support.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/HttpTime.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/test_platform_util.h"
#include "screens/MainScene.h"
#include "screens/Panel_main.h"

namespace hubtest {

inline const std::string kHub = "Canvas/Panel_main/Canvas/Image_content/";
inline const std::string kArea = kHub + "Image_AreaMessage/";
inline const std::string kRegions = kHub + "Scroll View_Area/Viewport/Content";
inline const std::string kPoints = kArea + "Scroll View_YaoSu/Viewport/Content";
inline const std::string kMenu = kHub + "Image_Menu/Scroll View/Viewport/Content";
inline const std::string kToast = "Canvas/Image_Waring/comText";

// The dialog fixture's clicks and readings, on a scene "Hub" built as the game builds "Main".
class HubScene : public slottest::NewSlotScene {
protected:
    void SetUp() override {
        TimerManager::ForgetForTest();
        eng::HttpTime::SetTimeUrl("");
        SetUpScene("hub");
        e_.RegisterScene("Begin", [](eng::Scene&) {});
        e_.RegisterScene("Fire_TanSuo", [](eng::Scene&) {});
        e_.RegisterScene("Hub", BuildMainScene);
        ASSERT_NO_FATAL_FAILURE(StartSlotOne());
    }
    void TearDown() override {
        TimerManager::ForgetForTest();
        NewSlotScene::TearDown();
    }

    static User& Player() { return *CunDangManager::currUserObj; }
    // Loads the hub's scene and runs the frame in which the hub starts (the story waits 1 s more).
    void EnterMain() {
        e_.LoadScene("Hub");
        Frame();
        Frame();
    }
    Panel_main& Hub() { return Get<Panel_main>("Canvas/Panel_main"); }

    // The labels of a list's rows, in order.
    std::vector<std::string> Rows(const std::string& list) {
        std::vector<std::string> out;
        if (eng::Node* n = e_.FindPath(list))
            for (const auto& row : n->children()) {
                // Pooled rows bear their resource path as name, so they are read by node, not path.
                const eng::Node* label = row->Find("comText");
                const auto* t = label ? label->GetComponent<eng::Text>() : nullptr;
                out.push_back(t ? t->text : "");
            }
        return out;
    }
    // Whether some row of the list reads the text.
    bool HasRow(const std::string& list, const std::string& text) {
        for (const std::string& r : Rows(list))
            if (r.find(text) != std::string::npos) return true;
        return false;
    }
    // Fuses a part of that type into the artifact.
    static void Fuse(const char* type) {
        auto part = New<BuJian>();
        part->Id = std::string("part-") + type;
        part->BType = type;
        part->BName = std::string("测试") + type;
        CunDangManager::currBuJianList->push_back(part);
        auto slot = New<Goods>();
        slot->GBuJianId = part->Id;
        slot->GPosition = 1;
        CunDangManager::currGoodsList->push_back(slot);
    }
};

}  // namespace hubtest
