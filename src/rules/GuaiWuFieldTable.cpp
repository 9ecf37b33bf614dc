// Which attribute of a monster each passive key and each raise word changes.
#include <string>
#include <vector>

#include "rules/GuaiWuTables.h"

namespace rules {

// Compares whole words, including the "&" of a passive template, and returns the field of the
// first match. The result is a pointer to member that needs a monster to be applied to. It is null
// when no row matches, so test it before use.
int GuaiWu::*FindGuaiWuField(const std::vector<GuaiWuField>& table, const std::string& word) {
    for (const GuaiWuField& row : table)
        if (word == row.word) return row.field;
    return nullptr;
}

// These bonuses must land before the regeneration share of maximum HP is added. "生命恢复量" here and
// "生命恢复" in the second table both change GXue_add, but at different times. With GXue_add 10,
// maximum HP 1000 and a 50 percent bonus, the first pass gives 15 + 2 = 17, the second (10 + 2) *
// 1.5 = 18.
const std::vector<GuaiWuField>& BeiDongFirstPassFields() {
    static const std::vector<GuaiWuField> t = {
        {"生命上限提高&", &GuaiWu::GXue_max},
        {"生命恢复量提高&", &GuaiWu::GXue_add},
        {"气力恢复量提高&", &GuaiWu::GQiLi_add},
    };
    return t;
}

// Applied after the regeneration share is in GXue_add. Maximum HP has no row here, because a
// change to it at this point would no longer reach the regeneration.
const std::vector<GuaiWuField>& BeiDongSecondPassFields() {
    static const std::vector<GuaiWuField> t = {
        {"物理伤害提高&", &GuaiWu::GGong_wuli},
        {"自然伤害提高&", &GuaiWu::GGong_ziran},
        {"暗伤害提高&", &GuaiWu::GGong_an},
        {"火伤害提高&", &GuaiWu::GGong_huo},
        {"冰伤害提高&", &GuaiWu::GGong_bing},
        {"奥伤害提高&", &GuaiWu::GGong_ao},
        {"神圣伤害提高&", &GuaiWu::GGong_shensheng},
        {"护甲提高&", &GuaiWu::GFang_wuli},
        {"自然抗提高&", &GuaiWu::GFang_ziran},
        {"暗抗提高&", &GuaiWu::GFang_an},
        {"火抗提高&", &GuaiWu::GFang_huo},
        {"冰抗提高&", &GuaiWu::GFang_bing},
        {"奥抗提高&", &GuaiWu::GFang_ao},
        {"暴击抗性提高&", &GuaiWu::GFang_baoji},
        {"暴击机率提高&", &GuaiWu::GBaoJi},
        {"暴击伤害提高&", &GuaiWu::GBaoJiShangHai},
        {"连击提高&", &GuaiWu::GLianJi},
        {"击中回复生命提高&", &GuaiWu::GJiHui},
        {"额外攻击目标机率提高&", &GuaiWu::GMuBiaoEWai},
        {"反伤提高&", &GuaiWu::GFanShang},
        {"格挡提高&", &GuaiWu::GGeDang},
        {"躲闪提高&", &GuaiWu::GShanBi},
        {"生命恢复提高&", &GuaiWu::GXue_add},
        {"气力恢复提高&", &GuaiWu::GQiLi_add},
    };
    return t;
}

// The keys are plain raise words without "&", unlike the passive tables. There is no word for holy
// damage, which SuiCongTiShengFields adds.
const std::vector<GuaiWuField>& UserTiShengFields() {
    static const std::vector<GuaiWuField> t = {
        {"生命", &GuaiWu::GXue_max},    {"物伤", &GuaiWu::GGong_wuli},   {"自然伤", &GuaiWu::GGong_ziran},
        {"火伤", &GuaiWu::GGong_huo},   {"冰伤", &GuaiWu::GGong_bing},   {"暗伤", &GuaiWu::GGong_an},
        {"奥伤", &GuaiWu::GGong_ao},    {"物抗", &GuaiWu::GFang_wuli},   {"自然抗", &GuaiWu::GFang_ziran},
        {"火抗", &GuaiWu::GFang_huo},   {"冰抗", &GuaiWu::GFang_bing},   {"暗抗", &GuaiWu::GFang_an},
        {"奥抗", &GuaiWu::GFang_ao},
    };
    return t;
}

const std::vector<GuaiWuField>& SuiCongTiShengFields() {
    // Starts from a copy of the user table, so a row added there appears here as well. The lambda
    // lets the table be extended once and still be const afterwards.
    static const std::vector<GuaiWuField> t = [] {
        std::vector<GuaiWuField> rows = UserTiShengFields();
        rows.push_back({"神圣伤", &GuaiWu::GGong_shensheng});
        return rows;
    }();
    return t;
}

// Tier scaling walks this list, so an attack field left out of it would stay at its grown value
// for every tier.
const std::vector<int GuaiWu::*>& GuaiWuGongFields() {
    static const std::vector<int GuaiWu::*> t = {&GuaiWu::GGong_wuli, &GuaiWu::GGong_ziran, &GuaiWu::GGong_an,
                                                 &GuaiWu::GGong_huo,  &GuaiWu::GGong_bing,  &GuaiWu::GGong_ao,
                                                 &GuaiWu::GGong_shensheng};
    return t;
}

// GFang_baoji is not in the list, so the resistance raises of the tiers leave critical resistance
// alone.
const std::vector<int GuaiWu::*>& GuaiWuFangFields() {
    static const std::vector<int GuaiWu::*> t = {&GuaiWu::GFang_wuli, &GuaiWu::GFang_ziran, &GuaiWu::GFang_an,
                                                 &GuaiWu::GFang_huo,  &GuaiWu::GFang_bing,  &GuaiWu::GFang_ao};
    return t;
}

}  // namespace rules
