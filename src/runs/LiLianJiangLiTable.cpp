/*
 * Holds two constant tables and hands them out as read-only spans, which stay valid for the whole
 * program because nothing is copied. An Add bonus names a target key, and the second table links
 * such keys to the monster field they raise. The boss share lists are windows into that second
 * table, so its row order matters to callers.
 */
#include "runs/LiLianJiangLiTable.h"

#include <array>

namespace lilian {

namespace {

using K = JiangLiKind;

// The size is fixed: an extra row does not compile, but a missing one leaves a zeroed entry with a
// null key. Target is null for the kinds that need no key, so check the kind before reading it.
constexpr std::array<JiangLiBonus, 21> kBonuses = {{
    {"获得&!%攻击属性", 10, 20, K::BossGong, nullptr},
    {"获得&!%防御属性", 10, 20, K::BossFang, nullptr},
    {"获得&!%生命值", 10, 20, K::BossXue, "生命值"},
    {"闪避加!", 2, 7, K::Add, "闪避"},
    {"格挡加!", 4, 10, K::Add, "格挡"},
    {"连击加!", 3, 8, K::Add, "连击"},
    {"追击加!", 4, 10, K::Add, "追击"},
    {"暴击加!", 3, 8, K::Add, "暴击"},
    {"暴伤加!", 30, 60, K::Add, "暴伤"},
    {"击回加!", 8, 14, K::Add, "击回"},
    {"反伤加!", 8, 14, K::Add, "反伤"},
    {"气力恢复加!", 2, 5, K::Add, "气力恢复"},
    {"技能CD减!", 1, 1, K::Add, "技能CD"},
    {"额外目标加!", 8, 15, K::Add, "额外目标"},
    {"生命恢复量加!", 40, 60, K::Add, "生命恢复量"},
    {"容量增加!", 5, 12, K::RongLiang, nullptr},
    {"经验获得增加!%", 10, 20, K::JingYanBeiLv, nullptr},
    {"战后恢复增加!%", 5, 10, K::HuiFu, nullptr},
    {"购买技能花费降低!%", 8, 15, K::ZheKou, nullptr},
    {"战后金币获得增加!%", 8, 15, K::LiLianBiBeiLv, nullptr},
    {"模型属性加成提高!%", 5, 10, K::ShuXing, nullptr},
}};

// Row 0 is maximum HP, rows 1 to 7 are the attacks and rows 8 to 13 the defences. The windows
// below count on these positions, so new attributes belong after row 13.
constexpr std::array<JiangLiShuXing, 24> kShuXings = {{
    {"生命值", &GuaiWu::GXue_max},       {"物伤", &GuaiWu::GGong_wuli},     {"自然伤", &GuaiWu::GGong_ziran},
    {"冰伤", &GuaiWu::GGong_bing},       {"火伤", &GuaiWu::GGong_huo},      {"暗伤", &GuaiWu::GGong_an},
    {"奥伤", &GuaiWu::GGong_ao},         {"神圣伤", &GuaiWu::GGong_shensheng}, {"物抗", &GuaiWu::GFang_wuli},
    {"自然抗", &GuaiWu::GFang_ziran},    {"冰抗", &GuaiWu::GFang_bing},     {"火抗", &GuaiWu::GFang_huo},
    {"暗抗", &GuaiWu::GFang_an},         {"奥抗", &GuaiWu::GFang_ao},       {"闪避", &GuaiWu::GShanBi},
    {"格挡", &GuaiWu::GGeDang},          {"连击", &GuaiWu::GLianJi},        {"追击", &GuaiWu::GZhuiJi},
    {"暴击", &GuaiWu::GBaoJi},           {"暴伤", &GuaiWu::GBaoJiShangHai}, {"击回", &GuaiWu::GJiHui},
    {"反伤", &GuaiWu::GFanShang},        {"气力恢复", &GuaiWu::GQiLi_add},  {"额外目标", &GuaiWu::GMuBiaoEWai},
}};

}  // namespace

std::span<const JiangLiBonus> JiangLiBonuses() { return kBonuses; }
std::span<const JiangLiShuXing> JiangLiShuXings() { return kShuXings; }
// The shares keep the order "物伤", "自然伤", "冰伤", "火伤", "暗伤", "奥伤", "神圣伤".
std::span<const JiangLiShuXing> JiangLiBossGong() { return std::span<const JiangLiShuXing>(kShuXings).subspan(1, 7); }
// and "物抗", "自然抗", "冰抗", "火抗", "暗抗", "奥抗".
std::span<const JiangLiShuXing> JiangLiBossFang() { return std::span<const JiangLiShuXing>(kShuXings).subspan(8, 6); }

}  // namespace lilian
