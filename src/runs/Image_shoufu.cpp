/*
 * Takes a monster from the run's tamable list into the user's followers. Opening the panel selects
 * the tamable tab and fills the rows; a row's tame button leads to DoShouFu, which refuses or
 * asks, and a confirmed question leads to ShouFu, which pays, stores and saves. The run record and
 * the roster are shared with the rest of the game and read again at each fill, so a change to
 * either shows only after the list is reloaded. The row template one_guaiwu_shoufu must be set
 * beforehand, or no rows appear.
 */
#include "runs/Image_shoufu.h"

#include <algorithm>

#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "engine/Button.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "runs/Panel_TanSuo.h"
#include "runs/Panel_TanSuoWrites.h"

namespace {

bool IsUniqueType(const Str& t) { return t == "首领" || t == "元帅"; }

void SetLabel(eng::Node& row, const char* path, const std::string& text) {
    if (eng::Node* n = row.Find(path)) {
        if (auto* t = n->GetComponent<eng::Text>()) t->text = text;
    }
}

void Bind(eng::Button* b, std::function<void()> action) {
    if (b) uikit::Bind(*b, std::move(action));
}

}  // namespace

bool Image_shoufu::NeedsGongMingShuiJing(const std::string& gSort) { return gSort == "其它" || gSort == "机械"; }

// Both unique types are treated as one group: an owned "元帅" blocks a "首领" of the same name. Other
// types return null at once, so ordinary monsters may be owned several times.
Ref<GuaiWu> Image_shoufu::OwnedUniqueBoss(const GuaiWu& m) {
    if (!IsUniqueType(m.GType) || !CunDangManager::currUserGuaiWuList) return nullptr;
    for (const auto& f : *CunDangManager::currUserGuaiWuList) {
        const Ref<GuaiWu> g = f ? f->GuaiWuObj : nullptr;
        if (g && g->GName.str() == m.GName.str() && IsUniqueType(g->GType)) return g;
    }
    return nullptr;
}

// Looks one level up only. When the parent is missing or carries no form, the panel itself stands
// in, so callers get a usable reference without checking.
BaseFormBehaviour& Image_shoufu::Owner() {
    eng::Node* parent = node().parent();
    BaseFormBehaviour* owner = parent ? parent->GetComponent<BaseFormBehaviour>() : nullptr;
    return owner ? *owner : *this;
}

void Image_shoufu::LoadShouFuGuaiWuMessage() {
    currSelectBtnName = kKeShouFu;
    if (!found_) {
        btn_group = uifind::Ref<comButtonGroup>(node(), "comButtonGroup");
        tran_content = eng::NodeRef(uifind::NodeAt(node(), "Scroll View/Viewport/Content"));
        text_showTotCount = uifind::Ref<eng::Text>(node(), "showCount");
        Bind(uifind::NodeAt(node(), "Image_close").GetComponent<eng::Button>(), [this] { node().SetActive(false); });
        btn_group->LoadButtonGroup([this](const std::string& caption) {
            currSelectBtnName = caption;
            LoadGuaiWuList();
        });
        found_ = true;
    } else if (comButtonGroup* tabs = btn_group.get()) {
        // On reopening, the buttons may still stand on the followers' tab from last time. They are
        // moved back by hand to agree with currSelectBtnName, which was reset above.
        tabs->currSelectBtnText = kKeShouFu;
        tabs->SaveCurrActiveBtnIndex();
        tabs->SetBtnActive(kKeShouFu);
    }
    LoadGuaiWuList();
}

eng::Node& Image_shoufu::AddRow(const Ref<GuaiWu>& m, const std::string& jingHun) {
    eng::Node& row = CreateGameObj(*one_guaiwu_shoufu.get(), *tran_content.get());
    row.SetActive(true);
    SetLabel(row, "comText_showContent", GuaiWuManager::GetGuaiWuShouFuMessageByGuaiWuObj(m, ""));
    SetLabel(row, "comText_showJingHun", jingHun);
    // The handler keeps its own Ref to the monster, so a press does not depend on the list the row
    // was filled from.
    Bind(row.GetComponent<eng::Button>(), [this, m] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
        if (openGuaiWuDetail) openGuaiWuDetail(Owner(), m);
    });
    return row;
}

void Image_shoufu::LoadGuaiWuList() {
    eng::Node* content = tran_content.get();
    if (!content || !one_guaiwu_shoufu.get()) return;
    // The old rows go first, since the new ones are added to the same content node and would
    // otherwise pile up with each tab change.
    XiaoHuiAllChildObj(*content);
    int count = 0;
    // Any caption other than kKeShouFu falls through to the followers' list, so the tab's text
    // must match this constant exactly.
    if (currSelectBtnName == kKeShouFu) {
        const Ref<FireModel::TanSuoModel> r = TanSuoRun();
        if (r && r->CurrKeShouFuGuaiWuList) {
            for (const Ref<GuaiWu>& m : *r->CurrKeShouFuGuaiWuList) {
                if (!m) continue;
                ++count;
                const int need = GuaiWuManager::GetShouFuGuaiWuNeedJingHun(m->GSort, m->GType, m->GTiXing);
                const int have = UserManager::GetJingHunCountByGSort(m->GSort);
                eng::Node& row = AddRow(m, "<color=red>" + std::to_string(need) + "</color>\n<color=blue>" +
                                               std::to_string(have) + "</color>");
                eng::Node* btn = row.Find("Image_shoufu");
                if (!btn) continue;
                // With 30 needed, holding 30 shows the button and holding 29 hides it. The row
                // stays either way, so the player can see both numbers.
                btn->SetActive(have >= need);
                Bind(btn->GetComponent<eng::Button>(), [this, m, need] { DoShouFu(m, need); });
            }
        }
    } else if (const auto& roster = CunDangManager::currUserGuaiWuList) {
        for (const auto& f : *roster) {
            if (!f || !f->GuaiWuObj) continue;
            ++count;
            eng::Node& row = AddRow(f->GuaiWuObj, "");
            SetLabel(row, "Image_shoufu/comText", "<color=red>放弃</color>");
            if (eng::Node* btn = row.Find("Image_shoufu")) btn->SetActive(false);
        }
    }
    if (eng::Text* t = text_showTotCount.get()) t->text = "总数量：<color=blue>" + std::to_string(count) + "</color>";
}

// Nothing is paid or stored here. The monster must not be null, because it is dereferenced at
// once; the row loop has already skipped null entries.
void Image_shoufu::DoShouFu(const Ref<GuaiWu>& m, int jingHunNeed) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    currGuaiWuObj_ShouFu = m;
    if (const Ref<GuaiWu> owned = OwnedUniqueBoss(*m)) {
        Owner().OpenWaringForm("已经拥有随从【<color=blue>" + owned->GName + "</color>】!", 0, 1.5f);
        return;
    }
    const std::string question =
        NeedsGongMingShuiJing(m->GSort)
            ? std::string("确定要花费 <color=red>1</color> 颗共鸣水晶收服此怪物吗？")
            : "确定要花费 <color=red>" + std::to_string(jingHunNeed) + "</color> " + m->GSort + "精魂收服此怪物吗？";
    // The answer arrives later through the callback, so the monster and its price are captured by
    // value. Answering no changes nothing.
    Owner().OpenSureForm(question,
                         [this, m, jingHunNeed](bool sure) {
                             if (sure) ShouFu(m, jingHunNeed);
                         },
                         "收服确认");
}

void Image_shoufu::ShouFu(const Ref<GuaiWu>& m, int jingHunNeed) {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    auto& roster = CunDangManager::currUserGuaiWuList;
    // Checked before any payment: without a roster there would be nowhere to put the follower.
    if (!r || !roster) {
        eng::Log::Error("随从列表没有读入，不能收服怪物");
        return;
    }
    // Built first, so a monster that cannot be rebuilt costs nothing and stays tamable.
    const Ref<GuaiWu> tamed = GuaiWuManager::GuaiWuShengJi(m, 0);
    if (!tamed) {
        eng::Log::Error("收服怪物[" + m->GName + "]失败：重建怪物对象为NULL");
        return;
    }
    if (NeedsGongMingShuiJing(m->GSort)) {
        const List<Ref<Goods>> crystals = GoodsManager::GetGoodsListByTiaoJian(0, "", "共鸣水晶");
        // An empty list, a null first entry and a used-up stack are all refused here, before
        // essence or roster is touched.
        if (!crystals || crystals->empty() || !crystals->front() || crystals->front()->GCount <= 0) {
            Owner().OpenWaringForm("收服" + m->GSort + "类型的随从需要共鸣水晶！", 0, 1.5f);
            return;
        }
        KeepGoingAfterWrite([&] { GoodsManager::DelGoodsOne(crystals->front()->GId, 1); });
    }
    UserManager::AddJingHun(m->GSort, -jingHunNeed);
    // The follower gets a new id before it enters the roster, so several tamed from the same kind
    // can be told apart.
    tamed->Id = eng::NewGuid();
    auto follower = New<User::UGuaiWuModel>();
    follower->GuaiWuObj = tamed;
    follower->IsChuZhan = false;
    roster->push_back(follower);
    // Written with the essence paid for it, in the same action: the taming reaches the disk
    // whole or not at all.
    KeepGoingAfterWrite([] { UserManager::SaveUserObj(); });
    KeepGoingAfterWrite([] { UserManager::SaveUserGuaiWuList(); });
    if (r->CurrKeShouFuGuaiWuList) {
        auto& list = *r->CurrKeShouFuGuaiWuList;
        // At most one entry is removed, and a monster no longer in the list is simply passed over.
        const auto it = std::find(list.begin(), list.end(), m);
        if (it != list.end()) list.erase(it);
    }
    // A full reload rather than dropping one row: the essence just spent may leave other monsters
    // out of reach, and their buttons have to disappear.
    LoadShouFuGuaiWuMessage();
}
