// The profile, the part-slot editor and the second-attribute list in a scene of their own,
// beside the common dialogs: a slot folder with a level-20 player (every part type unlocked),
// empty bag, part, follower and spirit lists, the real catalogue and a scripted game stream.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/dialogs_test_support.h"
#include "core/records/Records.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/Random.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/progression_test_support.h"
#include "screens/Panel_BuJianEdit.h"
#include "screens/Panel_BuJianShuXingSelect.h"
#include "screens/Panel_Goods.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/Panel_MyMessage.h"
#include "screens/Panel_TiJiaoCaiLiao.h"
#include "support/FreshDir.h"

namespace profiletest {

// The Body paths end in a slash and take a child name directly; the Rows paths do not, so a row is
// reached by adding "/#0".
inline constexpr const char* kProfile = "Canvas/Panel_MyMessage";
inline constexpr const char* kProfileBody = "Canvas/Panel_MyMessage/Canvas/Image_content/";
inline constexpr const char* kEditor = "Canvas/Panel_BuJianEdit";
inline constexpr const char* kEditorBody = "Canvas/Panel_BuJianEdit/Canvas/Image_content/";
inline constexpr const char* kSelect = "Canvas/Panel_BuJianShuXingSelect";
inline constexpr const char* kSelectRows = "Canvas/Panel_BuJianShuXingSelect/Canvas/Image_content/Scroll View/Viewport/Content";
inline constexpr const char* kPicker = "Canvas/Panel_GoodsSelect_one";
inline constexpr const char* kPickerRows = "Canvas/Panel_GoodsSelect_one/Canvas/Image_content/Scroll View/Viewport/Content";
inline constexpr const char* kHandIn = "Canvas/Panel_TiJiaoCaiLiao";
inline constexpr const char* kToast = "Canvas/Image_Waring/comText";

// Gives a test a ready player and scene. The state lives in CunDangManager's static objects, so
// Player() and Bag() can be used only once SetUp has filled them.
class ProfileScene : public uitest::UiScene {
protected:
    void SetUp() override {
        progtest::EnterNewSlot("profile");
        CunDangManager::currQiHunList = NewList<Ref<QiHun>>();
        // The builder has to be in place before UiScene::SetUp() runs, because the scene is built
        // there.
        build_ = [](eng::Node& canvas) {
            PlaceProfileScreens(canvas);
            BuildPanel_GoodsSelect_one(canvas);
            BuildPanel_Goods(canvas);
            BuildPanel_TiJiaoCaiLiao(canvas);
        };
        UiScene::SetUp();
        // The dialog fixture starts without a player; this one plays a level-20 one.
        CunDangManager::currUserObj = progtest::NewLevel6User();
        // The level 6 user is raised to 20 and each entry of its unlock list is opened, so no part
        // type is held back by a lock.
        Player().ULevel = 20;
        for (const auto& j : *Player().UJieSuoBuJianList) j->IsJieSuo = true;
        Player().UGameSetObj = New<User::UGameSet>();
        Player().UGameSetObj->Vol_yinxiao = 5;
        AudioManager::Create(canvas_);
    }
    void TearDown() override {
        // The slot was entered before the scene was built, so it is left after the scene has been
        // torn down.
        UiScene::TearDown();
        progtest::LeaveSlot();
    }

    static User& Player() { return *CunDangManager::currUserObj; }
    static std::vector<Ref<Goods>>& Bag() { return *CunDangManager::currGoodsList; }
    // The values go to the generator handed to guard_, so push them before the action that draws.
    void Script(std::initializer_list<double> values) {
        for (double v : values) random_->Push(v);
    }

    // A stored part (record and bag entry), fused into the artifact when asked.
    static Ref<BuJian> AddPart(const std::string& type, const std::string& name, bool fused, int level = 20,
                               const std::string& size = "中", int fuHe = 10) {
        auto b = New<BuJian>();
        b->Id = eng::NewGuid();
        b->BType = type;
        b->BName = name;
        b->BChiCun = size;
        b->BPinZhi = 1;
        b->BLevel = level;
        b->BFuHe = fuHe;
        b->BVal = 5.f;
        // An empty list rather than null, so a test can append the result of Passive() straight
        // away.
        b->BSkill_BeiDongList = NewList<Ref<Skill::Skill_BeiDong>>();
        // This call puts the part's entry in the bag, so it has to come before EntryOf(), which
        // would otherwise find nothing to mark as fused.
        BuJianManager::AddBuJianList(NewList<Ref<BuJian>>({b}));
        if (fused) EntryOf(b)->GPosition = 1;
        return b;
    }
    // Joins part and bag by GBuJianId; null means that the bag holds no entry for this part.
    static Ref<Goods> EntryOf(const Ref<BuJian>& part) {
        for (const auto& g : Bag())
            if (g->GBuJianId == part->Id) return g;
        return nullptr;
    }
    static Ref<Goods> AddGoods(const std::string& kind, int count, int level = 20) {
        Ref<Goods> g = GoodsManager::CreateGoodsByGoodsBaseName(kind, count, level);
        // EXPECT records the failure but lets the test run on, so a caller can receive null; a
        // null is kept out of the bag.
        EXPECT_TRUE(g) << kind;
        if (g) Bag().push_back(g);
        return g;
    }
    static int CountOf(const std::string& kind) {
        int n = 0;
        // Matches the base name and adds up separate stacks: stacks of 3 and 2 count as 5, an
        // absent kind as 0.
        for (const auto& g : Bag()) n += g->GName_base == kind ? g->GCount : 0;
        return n;
    }
    static Ref<Skill::Skill_BeiDong> Passive(const std::string& name) {
        auto s = New<Skill::Skill_BeiDong>();
        s->SkillName = name;
        s->SValue = 10.f;
        return s;
    }

    static List<Ref<BuJian>> StoredParts() {
        // Read from the slot's save data, so the result shows what was written rather than what is
        // in memory. A failed read gives null.
        auto read = MyTool::GetObjFromSaveData<List<Ref<BuJian>>>(SaveSlots::kBuJianList);
        return read.ok() ? read.value : nullptr;
    }
    static Ref<BuJian> StoredPart(const std::string& id) {
        // Null covers both an unreadable list and an id that is not in it.
        if (const auto parts = StoredParts())
            for (const auto& p : *parts)
                if (p && p->Id == id) return p;
        return nullptr;
    }
    static List<Ref<Goods>> StoredBag() {
        auto read = MyTool::GetObjFromSaveData<List<Ref<Goods>>>(SaveSlots::kGoodsList);
        return read.ok() ? read.value : nullptr;
    }
    static int StoredCountOf(const std::string& kind) {
        int n = 0;
        // An unreadable bag also counts as 0, so an expected 0 does not by itself prove that the
        // bag was saved.
        if (const auto bag = StoredBag())
            for (const auto& g : *bag) n += g->GName_base == kind ? g->GCount : 0;
        return n;
    }

    // Clicks a node that has no path of its own (pooled rows are named after their resource).
    bool ClickNode(eng::Node* n) { return n && ScreenScene::ClickNode(*n); }

    eng::Node& PickerRows() { return *e_.FindPath(kPickerRows); }
    // Chooses the picker's row at that index with its choose button.
    bool PickRow(std::size_t i) {
        const auto& rows = PickerRows().children();
        if (i >= rows.size()) return false;
        // A row without the choose button yields null from Find, which the pointer overload of
        // ClickNode turns into false.
        const bool clicked = ClickNode(rows[i]->Find("Image_doSelect"));
        Frame();
        return clicked;
    }

    Panel_MyMessage& Profile() { return Get<Panel_MyMessage>(kProfile); }
    Panel_BuJianEdit& Editor() { return Get<Panel_BuJianEdit>(kEditor); }
    // Opens the profile as the hub does, counting the hub's refreshes.
    void OpenProfile() {
        Profile().node().SetActive(true);
        // The counter is not reset on opening, so a test that opens the profile twice should
        // compare values before and after. The callback holds this and must not outlive the
        // fixture.
        Profile().LoadMyMessage([this] { ++hubRefreshes_; });
        Frame();
    }
    // Opens the editor as a profile row does, counting its notifications.
    void OpenEditor(const std::string& type) {
        Editor().node().SetActive(true);
        Editor().LoadBuJianMessage(type, [this] { ++notified_; });
        Frame();
    }
    std::string EditorText() { return TextAt(std::string(kEditorBody) + "comScrollText/Viewport/Content"); }
    bool ButtonShown(int i) { return Shown(std::string(kEditorBody) + "comButton" + std::to_string(i)); }
    std::string Caption(int i) { return TextAt(std::string(kEditorBody) + "comButton" + std::to_string(i) + "/Text"); }
    // Lists the visible buttons in ascending order, so a whole layout can be compared at once:
    // buttons 1 and 3 shown give {1, 3}.
    std::vector<int> ShownButtons() {
        std::vector<int> out;
        for (int i = 1; i <= 7; ++i)
            if (ButtonShown(i)) out.push_back(i);
        return out;
    }
    // A hidden toast reads as empty, so text left over from an earlier message is not mistaken for
    // a new one.
    std::string Toast() { return Shown("Canvas/Image_Waring") ? TextAt(kToast) : ""; }

    int hubRefreshes_ = 0;
    int notified_ = 0;
    std::shared_ptr<eng::ScriptedRandom> random_ = std::make_shared<eng::ScriptedRandom>();
    // Declared after random_ because members are initialised in declaration order and this one
    // takes random_; on destruction it goes first.
    eng::ScopedGameRandom guard_{random_};
};

}  // namespace profiletest
