// Run records for whole fights of scene "Fire": catalogue monsters with their skills for the
// player's combatant, its followers and one wave of enemies, as a run screen hands them over.
// Shared by the battle's picture tests, the end-to-end fight and the fight benchmark.
#pragma once

#include <string>
#include <vector>

#include "battle/FireModelManager.h"
#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/records/FireModel.h"
#include "core/records/GuanQiaModel.h"

namespace firerun {

struct Group {
    std::string kind, name;
    int level = 1, count = 1;
};

// A monster of a catalogue kind, with the skills that kind has at that level.
inline Ref<GuaiWu> Monster(const std::string& kind, const std::string& name, int level) {
    return GuaiWuManager::GetGuaiWuByGuaiWuMsg(kind, name, "普通", level, nullptr, nullptr, 1.0f, false);
}

// The run record of an exploration fight: `hero` is the player's combatant, `followers` its
// party, and the stage "荒野" has one wave of the given groups.
inline Ref<FireModel::TanSuoModel> Run(const Ref<GuaiWu>& hero, const std::vector<Ref<GuaiWu>>& followers,
                                       const std::vector<Group>& enemies) {
    auto run = New<FireModel::TanSuoModel>();
    run->CurrNengLiNameList = NewList<Str>();
    run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(hero, "我", nullptr);
    run->CurrChengYuanList = NewList<Ref<GuaiWu>>();
    for (const auto& f : followers) run->CurrChengYuanList->push_back(f);
    auto wave = New<GuanQiaModel::GuanQiaRecordModel>();
    wave->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>();
    for (const Group& g : enemies) {
        auto d = New<GuanQiaModel::GuaiWuFenBuModel>();
        d->GName_Base = g.kind;
        d->GName = g.name;
        d->GType = "普通";
        d->GLevel = g.level;
        d->GCount = g.count;
        d->GJiaCheng = 1.0f;
        wave->RGuaiWuFenBuList->push_back(d);
    }
    run->CurrGuanQiaObj = New<GuanQiaModel>();
    run->CurrGuanQiaObj->GuanQiaName = "荒野";
    run->CurrGuanQiaObj->GuanQiaNanDu = 2;
    run->CurrGuanQiaObj->GuanQiaLevel = enemies.empty() ? 1 : enemies.front().level;
    run->CurrGuanQiaObj->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>({wave});
    return run;
}

// Five against five at one level: the player's combatant with four followers against five
// enemies, all of beast kinds with active skills.
inline Ref<FireModel::TanSuoModel> FiveVersusFive(int level) {
    static const char* const kOurs[] = {"蝙蝠", "蛇", "螃蟹", "风蛇"};
    static const char* const kTheirs[] = {"野猪", "蝙蝠", "蛇", "螃蟹", "风蛇"};
    std::vector<Ref<GuaiWu>> party;
    for (const char* k : kOurs) party.push_back(Monster(k, std::string("随从") + k, level));
    std::vector<Group> enemies;
    for (const char* k : kTheirs) enemies.push_back({k, std::string("野生") + k, level, 1});
    return Run(Monster("野猪", "莱索恩", level), party, enemies);
}

// The player record a fight reads (level, energy, the 灵匣 thresholds), made the current one.
inline Ref<User> Player(int level, int energy, int kaiQiLingXia = 0, int guanBiLingXia = 101) {
    auto user = New<User>();
    user->ULevel = level;
    user->UNengLiang_curr = energy;
    user->UGameSetObj = New<User::UGameSet>();
    user->UGameSetObj->Value_KaiQiLingXia = kaiQiLingXia;
    user->UGameSetObj->Value_GuanBiLingXia = guanBiLingXia;
    CunDangManager::currUserObj = user;
    return user;
}

// Hands the run record and an empty fight outcome over, as the run screen does before it loads
// scene "Fire".
inline Ref<FireModel::FireJieSuanModel> HandOver(const Ref<FireModel::TanSuoModel>& run) {
    CunDangManager::currTanSuoModel_temp = run;
    CunDangManager::currFireJieSuan_temp = New<FireModel::FireJieSuanModel>();
    return CunDangManager::currFireJieSuan_temp;
}

}  // namespace firerun
