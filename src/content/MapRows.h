// Row helpers for the world tables. A region is written the way its points are listed: runs of
// gathering points that share one distribution string, with the fixed-stage and teleport points
// standing between them where they belong. Every helper fills every field of what it builds.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/records/Map.h"

namespace content::maprows {

// The standard refresh countdown (minutes) and wave string of a random gathering point.
struct Tier {
    int cd;
    const char* waves;
};

inline constexpr Tier T1{5, "1,1,1,1"};
inline constexpr Tier T2{10, "2,2,2,3"};
inline constexpr Tier T3{15, "3,3,3,3,4"};
inline constexpr Tier T4{20, "4,4,5,4,5,6"};
inline constexpr Tier T5{25, "5,4,6,5,5,6,7"};
inline constexpr Tier T6{30, "7,6,8,7,7,8,9"};

struct Point {
    const char* name;
    Tier tier;
};

struct LinkTo {
    const char* map;
    const char* region;
};

using Points = std::vector<Ref<Map::TanSuoObj_Base>>;

// Random gathering points drawing from one distribution, in the order given.
Points Run(const char* distribution, std::initializer_list<Point> points);

// One point with every field spelled out: a fixed stage or a teleport array.
Points Special(const char* name, const char* type, const char* distribution, int cd, int chance, int nanDu,
               const char* waves, const char* stage);

// The region's owning map name is filled in by MakeMap.
Ref<Map::QuYu> Region(const char* name, int level, const char* distribution, std::initializer_list<Points> lines);

Ref<Map> MakeMap(const char* name, std::initializer_list<LinkTo> links, std::initializer_list<Ref<Map::QuYu>> regions);

// The world in three parts, each appending its maps in list order.
void AddMaps01to06(std::vector<Ref<Map>>& maps);
void AddMaps07to13(std::vector<Ref<Map>>& maps);
void AddMaps14to20(std::vector<Ref<Map>>& maps);

}  // namespace content::maprows
