// The second passive of an artifact part: a follower bonus drawn from the part type's pool,
// its strength rolled around a base that grows with the part's size.
#include <string>

#include "core/GameMath.h"
#include "core/MyTool.h"
#include "rules/SkillDiErBeiDong.h"
#include "rules/SkillManager.h"

namespace {

// Halves are dropped: a base of 15 at size "中" gives 22, not 22.5.
int SizedBase(int a, const std::string& chiCun) {
    if (chiCun == "中") return a + a / 2;
    if (chiCun == "大") return 2 * a;
    if (chiCun == "巨") return 2 * a + a / 2;
    if (chiCun == "超") return 3 * a;
    return a;
}

}  // namespace

List<Ref<Skill::Skill_BeiDong>> SkillManager::GetDiErBeiDongList(int count, const std::string& bType,
                                                                 const std::string& chiCun) {
    auto result = NewList<Ref<Skill::Skill_BeiDong>>();
    const auto& pool = rules::DiErBeiDongPool(bType);
    if (pool.empty()) return result;
    auto names = NewList<Str>();
    for (const char* name : pool) names->push_back(name);
    for (int i = 0; i < count; ++i) result->push_back(GetDiErBeiDongOne(names, bType, chiCun));
    return result;
}

Ref<Skill::Skill_BeiDong> SkillManager::GetDiErBeiDongOne(const List<Str>& list_name, const std::string& /*bType*/,
                                                          const std::string& chiCun) {
    if (!list_name || list_name->empty()) return nullptr;
    const int last = static_cast<int>(list_name->size()) - 1;
    const int pick = MyTool::RollDianOne(0, last);
    const std::string name = list_name->at(static_cast<std::size_t>(pick < 0 ? 0 : (pick > last ? last : pick)));

    const int c = SizedBase(rules::DiErBeiDongBaseValue(name), chiCun);
    const int d = MyTool::RollDianOne(1, 30);
    const int e = GameMath::RoundToInt((static_cast<float>(d) / 50.0f + 1.0f) * static_cast<float>(c));
    const int lo = GameMath::RoundToInt(e * 0.6);
    const int hi = GameMath::RoundToInt(e * 1.4);

    auto skill = New<Skill::Skill_BeiDong>();
    skill->SkillName = name;
    skill->SkillName_base = "";
    skill->SType = "加成";
    skill->SValueType = "百分比";
    skill->SValue = static_cast<float>(MyTool::RollDianOne(lo, hi));
    skill->SFuHeEWai = d;
    return skill;
}
