// The skills a follower could learn instead of one it has, built as it would hold them:
// level 60, scaled to its size.
#include <string>
#include <utility>

#include "rules/SkillLearnTables.h"
#include "rules/SkillManager.h"

namespace {

constexpr int kLearnLevel = 60;
// Handed on as beilv; the passive lookup turns it into the real multiplier together with the
// template.
constexpr float kLearnBeiLv = 2.0f;

// A name without a catalogue template comes back null, already logged by the lookup, and is left
// out, so the list never holds null entries.
void AppendPassives(List<Ref<Skill::Skill_BeiDong>>& list, const rules::NameList& names, const std::string& gTiXing) {
    for (const char* name : names)
        if (auto skill = SkillManager::GetSkill_BeiDongBySName(name, kLearnLevel, gTiXing, kLearnBeiLv))
            list->push_back(std::move(skill));
}

// The pointer refers into the static family table and stays valid after the return. If a name
// stood in two families, the earlier one would win.
const rules::NameList* FamilyOf(const std::string& bName) {
    for (const auto& family : rules::ActiveSkillFamilies())
        for (const char* name : family)
            if (bName == name) return &family;
    return nullptr;
}

}  // namespace

List<Ref<Skill::Skill_BeiDong>> SkillManager::GetSkillListBeiDongCanGet(const std::string& gSort,
                                                                        const std::string& gTiXing) {
    auto list = NewList<Ref<Skill::Skill_BeiDong>>();
    AppendPassives(list, rules::CommonLearnablePassives(), gTiXing);
    // An unknown race adds nothing here, leaving the common passives. Duplicates are not filtered,
    // so a name in both tables would be offered twice.
    AppendPassives(list, rules::RaceLearnablePassives(gSort), gTiXing);
    return list;
}

List<Ref<Skill::Skill_ZhuDong>> SkillManager::GetSkill_ZhuDongListByBaseSkillName(const std::string& bName,
                                                                                  const std::string& gTiXing) {
    auto list = NewList<Ref<Skill::Skill_ZhuDong>>();
    const rules::NameList* family = FamilyOf(bName);
    if (!family) return list;
    for (const char* name : *family) {
        // The skill being replaced is not offered again: 治疗术 yields at most 圣光闪, 圣疗术, 神圣护盾 and
        // 力量祝福.
        if (bName == name) continue;
        // A changeCD of 0 keeps the catalogue cool-down.
        if (auto skill = GetSkill_ZhuDongByName(name, kLearnLevel, gTiXing, 0.0f)) list->push_back(std::move(skill));
    }
    return list;
}
