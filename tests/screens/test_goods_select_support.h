// A live "Main" scene for the item pickers and the cost dialogs: all four placed beside the
// item detail and a stand-in opener, the common dialogs over them, a recording sound back end,
// and slot "cundang1" of a fresh data folder with an empty bag, gear list and part list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/BaseFormBehaviour.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/ui/CommonDialogs.h"
#include "core/ui/UiKit.h"
#include "core/ui/comToggle.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/Text.h"
#include "engine/test_platform_util.h"
#include "engine/ui/ScrollRect.h"
#include "progression/progression_test_support.h"
#include "screens/Panel_Goods.h"
#include "screens/Panel_GoodsSelect_more.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/Panel_SureGoodsNeedForm.h"
#include "screens/Panel_TiJiaoCaiLiao.h"
#include "support/BagItem.h"
#include "support/ScreenScene.h"

namespace selecttest {

inline const std::string kOne = "Canvas/Panel_GoodsSelect_one/Canvas/Image_content/";
inline const std::string kOneRows = kOne + "Scroll View/Viewport/Content";
inline const std::string kMore = "Canvas/Panel_GoodsSelect_more/Canvas/Image_content/";
inline const std::string kUpRows = kMore + "Scroll View_to/Viewport/Content";
inline const std::string kDownRows = kMore + "Scroll View_from/Viewport/Content";
inline const std::string kNeed = "Canvas/Panel_SureGoodsNeedForm/Canvas/Image_content/";
inline const std::string kTiJiao = "Canvas/Panel_TiJiaoCaiLiao/Canvas/Image_content/";
inline const std::string kCount = "Canvas/Panel_CountSet/Canvas/Image_content/";
inline const std::string kToast = "Canvas/Image_Waring/comText";

// Stands in for the screen that opens a dialog by name.
class Opener : public BaseFormBehaviour {
    ENG_COMPONENT(Opener)

public:
    Opener() = default;
};

class PickerScene : public testsupport::ScreenScene {
protected:
    void SetUp() override {
        progtest::EnterNewSlot("goods-select");
        build_ = [](eng::Node& canvas) {
            AudioManager::Create(&canvas);
            uikit::Fill(canvas, "Panel_main").AddComponent<Opener>();
            BuildPanel_GoodsSelect_one(canvas);
            BuildPanel_GoodsSelect_more(canvas);
            BuildPanel_SureGoodsNeedForm(canvas);
            BuildPanel_TiJiaoCaiLiao(canvas);
            BuildPanel_Goods(canvas);
        };
        ScreenScene::SetUp();
    }
    void TearDown() override {
        ScreenScene::TearDown();
        progtest::LeaveSlot();
    }

    // ---- the live state --------------------------------------------------------------------
    static Ref<Goods> AddItem(const std::string& sort, const std::string& name, int level, int count) {
        return testsupport::AddItem(sort, name, level, count);
    }
    // A part of that type and size fused into the artifact.
    static void Fuse(const std::string& bType, const std::string& size) {
        auto b = New<BuJian>();
        b->Id = "b" + std::to_string(CunDangManager::currBuJianList->size());
        b->BType = bType;
        b->BName = bType;
        b->BChiCun = size;
        b->BLevel = 10;
        CunDangManager::currBuJianList->push_back(b);
        auto g = AddItem("部件", bType, 10, 1);
        g->GBuJianId = b->Id;
        g->GPosition = 1;
    }
    static Ref<Goods::Goods_SuiCong> AddGear(const std::string& sort, const std::string& name, const std::string& wornBy) {
        auto s = New<Goods::Goods_SuiCong>();
        s->Id = "s" + std::to_string(CunDangManager::currSuiCongGoodsList->size());
        s->GSort = sort;
        s->GName = name;
        s->GPinZhi = 1;
        s->GPosition = wornBy;
        CunDangManager::currSuiCongGoodsList->push_back(s);
        return s;
    }
    static Ref<User> StoredUser() {
        auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
        return read.ok() ? read.value : nullptr;
    }
    static List<Ref<Goods>> StoredBag() {
        auto read = MyTool::GetObjFromSaveData<List<Ref<Goods>>>(SaveSlots::kGoodsList);
        return read.ok() ? read.value : nullptr;
    }

    // ---- the screens -----------------------------------------------------------------------
    Opener& Hub() { return Get<Opener>("Canvas/Panel_main"); }
    template <class T>
    T& Open(const std::string& name) {
        return Hub().OpenAndGetFormClass<T>(name);
    }
    int RowCount(const std::string& list) { return e_.FindPath(list)->ChildCount(); }
    eng::Node* Row(const std::string& list, int i) { return e_.FindPath(list)->GetChild(i); }
    std::string RowText(const std::string& list, int i) {
        eng::Node* row = Row(list, i);
        eng::Node* label = row ? row->Find("comText") : nullptr;
        return label ? label->GetComponent<eng::Text>()->text : "<no row " + std::to_string(i) + ">";
    }
    // The texts of a list's rows, in order.
    std::vector<std::string> RowTexts(const std::string& list) {
        std::vector<std::string> out;
        for (int i = 0; i < RowCount(list); ++i) out.push_back(RowText(list, i));
        return out;
    }
    // Presses a row (or a button of it) through its button, as a click in view does.
    void Press(eng::Node* row, const std::string& child = "") {
        ASSERT_NE(row, nullptr);
        eng::Node* n = child.empty() ? row : row->Find(child);
        ASSERT_NE(n, nullptr);
        n->GetComponent<eng::Button>()->onClick.Invoke();
        Frame();
    }
    // Answers the open count dialog with n.
    void AnswerCount(int n) {
        ASSERT_TRUE(Shown("Canvas/Panel_CountSet"));
        Get<eng::Slider>(kCount + "comSlider").SetValue(static_cast<float>(n));
        ASSERT_TRUE(Click(kCount + "comButton1"));
        Frame();
    }

};

// The toast text of a red warning.
inline std::string Red(const std::string& text) { return "<color=red>" + text + "</color>"; }

// True when some text of the list names the item.
inline bool Names(const std::vector<std::string>& texts, const std::string& name) {
    for (const auto& t : texts)
        if (t.find(name) != std::string::npos) return true;
    return false;
}

}  // namespace selecttest
