/*
 * Turns a chosen exploration point into a run and then commits to it. CreateTanSuoModel gathers
 * the parts through the helpers in the unnamed namespace and can stop with a refusal text;
 * BeginTanSuo publishes its result and changes the saved points only when a run came back. The
 * ability names are collected first, because the player, the beast and the followers are all
 * adjusted with that one list. The scene is loaded last, after the run is stored in CunDangManager
 * and the shortened point list is saved.
 */
#include "runs/TanSuoLaunch.h"

#include <algorithm>

#include "battle/FireModelManager.h"
#include "battle/FireSides.h"
#include "content/GuaiWuManager.h"
#include "content/GuanQiaModelManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/QiHunManager.h"
#include "progression/UserManager.h"
#include "progression/WorkManager.h"
#include "rules/GuaiWuDetail.h"
#include "runs/MapManager.h"
#include "runs/RunRecord.h"

namespace {

constexpr const char* kSuiJi = "随机";

// A null list and an empty list both count as not fused.
bool IsFused(const std::string& bType) {
    const List<Ref<BuJian>> parts = BuJianManager::GetBuJianListByTiaoJian(1, bType);
    return parts && !parts->empty();
}

// The player's figure, with the abilities and the stamina the bag costs; null without a player.
Ref<FireModel> PlayerCombatant(const List<Str>& nengLi, Ref<GuaiWu>& monster) {
    // Also hands the monster back through the out parameter, since the fusion beast later needs
    // its second passives. The bonuses go in before the figure is built from it.
    monster = GuaiWuManager::GetGuaiWuByUser();
    if (!monster) return nullptr;
    TanSuoLaunch::ChuLiQiHunJiaCheng(monster, nengLi);
    Ref<FireModel> fm = FireModelManager::GetFireModelByGuaiWuObj(monster, fire::kWo, nullptr);
    const int p = UserManager::GetQiLiChengFaForBeiBao();
    GuaiWu& work = *fm->FGuaiWuObj;
    // The stamina addition loses the bag's cost but never ends below 3. With 20 and a cost of 5,
    // 20 > 8 gives 15; with a cost of 18, 20 > 21 fails and gives 3. The sum is widened to long
    // long so that adding 3 to a large cost cannot overflow.
    work.GQiLi_add = work.GQiLi_add > static_cast<long long>(p) + 3 ? work.GQiLi_add - p : 3;
    return fm;
}

// The fusion beast while a "腺体" is fused; it shares the player's second passives.
Ref<FireModel> RongHeShouCombatant(const List<Str>& nengLi, const GuaiWu& player) {
    if (!IsFused("腺体")) return nullptr;
    const Ref<GuaiWu> beast = GuaiWuManager::GetGuaiWuByRongHeShou(false);
    if (!beast) return nullptr;
    Ref<FireModel> fm = FireModelManager::GetFireModelByGuaiWuObj(beast, fire::kWo, player.GSkillList_BeiDong2);
    if (ListHolds(nengLi, "融合掌握")) {
        // The doubled maximum goes into both the working figure and, where there is one, the old
        // figure, so the two agree. Current health is then set to the new maximum, otherwise the
        // beast would start half full.
        fm->FGuaiWuObj->GXue_max = rules::MulInt(fm->FGuaiWuObj->GXue_max, 2);
        if (fm->FGuaiWuObj_old) fm->FGuaiWuObj_old->GXue_max = rules::MulInt(fm->FGuaiWuObj_old->GXue_max, 2);
        fm->FXue_curr = fm->FGuaiWuObj->GXue_max;
    }
    return fm;
}

// Copies of the deployed followers with their raises, gear and the abilities; the saved
// followers stay as they are.
List<Ref<GuaiWu>> Party(const List<Str>& nengLi) {
    auto party = NewList<Ref<GuaiWu>>();
    if (!CunDangManager::currUserGuaiWuList) return party;
    for (const auto& f : *CunDangManager::currUserGuaiWuList) {
        if (!f || !f->IsChuZhan || !f->GuaiWuObj) continue;
        // Everything below changes the monster in place, so it must work on the clone; using
        // f->GuaiWuObj directly would add the bonuses to the saved follower again on each run.
        // Raises and gear come before the abilities, which therefore see the figures already
        // raised.
        Ref<GuaiWu> g = GuaiWuManager::CloneGuaiWeuObj(f->GuaiWuObj);
        GuaiWuManager::ChuLiSuiCongShuXingJiaCheng(g);
        GuaiWuManager::ChuLiSuiCongZhuangBeiJiaCheng(g);
        TanSuoLaunch::ChuLiQiHunJiaCheng(g, nengLi);
        party->push_back(g);
    }
    return party;
}

Ref<GuanQiaModel> Stage(const Map::TanSuoObj_Save& p, const Ref<Map::QuYu>& shownQuYu) {
    GuanQiaModelManager& stages = GuanQiaModelManager::GetInstrance();
    // A fixed name can yield null, which the caller turns into a refusal. Only the random stage
    // needs a level: the region's average, else the player's level, else 1.
    if (p.QGuanQiaName.str() != kSuiJi) return stages.GetGuanQiaModelByName(p.QGuanQiaName, false);
    const Ref<User>& user = CunDangManager::currUserObj;
    const int level = shownQuYu ? shownQuYu->QLevel_avg : (user ? user->ULevel : 1);
    return stages.CreateGuanQiaModelBySuiJi(p.TName, level, p.QNanDu, p.QBoCi, p.QGuaiWuFenBuStr);
}

// One counter per kill line of every open task.
List<Ref<FireModel::WorkJiShaModel>> KillCounters() {
    auto counters = NewList<Ref<FireModel::WorkJiShaModel>>();
    if (!CunDangManager::currWorkList) return counters;
    static const std::string kLeiBie = "类别|";
    for (const auto& w : *CunDangManager::currWorkList) {
        if (!w || w->WState.str() != "未完成" || !w->WJiShaList) continue;
        for (const auto& k : *w->WJiShaList) {
            // Counters are not merged: two open tasks that want the same monster get one each,
            // told apart by WorkId.
            if (!k) continue;
            auto c = New<FireModel::WorkJiShaModel>();
            c->WorkId = w->Id;
            const std::string& name = k->GuaiWuName.str();
            // rfind with position 0 tests only the start of the name. A line "类别|狼" becomes a
            // family counter with Name "狼", while GName_work keeps the full "类别|狼" as the task
            // wrote it; a plain "狼" is a name counter with both fields equal.
            const bool family = name.rfind(kLeiBie, 0) == 0;
            c->Type = family ? "怪物类别" : "怪物名称";
            c->GName_work = name;
            c->Name = family ? name.substr(kLeiBie.size()) : name;
            c->Count = 0;
            counters->push_back(c);
        }
    }
    return counters;
}

// The items the map's main-line task still wants that the bag does not hold enough of.
List<Str> MissingMainLineItems(const Ref<Map>& shownMap) {
    // No map, no task or no needs gives an empty list, not null.
    auto missing = NewList<Str>();
    const Ref<Work> work = shownMap ? WorkManager::GetWorkByMapName(shownMap->MName) : nullptr;
    if (!work || !work->WGoodsNeedList) return missing;
    for (const auto& need : *work->WGoodsNeedList) {
        if (!need) continue;
        Ref<Goods> stack;
        if (CunDangManager::currGoodsList)
            for (const auto& g : *CunDangManager::currGoodsList)
                if (g && g->GName.str() == need->GoodsName.str()) {
                    stack = g;
                    break;
                }
        // The bag must reach the needed count: for a need of 5, a stack of 3 or no stack is
        // listed, a stack of 5 is not.
        if (!stack || stack->GCount < need->CountNeed) missing->push_back(need->GoodsName);
    }
    return missing;
}

std::string WithoutScrollPrefix(std::string name) {
    static const std::string kPrefix = "传送卷轴-";
    // Removes every occurrence, not just a leading one, and searches from the start each time.
    // "传送卷轴-传送卷轴-A" ends as "A"; each pass shortens the name, so the loop ends.
    for (std::size_t at = name.find(kPrefix); at != std::string::npos; at = name.find(kPrefix)) name.erase(at, kPrefix.size());
    return name;
}

void RemoveFromSavedPoints(const Map::TanSuoObj_Save& p) {
    auto& list = CunDangManager::currTanSuoList;
    if (p.TMapName.str() == TanSuoLaunch::kWeiZhiMap || !list) return;
    // Compares the three names rather than the pointers, so a copy of a saved point still finds
    // its entry. At most one entry is erased.
    const auto it = std::find_if(list->begin(), list->end(), [&](const Ref<Map::TanSuoObj_Save>& q) {
        return q && q->TMapName.str() == p.TMapName.str() && q->TQuYuName.str() == p.TQuYuName.str() &&
               q->TName.str() == p.TName.str();
    });
    if (it != list->end()) list->erase(it);
}

}  // namespace

List<Str> TanSuoLaunch::GetNengLiNameList() {
    auto names = NewList<Str>();
    const Ref<QiHun> spirit = QiHunManager::GetQiHunIsUsing();
    if (!spirit || !spirit->QBuJianList) return names;
    for (const auto& slot : *spirit->QBuJianList) {
        // A slot counts only if it is lit, carries an ability and its part type is fused; the
        // fusion lookup comes last, so it is skipped for slots that fail the cheaper tests.
        if (!slot || !slot->BIsJiHuo || !slot->BNengLiObj || !IsFused(slot->BType)) continue;
        // Two slots with the same ability give one entry, so callers that walk the list apply it
        // once.
        if (!ListHolds(names, slot->BNengLiObj->NName)) names->push_back(slot->BNengLiObj->NName);
    }
    return names;
}

Ref<FireModel::TanSuoModel> TanSuoLaunch::CreateTanSuoModel(const Ref<Map::TanSuoObj_Save>& currTanSuo,
                                                            const Ref<Map>& shownMap, const Ref<Map::QuYu>& shownQuYu,
                                                            std::string& refusal) {
    // Cleared first so that a text left from an earlier attempt cannot accompany a successful run.
    refusal.clear();
    if (!currTanSuo) {
        eng::Log::Error("开始探索失败：没有选中探索目标");
        refusal = "没有选中任何目标";
        return nullptr;
    }
    auto run = runs::NewEmptyRunRecord();
    run->CurrNengLiNameList = GetNengLiNameList();
    Ref<GuaiWu> player;
    run->CurrFireModelObj = PlayerCombatant(run->CurrNengLiNameList, player);
    // This check must stay ahead of the next steps: a null figure can mean that player is null
    // too, and the beast's step dereferences it.
    if (!run->CurrFireModelObj) {
        refusal = "已经不能再战斗了！";
        return nullptr;
    }
    // May stay null, which is no reason to refuse: a run without a fusion beast is valid.
    run->CurrFireModelRongHeShou = RongHeShouCombatant(run->CurrNengLiNameList, *player);
    run->CurrChengYuanList = Party(run->CurrNengLiNameList);
    run->CurrGuanQiaObj = Stage(*currTanSuo, shownQuYu);
    if (!run->CurrGuanQiaObj) {
        refusal = kWeiKaiFang;
        return nullptr;
    }
    run->CurrWorkJiShaList = KillCounters();
    run->ZhuXianWorkGoodsList = MissingMainLineItems(shownMap);
    // The run keeps its own copy of the point, as the caller takes the original out of the saved
    // list afterwards.
    run->CurrTanSuoObj_Save = MyTool::CloneObj(currTanSuo);
    return run;
}

TanSuoLaunch::Outcome TanSuoLaunch::BeginTanSuo(const Ref<Map::TanSuoObj_Save>& currTanSuo, const Ref<Map>& shownMap,
                                                const Ref<Map::QuYu>& shownQuYu) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    Outcome out;
    const Ref<FireModel::TanSuoModel> run = CreateTanSuoModel(currTanSuo, shownMap, shownQuYu, out.refusal);
    // Nothing shared has been written yet, so a refusal leaves the previous run, the message log
    // and the saved points as they were.
    if (!run) return out;
    CunDangManager::currTanSuoModel_temp = run;
    // Drops the settlement of an earlier fight so that it is not carried into the new run.
    CunDangManager::currFireJieSuan_temp = nullptr;
    CunDangManager::GetInstrance().AddOneMainXiaoXi("开始探索目标<color=#FF5151>" + WithoutScrollPrefix(currTanSuo->TName) +
                                                    "</color>");
    RemoveFromSavedPoints(*currTanSuo);
    // Must follow the removal, otherwise the point would still be in the list that is written.
    MapManager::SaveTanSuoObj_SaveList();
    eng::LoadScene("Fire_TanSuo");
    out.ok = true;
    return out;
}
