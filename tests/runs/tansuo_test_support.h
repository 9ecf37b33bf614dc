// A live scene "Fire_TanSuo" for the run-screen and settlement tests: slot "cundang1" of a
// fresh data folder with a level-30 player, empty but read lists, a scripted game stream, a
// run record of its own making on a stage of a few empty waves, a potion picker that hands
// back what the test chose, and stand-ins for scenes "Fire" and "Main" that only count visits.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/PoolMgr.h"
#include "core/ui/Panel_showMessage.h"
#include "core/ui/comScrollText.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Guid.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Pointer.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/test_platform_util.h"
#include "engine/ui/Slider.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "progression/progression_test_support.h"
#include "runs/RunRecord.h"
#include "runs/FireTanSuoScene.h"
#include "runs/Image_shoufu.h"
#include "runs/Panel_LastJieSuan.h"
#include "runs/Panel_TanSuo.h"
#include "support/MapPoint.h"
#include "support/Pictures.h"
#include "support/ScreenScene.h"

namespace tansuotest {

namespace fs = std::filesystem;

// Paths that end in a slash, such as kContent, take a child name directly. Paths without one name
// a node themselves, so a caller adds "/" before a child name.
inline const std::string kContent = "Canvas/Panel_TanSuo/Canvas/Image_content/";
inline const std::string kHuDong = kContent + "content_hudong/";
inline const std::string kWaves = kContent + "Scroll View/Viewport/Content";
inline const std::string kPop = kContent + "Image_showZhanLiPin";
inline const std::string kJieSuan = "Canvas/Panel_LastJieSuan";
inline const std::string kJieSuanText = kJieSuan + "/Image_content/comScrollText/Viewport/Content";
inline const std::string kShouFu = kJieSuan + "/Image_shoufu";
inline const std::string kShouFuRows = kShouFu + "/Scroll View/Viewport/Content";
inline const std::string kSure = "Canvas/Panel_sureForm";
inline const std::string kWaring = "Canvas/Image_Waring";

// A monster of a catalogue kind, as a battle leaves it in the run's tamable list.
inline Ref<GuaiWu> Monster(const char* kind, const char* name, const char* type, int level = 10) {
    // The catalogue entry is looked up by kind, and name, type and level are then laid over it, so
    // the same kind can stand in a test as several different monsters.
    Ref<GuaiWu> g = GuaiWuManager::GetGuaiWuByGuaiWu_Base(GuaiWuManager::GetGuaiWu_BaseByName(kind), name, type, level,
                                                           nullptr, nullptr, 1.0f, false);
    // A fresh id keeps two monsters of one kind apart. When nothing was created, the null goes
    // back to the test instead of being dereferenced here.
    if (g) g->Id = eng::NewGuid();
    return g;
}

// Fixture that keeps the game's static state and the test's own view of it in step: `run` is the
// object that the run screen reads through CunDangManager. A test prepares the slot and `run`
// first, then calls Enter or Back, because the scene is built from whatever stands there at that
// moment.
class TanSuoTest : public testsupport::ScreenScene {
protected:
    void SetUp() override {
        // The slot comes first, since the lines below write straight into the user object that it
        // leaves in CunDangManager. The lists are then replaced by empty ones rather than left
        // null or filled by an earlier test.
        dir_ = progtest::EnterNewSlot("runs");
        CunDangManager::currUserObj->ULevel = 30;
        CunDangManager::currUserObj->UNengLiang_curr = 100;
        CunDangManager::currUserObj->UGameSetObj = New<User::UGameSet>();
        CunDangManager::currUserObj->UGameSetObj->Value_AutoTanSuo = "关闭";
        CunDangManager::currWorkList = NewList<Ref<Work>>();
        CunDangManager::currTanSuoList = NewList<Ref<Map::TanSuoObj_Save>>();
        CunDangManager::currQiHunList = NewList<Ref<QiHun>>();
        CunDangManager::currMainXiaoXiList = NewList<Str>();
        ScreenScene::SetUp();
        // The pool is a singleton that outlives a single test. Its dictionary and its root object
        // are dropped here so that a new scene does not get objects that belonged to the previous
        // one.
        PoolMgr::GetInstrance().poolDic.clear();
        PoolMgr::GetInstrance().poolObj.Reset();
        rnd_ = std::make_shared<eng::ScriptedRandom>();
        // The scope makes game code draw from `rnd_` until it is released. The fixture keeps its
        // own pointer to the same stream so that Script can add values after the scene has
        // started.
        scope_ = std::make_unique<eng::ScopedGameRandom>(rnd_);
        run = NewRun(4);
        // One record is shared, not copied: a change made through `run` in a test is what the
        // screen sees, and what the screen changes can be read back from `run`.
        CunDangManager::currTanSuoModel_temp = run;
        Panel_TanSuo::openChiYaoPicker = [this](Panel_TanSuo&, std::function<void(const Ref<Goods>&)> cb) {
            ++pickerOpened_;
            if (potion_) cb(potion_);
        };
        // The run screen's own scene; the battle and the hub are stand-ins that count visits.
        e_.RegisterScene("Fire_TanSuo", [](eng::Scene& s) { BuildFireTanSuoScene(s, nullptr); });
        e_.RegisterScene("Fire", [this](eng::Scene&) { ++fights_; });
        e_.RegisterScene("Main", [this](eng::Scene&) { ++mains_; });
    }
    void TearDown() override {
        // Hooks are static and would reach into the next test. The step hook goes before the slot
        // is left, so that a test which made file steps fail does not disturb the clean-up, and
        // the picker goes because its lambda holds a pointer to this fixture.
        eng::Files::SetStepHookForTest(nullptr);
        scope_.reset();
        Panel_TanSuo::openChiYaoPicker = nullptr;
        progtest::LeaveSlot();
        ScreenScene::TearDown();
    }

    // A run on a random stage of `waves` empty waves from the gathering point "聚集的烂苔巨魔",
    // the player's combatant at 800 of 1000 HP.
    static Ref<FireModel::TanSuoModel> NewRun(int waves) {
        // Starts from the game's own empty record and fills in the stage, the map point and the
        // player. At 800 of 1000 HP there is room both to heal and to lose, so a change in either
        // direction shows.
        auto r = runs::NewEmptyRunRecord();
        auto stage = New<GuanQiaModel>();
        stage->GuanQiaName = "聚集的烂苔巨魔";
        stage->GuanQiaLevel = 30;
        stage->GuanQiaNanDu = 1;
        stage->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>();
        // ROrder counts from 0, so NewRun(4) gives waves 0, 1, 2 and 3. Each has an empty monster
        // list rather than a null one, which lets code walk over it.
        for (int i = 0; i < waves; ++i) {
            auto w = New<GuanQiaModel::GuanQiaRecordModel>();
            w->ROrder = i;
            w->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>();
            stage->GuanQiaRecordList->push_back(w);
        }
        r->CurrGuanQiaObj = stage;
        r->CurrTanSuoObj_Save = testsupport::MapPoint("艾尔文森林", "明镜湖", "聚集的烂苔巨魔", "巨魔_烂苔巨魔_100", 1, "1,1,1,1");
        auto me = New<FireModel>();
        me->Id = eng::NewGuid();
        me->FType = "我";
        me->FGuaiWuObj = New<GuaiWu>();
        me->FGuaiWuObj->GName = "莱索恩";
        me->FGuaiWuObj->GXue_max = 1000;
        me->FXue_curr = 800;
        r->CurrFireModelObj = me;
        return r;
    }

    // ---- the scene and the fights ------------------------------------------------------
    void Enter() {
        // The frame after the start lets the new scene run its first update before a test reads
        // texts or presses buttons.
        e_.StartScene("Fire_TanSuo");
        Frame();
    }
    // What the battle hands back after a fight of the current wave, then the run screen again.
    void Back(const std::string& result, bool retreat = false, const std::string& msg = "<color=blue>奖励</color>") {
        // The result travels the way a battle sends it: a settlement object in CunDangManager,
        // then a new start of the run scene. The run record itself stays the same object across
        // the visit.
        auto j = New<FireModel::FireJieSuanModel>();
        j->IsJinJiCheTui = retreat;
        j->Result = result;
        j->MsgJieSuan = msg;
        j->MsgJieSuan_temp = "";
        j->GuaiWuList = NewList<Ref<FireModel::FireJieSuanGuaiWuModel>>();
        // A loss also shows in the run record: the player's 800 HP become 0. Other results leave
        // the HP as the test set it.
        if (result == "失败") run->CurrFireModelObj->FXue_curr = 0;
        // This has to be in place before Enter, because the scene's start is when the result is
        // there to be picked up.
        CunDangManager::currFireJieSuan_temp = j;
        Enter();
    }
    std::string Scene() const { return eng::ActiveSceneName(); }

    // ---- the slot ------------------------------------------------------------------------
    static Ref<Goods> AddBag(const char* base, int count, int position = 0) {
        // The goods go straight into the current list and no save is called. Position 0 is the
        // default, while Fuse below files its entry under position 1.
        Ref<Goods> g = GoodsManager::CreateGoodsByGoodsBaseName(base, count, 1);
        g->GPosition = position;
        CunDangManager::currGoodsList->push_back(g);
        return g;
    }
    // A part fused into the artifact, with its rejection value.
    static Ref<BuJian> Fuse(const char* type, int paiYi) {
        Ref<BuJian> b = BuJianManager::CreateBuJianByBuJianBase(BuJianManager::GetBuJianBaseByBType(type), 10, type, "中");
        // The rejection value is set before the goods entry is made from the part. A fused part
        // needs both records: the part in currBuJianList and its entry at position 1 in
        // currGoodsList.
        b->BPaiYiValue = paiYi;
        CunDangManager::currBuJianList->push_back(b);
        Ref<Goods> entry = GoodsManager::CreateGoodsByBuJianObj(b);
        entry->GPosition = 1;
        CunDangManager::currGoodsList->push_back(entry);
        return b;
    }
    static int BagCount(const char* base) {
        int n = 0;
        // Adds up the stacks of one base name whatever their position: stacks of 3 and 4 give 7,
        // and a name that is not there gives 0.
        for (const auto& g : *CunDangManager::currGoodsList) n += g->GName_base == base ? g->GCount : 0;
        return n;
    }
    // Queues the numbers that the game will draw. A test can check ScriptLeft afterwards to see
    // that a step took exactly as many draws as were scripted for it.
    void Script(std::initializer_list<double> values) {
        for (double v : values) rnd_->Push(v);
    }
    std::size_t ScriptLeft() const { return rnd_->Pending(); }
    // Tells whether the slot holds the named JSON file, not what is in it.
    bool Written(const std::string& name) const { return fs::exists(dir_ / "cundang1" / (name + ".json")); }

    // ---- reading and pressing ------------------------------------------------------------
    Panel_TanSuo& Screen() { return Get<Panel_TanSuo>("Canvas/Panel_TanSuo"); }
    Panel_LastJieSuan& JieSuan() { return Get<Panel_LastJieSuan>(kJieSuan); }
    std::string Log() const { return TextAt(kContent + "content_message/comScrollText/Viewport/Content"); }
    std::string JieSuanText() const { return TextAt(kJieSuanText); }
    // A hidden toast reads as empty, so text left in its label from an earlier message is not
    // mistaken for a new one.
    std::string Toast() const { return Shown(kWaring) ? TextAt(kWaring + "/comText") : ""; }
    // Finds a tab by what the player reads, with colour markup stripped, so a highlighted caption
    // still matches. Children without a text label are passed over, and a missing group or caption
    // gives false.
    bool ClickTab(const std::string& group, const std::string& caption) {
        eng::Node* tabs = e_.FindPath(group);
        if (!tabs) return false;
        for (const auto& child : tabs->children()) {
            eng::Node* label = child->Find("Text");
            const auto* t = label ? label->GetComponent<eng::Text>() : nullptr;
            if (t && MyTool::RemoveStripHtml(t->text) == caption) return ClickNode(*child);
        }
        return false;
    }
    // Answers the open confirmation.
    bool Answer(bool sure) { return Click(kSure + (sure ? "/Canvas/Image_content/comButton1" : "/Canvas/Image_content/comButton2")); }
    eng::RgbaImage Shoot(const std::string& name) { return testsupport::Shoot(e_, testutil::FreshDir("run-pictures"), name); }

    // The data folder of this test. The slot's files lie below it in "cundang1", where Written
    // looks.
    fs::path dir_;
    Ref<FireModel::TanSuoModel> run;
    // What the picker hands back. It starts null, meaning no choice, so a test that wants a potion
    // used sets it before pressing.
    Ref<Goods> potion_;
    int pickerOpened_ = 0;
    int fights_ = 0;
    int mains_ = 0;

private:
    std::shared_ptr<eng::ScriptedRandom> rnd_;
    std::unique_ptr<eng::ScopedGameRandom> scope_;
};

}  // namespace tansuotest
