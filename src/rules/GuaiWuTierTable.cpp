// What a tier word does to a monster: the scaling of the four common tiers, the skill factor
// and the caps of the chance attributes.
#include <array>
#include <cstddef>
#include <string>

#include "rules/GuaiWuTables.h"

namespace rules {

namespace {

const GuaiWuTierRow kTierRows[] = {
    {"银英", 2, 2, 1.2, 20},
    {"精英", 2, 3, 1.4, 30},
    {"队长", 5, 4, 1.7, 50},
    {"首领", 4, 5, 1.6, 80},
};

struct SkillFactorRow {
    const char* type;
    float factor;
};
const SkillFactorRow kSkillFactors[] = {
    {"银英", 1.1f}, {"精英", 1.2f}, {"队长", 1.4f}, {"首领", 1.6f}, {"元帅", 2.0f},
};

// Crit, combo, pursuit, dodge, block, crit damage, heal on hit, reflect.
struct CapRow {
    const char* type;
    std::array<int, 8> caps;
};
const CapRow kCapRows[] = {
    {"首领", {50, 50, 50, 50, 50, 150, 120, 200}},
    {"队长", {60, 60, 60, 55, 60, 180, 150, 300}},
    {"元帅", {70, 70, 70, 60, 70, 250, 200, 400}},
};
constexpr std::array<int, 8> kOtherCaps = {40, 40, 40, 40, 40, 100, 100, 150};

}  // namespace

const GuaiWuTierRow* FindGuaiWuTierRow(const std::string& gType) {
    for (const GuaiWuTierRow& row : kTierRows)
        if (gType == row.type) return &row;
    return nullptr;
}

float GuaiWuSkillTierFactor(const std::string& gType) {
    for (const SkillFactorRow& row : kSkillFactors)
        if (gType == row.type) return row.factor;
    return 1.0f;
}

int GuaiWuTierCap(const std::string& gType, int shuXingType) {
    if (shuXingType < 0 || static_cast<std::size_t>(shuXingType) >= kOtherCaps.size()) return 0;
    const auto index = static_cast<std::size_t>(shuXingType);
    for (const CapRow& row : kCapRows)
        if (gType == row.type) return row.caps[index];
    return kOtherCaps[index];
}

}  // namespace rules
