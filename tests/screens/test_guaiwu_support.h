// The fixture of the follower-detail tests: the follower list and the exchange with the detail,
// its gear screen, the item pickers and the difficulty dialog beside them, a stand-in training
// scene, and helpers that put items and gear into the bag.
#pragma once

#include "progression/GoodsManager.h"
#include "screens/Panel_Goods.h"
#include "screens/Panel_GoodsSelect_more.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/Panel_GoodsSuiCong.h"
#include "screens/Panel_GuaiWu.h"
#include "screens/Panel_NanDuSelect.h"
#include "test_followers_support.h"

namespace guaiwutest {

inline const std::string kDetail = "Canvas/Panel_GuaiWu/Canvas/Image_content/";

class GuaiWuScreens : public followertest::FollowerScreens {
protected:
    void SetUp() override {
        FollowerScreens::SetUp();
        e_.RegisterScene("Fire_LiLian", [](eng::Scene& s) { s.CreateRoot("LiLian"); });
    }
    void TearDown() override {
        eng::Files::SetWriteFaultHookForTest(nullptr);
        FollowerScreens::TearDown();
    }
    void BuildMoreScreens(eng::Node& canvas) override {
        // Each screen before the ones it opens, as scene "Main" places them.
        BuildPanel_GuaiWu(canvas);
        BuildPanel_GoodsSuiCong(canvas);
        BuildPanel_NanDuSelect(canvas);
        BuildPanel_GoodsSelect_one(canvas);
        BuildPanel_GoodsSelect_more(canvas);
        BuildPanel_Goods(canvas);
    }

    Panel_GuaiWu& Detail() { return Get<Panel_GuaiWu>("Canvas/Panel_GuaiWu"); }
    Panel_GuaiWu& OpenDetail(const Ref<User::UGuaiWuModel>& gm, bool actions = true) {
        auto& p = screen_->OpenAndGetFormClass<Panel_GuaiWu>("Panel_GuaiWu");
        p.LoadGuaiWuMessage(gm->GuaiWuObj, actions, [this] { ++refreshes_; });
        Frame();
        return p;
    }
    // The action buttons shown, by number.
    std::vector<int> Buttons() {
        std::vector<int> out;
        for (int i = 1; i <= 5; ++i)
            if (Shown(kDetail + "comButton" + std::to_string(i))) out.push_back(i);
        return out;
    }
    void Press(int button) {
        ASSERT_TRUE(Click(kDetail + "comButton" + std::to_string(button))) << button;
        Frame();
    }

    // A bag stack of a catalogue item.
    static Ref<Goods> Give(const std::string& baseName, int count, int level = 0) {
        auto g = GoodsManager::CreateGoodsByGoodsBaseName(baseName, count, level);
        EXPECT_TRUE(g) << baseName;
        if (!g) return g;
        if (level > 0) g->GLevel = level;
        CunDangManager::currGoodsList->push_back(g);
        return g;
    }
    static int Held(const std::string& baseName) {
        int n = 0;
        for (const auto& g : *CunDangManager::currGoodsList) n += g->GName_base.str() == baseName ? g->GCount : 0;
        return n;
    }
    static int Stored(const std::string& baseName) {
        auto read = MyTool::GetObjFromSaveData<List<Ref<Goods>>>(SaveSlots::kGoodsList);
        int n = 0;
        if (read.ok() && read.value)
            for (const auto& g : *read.value) n += g && g->GName_base.str() == baseName ? g->GCount : 0;
        return n;
    }
    // A piece of follower gear, worn by wearerId when given.
    static Ref<Goods::Goods_SuiCong> Gear(const std::string& name, const std::string& wearerId = "") {
        auto p = GoodsManager::CreateSuiCongGoodsByGName(name, 2);
        EXPECT_TRUE(p) << name;
        if (!p) return p;
        p->GPosition = wearerId;
        CunDangManager::currSuiCongGoodsList->push_back(p);
        return p;
    }
    static std::vector<Ref<User::GShiLiangModel>> Trial(int done) {
        std::vector<Ref<User::GShiLiangModel>> out;
        for (int i = 0; i < 5; ++i) {
            auto b = New<User::GShiLiangModel>();
            b->BossName = "首领" + std::to_string(i);
            b->IsDone = i < done;
            out.push_back(b);
        }
        return out;
    }
    static void StartTrial(const Ref<User::UGuaiWuModel>& gm, int done) {
        gm->GShiLiangList = NewList<Ref<User::GShiLiangModel>>();
        for (auto& b : Trial(done)) gm->GShiLiangList->push_back(b);
    }

    int refreshes_ = 0;
};

}  // namespace guaiwutest
