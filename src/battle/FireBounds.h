// The bound of a fighter's numbers while it fights. No fighter that play builds comes near it:
// the strongest foe of the stages has 364160 health, and no foe's attribute, skill value,
// passive value or state value passes 11000; a training strengthens a foe 1.8 times, the
// binding force of a dungeon a follower three times, a fight's growth an attack some seven
// times. A slot file may still bring any number within the reader's bounds, and the sums of a
// fighter's bonuses, gear and parts pass even those, so a fighter is held to the bound as it
// enters a fight, and what the fight adds to it stays within the bound too.
//
// Within the bound the fight's sums need no care: an attack or resistance with its auras (each
// a held passive value, doubled at most) stays below 5 * kCombatMax, a skill value with it
// below 6 * kCombatMax, the difference of two such below 10^9 (all inside int). Products (a
// reflect or hit-back share times a damage, a level gap times a value), chains of factors and
// the stores that add up a whole fight are worked out wide and saturated at the int range.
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
