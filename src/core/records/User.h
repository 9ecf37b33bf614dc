// The player record of one slot with its nested records, and the follower record.
#pragma once

#include "core/records/GuaiWu.h"
#include "core/records/RecordBase.h"

struct User {
    struct UGongMing {
        FIELDS(
            (Str, GuaiWuSort),
            (int, GJinDu_curr),
            (int, GJinDu_max),
            (int, GJingHunCount))
    };

    struct UTiShengValue {
        FIELDS(
            (Str, TSort),
            (int, TValue))
    };

    struct GShiLiangModel {
        FIELDS(
            (Str, BossName),
            (bool, IsDone))
    };

    struct UGuaiWuModel {
        FIELDS(
            (Ref<GuaiWu>, GuaiWuObj),
            (bool, IsChuZhan),
            (bool, IsShiLian),
            (int, LiLianBi),
            (List<Ref<User::GShiLiangModel>>, GShiLiangList),
            (List<Ref<User::UTiShengValue>>, GShuXingUpList))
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
    };

    struct URongHeShouBuJianModel {
        FIELDS(
            (Str, BType),
            (Str, SkillType),
            (Str, SkillName))
    };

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
};
