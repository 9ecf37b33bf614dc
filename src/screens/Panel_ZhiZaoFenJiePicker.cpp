/*
 * Hands the multi-item picker four equipment kinds and a callback, so breaking down waits until a
 * choice is reported.
 */
#include "screens/Panel_GoodsSelect_more.h"
#include "screens/Panel_ZhiZao.h"

void Panel_ZhiZao::OpenFenJiePicker() {
    const List<Str> kinds = NewList<Str>({Str("白色装备"), Str("绿色装备"), Str("蓝色装备"), Str("紫色装备")});
    OpenAndGetFormClass<Panel_GoodsSelect_more>("Panel_GoodsSelect_more")
        .LoadGoodsSelectMoreMessage(kinds, [this](const IntDict& dic_select) { FenJieGoods(dic_select); });
}
