// How far a follower's raises may go by its size: small followers grow the most.
#include "progression/TiShengTables.h"

namespace progression {

const std::vector<TiXingBeiLv>& TiXingBeiLvTable() {
    static const std::vector<TiXingBeiLv> table = {
        {"小", 40, 40},
        {"中", 30, 35},
        {"大", 20, 30},
        {"巨", 10, 25},
    };
    return table;
}

}  // namespace progression
