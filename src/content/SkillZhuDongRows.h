// What the files holding the active skill rows share. Not part of the content interface:
// readers go through BaseManager::list_Skill_ZhuDong.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/records/Skill.h"

namespace content::zhudong {

using Row = Ref<Skill::Skill_ZhuDong>;
using Rows = std::vector<Row>;
using State = Ref<Skill::SkillState>;

// A row holding what every active skill shares: ready at once, 0.2 growth per size step and
// 0.02 per level, an empty description, no summon table and an effect list of its own.
Row NewRow(bool special, const char* type, const char* name);

// Sets the columns every kind of row fills, in the order the tables give them.
void SetCost(const Row& row, int cost, float cd, int minLevel, const char* school, int amount,
             const char* side, int minTargets, int maxTargets, int priority);

// An effect as the catalogue gives it; its strength is filled per copy and when it lands.
State Effect(const char* name, const char* type, float seconds, int chance);

// Appends the effects in the order given; the list stays the row's own.
void AddEffects(const Row& row, std::initializer_list<State> effects);

// Rows 1 to 67, group "伤害".
void AppendDamageRows(Rows& rows);
// Rows 68 to 82, the weakening skills and the heals.
void AppendDebuffAndHealRows(Rows& rows);
// Rows 83 to 144, the buffs and the special skills.
void AppendBuffAndSpecialRows(Rows& rows);

}  // namespace content::zhudong
