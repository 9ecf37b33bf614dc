// A combatant of a battle, and the records of one run and its fights. None is saved.
#pragma once

#include "core/records/BuJian.h"
#include "core/records/Goods.h"
#include "core/records/GuaiWu.h"
#include "core/records/GuanQiaModel.h"
#include "core/records/Map.h"
#include "core/records/RecordBase.h"
#include "core/records/Skill.h"

// Carries one combatant's battle state and, in nested types, what a run and its fights gather.
// TanSuoModel is the hub: it reaches combatants, stage, goods, parts and tallies through shared
// handles, while a combatant has no field pointing back to the run. Lists, dictionaries and record
// handles all start null, so each must be created before it is filled.
struct FireModel {
    struct FireBuffModel {
        FIELDS(
            (Str, BName),
            (int, BValue))
    };

    struct FireJieSuanGuaiWuModel {
        FIELDS(
            (Str, GuaiWuName_base),
            (Str, GuaiWuType),
            (int, GuaiWuLevel),
            (Str, GuaiWuTiXing),
            (int, Count))
    };

    // The texts start null, not empty: an unset Result equals nullptr but does not equal "".
    struct FireJieSuanModel {
        FIELDS(
            (bool, IsJinJiCheTui),
            (Str, Result),
            (List<Ref<FireModel::FireJieSuanGuaiWuModel>>, GuaiWuList),
            (Str, MsgJieSuan),
            (Str, MsgJieSuan_temp))
    };

    // The tally is a dictionary despite the List in its name. Its indexer enters an unknown key at
    // 0, so adding 30 and then 20 under a new key leaves 50.
    struct ShangHaiTongJiModel {
        FIELDS(
            (Str, FId),
            (Str, FName),
            (IntDict, CurrShangHaiTongJiDicList))
    };

    struct WorkJiShaModel {
        FIELDS(
            (Str, WorkId),
            (Str, Type),
            (Str, GName_work),
            (Str, Name),
            (int, Count))
    };

    // The float fields start at 0, not 1, so one used as a factor before it is set turns the
    // product into 0.
    struct LiLianModel {
        FIELDS(
            (int, CurrRongLiang),
            (int, CurrJingYan),
            (float, CurrJingYanBeiLv),
            (Str, CurrType),
            (float, CurrZhangHouHuiFu),
            (float, CurrGouMaiZheKou),
            (float, CurrZhanHouLiLianBiBeiLv),
            (int, CurrLiLianBi),
            (float, CurrShuXingJiaCheng),
            (StrDict, Dic_NengLi),
            (IntDict, Dic_JiangLi))
    };

    // FireModel is still incomplete at this point, which a shared handle allows; a FireModel
    // member held by value would not compile.
    struct TanSuoModel {
        FIELDS(
            (Str, TResult),
            (int, CurrJinDu),
            (Ref<Map::TanSuoObj_Save>, CurrTanSuoObj_Save),
            (Ref<FireModel>, CurrFireModelObj),
            (Ref<FireModel>, CurrFireModelRongHeShou),
            (List<Ref<GuaiWu>>, CurrChengYuanList),
            (Ref<GuanQiaModel>, CurrGuanQiaObj),
            (List<Ref<Goods>>, CurrGoodsList),
            (List<Ref<BuJian>>, CurrBuJianList),
            (int, CurrJingYanVal),
            (int, CurrNengLingVal),
            (int, CurrWangZheChuanCheng),
            (List<Ref<FireModel::FireBuffModel>>, CurrBuffList),
            (List<Str>, CurrNengLiNameList),
            (List<Str>, CurrXiaoXiList),
            (List<Ref<FireModel::ShangHaiTongJiModel>>, CurrShangHaiTongJiModelList),
            (IntDict, CurrJiShaDicList),
            (List<Ref<GuaiWu>>, CurrKeShouFuGuaiWuList),
            (IntDict, CurrJingHunDicList),
            (List<Str>, ZhuXianWorkGoodsList),
            (IntDict, CurrSuiCongJingYanDicList),
            (List<Ref<FireModel::WorkJiShaModel>>, CurrWorkJiShaList),
            (Ref<FireModel::LiLianModel>, CurrLiLianModel))
    };

    // Current health stands here, apart from GXue_max in the GuaiWu, and nothing in this type
    // holds one to the other. FGuaiWuObj and FGuaiWuObj_old keep different values only if they
    // point at separate GuaiWu objects.
    FIELDS(
        (Str, Id),
        (Str, Id_from),
        (Str, FType),
        (Ref<GuaiWu>, FGuaiWuObj),
        (Ref<GuaiWu>, FGuaiWuObj_old),
        (int, FXue_curr),
        (int, FQiLi_curr),
        (List<Ref<Skill::SkillState>>, StateList),
        (List<Ref<Skill::SkillState>>, StateList_GongJiFuJia),
        (int, FXueLiangDiYuValue_QiLiAdd),
        (int, FXueLiangDiYuValue_ShangHaiJianMian),
        (int, FXueLiangDiYuValue_ShangHaiZengJia),
        (int, FXueLiangDiYuValue_BaoJiTiGao))
};
