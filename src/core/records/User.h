// The player record of one slot with its nested records, and the follower record.
#pragma once

#include "core/records/GuaiWu.h"
#include "core/records/RecordBase.h"

// What a slot keeps about the player forms a tree, with User at the root and small nested records
// hanging from it through Ref and List. The kBounds tables name integer fields and the range each
// may hold: Clamp pulls a value to the nearer end, while Refuse, used for ULevel alone, turns it
// down. User's own fields do not reach UGuaiWuModel, which wraps a GuaiWu with the data of a
// follower. A nested record has to be declared before the first field list that names it.
struct User {
    // Each bound looks at one field alone. A GJinDu_curr of -3 becomes 0, but 12 beside a
    // GJinDu_max of 10 stays as it is, since no bound compares the two.
    struct UGongMing {
        FIELDS(
            (Str, GuaiWuSort),
            (int, GJinDu_curr),
            (int, GJinDu_max),
            (int, GJingHunCount))
        static constexpr rec::IntBound kBounds[] = {
            {"GJinDu_curr", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
            {"GJinDu_max", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
            {"GJingHunCount", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        };
    };

    // Two lists share this record, the player's UTiShengList and a follower's GShuXingUpList, so a
    // change to its fields or its bound reaches both.
    struct UTiShengValue {
        FIELDS(
            (Str, TSort),
            (int, TValue))
        static constexpr rec::IntBound kBounds[] = {
            {"TValue", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        };
    };

    struct GShiLiangModel {
        FIELDS(
            (Str, BossName),
            (bool, IsDone))
    };

    // The creature itself is held through GuaiWuObj, and the fields beside it exist only for a
    // follower. Its bound covers LiLianBi alone; the entries of GShuXingUpList bring their own.
    struct UGuaiWuModel {
        FIELDS(
            (Ref<GuaiWu>, GuaiWuObj),
            (bool, IsChuZhan),
            (bool, IsShiLian),
            (int, LiLianBi),
            (List<Ref<User::GShiLiangModel>>, GShiLiangList),
            (List<Ref<User::UTiShengValue>>, GShuXingUpList))
        static constexpr rec::IntBound kBounds[] = {
            {"LiLianBi", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        };
    };

    struct BuJianJiHuoModel {
        FIELDS(
            (Str, BType),
            (bool, IsJieSuo))
    };

    struct UGameSet {
        FIELDS(
            (int, Vol_yinxiao),
            (int, Vol_background),
            (int, Value_KaiQiLingXia),
            (int, Value_GuanBiLingXia),
            (Str, Value_AutoTanSuo))
    };

    struct UChuanSong {
        FIELDS(
            (Str, CType),
            (Str, CPlace),
            (int, CCount))
        static constexpr rec::IntBound kBounds[] = {
            {"CCount", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        };
    };

    struct URongHeShouBuJianModel {
        FIELDS(
            (Str, BType),
            (Str, SkillType),
            (Str, SkillName))
    };

    // The list holds ids as text, not Refs to followers, so reaching a follower's record from here
    // takes a lookup.
    struct USuiCongFangAn {
        FIELDS(
            (Str, UFangAnName),
            (List<Str>, USuiCongIdList))
    };

    FIELDS(
        (int, UJuQingJinDu),
        (int, ULevel),
        (int, UJingYan_curr),
        (int, UMingWang),
        (int, UNengLiang_curr),
        (Str, UCurrMap),
        (Str, UCurrQuYu),
        (int, UHunLiCount),
        (List<Ref<User::BuJianJiHuoModel>>, UJieSuoBuJianList),
        (List<Ref<User::UGongMing>>, UGongMingList),
        (Ref<User::UGameSet>, UGameSetObj),
        (List<Ref<User::UChuanSong>>, UChuanSongList),
        (List<Ref<User::URongHeShouBuJianModel>>, URongHeShouBuJianList),
        (List<Ref<User::USuiCongFangAn>>, USuiCongFangAnList),
        (Str, UCurrSuiCongFangName),
        (List<Ref<User::UTiShengValue>>, UTiShengList),
        (Str, UTimeClose),
        (Str, UJinGuZhiLiSort))
    // The player's level is the heart of a slot: one that play cannot reach marks the file
    // damaged. One above 60 is read as 60 once the slot starts, and shown as stored until then.
    static constexpr rec::IntBound kBounds[] = {
        {"ULevel", 1, rec::kSavedIntMax, rec::Beyond::Refuse},
        {"UJuQingJinDu", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        {"UJingYan_curr", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        {"UMingWang", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        {"UNengLiang_curr", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
        {"UHunLiCount", 0, rec::kSavedIntMax, rec::Beyond::Clamp},
    };
};
