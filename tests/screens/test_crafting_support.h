// The crafting screen in a scene of its own: the screen beside the common dialogs (and the item
// pickers when they are built), a slot folder with a level-20 player, an empty bag and part
// list, the real catalogue and a scripted game stream.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "content/BaseManager.h"
#include "core/dialogs_test_support.h"
#include "core/records/Records.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "progression/GoodsManager.h"
#include "progression/progression_test_support.h"
#include "screens/Panel_ZhiZao.h"
#include "screens/Panel_ZhiZao_JinDu.h"
#include "support/FreshDir.h"

namespace crafttest {

inline constexpr const char* kScreen = "Canvas/Panel_ZhiZao";
inline constexpr const char* kBody = "Canvas/Panel_ZhiZao/Canvas/Image_content";
inline constexpr const char* kCraft = "Canvas/Panel_ZhiZao/Canvas/Image_content/comButton1";
inline constexpr const char* kFenJie = "Canvas/Panel_ZhiZao/Canvas/Image_content/comButton2";
inline constexpr const char* kRows = "Canvas/Panel_ZhiZao/Canvas/Image_content/Scroll View/Viewport/Content";
inline constexpr const char* kNeeds = "Canvas/Panel_ZhiZao/Canvas/Image_content/comScrollText/Viewport/Content";
inline constexpr const char* kBar = "Canvas/Panel_ZhiZao/Canvas/Image_content/Image_JinDu";
inline constexpr const char* kToast = "Canvas/Image_Waring/comText";

class CraftingScene : public uitest::UiScene {
protected:
    void SetUp() override {
        progtest::EnterNewSlot("crafting");
        build_ = [this](eng::Node& canvas) {
            BuildPanel_ZhiZao(canvas);
            if (extra_) extra_(canvas);
        };
        UiScene::SetUp();
        // The dialog fixture starts without a player; this one plays a level-20 one.
        CunDangManager::currUserObj = progtest::NewLevel6User();
        SetLevel(20);
        Player().UGameSetObj = New<User::UGameSet>();
        Player().UGameSetObj->Vol_yinxiao = 5;
        AudioManager::Create(canvas_);
    }
    void TearDown() override {
        UiScene::TearDown();
        progtest::LeaveSlot();
    }

    static User& Player() { return *CunDangManager::currUserObj; }
    static std::vector<Ref<Goods>>& Bag() { return *CunDangManager::currGoodsList; }
    static void SetLevel(int level) {
        Player().ULevel = level;
        Player().UNengLiang_curr = 100;
    }

    // A stomach of that size fused into the artifact.
    static void FuseWei(const std::string& size) {
        auto part = New<BuJian>();
        part->Id = "wei-" + size;
        part->BType = "胃";
        part->BName = "饕餮之胃";
        part->BChiCun = size;
        part->BPinZhi = 1;
        part->BLevel = 20;
        CunDangManager::currBuJianList->push_back(part);
        auto entry = New<Goods>();
        entry->GId = "g-" + part->Id;
        entry->GSort = "部件";
        entry->GName_base = "胃";
        entry->GName = part->BName;
        entry->GBuJianId = part->Id;
        entry->GCount = 1;
        entry->GLevel = 20;
        entry->GPosition = 1;
        Bag().push_back(entry);
    }
    // A new bag stack of a catalogue kind.
    static Ref<Goods> Give(const std::string& kind, int count, int level = 1) {
        Ref<Goods> g = GoodsManager::CreateGoodsByGoodsBaseName(kind, count, level);
        if (!g) throw std::runtime_error("no catalogue kind " + kind);
        g->GLevel = level;
        Bag().push_back(g);
        return g;
    }
    // The materials of "白色装备" in the bag, one stack each.
    static void GiveWhiteMaterials() {
        Give("初级能量精华", 2);
        Give("初级皮革", 1);
        Give("初级矿石", 1);
    }
    static std::string SlotFile(const std::string& name) {
        std::ifstream in(eng::Files::DataDir() / "cundang1" / (name + ".json"), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static int CountOf(const std::string& kind) {
        int n = 0;
        for (const auto& g : Bag())
            if (g->GName_base == kind && g->GPosition == 0) n += g->GCount;
        return n;
    }

    Panel_ZhiZao& Open() {
        Panel_ZhiZao& screen = screen_->OpenAndGetFormClass<Panel_ZhiZao>("Panel_ZhiZao");
        screen.LoadZhiZaoMesage([this] { ++callbacks_; });
        Frame();
        return screen;
    }
    // The labels of the recipe rows, in order.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        // Pooled rows are named by their resource path, so they are read by position.
        if (eng::Node* c = e_.FindPath(kRows))
            for (const auto& ch : c->children()) {
                const eng::Node* label = ch->Find("comText");
                const auto* t = label ? label->GetComponent<eng::Text>() : nullptr;
                out.push_back(t ? t->text : "<no label>");
            }
        return out;
    }
    // Clicks a recipe row after a frame, so a list just rebuilt has been laid out.
    bool ClickRow(int index) {
        Frame();
        eng::Node* c = e_.FindPath(kRows);
        return c && index < c->ChildCount() && ClickNode(*c->GetChild(index));
    }
    Panel_ZhiZao_JinDu& Bar() { return Get<Panel_ZhiZao_JinDu>(kBar); }
    void Script(std::initializer_list<double> values) {
        for (double v : values) random_->Push(v);
    }

    // More screens for the scene (the pickers), placed after the crafting screen.
    std::function<void(eng::Node&)> extra_;
    int callbacks_ = 0;

private:
    std::shared_ptr<eng::ScriptedRandom> random_ = std::make_shared<eng::ScriptedRandom>();
    eng::ScopedGameRandom guard_{random_};
};

}  // namespace crafttest
