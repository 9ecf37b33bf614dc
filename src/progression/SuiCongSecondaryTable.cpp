// The secondary values of each equipment slot, with the range they are rolled from before the
// grade factor.
#include "progression/SuiCongTables.h"

namespace progression {

const std::vector<SuiCongSecondary>& SuiCongSecondaryTable() {
    using S = Goods::Goods_SuiCong;
    static const std::vector<SuiCongSecondary> table = {
        {"护具", "反伤", &S::GFanShang, 10, 20},
        {"护具", "闪避", &S::GShanBi, 1, 3},
        {"护具", "格挡", &S::GGeDang, 2, 5},
        {"护具", "暴抗", &S::GBaoJi_Kang, 3, 7},
        {"武器", "暴击", &S::GBaoJi, 3, 7},
        {"武器", "暴伤", &S::GBaoJi_ShangHai, 20, 40},
        {"武器", "连击", &S::GLianJi, 3, 7},
        {"武器", "追击", &S::GZhuiJi, 5, 10},
        {"武器", "目标", &S::GMuBiaoEWai, 10, 20},
    };
    return table;
}

}  // namespace progression
