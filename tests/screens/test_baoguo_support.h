// A live "Main" scene for the bag and item-detail tests: the bag and the detail placed as they
// are in the hub, the common dialogs beside them, a sound manager that records what it plays,
// and slot "cundang1" of a fresh data folder with an empty bag, gear list and part list.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/BaseFormBehaviour.h"
#include "core/CunDangManager.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/UiKit.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/Text.h"
#include "engine/test_platform_util.h"
#include "engine/ui/ScrollRect.h"
#include "progression/GoodsManager.h"
#include "progression/progression_test_support.h"
#include "screens/Panel_BaoGuo.h"
#include "screens/Panel_Goods.h"
#include "support/BagItem.h"
#include "support/ScreenScene.h"

namespace bagtest {

namespace fs = std::filesystem;

inline const std::string kBag = "Canvas/Panel_BaoGuo/Canvas/Image_content/";
inline const std::string kDetail = "Canvas/Panel_Goods/Canvas/Image_content/";
inline const std::string kRows = kBag + "Scroll View/Viewport/Content";
inline const std::string kToast = "Canvas/Image_Waring/comText";
inline const std::string kSure = "Canvas/Panel_sureForm/Canvas/Image_content/";

// Stands in for the hub: a screen beside the bag that opens it by name.
class Opener : public BaseFormBehaviour {
    ENG_COMPONENT(Opener)

public:
    Opener() = default;
};

// The tab button of a caption, in the order the bag lays its tabs out.
inline std::string Tab(const std::string& caption) {
    const char* const order[] = {"全部", "装备", "消耗", "材料", "任务", "其它"};
    for (int i = 0; i < 6; ++i)
        if (caption == order[i]) return kBag + "comButtonGroup/comButton" + std::to_string(i + 1);
    return kBag + "comButtonGroup/<no tab " + caption + ">";
}

class BagScene : public testsupport::ScreenScene {
protected:
    void SetUp() override {
        dir_ = progtest::EnterNewSlot("screens");
        build_ = [](eng::Node& canvas) {
            AudioManager::Create(&canvas);
            uikit::Fill(canvas, "Panel_main").AddComponent<Opener>();
            BuildPanel_BaoGuo(canvas);
            BuildPanel_Goods(canvas);
        };
        ScreenScene::SetUp();
    }
    void TearDown() override {
        ScreenScene::TearDown();
        progtest::LeaveSlot();
    }

    // ---- the live state --------------------------------------------------------------------
    static Ref<Goods> AddItem(const std::string& sort, const std::string& name, int level, int count,
                              int position = 0) {
        return testsupport::AddItem(sort, name, level, count, position);
    }
    // A part record with its bag entry.
    static Ref<BuJian> AddPart(int pinZhi, int level, int position = 0) {
        auto b = New<BuJian>();
        b->Id = "b" + std::to_string(CunDangManager::currBuJianList->size());
        b->BType = "角";
        b->BName = "尖角";
        b->BChiCun = "小";
        b->BPinZhi = pinZhi;
        b->BLevel = level;
        CunDangManager::currBuJianList->push_back(b);
        Ref<Goods> g = AddItem("部件", "角", level, 1, position);
        g->GName = b->BName;
        g->GBuJianId = b->Id;
        return b;
    }
    static Ref<Goods::Goods_SuiCong> AddPiece(int pinZhi, const std::string& wearer = "") {
        auto p = New<Goods::Goods_SuiCong>();
        p->Id = "s" + std::to_string(CunDangManager::currSuiCongGoodsList->size());
        p->GSort = "武器";
        p->GName = "力量之刃";
        p->GPinZhi = pinZhi;
        p->GPosition = wearer;
        CunDangManager::currSuiCongGoodsList->push_back(p);
        return p;
    }
    static int Energy() { return CunDangManager::currUserObj->UNengLiang_curr; }
    static bool InBag(const std::string& gId) {
        for (const auto& g : *CunDangManager::currGoodsList)
            if (g->GId == gId) return true;
        return false;
    }
    static bool HasPart(const std::string& id) {
        for (const auto& b : *CunDangManager::currBuJianList)
            if (b->Id == id) return true;
        return false;
    }
    static bool HasPiece(const std::string& id) {
        for (const auto& p : *CunDangManager::currSuiCongGoodsList)
            if (p->Id == id) return true;
        return false;
    }
    bool Written(const std::string& file) const { return fs::exists(dir_ / "cundang1" / (file + ".json")); }

    // ---- the screens -------------------------------------------------------------------------
    Panel_BaoGuo& Bag() { return Get<Panel_BaoGuo>("Canvas/Panel_BaoGuo"); }
    Panel_Goods& Detail() { return Get<Panel_Goods>("Canvas/Panel_Goods"); }
    eng::ScrollRect& BagScroll() { return Get<eng::ScrollRect>(kBag + "Scroll View"); }
    // Shows the bag as the hub's menu does, and lays it out.
    void OpenBag() {
        Get<Opener>("Canvas/Panel_main").OpenAndGetFormClass<Panel_BaoGuo>("Panel_BaoGuo").LoadBaoGuoMessage([this] {
            ++bagCallbacks_;
        });
        Frame();
    }
    int RowCount() const { return Rows(kRows); }
    std::string RowText(int i) const { return ScreenScene::RowText(kRows, i, "comText"); }
    // Scrolls the bag to the bottom of what it shows, then lets the new rows be laid out.
    void ScrollBagToBottom() {
        BagScroll().SetVerticalNormalizedPosition(0.f);
        Frame();
    }

    bool ClickRow(int i) { return ScreenScene::ClickRow(kRows, i); }
    bool Answer(bool sure) { return Click(kSure + (sure ? "comButton1" : "comButton2")); }
    std::string Question() { return TextAt(kSure + "comScrollText/Viewport/Content"); }

    fs::path dir_;
    int bagCallbacks_ = 0;
};

}  // namespace bagtest
