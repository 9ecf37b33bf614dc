// The player's permanent body raises and their caps. Physical damage and the non-physical
// resistances are held lower than the rest.
#include <string>

#include "progression/TiShengTables.h"

namespace progression {

TiShengRange TiShengRangeOf(const std::string& tSort) { return tSort == "生命" ? TiShengRange{10, 30} : TiShengRange{6, 12}; }

const std::vector<PlayerTiSheng>& PlayerTiShengTable() {
    static const std::vector<PlayerTiSheng> table = {
        {"生命", 10000}, {"物伤", 200}, {"自然伤", 500}, {"火伤", 500}, {"奥伤", 500},
        {"冰伤", 500},   {"暗伤", 500}, {"物抗", 500},   {"自然抗", 200}, {"火抗", 200},
        {"奥抗", 200},   {"冰抗", 200}, {"暗抗", 200},
    };
    return table;
}

}  // namespace progression
