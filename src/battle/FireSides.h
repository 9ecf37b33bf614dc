// The two sides of a fight as a combatant's FType spells them.
#pragma once

namespace fire {

inline constexpr const char* kWo = "我";  // the player's side: the player, the followers, their summons
inline constexpr const char* kDi = "敌";  // the enemies

}  // namespace fire
