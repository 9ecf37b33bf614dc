// The starting values of a new player record: the part-type unlock flags with the level a new
// record must pass for each, the races with their starting resonance, and the starting kit of
// a record begun at level 10 or more, and the settings a new slot starts with.
#pragma once

#include <vector>

#include "core/records/User.h"

namespace progression {

struct JieSuoRow {
    const char* bType;
    int aboveLevel;  // unlocked at creation when the starting level is above this; -1: always
};
// In the order of User::UJieSuoBuJianList (the spirits take their slot order from it).
const std::vector<JieSuoRow>& JieSuoTable();

struct GongMingRow {
    const char* race;
    int jinDuCurr;
    int jinDuMax;
    int jingHun;
};
// In the order of User::UGongMingList.
const std::vector<GongMingRow>& GongMingTable();

struct KitRow {
    const char* goodsName;
    int count;
};
// In the order the items are queued.
const std::vector<KitRow>& StartKitTable();

// The settings of a new slot; a stored record without settings gets them too (the sound player
// already plays such a record at these volumes).
Ref<User::UGameSet> NewSlotGameSet();

}  // namespace progression
