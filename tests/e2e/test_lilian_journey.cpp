// A follower's journey from the prepared slot: an exploration tames a monster, the follower list
// opens the new follower and it is fed; the level-60 follower past its trial trains at
// difficulty 1 through a real fight and a reward, retreats, and its training coins reach its
// record; then the exchange opens from its detail with them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "app/GameScenes.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "e2e_util.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "progression/UserManager.h"
#include "runs/Panel_ShiLian.h"
#include "screens/Panel_main.h"
#include "support/MapPoint.h"

namespace fs = std::filesystem;

namespace {

const std::string kRows = "Canvas/Panel_SuiCongList/Canvas/Image_content/Scroll View/Viewport/Content/";
const std::string kDetail = "Canvas/Panel_GuaiWu/Canvas/Image_content/";
const std::string kScreen = "Canvas/Panel_ShiLian/Image_content/";
const std::string kTanSuo = "Canvas/Panel_TanSuo/Canvas/Image_content/";
const std::string kJieSuan = "Canvas/Panel_LastJieSuan";
const std::string kShouFuRows = kJieSuan + "/Image_shoufu/Scroll View/Viewport/Content";

class LiLianJourney : public e2e::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", data_, fs::copy_options::recursive);
    }
    // The crash tests fix the clock; an assertion that ends one early must not leave it fixed.
    void TearDown() override {
        eng::Device::SetClockForTest(nullptr);
        SessionTest::TearDown();
    }
    app::SessionOptions Options() { return e2e::GameOptions(data_, 21); }
    Ref<User::UGuaiWuModel> StoredFollower(const std::string& name) {
        auto read = MyTool::GetObjFromSaveData<List<Ref<User::UGuaiWuModel>>>(SaveSlots::kUserGuaiWuList);
        if (read.ok() && read.value)
            for (const auto& f : *read.value)
                if (f && f->GuaiWuObj && f->GuaiWuObj->GName.str() == name) return f;
        return nullptr;
    }
    // The hub's menu entry "随从" opens the follower list.
    static void OpenFollowers(app::Harness& h) {
        ASSERT_TRUE(e2e::ClickMenu(h, "随从"));
        h.Frame();
    }
    // From the start screen to the exchange: explore, tame, leave the settlement, feed, train
    // with a reward choice, retreat.
    void Journey(app::Harness& h, const std::function<void()>& actionDone = [] {});
    enum class Cut { Kill, Fail };
    pid_t PlayInChild(const fs::path& dir, int cutAt, Cut cut = Cut::Kill);
    fs::path data_ = e2e::FreshDir("lilian-journey");
};

#define CLICK(h, path)                                   \
    do {                                                 \
        const auto clicked = (h).Click(path);            \
        ASSERT_TRUE(clicked) << (path) << ": " << clicked.why; \
        (h).Frame();                                     \
    } while (0)

}  // namespace

TEST_F(LiLianJourney, TameFeedTrainRetreatAndSpendFromThePreparedSlot) {
    app::Harness h(Options());
    Journey(h);
}

void LiLianJourney::Journey(app::Harness& h, const std::function<void()>& actionDone) {
    h.Advance(0.1);
    CLICK(h, "Canvas/Panel_begin/Image_content/Image_cundang1/comButton");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 5.0));
    actionDone();
    h.Frame();

    // An exploration of one wave of three wolf groups where the player's region is, tamed at its end.
    const auto point = testsupport::MapPoint("艾尔文森林", "明镜湖", "散乱的癞皮狼", "狼_癞皮狼_100", 1, "3");
    // The hub starts it as its start button does a selected point, in one action.
    {
        SaveSlots::Action press;
        h.Find("Canvas/Panel_main")->GetComponent<Panel_main>()->BeginTanSuo(point);
    }
    actionDone();
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire_TanSuo"; }, 2.0));
    h.Advance(0.1);
    CLICK(h, kTanSuo + "content_hudong/comButton3");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire"; }, 5.0));
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire_TanSuo"; }, 300.0));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(kJieSuan) && app::Harness::IsShown(*h.Find(kJieSuan), nullptr); }, 8.0));
    actionDone();
    CLICK(h, kJieSuan + "/Image_content/comButton_shoufu");
    ASSERT_GE(h.Find(kShouFuRows)->ChildCount(), 1) << "the seed left no tamable monster";
    // A row shows the monster in the follower detail, read-only.
    CLICK(h, kShouFuRows + "/#0");
    ASSERT_TRUE(h.Find("Canvas/Panel_GuaiWu") && app::Harness::IsShown(*h.Find("Canvas/Panel_GuaiWu"), nullptr));
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(app::Harness::IsShown(*h.Find(kDetail + "comButton" + std::to_string(i)), nullptr)) << i;
    CLICK(h, "Canvas/Panel_GuaiWu/Image_close");
    CLICK(h, kShouFuRows + "/#0/Image_shoufu");
    CLICK(h, "Canvas/Panel_sureForm/Canvas/Image_content/comButton1");
    actionDone();
    ASSERT_EQ(CunDangManager::currUserGuaiWuList->size(), 2u);
    const Ref<GuaiWu> tamed = CunDangManager::currUserGuaiWuList->back()->GuaiWuObj;
    const int tamedLevel = tamed->GLevel;
    CLICK(h, kJieSuan + "/Image_shoufu/Image_close");
    CLICK(h, kJieSuan + "/Image_content/comButton_likai");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 3.0));
    actionDone();
    h.Frame();

    // The new follower, below the player's level, eats a stack of gear food and grows.
    OpenFollowers(h);
    CLICK(h, kRows + "#1");
    ASSERT_NE(h.Texts(kDetail + "comScrollText").find(tamed->GName.str()), std::string::npos);
    CLICK(h, kDetail + "comButton1");
    const std::string offered = "Canvas/Panel_GoodsSelect_more/Canvas/Image_content/Scroll View_from/Viewport/Content";
    ASSERT_TRUE(h.Find(offered) && h.Find(offered)->ChildCount() > 0) << "no gear food in the bag";
    CLICK(h, offered + "/#0");
    CLICK(h, "Canvas/Panel_GoodsSelect_more/Canvas/Image_content/comButton_tijiao");
    actionDone();
    EXPECT_NE(h.Texts("Canvas/Image_Waring").find("点经验"), std::string::npos) << h.Texts("Canvas/Image_Waring");
    ASSERT_TRUE(StoredFollower(tamed->GName));
    EXPECT_GT(StoredFollower(tamed->GName)->GuaiWuObj->GLevel, tamedLevel);
    CLICK(h, "Canvas/Panel_GuaiWu/Image_close");

    // The level-60 follower past its trial trains at difficulty 1 for one crystal.
    CLICK(h, kRows + "#0");
    CLICK(h, kDetail + "comButton3");
    CLICK(h, "Canvas/Panel_NanDuSelect/Canvas/Image_content/comButton1");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire_LiLian"; }, 2.0));
    actionDone();
    h.Frame();
    EXPECT_NE(h.Texts(kScreen + "Canvas_top").find("1 / 22"), std::string::npos);

    CLICK(h, kScreen + "Canvas_middle/comButton_doFire");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire"; }, 2.0));
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire_LiLian"; }, 600.0)) << "the fight never ended";
    h.Frame();
    ASSERT_TRUE(h.Find("Canvas/Panel_GetJiangLi") && app::Harness::IsShown(*h.Find("Canvas/Panel_GetJiangLi"), nullptr))
        << "the first fight was lost: " << h.Texts("Canvas");
    CLICK(h, "Canvas/Panel_GetJiangLi/Canvas/Image_content/Scroll View/Viewport/Content/#1/comButton");
    CLICK(h, "Canvas/Panel_GetJiangLi/Canvas/Image_content/Image_close");
    actionDone();
    EXPECT_NE(h.Texts(kScreen + "Canvas_top").find("2 / 22"), std::string::npos);

    CLICK(h, kScreen + "Canvas_middle/comButton_cheTui");
    const int coins = Panel_ShiLian::GetLiLianBi(1, 1, 22);
    EXPECT_NE(h.Texts("Canvas/Image_Waring").find("获得" + std::to_string(coins) + "历练币"), std::string::npos);
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 3.0));
    actionDone();
    h.Frame();
    ASSERT_TRUE(StoredFollower("苍鹰"));
    EXPECT_EQ(StoredFollower("苍鹰")->LiLianBi, coins);

    // The exchange opens from the detail with those coins.
    OpenFollowers(h);
    CLICK(h, kRows + "#0");
    CLICK(h, kDetail + "comButton4");
    EXPECT_NE(h.Texts("Canvas/Panel_LiLianDuiHuan").find("当前历练币：<color=blue>" + std::to_string(coins) + "</color>"), std::string::npos)
        << h.Texts("Canvas/Panel_LiLianDuiHuan");
}

namespace {

int BagCount(const std::string& name) {
    int n = 0;
    for (const auto& g : *CunDangManager::currGoodsList)
        if (g && g->GName.str() == name) n += g->GCount;
    return n;
}

// What the journey's actions change in the slot: the followers (with their coins and levels),
// the beast essence, the energy, the bag and the parts.
std::string Facts() {
    std::string s = "beast essence " + std::to_string(UserManager::GetJingHunCountByGSort("野兽"));
    s += ", energy " + std::to_string(CunDangManager::currUserObj->UNengLiang_curr);
    int units = 0;
    for (const auto& g : *CunDangManager::currGoodsList) units += g ? g->GCount : 0;
    s += ", bag " + std::to_string(units) + " (crystals " + std::to_string(BagCount("历练水晶")) + ")";
    s += ", parts " + std::to_string(CunDangManager::currBuJianList->size()) + ", followers";
    for (const auto& f : *CunDangManager::currUserGuaiWuList) {
        if (f && f->GuaiWuObj) s += " " + f->GuaiWuObj->GName.str() + " L" + std::to_string(f->GuaiWuObj->GLevel) + " coins " + std::to_string(f->LiLianBi);
    }
    return s;
}

}  // namespace

// Starts the journey on a fresh copy of the prepared slot in a child process, which ends at its
// write step `cutAt` as a killed game does, or has that one step fail and plays on (0: no
// cut). The child tells, a line each, what the slot holds after each action, and last how many
// steps it made; it exits with 0 when the cut came.
pid_t LiLianJourney::PlayInChild(const fs::path& dir, int cutAt, Cut cut) {
    fs::remove_all(dir);
    fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", dir, fs::copy_options::recursive);
    std::cout.flush();
    const pid_t child = ::fork();
    if (child != 0) return child;
    // What a cut journey's own checks say is not this test's verdict.
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    int steps = 0;
    eng::Files::SetStepHookForTest([&](eng::Files::Step, const fs::path&) {
        if (++steps != cutAt) return true;
        if (cut == Cut::Kill) ::_exit(0);
        return false;
    });
    std::ofstream out(dir / "told.txt");
    {
        app::Harness h(e2e::GameOptions(dir, 21));
        Journey(h, [&] { out << Facts() << '\n' << std::flush; });
    }
    out << steps << '\n';
    out.close();
    ::_exit(cutAt != 0 && steps >= cutAt ? 0 : 3);
}

// True when the child's cut came; `told` gets what it said. A child that neither came to its
// cut (0) nor played the journey to its end (3) crashed or was stopped: that fails the test.
bool WasCut(pid_t child, const fs::path& dir, std::vector<std::string>& told) {
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    std::ifstream in(dir / "told.txt");
    told.clear();
    for (std::string line; std::getline(in, line);) told.push_back(line);
    const bool ended = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
    EXPECT_TRUE(ended) << "a journey in " << dir << " ended abnormally (wait status " << status << ")";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The journey killed at each step that changes the disk, or with that step failing, then its
// slot started again as the next game would: what the actions changed is always as it was
// between two of them (the launch, the taming, the leave, the feeding, the training's launch,
// its reward choice and its retreat), never half of one, and nothing is granted twice.
TEST_F(LiLianJourney, AKillOrAFailureAtAnyWriteOfTheJourneyLeavesTheSlotBetweenTwoActions) {
    eng::Device::SetClockForTest([] { return std::time_t{1798761600}; });
    std::vector<std::string> between;
    const fs::path clean = e2e::FreshDir("lilian-kill-0");
    ASSERT_FALSE(WasCut(PlayInChild(clean, 0), clean, between));
    ASSERT_GE(between.size(), 8u) << "the journey stopped early";
    const int steps = std::stoi(between.back());
    between.back() = [&] {  // the prepared slot, before any action
        eng::Files::SetDataDir(clean);
        fs::remove_all(clean / "cundang1");
        fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian" / "cundang1", clean / "cundang1", fs::copy_options::recursive);
        EXPECT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);
        return Facts();
    }();

    // The cuts run side by side, a few at a time.
    constexpr int kAtOnce = 8;
    std::string halfMade;
    for (Cut cut : {Cut::Kill, Cut::Fail}) {
        const std::string how = cut == Cut::Kill ? "kill" : "failure";
        bool reachedEnd = false;
        for (int first = 1; first <= steps && !reachedEnd; first += kAtOnce) {
            struct Kill {
                int at;
                fs::path dir;
                pid_t child;
            };
            std::vector<Kill> batch;
            for (int at = first; at < first + kAtOnce && at <= steps; ++at) {
                const fs::path dir = e2e::FreshDir("lilian-kill-" + std::to_string(at - first + 1));
                batch.push_back({at, dir, PlayInChild(dir, at, cut)});
            }
            for (const auto& [at, dir, child] : batch) {
                std::vector<std::string> ignored;
                // The last steps of the count come from the session's end, which a kill never reaches.
                if (!WasCut(child, dir, ignored)) {
                    reachedEnd = true;
                    continue;
                }
                testsupport::ClearLiveState();
                eng::Files::SetDataDir(dir);
                ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok) << "after a " << how << " at step " << at;
                if (std::find(between.begin(), between.end(), Facts()) == between.end()) {
                    halfMade += "\n  " + how + " at step " + std::to_string(at) + ": " + Facts();
                }
            }
        }
    }
    std::string all;
    for (const std::string& f : between) all += "\n  " + f;
    std::cout << steps << " steps;" << (halfMade.empty() ? " none half-made" : halfMade) << '\n';
    EXPECT_EQ(halfMade, "") << "of " << steps << " steps; the slot between two actions is one of:" << all;
}

// Closing the game on the settlement, after a taming, leaves the slot as the leave button does;
// in a training, as its retreat does.
TEST_F(LiLianJourney, AQuitOnTheSettlementOrInATrainingKeepsWhatItsWayOutGives) {
    eng::Device::SetClockForTest([] { return std::time_t{1798761600}; });
    std::vector<std::string> between;
    const fs::path clean = e2e::FreshDir("lilian-quit-0");
    ASSERT_FALSE(WasCut(PlayInChild(clean, 0), clean, between));
    ASSERT_GE(between.size(), 9u) << "the journey stopped early";
    // The actions after which the game is closed, and the one whose outcome it then keeps: the
    // taming (the settlement still shown) and the leave; the reward choice and the retreat.
    struct Quit {
        std::size_t after, keeps;
    };
    for (const Quit q : {Quit{3, 4}, Quit{7, 8}}) {
        SCOPED_TRACE("a quit after action " + std::to_string(q.after));
        const fs::path dir = e2e::FreshDir("lilian-quit");
        fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", dir, fs::copy_options::recursive);
        // Played in a child, as every run the expected slot came from.
        std::cout.flush();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            struct Closed {};
            app::Harness h(e2e::GameOptions(dir, 21));
            std::size_t done = 0;
            try {
                Journey(h, [&] {
                    if (done++ != q.after) return;
                    app::OnGameQuit();
                    throw Closed{};
                });
            } catch (const Closed&) {
                ::_exit(0);
            }
            ::_exit(3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the journey did not reach the quit";
        testsupport::ClearLiveState();
        eng::Files::SetDataDir(dir);
        ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);
        EXPECT_EQ(Facts(), between[q.keeps]);
    }
}
