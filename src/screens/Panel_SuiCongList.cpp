/*
 * Shows the user's followers, deploys or rests them within the brain capacity, and keeps the
 * deployed set in a named plan. Opening, filtering or picking a plan goes through
 * LoadSuiCongListByFangAn, which, given a plan, sets the IsChuZhan flags from it. A click on a row
 * works the other way: it changes the flag or the roster, and AfterChange writes the flags back to
 * the plan. LoadCurrDaNaoMessage has to run before rows are built, because AddRow reads
 * currBuJianObj.
 */
#include "screens/Panel_SuiCongList.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/Panel_GetInputMsg.h"
#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "screens/Image_contentselect.h"
#include "screens/Panel_GuaiWu.h"

namespace {

constexpr const char* kDaNao = "大脑";
// Compared both with the second filter's caption and with a monster's GSort, so the texts must
// match in both places.
constexpr std::array<std::string_view, 5> kOwnFamilies = {"野兽", "亡灵", "龙类", "鱼人", "元素"};

void Click() { AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false); }

int NaoLiangOf(const GuaiWu& g) { return GuaiWuManager::GetGuaiWuChuZhanNeedNaoLiang(g.GSort, g.GType, g.GTiXing); }

bool IsOwnFamily(const std::string& gSort) {
    return std::find(kOwnFamilies.begin(), kOwnFamilies.end(), gSort) != kOwnFamilies.end();
}

// The roster without empty entries: a follower without a monster cannot be shown or deployed.
std::vector<Ref<User::UGuaiWuModel>> Roster() {
    // The vector is new but its entries are the same follower objects, so a flag set through it
    // changes the user's list.
    std::vector<Ref<User::UGuaiWuModel>> out;
    if (const auto& list = CunDangManager::currUserGuaiWuList)
        for (const auto& f : *list)
            if (f && f->GuaiWuObj) out.push_back(f);
    return out;
}

}  // namespace

void Panel_SuiCongList::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_title = uifind::Ref<eng::Text>(c, "showTitle");
    text_showDaNao = uifind::Ref<eng::Text>(c, "comDaNao");
    class_btnGroup = uifind::Ref<comButtonGroup>(c, "comButtonGroup");
    class_btnGroup2 = uifind::Ref<comButtonGroup>(c, "comButtonGroup2");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    btn_changeName = uifind::Ref<eng::Button>(c, "comButton_changeName");
    tran_fangAnSelect = uifind::Ref<Image_contentselect>(c, "Image_contentselect");
    btn_select = uifind::Ref<eng::Button>(c, "comButton_select");
}

void Panel_SuiCongList::LoadSuiCongMessage(std::function<void()> callback_) {
    callback = std::move(callback_);
    // Each load returns both filters to 全部, including the reloads after a rename or from the
    // detail screen.
    currSelectBtnName = kQuanBu;
    currSelectBtnName2 = kQuanBu;
    if (!btn_select) FindWidgets();
    class_btnGroup->LoadButtonGroup([this](const std::string& caption) {
        currSelectBtnName = caption;
        LoadSuiCongListByFangAn();
    });
    class_btnGroup2->LoadButtonGroup([this](const std::string& caption) {
        currSelectBtnName2 = caption;
        LoadSuiCongListByFangAn();
    });
    uikit::Bind(*btn_changeName, [this] { DoChangeName(); });
    uikit::Bind(*btn_select, [this] { DoSelectFangAn(); });
    LoadCurrDaNaoMessage();
    LoadSuiCongListByFangAn();
}

void Panel_SuiCongList::LoadCurrDaNaoMessage() {
    const List<Ref<BuJian>> brains = BuJianManager::GetBuJianListByTiaoJian(1, kDaNao);
    currBuJianObj = brains && !brains->empty() ? brains->front() : nullptr;
    std::string text;
    if (!currBuJianObj) {
        text = "<color=#5B5B5B>还没装备大脑部件</color>";
    } else if (currBuJianObj->BPaiYiValue > 0) {
        // While BPaiYiValue is positive the brain is not fully fused: no capacity is shown and
        // AddRow hides the deploy button.
        text = "<color=#5B5B5B>当前装备的大脑部件还没完全融合</color>";
    } else {
        const std::string c = MyTool::GetColorComTuXian();
        text = "<color=#5B5B5B>当前大脑：" + BuJianManager::GetBuJianShowNameByBuJianObj(currBuJianObj) +
               " 容量：<color=" + c + ">" + std::to_string(UserManager::GetCurrNaoRongLiang()) + "</color> / <color=" +
               c + ">" + std::to_string(UserManager::GetMaxNaoRongLiang()) + "</color></color> ";
    }
    text_showDaNao->text = text;
}

void Panel_SuiCongList::LoadSuiCongListByFangAn() {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (user && !user->UCurrSuiCongFangName.IsNull())
        currSuiCongFangAn = UserManager::GetSuiCongFangAnObjByName(user->UCurrSuiCongFangName);
    if (currSuiCongFangAn && user) {
        text_title->text = "随从列表 <color=blue>" + user->UCurrSuiCongFangName + "</color>";
        // Capacity is handed out in roster order, and a follower that does not fit is passed over
        // without ending the loop. With a maximum of 10 and listed costs 6, 5 and 4, the first
        // leaves 4, the second fails, and the third fits and leaves 0.
        int left = UserManager::GetMaxNaoRongLiang();
        const List<Str>& ids = currSuiCongFangAn->USuiCongIdList;
        for (const auto& f : Roster()) {
            const int cost = NaoLiangOf(*f->GuaiWuObj);
            const bool listed = ids && std::find(ids->begin(), ids->end(), f->GuaiWuObj->Id) != ids->end();
            // Assigned for each follower, so one outside the plan is rested even if it was
            // deployed before.
            f->IsChuZhan = left >= cost && listed;
            if (f->IsChuZhan) left -= cost;
        }
    } else {
        // Without a plan the flags stay as they are.
        text_title->text = "随从列表 <color=red>无方案</color>";
    }
    LoadSuiCongList();
}

bool Panel_SuiCongList::PassesFilters(const Ref<User::UGuaiWuModel>& follower) const {
    if (currSelectBtnName == kChuZhan && !follower->IsChuZhan) return false;
    // A first-filter caption other than 全部 and 出战 stands for the resting followers.
    if (currSelectBtnName != kQuanBu && currSelectBtnName != kChuZhan && follower->IsChuZhan) return false;
    const std::string& gSort = follower->GuaiWuObj->GSort;
    const std::string& family = currSelectBtnName2;
    // A family caption decides at once by GSort. 人型 and 其它 are worked out instead, 其它 being what
    // neither the families nor the humanoid check claims, and a remaining caption such as 全部 lets
    // the follower through.
    if (IsOwnFamily(family)) return gSort == family;
    const bool renXing = GuaiWuManager::CheckIsRenXingShengWu(follower->GuaiWuObj);
    if (family == "人型") return renXing;
    if (family == "其它") return !IsOwnFamily(gSort) && !renXing;
    return true;
}

// Draws from the flags as they stand and never recomputes them, so after a click the plan does not
// override the new state.
void Panel_SuiCongList::LoadSuiCongList() {
    eng::Node& content = *tran_content;
    XiaoHuiAllChildObj_fromPool(content);
    for (const auto& f : Roster())
        if (PassesFilters(f)) AddRow(f);
}

void Panel_SuiCongList::AddRow(const Ref<User::UGuaiWuModel>& follower) {
    eng::Node& row = CreateGameObj_fromPool(kRowPrefab, *tran_content);
    const Ref<GuaiWu>& g = follower->GuaiWuObj;
    uifind::Need<eng::Text>(row, "comText_showContent").text = GuaiWuManager::GetGuaiWuShouFuMessageByGuaiWuObj(g, "");
    uifind::Need<eng::Text>(row, "comText_showJingHun").text = "<color=red>" + std::to_string(NaoLiangOf(*g)) + "</color>";

    // Without a brain nobody can be deployed; a follower still deployed can be rested.
    eng::Node& shouFu = uifind::NodeAt(row, "Image_shoufu");
    const bool paiYi = currBuJianObj && currBuJianObj->BPaiYiValue > 0;
    // An unfused brain hides the button even for a deployed follower; with a fused one it shows on
    // every row.
    shouFu.SetActive(!paiYi && (currBuJianObj || follower->IsChuZhan));
    uifind::Need<eng::Text>(shouFu, "comText").text =
        follower->IsChuZhan ? "<color=red>休息</color>" : "<color=blue>出战</color>";
    // The flag is read at click time, so the action follows the follower's present state.
    uikit::Bind(uifind::Need<eng::Button>(shouFu, ""), [this, follower] {
        if (follower->IsChuZhan) DoXiuXi(follower);
        else DoChuZhan(follower);
    });

    eng::Node& fangQi = uifind::NodeAt(row, "Image_fangqi");
    fangQi.SetActive(!follower->IsChuZhan);
    uikit::Bind(uifind::Need<eng::Button>(fangQi, ""), [this, follower] { DoFangQi(follower); });

    uikit::Bind(uifind::Need<eng::Button>(row, ""), [this, follower] { OpenDetail(follower); });
}

void Panel_SuiCongList::OpenDetail(const Ref<User::UGuaiWuModel>& follower) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    // Opened by name: a scene without the detail screen simply shows nothing more.
    eng::Node* form = OpenAndGetForm("Panel_GuaiWu");
    if (auto* detail = form ? form->GetComponent<Panel_GuaiWu>() : nullptr)
        detail->LoadGuaiWuMessage(follower->GuaiWuObj, true, [this] { LoadSuiCongMessage(callback); });
}

// The common end of resting, deploying and giving up. It saves the roster, rewrites the plan from
// the flags, then redraws the capacity line and the rows. The clicked row goes back to the pool
// here, and the caller's follower reference may live in that row's click closure, so do not use it
// after this call.
void Panel_SuiCongList::AfterChange() {
    if (const auto cb = callback) cb();
    UserManager::SaveUserGuaiWuList();
    ZhaiLuAndSaveFangAn();
    LoadCurrDaNaoMessage();
    LoadSuiCongList();
}

void Panel_SuiCongList::DoXiuXi(const Ref<User::UGuaiWuModel>& follower) {
    Click();
    follower->IsChuZhan = false;
    AfterChange();
}

void Panel_SuiCongList::DoChuZhan(const Ref<User::UGuaiWuModel>& follower) {
    Click();
    // Filling the capacity exactly is allowed: with 6 of 10 used, a cost of 4 passes and 5 is
    // refused.
    if (UserManager::GetMaxNaoRongLiang() < UserManager::GetCurrNaoRongLiang() + NaoLiangOf(*follower->GuaiWuObj)) {
        OpenWaringForm("已超出最大脑容量！", 0, 1.5f);
        return;
    }
    follower->IsChuZhan = true;
    AfterChange();
}

void Panel_SuiCongList::DoFangQi(const Ref<User::UGuaiWuModel>& follower) {
    Click();
    // Just the id is kept, and the follower is looked up again on a yes, since the roster may have
    // changed while the question was open.
    currFangQiGuaiWuId = follower->GuaiWuObj->Id;
    OpenSureForm(
        "确定要<color=red>放弃" + follower->GuaiWuObj->GName + "</color>吗？",
        [this](bool sure) {
            if (!sure) return;
            const Ref<User::UGuaiWuModel> gone = UserManager::GetUserGuaiWuModelById(currFangQiGuaiWuId);
            auto& roster = CunDangManager::currUserGuaiWuList;
            if (!gone || !roster) {
                OpenWaringForm("找不到怪物对象！", 0, 1.5f);
                return;
            }
            GoodsManager::DelGoods_SuiCongByGuaiWuId(currFangQiGuaiWuId);
            roster->erase(std::remove(roster->begin(), roster->end(), gone), roster->end());
            AfterChange();
        },
        "确认放弃");
}

void Panel_SuiCongList::ZhaiLuAndSaveFangAn() {
    const Ref<User>& user = CunDangManager::currUserObj;
    // Without a plan name nothing is written here; the deployment then stays in the roster alone.
    if (!user || user->UCurrSuiCongFangName.IsNull()) return;
    // A new plan is built under the current name from the deployed followers alone. A listed
    // follower that did not fit, like the cost of 5 in the example above, therefore leaves the
    // plan at the next change.
    auto plan = New<User::USuiCongFangAn>();
    plan->UFangAnName = user->UCurrSuiCongFangName;
    plan->USuiCongIdList = NewList<Str>();
    for (const auto& f : Roster())
        if (f->IsChuZhan) plan->USuiCongIdList->push_back(f->GuaiWuObj->Id);
    currSuiCongFangAn = plan;
    UserManager::SaveUserSuiCongFangAn(plan);
}

void Panel_SuiCongList::DoSelectFangAn() {
    Click();
    tran_fangAnSelect->node().SetActive(true);
    tran_fangAnSelect->LoadFangAnSelectMessage([this](const std::string& name) { OnFangAnChosen(name); });
}

void Panel_SuiCongList::OnFangAnChosen(const std::string& name) {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return;
    // Choosing an existing plan lets its list replace the present deployment. The new-plan entry
    // does the reverse: it asks for a name and keeps the deployment as the plan's content.
    if (name != Image_contentselect::kXinFangAn) {
        user->UCurrSuiCongFangName = name;
        UserManager::SaveUserObj();
        LoadSuiCongListByFangAn();
        return;
    }
    OpenAndGetFormClass<Panel_GetInputMsg>("Panel_GetInputMsg")
        .LoadGetInputMsg([this](const std::string& typed) { OnNewFangAnName(typed); }, UserManager::GetAutoFangAnName(),
                         "输入方案名称");
}

void Panel_SuiCongList::OnNewFangAnName(const std::string& name) {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) return;
    if (UserManager::CheckSuiCongFangAnNameIsExits(name)) {
        OpenWaringForm("当前方案名称已存在", 0, 1.5f);
        return;
    }
    // The name is set first because ZhaiLuAndSaveFangAn takes it from the user; in the other order
    // the deployment would be saved under the previous name.
    user->UCurrSuiCongFangName = name;
    ZhaiLuAndSaveFangAn();
    LoadSuiCongListByFangAn();
}

void Panel_SuiCongList::DoChangeName() {
    Click();
    if (!currSuiCongFangAn) {
        OpenWaringForm("当前方案还没保存", 0, 1.5f);
        return;
    }
    OpenAndGetFormClass<Panel_GetInputMsg>("Panel_GetInputMsg")
        .LoadGetInputMsg([this](const std::string& typed) { OnRename(typed); }, currSuiCongFangAn->UFangAnName,
                         "方案改名");
}

void Panel_SuiCongList::OnRename(const std::string& name) {
    const Ref<User::USuiCongFangAn> plan = currSuiCongFangAn;
    if (!plan) return;
    const Ref<User::USuiCongFangAn> holder = UserManager::GetSuiCongFangAnObjByName(name);
    // Compared as objects: the name is refused when a different plan object already holds it.
    if (holder && holder != plan) {
        OpenWaringForm("当前方案名称已存在", 0, 1.5f);
        return;
    }
    plan->UFangAnName = name;
    UserManager::SaveUserSuiCongFangAn(plan);
    LoadSuiCongMessage(callback);
}
