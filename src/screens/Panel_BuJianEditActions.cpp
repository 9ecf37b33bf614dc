// The editor's work on a fused part: strengthening, fusing a same-named part, clearing the
// rejection and the second attribute.
#include <algorithm>
#include <string>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/GameMath.h"
#include "core/MyTool.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "rules/SkillManager.h"
#include "screens/Panel_BuJianEdit.h"
#include "screens/Panel_BuJianShuXingSelect.h"

namespace {

void Play(AudioManager::YinXiao y) { AudioManager::PlayYinXiao(y, false); }

// Null when there is no goods list. TakeOneUnit uses the result untested, so it may run only after
// InBag has found the item.
std::vector<Ref<Goods>>* Bag() { return CunDangManager::currGoodsList ? CunDangManager::currGoodsList.get() : nullptr; }

bool InBag(const Ref<Goods>& g) {
    auto* bag = Bag();
    return g && bag && std::find(bag->begin(), bag->end(), g) != bag->end();
}

// The part handed to a handler is still stored (a failed strengthening may have destroyed it).
bool Stored(const Ref<BuJian>& part) { return part && BuJianManager::GetBuJianById(part->Id) == part; }

// One unit of the stack leaves the bag in memory; the caller's save writes it.
void TakeOneUnit(const Ref<Goods>& g) {
    // A stack of 3 becomes 2 and keeps its entry; a stack of 1 loses the whole entry below, so no
    // entry is left at zero.
    if (g->GCount >= 2) {
        g->GCount -= 1;
        return;
    }
    auto* bag = Bag();
    bag->erase(std::remove(bag->begin(), bag->end(), g), bag->end());
}

// Returns the first match in bag order, skipping null entries, and null when there is no bag or no
// match.
Ref<Goods> FirstByBaseName(const std::string& baseName) {
    if (auto* bag = Bag())
        for (const auto& g : *bag)
            if (g && g->GName_base == baseName) return g;
    return nullptr;
}

}  // namespace

// ---- strengthening ---------------------------------------------------------------------------

void Panel_BuJianEdit::DoQiangHua(const Ref<BuJian>& part) {
    Play(AudioManager::YinXiao::翻书);
    // The pick comes back through the callback, which holds its own Ref to the part. The part may
    // have left storage meanwhile, so OnQiangHuaPicked asks Stored again.
    OpenGoodsPicker(
        "装备", QiangHuaColorWord(part->BPinZhi), 1,
        [this, part](const Ref<Goods>& picked) { OnQiangHuaPicked(part, picked); }, LevelMin(*part), LevelMax(*part));
}

void Panel_BuJianEdit::OnQiangHuaPicked(const Ref<BuJian>& part, const Ref<Goods>& picked) {
    // A part or item that is gone by now ends the call without sound, cost or toast.
    if (!Stored(part) || !InBag(picked) || picked->GCount < 1) return;
    // The refusals are told before the item is taken: a refused strengthening costs nothing.
    if (part->BPaiYiValue > 0 || part->BPinZhi >= kZuiGaoPinZhi) {
        Play(AudioManager::YinXiao::点击);
        // When both refusals apply, the text about the rejection value wins.
        Toast(part->BPaiYiValue > 0 ? "当前部件还没消除排异值" : "当前部件已经不能再强化了", 0);
        Notify();
        return;
    }
    TakeOneUnit(picked);
    // Rolled here and passed on, so the progress toast names the same amount BuJianQiangHua was
    // given: a roll of 47 shows 强化值提升47点.
    const int addVal = MyTool::RollDianOne(40, 60);
    const int result = BuJianManager::BuJianQiangHua(part, addVal);
    switch (result) {
        // Progress and a quality rise share one branch: the bag and the part have both changed, so
        // both lists are written before Reload. Only the toast differs.
        case BuJianManager::kQiangHuaJinDu:
        case BuJianManager::kQiangHuaChengGong:
            Play(AudioManager::YinXiao::打造);
            GoodsManager::SaveGoodsList();
            BuJianManager::SaveBuJianList();
            Reload();
            Toast(result == BuJianManager::kQiangHuaJinDu ? "强化值提升" + std::to_string(addVal) + "点"
                                                          : "<color=#842B00>部件的品质提升了</color>",
                  2);
            break;
        case BuJianManager::kQiangHuaSunHui:
            Play(AudioManager::YinXiao::点击);
            Reload();
            Toast("强化失败了，您失去了当前部件", 0);
            break;
        case BuJianManager::kQiangHuaXingYun:
            Play(AudioManager::YinXiao::点击);
            Toast("强化失败了，幸运水晶保住了部件", 2);
            break;
        default:
            // Refusals were handled above; keep what was taken written all the same.
            GoodsManager::SaveGoodsList();
            break;
    }
    // Runs after every outcome of the switch, the loss of the part included.
    Notify();
}

// ---- fusing a same-named part ----------------------------------------------------------------

void Panel_BuJianEdit::DoRongHe(const Ref<BuJian>& part) {
    Play(AudioManager::YinXiao::翻书);
    OpenGoodsPicker(
        "部件", part->BName, 1, [this, part](const Ref<Goods>& picked) { OnRongHePicked(part, picked); },
        LevelMin(*part), LevelMax(*part));
}

void Panel_BuJianEdit::OnRongHePicked(const Ref<BuJian>& part, const Ref<Goods>& picked) {
    // The last test stops a part from being fused into itself: its own bag entry carries the same
    // GBuJianId.
    if (!Stored(part) || !InBag(picked) || picked->GBuJianId == part->Id) return;
    // The material goes with its part record: a record left behind would be a part without an
    // entry in the saved slot.
    GoodsManager::DelGoodsOne(picked->GId, std::max(1, picked->GCount));
    // The result doubles as the amount: 3 means success with the load reduced by 3, as the first
    // toast says. Otherwise kRongHeXingYun is a failure that leaves the fusion count alone, and
    // the remaining values are failures that add 1 to it.
    const int r = BuJianManager::BuJianRongHe(part);
    GoodsManager::SaveGoodsList();
    BuJianManager::SaveBuJianList();
    Reload();
    const std::string c = MyTool::GetColorComText();
    const std::string n = part->BName;
    if (r >= 1)
        Toast("融合<color=#006030>成功</color>，<color=" + c + ">" + n + "</color>的负荷减小 <color=" + c + ">" +
                  std::to_string(r) + "</color> 点",
              1);
    else if (r == BuJianManager::kRongHeXingYun)
        Toast("融合<color=" + c + ">" + n + "</color><color=#006030>失败</color>,因为有幸运水晶的缘故，融合次数保持不变", 1);
    else
        Toast("融合<color=" + c + ">" + n + "</color><color=#006030>失败</color>，融合次数加1", 1);
    Notify();
}

// ---- clearing the rejection ------------------------------------------------------------------

void Panel_BuJianEdit::DoXiaoChuPaiYi(const Ref<BuJian>& part) {
    if (!FirstByBaseName("融合晶石")) {
        Toast("需要融合水晶！", 0);
        return;
    }
    OpenSureForm(
        "确定要<color=#FF5151>花费一颗融合水晶</color>消除排异值吗？",
        [this, part](bool ok) {
            if (!ok || !Stored(part)) return;
            // Looked up again: the crystal may have gone while the question was open.
            const Ref<Goods> crystal = FirstByBaseName("融合晶石");
            if (!crystal) {
                Toast("需要融合水晶！", 0);
                return;
            }
            GoodsManager::DelGoodsOne(crystal->GId, 1);
            // One crystal clears the whole value whatever its size: 5 and 50 both become 0. Bag
            // and part have both changed, hence the two saves.
            part->BPaiYiValue = 0;
            GoodsManager::SaveGoodsList();
            BuJianManager::SaveBuJianList();
            Notify();
            Reload();
        },
        "消除排异");
}

// ---- the second attribute --------------------------------------------------------------------

void Panel_BuJianEdit::DoQieHuanShuXing(const Ref<BuJian>& part) {
    Play(AudioManager::YinXiao::翻书);
    BuJianManager::QieHuanBuJianShuXing(part);
    Reload();
    Notify();
}

void Panel_BuJianEdit::DoJiHuoShuXing(const Ref<BuJian>& part) {
    // The hand-in dialog gets the material list stored under 激活部件; the part itself is changed only
    // in OnJiHuoPaid.
    OpenTiJiaoCaiLiao(BaseManager::GetQiangHuaGoodsDicList("激活部件"), [this, part] { OnJiHuoPaid(part); }, "激活第二属性");
}

void Panel_BuJianEdit::OnJiHuoPaid(const Ref<BuJian>& part) {
    Play(AudioManager::YinXiao::打造);
    // Tested again because the dialog stood open in between.
    if (Stored(part)) BuJianManager::JiHuShuXing(part);
    Reload();
    Notify();
}

void Panel_BuJianEdit::DoChongZhiShuXing(const Ref<BuJian>& part) {
    // The materials depend on the part's type, whereas activation uses one list for all parts.
    OpenTiJiaoCaiLiao(BaseManager::GetQiangHuaGoodsDicList(part->BType), [this, part] { OnChongZhiPaid(part); }, "重置属性");
}

void Panel_BuJianEdit::OnChongZhiPaid(const Ref<BuJian>& part) {
    Play(AudioManager::YinXiao::打造);
    // Drawn only in the paid callback, for the part's type and size, so the hand-in dialog reveals
    // no candidates beforehand.
    const List<Ref<Skill::Skill_BeiDong>> candidates =
        SkillManager::GetDiErBeiDongList(kChongZhiHouXuanCount, part->BType, part->BChiCun);
    OpenAndGetFormClass<Panel_BuJianShuXingSelect>("Panel_BuJianShuXingSelect")
        .LoadNengLiSelectList(candidates, [this, part](const Ref<Skill::Skill_BeiDong>& chosen) {
            // Until a row is chosen the old second attribute stays in place; the choice then
            // replaces it whole and is saved at once.
            if (!chosen || !Stored(part)) return;
            part->BSkill_BeiDong2 = chosen;
            BuJianManager::SaveBuJianList();
            Reload();
            Notify();
        });
}
