/*
 * Builds a blank exploration record whose containers are already allocated, so a launch can add to
 * them without creating them first.
 */
#include "runs/RunRecord.h"

namespace runs {

// Each call allocates new containers, so two records share none. Fields not assigned here keep the
// model's own defaults.
Ref<FireModel::TanSuoModel> NewEmptyRunRecord() {
    auto r = New<FireModel::TanSuoModel>();
    r->CurrNengLiNameList = NewList<Str>();
    r->CurrChengYuanList = NewList<Ref<GuaiWu>>();
    r->CurrGoodsList = NewList<Ref<Goods>>();
    r->CurrBuJianList = NewList<Ref<BuJian>>();
    r->CurrBuffList = NewList<Ref<FireModel::FireBuffModel>>();
    r->CurrXiaoXiList = NewList<Str>();
    r->CurrShangHaiTongJiModelList = NewList<Ref<FireModel::ShangHaiTongJiModel>>();
    r->CurrJiShaDicList = NewDict<int>();
    r->CurrKeShouFuGuaiWuList = NewList<Ref<GuaiWu>>();
    r->CurrJingHunDicList = NewDict<int>();
    r->ZhuXianWorkGoodsList = NewList<Str>();
    r->CurrSuiCongJingYanDicList = NewDict<int>();
    r->CurrWorkJiShaList = NewList<Ref<FireModel::WorkJiShaModel>>();
    return r;
}

}  // namespace runs
