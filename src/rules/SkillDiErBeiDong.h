// The second passives a part can roll: the pool of names per part type and the base value of
// each name. Read by the skill factory only.
#pragma once

#include <string>
#include <vector>

namespace rules {

// The pool of a part type, in draw order; empty for a type without one ("大脑", "腺体", "眼睛").
const std::vector<const char*>& DiErBeiDongPool(const std::string& bType);

// The base value of a second passive; 0 for a name that is none of them.
int DiErBeiDongBaseValue(const std::string& name);

}  // namespace rules
