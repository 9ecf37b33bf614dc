/*
 * Holds the two tables side tasks are drawn from, dungeons with their bosses and monster families.
 * Each is built on first use and lives until the program ends, so the returned references stay
 * valid.
 */
#include "progression/WorkTables.h"

namespace worktable {

const std::vector<FuBenRow>& FuBenRows() {
    // The boss name becomes the kill line and is matched exactly, so it must equal the name the
    // kill is credited under.
    static const std::vector<FuBenRow> rows = {
        {20, "哀嚎洞穴", "永生者活尔丹"},
        {25, "死亡矿井", "范克里夫"},
        {30, "暴风城监狱", "巴基尔·斯瑞德"},
        {30, "影牙城堡", "大法师阿鲁高"},
        {35, "诺莫瑞根", "麦克尼尔.瑟玛普拉格"},
        {35, "剃刀沼泽", "卡尔加·刺助"},
        {40, "血色修道院", "莫格莱尼"},
        {45, "剃刀高地", "寒冰之王亚门纳尔"},
        {45, "奥达曼", "阿扎达斯"},
        {50, "祖尔法拉克", "乌克兹·沙顶"},
        {55, "玛拉顿", "瑟莱德丝公主"},
        {60, "沉没的神庙", "摩弗拉斯"},
        {60, "黑石深渊", "安格雷尔"},
    };
    return rows;
}

const std::vector<ZhongZuRow>& ZhongZuRows() {
    static const std::vector<ZhongZuRow> rows = {
        {20, "狗头人"}, {20, "人类"}, {20, "豺狼人"}, {20, "鱼人"}, {20, "野兽"},
        {25, "兽人"},
        {30, "亡灵"},
        {35, "狼人"}, {35, "矮人"},
        {40, "巨魔"}, {40, "地精"},
        {45, "元素"}, {45, "机械"},
        {50, "异族"},
        {60, "恶魔"}, {60, "龙类"},
    };
    return rows;
}

}  // namespace worktable
