// The elite groups a sharp-eyed player can come upon when a region refreshes. Their odds are
// counted out of 500 and grow with the scouting level.
#pragma once

#include <span>

namespace runs {

struct JingYingZuRow {
    const char* name;       // the prefix before a base name, or the whole name of a fixed group
    int chancePerLevel;     // out of 500, times the scouting level
    int nanDu;
    const char* boCi;
    const char* fenBu;      // nullptr: the distribution of the base name's template
};

inline constexpr int kJingYingZuRollMax = 500;

// "奇怪的", "诡异的", "强大的", "恐怖的" + a base name of the region, tried in this order.
std::span<const JingYingZuRow> PrefixedJingYingZu();
// "藏宝地精" and "空间裂隙", only in regions of average level 20 and more.
std::span<const JingYingZuRow> FixedJingYingZu();

}  // namespace runs
