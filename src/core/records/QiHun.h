// An implement spirit, its part slots, and the ability row a slot holds a copy of.
#pragma once

#include "core/records/RecordBase.h"

struct QiHun {
    struct QiHunNengLi {
        FIELDS(
            (Str, NName),
            (Str, NDesc))
    };

    struct QiHunBuJian {
        FIELDS(
            (Str, BType),
            (bool, BIsJiHuo),
            (Ref<QiHun::QiHunNengLi>, BNengLiObj))
    };

    FIELDS(
        (Str, Id),
        (Str, QName),
        (List<Ref<QiHun::QiHunBuJian>>, QBuJianList),
        (bool, QIsUsing))
};
