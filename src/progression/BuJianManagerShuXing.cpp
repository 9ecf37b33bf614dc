// A part's load, its active skill and its second attribute.
#include "core/MyTool.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/BuJianTables.h"
#include "progression/ProgressionDetail.h"
#include "rules/SkillManager.h"

bool BuJianManager::HasDiErBeiDong(const BuJian& bujianObj) {
    // GetBuJianFuHeValue relies on the null check here before it reads the second passive.
    return bujianObj.BIsDiErBeiDong && bujianObj.BSkill_BeiDong2 != nullptr;
}

int BuJianManager::GetBuJianFuHeValue(const Ref<BuJian>& bujianObj) {
    if (!bujianObj) return 0;
    if (!HasDiErBeiDong(*bujianObj)) return bujianObj->BFuHe;
    // The extra load is added on reading and never stored in BFuHe: 12 with an extra 3 counts as
    // 15 while switched on and as 12 again once switched off.
    return progression::SumToInt(bujianObj->BFuHe, bujianObj->BSkill_BeiDong2->SFuHeEWai);
}

Ref<Skill::Skill_ZhuDong> BuJianManager::GetBuJianSkillZhuDong(const Ref<BuJian>& bujianObj) {
    if (!bujianObj) return nullptr;
    for (const auto& row : progression::BuJianSkillZhuDongTable()) {
        if (bujianObj->BType == row.bType) {
            return SkillManager::GetSkill_ZhuDongByName(row.skillName, bujianObj->BLevel, bujianObj->BChiCun, 0);
        }
    }
    return nullptr;
}

void BuJianManager::JiHuShuXing(const Ref<BuJian>& buJianObj) {
    if (!buJianObj) return;
    const List<Ref<Skill::Skill_BeiDong>> drawn =
        SkillManager::GetDiErBeiDongList(1, buJianObj->BType, buJianObj->BChiCun);
    // This leaves before anything is written, so a second passive the part already has survives a
    // draw that yields nothing.
    if (!drawn || drawn->empty() || !drawn->front()) {
        eng::Log::Info("部件类型[" + buJianObj->BType + "]没有可以激活的第二属性");
        return;
    }
    buJianObj->BIsDiErBeiDong = true;
    // A repeated call replaces the earlier second passive.
    buJianObj->BSkill_BeiDong2 = drawn->front();
    SaveBuJianList();
}

void BuJianManager::QieHuanBuJianShuXing(const Ref<BuJian>& buJianObj) {
    if (!buJianObj) return;
    // Switching off keeps the passive on the part, so switching on again brings back the same one
    // without a new draw.
    buJianObj->BIsDiErBeiDong = buJianObj->BSkill_BeiDong2 ? !buJianObj->BIsDiErBeiDong : false;
    SaveBuJianList();
}
