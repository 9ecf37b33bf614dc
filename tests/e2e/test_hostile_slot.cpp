// A played slot with one field damaged by hand, then played into an exploration and into a
// follower's training. Run in the debug build, where the sanitizers stop the program at the
// first report: each damage ends in a refusal that keeps every file byte for byte, or in a game
// that plays, within bounded time and memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "e2e_util.h"

namespace fs = std::filesystem;

namespace {

const std::string kHub = "Canvas/Panel_main/Canvas/Image_content/";
const std::string kFollowerRows = "Canvas/Panel_SuiCongList/Canvas/Image_content/Scroll View/Viewport/Content/";

enum class Expect { Refused, Plays };

struct Damage {
    const char* what;
    const char* file;
    std::function<std::string(const std::string&)> edit;
    Expect expect;
    // The damage leaves nothing to start: no point in an unknown region, no training for a
    // follower of an unknown kind. Every other playable case must reach its fights.
    bool stopsShort = false;
};

// The first `from` in the text made `to`; the case is void when the text has none.
std::function<std::string(const std::string&)> Replace(std::string from, std::string to) {
    return [from, to](const std::string& text) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at == std::string::npos) return text;
        return text.substr(0, at) + to + text.substr(at + from.size());
    };
}

// A list file of `n` copies of `entry`.
std::function<std::string(const std::string&)> Entries(std::size_t n, std::string entry) {
    return [n, entry](const std::string&) {
        std::string text = "\xEF\xBB\xBF[";
        text.reserve(text.size() + n * (entry.size() + 1) + 1);
        for (std::size_t i = 0; i < n; ++i) text += (i ? "," : "") + entry;
        return text + "]";
    };
}

const Damage kDamages[] = {
    // The player record.
    {"level at the int minimum", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":-2147483648"), Expect::Refused},
    {"level at the int maximum", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":2147483647"), Expect::Refused},
    {"level above the last", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":999999999"), Expect::Plays},
    {"level zero", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":0"), Expect::Refused},
    {"level as a text", "currUserObj", Replace("\"ULevel\":60", "\"ULevel\":\"NaN\""), Expect::Refused},
    {"negative soul count", "currUserObj", Replace("\"UHunLiCount\":5000", "\"UHunLiCount\":-5000"), Expect::Plays},
    {"huge energy", "currUserObj", Replace("\"UNengLiang_curr\":100", "\"UNengLiang_curr\":999999999"), Expect::Plays},
    {"negative scroll count", "currUserObj", Replace("\"CCount\":20", "\"CCount\":-20"), Expect::Plays},
    {"unknown map and region", "currUserObj", Replace("\"UCurrQuYu\":\"明镜湖\"", "\"UCurrQuYu\":\"无名之地\""), Expect::Plays, true},
    {"bonus at the int maximum", "currUserObj",
     Replace("\"UTiShengList\":null", "\"UTiShengList\":[{\"TSort\":\"生命\",\"TValue\":2147483647}]"), Expect::Plays},
    {"bonus near the bound", "currUserObj",
     Replace("\"UTiShengList\":null", "\"UTiShengList\":[{\"TSort\":\"生命\",\"TValue\":999999999},{\"TSort\":\"物伤\",\"TValue\":-7}]"),
     Expect::Plays},
    {"unknown bonus", "currUserObj", Replace("\"UTiShengList\":null", "\"UTiShengList\":[{\"TSort\":\"无\",\"TValue\":5}]"),
     Expect::Plays},
    {"NUL bytes in a resonance key", "currUserObj",
     Replace("\"GJinDu_max\":130", "\"GJinDu_max" + std::string(64, '\0') + "\":130"), Expect::Refused},
    {"raw line break in a text", "currUserObj", Replace("艾尔文森林", "艾尔文\n森林"), Expect::Refused},
    {"broken UTF-8 in a text", "currUserObj", Replace("艾尔文森林", "艾尔文\xE6\xA3"), Expect::Refused},
    // The follower.
    {"follower level at the int maximum", "currUserGuaiWuList", Replace("\"GLevel\":60", "\"GLevel\":2147483647"),
     Expect::Plays},
    {"follower attack at the int maximum", "currUserGuaiWuList", Replace("\"GGong_wuli\":460", "\"GGong_wuli\":2147483647"),
     Expect::Refused},
    {"follower level past the last", "currUserGuaiWuList", Replace("\"GLevel\":60", "\"GLevel\":999999999"), Expect::Plays},
    {"negative follower level", "currUserGuaiWuList", Replace("\"GLevel\":60", "\"GLevel\":-3"), Expect::Plays, true},
    {"huge follower health", "currUserGuaiWuList", Replace("\"GXue_max\":33312", "\"GXue_max\":999999999"), Expect::Plays},
    {"huge follower attack", "currUserGuaiWuList", Replace("\"GGong_wuli\":460", "\"GGong_wuli\":999999999"), Expect::Plays},
    {"follower strikes again at every blow", "currUserGuaiWuList", Replace("\"GLianJi\":0", "\"GLianJi\":999999999"),
     Expect::Plays},
    {"passive value NaN", "currUserGuaiWuList", Replace("\"SValue\":32.0", "\"SValue\":\"NaN\""), Expect::Refused},
    {"cooldown Infinity", "currUserGuaiWuList", Replace("\"SCD\":3.0", "\"SCD\":\"Infinity\""), Expect::Refused},
    {"unknown follower kind", "currUserGuaiWuList", Replace("\"GName_base\":\"秃鹫\"", "\"GName_base\":\"无此兽\""), Expect::Plays, true},
    {"a million empty followers", "currUserGuaiWuList", Entries(1'000'000, "{}"), Expect::Refused},
    // The map points.
    {"wave count at the int maximum", "currTanSuoList", Replace("\"QBoCi\":\"2,2,2,3\"", "\"QBoCi\":\"2147483647\""),
     Expect::Plays},
    {"a thousand waves", "currTanSuoList", Replace("\"QBoCi\":\"2,2,2,3\"", "\"QBoCi\":\"" + [] {
         std::string w = "1";
         for (int i = 0; i < 999; ++i) w += ",1";
         return w;
     }() + "\""),
     Expect::Plays},
    {"negative wave count", "currTanSuoList", Replace("\"QBoCi\":\"2,2,2,3\"", "\"QBoCi\":\"-2,-1\""), Expect::Plays, true},
    {"difficulty past the last", "currTanSuoList", Replace("\"QNanDu\":1", "\"QNanDu\":99"), Expect::Plays},
    {"weights at the int maximum", "currTanSuoList",
     Replace("\"迪菲亚近战_迪菲亚强盗_60,迪菲亚近战_迪菲亚小偷_40\"", "\"迪菲亚近战_迪菲亚强盗_2147483647,迪菲亚近战_迪菲亚小偷_2147483647\""),
     Expect::Plays},
    {"unknown monster in the distribution", "currTanSuoList", Replace("迪菲亚强盗_60", "无此怪_60"), Expect::Plays},
    {"a million empty points", "currTanSuoList", Entries(1'000'000, "{}"), Expect::Refused},
    // The bag and the tasks.
    {"a million empty bag entries", "currGoodsList", Entries(1'000'000, "{}"), Expect::Refused},
    {"followers whose next save is too large", "currUserGuaiWuList", Entries(100'000, "{\"GuaiWuObj\":{}}"),
     Expect::Refused},
    {"negative stack", "currGoodsList", Replace("\"GCount\":", "\"GCount\":-"), Expect::Plays},
    {"unknown item", "currGoodsList", Replace("\"GName_base\":\"白色装备\"", "\"GName_base\":\"无此物\""), Expect::Plays},
    {"part level and value at the bound", "currBuJianList",
     Replace("\"BLevel\":60,\"BFuHe\":40,\"BVal\":80.0", "\"BLevel\":999999999,\"BFuHe\":999999999,\"BVal\":999999999.0"),
     Expect::Plays},
    {"flipped bit in a task key", "currWorkList", Replace("\"WLevel_min\"", "\"\x17Level_min\""), Expect::Refused},
    {"task needing the int maximum", "currWorkList", Replace("\"CountNeed\":", "\"CountNeed\":2147483647,\"x\":"),
     Expect::Plays},
    {"task at the int minimum level", "currWorkList", Replace("\"WLevel_min\":", "\"WLevel_min\":-2147483648,\"x\":"),
     Expect::Plays},
    {"part value at the int maximum", "currBuJianList", Replace("\"BPaiYiValue\":0", "\"BPaiYiValue\":2147483647"),
     Expect::Refused},
};

class HostileSlot : public e2e::SessionTest {
protected:
    // The prepared follower slot with the points of the taming slot, then the damage.
    void Prepare(const Damage& d) {
        testsupport::ClearLiveState();  // as a new game process finds it
        fs::remove_all(data_);
        fs::create_directories(data_);
        fs::copy(fs::path(CANGLAN_E2E_DATA) / "lilian", data_, fs::copy_options::recursive);
        fs::copy_file(fs::path(CANGLAN_E2E_DATA) / "taming_slot" / "currTanSuoList.json", Slot() / "currTanSuoList.json",
                      fs::copy_options::overwrite_existing);
        const fs::path file = Slot() / (std::string(d.file) + ".json");
        e2e::WriteFile(Slot(), file.filename().string(), d.edit(e2e::ReadBytes(file)));
    }
    fs::path Slot() const { return data_ / "cundang1"; }
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(Slot())) files[e.path().filename().string()] = e2e::ReadBytes(e.path());
        return files;
    }
    // Enters slot 1: true in the hub, false when the start screen refused the slot.
    bool Enter(const Damage& d) {
        h_ = std::make_unique<app::Harness>(e2e::GameOptions(data_, 3));
        h_->Advance(0.1);
        EXPECT_TRUE(e2e::Clicked(*h_, e2e::kSlot1)) << d.what;
        h_->RunUntil([&] { return h_->SceneName() == "Main"; }, 3.0);
        if (h_->SceneName() != "Main") return false;
        h_->Advance(0.5);
        return true;
    }
    // The first point of the hub's region into its first fight, a few seconds of it.
    void PlayRun(const Damage& d) {
        const std::string rows = kHub + "Image_AreaMessage/Scroll View_YaoSu/Viewport/Content";
        const std::string row = e2e::RowWith(*h_, rows, "迪菲亚");
        if (row.empty()) {
            EXPECT_TRUE(d.stopsShort) << d.what << ": the hub shows no point to start";
            return;
        }
        ASSERT_TRUE(e2e::Clicked(*h_, row)) << d.what;
        h_->Frame();
        ASSERT_TRUE(e2e::Clicked(*h_, kHub + "Image_AreaMessage/btn_beginTanSuo")) << d.what;
        ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 3.0)) << d.what;
        h_->Advance(0.2);
        const std::string fight = "Canvas/Panel_TanSuo/Canvas/Image_content/content_hudong/comButton3";
        const bool fought = h_->Click(fight) && h_->RunUntil([&] { return h_->SceneName() == "Fire"; }, 3.0);
        EXPECT_TRUE(fought || d.stopsShort) << d.what << ": the run's first fight did not start";
        h_->Advance(3.0);
    }
    // The follower's training at difficulty 1 into its first fight, a few seconds of it.
    void PlayTraining(const Damage& d) {
        ASSERT_TRUE(e2e::ClickMenu(*h_, "随从")) << d.what;
        h_->Frame();
        ASSERT_TRUE(e2e::Clicked(*h_, kFollowerRows + "#0")) << d.what;
        h_->Frame();
        if (!h_->Click("Canvas/Panel_GuaiWu/Canvas/Image_content/comButton3")) {
            EXPECT_TRUE(d.stopsShort) << d.what << ": the follower offers no training";
            return;
        }
        h_->Frame();
        ASSERT_TRUE(e2e::Clicked(*h_, "Canvas/Panel_NanDuSelect/Canvas/Image_content/comButton1")) << d.what;
        // A follower of a kind the catalogue lacks is turned away with an error line.
        if (!h_->RunUntil([&] { return h_->SceneName() == "Fire_LiLian"; }, 3.0)) {
            EXPECT_TRUE(d.stopsShort) << d.what << ": the training did not start";
            return;
        }
        h_->Frame();
        const bool fought = h_->Click("Canvas/Panel_ShiLian/Image_content/Canvas_middle/comButton_doFire") &&
                            h_->RunUntil([&] { return h_->SceneName() == "Fire"; }, 3.0);
        EXPECT_TRUE(fought || d.stopsShort) << d.what << ": the training's first fight did not start";
        h_->Advance(3.0);
    }

    fs::path data_ = e2e::FreshDir("hostile-slot");
};

TEST_F(HostileSlot, EachDamagedFieldIsRefusedWithItsFilesKeptOrPlaysIntoARunAndATraining) {
    for (const Damage& d : kDamages) {
        for (const bool run : {true, false}) {
            Prepare(d);
            const auto before = Files();
            const bool entered = Enter(d);
            if (d.expect == Expect::Refused) {
                EXPECT_FALSE(entered) << d.what;
                EXPECT_NE(h_->Texts("Canvas").find(std::string(d.file) + ".json已损坏"), std::string::npos)
                    << d.what << ": " << h_->Texts("Canvas");
                const auto after = Files();
                for (const auto& [name, bytes] : after)
                    EXPECT_TRUE(before.count(name) && before.at(name) == bytes) << d.what << ": " << name << " changed";
                EXPECT_EQ(after.size(), before.size()) << d.what;
                break;
            }
            ASSERT_TRUE(entered) << d.what << ": " << h_->Texts("Canvas");
            if (run) PlayRun(d);
            else PlayTraining(d);
            h_.reset();
        }
        h_.reset();
    }
}

}  // namespace
