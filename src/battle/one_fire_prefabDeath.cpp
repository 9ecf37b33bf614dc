// Death of a combatant: the log line, the spoils of a defeated enemy written into the run
// record and the fight outcome, the run abilities fed by a fallen ally, and the removal one
// second later.
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "battle/FireBounds.h"
#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/PoolMgr.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"

namespace {

using TanSuo = FireModel::TanSuoModel;
using JieSuan = FireModel::FireJieSuanModel;

// Groups kills by base name, type, level and size together. Two monsters that differ only in level
// get separate entries, while a repeat of all four raises the Count of the existing one.
void Tally(JieSuan& j, const GuaiWu& m) {
    if (!j.GuaiWuList) j.GuaiWuList = NewList<Ref<FireModel::FireJieSuanGuaiWuModel>>();
    for (const auto& e : *j.GuaiWuList) {
        if (e && e->GuaiWuName_base.str() == m.GName_base.str() && e->GuaiWuType.str() == m.GType.str() &&
            e->GuaiWuLevel == m.GLevel && e->GuaiWuTiXing.str() == m.GTiXing.str()) {
            e->Count += 1;
            return;
        }
    }
    auto e = New<FireModel::FireJieSuanGuaiWuModel>();
    e->GuaiWuName_base = m.GName_base;
    e->GuaiWuType = m.GType;
    e->GuaiWuLevel = m.GLevel;
    e->GuaiWuTiXing = m.GTiXing;
    e->Count = 1;
    j.GuaiWuList->push_back(e);
}

// A single kill can advance both a task naming the monster and a task naming its family. Monsters
// of sort 其它 are counted under the family name 异族.
void CountWorkKills(TanSuo& r, const GuaiWu& m) {
    if (!r.CurrWorkJiShaList) return;
    const std::string family = m.GSort.str() == "其它" ? std::string("异族") : m.GSort.str();
    for (const auto& w : *r.CurrWorkJiShaList) {
        if (w && w->Type.str() == "怪物名称" && w->Name.str() == m.GName.str()) w->Count += 1;
    }
    for (const auto& w : *r.CurrWorkJiShaList) {
        if (w && w->Type.str() == "怪物类别" && w->Name.str() == family) w->Count += 1;
    }
}

// Stacks by GName. With a stack of 3 in the run, a drop of 2 makes it 5; without one, the item
// object itself goes into the list, so the run then shares it with the caller. The item must not
// be null.
void MergeGoods(TanSuo& r, const Ref<Goods>& item) {
    if (!r.CurrGoodsList) r.CurrGoodsList = NewList<Ref<Goods>>();
    for (const auto& g : *r.CurrGoodsList) {
        if (g && g->GName.str() == item->GName.str()) {
            g->GCount += item->GCount;
            return;
        }
    }
    r.CurrGoodsList->push_back(item);
}

void Append(JieSuan& j, const std::string& line) { j.MsgJieSuan_temp = j.MsgJieSuan_temp.str() + line; }

}  // namespace

// Turns a roll from 1 to 100 into a number of souls. 普通 yields one from 43 up, which is 58 rolls
// in 100. The other ranks use bands ending at 39, 69, 89 and 100, so a 首领 with a roll of 75 gives
// 4. An unknown type gives 0.
int one_fire_prefab::GetJingHunCountByRoll(const std::string& type, int r) {
    if (type == "普通") return r >= 43 ? 1 : 0;
    int row[4];
    if (type == "银英") row[0] = 1, row[1] = 1, row[2] = 2, row[3] = 3;
    else if (type == "精英" || type == "队长") row[0] = 1, row[1] = 2, row[2] = 3, row[3] = 4;
    else if (type == "首领") row[0] = 2, row[1] = 3, row[2] = 4, row[3] = 5;
    else if (type == "元帅") row[0] = 3, row[1] = 4, row[2] = 5, row[3] = 6;
    else return 0;
    return r <= 39 ? row[0] : r <= 69 ? row[1] : r <= 89 ? row[2] : row[3];
}

void one_fire_prefab::ShowDongHua_SiWang() {
    if (tran_showSiWang) tran_showSiWang->SetActive(true);
}

// Runs the death once, however often it is called. The end-of-fight check at the bottom lies
// outside the try block, so it also takes place when the spoils or abilities threw.
void one_fire_prefab::DoSiWang() {
    if (isSiWang) return;
    try {
        // Set before anything else, so that a repeated call, or one made after an error further
        // down, cannot hand out the spoils again.
        isSiWang = true;
        AudioManager::PlayYinXiao(AudioManager::YinXiao::倒地, false);
        class_fire->AddOneXiaoXi("<color=#003E3E>" + Monster().GName + "</color> <color=red>败退了</color>");
        ShowDongHua_SiWang();
        // The removal is scheduled before the side-specific work, so an error there does not leave
        // the fallen card on the field.
        Invoke("YanChiSiWang", 1.0, &one_fire_prefab::YanChiSiWang);
        if (currFireModel->FType.str() == fire::kDi) SiWangDi();
        else SiWangWo();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("处理死亡动作时产生了错误：") + e.what());
    }
    class_fire->CheckAndOpenZhanDouJieSuanForm();
}

void one_fire_prefab::SiWangDi() {
    const auto& r = CunDangManager::currTanSuoModel_temp;
    const auto& j = CunDangManager::currFireJieSuan_temp;
    // The exception ends in the catch of DoSiWang, which logs it. No tally, taming or loot
    // follows, but the scheduled removal stays in place.
    if (!r || !j) throw std::runtime_error("没有探索记录或战斗结算");
    const Ref<GuaiWu> monster = currFireModel->FGuaiWuObj;
    const GuaiWu& m = *monster;
    Tally(*j, m);
    if (!r->CurrJiShaDicList) r->CurrJiShaDicList = NewDict<int>();
    (*r->CurrJiShaDicList)[m.GName] += 1;
    CountWorkKills(*r, m);
    bool tamable = false;
    if (!class_fire->isLiLian) {
        const auto& user = CunDangManager::currUserObj;
        // Outside isLiLian the monster may not be above the player's level and a roll of 70 to 100
        // is needed, 31 in 100, before CheckCanShouFu is asked. The conditions short-circuit, so a
        // monster of too high a level uses up no roll.
        tamable = user && m.GLevel <= user->ULevel && MyTool::RollDianOne(1, 100) >= 70 &&
                  GuaiWuManager::CheckCanShouFu(monster);
    } else {
        // In isLiLian there is no roll. Models with an Id_from, meaning those that stem from
        // another combatant, are excluded, and only 霍格, 首领 and 元帅 qualify.
        tamable = currFireModel->Id_from.IsNullOrEmpty() &&
                  (m.GName.str() == "霍格" || m.GType.str() == "首领" || m.GType.str() == "元帅");
    }
    if (tamable) {
        if (!r->CurrKeShouFuGuaiWuList) r->CurrKeShouFuGuaiWuList = NewList<Ref<GuaiWu>>();
        r->CurrKeShouFuGuaiWuList->push_back(monster);
        Append(*j, "\n可收服 <color=#6C3365>" + m.GName + "</color>");
    }
    // A named kill reaches the player's tasks once, through the run's counters when the run
    // ends; crediting it here as well would count it twice.
    if (!class_fire->isLiLian) SiWangSpoils(*r, *j);
}

// Hands out loot, a part from 野兽 only, souls for every sort but 其它, and finally task goods. Each
// gain goes into the run record and adds a line to the outcome message, so both have to be kept in
// step when a kind of spoil is added.
void one_fire_prefab::SiWangSpoils(FireModel::TanSuoModel& r, FireModel::FireJieSuanModel& j) {
    const Ref<GuaiWu> monster = currFireModel->FGuaiWuObj;
    const GuaiWu& m = *monster;
    if (const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(monster)) {
        for (const auto& item : *loot) {
            if (!item) continue;
            MergeGoods(r, item);
            Append(j, "\n获得物品 " + GoodsManager::GetGoodsShowNameByGoodsObj(item, false));
        }
    }
    if (m.GSort.str() == "野兽") {
        if (const Ref<BuJian> part = BuJianManager::GetBuJianObjByGuaiWuObj(monster)) {
            if (!r.CurrBuJianList) r.CurrBuJianList = NewList<Ref<BuJian>>();
            r.CurrBuJianList->push_back(part);
            Append(j, "\n获得部件 " + BuJianManager::GetBuJianShowNameByBuJianObj(part));
        }
    }
    if (m.GSort.str() != "其它") {
        const int n = GetJingHunCountByRoll(m.GType, MyTool::RollDianOne(1, 100));
        if (n > 0) {
            if (!r.CurrJingHunDicList) r.CurrJingHunDicList = NewDict<int>();
            (*r.CurrJingHunDicList)[m.GSort] += n;
            Append(j, "\n获得 <color=#005AB5>" + m.GSort + "精魂</color> × " + std::to_string(n));
        }
    }
    if (!r.ZhuXianWorkGoodsList) return;
    const std::vector<Str> names = *r.ZhuXianWorkGoodsList;
    for (const Str& name : names) {
        // Each listed name gets its own roll and drops on 1 to 30, so one kill can yield several
        // task goods or none.
        if (MyTool::RollDianOne(1, 100) > 30) continue;
        const Ref<Goods> item = GoodsManager::CreateGoodsByGoodsBaseName(name, 1, 1);
        if (!item) continue;
        MergeGoods(r, item);
        Append(j, "\n获得任务品 " + GoodsManager::GetGoodsShowNameByGoodsObj(item, false));
    }
}

// Applies up to three independent effects of a fallen ally: the bonus to the hero, the growing
// CurrWangZheChuanCheng, and the removal from the party. The early return before the last one must
// stay behind the first two.
void one_fire_prefab::SiWangWo() {
    const auto& r = CunDangManager::currTanSuoModel_temp;
    const GuaiWu& m = Monster();
    const std::string heroId = r && r->CurrFireModelObj ? r->CurrFireModelObj->Id.str() : std::string();
    // The hero's own death grants nothing here. For another ally's death the living hero has six
    // attack and six defence values raised with an amount of 20.
    if (currFireModel->Id.str() != heroId && class_fire->hasKuangReXianJi) {
        for (const auto& fm : *class_fire->list_FireModel_wo) {
            if (!fm || fm->Id.str() != heroId || fm->FXue_curr < 1 || !fm->FGuaiWuObj) continue;
            GuaiWu& h = *fm->FGuaiWuObj;
            for (int GuaiWu::*f : {&GuaiWu::GGong_wuli, &GuaiWu::GGong_ziran, &GuaiWu::GGong_an, &GuaiWu::GGong_huo,
                                   &GuaiWu::GGong_bing, &GuaiWu::GGong_ao, &GuaiWu::GFang_wuli, &GuaiWu::GFang_ziran,
                                   &GuaiWu::GFang_an, &GuaiWu::GFang_huo, &GuaiWu::GFang_bing, &GuaiWu::GFang_ao})
                fire::Raise(h.*f, 20);
            break;
        }
    }
    // Only allies with an Id_from count, and they add a tenth of their physical attack: 250 adds
    // 25. The limit is tested before the addition, so a total of 2999 still accepts one more.
    if (r && class_fire->hasWangZheChuanCheng && !currFireModel->Id_from.IsNullOrEmpty() &&
        r->CurrWangZheChuanCheng <= 2999)
        r->CurrWangZheChuanCheng += MyTool::RoundToInt(static_cast<float>(m.GGong_wuli) * 0.1f);
    if (!r || !r->CurrChengYuanList || class_fire->hasBuSiMengYou || class_fire->isLiLian) return;
    auto& party = *r->CurrChengYuanList;
    for (auto it = party.begin(); it != party.end(); ++it) {
        // The party is searched by the monster's Id, not the fight model's. The loop has to end
        // right after erase, which invalidates the iterator.
        if (*it && (*it)->Id.str() == m.Id.str()) {
            party.erase(it);
            return;
        }
    }
}

// Takes the fallen model out of the lookup and its side list before LoadGuangHuanDicList and
// PlaceCards run, so that both work on side lists that no longer hold it.
void one_fire_prefab::YanChiSiWang() {
    const bool di = currFireModel->FType.str() == fire::kDi;
    class_fire->dic_FireModelClass.erase(currFireModel->Id.str());
    auto& side = *class_fire->GetSideList(currFireModel->FType);
    auto it = std::find(side.begin(), side.end(), currFireModel);
    // The check matters because erasing the end iterator is undefined behaviour, and the model may
    // already be gone from the list.
    if (it != side.end()) side.erase(it);
    class_fire->LoadGuangHuanDicList(di ? 1 : 0);
    PoolMgr::GetInstrance().PushObj(node());
    class_fire->PlaceCards();
}
