/*
 * Holds the elite group rows as constant arrays and hands them out as views that stay valid for
 * the whole program.
 */
#include "runs/MapJingYingZuTable.h"

namespace runs {
namespace {

// At scouting level 10 the first row needs a roll of at most 40.
constexpr JingYingZuRow kPrefixed[] = {
    {"奇怪的", 4, 2, "2,3,3,4,4,5", nullptr},
    {"诡异的", 3, 2, "3,4,4,5,5,6", nullptr},
    {"强大的", 2, 3, "4,5,5,6,6,7", nullptr},
    {"恐怖的", 1, 3, "5,6,6,7,7,8", nullptr},
};

constexpr JingYingZuRow kFixed[] = {
    {"藏宝地精", 2, 2, "2,3,3,4,4,5", "地精近战_藏宝打击者_60,地精法师_藏宝施法者_30,地精召唤_藏宝召唤者_10"},
    {"空间裂隙", 2, 3, "2,3,3,4,4,5", "奥元素_空间之灵_80,奥元素_空间主宰_20"},
};

}  // namespace

std::span<const JingYingZuRow> PrefixedJingYingZu() { return kPrefixed; }
std::span<const JingYingZuRow> FixedJingYingZu() { return kFixed; }

}  // namespace runs
