// How often a slain beast of each tier leaves a part. The silver elite drops more often than
// the elite: rare sightings are meant to pay.
#include "progression/BuJianTables.h"

namespace progression {

const std::vector<BuJianDiaoLuoGaiLv>& BuJianDiaoLuoGaiLvTable() {
    static const std::vector<BuJianDiaoLuoGaiLv> rows = {
        {"普通", 5}, {"银英", 80}, {"精英", 30}, {"队长", 50}, {"首领", 100}, {"元帅", 100},
    };
    return rows;
}

}  // namespace progression
