// A task as the task file holds it, put at the end of the slot's task list with empty need, kill
// and reward lists for the test to fill. A null text stays null, as a field the file leaves out.
#pragma once

#include "core/CunDangManager.h"
#include "core/records/Records.h"

namespace testsupport {

inline Ref<Work> AddTask(const char* id, const char* type, const char* name, int levelMin,
                         const char* map = "艾尔文森林", const char* state = "未完成", const char* miaoShu = nullptr) {
    auto w = New<Work>();
    w->Id = id;
    w->WType = type;
    w->WName = name;
    w->WLevel_min = levelMin;
    w->WMapName = map;
    w->WMiaoShu = miaoShu;
    w->WState = state;
    w->WGoodsNeedList = NewList<Ref<Work::GoodsNeedModel>>();
    w->WJiShaList = NewList<Ref<Work::JiShaModel>>();
    w->WGoodsJiangLiList = NewList<Ref<Work::GoodsNeedModel>>();
    CunDangManager::currWorkList->push_back(w);
    return w;
}

}  // namespace testsupport
