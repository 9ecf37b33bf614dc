// Bag entries, follower equipment pieces, and the item, recipe and equipment-kind rows.
#pragma once

#include "core/records/RecordBase.h"

// Describes a bag entry and the rows around it, tied together by name texts rather than handles,
// so a row has to be looked up by its name. Follower equipment is a separate type with its own Id,
// not a kind of Goods.
struct Goods {
    struct Goods_Base {
        FIELDS(
            (Str, GSort),
            (Str, GName),
            (int, GLevel),
            (Str, GDesc))
    };

    struct Goods_ZhiZao {
        // GDic_GoodsNeed keeps insertion order. Look needs up with find, since the indexer would
        // add a missing key with 0.
        FIELDS(
            (Str, GName_base),
            (Str, GType),
            (Str, GChiCun),
            (int, GLevel),
            (int, GNengLiangNeed),
            (IntDict, GDic_GoodsNeed))
    };

    struct Goods_SuiCong_Base {
        FIELDS(
            (Str, GSort),
            (Str, GName),
            (int, GValue_min),
            (int, GValue_max))
    };

    // Attacks and defences run physical, fire, frost, arcane, shadow, nature here, unlike GuaiWu.
    struct Goods_SuiCong {
        // The JSON reader matches by name, so order matters only to code that goes by position:
        // the second attack is GGong_huo here but GGong_ziran in GuaiWu.
        FIELDS(
            (Str, Id),
            (Str, GSort),
            (Str, GPosition),
            (Str, GName),
            (int, GPinZhi),
            (int, GXue),
            (int, GGong_wuli),
            (int, GGong_huo),
            (int, GGong_bing),
            (int, GGong_ao),
            (int, GGong_an),
            (int, GGong_ziran),
            (int, GFang_wuli),
            (int, GFang_huo),
            (int, GFang_bing),
            (int, GFang_ao),
            (int, GFang_an),
            (int, GFang_ziran),
            (int, GFanShang),
            (int, GJiHui),
            (int, GBaoJi_ShangHai),
            (int, GBaoJi_Kang),
            (int, GBaoJi),
            (int, GLianJi),
            (int, GZhuiJi),
            (int, GMuBiaoEWai),
            (int, GGeDang),
            (int, GShanBi))
    };

    // Reading a slot file clamps GCount, so -5 loads as 0 and 2000000000 as 1000000000. GLevel and
    // GPosition have no bound of their own, and a value beyond the general limit refuses the file.
    FIELDS(
        (Str, GId),
        (Str, GSort),
        (Str, GName_base),
        (Str, GName),
        (int, GLevel),
        (Str, GBuJianId),
        (int, GCount),
        (int, GPosition),
        (Str, GDesc))
    static constexpr rec::IntBound kBounds[] = {
        {"GCount", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
    };
};
