// The battle in the real game: a run record handed to scene "Fire" is fought to its end, the
// result banner shows and the run screen loads; a battle scroll is chosen in the picker and an
// emergency retreat confirmed in its dialog, as a player does it.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "app/Harness.h"
#include "battle/Panel_fire.h"
#include "battle/fire_run_support.h"
#include "core/CunDangManager.h"
#include "core/records/BuJian.h"
#include "e2e_util.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "progression/GoodsManager.h"

namespace {

constexpr const char* kOps = "Canvas/Panel_fire/Image_content/Canvas2/content_caozuo/";

// The first node of that name under the node at `path`, depth first, as a path the harness
// clicks (by child index: pooled rows carry their template's path as their name).
std::string PathOf(const app::Harness& h, const std::string& path, const std::string& name) {
    std::function<std::string(const eng::Node&, const std::string&)> walk = [&](const eng::Node& n, const std::string& at) {
        if (n.name() == name) return at;
        for (int i = 0; i < n.ChildCount(); ++i) {
            if (std::string p = walk(*n.GetChild(i), at + "/#" + std::to_string(i)); !p.empty()) return p;
        }
        return std::string();
    };
    const eng::Node* root = h.Find(path);
    return root ? walk(*root, path) : std::string();
}

class FireInTheGame : public e2e::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        EnterNewSlot1("fire-scene", 5);
    }
    // The player's own figure against one wave; the fight starts once its banner is gone.
    Ref<FireModel::FireJieSuanModel> Fight(const std::vector<firerun::Group>& enemies) {
        run = firerun::Run(GuaiWuManager::GetGuaiWuByUser(), {}, enemies);
        const auto j = firerun::HandOver(run);
        eng::LoadScene("Fire");
        EXPECT_TRUE(h_->RunUntil([&] { return panel() && panel()->isFire; }, 3.0));
        return j;
    }
    Panel_fire* panel() {
        eng::Node* n = h_->Find("Canvas/Panel_fire");
        return n ? n->GetComponent<Panel_fire>() : nullptr;
    }
    int& energy() { return CunDangManager::currUserObj->UNengLiang_curr; }

    Ref<FireModel::TanSuoModel> run;
};

TEST_F(FireInTheGame, ARunRecordIsFoughtToTheEndAndTheRunScreenLoads) {
    const auto j = Fight({{"野猪", "小野猪", 1, 1}, {"蛇", "小蛇", 1, 1}});
    const int exp0 = run->CurrJingYanVal;
    std::string banner;
    ASSERT_TRUE(h_->RunUntil(
        [&] {
            const std::string t = h_->Texts("Canvas");
            for (const char* b : {"战斗胜利了", "战斗失败了"})
                if (t.find(b) != std::string::npos) banner = b;
            return !banner.empty();
        },
        300.0));
    ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 2.0));
    ASSERT_EQ(banner, "战斗" + j->Result.str() + "了");
    ASSERT_EQ(j->Result.str(), "胜利") << "the player's figure beats two level-1 beasts";
    ASSERT_TRUE(j->GuaiWuList && !j->GuaiWuList->empty());
    int killed = 0;
    for (const auto& k : *j->GuaiWuList) killed += k->Count;
    EXPECT_EQ(killed, 2);
    // The tally is read back once: what the text names is what the run record gained.
    std::smatch m;
    const std::string msg = j->MsgJieSuan;
    ASSERT_TRUE(std::regex_search(msg, m, std::regex("获得了 <color=[^>]+>([0-9]+)</color> 点经验"))) << msg;
    EXPECT_EQ(std::stoi(m[1]), run->CurrJingYanVal - exp0);
    EXPECT_GT(run->CurrFireModelObj->FXue_curr, 0);
}

TEST_F(FireInTheGame, AScrollIsChosenInThePickerAndStrikesTheEnemies) {
    // A fused "巨" heart offers every scroll.
    auto heart = New<BuJian>();
    heart->Id = eng::NewGuid();
    heart->BType = "心脏";
    heart->BChiCun = "巨";
    heart->BPinZhi = 1;
    CunDangManager::currBuJianList->push_back(heart);
    auto entry = New<Goods>();
    entry->GId = eng::NewGuid();
    entry->GName = entry->GName_base = "心脏";
    entry->GSort = "部件";
    entry->GBuJianId = heart->Id;
    entry->GPosition = 1;
    entry->GCount = 1;
    CunDangManager::currGoodsList->push_back(entry);
    GoodsManager::AddGoodsOne(GoodsManager::CreateGoodsByGoodsBaseName("战斗卷轴-火海", 1, 1));
    energy() = 100;

    Fight({{"野猪", "野猪", 5, 2}});
    ASSERT_TRUE(h_->Click(std::string(kOps) + "comButton2"));
    h_->Frame();
    const std::string row = PathOf(*h_, "Canvas/Panel_GoodsSelect_one", "Image_doSelect");
    ASSERT_FALSE(row.empty()) << "the picker lists the scroll";
    EXPECT_NE(h_->Texts("Canvas/Panel_GoodsSelect_one").find("选择战斗卷轴"), std::string::npos);
    ASSERT_TRUE(h_->Click(row)) << h_->Click(row).why;
    EXPECT_EQ(energy(), 80);
    EXPECT_TRUE(GoodsManager::GetGoodsListByTiaoJian(0, "消耗", "战斗卷轴-火海")->empty()) << "one scroll, used up";
    ASSERT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 3.0)) << "the sea of fire ends the fight";
    EXPECT_EQ(CunDangManager::currFireJieSuan_temp->Result.str(), "胜利");
}

TEST_F(FireInTheGame, ARetreatIsConfirmedInItsDialogAndPaid) {
    energy() = 100;
    const auto j = Fight({{"野猪", "野猪", 30, 3}});
    ASSERT_TRUE(h_->Click(std::string(kOps) + "comButton3"));
    h_->Frame();
    const std::string question = h_->Texts("Canvas/Panel_sureForm");
    ASSERT_NE(question.find("紧急撤退"), std::string::npos) << question;
    const int cost = panel()->cheTuiXiaoHao;
    ASSERT_TRUE(h_->Click(PathOf(*h_, "Canvas/Panel_sureForm", "comButton1")));
    EXPECT_EQ(energy(), 100 - cost);
    if (j->IsJinJiCheTui) {
        EXPECT_TRUE(h_->RunUntil([&] { return h_->SceneName() == "Fire_TanSuo"; }, 2.0)) << "away after the banner";
        EXPECT_TRUE(j->Result.str().empty());
    } else {
        EXPECT_FALSE(h_->Find(std::string(kOps) + "comButton3")->activeSelf()) << "held back: the button is gone";
    }
}

}  // namespace
