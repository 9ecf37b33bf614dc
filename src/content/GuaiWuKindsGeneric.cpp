// The generic kinds, placed only through three-part monster keys such as "通用战士|人类|中".
#include "content/GuaiWuKinds.h"

namespace content {

// Called last by GuaiWuKindTable, and the name index keeps the first row it meets, so a kind name
// already used in an earlier family table would hide the row here. For "通用战士|人类|中" the factory
// finds the 通用战士 row with xue 127, then sets the family to 人类 and the size to 中, because the row's
// own size is empty. Rows may be added only while the table is being built: the index holds
// pointers into the finished vector.
void AppendGenericKinds(GuaiWuKindRows& rows) {
    // Values a row leaves out keep the defaults of GuaiWuKindRow: the chances stay 0 and the drop
    // list stays a null pointer, which becomes a null text in the record. The named initializers
    // must follow the order in which the struct declares its fields. The "&" in the passive names
    // is copied into the record unchanged.
    rows.insert(rows.end(), {
        // The generic kinds have no family and no size: their monster key always supplies both
        {.sort = "", .name = "通用猎人", .tiXing = "", .xue = 112, .qiLiAdd = 10, .chengZhang = 1.05f,
         .gong = {.wuli = 6, .ziran = 5}, .fang = {.wuli = 8},
         .beiDong = {"自然抗提高&", "连击提高&", "躲闪提高&"},
         .zhuDong = {"毒蛇钉刺", "陷阱", "召唤野兽"}},
        {.sort = "", .name = "通用法师", .tiXing = "", .xue = 92, .qiLiAdd = 11, .chengZhang = 1.05f,
         .gong = {.huo = 7, .bing = 7}, .fang = {.wuli = 5},
         .beiDong = {"初始拥有&点气力", "冰伤害提高&", "火伤害提高&"},
         .zhuDong = {"暴风雪", "火球", "冰霜护盾"}},
        {.sort = "", .name = "通用牧师", .tiXing = "", .xue = 89, .qiLiAdd = 10, .chengZhang = 1.05f,
         .gong = {.an = 7, .shensheng = 7}, .fang = {.wuli = 5},
         .beiDong = {"初始拥有&点气力", "暗伤害提高&", "神圣伤害提高&"},
         .zhuDong = {"恢复", "神圣护盾", "暗言术痛"}},
        {.sort = "", .name = "通用骑士", .tiXing = "", .xue = 118, .qiLiAdd = 11, .chengZhang = 1.05f,
         .gong = {.wuli = 7, .shensheng = 7}, .fang = {.wuli = 8},
         .beiDong = {"神圣伤害提高&", "护甲提高&", "反伤提高&"},
         .zhuDong = {"圣光闪", "无敌", "锤击"}},
        {.sort = "", .name = "通用战士", .tiXing = "", .xue = 127, .qiLiAdd = 10, .chengZhang = 1.05f,
         .gong = {.wuli = 6}, .fang = {.wuli = 9},
         .beiDong = {"生命上限提高&", "暴击抗性提高&", "护甲提高&"},
         .zhuDong = {"致死打击", "嘲讽", "盾墙"}},
        {.sort = "", .name = "通用术士", .tiXing = "", .xue = 106, .qiLiAdd = 10, .chengZhang = 1.05f,
         .gong = {.an = 9}, .fang = {.wuli = 5},
         .beiDong = {"初始拥有&点气力", "生命恢复量提高&", "暗伤害提高&"},
         .zhuDong = {"暗影箭", "恐惧术", "强化暗伤"}},
        {.sort = "", .name = "通用盗贼", .tiXing = "", .xue = 92, .qiLiAdd = 14, .chengZhang = 1.05f,
         .gong = {.wuli = 10}, .fang = {.wuli = 6},
         .beiDong = {"初始拥有&点气力", "攻击有&概率使目标中毒", "躲闪提高&"},
         .zhuDong = {"邪恶攻击", "背刺", "隐觅"}},
        {.sort = "", .name = "通用德鲁伊", .tiXing = "", .xue = 107, .qiLiAdd = 10, .chengZhang = 1.05f,
         .gong = {.ziran = 9}, .fang = {.wuli = 6},
         .beiDong = {"自然伤害提高&", "每10秒进入隐觅状态&秒", "自然抗提高&"},
         .zhuDong = {"回春", "树皮术", "月火术"}},
        {.sort = "", .name = "通用萨满", .tiXing = "", .xue = 89, .qiLiAdd = 10, .chengZhang = 1.05f,
         .gong = {.wuli = 7, .ziran = 7}, .fang = {.wuli = 6},
         .beiDong = {"自然伤害提高&", "气力恢复量提高&", "每10秒消除自身&个负面状态"},
         .zhuDong = {"治疗波", "闪电箭", "闪电链"}},
    });
}

}  // namespace content
