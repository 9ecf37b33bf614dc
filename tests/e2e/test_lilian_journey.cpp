// A follower's journey from the prepared slot: an exploration tames a monster, the follower list
// opens the new follower and it is fed; the level-60 follower past its trial trains at
// difficulty 1 through a real fight and a reward, retreats, and its training coins reach its
// record; then the exchange opens from its detail with them.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "e2e_util.h"
#include "engine/Files.h"
#include "engine/Log.h"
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
    h.Advance(0.1);
    CLICK(h, "Canvas/Panel_begin/Image_content/Image_cundang1/comButton");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 5.0));
    h.Frame();

    // An exploration of one wave of three wolf groups where the player's region is, tamed at its end.
    const auto point = testsupport::MapPoint("艾尔文森林", "明镜湖", "散乱的癞皮狼", "狼_癞皮狼_100", 1, "3");
    // The hub starts it as its start button does a selected point.
    h.Find("Canvas/Panel_main")->GetComponent<Panel_main>()->BeginTanSuo(point);
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire_TanSuo"; }, 2.0));
    h.Advance(0.1);
    CLICK(h, kTanSuo + "content_hudong/comButton3");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire"; }, 5.0));
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire_TanSuo"; }, 300.0));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(kJieSuan) && app::Harness::IsShown(*h.Find(kJieSuan), nullptr); }, 8.0));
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
    ASSERT_EQ(CunDangManager::currUserGuaiWuList->size(), 2u);
    const Ref<GuaiWu> tamed = CunDangManager::currUserGuaiWuList->back()->GuaiWuObj;
    const int tamedLevel = tamed->GLevel;
    CLICK(h, kJieSuan + "/Image_shoufu/Image_close");
    CLICK(h, kJieSuan + "/Image_content/comButton_likai");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 3.0));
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
    EXPECT_NE(h.Texts("Canvas/Image_Waring").find("点经验"), std::string::npos) << h.Texts("Canvas/Image_Waring");
    ASSERT_TRUE(StoredFollower(tamed->GName));
    EXPECT_GT(StoredFollower(tamed->GName)->GuaiWuObj->GLevel, tamedLevel);
    CLICK(h, "Canvas/Panel_GuaiWu/Image_close");

    // The level-60 follower past its trial trains at difficulty 1 for one crystal.
    CLICK(h, kRows + "#0");
    CLICK(h, kDetail + "comButton3");
    CLICK(h, "Canvas/Panel_NanDuSelect/Canvas/Image_content/comButton1");
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Fire_LiLian"; }, 2.0));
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
    EXPECT_NE(h.Texts(kScreen + "Canvas_top").find("2 / 22"), std::string::npos);

    CLICK(h, kScreen + "Canvas_middle/comButton_cheTui");
    const int coins = Panel_ShiLian::GetLiLianBi(1, 1, 22);
    EXPECT_NE(h.Texts("Canvas/Image_Waring").find("获得" + std::to_string(coins) + "历练币"), std::string::npos);
    ASSERT_TRUE(h.RunUntil([&] { return h.SceneName() == "Main"; }, 3.0));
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
