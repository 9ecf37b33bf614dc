// The fixture of the fusion-beast tests: both screens and the common dialogs in a live scene,
// a new slot in a fresh data folder, and helpers that fuse parts, stock crystals and read back
// what was written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeldPart.h"
#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/dialogs_test_support.h"
#include "slot/test_slot_start_support.h"
#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/test_platform_util.h"
#include "screens/Panel_RongHeShou.h"

namespace ronghetest {

inline const std::string kScreen = "Canvas/Panel_RongHeShou/Canvas/Image_content/";
inline const std::string kRows = kScreen + "Scroll View/Viewport/Content";
inline const std::string kJiHuo = "Canvas/Panel_RongHeShouJiHuo/Canvas/Image_content/";
inline const std::string kCandidates = kJiHuo + "Scroll View/Viewport/Content";

class RongHeShouScreens : public slottest::NewSlotScene {
protected:
    void SetUp() override {
        build_ = [](eng::Node& canvas) {
            BuildPanel_RongHeShou(canvas);
            BuildPanel_RongHeShouJiHuo(canvas);
        };
        ASSERT_NO_FATAL_FAILURE(SetUpOnSlotOne("ronghe-screens"));
        CunDangManager::currGoodsList->clear();
        Frame();
    }

    // A part of that type fused into the artifact.
    Ref<BuJian> Fuse(const std::string& bType, const std::string& bName, int pinZhi = 1) {
        return testsupport::HoldNewPart(bType, bName, pinZhi, 10, 0.f);
    }
    // A stack of an item in the bag, not fused.
    Ref<Goods> Stock(const std::string& name, int count) {
        auto g = New<Goods>();
        g->GId = eng::NewGuid();
        g->GSort = "材料";
        g->GName_base = name;
        g->GName = name;
        g->GLevel = 1;
        g->GCount = count;
        CunDangManager::currGoodsList->push_back(g);
        return g;
    }
    static int Held(const std::string& name) {
        int n = 0;
        for (const auto& g : *CunDangManager::currGoodsList)
            if (g && g->GName == name) n += g->GCount;
        return n;
    }
    static Ref<User> StoredUser() {
        auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
        return read.ok() ? read.value : nullptr;
    }
    static List<Ref<Goods>> StoredBag() {
        auto read = MyTool::GetObjFromSaveData<List<Ref<Goods>>>(SaveSlots::kGoodsList);
        return read.ok() ? read.value : nullptr;
    }

    Panel_RongHeShou& Open() {
        auto& p = screen_->OpenAndGetFormClass<Panel_RongHeShou>("Panel_RongHeShou");
        p.LoadRongHeShouMessage([this] { ++refreshes_; });
        Frame();
        return p;
    }
    // Opens the skill screen of the row of that part type, as a press on the row does.
    Panel_RongHeShouJiHuo& OpenType(const std::string& bType) {
        Open();
        const auto& types = *CunDangManager::currUserObj->UJieSuoBuJianList;
        for (std::size_t i = 0; i < types.size(); ++i)
            if (types[i]->BType == bType) PressRow(static_cast<int>(i));
        Frame();
        return Get<Panel_RongHeShouJiHuo>("Canvas/Panel_RongHeShouJiHuo");
    }
    // Rows scrolled out of view take no pointer; those are pressed through their button.
    void PressRow(int i) {
        if (Click(Row(i))) return;
        Get<eng::Button>(Row(i)).onClick.Invoke();
    }
    std::string Row(int i) { return kRows + "/#" + std::to_string(i); }
    int RowCount() const { return Rows(kRows); }
    int CandidateCount() { return e_.FindPath(kCandidates)->ChildCount(); }
    std::string Candidate(int i) { return kCandidates + "/#" + std::to_string(i); }
    std::string Sheet() { return TextAt(kScreen + "comScrollText/Viewport/Content"); }
    std::string Cost() { return TextAt(kJiHuo + "comScrollText/Viewport/Content"); }
    std::string Toast() { return Shown("Canvas/Image_Waring") ? TextAt("Canvas/Image_Waring/comText") : ""; }
    // Presses draw and answers the question.
    void Draw(bool yes) {
        ASSERT_TRUE(Click(kJiHuo + "comButton"));
        Frame();
        ASSERT_TRUE(Shown("Canvas/Panel_sureForm"));
        ASSERT_TRUE(Click(std::string("Canvas/Panel_sureForm/Canvas/Image_content/") + (yes ? "comButton1" : "comButton2")));
        Frame();
    }

    int refreshes_ = 0;
};

}  // namespace ronghetest
