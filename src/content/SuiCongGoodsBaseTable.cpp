// The follower equipment kinds: seven armours, then seven weapons. A kind is drawn by position
// over all fourteen rows, whatever the slot.
#include "content/Tables.h"

namespace content {

namespace {

Ref<Goods::Goods_SuiCong_Base> Row(const char* sort, const char* name, int minValue, int maxValue) {
    auto row = New<Goods::Goods_SuiCong_Base>();
    row->GSort = sort;
    row->GName = name;
    row->GValue_min = minValue;
    row->GValue_max = maxValue;
    return row;
}

}  // namespace

List<Ref<Goods::Goods_SuiCong_Base>> BuildSuiCongGoodsBaseList() {
    return NewList<Ref<Goods::Goods_SuiCong_Base>>({
        Row("护具", "力量之铠", 50, 100),
        Row("护具", "生命之铠", 500, 1000),
        Row("护具", "火焰之铠", 50, 100),
        Row("护具", "冰霜之铠", 50, 100),
        Row("护具", "暗影之铠", 50, 100),
        Row("护具", "自然之铠", 50, 100),
        Row("护具", "奥术之铠", 50, 100),
        Row("武器", "力量之刃", 80, 150),
        Row("武器", "生命之刃", 30, 60),
        Row("武器", "火焰之刃", 80, 150),
        Row("武器", "冰霜之刃", 80, 150),
        Row("武器", "暗影之刃", 80, 150),
        Row("武器", "自然之刃", 80, 150),
        Row("武器", "奥术之刃", 80, 150),
    });
}

}  // namespace content
