// The actions of the follower sheet: feeding, the reset to the boss build, the trial, the
// training start and the training-coin exchange.
#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

#include "content/GuaiWuManager.h"
#include "content/GuanQiaModelManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "runs/LiLianLaunch.h"
#include "screens/BagEntry.h"
#include "screens/Panel_GoodsSelect_more.h"
#include "screens/Panel_GuaiWu.h"
#include "screens/Panel_LiLianDuiHuan.h"
#include "screens/Panel_NanDuSelect.h"
#include "screens/Panel_main.h"

namespace {

// One kind of gear that can be fed, with the factor its experience is multiplied by.
struct Food {
    std::string_view baseName;
    int k;
};
// This table feeds both the picker's list of kinds and the experience formula, so a kind added
// here is offered and rewarded together.
constexpr std::array<Food, 4> kFoods = {{{"白色装备", 1}, {"绿色装备", 2}, {"蓝色装备", 4}, {"紫色装备", 8}}};

// The array size is written out, so adding a name means raising the 14. A shorter list would
// compile and leave null pointers at the end.
constexpr std::array<const char*, 14> kBossPool = {
    "瑟莱德丝公主", "摩弗拉斯", "达格兰索瑞森大帝", "维姆萨拉克", "黑暗院长加丁", "巴纳扎尔", "瑞文戴尔男爵",
    "伊莫塔尔", "荒野变形者奥兹恩", "戈多克大王", "乌克兹·沙顶", "寒冰之王亚门纳尔", "阿扎达斯", "莫格莱尼"};

void Dazao() { AudioManager::PlayYinXiao(AudioManager::YinXiao::打造, false); }

}  // namespace

// Experience is (level + 1000) × count × factor. Three blue pieces of level 20 give (20 + 1000) ×
// 3 × 4 = 12240. The cast comes before the sum and the products, so large stacks are computed in
// 64 bits.
long long Panel_GuaiWu::GetWeiYangJingYan(const Goods& g, int count) {
    for (const Food& f : kFoods)
        if (g.GName_base.str() == f.baseName) return (static_cast<long long>(g.GLevel) + 1000) * count * f.k;
    return 0;
}

// Builds a fresh list on each call, so a caller may change its copy without touching the pool.
List<Str> Panel_GuaiWu::GetShiLianBossPool() {
    auto pool = NewList<Str>();
    for (const char* name : kBossPool) pool->push_back(name);
    return pool;
}

// ---- feeding ------------------------------------------------------------------------------

void Panel_GuaiWu::DoWeiYang() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    auto kinds = NewList<Str>();
    for (const Food& f : kFoods) kinds->push_back(std::string(f.baseName));
    // Feeding happens in the callback, after the player submits. Opening the picker changes
    // nothing by itself.
    OpenAndGetFormClass<Panel_GoodsSelect_more>("Panel_GoodsSelect_more")
        .LoadGoodsSelectMoreMessage(kinds, [this](const IntDict& chosen) { EatGoods(chosen); });
}

void Panel_GuaiWu::EatGoods(const IntDict& chosen) {
    // A null dictionary means the player left without choosing.
    if (!chosen) return;
    long long total = 0;
    auto eaten = NewDict<int>();
    for (const auto& [gId, count] : *chosen) {
        const Ref<Goods> g = BagEntry(gId);
        if (!g || count <= 0) continue;  // gone since the picker listed it
        // Never more units than the stack holds: what is not there gives nothing.
        const int units = std::min(count, g->GCount);
        // The experience and the removal use the same capped number. If 5 were chosen and the
        // stack now holds 3, then 3 are rewarded and 3 are removed.
        total += GetWeiYangJingYan(*g, units);
        eaten->Set(gId, units);
    }
    // The follower grows before the bag is written, so a save that fails leaves the two in step.
    const int gained = static_cast<int>(std::min<long long>(total, INT_MAX));
    if (gained > 0) GuaiWuManager::AddJingYan(currGuaiWu->Id, gained);
    GoodsManager::DelGoodsList(eaten);
    // With no experience gained the follower is unchanged, so there is no message, save or
    // refresh.
    if (gained <= 0) return;
    OpenWaringForm("获得了 <color=#842B00>" + std::to_string(gained) + "</color> 点经验", 2, 1.5f);
    UserManager::SaveUserGuaiWuList();
    AfterChange();
}

// ---- the reset to the boss build ------------------------------------------------------------

void Panel_GuaiWu::DoHuiGui() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    // The reset needs a boss entry under the follower's current name, since that entry supplies
    // the build. Followers without one are turned away before the crystal is mentioned.
    if (!GuanQiaModelManager::GetInstrance().GetGuaiWuFenBuModelByGName(currGuaiWu->GName)) {
        OpenWaringForm("该随从无法回归初始状态", 0, 1.5f);
        return;
    }
    // This check decides whether to ask at all. The crystal found here isn't kept, and
    // DoHuiGuiSure looks it up again after the answer.
    const auto crystals = GoodsManager::GetGoodsListByTiaoJian(0, "", kBenYuanShuiJing);
    if (!crystals || crystals->empty()) {
        OpenWaringForm("需要包裹中至少有一颗本源水晶", 0, 1.5f);
        return;
    }
    OpenSureForm("确定要<color=red>花费一颗《<color=blue>本源水晶</color>》</color>初始化当前随从数据吗？",
                 [this](bool sure) {
                     if (sure) DoHuiGuiSure();
                 },
                 "操作确认");
}

void Panel_GuaiWu::DoHuiGuiSure() {
    // The boss entry, the crystal and the record are checked again, because the bag may have
    // changed while the question was open.
    const auto boss = GuanQiaModelManager::GetInstrance().GetGuaiWuFenBuModelByGName(currGuaiWu->GName);
    const auto crystals = GoodsManager::GetGoodsListByTiaoJian(0, "", kBenYuanShuiJing);
    if (!boss || !crystals || crystals->empty() || !currGM) return;
    // A reference is enough here: currGuaiWu keeps the old object alive after the record has been
    // pointed at the new one, until AfterChange loads the sheet again.
    const GuaiWu& old = *currGuaiWu;
    // The name, type and level come from the follower, while the base name, both skill lists and
    // the bonuses come from the boss entry. A level 60 follower therefore stays at level 60.
    const Ref<GuaiWu> rebuilt =
        GuaiWuManager::GetGuaiWuByGuaiWuMsg(boss->GName_Base, old.GName, old.GType, old.GLevel, boss->GSkillList_BeiDong,
                                            boss->GSkillList_ZhuDong, boss->GJiaCheng, false);
    if (!rebuilt) {
        // The crystal is only spent on a rebuild that worked.
        eng::Log::Error("随从[" + old.GName + "]回归初始状态失败：重建怪物对象为NULL");
        return;
    }
    // The old Id is kept because the user record and the worn gear are both found by it. With a
    // new Id the follower would lose its gear and Reload couldn't find it.
    rebuilt->Id = old.Id;
    currGM->GuaiWuObj = rebuilt;
    GoodsManager::DelGoodsOne(crystals->front()->GId, 1);
    UserManager::SaveUserGuaiWuList();
    AfterChange();
}

// ---- the trial ----------------------------------------------------------------------------

void Panel_GuaiWu::DoShiLian() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    if (!currGM) return;
    // A null boss list means no trial has begun. The list is created by StartShiLian and set back
    // to null by SubmitShiLian.
    if (!currGM->GShiLiangList) {
        OpenSureForm("确定要<color=blue>开启当前随从的试炼</color>吗?\n这将<color=red>消耗</color>一颗《<color=blue>试炼水晶</color>》",
                     [this](bool sure) {
                         if (sure) StartShiLian();
                     },
                     kKaiQi);
        return;
    }
    bool allDone = true;
    // Null entries count as done, as they do in AllBossesDone. Both tests must agree, or the
    // caption would promise a different action from the one that runs.
    for (const auto& b : *currGM->GShiLiangList) allDone = allDone && (!b || b->IsDone);
    // Either finished bosses or the kQiZhaShuiJing found at load allow the submission. Otherwise
    // the click just lists the progress.
    if (allDone || goods_qiZha) SubmitShiLian();
    else ShowShiLianXinXi();
}

void Panel_GuaiWu::StartShiLian() {
    // The crystal found at load must still be in the bag: a free trial is no trial.
    if (!currGM || !goods_shiLian || !BagEntry(goods_shiLian->GId)) return;
    Dazao();
    auto bosses = NewList<Ref<User::GShiLiangModel>>();
    // Draws five names from the pool of fourteen, and each becomes an open task below.
    const List<Str> drawn = MyTool::RollDianFromList(GetShiLianBossPool(), kShiLianBossCount);
    for (const Str& name : *drawn) {
        auto b = New<User::GShiLiangModel>();
        b->BossName = name;
        b->IsDone = false;
        bosses->push_back(b);
    }
    // A running trial is a list that isn't null together with a false IsShiLian. LoadButtons reads
    // this pair to keep the trial button visible and the training buttons hidden.
    currGM->IsShiLian = false;
    currGM->GShiLiangList = bosses;
    // The crystal is taken after the list is in place, and the saves follow both changes.
    // AfterChange then reloads the sheet, which changes the button's caption.
    GoodsManager::DelGoodsOne(goods_shiLian->GId, 1);
    UserManager::SaveUserObj();
    UserManager::SaveUserGuaiWuList();
    AfterChange();
}

// Lists each boss on its own line with its state. DoShiLian calls it for a running trial alone, so
// the record and the list aren't null here.
void Panel_GuaiWu::ShowShiLianXinXi() {
    std::string text;
    for (const auto& b : *currGM->GShiLiangList) {
        if (!b) continue;
        // The line break goes before every entry but the first, so the text has no empty line at
        // the end.
        if (!text.empty()) text += "\n";
        text += "击杀《<color=blue>" + b->BossName + "</color>》" +
                (b->IsDone ? " <color=#006030>已完成</color>" : " <color=red>未完成</color>");
    }
    OpenMessageForm_duan(text, kXinXi, 0);
}

void Panel_GuaiWu::SubmitShiLian() {
    const Ref<GuaiWu> promoted = GuaiWuManager::GuaiWuDoneShiLian(currGM->GuaiWuObj);
    // A failed rebuild returns before anything is changed, so the trial stays open, no crystal is
    // spent and the player can submit again.
    if (!promoted) {
        eng::Log::Error("随从[" + currGuaiWu->GName + "]提交试炼失败：重建怪物对象为NULL");
        return;
    }
    // The promoted monster takes over the old Id, so its gear and its record still belong to it.
    promoted->Id = currGM->GuaiWuObj->Id;
    currGM->GuaiWuObj = promoted;
    // Clearing the list and setting the flag go together. They end the trial and make LoadButtons
    // offer training and the exchange at level 60.
    currGM->GShiLiangList = nullptr;
    currGM->IsShiLian = true;
    // Present just when LoadButtons found bosses still open, so a trial won by fighting costs no
    // extra crystal.
    if (goods_qiZha) GoodsManager::DelGoodsOne(goods_qiZha->GId, 1);
    UserManager::SaveUserGuaiWuList();
    if (const auto cb = callback) cb();
    Dazao();
    OpenWaringForm("随从《<color=red>" + promoted->GName + "</color>》完成试炼！", 3, 1.5f);
    // Loads the promoted object directly, since it is already at hand. The opener's callback has
    // run by now, so AfterChange would call it a second time.
    LoadGuaiWuMessage(promoted, showTunShi, callback);
}

// ---- training and the exchange ----------------------------------------------------------

void Panel_GuaiWu::DoLiLian() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    // The chosen difficulty is also the price in crystals, and nothing is taken until the choice
    // is made.
    OpenAndGetFormClass<Panel_NanDuSelect>("Panel_NanDuSelect").LoadNanDuXuanZeMessage([this](int n) {
        PayAndBeginLiLian(n);
    });
}

void Panel_GuaiWu::PayAndBeginLiLian(int nanDu) {
    const auto crystals = GoodsManager::GetGoodsListByTiaoJian(0, "", kLiLianShuiJing);
    const Ref<Goods> first = crystals && !crystals->empty() ? crystals->front() : nullptr;
    // The first stack must cover the whole price, because the removal below takes it from that one
    // entry. At difficulty 3 a stack of 2 is refused and the message asks for 3.
    if (!first || first->GCount < nanDu) {
        OpenWaringForm(std::string("需要") + kLiLianShuiJing + "×" + std::to_string(nanDu), 0, 1.5f);
        return;
    }
    // A follower whose kind is unknown (a damaged roster) cannot train: keep the crystals.
    if (!currGM || !LiLianLaunch::CreateLiLianGuaiWu(currGM)) {
        OpenWaringForm("该随从无法历练", 0, 1.5f);
        return;
    }
    // The hub starts the training when it stands beside this screen, as in scene "Main". The
    // scene changes at the end of the frame, so the crystals are still taken first; a bag that
    // cannot be written then still leaves a paid and started training.
    eng::Node* hubNode = node().parent() ? node().parent()->Find("Panel_main") : nullptr;
    // Both branches start the same training for the same record and difficulty. Without a parent
    // node, or without a Panel_main component beside this screen, the launcher is called directly.
    if (auto* hub = hubNode ? hubNode->GetComponent<Panel_main>() : nullptr) hub->BeginLiLian(currGM, nanDu);
    else LiLianLaunch::BeginLiLian(currGM, nanDu);
    GoodsManager::DelGoodsOne(first->GId, nanDu);
}

void Panel_GuaiWu::DoDuiHuan() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    // The exchange gets the follower's record and reloads this sheet through its callback. The
    // opener's own callback isn't run on this path.
    OpenAndGetFormClass<Panel_LiLianDuiHuan>("Panel_LiLianDuiHuan").LoadDuiHuanMessage(currGM, [this] { Reload(); });
}
