// The fixed tables of permanent raises: the player's 13 body raises with their caps, the 14
// attributes a follower can raise with the kind value each cap is a multiple of, and the
// multiples by follower size.
#pragma once

#include <string>
#include <vector>

#include "core/records/GuaiWu.h"
#include "core/records/RecordBase.h"

namespace progression {

struct TiShengRange {
    int low;
    int high;
};

// One raise of "生命" is 10 to 30, of any other attribute 6 to 12.
TiShengRange TiShengRangeOf(const std::string& tSort);

struct PlayerTiSheng {
    const char* tSort;
    int cap;
};
// In the order of User::UTiShengList.
const std::vector<PlayerTiSheng>& PlayerTiShengTable();

struct SuiCongTiSheng {
    const char* tSort;
    int GuaiWu::GuaiWu_Base::*baseValue;
};
// In the order of the caps map; "生命" first.
const std::vector<SuiCongTiSheng>& SuiCongTiShengTable();

struct TiXingBeiLv {
    const char* tiXing;
    int life;   // multiple for "生命"
    int other;  // multiple for the other 13
};
const std::vector<TiXingBeiLv>& TiXingBeiLvTable();

// The 14 caps of a follower of that kind and size, in table order: all 0 for no kind or a
// size the table does not know.
IntDict SuiCongTiShengCaps(const GuaiWu::GuaiWu_Base* kind, const std::string& tiXing);

}  // namespace progression
