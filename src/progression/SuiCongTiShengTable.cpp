// The attributes a follower can buy raises in, each capped by a multiple of its kind's value.
// Unlike the player, a follower can raise holy damage.
#include "progression/TiShengTables.h"

namespace progression {

const std::vector<SuiCongTiSheng>& SuiCongTiShengTable() {
    using B = GuaiWu::GuaiWu_Base;
    static const std::vector<SuiCongTiSheng> table = {
        {"生命", &B::GXue},
        {"物伤", &B::GGong_wuli},
        {"自然伤", &B::GGong_ziran},
        {"火伤", &B::GGong_huo},
        {"奥伤", &B::GGong_ao},
        {"冰伤", &B::GGong_bing},
        {"暗伤", &B::GGong_an},
        {"神圣伤", &B::GGong_shensheng},
        {"物抗", &B::GFang_wuli},
        {"自然抗", &B::GFang_ziran},
        {"火抗", &B::GFang_huo},
        {"奥抗", &B::GFang_ao},
        {"冰抗", &B::GFang_bing},
        {"暗抗", &B::GFang_an},
    };
    return table;
}

}  // namespace progression
