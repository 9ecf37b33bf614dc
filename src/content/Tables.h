// The built-in tables. Each builder lives in its own .cpp and returns a new list holding its
// rows in catalogue order; BaseManager calls each of them once per process.
#pragma once

#include "core/records/Records.h"

namespace content {

List<Ref<Skill::Skill_BeiDong_Base>> BuildSkillBeiDongList();
List<Ref<Skill::Skill_ZhuDong>> BuildSkillZhuDongList();
List<Ref<BuJian::BuJian_base>> BuildBuJianBaseList();
List<Ref<QiHun::QiHunNengLi>> BuildBuJianQiHunNengLiList();
List<Ref<Goods::Goods_Base>> BuildGoodsBaseList();
List<Ref<Goods::Goods_SuiCong_Base>> BuildSuiCongGoodsBaseList();
List<Ref<Map>> BuildMapList();
List<Ref<JuQing>> BuildJuQingList();
List<Ref<Goods::Goods_ZhiZao>> BuildGoodsZhiZaoList();

// The fixed stages (rows in content/GuanQiaTable.h), one table per group of stages.
struct GuanQiaStageRow;
const std::vector<GuanQiaStageRow>& GuanQiaSingleBossRows();
const std::vector<GuanQiaStageRow>& GuanQiaRaidRows1();
const std::vector<GuanQiaStageRow>& GuanQiaRaidRows2();
const std::vector<GuanQiaStageRow>& GuanQiaDungeonRows1();
const std::vector<GuanQiaStageRow>& GuanQiaDungeonRows2();
const std::vector<GuanQiaStageRow>& GuanQiaDungeonRows3();
const std::vector<GuanQiaStageRow>& GuanQiaHiveRows();

// The monster kinds (rows in content/GuaiWuKinds.h), read only by GuaiWuManager.
struct GuaiWuKindRow;
const std::vector<GuaiWuKindRow>& GuaiWuKindTable();

}  // namespace content
