// The fixture of the training tests: a new slot with one level-60 follower that has passed its
// trial, scene "Fire_LiLian" as the game builds it, stand-ins for "Fire" and "Main", and helpers
// that launch a training and bring a fight result back the way the battle does.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/dialogs_test_support.h"
#include "slot/test_slot_start_support.h"
#include "engine/Files.h"
#include "engine/test_platform_util.h"
#include "runs/LiLianLaunch.h"
#include "runs/LiLianScene.h"
#include "runs/Panel_GetJiangLi.h"
#include "runs/Panel_ShiLian.h"
#include "core/CunDangManager.h"

namespace lilientest {

inline const std::string kScreen = "Canvas/Panel_ShiLian/Image_content/";
inline const std::string kJiangLi = "Canvas/Panel_GetJiangLi/Canvas/Image_content/";

class LiLianScene : public slottest::NewSlotScene {
protected:
    void SetUp() override {
        SetUpScene("lilian");
        e_.RegisterScene("Fire_LiLian", BuildFireLiLianScene);
        e_.RegisterScene("Fire", [](eng::Scene& s) { s.CreateRoot("FireStandIn"); });
        ASSERT_NO_FATAL_FAILURE(StartSlotOne());
        gm_ = New<User::UGuaiWuModel>();
        gm_->GuaiWuObj = GuaiWuManager::GetGuaiWuByGuaiWuMsg("秃鹫", "阿一", "元帅", 60, nullptr, nullptr, 2.0f, false);
        gm_->IsShiLian = true;
        CunDangManager::currUserGuaiWuList->clear();
        CunDangManager::currUserGuaiWuList->push_back(gm_);
    }
    void TearDown() override {
        eng::Files::SetWriteFaultHookForTest(nullptr);
        NewSlotScene::TearDown();
    }

    // Launches a training of the follower and shows its screen.
    void Launch(int nanDu) {
        run_ = LiLianLaunch::CreateLiLianTanSuoModel(gm_, nanDu);
        ASSERT_TRUE(run_);
        CunDangManager::currTanSuoModel_temp = run_;
        CunDangManager::currFireJieSuan_temp = nullptr;
        e_.StartScene("Fire_LiLian");
        Frame();
    }
    // A fight ended with `result`, the progress left at jinDu, as the battle hands it back.
    void Back(const std::string& result, int jinDu) {
        auto j = New<FireModel::FireJieSuanModel>();
        j->Result = result;
        CunDangManager::currFireJieSuan_temp = j;
        run_->CurrJinDu = jinDu;
        e_.StartScene("Fire_LiLian");
        Frame();
    }
    // A boss as a won training fight leaves it among the tamable monsters.
    Ref<GuaiWu> Boss(const std::string& name = "霍格", const std::string& kind = "通用战士|人类|中") {
        auto g = GuaiWuManager::GetGuaiWuByGuaiWuMsg(kind, name, "首领", 60, nullptr, nullptr, 1.0f, false);
        EXPECT_TRUE(g);
        return g;
    }
    Panel_ShiLian& Screen() { return Get<Panel_ShiLian>("Canvas/Panel_ShiLian"); }
    Panel_GetJiangLi& JiangLi() { return Get<Panel_GetJiangLi>("Canvas/Panel_GetJiangLi"); }
    FireModel::LiLianModel& Model() { return *run_->CurrLiLianModel; }
    std::string Toast() { return Shown("Canvas/Image_Waring") ? TextAt("Canvas/Image_Waring/comText") : ""; }
    std::string Scene() { return e_.ActiveScene().name(); }
    // The coins in the follower file on disk (not what a failed save keeps for its next try).
    int StoredCoins() {
        const eng::ReadResult file = eng::Files::Read(SaveSlots::FilePath(SaveSlots::kUserGuaiWuList));
        auto read = MyTool::FromJSON<List<Ref<User::UGuaiWuModel>>>(file.bytes);
        if (file.ok() && read && read.value())
            for (const auto& f : *read.value())
                if (f && f->GuaiWuObj && f->GuaiWuObj->Id == gm_->GuaiWuObj->Id) return f->LiLianBi;
        return -1;
    }
    bool Press(const std::string& path) {
        const bool ok = Click(path);
        Frame();
        return ok;
    }

    Ref<User::UGuaiWuModel> gm_;
    Ref<FireModel::TanSuoModel> run_;
};

}  // namespace lilientest
