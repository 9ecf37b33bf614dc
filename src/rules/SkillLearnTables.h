// Which skills a follower may learn instead of one it has: the passives of every race and of
// each race, and the families of active skills. Read by the skill factory only.
#pragma once

#include <string>
#include <vector>

namespace rules {

using NameList = std::vector<const char*>;

// The passives every race may learn, in offer order.
const NameList& CommonLearnablePassives();
// A race's own passives, in offer order; empty for a race word the table does not know.
const NameList& RaceLearnablePassives(const std::string& gSort);

// The active-skill families, each in offer order.
const std::vector<NameList>& ActiveSkillFamilies();

}  // namespace rules
