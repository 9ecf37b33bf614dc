// The fixture of the follower list and training-coin exchange tests: both screens and the
// common dialogs in a live scene, a new slot in a fresh data folder, and helpers that give the
// player followers and a fused brain part and read back what was written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeldPart.h"
#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/dialogs_test_support.h"
#include "slot/test_slot_start_support.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/test_platform_util.h"
#include "engine/ui/InputField.h"
#include "screens/Panel_LiLianDuiHuan.h"
#include "screens/Panel_SuiCongList.h"
#include "core/CunDangManager.h"

namespace followertest {

class FollowerScreens : public slottest::NewSlotScene {
protected:
    void SetUp() override {
        build_ = [this](eng::Node& canvas) {
            BuildPanel_SuiCongList(canvas);
            BuildPanel_LiLianDuiHuan(canvas);
            BuildMoreScreens(canvas);
            AudioManager::Create(&canvas);
        };
        ASSERT_NO_FATAL_FAILURE(SetUpOnSlotOne("follower-screens"));
        CunDangManager::currUserGuaiWuList->clear();
        Frame();
    }

    // Further screens a derived fixture places beside these two.
    virtual void BuildMoreScreens(eng::Node& canvas) { (void)canvas; }

    // A level-60 follower of a monster kind; sort and size override the kind's when given.
    Ref<User::UGuaiWuModel> AddFollower(const std::string& kind, const std::string& name, const std::string& tiXing = "",
                                        const std::string& gSort = "") {
        auto gm = New<User::UGuaiWuModel>();
        gm->GuaiWuObj = GuaiWuManager::GetGuaiWuByGuaiWuMsg(kind, name, "普通", 60, nullptr, nullptr, 1.0f, false);
        EXPECT_TRUE(gm->GuaiWuObj) << kind;
        if (!gm->GuaiWuObj) return gm;
        gm->GuaiWuObj->GName = name;
        if (!tiXing.empty()) gm->GuaiWuObj->GTiXing = tiXing;
        if (!gSort.empty()) gm->GuaiWuObj->GSort = gSort;
        CunDangManager::currUserGuaiWuList->push_back(gm);
        return gm;
    }
    static int Cost(const Ref<User::UGuaiWuModel>& gm) {
        const GuaiWu& g = *gm->GuaiWuObj;
        return GuaiWuManager::GetGuaiWuChuZhanNeedNaoLiang(g.GSort, g.GType, g.GTiXing);
    }
    // A brain part of that capacity fused into the artifact.
    Ref<BuJian> FuseBrain(int capacity, int paiYi = 0) {
        const Ref<BuJian> b = testsupport::HoldNewPart("大脑", "试炼之脑", 1, 10, static_cast<float>(capacity));
        b->BPaiYiValue = paiYi;
        return b;
    }

    static Ref<User> StoredUser() {
        auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
        return read.ok() ? read.value : nullptr;
    }
    static List<Ref<User::UGuaiWuModel>> StoredRoster() {
        auto read = MyTool::GetObjFromSaveData<List<Ref<User::UGuaiWuModel>>>(SaveSlots::kUserGuaiWuList);
        return read.ok() ? read.value : nullptr;
    }
    static Ref<User::UGuaiWuModel> StoredFollower(const std::string& id) {
        const auto roster = StoredRoster();
        if (roster)
            for (const auto& f : *roster)
                if (f && f->GuaiWuObj && f->GuaiWuObj->Id == id) return f;
        return nullptr;
    }

    // The toast's text while it shows, "" when hidden.
    std::string Toast() { return Shown("Canvas/Image_Waring") ? TextAt("Canvas/Image_Waring/comText") : ""; }
    void Confirm(bool yes) {
        ASSERT_TRUE(Click(std::string("Canvas/Panel_sureForm/Canvas/Image_content/") + (yes ? "comButton1" : "comButton2")));
        Frame();
    }
    std::string SureText() { return TextAt("Canvas/Panel_sureForm/Canvas/Image_content/comScrollText/Viewport/Content"); }
    // Types into the input dialog and confirms it.
    void TypeInput(const std::string& text) {
        const std::string c = "Canvas/Panel_GetInputMsg/Canvas/Image_content/";
        Get<eng::InputField>(c + "comInputField").SetText(text);
        ASSERT_TRUE(Click(c + "comButton2"));
        Frame();
    }
    std::string InputShown() {
        return Get<eng::InputField>("Canvas/Panel_GetInputMsg/Canvas/Image_content/comInputField").text();
    }
};

}  // namespace followertest
