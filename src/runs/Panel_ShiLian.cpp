/*
 * Draws the training run held in CunDangManager, reads the result of the last fight, and then
 * opens the reward choice, starts another fight or ends the run. The run record and the fight
 * result are shared statics, so they outlive a change of scene; the panel itself keeps only
 * widgets, the chosen tab and two flags. Start draws first and reads the result second. Ending
 * pays the follower once, writes its file, and drops both records when "Main" is loaded. The flags
 * isPaid and isEnded are separate, so a failed write can be tried again without a second payment.
 */
#include "runs/Panel_ShiLian.h"

#include <algorithm>
#include <array>
#include <climits>

#include "battle/FireModelManager.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/GameMath.h"
#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "progression/UserManager.h"
#include "runs/Panel_GetJiangLi.h"
#include "runs/Panel_SuiCongCaoZuo.h"

namespace {

// One rank: its name, the experience that must be exceeded to leave it, and the name of the rank
// that follows.
struct Rank {
    const char* type;
    int need;
    const char* next;
};
// Both lookups below search by name, so the order of the rows is free. The top row names itself as
// its successor, which ends the chain of promotions.
constexpr std::array<Rank, 6> kRanks = {{{"普通", 200, "银英"},
                                         {"银英", 400, "精英"},
                                         {"精英", 800, "首领"},
                                         {"首领", 1600, "队长"},
                                         {"队长", 3200, "元帅"},
                                         {"元帅", 99999, "元帅"}}};

// Returns a reference to the shared pointer itself, not a copy: it reads null as soon as
// ToMainPage has cleared the run, so callers test it before use.
const Ref<FireModel::TanSuoModel>& Run() { return CunDangManager::currTanSuoModel_temp; }

// The reference leads into the live run, so what AddJingYan writes through it stays with the run.
FireModel::LiLianModel& LiLian() {
    static FireModel::LiLianModel none;  // a run without parameters shows zeros
    const auto& r = Run();
    return r && r->CurrLiLianModel ? *r->CurrLiLianModel : none;
}

// The parameters are computed in single precision; six digits show them as the player set them.
std::string Shown(float v) { return GameMath::FormatG(static_cast<double>(v), 6); }

// The maximum goes in before the value, so the value is set against the new range and not the one
// of the previous draw.
void ShowBar(eng::Slider& s, eng::Text& label, int value, int max, const std::string& text) {
    s.SetMaxValue(static_cast<float>(max));
    s.SetValueWithoutNotify(static_cast<float>(value));
    label.text = text;
}

}  // namespace

// An unknown rank needs 0. GetNextType then returns the same name, so AddJingYan just adds up: 0 +
// 5 is above 0, leaving 5 and the rank unchanged.
int Panel_ShiLian::GetShengJiJingYan(const std::string& type) {
    for (const Rank& r : kRanks)
        if (type == r.type) return r.need;
    return 0;
}

std::string Panel_ShiLian::GetNextType(const std::string& type) {
    for (const Rank& r : kRanks)
        if (type == r.type) return r.next;
    return type;
}

// Records at index 0 to 8 pay nanDu each, 9 to 18 twice that, later ones four times; the record at
// jinDu counts too. With nanDu 3 and jinDu 10 that is 9 * 3 + 2 * 6 = 39. If there are just 11
// records, the run stands at the last one and 10 * 3 is added, giving 69. The sum is kept in long
// long and clamped, so a large difficulty cannot wrap.
int Panel_ShiLian::GetLiLianBi(int nanDu, int jinDu, int recordCount) {
    long long coins = 0;
    for (int i = 0; i <= jinDu; ++i) coins += i <= 8 ? nanDu : i <= 18 ? 2LL * nanDu : 4LL * nanDu;
    if (jinDu + 1 == recordCount) coins += 10LL * nanDu;
    return static_cast<int>(std::clamp<long long>(coins, 0, INT_MAX));
}

// The draw comes first because it finds the widgets, and because the result may open the reward
// choice over this screen or end the run.
void Panel_ShiLian::Start() {
    AudioManager::SuiJiPlayBackground("探索");
    LoadLiLianMessage();
    LoadFireJieSuanMessage();
}

void Panel_ShiLian::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Image_content");
    slider_jinDu = uifind::Ref<eng::Slider>(c, "Canvas_top/comSlider_onlyshow");
    text_jinDu = uifind::Ref<eng::Text>(c, "Canvas_top/comSlider_onlyshow/comText");
    class_btnGroup = uifind::Ref<comButtonGroup>(c, "Canvas_middle/comButtonGroup");
    class_text = uifind::Ref<comScrollText>(c, "Canvas_middle/comScrollText");
    btn_doFire = uifind::Ref<eng::Button>(c, "Canvas_middle/comButton_doFire");
    btn_cheTui = uifind::Ref<eng::Button>(c, "Canvas_middle/comButton_cheTui");
    slider_rongLiang = uifind::Ref<eng::Slider>(c, "Canvas_down/comSlider_onlyshow");
    text_rongLiang = uifind::Ref<eng::Text>(c, "Canvas_down/comSlider_onlyshow/comText");
    slider_jingYan = uifind::Ref<eng::Slider>(c, "Canvas_middle/comSlider_onlyshow");
    text_jingYan = uifind::Ref<eng::Text>(c, "Canvas_middle/comSlider_onlyshow/comText");
    text_money = uifind::Ref<eng::Text>(c, "Canvas_middle/showMoney");
    tran_suiCong = eng::NodeRef(uifind::NodeAt(c, "Canvas_down/Scroll View_suicong/Viewport/Content"));
    // A tab press stores its caption and redraws the text sheet alone; TabText chooses the content
    // by comparing that caption.
    class_btnGroup->LoadButtonGroup([this](const std::string& caption) {
        currSelectBtnName = caption;
        LoadCurrGuaiWuMessage();
    });
}

void Panel_ShiLian::LoadLiLianMessage() {
    // The first slider doubles as the mark that the lookup has been done; later loads reuse the
    // widgets.
    if (!slider_jinDu) FindWidgets();
    // A redraw after the reward choice passes here as well, so the sheet goes back to the run's
    // figures, which the reward may have changed.
    currSelectBtnName = "历练";
    LoadLiLianJinDu();
    LoadChengYuanList();
    LoadRongLiangMsg();
    LoadCurrGuaiWuMessage();
    LoadJingYanShow();
    LoadMoneyShow();
    uikit::Bind(*btn_doFire, [this] { DoFire(); });
    uikit::Bind(*btn_cheTui, [this] { EndLiLian(); });
}

// Gives 0 when any link to the record list is missing. DoFire then refuses, since a progress of 0
// is not below 0 - 1.
int Panel_ShiLian::RecordCount() const {
    const auto& r = Run();
    return r && r->CurrGuanQiaObj && r->CurrGuanQiaObj->GuanQiaRecordList
               ? static_cast<int>(r->CurrGuanQiaObj->GuanQiaRecordList->size())
               : 0;
}

void Panel_ShiLian::LoadLiLianJinDu() {
    const int n = RecordCount();
    // CurrJinDu counts from 0 and the label from 1: a progress of 4 in 20 records reads "5 / 20".
    const int at = (Run() ? Run()->CurrJinDu : 0) + 1;
    ShowBar(*slider_jinDu, *text_jinDu, at, n,
            "<color=#6C6C6C>历练进度：</color>" + std::to_string(at) + " / " + std::to_string(n));
}

void Panel_ShiLian::LoadChengYuanList() {
    eng::Node& content = *tran_suiCong;
    // The old rows go back to the pool before the run is tested, so a run without a party leaves
    // an empty list instead of stale names.
    XiaoHuiAllChildObj_fromPool(content);
    const auto& r = Run();
    if (!r || !r->CurrChengYuanList) return;
    for (const auto& member : *r->CurrChengYuanList) {
        if (!member) continue;
        eng::Node& row = CreateGameObj_fromPool(kPartyRowPrefab, content);
        uifind::Need<eng::Text>(row, "comText").text = member->GName;
        // The empty path means the button on the row node itself. The closure holds the member and
        // not its index, which would shift once another member is removed.
        uikit::Bind(uifind::Need<eng::Button>(row, ""), [this, member] {
            OpenAndGetFormClass<Panel_SuiCongCaoZuo>("Panel_SuiCongCaoZuo")
                .LoadSuiCongCaoZuoMessage(
                    [this] {
                        // Removing a member changes the party and the used capacity, so just these
                        // two parts are drawn again.
                        LoadChengYuanList();
                        LoadRongLiangMsg();
                    },
                    member);
        });
    }
}

// Adds up what each party member takes, from its sort, type and build. The sum is long long and
// capped, so DoFire never compares a wrapped number with the capacity.
int Panel_ShiLian::GetCurrTotRongLiangHasUse() const {
    const auto& r = Run();
    long long used = 0;
    if (r && r->CurrChengYuanList)
        for (const auto& m : *r->CurrChengYuanList)
            if (m) used += GuaiWuManager::GetGuaiWuChuZhanNeedNaoLiang(m->GSort, m->GType, m->GTiXing);
    return static_cast<int>(std::min<long long>(used, INT_MAX));
}

// The used amount may exceed the capacity, as in "12 / 10". That is shown as it is, and DoFire
// refuses to start until a member is sent away.
void Panel_ShiLian::LoadRongLiangMsg() {
    const int used = GetCurrTotRongLiangHasUse();
    const int cap = LiLian().CurrRongLiang;
    ShowBar(*slider_rongLiang, *text_rongLiang, used, cap, std::to_string(used) + " / " + std::to_string(cap));
}

void Panel_ShiLian::LoadJingYanShow() {
    const int need = GetShengJiJingYan();
    const int have = LiLian().CurrJingYan;
    ShowBar(*slider_jingYan, *text_jingYan, have, need, std::to_string(have) + " / " + std::to_string(need));
}

void Panel_ShiLian::LoadMoneyShow() {
    text_money->text = "金币：<color=blue>" + std::to_string(LiLian().CurrLiLianBi) + "</color>";
}

void Panel_ShiLian::LoadCurrGuaiWuMessage() { class_text->setCurrTextShow(TabText()); }

std::string Panel_ShiLian::TabText() const {
    const auto& r = Run();
    if (currSelectBtnName == "历练") {
        const FireModel::LiLianModel& m = LiLian();
        const auto line = [](const char* label, const std::string& value) {
            return std::string("\n    <color=#616130>") + label + "</color>：<color=#003D79>" + value + "</color>";
        };
        // This grey is the outer colour of the whole sheet; it is closed at the return, after the
        // inner colours of the single lines.
        std::string s = "<color=#6C6C6C>基础信息：";
        s += line("金币", std::to_string(m.CurrLiLianBi));
        s += line("经验", std::to_string(m.CurrJingYan));
        s += line("经验获得倍率", Shown(m.CurrJingYanBeiLv));
        s += line("随从类型", m.CurrType);
        s += line("模型加成比率", Shown(m.CurrShuXingJiaCheng));
        s += line("容量", std::to_string(m.CurrRongLiang));
        s += line("战后恢复倍率", Shown(m.CurrZhangHouHuiFu));
        s += line("购买技能倍率", Shown(m.CurrGouMaiZheKou));
        s += line("战后金币倍率", Shown(m.CurrZhanHouLiLianBiBeiLv));
        s += "\n累计属性：";
        if (m.Dic_JiangLi)
            for (const auto& [key, amount] : *m.Dic_JiangLi)
                s += "\n    <color=#006030>" + key + "</color>：<color=#003D79>" + std::to_string(amount) + "</color>";
        s += "\n累计能力";
        if (m.Dic_NengLi)
            for (const auto& [key, value] : *m.Dic_NengLi)
                s += "\n    <color=#9400D3>" + key + "</color>：<color=#842B00>" + value + "</color>";
        return s + "</color>";
    }
    if (currSelectBtnName == "主角") return r && r->CurrFireModelObj ? FireModelManager::GetFireMessageByFireModel(r->CurrFireModelObj) : "";
    // A count above 0 proves that the run, its CurrGuanQiaObj and the record list exist, so the
    // loop below uses them without tests. Keep this check ahead of it.
    if (currSelectBtnName != "关卡" || RecordCount() == 0) return "";
    std::string s;
    int k = 0;
    for (const auto& record : *r->CurrGuanQiaObj->GuanQiaRecordList) {
        if (++k > 1) s += "\n";
        s += "第" + std::to_string(k) + "关：\n    ";
        bool first = true;
        if (record && record->RGuaiWuFenBuList)
            for (const auto& g : *record->RGuaiWuFenBuList) {
                if (!g) continue;
                // The separator hangs on a flag and not on the position, because null entries are
                // skipped and a leading one would otherwise put "、" at the start.
                if (!first) s += "、";
                first = false;
                s += "<color=" + MyTool::GetColorByGuaiWuType(g->GType) + ">" + g->GName + "</color>";
            }
    }
    return s;
}

// The last record is tested before the result, so a fight there ends the run whether won or lost:
// with 20 records that is CurrJinDu 19. Before it, a win leads to the reward choice and a loss
// ends the run. An empty result, as DoFire leaves it before the fight, does nothing.
void Panel_ShiLian::LoadFireJieSuanMessage() {
    const auto& j = CunDangManager::currFireJieSuan_temp;
    const auto& r = Run();
    if (!j || !r) return;
    if (r->CurrJinDu + 1 == RecordCount()) {
        EndLiLian();
    } else if (j->Result.str() == "胜利") {
        OpenAndGetFormClass<Panel_GetJiangLi>("Panel_GetJiangLi").LoadJiangLiMessage(this, [this] { LoadLiLianMessage(); });
    } else if (j->Result.str() == "失败") {
        EndLiLian();
    }
}

// Refuses in order when the records are done, the trainee has less than 1 life, or the party is
// over capacity, each with its own message. An equal capacity still passes.
void Panel_ShiLian::DoFire() {
    const auto& r = Run();
    if (!r || !r->CurrFireModelObj) return;
    if (r->CurrJinDu >= RecordCount() - 1) {
        OpenWaringForm("已经完成了全部探索内容！", 0, 1.5f);
        return;
    }
    if (r->CurrFireModelObj->FXue_curr < 1) {
        OpenWaringForm("已经不能再战斗了！", 0, 1.5f);
        return;
    }
    if (GetCurrTotRongLiangHasUse() > LiLian().CurrRongLiang) {
        OpenWaringForm("容量溢出", 0, 1.5f);
        return;
    }
    // The coins are paid: no fight may start on an ended run.
    if (isPaid) return;
    // A fresh result replaces the one of the previous fight, so an old win cannot be read again.
    // It has to be in place before the scene is loaded.
    auto j = New<FireModel::FireJieSuanModel>();
    j->IsJinJiCheTui = false;
    j->Result = "";
    j->GuaiWuList = NewList<Ref<FireModel::FireJieSuanGuaiWuModel>>();
    j->MsgJieSuan = "";
    j->MsgJieSuan_temp = "";
    CunDangManager::currFireJieSuan_temp = j;
    eng::LoadScene("Fire");
}

// Reached from the retreat button, from the last record and from a lost fight; all three pay by
// the same rule.
void Panel_ShiLian::EndLiLian() {
    const auto& r = Run();
    // A second end (the retreat pressed while "Main" loads) would pay the run twice.
    if (isEnded || !r) return;
    const int coins = CoinsSoFar();
    // A follower file that cannot be written (its dialog told the player) throws here and keeps
    // the run on this screen, paid once: the retreat button tries the save again.
    const bool kept = KeepCoins(coins);
    // Set only after KeepCoins has returned, so an exception leaves the run open for another try.
    // A follower that was not found brings no message, but the way to "Main" goes on.
    isEnded = true;
    if (kept) OpenWaringForm("获得" + std::to_string(coins) + "历练币", 0, 1.5f);
    Invoke("ToMainPage", kToMainSeconds, [this] { ToMainPage(); });
}

// Needs a current run, which both callers test. The flag is set before the coins are added, so a
// retry after a failed write skips the payment and goes straight to saving.
bool Panel_ShiLian::KeepCoins(int coins) {
    const auto& r = Run();
    const std::string id = r->CurrFireModelObj && r->CurrFireModelObj->FGuaiWuObj ? r->CurrFireModelObj->FGuaiWuObj->Id.str() : "";
    if (!isPaid) {
        isPaid = true;
        if (!UserManager::AddGuaiWuLiLianBi(id, coins)) {
            eng::Log::Error("历练结束时找不到随从：" + id);
            return false;
        }
    }
    // Committed here, with what the action changed before: a failure must throw now.
    SaveSlots::Action action;
    UserManager::SaveUserGuaiWuList();
    action.Commit();
    return true;
}

// Finds the screen by its path, since a quit has no panel at hand. A hidden or absent screen, or a
// run already ended, keeps nothing more. If the coins were paid but their write failed, this call
// repeats just the write.
void Panel_ShiLian::RetreatOnQuit() {
    eng::Node* n = eng::Engine::Current().FindPath("Canvas/Panel_ShiLian");
    Panel_ShiLian* p = n && n->activeInHierarchy() ? n->GetComponent<Panel_ShiLian>() : nullptr;
    const auto& r = Run();
    if (!p || p->isEnded || !r) return;
    if (p->KeepCoins(p->CoinsSoFar())) p->isEnded = true;
}

// Without a CurrGuanQiaObj the difficulty is 0, and so is the payment.
int Panel_ShiLian::CoinsSoFar() const {
    const auto& r = Run();
    const int nanDu = r->CurrGuanQiaObj ? r->CurrGuanQiaObj->GuanQiaNanDu : 0;
    return GetLiLianBi(nanDu, r->CurrJinDu, RecordCount());
}

void Panel_ShiLian::ToMainPage() {
    // The run and everything it gathered end here; only the follower's coins were kept.
    CunDangManager::currTanSuoModel_temp = nullptr;
    // A result left behind would be read by the next training at its Start, as if a fight had just
    // ended there.
    CunDangManager::currFireJieSuan_temp = nullptr;
    eng::LoadScene("Main");
}

int Panel_ShiLian::GetShengJiJingYan() const { return GetShengJiJingYan(LiLian().CurrType); }

// Exactly the needed amount does not promote yet: at "普通" 150 + 50 stays at 200 of 200, while 150
// + 100 gives "银英" with 50 left over. One call climbs one rank at most, and what remains is
// carried over whole.
void Panel_ShiLian::AddJingYan(int addVal) {
    FireModel::LiLianModel& m = LiLian();
    const int need = GetShengJiJingYan();
    const long long total = static_cast<long long>(m.CurrJingYan) + addVal;
    if (total <= need) {
        // A negative addVal lands here too; the lower bound keeps the narrowing to int from
        // wrapping.
        m.CurrJingYan = static_cast<int>(std::max<long long>(total, INT_MIN));
        return;
    }
    m.CurrJingYan = static_cast<int>(std::min<long long>(total - need, INT_MAX));
    m.CurrType = GetNextType(m.CurrType);
}
