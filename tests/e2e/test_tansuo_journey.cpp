// Whole explorations through the real scenes: the run screen, the battle and the settlement,
// from a new slot back to scene "Main" with the grant in the slot's files.
#include <gtest/gtest.h>

#include "app/Harness.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/TimerManager.h"
#include "content/GuaiWuManager.h"
#include "e2e_util.h"
#include "support/MapPoint.h"
#include "support/TextOverlap.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "runs/MapManager.h"
#include "runs/TanSuoLaunch.h"

namespace {

namespace fs = std::filesystem;

const std::string kContent = "Canvas/Panel_TanSuo/Canvas/Image_content/";
const std::string kHuDong = kContent + "content_hudong/";
const std::string kLog = kContent + "content_message/comScrollText";
const std::string kPop = kContent + "Image_showZhanLiPin";
const std::string kJieSuan = "Canvas/Panel_LastJieSuan";
const std::string kShouFuRows = kJieSuan + "/Image_shoufu/Scroll View/Viewport/Content";
const std::string kArea = "Canvas/Panel_main/Canvas/Image_content/Image_AreaMessage/";

// A point of 明镜湖 as the region's refresh spawns it.
Ref<Map::TanSuoObj_Save> PointOf(const char* name, const char* fenBu, int nanDu, const char* boCi,
                                 const char* stage = "随机") {
    return testsupport::MapPoint("艾尔文森林", "明镜湖", name, fenBu, nanDu, boCi, stage);
}

class TanSuoJourney : public e2e::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        // The music playing decides whether a scene start draws from the game stream, so every
        // journey starts from silence to repeat exactly whatever ran before it.
        AudioManager::ForgetForTest();
        TimerManager::ForgetForTest();
    }
    // Starts the game and enters slot 1: a new game, or the prepared slot of that name.
    void Enter(std::uint64_t seed, const char* preparedSlot = nullptr) {
        if (preparedSlot) {
            fs::copy(fs::path(CANGLAN_E2E_DATA) / preparedSlot, data_ / "cundang1", fs::copy_options::recursive);
        }
        h_ = std::make_unique<app::Harness>(e2e::GameOptions(data_, seed));
        ASSERT_TRUE(e2e::EnterSlot1(*h_));
    }
    // The opening story, the first guide and its overlay, tapped through as a player reads them.
    void ReadOpening() {
        const std::string story = "Canvas/Panel_JuQing", guide = "Canvas/Panel_ShuoMing";
        for (int idle = 0, i = 0; idle < 8 && i < 2000; ++i) {
            if (Shown(story)) {
                idle = 0;
                if (h_->Texts(story + "/Canvas/Image_content/showTiShi").find("点击继续") != std::string::npos) Click(story);
            } else if (Shown(guide)) {
                idle = 0;
                h_->Advance(0.5);
                Click(guide);
            } else {
                ++idle;
            }
            h_->Advance(0.5);
        }
        ASSERT_FALSE(Shown(story) || Shown(guide));
    }
    // Picks the first point of the hub's region whose row names `kind` and starts it there.
    void StartFromHub(const std::string& kind) {
        const std::string rows = kArea + "Scroll View_YaoSu/Viewport/Content";
        ASSERT_TRUE(h_->Find(rows));
        const std::string row = e2e::RowWith(*h_, rows, kind);
        ASSERT_FALSE(row.empty()) << "no point of " << kind << " in " << h_->Texts(rows);
        Click(row);
        h_->Frame();
        Click(kArea + "btn_beginTanSuo");
        ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 3.0));
        run_ = CunDangManager::currTanSuoModel_temp;
        h_->Advance(0.1);
    }
    // Starts the point through the exploration launch, as the hub's start button does.
    void Start(const Ref<Map::TanSuoObj_Save>& point) {
        const TanSuoLaunch::Outcome o = TanSuoLaunch::BeginTanSuo(
            point, MapManager::GetMapByName("艾尔文森林"), MapManager::GetOneQuYuObjByMapNameAndQuYuName("艾尔文森林", "明镜湖"));
        ASSERT_TRUE(o.ok) << o.refusal;
        ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 2.0));
        run_ = CunDangManager::currTanSuoModel_temp;
        h_->Advance(0.1);
    }
    // One fight from the moment it starts to the run screen again.
    void Fight() {
        ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire"; }, 5.0));
        ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 300.0));
        h_->Advance(0.1);
    }
    int Waves() const { return static_cast<int>(run_->CurrGuanQiaObj->GuanQiaRecordList->size()); }
    std::string SlotFile(const char* name) { return e2e::ReadBytes(data_ / "cundang1" / (std::string(name) + ".json")); }

    fs::path data_ = e2e::FreshDir("tansuo-journey");
    Ref<FireModel::TanSuoModel> run_;
};

// From a slot whose human resonance is full (a new game's is not), so a defeated bandit can be
// tamed; the slot was written by the game itself (the last test of this file makes it).
TEST_F(TanSuoJourney, EveryWaveIsFoughtByHandThenAutomaticallyAndTheGrantReachesTheSlot) {
    Enter(6, "taming_slot");
    h_->Advance(3.0);
    ASSERT_FALSE(Shown("Canvas/Panel_JuQing"));
    // The slot's finished tasks are announced by the task list; the player closes it.
    if (Shown("Canvas/Panel_WorkList")) Click("Canvas/Panel_WorkList/Image_close");
    StartFromHub("游荡的迪菲亚盗匪");
    ASSERT_GE(Waves(), 2);
    EXPECT_NE(h_->Texts(kLog).find("发现可疑地点"), std::string::npos);

    // The first wave by hand; then automatic exploration starts the others by itself.
    Click(kHuDong + "comButton3");
    Fight();
    EXPECT_NE(h_->Texts(kLog).find("在第 <color=blue>1</color> 波的战斗中取得了胜利"), std::string::npos) << h_->Texts(kLog);
    EXPECT_EQ(run_->CurrJinDu, 1);
    // The real spoils of a fight fit their pop-up.
    ASSERT_TRUE(h_->Screenshot((data_ / "spoils.png").string()));
    testsupport::ExpectNoTextOverlap(h_->engine(), {.floating = {}, .root = h_->Find(kPop)});
    Click(kPop + "/Image_close");
    Click(kHuDong + "Image_autoTanSuo");
    for (int wave = 2; wave <= Waves(); ++wave) {
        Fight();
        EXPECT_NE(h_->Texts(kLog).find("在第 <color=blue>" + std::to_string(wave) + "</color> 波的战斗中取得了胜利"), std::string::npos);
    }
    // The last pop-up closes by itself and the settlement opens on its reward tab.
    ASSERT_TRUE(h_->RunUntil([&] { return Shown(kJieSuan); }, 6.0));
    const std::string reward = h_->Texts(kJieSuan + "/Image_content/comScrollText");
    EXPECT_NE(reward.find("战斗胜利了"), std::string::npos) << reward;
    EXPECT_NE(h_->Texts(kJieSuan + "/Image_content/comButtonGroup").find("奖 励"), std::string::npos);
    ASSERT_TRUE(h_->Screenshot((data_ / "settlement.png").string()));
    testsupport::ExpectNoTextOverlap(h_->engine(), {.floating = {}, .root = h_->Find(kJieSuan + "/Image_content")});
    const int exp = run_->CurrJingYanVal, energy = run_->CurrNengLingVal;
    EXPECT_GT(exp, 0);

    // Tame the first monster the run left tamable.
    Click(kJieSuan + "/Image_content/comButton_shoufu");
    h_->Advance(0.1);
    ASSERT_GE(h_->Find(kShouFuRows)->ChildCount(), 1) << "the seed left no tamable monster";
    // A row shows its monster on the follower sheet, read-only.
    Click(kShouFuRows + "/#0");
    h_->Frame();
    ASSERT_TRUE(Shown("Canvas/Panel_GuaiWu"));
    EXPECT_NE(h_->Texts("Canvas/Panel_GuaiWu").find("迪菲亚"), std::string::npos);
    Click("Canvas/Panel_GuaiWu/Image_close");
    h_->Frame();
    Click(kShouFuRows + "/#0/Image_shoufu");
    Click("Canvas/Panel_sureForm/Canvas/Image_content/comButton1");
    h_->Frame();
    ASSERT_EQ(CunDangManager::currUserGuaiWuList->size(), 1u);
    EXPECT_EQ(CunDangManager::currUserGuaiWuList->front()->GuaiWuObj->GSort, "人类");
    const std::string followerId = CunDangManager::currUserGuaiWuList->front()->GuaiWuObj->Id;
    Click(kJieSuan + "/Image_shoufu/Image_close");

    const int userExp = CunDangManager::currUserObj->UJingYan_curr, userLevel = CunDangManager::currUserObj->ULevel;
    const int userEnergy = CunDangManager::currUserObj->UNengLiang_curr;
    Click(kJieSuan + "/Image_content/comButton_likai");
    ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Main"; }, 2.0));
    h_->Advance(0.5);
    EXPECT_NE(h_->Texts("Canvas/Panel_main/Canvas/Image_content/showTitle").find("艾尔文森林"), std::string::npos);
    EXPECT_TRUE(CunDangManager::currUserObj->ULevel > userLevel || CunDangManager::currUserObj->UJingYan_curr == userExp + exp);
    EXPECT_EQ(CunDangManager::currUserObj->UNengLiang_curr, std::min(userEnergy + energy, UserManager::GetMaxNengLiang()));
    const std::string user = SlotFile("currUserObj");
    EXPECT_NE(user.find("\"UJingYan_curr\":" + std::to_string(CunDangManager::currUserObj->UJingYan_curr)), std::string::npos);
    EXPECT_NE(user.find("\"UNengLiang_curr\":" + std::to_string(CunDangManager::currUserObj->UNengLiang_curr)),
              std::string::npos);
    EXPECT_NE(SlotFile("currUserGuaiWuList").find(followerId), std::string::npos);
}

TEST_F(TanSuoJourney, AFightFarAboveThePlayerIsLostAndThePenaltyIsToldOnce) {
    Enter(5);
    Start(PointOf("熔火之心", "", 1, "", "熔火之心"));
    Click(kHuDong + "comButton3");
    Fight();
    EXPECT_NE(h_->Texts(kLog).find("在第 <color=blue>1</color> 波的战斗中失败了"), std::string::npos) << h_->Texts(kLog);
    ASSERT_TRUE(h_->RunUntil([&] { return Shown(kJieSuan); }, 2.0));
    const std::string reward = h_->Texts(kJieSuan + "/Image_content/comScrollText");
    EXPECT_EQ(e2e::Count(reward, "你在本次的战斗中被击败了"), 1) << reward;
    Click(kJieSuan + "/Image_content/comButton_likai");
    ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Main"; }, 2.0));
    EXPECT_NE(SlotFile("currUserObj").find("\"ULevel\":6"), std::string::npos);
}

TEST_F(TanSuoJourney, APotionIsChosenInTheSharedPickerAndDrunk) {
    Enter(5);
    const Ref<BuJian> stomach =
        BuJianManager::CreateBuJianByBuJianBase(BuJianManager::GetBuJianBaseByBType("胃"), 10, "胃", "小");
    BuJianManager::AddBuJianList(NewList<Ref<BuJian>>({stomach}));
    for (const Ref<Goods>& g : *CunDangManager::currGoodsList) {
        if (g->GBuJianId == stomach->Id) BuJianManager::ZhuangBeiBuJian(g->GId);
    }
    GoodsManager::AddGoodsOne(GoodsManager::CreateGoodsByGoodsBaseName("初级生命药水", 2, 1));
    Start(PointOf("游荡的癞皮狼", "狼_癞皮狼_100", 1, "1"));
    run_->CurrFireModelObj->FXue_curr = 10;
    Click(kHuDong + "comButton1");
    h_->Advance(0.1);
    const std::string picker = "Canvas/Panel_GoodsSelect_one/Canvas/Image_content/Scroll View/Viewport/Content";
    ASSERT_EQ(h_->Find(picker)->ChildCount(), 1);
    Click(picker + "/#0/Image_doSelect");
    h_->Frame();
    EXPECT_EQ(run_->CurrFireModelObj->FXue_curr, 110);
    EXPECT_NE(h_->Texts(kHuDong + "Image_me/comSlider_xue/comText").find("110 / "), std::string::npos);
    EXPECT_NE(SlotFile("currGoodsList").find("\"GCount\":1"), std::string::npos);
}

// Writes the prepared slot of the taming journey: a new game that explores the bandits of
// 明镜湖 until its human resonance is full, each run saved by the game when it is left. Run it
// by hand when the save files change:
//   CANGLAN_TAMING_SLOT=<folder> tests/test_e2e --gtest_also_run_disabled_tests --gtest_filter='*PreparedTamingSlot'
TEST_F(TanSuoJourney, DISABLED_WriteThePreparedTamingSlot) {
    const char* out = std::getenv("CANGLAN_TAMING_SLOT");
    if (!out) GTEST_SKIP() << "CANGLAN_TAMING_SLOT names the folder to write";
    Enter(3);
    ReadOpening();
    // Enough human essence to tame a bandit of the largest size twice over.
    const int need = GuaiWuManager::GetShouFuGuaiWuNeedJingHun("人类", "普通", "大");
    auto humans = [need] { return UserManager::GetJingHunCountByGSort("人类") >= 2 * need; };
    for (int i = 0; i < 600 && !humans(); ++i) {
        Start(PointOf("游荡的迪菲亚盗匪", "迪菲亚近战_迪菲亚强盗_60,迪菲亚近战_迪菲亚小偷_40", 1, "1,1"));
        for (int wave = 0; wave < Waves() && run_->TResult != "失败"; ++wave) {
            if (Shown(kPop)) Click(kPop + "/Image_close");
            Click(kHuDong + "comButton3");
            Fight();
        }
        if (Shown(kPop)) Click(kPop + "/Image_close");
        if (!Shown(kJieSuan) && run_->TResult != "失败") Click(kHuDong + "comButton2");
        ASSERT_TRUE(h_->RunUntil([&] { return Shown(kJieSuan); }, 2.0));
        Click(kJieSuan + "/Image_content/comButton_likai");
        ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Main"; }, 2.0));
    }
    ASSERT_TRUE(humans());
    fs::remove_all(out);
    fs::copy(data_ / "cundang1", out, fs::copy_options::recursive);
}

}  // namespace
