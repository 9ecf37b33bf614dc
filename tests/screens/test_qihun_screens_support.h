// The fixture of the implement-spirit tests: the three spirit screens, the multi-item picker,
// the cost dialog and the common dialogs in a live scene, a new slot in a fresh data folder,
// and helpers that stock the bag, make spirits and read back what was written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/dialogs_test_support.h"
#include "slot/test_slot_start_support.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/test_platform_util.h"
#include "engine/ui/InputField.h"
#include "progression/QiHunManager.h"
#include "screens/Panel_GoodsSelect_more.h"
#include "screens/Panel_QiHun.h"
#include "screens/Panel_SureGoodsNeedForm.h"

namespace qihuntest {

// kList, kOne and kCost end in a slash and take a child name directly; the others name a content
// node, so rows need "/#0". The derived paths rely on being defined after the path they extend.
inline const std::string kList = "Canvas/Panel_QiHun/Canvas/Image_content/";
inline const std::string kListRows = kList + "Scroll View_qihun/Viewport/Content";
inline const std::string kOne = "Canvas/Panel_QiHunOne/Canvas/Image_content/";
inline const std::string kSlots = kOne + "Scroll View/Viewport/Content";
inline const std::string kNengLi = "Canvas/Panel_NengLiSelect/Canvas/Image_content/Scroll View/Viewport/Content";
inline const std::string kCost = "Canvas/Panel_SureGoodsNeedForm/Canvas/Image_content/";

// Common ground of the spirit tests. It works on CunDangManager's static objects, so SetUp empties
// the lists and fixes the starting amounts that the tests' sums rely on.
class QiHunScreens : public slottest::NewSlotScene {
protected:
    void SetUp() override {
        // Assigned ahead of SetUpOnSlotOne, so the screens are known by the time the scene is set
        // up.
        build_ = [](eng::Node& canvas) {
            BuildPanel_QiHun(canvas);
            BuildPanel_QiHunOne(canvas);
            BuildPanel_NengLiSelect(canvas);
            BuildPanel_GoodsSelect_more(canvas);
            BuildPanel_SureGoodsNeedForm(canvas);
            AudioManager::Create(&canvas);
        };
        // An ASSERT inside the called function would leave just that function; this wrapper also
        // ends SetUp, before the lists below are dereferenced.
        ASSERT_NO_FATAL_FAILURE(SetUpOnSlotOne("qihun-screens"));
        CunDangManager::currGoodsList->clear();
        // A new slot may have no spirit list yet, so one is created before it is cleared.
        if (!CunDangManager::currQiHunList) CunDangManager::currQiHunList = NewList<Ref<QiHun>>();
        CunDangManager::currQiHunList->clear();
        User& u = *CunDangManager::currUserObj;
        // Round starting values for the tests' sums: one forging takes 50 energy and 100 soul
        // power, leaving 100 and 4900.
        u.UNengLiang_curr = 150;
        u.UHunLiCount = 5000;
        Frame();
    }

    // Adds a separate stack with its own id on each call, even for a name already in the bag. A
    // level of 0 means the catalogue's level; Stock("紫色装备", 2, 30) keeps 30.
    Ref<Goods> Stock(const std::string& name, int count, int level = 0) {
        auto g = New<Goods>();
        g->GId = eng::NewGuid();
        // Sort used when the catalogue has no goods of that name; a match below replaces it.
        g->GSort = "其它";
        g->GName_base = name;
        g->GName = name;
        g->GLevel = level;
        for (const auto& k : *BaseManager::list_GoodsBase)
            if (k->GName == name) {
                g->GSort = k->GSort;
                if (level == 0) g->GLevel = k->GLevel;
            }
        g->GCount = count;
        CunDangManager::currGoodsList->push_back(g);
        return g;
    }
    // Adds up the stacks with that display name in the live bag; StoredUser() and StoredSpirits()
    // below read the save instead.
    static int Held(const std::string& name) {
        int n = 0;
        for (const auto& g : *CunDangManager::currGoodsList)
            if (g && g->GName == name) n += g->GCount;
        return n;
    }
    // A spirit appended to the list, with the first `lit` unlocked slots holding abilities.
    Ref<QiHun> AddSpirit(const std::string& name, int lit = 0) {
        auto q = QiHunManager::CreateQiHunObj(name);
        EXPECT_TRUE(q);
        // The activation below refers to the spirit by id, so the spirit has to be in the list
        // first.
        CunDangManager::currQiHunList->push_back(q);
        int done = 0;
        for (const auto& s : *q->QBuJianList) {
            if (done >= lit) break;
            // Slot number n gets catalogue ability number n, so lit slots hold different entries.
            // at() throws if lit goes past the end of that list.
            const auto& n = BaseManager::list_BuJianQiHunNengLi->at(static_cast<std::size_t>(done));
            QiHunManager::JiHuoBuJianNengLi(q->Id, s->BType, n->NName);
            ++done;
        }
        return q;
    }
    static void UnlockAll() {
        for (const auto& m : *CunDangManager::currUserObj->UJieSuoBuJianList) m->IsJieSuo = true;
    }
    static Ref<User> StoredUser() {
        auto read = MyTool::GetObjFromSaveData<Ref<User>>(SaveSlots::kUserObj);
        // Null stands for a failed read, so tests check the result before using it where that
        // matters.
        return read.ok() ? read.value : nullptr;
    }
    static List<Ref<QiHun>> StoredSpirits() {
        auto read = MyTool::GetObjFromSaveData<List<Ref<QiHun>>>(SaveSlots::kQiHunList);
        return read.ok() ? read.value : nullptr;
    }

    Panel_QiHun& OpenList() {
        auto& p = screen_->OpenAndGetFormClass<Panel_QiHun>("Panel_QiHun");
        p.LoadQiHunListMsg();
        Frame();
        return p;
    }
    Panel_QiHunOne& OpenOne(const Ref<QiHun>& q) {
        auto& p = screen_->OpenAndGetFormClass<Panel_QiHunOne>("Panel_QiHunOne");
        // refreshes_ counts calls from the screen back to its opener and is not reset here, so
        // openings within one test add up.
        p.LoadQiHunOneMessage(q, [this] { ++refreshes_; });
        Frame();
        return p;
    }
    void Press(const std::string& path) {
        // Failing here ends just this helper; the path is printed so that the missing node can be
        // told from the output.
        ASSERT_TRUE(Click(path)) << path;
        Frame();
    }
    void PayCost() { Press(kCost + "comButton1"); }
    void Confirm(bool yes) {
        Press(std::string("Canvas/Panel_sureForm/Canvas/Image_content/") + (yes ? "comButton1" : "comButton2"));
    }
    std::string SureText() { return TextAt("Canvas/Panel_sureForm/Canvas/Image_content/comScrollText/Viewport/Content"); }
    void TypeInput(const std::string& text) {
        const std::string c = "Canvas/Panel_GetInputMsg/Canvas/Image_content/";
        // Replaces the whole text, so a default name in the field does not remain in front of the
        // new one.
        Get<eng::InputField>(c + "comInputField").SetText(text);
        Press(c + "comButton2");
    }
    std::string InputShown() {
        return Get<eng::InputField>("Canvas/Panel_GetInputMsg/Canvas/Image_content/comInputField").text();
    }
    // A toast that is not showing reads as empty, whatever text its node still holds.
    std::string Toast() { return Shown("Canvas/Image_Waring") ? TextAt("Canvas/Image_Waring/comText") : ""; }
    int Children(const std::string& path) { return e_.FindPath(path)->ChildCount(); }

    int refreshes_ = 0;
};

}  // namespace qihuntest
