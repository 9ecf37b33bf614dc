// The bosses of the fixed stages: a cache of boss groups by shown name, and one random boss
// wave of a stage for the training runs.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/GuanQiaModelManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "rules/SkillManager.h"

namespace {

using FenBu = GuanQiaModel::GuaiWuFenBuModel;
using Wave = GuanQiaModel::GuanQiaRecordModel;

// The stages whose bosses a follower may once have been, in lookup order: where two stages
// hold a boss of one name, the earlier one's group is kept.
constexpr std::array<const char*, 38> kBossStages = {
    "安其拉神殿前", "安其拉废墟",     "雷戈虫巢",   "佐拉虫巢",       "亚什虫巢",       "昏暗的洞穴",
    "废弃的试验室", "艾索雷葛斯的巢穴", "奥妮克希亚的巢穴", "黑翼之巢", "熔火之心",       "厄运之槌北",
    "厄运之槌东",   "厄运之槌西",     "斯坦索姆后门", "斯坦索姆正门",   "通灵学院",       "黑石塔上层",
    "黑石塔下层",   "黑石深渊",       "沉没的神庙", "玛拉顿",         "祖尔法拉克",     "剃刀高地",
    "剃刀沼泽",     "奥达曼",         "血色修道院", "诺莫瑞根",       "影牙城堡",       "暴风城监狱",
    "哀嚎洞穴",     "死亡矿井",       "玛尔加尼斯", "长颈龙",         "老瞎眼",         "泰兰·弗丁",
    "提里奥·弗丁",  "霍格",
};

// "霍格" leads his stage without a boss tier, so he is named on his own.
bool IsBossGroup(const FenBu& g) { return g.GName == "霍格" || g.GType == "首领" || g.GType == "元帅"; }

bool HasBossGroup(const Wave& w) {
    if (!w.RGuaiWuFenBuList) return false;
    for (const Ref<FenBu>& g : *w.RGuaiWuFenBuList)
        if (g && IsBossGroup(*g)) return true;
    return false;
}

}  // namespace

void GuanQiaModelManager::FillBossMsg() {
    // The boss skills must be the scaled ones, not the catalogue's stand-in copies.
    SkillManager::InstallStageSkillMakers();
    std::map<std::string, Ref<const FenBu>> bosses;
    for (const char* key : kBossStages) {
        const Ref<GuanQiaModel> stage = GetInstrance().GetGuanQiaModelByName(key, true);
        if (!stage) {
            eng::Log::Error(std::string("首领缓存：关卡《") + key + "》不存在，已跳过");
            continue;
        }
        if (!stage->GuanQiaRecordList) continue;
        for (const Ref<Wave>& w : *stage->GuanQiaRecordList) {
            if (!w || !w->RGuaiWuFenBuList) continue;
            for (const Ref<FenBu>& g : *w->RGuaiWuFenBuList)
                if (g && IsBossGroup(*g)) bosses.emplace(g->GName.str(), g);  // first occurrence wins
        }
    }
    dic_BossMsg = std::make_unique<const std::map<std::string, Ref<const FenBu>>>(std::move(bosses));
}

Ref<GuanQiaModel::GuaiWuFenBuModel> GuanQiaModelManager::GetGuaiWuFenBuModelByGName(const std::string& gName) {
    if (!dic_BossMsg) FillBossMsg();
    const auto it = dic_BossMsg->find(gName);
    if (it == dic_BossMsg->end()) return nullptr;
    // A deep copy: whoever resets a follower from it may change the group and its skills.
    return MyTool::DeepCopyByBin(std::const_pointer_cast<FenBu>(it->second));
}

std::size_t GuanQiaModelManager::BossMsgCount() { return dic_BossMsg ? dic_BossMsg->size() : 0; }

Ref<GuanQiaModel::GuanQiaRecordModel> GuanQiaModelManager::GetSuiJiGuanQiaRecordModelByFName(const std::string& fName) {
    SkillManager::InstallStageSkillMakers();
    const Ref<GuanQiaModel> stage = GetGuanQiaModelByName(fName, false);
    if (!stage) {
        eng::Log::Error("关卡《" + fName + "》不存在，没有首领波次可选");
        return nullptr;
    }
    std::vector<Ref<Wave>> bossWaves;
    if (stage->GuanQiaRecordList) {
        for (const Ref<Wave>& w : *stage->GuanQiaRecordList) {
            if (!w || !HasBossGroup(*w)) continue;
            w->RLevel = stage->GuanQiaLevel;
            bossWaves.push_back(w);
        }
    }
    if (bossWaves.empty()) return nullptr;
    if (bossWaves.size() == 1) return bossWaves.front();
    const int index = MyTool::RollDianOne(0, static_cast<int>(bossWaves.size()) - 1);
    return bossWaves.at(static_cast<std::size_t>(index));
}
