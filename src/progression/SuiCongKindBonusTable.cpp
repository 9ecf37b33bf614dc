// The fourteen equipment kinds and the bonus each one's main value (or affix) goes to.
#include "progression/SuiCongTables.h"

namespace progression {

const std::vector<SuiCongKindBonus>& SuiCongKindBonusTable() {
    using S = Goods::Goods_SuiCong;
    static const std::vector<SuiCongKindBonus> table = {
        {"护具", "力量之铠", &S::GFang_wuli},
        {"护具", "生命之铠", &S::GXue},
        {"护具", "火焰之铠", &S::GFang_huo},
        {"护具", "冰霜之铠", &S::GFang_bing},
        {"护具", "暗影之铠", &S::GFang_an},
        {"护具", "奥术之铠", &S::GFang_ao},
        {"护具", "自然之铠", &S::GFang_ziran},
        {"武器", "力量之刃", &S::GGong_wuli},
        {"武器", "生命之刃", &S::GJiHui},
        {"武器", "火焰之刃", &S::GGong_huo},
        {"武器", "冰霜之刃", &S::GGong_bing},
        {"武器", "暗影之刃", &S::GGong_an},
        {"武器", "奥术之刃", &S::GGong_ao},
        {"武器", "自然之刃", &S::GGong_ziran},
    };
    return table;
}

}  // namespace progression
