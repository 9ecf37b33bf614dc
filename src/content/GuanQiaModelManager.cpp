#include "content/GuanQiaModelManager.h"

#include <string>

#include "content/GuanQiaTable.h"
#include "core/MyTool.h"
#include "engine/Log.h"

namespace {

using content::GuanQiaGroupRow;
using content::GuanQiaSkillListRow;
using content::GuanQiaStageRow;
using content::GuanQiaWaveRow;
using FenBu = GuanQiaModel::GuaiWuFenBuModel;
using Wave = GuanQiaModel::GuanQiaRecordModel;

constexpr int kRareThreshold = 30;

// A skill the factory could not make is left out rather than kept as a null entry that every
// reader of the list would trip over; the factory has already logged the name.
template <class SkillT, class Maker>
List<Ref<SkillT>> MakeSkills(const GuanQiaSkillListRow& row, const Maker& maker) {
    if (!row.set) return nullptr;
    auto list = NewList<Ref<SkillT>>();
    for (const auto& e : row.entries) {
        Ref<SkillT> skill = maker ? maker(e.name, e.level, e.chiCun, e.value) : nullptr;
        if (skill) list->push_back(std::move(skill));
    }
    return list;
}

Ref<FenBu> BuildGroup(const GuanQiaGroupRow& row) {
    auto g = New<FenBu>();
    g->GName_Base = row.gNameBase;
    g->GName = row.gName;
    g->GType = row.gType;
    g->GCount = row.gCount;
    g->GLevel = row.gLevel;
    g->GJiaCheng = row.gJiaCheng;
    // Passives first, then actives, each in table order: the skill factory is called in that order.
    g->GSkillList_BeiDong = MakeSkills<Skill::Skill_BeiDong>(row.passives, GuanQiaModelManager::SkillMaker_BeiDong());
    g->GSkillList_ZhuDong = MakeSkills<Skill::Skill_ZhuDong>(row.actives, GuanQiaModelManager::SkillMaker_ZhuDong());
    return g;
}

Ref<Wave> BuildWave(const GuanQiaWaveRow& row) {
    auto w = New<Wave>();
    w->ROrder = row.rOrder;
    w->RGuaiWuFenBuList = NewList<Ref<FenBu>>();
    for (const GuanQiaGroupRow& g : row.groups) w->RGuaiWuFenBuList->push_back(BuildGroup(g));
    return w;
}

void AppendRareBoss(GuanQiaModel& stage, const GuanQiaStageRow& row) {
    for (const Ref<Wave>& w : *stage.GuanQiaRecordList) {
        if (w->ROrder != row.rareBoss.rOrder) continue;
        w->RGuaiWuFenBuList->push_back(BuildGroup(row.rareBoss.group));
        return;
    }
    eng::Log::Error(std::string("关卡《") + row.guanQiaName + "》没有第" + std::to_string(row.rareBoss.rOrder) +
                    "波，稀有首领无处加入");
}

Ref<GuanQiaModel> BuildStage(const Str& gName, const GuanQiaStageRow& row, bool withRareBoss) {
    auto stage = New<GuanQiaModel>();
    stage->GuanQiaName = gName;
    stage->GuanQiaLevel = row.guanQiaLevel;
    stage->GuanQiaNanDu = row.guanQiaNanDu;
    stage->GuanQiaRecordList = NewList<Ref<Wave>>();
    for (const GuanQiaWaveRow& w : row.waves) stage->GuanQiaRecordList->push_back(BuildWave(w));
    if (withRareBoss && row.rareBoss.rOrder > 0) AppendRareBoss(*stage, row);
    return stage;
}

}  // namespace

GuanQiaModelManager::BeiDongSkillMaker& GuanQiaModelManager::SkillMaker_BeiDong() {
    static BeiDongSkillMaker maker = &GuanQiaModelManager::CopySkill_BeiDongRow;
    return maker;
}

GuanQiaModelManager::ZhuDongSkillMaker& GuanQiaModelManager::SkillMaker_ZhuDong() {
    static ZhuDongSkillMaker maker = &GuanQiaModelManager::CopySkill_ZhuDongRow;
    return maker;
}

Ref<GuanQiaModel> GuanQiaModelManager::GetGuanQiaModelByName(const Str& gName, bool qiangZhiXiYou) {
    // The roll is drawn before the key is looked at, so every request moves the game stream alike.
    const int roll = MyTool::RollDianOne(1, 100);
    const bool rare = qiangZhiXiYou || roll <= kRareThreshold;
    if (gName.IsNull()) return nullptr;
    const GuanQiaStageRow* row = content::FindGuanQiaRow(gName.str());
    if (!row) return nullptr;
    return BuildStage(gName, *row, rare);
}
