/*
 * Offers replacements for one skill of a follower and carries out the exchange.
 * LoadSkillDuiHuanList filters out what the follower already has, draws a limited number of offers
 * and binds each row to Swap with exactly one new skill. Swap then looks the follower up in the
 * saved list by id, removes the old skill, adds the new one, saves and tells the opener. An active
 * skill may give way to an active or a passive, while a passive is only offered passives.
 */
#include "screens/Image_skillDuiHuan.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/UserManager.h"
#include "rules/SkillManager.h"
#include "screens/Image_skillSelect.h"

namespace {

using BeiDongList = List<Ref<Skill::Skill_BeiDong>>;
using ZhuDongList = List<Ref<Skill::Skill_ZhuDong>>;

// The entries of `all` that no entry of `held` matches in `key`.
template <class T, class K>
List<Ref<T>> NotHeld(const List<Ref<T>>& all, const List<Ref<T>>& held, K T::*key) {
    // The result is a new list and never null, and the source list is left untouched.
    List<Ref<T>> out = NewList<Ref<T>>();
    if (!all) return out;
    for (const auto& s : *all) {
        if (!s) continue;
        // Without a held list nothing is excluded, so a follower with no skills of that kind is
        // offered every entry.
        const bool isHeld = held && std::any_of(held->begin(), held->end(),
                                                [&](const auto& h) { return h && (*h).*key == (*s).*key; });
        if (!isHeld) out->push_back(s);
    }
    return out;
}

// The learnable passives whose template the follower does not carry yet.
BeiDongList BeiDongCandidates(const GuaiWu& g) {
    // Compared by SkillName_base rather than SkillName, so a passive built from the same template
    // counts as held even if its shown name differs.
    return NotHeld(SkillManager::GetSkillListBeiDongCanGet(g.GSort, g.GTiXing), g.GSkillList_BeiDong,
                   &Skill::Skill_BeiDong::SkillName_base);
}

// The other actives of sName's group that the follower does not know yet.
ZhuDongList ZhuDongCandidates(const GuaiWu& g, const std::string& sName) {
    // The skill being replaced drops out as well, because the follower still holds it at this
    // point.
    return NotHeld(SkillManager::GetSkill_ZhuDongListByBaseSkillName(sName, g.GTiXing), g.GSkillList_ZhuDong,
                   &Skill::Skill_ZhuDong::SName);
}

}  // namespace

void Image_skillDuiHuan::LoadSkillDuiHuanList(const Ref<GuaiWu>& currG, const std::string& sType,
                                              const std::string& sName, std::function<void()> callback) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    if (!tran_content) {
        text_show = uifind::Ref<eng::Text>(node(), "comText");
        tran_content = eng::NodeRef(uifind::NodeAt(node(), "Scroll View/Viewport/Content"));
    }
    callback_ = std::move(callback);
    text_show->text = "当前技能：\n<color=blue>" + sType + "：" + sName + "</color>\n请选择要替换的技能：";
    // Rows of the last opening go back to the pool before the null check, so a call without a
    // follower shows the heading and no stale offers.
    XiaoHuiAllChildObj_fromPool(*tran_content);
    if (!currG) return;

    ZhuDongList zhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
    int beiDongCount = kMaxOffers;
    if (sType == "主动") {
        zhuDong = MyTool::RollDianFromList(ZhuDongCandidates(*currG, sName), kMaxZhuDongOffers);
        // Actives are drawn first and passives fill the remaining places. If two actives were
        // drawn, kMaxOffers - 2 passives may follow; if none were available, passives can take all
        // places.
        beiDongCount -= static_cast<int>(zhuDong->size());
    }
    const BeiDongList beiDong = MyTool::RollDianFromList(BeiDongCandidates(*currG), beiDongCount);
    for (const auto& b : *beiDong)
        AddRow("<color=#003E3E>" + b->SkillName + "</color>",
               [this, currG, sType, sName, b] { Swap(currG, sType, sName, b, nullptr); });
    for (const auto& z : *zhuDong)
        AddRow("<color=#5B00AE>" + z->SName + "</color>：" + SkillManager::GetSkillDescBySkillObj_ZhuDong(z),
               [this, currG, sType, sName, z] { Swap(currG, sType, sName, nullptr, z); });
}

void Image_skillDuiHuan::AddRow(const std::string& caption, std::function<void()> onChoose) {
    eng::Node& row = CreateGameObj_fromPool(Image_skillSelect::kRowPrefab, *tran_content);
    uifind::Need<eng::Text>(row, "comText").text = caption;
    auto& choose = uifind::Need<eng::Button>(row, "Image_doSelect");
    // Binding matters on each use, since a pooled row may have served another offer before.
    uikit::Bind(choose, std::move(onChoose));
}

void Image_skillDuiHuan::Swap(const Ref<GuaiWu>& currG, const std::string& sType, const std::string& sName,
                              const Ref<Skill::Skill_BeiDong>& beiDong, const Ref<Skill::Skill_ZhuDong>& zhuDong) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::打造, false);
    // The change must reach the follower in the saved list; currG serves only for its id, as it
    // may be a different object.
    const Ref<User::UGuaiWuModel> gm = UserManager::GetUserGuaiWuModelById(currG->Id);
    if (gm && gm->GuaiWuObj) {
        GuaiWu& g = *gm->GuaiWuObj;
        // sType also decides what sName means: for "主动" it is matched with SName, otherwise with
        // SkillName_base. The old skill's type picks the list to erase from, and the new skill's
        // type the list to add to, so the two can differ.
        if (sType == "主动") {
            if (g.GSkillList_ZhuDong) {
                auto& list = *g.GSkillList_ZhuDong;
                auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s && s->SName == sName; });
                if (it != list.end()) list.erase(it);
            }
        } else if (g.GSkillList_BeiDong) {
            auto& list = *g.GSkillList_BeiDong;
            auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s && s->SkillName_base == sName; });
            if (it != list.end()) list.erase(it);
        }
        if (beiDong) {
            // A follower may have no list of this kind yet, for example when its first passive
            // replaces an active.
            if (!g.GSkillList_BeiDong) g.GSkillList_BeiDong = NewList<Ref<Skill::Skill_BeiDong>>();
            g.GSkillList_BeiDong->push_back(beiDong);
        }
        if (zhuDong) {
            if (!g.GSkillList_ZhuDong) g.GSkillList_ZhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
            g.GSkillList_ZhuDong->push_back(zhuDong);
        }
        // Saved once, after both the removal and the addition, so no state with the skill missing
        // is written.
        UserManager::SaveUserGuaiWuList();
    }
    // Called after the save, so an opener that redraws itself reads the new skills. The copy keeps
    // the function alive should the callback load this panel again and replace callback_.
    if (const auto cb = callback_) cb();
    node().SetActive(false);
}
