// The sixteen part types, in the order the part drop walks them.
#include "content/Tables.h"

namespace content {

namespace {

// Filled by position from a braced group, so the column order is part of the table's meaning: in
// {12, 24, 36, 48} the 24 is zhong.
struct Loads {
    int xiao, zhong, da, ju;
};

// Same column order as Loads, but float. The differing types guard the row calls: swapping the two
// groups does not compile, because braces refuse to narrow 4.0f to int.
struct Values {
    float xiao, zhong, da, ju;
};

// Spreads the two groups over the record's eight separate fields. The last two arguments are both
// plain text, so the compiler would not notice map and desc being exchanged.
Ref<BuJian::BuJian_base> Row(const char* type, Loads load, Values val, const char* map, const char* desc) {
    auto row = New<BuJian::BuJian_base>();
    row->BType = type;
    row->BFuHeBase_xiao = load.xiao;
    row->BFuHeBase_zhong = load.zhong;
    row->BFuHeBase_da = load.da;
    row->BFuHeBase_ju = load.ju;
    row->BValBase_xiao = val.xiao;
    row->BValBase_zhong = val.zhong;
    row->BValBase_da = val.da;
    row->BValBase_ju = val.ju;
    row->BJieSuoMap = map;
    row->BDesc = desc;
    return row;
}

}  // namespace

// Each call creates new records and a new list; sharing comes from LoadOnce, which keeps the first
// result. Lookups take the first row with a matching type, so a second row for the same type would
// never be found.
List<Ref<BuJian::BuJian_base>> BuildBuJianBaseList() {
    return NewList<Ref<BuJian::BuJian_base>>({
        Row("角", {15, 30, 45, 60}, {4.0f, 8.0f, 12.0f, 16.0f}, "湿地", "获得冲撞技能"),
        Row("爪", {15, 30, 45, 60}, {4.0f, 8.0f, 12.0f, 16.0f}, "洛克莫丹", "获得爪击技能"),
        Row("牙", {15, 30, 45, 60}, {4.0f, 8.0f, 12.0f, 16.0f}, "灼热峡谷", "获得撕咬技能"),
        Row("钳子", {15, 30, 45, 60}, {4.0f, 8.0f, 12.0f, 16.0f}, "燃烧平原", "获得夹击技能"),
        Row("尖刺", {15, 30, 45, 60}, {4.0f, 8.0f, 12.0f, 16.0f}, "阿拉希高地", "获得刺击技能"),
        Row("尾巴", {15, 30, 45, 60}, {4.0f, 8.0f, 12.0f, 16.0f}, "荒芜之地", "获得扫击技能"),
        Row("皮", {15, 30, 45, 60}, {5.0f, 8.0f, 11.0f, 14.0f}, "赤脊山", "增加物理防御"),
        Row("壳", {15, 30, 45, 60}, {5.0f, 8.0f, 11.0f, 14.0f}, "辛特兰", "增加物理防御"),
        Row("脚", {12, 24, 36, 48}, {5.0f, 8.0f, 11.0f, 14.0f}, "艾尔文森林", "减少移动消耗，提高移动速度"),
        Row("心脏", {15, 30, 45, 60}, {1.0f, 2.0f, 3.0f, 4.0f}, "西部荒野", "提升气力的回复量，和使用战斗卷轴的能力"),
        Row("腺体", {20, 35, 50, 65}, {0.0f, 0.0f, 0.0f, 0.0f}, "荆棘谷", "可以制造并使用融合兽"),
        Row("肌腱", {12, 24, 36, 48}, {200.0f, 400.0f, 600.0f, 800.0f}, "东瘟疫之地", "提升生命上限"),
        Row("胃", {10, 20, 30, 40}, {6.0f, 12.0f, 18.0f, 24.0f}, "暮色森林",
            "降低物品数量带来的气力恢复惩罚，同时可以转化和消化物品"),
        Row("眼睛", {10, 20, 30, 40}, {1.0f, 2.0f, 3.0f, 4.0f}, "西瘟疫之地", "提升侦查等级,提高暴击机率"),
        // The wing's middle load is 25, not the 24 the other rows' steps would give.
        Row("翅膀", {12, 25, 36, 48}, {1.0f, 2.0f, 3.0f, 4.0f}, "奥特兰克山脉",
            "减少紧急撤退的能量消耗，提高成功率，且可以飞行"),
        Row("大脑", {20, 40, 60, 80}, {10.0f, 20.0f, 30.0f, 40.0f}, "自带", "可以控制已经产生共鸣的生物"),
    });
}

}  // namespace content
