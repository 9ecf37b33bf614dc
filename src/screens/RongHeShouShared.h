// Lookups both fusion-beast screens make: the part fused for a type and the skill chosen for it.
#pragma once

#include <string>

#include "core/records/Records.h"

namespace ronghe {

// The first part of that type fused into the artifact, or null.
Ref<BuJian> FusedPart(const std::string& bType);
// The first stored choice for that type, or null.
Ref<User::URongHeShouBuJianModel> ChosenSkill(const std::string& bType);
// The first bag entry of that name at any position, or null.
Ref<Goods> FirstGoodsNamed(const std::string& gName);

}  // namespace ronghe
