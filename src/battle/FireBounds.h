// The bound of a fighter's numbers while it fights. No fighter that play builds comes near it:
// a played fighter's health stays below 10^7 (a marshal of the deepest stage in a hive), its
// attacks, defences and chances below 10^5, its skill and state values below 10^4, its level
// at 70. A slot file may still bring any number within the reader's bounds, and the sums of a
// fighter's bonuses, gear and parts pass even those, so a fighter is held to the bound as it
// enters a fight, and everything the fight adds to it stays within it too.
//
// Within the bound the fight's sums need no care: an attack with its auras stays below
// 5 * kCombatMax, a skill value with it below 6 * kCombatMax, the difference of two such below
// 10^9 (all inside int). Products and chains of factors are worked out wide and saturated.
#pragma once

#include "core/records/FireModel.h"

namespace fire {

inline constexpr int kCombatMax = 100'000'000;

// Holds every number of the fighter (its monster, the monster as it entered, their skills,
// passives and states) to +-kCombatMax and its maximum health to 0..kCombatMax. The error log
// names the first fields so held.
void HoldToCombatBounds(FireModel& fm);

// v held to +-kCombatMax.
int Held(long long v);

// What a fight adds to an attribute: field + by, held to +-kCombatMax.
void Raise(int& field, long long by);

// -v, where the int minimum (a saturated result) gives the int maximum.
int Neg(int v);

}  // namespace fire
