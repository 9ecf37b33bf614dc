// The run screen between fights: the outcome of the fight just ended, the next fight, the
// retreat, and the end of the run with its elite-group discovery and kill credit.
#include <algorithm>
#include <iterator>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "progression/WorkManager.h"
#include "runs/Image_showZhanLiPin.h"
#include "runs/MapManager.h"
#include "runs/Panel_LastJieSuan.h"
#include "runs/Panel_TanSuo.h"
#include "runs/Panel_TanSuoWrites.h"

namespace {

constexpr const char* kShengLi = "胜利";
constexpr const char* kShiBai = "失败";
constexpr double kJieSuanDelay = 1.0;

// How a gathering point's name can reveal a stronger group: the word that marks the kind of
// point, the least roll that finds the group, and what the group is called and fights.
struct JingYingZuRule {
    bool atStart;        // the word begins the name (else it ends it)
    const char* word;
    int minRoll;
    const char* newWord;  // put before the rest of the name
    int nanDu;
    const char* boCi;
    const char* foundText;  // the log line's opening, before the group's name
};

constexpr JingYingZuRule kJingYingZuRules[] = {
    {true, "聚集的", 61, "奇怪的", 2, "2,3,3,4,4,5", "<color=blue>探索过程中发现了一支队伍【<color=#750000>"},
    {false, "营地", 71, "诡异的", 2, "3,4,4,5,5,6", "<color=blue>探索过程中发现了一支队伍【<color=#750000>"},
    {false, "老巢", 81, "强大的", 3, "4,5,5,6,6,7", "<color=blue>探索过程中发现了一支队伍【<color=#750000>"},
    {false, "圣地", 81, "恐怖的", 3, "5,6,6,7,7,8", "<color=blue>探索过程中发现了一支的队伍【<color=#750000>"},
};

const JingYingZuRule* RuleFor(const std::string& name) {
    for (const JingYingZuRule& rule : kJingYingZuRules) {
        const std::string_view w = rule.word;
        if (rule.atStart ? name.starts_with(w) : name.ends_with(w)) return &rule;
    }
    return nullptr;
}

std::string WithoutWord(const std::string& name, const JingYingZuRule& rule) {
    const std::size_t n = std::string_view(rule.word).size();
    return rule.atStart ? name.substr(n) : name.substr(0, name.size() - n);
}

bool IsJingYingZuPoint(const Map::TanSuoObj_Save& p) { return p.TType == "聚集点" && p.QGuanQiaName == "随机"; }

std::string Wave(int n) { return "在第 <color=blue>" + std::to_string(n) + "</color> 波的战斗中"; }

}  // namespace

void Panel_TanSuo::LoadFireJieSuanMessage() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    const Ref<FireModel::FireJieSuanModel> j = CunDangManager::currFireJieSuan_temp;
    if (!r || !j) return;
    const int n = r->CurrJinDu + 1;
    if (j->IsJinJiCheTui) {
        AddXiaoXiOne("<color=#006000>" + Wave(n) + "紧急撤退了</color>");
        Invoke("OpenLastJieSuan", kJieSuanDelay, &Panel_TanSuo::OpenLastJieSuan);
    } else if (j->Result == kShengLi) {
        AddXiaoXiOne("<color=#006000>" + Wave(n) + "取得了胜利</color>");
        if (Image_showZhanLiPin* pop = class_zhanLiPin.get()) {
            pop->node().SetActive(true);
            pop->LoadZhanLiPinMessage(*this);
        }
        AddJinDu();
        LoadMeMessage();
        LoadLeiJiMsg();
        LoadBuffList();
        LoadGoodsList();
        LoadXiaoXiList();
    } else if (j->Result == kShiBai) {
        AddXiaoXiOne("<color=red>" + Wave(n) + "失败了</color>");
        r->TResult = kShiBai;
        Invoke("OpenLastJieSuan", kJieSuanDelay, &Panel_TanSuo::OpenLastJieSuan);
    }
}

void Panel_TanSuo::BeginTanSuo() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r) return;
    if (r->CurrJinDu >= WaveCount(*r)) {
        OpenWaringForm("已经完成了全部探索内容！", 0, 1.5f);
        return;
    }
    if (!r->CurrFireModelObj || r->CurrFireModelObj->FXue_curr <= 0) {
        OpenWaringForm("已经不能再战斗了！", 0, 1.5f);
        return;
    }
    auto j = New<FireModel::FireJieSuanModel>();
    j->IsJinJiCheTui = false;
    j->Result = "";
    j->MsgJieSuan = "";
    j->MsgJieSuan_temp = "";
    j->GuaiWuList = NewList<Ref<FireModel::FireJieSuanGuaiWuModel>>();
    CunDangManager::currFireJieSuan_temp = j;
    eng::LoadScene("Fire");
}

void Panel_TanSuo::DoCheTui() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (r && r->TResult == kShengLi && r->CurrJinDu < WaveCount(*r)) {
        OpenSureForm("<color=red>提前撤退将导致收益减半，确定要撤退吗？</color>",
                     [this](bool sure) {
                         if (sure) OpenLastJieSuan();
                     },
                     "提前撤退");
        return;
    }
    OpenLastJieSuan();
}

void Panel_TanSuo::OpenLastJieSuan() {
    // A run ends once: the retreat button pressed while the last pop-up or the delayed end
    // after a defeat is still pending must not roll, credit or settle a second time.
    if (isOpenLastJieSuan) return;
    isOpenLastJieSuan = true;
    CancelInvoke("OpenLastJieSuan");
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r) return;
    KeepGoingAfterWrite([&] { Discover(*r); });
    KeepGoingAfterWrite([&] { CreditWorkJiSha(*r); });
    OpenAndGetFormClass<Panel_LastJieSuan>("Panel_LastJieSuan").LoadTanSuoResult();
}

Ref<Map::TanSuoObj_Save> Panel_TanSuo::FindJingYingZu(const Map::TanSuoObj_Save& point, int roll) {
    if (!IsJingYingZuPoint(point)) return nullptr;
    const JingYingZuRule* rule = RuleFor(point.TName);
    if (!rule || roll < rule->minRoll) return nullptr;
    auto found = New<Map::TanSuoObj_Save>();
    found->TMapName = point.TMapName;
    found->TQuYuName = point.TQuYuName;
    found->TType = "精英组";
    found->TName = std::string(rule->newWord) + WithoutWord(point.TName, *rule);
    found->QGuaiWuFenBuStr = point.QGuaiWuFenBuStr;
    found->QNanDu = rule->nanDu;
    found->QBoCi = rule->boCi;
    found->QGuanQiaName = "随机";
    return found;
}

std::string Panel_TanSuo::JingYingZuXiaoXi(const Map::TanSuoObj_Save& point, const std::string& newName) {
    const JingYingZuRule* rule = RuleFor(point.TName);
    return std::string(rule ? rule->foundText : kJingYingZuRules[0].foundText) + newName + "</color>】</color>";
}

void Panel_TanSuo::Discover(const FireModel::TanSuoModel& r) {
    const Ref<Map::TanSuoObj_Save>& point = r.CurrTanSuoObj_Save;
    if (!point || r.CurrJinDu < WaveCount(r) || !IsJingYingZuPoint(*point) || !RuleFor(point->TName)) return;
    const Ref<Map::TanSuoObj_Save> found = FindJingYingZu(*point, MyTool::RollDianOne(1, 100));
    if (!found) return;
    // A point list that was never read is not replaced by one holding only the new group.
    if (CunDangManager::currTanSuoList) CunDangManager::currTanSuoList->push_back(found);
    MapManager::SaveTanSuoObj_SaveList();
    CunDangManager::GetInstrance().AddOneMainXiaoXi(JingYingZuXiaoXi(*point, found->TName));
}

void Panel_TanSuo::CreditWorkJiSha(const FireModel::TanSuoModel& r) {
    const auto& works = CunDangManager::currWorkList;
    if (works && r.CurrWorkJiShaList) {
        for (const Ref<Work>& w : *works) {
            if (!w || !w->WJiShaList) continue;
            for (const Ref<Work::JiShaModel>& k : *w->WJiShaList) {
                if (!k) continue;
                const auto& counters = *r.CurrWorkJiShaList;
                const auto c = std::find_if(counters.begin(), counters.end(), [&](const auto& m) {
                    return m && m->WorkId.str() == w->Id.str() && m->GName_work.str() == k->GuaiWuName.str();
                });
                if (c == counters.end() || (*c)->Count <= 0) continue;
                const long long sum = static_cast<long long>(k->CountDone) + (*c)->Count;
                k->CountDone = static_cast<int>(std::max<long long>(k->CountDone, std::min<long long>(sum, k->CountNeed)));
            }
        }
    }
    WorkManager::SaveWorkList();
}
