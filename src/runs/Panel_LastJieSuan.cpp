// Preparing the settlement of a run (the grant, the rejection payoff) and leaving it.
#include "runs/Panel_LastJieSuan.h"

#include <algorithm>

#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "runs/Image_shoufu.h"
#include "runs/Panel_TanSuo.h"
#include "runs/Panel_TanSuoWrites.h"

namespace {

// A unit, part, monster or essence point survives an early leave on a roll of 50 or more.
bool Keeps() { return MyTool::RollDianOne(1, 100) >= 50; }

// Lets a run that never filled a list settle like one with an empty list, so the later loops and
// Grant can dereference the result without a null check.
template <class T>
List<T> OrEmpty(const List<T>& l) {
    return l ? l : NewList<T>();
}

IntDict OrEmpty(const IntDict& d) { return d ? d : NewDict<int>(); }

// Adds one kept unit of a stack. Units with the same GName merge into one entry, while a "部件" unit
// gets an entry of its own. If two of three rolls succeed for an ordinary stack, the first adds a
// clone with count 1 and the second raises it to 2.
void KeepGoodsUnit(List<Ref<Goods>>& kept, const Ref<Goods>& entry) {
    if (entry->GSort != "部件") {
        for (const Ref<Goods>& g : *kept) {
            if (g && g->GName.str() == entry->GName.str()) {
                g->GCount += 1;
                return;
            }
        }
    }
    // A clone is needed because the count is overwritten next. Writing 1 into the run's own entry
    // would also cut short the loop in BanJianFenPei, which reads that count on each pass.
    Ref<Goods> unit = MyTool::CloneObj(entry);
    unit->GCount = 1;
    kept->push_back(unit);
}

}  // namespace

// The paths must match the node names given in the layout. Both buttons are dereferenced here, so
// they have to exist, whereas the tab group and the text box are checked where they are used.
void Panel_LastJieSuan::FindWidgets() {
    class_btnGroup = uifind::Ref<comButtonGroup>(node(), "Image_content/comButtonGroup");
    class_showText = uifind::Ref<comScrollText>(node(), "Image_content/comScrollText");
    btn_shoufu = uifind::Ref<eng::Button>(node(), "Image_content/comButton_shoufu");
    btn_likai = uifind::Ref<eng::Button>(node(), "Image_content/comButton_likai");
    uikit::Bind(*btn_shoufu, [this] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
        ShouFuGuaiWu();
    });
    // The page sound is left to DoLiKai, which plays it after its own check, so a press once
    // leaving has begun stays silent.
    uikit::Bind(*btn_likai, [this] { DoLiKai(); });
}

void Panel_LastJieSuan::LoadTanSuoResult() {
    // One settlement per run: a second call would pay off rejection and share out spoils again.
    if (prepared_) return;
    // Set before the run is looked up, so a call that finds no run counts too. LeaveOnQuit also
    // reads this flag.
    prepared_ = true;
    FindWidgets();
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r) return;
    const Ref<FireModel::FireJieSuanModel>& j = CunDangManager::currFireJieSuan_temp;
    // An emergency retreat drops every spoil, as its text says, even after earlier won waves.
    const bool won = r->TResult == "胜利" && !(j && j->IsJinJiCheTui);
    if (won) {
        // Any win here draws a new value, including one followed by an early leave.
        if (r->CurrGuanQiaObj && r->CurrGuanQiaObj->GuanQiaName == "安其拉废墟" && CunDangManager::currUserObj) {
            CunDangManager::currUserObj->UJinGuZhiLiSort = UserManager::GetSuiJiJinGuZhiLi();
        }
        CunDangManager::GetInstrance().AddOneMainXiaoXi("本次探索<color=#006000>取得了胜利</color>");
        // Progress below the wave count means the player left early and gets the rolled and halved
        // share. Otherwise the spoils are taken whole.
        if (r->CurrJinDu < Panel_TanSuo::WaveCount(*r)) {
            BanJianFenPei(*r);
        } else {
            list_goods = OrEmpty(r->CurrGoodsList);
            list_bujian = OrEmpty(r->CurrBuJianList);
            dicList_jinghun = OrEmpty(r->CurrJingHunDicList);
            dicList_suicongjingyan = OrEmpty(r->CurrSuiCongJingYanDicList);
            val_jingyan = r->CurrJingYanVal;
            val_nengliang = r->CurrNengLingVal;
        }
    } else {
        CunDangManager::GetInstrance().AddOneMainXiaoXi("本次探索<color=#FF5151>失败了</color>");
    }
    // Summed in 64 bits and capped at the largest int, so a huge tally cannot wrap to a negative
    // number of kills. Lost runs pay off rejection as well.
    long long kills = 0;
    if (r->CurrJiShaDicList) {
        for (const auto& [name, n] : *r->CurrJiShaDicList) kills += n;
    }
    // Must come before LoadText: after a lost run the first drawing of the reward tab may destroy
    // a fused part, and the kills are meant to be shared out over the parts as they stood in the
    // fight.
    DiXiaoPaiYi(static_cast<int>(std::min<long long>(kills, 2147483647)));
    currSelectBtnName = kJiangLi;
    if (comButtonGroup* tabs = class_btnGroup.get()) {
        tabs->LoadButtonGroup([this](const std::string& caption) {
            currSelectBtnName = caption;
            LoadText();
        });
    }
    LoadText();
}

void Panel_LastJieSuan::BanJianFenPei(FireModel::TanSuoModel& r) {
    if (r.CurrGoodsList) {
        for (const Ref<Goods>& g : *r.CurrGoodsList) {
            if (!g) continue;
            // One roll per unit, not per stack, so a stack of 10 can shrink to any count from 0 to
            // 10.
            for (int i = 0; i < g->GCount; ++i) {
                if (Keeps()) KeepGoodsUnit(list_goods, g);
            }
        }
    }
    if (r.CurrBuJianList) {
        for (const Ref<BuJian>& b : *r.CurrBuJianList) {
            if (b && Keeps()) list_bujian->push_back(b);
        }
    }
    // Bound by reference because the thinned list replaces the one in the run itself. This panel
    // keeps no list of tamable monsters.
    if (auto& tamable = r.CurrKeShouFuGuaiWuList) {
        auto kept = NewList<Ref<GuaiWu>>();
        for (const Ref<GuaiWu>& m : *tamable) {
            if (Keeps()) kept->push_back(m);
        }
        tamable = kept;
    }
    if (r.CurrJingHunDicList) {
        for (const auto& [family, n] : *r.CurrJingHunDicList) {
            // Halves round down, so 5 points give 2. A single point would always be lost that way,
            // so it is rolled for instead.
            const int share = n == 1 ? (Keeps() ? 1 : 0) : n / 2;
            (*dicList_jinghun)[family] += share;
        }
    }
    // Plain halves without a roll: 7 gives 3 and 1 gives 0. The same holds for the followers'
    // experience below.
    val_jingyan = r.CurrJingYanVal / 2;
    val_nengliang = r.CurrNengLingVal / 2;
    if (r.CurrSuiCongJingYanDicList) {
        for (const auto& [id, x] : *r.CurrSuiCongJingYanDicList) dicList_suicongjingyan->Set(id, x / 2);
    }
}

// Spends the kills on the parts one after another. With 30 kills and values 10, 0 and 50, the
// first drops to 0, the second is skipped and the third ends at 30. Kills left over after the last
// part are dropped.
void Panel_LastJieSuan::DiXiaoPaiYi(int kills) {
    int k = kills;
    const List<Ref<BuJian>> fused = BuJianManager::GetBuJianListByTiaoJian(1, "");
    for (const Ref<BuJian>& part : *fused) {
        if (!part || part->BPaiYiValue <= 0) continue;
        // Equality belongs here too: the part reaches exactly 0 and no kills remain for the next
        // one.
        if (part->BPaiYiValue >= k) {
            part->BPaiYiValue -= k;
            return;
        }
        k -= part->BPaiYiValue;
        part->BPaiYiValue = 0;
    }
}

void Panel_LastJieSuan::ShouFuGuaiWu() {
    eng::Node* panel = node().Find("Image_shoufu");
    if (!panel) return;
    panel->SetActive(true);
    if (auto* shoufu = panel->GetComponent<Image_shoufu>()) shoufu->LoadShouFuGuaiWuMessage();
}

void Panel_LastJieSuan::DoLiKai() {
    // Main is already loading: nothing more to do.
    if (left_) return;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    KeepGrant();
    // Set only after KeepGrant has returned. If a save throws, the flag stays false and the leave
    // button still works.
    left_ = true;
    eng::LoadScene("Main");
}

void Panel_LastJieSuan::KeepGrant() {
    if (!granted_) {
        // A slot that cannot be written is told to the player (the save throws) before anything
        // is granted, so a press after the fault is mended grants once and whole.
        CunDangManager::SaveCunDang();
        // Set before granting, so a failure in Grant or in the second save cannot lead to a second
        // grant. The next press then goes straight to the save below.
        granted_ = true;
        Grant();
    }
    // The first save ran before the grant, so this one is what puts the granted things into the
    // slot.
    CunDangManager::SaveCunDang();
}

void Panel_LastJieSuan::LeaveOnQuit() {
    eng::Node* n = eng::Engine::Current().FindPath("Canvas/Panel_LastJieSuan");
    Panel_LastJieSuan* p = n && n->activeInHierarchy() ? n->GetComponent<Panel_LastJieSuan>() : nullptr;
    // Skips a settlement that was already left or never prepared. A hidden panel was dropped above
    // by the active check.
    if (!p || p->left_ || !p->prepared_) return;
    p->KeepGrant();
    p->left_ = true;
}

// Hands out whatever the fields hold. After a lost run or a retreat they still have their initial
// zeros and empty lists, so no separate case is needed.
void Panel_LastJieSuan::Grant() {
    UserManager::AddJingYan(val_jingyan);
    for (const auto& [id, amount] : *dicList_suicongjingyan) GuaiWuManager::AddJingYan(id, amount);
    UserManager::AddNengLiang(val_nengliang);
    for (const auto& [family, amount] : *dicList_jinghun) UserManager::AddJingHun(family, amount);
    KeepGoingAfterWrite([this] { BuJianManager::AddBuJianList(list_bujian); });
    KeepGoingAfterWrite([this] { GoodsManager::AddGoodsList(list_goods); });
}
