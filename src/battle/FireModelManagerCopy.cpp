// The run-wide bonuses, copies of combatants and the keep-ratio arithmetic.
#include <algorithm>
#include <array>

#include "battle/FireModelManager.h"
#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Guid.h"
#include "rules/GuaiWuDetail.h"

namespace {

// Maps the name of a run bonus to the one attribute it adds to; a name without a row is ignored.
struct BuffRow {
    const char* name;
    int GuaiWu::*field;
};
const std::array<BuffRow, 22> kBuffs = {{
    {"生命上限", &GuaiWu::GXue_max},   {"生命恢复", &GuaiWu::GXue_add},  {"气力恢复", &GuaiWu::GQiLi_add},
    {"物伤", &GuaiWu::GGong_wuli},     {"自然伤", &GuaiWu::GGong_ziran}, {"暗伤", &GuaiWu::GGong_an},
    {"火伤", &GuaiWu::GGong_huo},      {"冰伤", &GuaiWu::GGong_bing},    {"奥伤", &GuaiWu::GGong_ao},
    {"击回", &GuaiWu::GJiHui},         {"格挡", &GuaiWu::GGeDang},       {"物抗", &GuaiWu::GFang_wuli},
    {"自然抗", &GuaiWu::GFang_ziran},  {"暗抗", &GuaiWu::GFang_an},      {"火抗", &GuaiWu::GFang_huo},
    {"冰抗", &GuaiWu::GFang_bing},     {"奥抗", &GuaiWu::GFang_ao},      {"暴击", &GuaiWu::GBaoJi},
    {"暴击伤害", &GuaiWu::GBaoJiShangHai}, {"连击", &GuaiWu::GLianJi},   {"反伤", &GuaiWu::GFanShang},
    {"闪避", &GuaiWu::GShanBi},
}};

// Attack and defence scaled by a copy's keep ratio; HP and the chance attributes stay.
constexpr std::array<int GuaiWu::*, 14> kScaledByCopy = {
    &GuaiWu::GGong_wuli, &GuaiWu::GGong_ziran, &GuaiWu::GGong_huo,  &GuaiWu::GGong_bing, &GuaiWu::GGong_ao,
    &GuaiWu::GGong_an,   &GuaiWu::GGong_shensheng, &GuaiWu::GFang_wuli, &GuaiWu::GFang_ziran,
    &GuaiWu::GFang_huo,  &GuaiWu::GFang_bing, &GuaiWu::GFang_ao,    &GuaiWu::GFang_an,   &GuaiWu::GFang_baoji,
};

}  // namespace

// Each call adds the whole list again, so it should run once per combatant. Entries of the same
// name add up, and negative values lower the attribute. FGuaiWuObj_old is not touched and keeps
// the values without these bonuses.
void FireModelManager::GetFireModelByBuff(const Ref<FireModel>& currFireModel) {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (!currFireModel || !currFireModel->FGuaiWuObj || !run || !run->CurrBuffList) return;
    GuaiWu& m = *currFireModel->FGuaiWuObj;
    for (const auto& buff : *run->CurrBuffList) {
        if (!buff || buff->BValue == 0) continue;
        for (const BuffRow& row : kBuffs) {
            if (buff->BName.str() != row.name) continue;
            m.*row.field = rules::AddInt(m.*row.field, buff->BValue);
            // Current health moves with the maximum, so a fighter at 500 of 500 with a bonus of
            // 100 stands at 600 of 600 instead of looking wounded.
            if (row.field == &GuaiWu::GXue_max)
                currFireModel->FXue_curr = rules::AddInt(currFireModel->FXue_curr, buff->BValue);
            break;
        }
    }
}

Ref<FireModel> FireModelManager::CopyFireModel(const Ref<FireModel>& curFM, float shuXingBaoLiu,
                                               const std::string& removeSkillName) {
    if (!curFM || !curFM->FGuaiWuObj) return nullptr;
    Ref<FireModel> copy = MyTool::CloneObj(curFM);
    // The copy needs a monster of its own, or the new Id, the removed skill and the scaling below
    // would reach the source as well.
    copy->FGuaiWuObj = GuaiWuManager::CloneGuaiWeuObj(curFM->FGuaiWuObj);
    copy->FGuaiWuObj->Id = eng::NewGuid();
    copy->Id = copy->FGuaiWuObj->Id;
    // States running on the source are left behind, while its on-hit states are cloned one by one,
    // so changing one on the copy leaves the source's alone.
    copy->StateList = NewList<Ref<Skill::SkillState>>();
    copy->StateList_GongJiFuJia = NewList<Ref<Skill::SkillState>>();
    if (curFM->StateList_GongJiFuJia) {
        for (const auto& st : *curFM->StateList_GongJiFuJia) copy->StateList_GongJiFuJia->push_back(MyTool::CloneObj(st));
    }
    GuaiWu& m = *copy->FGuaiWuObj;
    if (!removeSkillName.empty() && m.GSkillList_ZhuDong) {
        auto& skills = *m.GSkillList_ZhuDong;
        // Only the first active skill of that name is removed; a second one with the same name
        // would stay.
        auto it = std::find_if(skills.begin(), skills.end(),
                               [&](const auto& s) { return s && s->SName.str() == removeSkillName; });
        if (it != skills.end()) skills.erase(it);
    }
    for (int GuaiWu::*f : kScaledByCopy) m.*f = GetShuaiJianVal(m.*f, shuXingBaoLiu);
    return copy;
}

// Halves go to the even neighbour: with a ratio of 0.5, 5 gives 2.5 and becomes 2, while 7 gives
// 3.5 and becomes 4.
int FireModelManager::GetShuaiJianVal(int currVal, float shuXingBaoLiu) {
    return MyTool::RoundToInt(static_cast<float>(currVal) * shuXingBaoLiu);
}
