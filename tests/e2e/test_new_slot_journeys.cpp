// Two journeys of a new slot played as --play files: the walk to 石碑湖, a region below the fold
// of the hub's list that the wheel brings into sight, and its teleport array to 洛克莫丹; and an
// exploration of 游荡的癞皮狼 to its settlement, the taming of the wolf and its detail screen
// opened from the follower list.
#include <gtest/gtest.h>

#include <string>

#include "e2e_util.h"
#include "play_journey.h"

namespace {

namespace fs = std::filesystem;

const std::string kHub = e2e::kPlayHub;
const std::string kArea = e2e::kPlayArea;
// This and kPoints open a quote and leave it open. The user adds the row and the closing quote, as
// in kRegions + "/#10\"", because the paths hold spaces and expect must know where the path ends
// and the text begins.
const std::string kRegions = "\"" + kHub + "Scroll View_Area/Viewport/Content";
const std::string kPoints = "\"" + kArea + "Scroll View_YaoSu/Viewport/Content";
const std::string kJieSuan = "Canvas/Panel_LastJieSuan/";

// Gives a whole script line with its line break, so it can be put between any two steps.
std::string Shot(const fs::path& dir, const char* name) { return "shot " + (dir / name).string() + "\n"; }

}  // namespace

// The map changes during this journey, so both ends are checked: the texts on the hub while the
// game runs, and the map and region in the save file afterwards.
TEST(NewSlotJourney, ANewSlotWalksToTheLakeBelowTheFoldAndTakesItsTeleportArray) {
    const fs::path dir = e2e::FreshDir("journey-teleport-array");
    // Rows count from #0, so the eleventh region is #10 and the fifth point is #4. The list is
    // scrolled before the row is read and clicked. Walking and teleporting take game time, so each
    // arrival is awaited with until, for at most 5 seconds, while texts that are due at once use
    // expect. The teleport picture has to be taken before the second until, which runs on to the
    // arrival.
    const std::string script = e2e::NewSlotOpening() +
                               // 石碑湖 is the eleventh region of 艾尔文森林, below the list's fold.
                               "scroll \"" + kHub + "Scroll View_Area\" 10\n" +
                               "expect " + kRegions + "/#10\" 石碑湖\n" +
                               Shot(dir, "regions.png") +
                               "click " + kRegions + "/#10\"\n"
                               "expect Canvas/Panel_move 石碑湖\n"
                               "click Canvas/Panel_move/Canvas/Image_content/comButton\n"
                               "until " + kArea + "comText_up 石碑湖 5\n"
                               "expect " + kPoints + "/#4\" 神秘的传送阵\n"
                               "click " + kPoints + "/#4\"\n"
                               "expect " + kArea + "comText_down 神秘的传送阵\n"
                               "click " + kArea + "btn_beginTanSuo\n"
                               "expect Canvas/Panel_ChuanSongDongHua 魔法传送\n" +
                               Shot(dir, "teleport.png") +
                               "until " + kArea + "comText_up 奥加兹岗哨 5\n"
                               "expect " + kHub + "showTitle 洛克莫丹\n"
                               "expect " + kHub + "Image_XinXi 传送到了\n" +
                               Shot(dir, "arrived.png");
    const e2e::GameRun r = e2e::PlayGame(dir / "data", dir, "teleport", script, 1);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string user = e2e::ReadBytes(dir / "data" / "cundang1" / "currUserObj.json");
    // One search covers both fields, so it also relies on their being written side by side in this
    // order. A field saved between them would break the match though the values were right.
    EXPECT_NE(user.find("\"UCurrMap\":\"洛克莫丹\",\"UCurrQuYu\":\"奥加兹岗哨\""), std::string::npos);
}

// The parts depend on each other: the brain must be fitted before the follower list is opened, the
// fight must be won before the settlement offers the taming, and the taming must be confirmed
// before the wolf can stand in the list.
TEST(NewSlotJourney, ANewSlotTamesTheWolfOfItsFirstExplorationAndOpensItFromTheFollowerList) {
    const fs::path dir = e2e::FreshDir("journey-taming");
    // editor and picker end in a slash and carry no quote. Paths built on picker go through a
    // Scroll View, so the script puts the quotes around them itself.
    const std::string editor = "Canvas/Panel_BuJianEdit/", picker = "Canvas/Panel_GoodsSelect_one/Canvas/Image_content/";
    const std::string taming = kJieSuan + "Image_shoufu/";
    // As with kRegions, menu and followers begin with a quote that each use closes after the row
    // number.
    const std::string menu = "\"" + kHub + "Image_Menu/Scroll View/Viewport/Content";
    const std::string followers = "\"Canvas/Panel_SuiCongList/Canvas/Image_content/Scroll View/Viewport/Content";
    // The fight plays itself once the automatic mode is clicked, and its length is not fixed, so
    // the settlement is awaited for up to 600 seconds of game time. The taming panel is closed
    // before the leave button of the settlement behind it is clicked. Back in Main the script
    // waits 3 seconds before it opens the menu.
    const std::string script = e2e::NewSlotOpening() +
                               // The new player's 狼大脑 goes into the artifact: the follower list needs a brain.
                               "click " + kArea + "Image_me\n"
                               "click \"Canvas/Panel_MyMessage/Canvas/Image_content/Scroll View/Viewport/Content/#0\"\n"
                               "click " + editor + "Canvas/Image_content/comButton1\n"
                               "click \"" + picker + "Scroll View/Viewport/Content/#0/Image_doSelect\"\n"
                               "expect " + editor + "Canvas/Image_content/comScrollText 狼大脑\n"
                               "click " + editor + "Image_close\n"
                               "click Canvas/Panel_MyMessage/Image_close\n"
                               "click " + kPoints + "/#3\"\n"
                               "expect " + kArea + "comText_down 游荡的癞皮狼\n"
                               "click " + kArea + "btn_beginTanSuo\n"
                               "scene Fire_TanSuo 5\n"
                               "click Canvas/Panel_TanSuo/Canvas/Image_content/content_hudong/Image_autoTanSuo\n"
                               "until " + kJieSuan + "Image_content 战斗胜利了 600\n"
                               "click " + kJieSuan + "Image_content/comButton_shoufu\n"
                               "expect \"" + taming + "Scroll View/Viewport/Content/#0\" 癞皮狼\n" +
                               Shot(dir, "taming.png") +
                               "click \"" + taming + "Scroll View/Viewport/Content/#0/Image_shoufu\"\n"
                               "expect Canvas/Panel_sureForm 野兽精魂收服此怪物吗\n"
                               "click Canvas/Panel_sureForm/Canvas/Image_content/comButton1\n"
                               "click " + taming + "Image_close\n"
                               "click " + kJieSuan + "Image_content/comButton_likai\n"
                               "scene Main 5\n"
                               "wait 3\n"
                               "click " + kArea + "btn_changeView\n"
                               "wait 0.1\n"
                               "expect " + menu + "/#1\" 随从\n"
                               "click " + menu + "/#1\"\n"
                               "expect " + followers + "/#0\" 癞皮狼 L6\n"
                               "click " + followers + "/#0\"\n"
                               "expect Canvas/Panel_GuaiWu 随从信息\n"
                               "expect Canvas/Panel_GuaiWu 名称：<color=#5B5B5B>癞皮狼 L6</color>\n" +
                               Shot(dir, "follower.png");
    const e2e::GameRun r = e2e::PlayGame(dir / "data", dir, "taming", script, 1);
    ASSERT_EQ(r.code, 0) << r.err;
    // The name is looked for in the slot's follower file, which shows that the tamed wolf was
    // saved and not merely listed on screen.
    EXPECT_NE(e2e::ReadBytes(dir / "data" / "cundang1" / "currUserGuaiWuList.json").find("\"GName\":\"癞皮狼\""),
              std::string::npos);
}
