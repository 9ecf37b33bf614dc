// The labels of an equipment piece's detail text, in the order its lines appear.
#include "progression/SuiCongTables.h"

namespace progression {

// Each row pairs a pointer to an int member with its label, so one loop can read any bonus of a
// piece through the pointer. Moving a row moves its line in the text.
const std::vector<SuiCongBonusLabel>& SuiCongBonusLabelTable() {
    using S = Goods::Goods_SuiCong;
    // Built once on the first call; the returned reference stays valid for later callers.
    static const std::vector<SuiCongBonusLabel> table = {
        {&S::GXue, "血量"},
        {&S::GGong_wuli, "物伤"},
        {&S::GGong_huo, "火伤"},
        {&S::GGong_bing, "冰伤"},
        {&S::GGong_ao, "奥伤"},
        {&S::GGong_an, "暗伤"},
        {&S::GGong_ziran, "自然伤"},
        {&S::GFang_wuli, "物抗"},
        {&S::GFang_huo, "火抗"},
        {&S::GFang_bing, "冰抗"},
        {&S::GFang_ao, "奥抗"},
        {&S::GFang_an, "暗抗"},
        {&S::GFang_ziran, "自然抗"},
        {&S::GFanShang, "反伤"},
        {&S::GJiHui, "击回"},
        {&S::GBaoJi_ShangHai, "暴伤"},
        {&S::GBaoJi_Kang, "暴抗"},
        {&S::GBaoJi, "暴击"},
        {&S::GLianJi, "连击"},
        {&S::GZhuiJi, "追击"},
        {&S::GMuBiaoEWai, "目标"},
        {&S::GGeDang, "格挡"},
        {&S::GShanBi, "闪避"},
    };
    return table;
}

}  // namespace progression
