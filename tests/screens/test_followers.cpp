/*
 * Exercises the follower list: deploying and resting within the brain's capacity, the two filter
 * groups, saved plans, renaming and dismissal. A test adds followers and fuses a brain first, then
 * calls Open, which loads the screen from that state. Many checks come in pairs, one on the live
 * objects and one on the saved copy, because some actions change memory without writing the
 * roster. Plans hold follower ids in order, and the current plan is rewritten from what is
 * deployed whenever a follower is deployed or rested.
 */
#include <gtest/gtest.h>

#include "core/CunDangManager.h"
#include "engine/Text.h"
#include "engine/ui/ScrollRect.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "test_followers_support.h"

namespace {

const std::string kScreen = "Canvas/Panel_SuiCongList";
// This and kPicker end in a slash so that child names can be appended; kScreen and kRows are
// complete paths for direct lookups.
const std::string kContent = kScreen + "/Canvas/Image_content/";
const std::string kRows = kContent + "Scroll View/Viewport/Content";
const std::string kPicker = kContent + "Image_contentselect/";

class SuiCongListScreen : public followertest::FollowerScreens {
protected:
    // Can be called again within a test to reload the screen after the state behind it has
    // changed. The callback counts changes to the roster; opening alone doesn't raise the count.
    // The frame at the end lets the rows settle before they are read or clicked.
    Panel_SuiCongList& Open() {
        auto& p = screen_->OpenAndGetFormClass<Panel_SuiCongList>("Panel_SuiCongList");
        p.LoadSuiCongMessage([this] { ++refreshes_; });
        Frame();
        return p;
    }
    // Addresses a row by its position from 0, and the trailing slash lets a child name follow.
    std::string Row(int i) { return kRows + "/#" + std::to_string(i) + "/"; }
    int RowCount() { return e_.FindPath(kRows)->ChildCount(); }
    // Recognises just the four names listed here, so a follower called anything else is left out
    // of the result without an error. The order is that of the rows on screen.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (int i = 0; i < RowCount(); ++i) {
            const std::string text = TextAt(Row(i) + "comText_showContent");
            for (const char* n : {"阿一", "阿二", "阿三", "阿四"})
                if (text.find(n) != std::string::npos) names.push_back(n);
        }
        return names;
    }
    // Group 1 filters by deployment and group 2 by family. Buttons count from 1, and button 1
    // means "all" in both groups.
    void Filter(int group, int button) {
        const std::string g = group == 1 ? "comButtonGroup" : "comButtonGroup2";
        ASSERT_TRUE(Click(kContent + g + "/comButton" + std::to_string(button)));
        Frame();
    }
    // Picks the picker row whose caption contains `part`.
    void PickPlan(const std::string& part) {
        ASSERT_TRUE(Click(kContent + "comButton_select"));
        Frame();
        eng::Node* list = e_.FindPath(kPicker + "Scroll View/Viewport/Content");
        ASSERT_TRUE(list);
        // The new-plan row comes last: scroll to the bottom so every row can be reached.
        if (list->ChildCount() > 6) {
            // Position 0 is the bottom of the list. Rows scrolled out of view can't be clicked,
            // and the new-plan row is the last one.
            Get<eng::ScrollRect>(kPicker + "Scroll View").SetVerticalNormalizedPosition(0.f);
            Frame();
        }
        // Searches from the bottom, so the last row containing the text wins. "新方案" therefore
        // finds the new-plan row before any saved plan with those characters in its name.
        for (int i = list->ChildCount() - 1; i >= 0; --i) {
            const std::string row = kPicker + "Scroll View/Viewport/Content/#" + std::to_string(i) + "/";
            if (TextAt(row + "comText").find(part) == std::string::npos) continue;
            ASSERT_TRUE(Click(row + "Image_doSelect"));
            Frame();
            return;
        }
        FAIL() << "no plan row " << part;
    }
    // Takes the ids in the order given, and that order decides who is deployed first when capacity
    // is short.
    static Ref<User::USuiCongFangAn> Plan(const std::string& name, std::vector<Ref<User::UGuaiWuModel>> members) {
        auto plan = New<User::USuiCongFangAn>();
        plan->UFangAnName = name;
        plan->USuiCongIdList = NewList<Str>();
        for (const auto& m : members) plan->USuiCongIdList->push_back(m->GuaiWuObj->Id);
        return plan;
    }
    // Gives an empty result for a null plan as well as for a plan without members, so comparing
    // with an empty list doesn't prove that the plan exists.
    static std::vector<std::string> Ids(const Ref<User::USuiCongFangAn>& plan) {
        std::vector<std::string> out;
        if (plan && plan->USuiCongIdList)
            for (const auto& id : *plan->USuiCongIdList) out.push_back(id);
        return out;
    }
    // Looks in the saved user, not the live one, so a plan changed only in memory isn't seen here.
    // Returns null when no plan list was saved or no plan has that name.
    static Ref<User::USuiCongFangAn> StoredPlan(const std::string& name) {
        const auto user = StoredUser();
        if (user && user->USuiCongFangAnList)
            for (const auto& p : *user->USuiCongFangAnList)
                if (p && p->UFangAnName == name) return p;
        return nullptr;
    }
    int refreshes_ = 0;
};

}  // namespace

TEST_F(SuiCongListScreen, TheBrainHeaderFollowsThePartAndItsRejection) {
    auto a = AddFollower("秃鹫", "阿一");
    a->IsChuZhan = true;
    Open();
    EXPECT_EQ(TextAt(kContent + "comDaNao"), "<color=#5B5B5B>还没装备大脑部件</color>");
    // Without a brain a deployed follower can still rest.
    EXPECT_TRUE(Shown(Row(0) + "Image_shoufu"));

    // Capacity 100 with a rejection value of 5. While any rejection is left the brain can't be
    // used, and even resting a deployed follower is blocked, unlike with no brain at all.
    auto brain = FuseBrain(100, 5);
    Open();
    EXPECT_EQ(TextAt(kContent + "comDaNao"), "<color=#5B5B5B>当前装备的大脑部件还没完全融合</color>");
    EXPECT_FALSE(Shown(Row(0) + "Image_shoufu"));

    // Changes the fused part itself; the header is worked out on loading, so the screen has to be
    // opened again to show it.
    brain->BPaiYiValue = 0;
    Open();
    // The used amount is the cost of the deployed followers, here 阿一 alone, against the full
    // capacity of 100.
    EXPECT_EQ(TextAt(kContent + "comDaNao"), "<color=#5B5B5B>当前大脑：" + BuJianManager::GetBuJianShowNameByBuJianObj(brain) +
                                                 " 容量：<color=blue>" + std::to_string(Cost(a)) +
                                                 "</color> / <color=blue>100</color></color> ");
    EXPECT_EQ(TextAt(Row(0) + "comText_showJingHun"), "<color=red>" + std::to_string(Cost(a)) + "</color>");
    EXPECT_EQ(TextAt(Row(0) + "Image_shoufu/comText"), "<color=red>休息</color>");
    EXPECT_FALSE(Shown(Row(0) + "Image_fangqi"));  // a deployed follower cannot be dismissed
}

TEST_F(SuiCongListScreen, FiltersByDeploymentAndFamilyAndReopenAtAll) {
    FuseBrain(500);
    AddFollower("秃鹫", "阿一")->IsChuZhan = true;      // 野兽
    AddFollower("秃鹫", "阿二", "", "亡灵");
    AddFollower("秃鹫", "阿三", "", "人类");            // humanoid
    AddFollower("秃鹫", "阿四", "", "恶魔");            // none of the listed families
    Open();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"阿一", "阿二", "阿三", "阿四"}));
    EXPECT_EQ(TextAt(kContent + "showTitle"), "随从列表 <color=red>无方案</color>");

    Filter(1, 2);  // 出战
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"阿一"}));
    // Stays in force during the family cases below, because the two groups combine.
    Filter(1, 3);  // 休息
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"阿二", "阿三", "阿四"}));
    struct Case { int button; std::vector<std::string> names; };
    // Button 2 selects beasts and finds none: the only beast, 阿一, is deployed and already removed
    // by the first group. Button 8 collects the families that have no button of their own.
    for (const Case& c : {Case{3, {"阿二"}}, Case{7, {"阿三"}}, Case{8, {"阿四"}}, Case{2, {}}, Case{1, {"阿二", "阿三", "阿四"}}}) {
        Filter(2, c.button);
        EXPECT_EQ(RowNames(), c.names) << "family button " << c.button;
    }
    // Leaves both groups on something other than "all", so the reopened screen has to reset each
    // of them.
    Filter(2, 7);
    Open();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"阿一", "阿二", "阿三", "阿四"}));
    // The chosen button is the one with the red caption.
    EXPECT_EQ(TextAt(kContent + "comButtonGroup/comButton1/Text"), "<color=red>全部</color>");
    EXPECT_EQ(TextAt(kContent + "comButtonGroup2/comButton1/Text"), "<color=red>全部</color>");
}

TEST_F(SuiCongListScreen, WithoutAPlanDeployAndRestSaveTheRosterButWriteNoPlan) {
    auto a = AddFollower("秃鹫", "阿一");
    auto b = AddFollower("秃鹫", "阿二");
    // One point short of both costs together, so the first follower fits and the second must be
    // refused.
    FuseBrain(Cost(a) + Cost(b) - 1);
    Open();

    // The same button deploys a resting follower and rests a deployed one, so the caption has to
    // change after each click.
    ASSERT_TRUE(Click(Row(0) + "Image_shoufu"));
    Frame();
    EXPECT_TRUE(a->IsChuZhan);
    EXPECT_TRUE(StoredFollower(a->GuaiWuObj->Id)->IsChuZhan);
    EXPECT_EQ(refreshes_, 1);
    EXPECT_EQ(TextAt(Row(0) + "Image_shoufu/comText"), "<color=red>休息</color>");

    // The second one no longer fits: refused, nothing changes.
    ASSERT_TRUE(Click(Row(1) + "Image_shoufu"));
    Frame();
    EXPECT_EQ(Toast(), "<color=red>已超出最大脑容量！</color>");
    EXPECT_FALSE(b->IsChuZhan);
    EXPECT_FALSE(StoredFollower(b->GuaiWuObj->Id)->IsChuZhan);
    // A refusal isn't a change, so the callback hasn't run again.
    EXPECT_EQ(refreshes_, 1);

    ASSERT_TRUE(Click(Row(0) + "Image_shoufu"));
    Frame();
    EXPECT_FALSE(StoredFollower(a->GuaiWuObj->Id)->IsChuZhan);
    EXPECT_EQ(refreshes_, 2);
    // Deploying and resting were both saved above, yet with no plan chosen no plan list was
    // created.
    EXPECT_FALSE(StoredUser()->USuiCongFangAnList);

    // Renaming needs a current plan; without one the screen answers with a toast and doesn't open
    // the input dialog.
    ASSERT_TRUE(Click(kContent + "comButton_changeName"));
    Frame();
    EXPECT_EQ(Toast(), "<color=red>当前方案还没保存</color>");
    EXPECT_FALSE(Shown("Canvas/Panel_GetInputMsg"));
}

TEST_F(SuiCongListScreen, APlanDeploysInListOrderWhileItFitsInMemoryOnlyUntilTheNextChange) {
    auto a = AddFollower("秃鹫", "阿一", "大");
    auto b = AddFollower("秃鹫", "阿二", "大");
    auto c = AddFollower("秃鹫", "阿三", "小");
    auto d = AddFollower("秃鹫", "阿四", "小");
    ASSERT_GT(Cost(b), Cost(c) + Cost(d));
    // Room for 阿一, 阿三 and 阿四 exactly. After 阿一 the room left is the cost of the two small ones,
    // which the assertion above makes too little for 阿二. The plan skips 阿二 and carries on, so the
    // last two still get in.
    FuseBrain(Cost(a) + Cost(c) + Cost(d));
    // Saves the roster while everyone rests, which gives the checks on stored followers a state to
    // compare with.
    UserManager::SaveUserGuaiWuList();
    auto& user = *CunDangManager::currUserObj;
    user.USuiCongFangAnList = NewList<Ref<User::USuiCongFangAn>>({Plan("出征", {a, b, c, d}), Plan("守家", {b})});
    UserManager::SaveUserObj();
    Open();

    PickPlan("出征");
    EXPECT_EQ(user.UCurrSuiCongFangName, "出征");
    // Choosing a plan does save its name at once; the deployment it causes stays in memory.
    EXPECT_EQ(StoredUser()->UCurrSuiCongFangName, "出征");
    EXPECT_EQ(TextAt(kContent + "showTitle"), "随从列表 <color=blue>出征</color>");
    EXPECT_TRUE(a->IsChuZhan);
    EXPECT_FALSE(b->IsChuZhan);
    EXPECT_TRUE(c->IsChuZhan);
    EXPECT_TRUE(d->IsChuZhan);
    EXPECT_FALSE(StoredFollower(a->GuaiWuObj->Id)->IsChuZhan);  // not written by choosing

    // Resting one writes the roster and rewrites the plan from what is deployed.
    ASSERT_TRUE(Click(Row(0) + "Image_shoufu"));
    Frame();
    EXPECT_FALSE(StoredFollower(a->GuaiWuObj->Id)->IsChuZhan);
    EXPECT_TRUE(StoredFollower(c->GuaiWuObj->Id)->IsChuZhan);
    // 阿二 drops out of the plan along with 阿一: it was listed but didn't fit, and the rewrite keeps
    // only deployed followers. The other plan isn't touched.
    EXPECT_EQ(Ids(StoredPlan("出征")), (std::vector<std::string>{c->GuaiWuObj->Id, d->GuaiWuObj->Id}));
    EXPECT_EQ(Ids(StoredPlan("守家")), (std::vector<std::string>{b->GuaiWuObj->Id}));
}

TEST_F(SuiCongListScreen, ANewPlanTakesTheDeploymentUnderAFreshName) {
    FuseBrain(500);
    auto a = AddFollower("秃鹫", "阿一");
    a->IsChuZhan = true;
    Open();

    PickPlan("新方案");
    ASSERT_TRUE(Shown("Canvas/Panel_GetInputMsg"));
    EXPECT_EQ(TextAt("Canvas/Panel_GetInputMsg/Canvas/Image_content/showTitle"), "输入方案名称");
    // The dialog offers the first free name of the form 方案N: 方案1 here, and 方案2 once the first is
    // taken.
    EXPECT_EQ(InputShown(), "方案1");
    TypeInput("方案1");
    EXPECT_EQ(StoredUser()->UCurrSuiCongFangName, "方案1");
    EXPECT_EQ(Ids(StoredPlan("方案1")), (std::vector<std::string>{a->GuaiWuObj->Id}));
    EXPECT_EQ(TextAt(kContent + "showTitle"), "随从列表 <color=blue>方案1</color>");

    PickPlan("新方案");
    EXPECT_EQ(InputShown(), "方案2");
    // Typing a name already in use is refused, so the list still holds one plan.
    TypeInput("方案1");
    EXPECT_EQ(Toast(), "<color=red>当前方案名称已存在</color>");
    EXPECT_EQ(StoredUser()->USuiCongFangAnList->size(), 1u);

    // With all 99 automatic names taken the dialog starts empty.
    auto& plans = *CunDangManager::currUserObj->USuiCongFangAnList;
    // Added to the live list only, which is enough for the name search: 方案1 to 方案99 are then all
    // taken.
    for (int n = 2; n <= 99; ++n) plans.push_back(Plan("方案" + std::to_string(n), {}));
    RunSeconds(2);
    PickPlan("新方案");
    EXPECT_EQ(InputShown(), "");
}

TEST_F(SuiCongListScreen, APlanNamedLikeTheNewPlanRowStartsANewPlan) {
    FuseBrain(500);
    CunDangManager::currUserObj->USuiCongFangAnList = NewList<Ref<User::USuiCongFangAn>>({Plan("新方案", {})});
    Open();
    ASSERT_TRUE(Click(kContent + "comButton_select"));
    Frame();
    // Clicks row 0, the saved plan, directly. PickPlan would search from the bottom and hit the
    // real new-plan row. The screen goes by the caption, so this plan opens the name dialog and
    // never becomes the current one.
    ASSERT_TRUE(Click(kPicker + "Scroll View/Viewport/Content/#0/Image_doSelect"));
    Frame();
    EXPECT_TRUE(Shown("Canvas/Panel_GetInputMsg"));
    EXPECT_TRUE(CunDangManager::currUserObj->UCurrSuiCongFangName.IsNull());
}

TEST_F(SuiCongListScreen, RenamingRefusesAnotherPlansNameAndOtherwiseRenamesTheCurrentPlan) {
    FuseBrain(500);
    auto a = AddFollower("秃鹫", "阿一");
    CunDangManager::currUserObj->USuiCongFangAnList = NewList<Ref<User::USuiCongFangAn>>({Plan("甲", {a}), Plan("乙", {})});
    Open();
    PickPlan("甲");

    ASSERT_TRUE(Click(kContent + "comButton_changeName"));
    Frame();
    EXPECT_EQ(TextAt("Canvas/Panel_GetInputMsg/Canvas/Image_content/showTitle"), "方案改名");
    EXPECT_EQ(InputShown(), "甲");
    // 乙 belongs to the other plan, so the rename is refused and 甲 stays stored under its old name.
    TypeInput("乙");
    EXPECT_EQ(Toast(), "<color=red>当前方案名称已存在</color>");
    EXPECT_TRUE(StoredPlan("甲"));

    RunSeconds(2);
    ASSERT_TRUE(Click(kContent + "comButton_changeName"));
    Frame();
    TypeInput("丙");
    // The plan is renamed in place: the old name is gone, the members are kept, and the current
    // plan name follows.
    EXPECT_FALSE(StoredPlan("甲"));
    EXPECT_EQ(Ids(StoredPlan("丙")), (std::vector<std::string>{a->GuaiWuObj->Id}));
    EXPECT_EQ(StoredUser()->UCurrSuiCongFangName, "丙");
    EXPECT_EQ(TextAt(kContent + "showTitle"), "随从列表 <color=blue>丙</color>");
}

TEST_F(SuiCongListScreen, DismissingAsksThenDropsTheFollowerItsGearAndItsPlaceInTheCurrentPlan) {
    FuseBrain(500);
    auto a = AddFollower("秃鹫", "阿一");
    auto b = AddFollower("秃鹫", "阿二");
    b->IsChuZhan = true;
    auto& user = *CunDangManager::currUserObj;
    // 阿一 is in both plans, so the end of the test can tell the current plan from the other one.
    user.USuiCongFangAnList = NewList<Ref<User::USuiCongFangAn>>({Plan("甲", {a, b}), Plan("乙", {a})});
    user.UCurrSuiCongFangName = "甲";
    ASSERT_TRUE(CunDangManager::currSuiCongGoodsList);
    auto piece = New<Goods::Goods_SuiCong>();
    piece->Id = eng::NewGuid();
    piece->GSort = "武器";
    piece->GName = "试炼之刃";
    piece->GPinZhi = 1;
    // Holding the follower's id as its position makes the piece part of that follower's gear,
    // which has to go when the follower goes.
    piece->GPosition = a->GuaiWuObj->Id;
    CunDangManager::currSuiCongGoodsList->push_back(piece);
    Open();  // the plan "甲" deploys both
    ASSERT_TRUE(a->IsChuZhan);
    ASSERT_TRUE(Click(Row(0) + "Image_shoufu"));  // rest 阿一 so it can be dismissed
    Frame();
    ASSERT_TRUE(Shown(Row(0) + "Image_fangqi"));

    ASSERT_TRUE(Click(Row(0) + "Image_fangqi"));
    Frame();
    EXPECT_EQ(SureText(), "确定要<color=red>放弃阿一</color>吗？");
    EXPECT_EQ(TextAt("Canvas/Panel_sureForm/Canvas/Image_content/showTitle"), "确认放弃");
    // Declining must leave both followers in the roster.
    Confirm(false);
    EXPECT_EQ(CunDangManager::currUserGuaiWuList->size(), 2u);

    // Resting 阿一 has already run the callback, so the dismissal is measured from here.
    const int before = refreshes_;
    ASSERT_TRUE(Click(Row(0) + "Image_fangqi"));
    Frame();
    Confirm(true);
    EXPECT_EQ(CunDangManager::currUserGuaiWuList->size(), 1u);
    EXPECT_FALSE(StoredFollower(a->GuaiWuObj->Id));
    EXPECT_FALSE(GoodsManager::GetGoods_SuiCongById(piece->Id));
    EXPECT_EQ(refreshes_, before + 1);
    EXPECT_EQ(Ids(StoredPlan("甲")), (std::vector<std::string>{b->GuaiWuObj->Id}));
    // Only the current plan is brought up to date; the other one still lists the dismissed
    // follower's id.
    EXPECT_EQ(Ids(StoredPlan("乙")), (std::vector<std::string>{a->GuaiWuObj->Id}));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"阿二"}));
}

TEST_F(SuiCongListScreen, ARowOpensTheFollowerWithAPageTurnAndNothingBreaksWithoutTheDetailScreen) {
    FuseBrain(500);
    AddFollower("秃鹫", "阿一");
    Open();
    // Counted from here so that sounds played earlier don't matter.
    const int turns = Plays(AudioManager::YinXiao::翻书);
    const eng::RectF r = e_.FindPath(Row(0) + "comText_showContent")->WorldRect();
    // Clicks 10 units in from the left edge of the row's text, halfway down.
    e_.pointer().Click(e_.DrawRoots(), r.x + 10.f, r.y + r.h / 2);
    Frame();
    EXPECT_EQ(Plays(AudioManager::YinXiao::翻书), turns + 1);
    // The detail screen isn't in this scene, so the click must leave the list showing and log no
    // exception.
    EXPECT_TRUE(Shown(kScreen));
    EXPECT_FALSE(Logged(eng::LogType::Exception, ""));
}
