// Moving about the world as a player does from scene "Main": two walks through the hub's region
// list (a region, then a linked map), the world map and its boss page from the menu, a dungeon
// scroll into its exploration, and the flight back home after leaving that run.
#include <gtest/gtest.h>

#include "support/HeldPart.h"
#include "app/Harness.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "e2e_util.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/ui/ScrollRect.h"
#include "screens/Panel_moveHub.h"
#include "support/TextOverlap.h"

namespace {

namespace fs = std::filesystem;

const std::string kHub = "Canvas/Panel_main/Canvas/Image_content/";
const std::string kArea = kHub + "Image_AreaMessage/";
const std::string kRegions = kHub + "Scroll View_Area/Viewport/Content";
const std::string kMenu = kHub + "Image_Menu/Scroll View/Viewport/Content";
const std::string kLog = kHub + "Image_XinXi/comScrollText";
const std::string kWalk = "Canvas/Panel_move";
const std::string kMap = "Canvas/Panel_Map/Canvas/Image_content/";
const std::string kScrolls = "Canvas/Panel_ChuanSong/Canvas/Image_content/";
const std::string kFly = "Canvas/Panel_FeiXing/Canvas/Image_content/";
const std::string kPicture = "Canvas/Panel_ChuanSongDongHua";
const std::string kRun = "Canvas/Panel_TanSuo/Canvas/Image_content/content_hudong/";
const std::string kJieSuan = "Canvas/Panel_LastJieSuan/Image_content/";

class TravelJourney : public e2e::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        AudioManager::ForgetForTest();
        h_ = std::make_unique<app::Harness>(e2e::GameOptions(data_, 7));
        ASSERT_TRUE(e2e::EnterSlot1(*h_));
        // A player who has seen the opening story, with full energy and fused wings.
        User& me = Me();
        me.UJuQingJinDu = 1;
        me.UNengLiang_curr = 160;
        FuseWings();
        h_->Advance(2.5);
        ASSERT_FALSE(Shown("Canvas/Panel_JuQing"));
        if (Shown("Canvas/Panel_WorkList")) Click("Canvas/Panel_WorkList/Image_close");
    }

    static User& Me() { return *CunDangManager::currUserObj; }
    // Wings of escape level 12: a flight costs the floor of 30.
    static void FuseWings() {
        testsupport::HoldNewPart("翅膀", "蝙蝠之翼", 1, 6, 11.f);
    }
    std::string RowWith(const std::string& list, const std::string& part) const { return e2e::RowWith(*h_, list, part); }
    // Presses the first row of the list that holds `part`, scrolling the list down as a player
    // does when the row lies below its view.
    void ClickRow(const std::string& list, const std::string& part, const std::string& button = "") {
        const std::string row = RowWith(list, part);
        ASSERT_FALSE(row.empty()) << part << " in\n" << h_->Texts(list);
        if (!h_->Click(row + button)) {
            const std::string view = list.substr(0, list.rfind("/Viewport/Content"));
            h_->Find(view)->GetComponent<eng::ScrollRect>()->SetVerticalNormalizedPosition(0.f);
            h_->Frame();
            Click(row + button);
        }
        h_->Frame();
    }
    // Presses the hub's row of that region and walks there.
    void WalkTo(const std::string& rowText) {
        ClickRow(kRegions, rowText);
        ASSERT_TRUE(Shown(kWalk));
        Click(kWalk + "/Canvas/Image_content/comButton");
        ASSERT_TRUE(h_->RunUntil([&] { return !Shown(kWalk); }, 3.0));
    }
    std::string Place() const { return Me().UCurrMap + "/" + Me().UCurrQuYu; }
    std::string SlotFile(const char* name) { return e2e::ReadBytes(data_ / "cundang1" / (std::string(name) + ".json")); }

    fs::path data_ = e2e::FreshDir("travel-journey");
};

}  // namespace

TEST_F(TravelJourney, WalksAMapAndItsBossPageADungeonScrollIntoItsRunAndTheFlightHome) {
    // A walk to another region of the map.
    EXPECT_EQ(Place(), "艾尔文森林/明镜湖");
    WalkTo("北郡修道院");
    EXPECT_EQ(Place(), "艾尔文森林/北郡修道院");
    EXPECT_EQ(Me().UNengLiang_curr, 130);
    EXPECT_NE(h_->Texts(kLog).find(movehub::DaoDaXiaoXi("到达了", "艾尔文森林", "北郡修道院")), std::string::npos);
    EXPECT_NE(h_->Texts(kArea + "comText_up").find("北郡修道院"), std::string::npos);

    // Then along the link to the next map.
    WalkTo("西部荒野");
    EXPECT_EQ(Place(), "西部荒野/贾森农场");
    EXPECT_EQ(Me().UNengLiang_curr, 100);
    EXPECT_EQ(h_->Texts(kHub + "showTitle"), "西部荒野");
    EXPECT_NE(h_->Texts(kLog).find(movehub::DaoDaXiaoXi("到达了", "西部荒野", "贾森农场")), std::string::npos);
    EXPECT_NE(SlotFile("currUserObj").find("\"UCurrMap\":\"西部荒野\",\"UCurrQuYu\":\"贾森农场\""), std::string::npos);

    // The world map from the menu: a map's links, then the bosses of every dungeon.
    Click(kArea + "btn_changeView");
    ClickRow(kMenu, "地图");
    Click(kMap + "Image_maps/one_map_btn1");
    EXPECT_EQ(h_->Texts(kMap + "Image_Msg/showTitle"), "西部荒野");
    EXPECT_NE(h_->Texts(kMap + "Image_Msg/comScrollText").find("地图链接：<color=#4B0091>艾尔文森林"), std::string::npos)
        << h_->Texts(kMap + "Image_Msg/comScrollText");
    Click(kMap + "Image_btns/Image_btn6");
    EXPECT_EQ(h_->Texts(kMap + "Image_Msg/showTitle"), "副本BOSS信息");
    EXPECT_NE(h_->Texts(kMap + "Image_Msg/comScrollText").find("死亡矿井"), std::string::npos);
    ASSERT_TRUE(h_->Screenshot((data_ / "world_map.png").string()));
    testsupport::ExpectNoTextOverlap(h_->engine(), {.floating = {}, .root = h_->Find("Canvas/Panel_Map")});
    Click(kMap + "Image_Msg/Image_close");
    Click("Canvas/Panel_Map/Image_close");

    // One of the new player's 20 charges of the 安其拉废墟 scroll starts that dungeon's run.
    Click(kArea + "Image_chuansong");
    EXPECT_NE(h_->Texts(RowWith(kScrolls + "Scroll View/Viewport/Content", "传送卷轴-安其拉废墟")).find("× 20"),
              std::string::npos);
    ClickRow(kScrolls + "Scroll View/Viewport/Content", "传送卷轴-安其拉废墟", "/Image_doSelect");
    ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 2.0));
    ASSERT_TRUE(CunDangManager::currTanSuoModel_temp);
    EXPECT_EQ(CunDangManager::currTanSuoModel_temp->CurrTanSuoObj_Save->QGuanQiaName, "安其拉废墟");
    EXPECT_EQ(Me().UNengLiang_curr, 50);
    EXPECT_NE(SlotFile("currUserObj").find("\"CPlace\":\"传送卷轴-安其拉废墟\",\"CCount\":19"), std::string::npos);

    // Leaving the run at once brings the player back to the hub, still at 西部荒野.
    h_->Advance(0.5);
    Click(kRun + "comButton2");
    if (Shown("Canvas/Panel_sureForm")) Click("Canvas/Panel_sureForm/Canvas/Image_content/comButton1");
    ASSERT_TRUE(h_->RunUntil([&] { return Shown("Canvas/Panel_LastJieSuan"); }, 3.0));
    Click(kJieSuan + "comButton_likai");
    ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Main"; }, 3.0));
    h_->Advance(2.5);
    if (Shown("Canvas/Panel_WorkList")) Click("Canvas/Panel_WorkList/Image_close");
    EXPECT_EQ(h_->Texts(kHub + "showTitle"), "西部荒野");

    // And the flight home, listed at the first link to 艾尔文森林 in the world's order.
    const int energy = Me().UNengLiang_curr;
    Click(kArea + "Image_chuansong");
    EXPECT_EQ(h_->Texts(kScrolls + "showMsg"), "当前翅膀：蝙蝠之翼");
    Click(kScrolls + "comButton");
    EXPECT_NE(h_->Texts(RowWith(kFly + "Scroll View/Viewport/Content", "艾尔文森林")).find("西泉要塞"), std::string::npos);
    ClickRow(kFly + "Scroll View/Viewport/Content", "艾尔文森林", "/Image_doSelect");
    ASSERT_TRUE(Shown(kPicture));
    EXPECT_EQ(h_->Texts(kPicture + "/Canvas/Image_content/showTitle"), "自由飞行");
    ASSERT_TRUE(h_->RunUntil([&] { return !Shown(kPicture); }, 4.0));
    EXPECT_EQ(Place(), "艾尔文森林/西泉要塞");
    EXPECT_EQ(Me().UNengLiang_curr, energy - 30);
    EXPECT_EQ(h_->Texts(kHub + "showTitle"), "艾尔文森林");
    EXPECT_NE(h_->Texts(kLog).find(movehub::DaoDaXiaoXi("飞到了", "艾尔文森林", "西泉要塞")), std::string::npos);
    EXPECT_NE(SlotFile("currUserObj").find("\"UCurrMap\":\"艾尔文森林\",\"UCurrQuYu\":\"西泉要塞\""), std::string::npos);
}

TEST_F(TravelJourney, TheWheelBringsRegionsBelowTheFoldIntoSightAndMovesNoListThatFits) {
    const std::string view = kHub + "Scroll View_Area";
    const std::string lake = RowWith(kRegions, "石碑湖");
    ASSERT_FALSE(h_->Click(lake)) << "below the fold at first";
    ASSERT_TRUE(h_->Scroll(view, 10));
    EXPECT_TRUE(h_->Click(lake));
    Click(kWalk + "/Image_close");
    ASSERT_TRUE(h_->Scroll(view, -10));
    EXPECT_EQ(h_->Find(view)->GetComponent<eng::ScrollRect>()->Offset().y, 0.f);
    const app::Harness::Outcome fits = h_->Scroll(kArea + "Scroll View_YaoSu", 1);
    EXPECT_FALSE(fits);
    EXPECT_NE(fits.why.find("does not move"), std::string::npos) << fits.why;
}
