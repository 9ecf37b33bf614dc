// The monster-kind table as a whole: every key of the family-by-size grid, the value profile of
// each size, the column totals, the family templates and the part-drop lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "content/GuaiWuKinds.h"
#include "content/Tables.h"
#include "test_guaiwu_support.h"

namespace {

using namespace guaiwutest;

std::vector<double> Column(const std::vector<Kind>& kinds, const std::string& column) {
    std::vector<double> values;
    for (const Kind& kind : kinds) values.push_back(Numbers(*kind).at(column));
    return values;
}

std::vector<Kind> OfSize(const std::vector<Kind>& kinds, const std::string& size) {
    std::vector<Kind> out;
    for (const Kind& kind : kinds)
        if (kind->GTiXing == size) out.push_back(kind);
    return out;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int CountOf(const std::vector<double>& values, double value) {
    return static_cast<int>(std::count(values.begin(), values.end(), value));
}

int NonZero(const std::vector<double>& values) {
    return static_cast<int>(values.size()) - CountOf(values, 0);
}

TEST(GuaiWuTable, EveryKeyOfTheGridBuildsItsFamilyAndSize) {
    std::set<std::string> keys;
    for (const auto& [family, bySize] : Grid())
        for (const auto& [size, names] : bySize)
            for (const std::string& key : names) {
                SCOPED_TRACE(key);
                keys.insert(key);
                const Kind kind = Lookup(key);
                ASSERT_TRUE(kind);
                EXPECT_EQ(kind->GName, key);
                EXPECT_EQ(kind->GSort, family);
                EXPECT_EQ(kind->GTiXing, size);
            }
    EXPECT_EQ(keys.size(), 160u);

    std::vector<std::string> tableKeys;
    for (const content::GuaiWuKindRow& row : content::GuaiWuKindTable()) tableKeys.push_back(row.name);
    EXPECT_EQ(std::set<std::string>(tableKeys.begin(), tableKeys.end()), keys);
    EXPECT_EQ(tableKeys.size(), 160u);  // no key twice
}

struct Spread {
    double min, max, median;
};

TEST(GuaiWuTable, ValuesKeepTheProfileOfTheirSize) {
    const std::vector<Kind> all = AllKinds();
    // range and median of the columns that (nearly) every kind sets
    const std::map<std::string, std::map<std::string, Spread>> dense = {
        {"GXue", {{"小", {76, 125, 83.5}}, {"中", {82, 200, 114.5}}, {"大", {132, 230, 166}},
                {"巨", {195, 300, 257.5}}, {"", {89, 127, 106}}}},
        {"GQiLi_add", {{"小", {6, 13, 8}}, {"中", {7, 15, 10}}, {"大", {10, 20, 13}},
                     {"巨", {12, 20, 15}}, {"", {10, 14, 10}}}},
        {"GChengZhang", {{"小", {1, 1.09, 1.045}}, {"中", {1, 1.2, 1.04}}, {"大", {1.01, 1.5, 1.04}},
                       {"巨", {1.03, 2, 1.05}}, {"", {1.05, 1.05, 1.05}}}},
        {"GGong_wuli", {{"小", {0, 8, 5}}, {"中", {0, 12, 6}}, {"大", {0, 12, 9}},
                      {"巨", {0, 17, 14}}, {"", {0, 10, 6}}}},
        {"GFang_wuli", {{"小", {3, 7, 5}}, {"中", {4, 10, 7}}, {"大", {5, 14, 8}},
                      {"巨", {10, 18, 15}}, {"", {5, 9, 6}}}},
    };
    // the non-zero values of the sparse columns, value to number of kinds
    const std::map<std::string, std::map<std::string, std::map<int, int>>> sparse = {
        {"GGong_ziran", {{"小", {{7, 2}, {9, 1}, {10, 1}}},
                       {"中", {{5, 4}, {6, 5}, {7, 4}, {8, 4}, {12, 2}, {13, 1}}},
                       {"大", {{5, 1}, {7, 1}, {8, 3}}},
                       {"巨", {{10, 3}, {12, 1}, {14, 3}, {15, 2}, {17, 5}, {19, 1}}},
                       {"", {{5, 1}, {7, 1}, {9, 1}}}}},
        {"GGong_an", {{"中", {{5, 3}, {6, 3}, {7, 7}, {8, 2}}},
                    {"大", {{7, 2}, {8, 2}, {11, 1}, {13, 1}}},
                    {"巨", {{10, 1}, {14, 1}, {17, 3}}},
                    {"", {{7, 1}, {9, 1}}}}},
        {"GGong_huo", {{"小", {{5, 1}, {6, 2}, {7, 2}, {8, 1}}},
                     {"中", {{6, 2}, {7, 1}, {8, 2}}},
                     {"大", {{7, 3}, {8, 3}, {10, 1}, {12, 1}, {14, 1}}},
                     {"巨", {{10, 1}, {12, 2}, {14, 1}, {17, 1}, {18, 1}}},
                     {"", {{7, 1}}}}},
        {"GGong_bing", {{"小", {{7, 1}}},
                      {"中", {{5, 1}, {6, 2}, {7, 3}, {8, 2}, {10, 1}}},
                      {"大", {{6, 1}, {7, 1}, {8, 2}}},
                      {"巨", {{10, 1}, {13, 1}}},
                      {"", {{7, 1}}}}},
        {"GGong_ao", {{"中", {{7, 1}}},
                    {"大", {{8, 2}}},
                    {"巨", {{10, 1}, {12, 1}, {17, 2}}}}},
        {"GGong_shensheng", {{"中", {{7, 1}, {8, 2}, {10, 1}}},
                           {"大", {{10, 1}}},
                           {"", {{7, 2}}}}},
        {"GFang_ziran", {{"小", {{10, 1}}},
                       {"中", {{14, 3}, {50, 1}}},
                       {"大", {{8, 2}, {10, 1}, {50, 1}}},
                       {"巨", {{10, 6}, {12, 1}, {14, 2}, {16, 4}}}}},
        {"GFang_an", {{"中", {{5, 1}, {6, 1}, {20, 1}, {30, 2}}},
                    {"大", {{8, 2}, {20, 1}}},
                    {"巨", {{10, 1}, {12, 1}, {15, 1}}}}},
        {"GFang_huo", {{"大", {{8, 2}, {20, 1}}},
                     {"巨", {{10, 1}, {18, 1}}}}},
        {"GFang_bing", {{"中", {{20, 2}}},
                      {"大", {{8, 2}, {50, 1}}},
                      {"巨", {{10, 1}, {14, 1}}}}},
        {"GFang_ao", {{"大", {{8, 2}, {12, 1}}},
                    {"巨", {{10, 1}, {12, 1}}}}},
        {"GFang_baoji", {{"大", {{8, 2}, {10, 1}}},
                       {"巨", {{10, 1}, {12, 1}}}}},
        {"GBaoJi", {{"小", {{5, 1}, {10, 1}}},
                  {"中", {{5, 3}, {10, 18}, {20, 3}}},
                  {"大", {{15, 4}, {20, 2}, {30, 1}}},
                  {"巨", {{10, 3}, {20, 4}}}}},
        {"GBaoJiShangHai", {{"中", {{20, 4}}},
                          {"大", {{10, 2}, {30, 1}}},
                          {"巨", {{20, 3}}}}},
        {"GLianJi", {{"小", {{5, 2}, {10, 1}}},
                   {"中", {{4, 3}, {5, 5}, {8, 1}, {10, 1}, {20, 4}}},
                   {"大", {{10, 3}}},
                   {"巨", {{10, 2}, {20, 2}}}}},
        {"GZhuiJi", {{"小", {{10, 1}}},
                   {"中", {{5, 2}, {10, 11}, {12, 1}, {20, 2}, {30, 4}, {50, 1}}},
                   {"大", {{10, 3}}},
                   {"巨", {{10, 1}, {12, 1}, {20, 2}}}}},
        {"GJiHui", {{"中", {{5, 3}, {10, 1}, {20, 4}, {30, 1}}},
                  {"巨", {{20, 1}}}}},
        {"GFanShang", {{"小", {{15, 2}}},
                     {"中", {{5, 1}, {10, 3}, {15, 3}}},
                     {"大", {{5, 1}, {10, 1}, {15, 1}}},
                     {"巨", {{10, 2}}}}},
        {"GGeDang", {{"小", {{5, 1}, {10, 1}, {15, 1}}},
                   {"中", {{10, 27}, {15, 3}, {20, 1}, {30, 1}}},
                   {"大", {{10, 6}, {15, 2}, {20, 3}}},
                   {"巨", {{10, 3}, {20, 2}, {30, 1}}}}},
        {"GShanBi", {{"小", {{5, 1}, {6, 3}, {10, 4}, {30, 1}}},
                   {"中", {{5, 13}, {10, 7}, {15, 2}, {20, 3}, {30, 1}}},
                   {"大", {{10, 1}}},
                   {"巨", {{10, 3}, {20, 6}}}}},
    };
    for (const std::string size : {"小", "中", "大", "巨", ""}) {
        SCOPED_TRACE("size " + size);
        const std::vector<Kind> kinds = OfSize(all, size);
        for (const auto& [column, bySize] : dense) {
            const std::vector<double> v = Column(kinds, column);
            const Spread& want = bySize.at(size);
            EXPECT_DOUBLE_EQ(*std::min_element(v.begin(), v.end()), float(want.min)) << column;
            EXPECT_DOUBLE_EQ(*std::max_element(v.begin(), v.end()), float(want.max)) << column;
            EXPECT_NEAR(Median(v), want.median, 1e-6) << column;
        }
        for (const auto& [column, bySize] : sparse) {
            std::map<int, int> got;
            for (double value : Column(kinds, column))
                if (value != 0) ++got[static_cast<int>(value)];
            const auto it = bySize.find(size);
            const std::map<int, int> want = it == bySize.end() ? std::map<int, int>() : it->second;
            EXPECT_EQ(got, want) << column;
        }
    }
}

TEST(GuaiWuTable, ColumnTotalsOverAllKinds) {
    const std::vector<Kind> all = AllKinds();
    struct Total {
        const char* column;
        int min, max, nonZero;
    };
    const std::vector<Total> totals = {
        {"GXue", 76, 300, 160},         {"GQiLi_add", 6, 20, 160},     {"GGong_wuli", 0, 17, 136},
        {"GGong_ziran", 0, 19, 47},     {"GGong_an", 0, 17, 28},       {"GGong_huo", 0, 18, 27},
        {"GGong_bing", 0, 13, 17},      {"GGong_ao", 0, 17, 7},        {"GGong_shensheng", 0, 10, 7},
        {"GFang_wuli", 3, 18, 160},     {"GFang_ziran", 0, 50, 22},    {"GFang_an", 0, 30, 11},
        {"GFang_huo", 0, 20, 5},        {"GFang_bing", 0, 50, 7},      {"GFang_ao", 0, 12, 5},
        {"GFang_baoji", 0, 12, 5},      {"GBaoJi", 0, 30, 40},         {"GBaoJiShangHai", 0, 30, 10},
        {"GLianJi", 0, 20, 24},         {"GZhuiJi", 0, 50, 29},        {"GJiHui", 0, 30, 10},
        {"GMuBiaoEWai", 0, 0, 0},       {"GFanShang", 0, 15, 14},      {"GGeDang", 0, 30, 52},
        {"GShanBi", 0, 30, 45},
    };
    for (const Total& t : totals) {
        const std::vector<double> v = Column(all, t.column);
        EXPECT_EQ(*std::min_element(v.begin(), v.end()), t.min) << t.column;
        EXPECT_EQ(*std::max_element(v.begin(), v.end()), t.max) << t.column;
        EXPECT_EQ(NonZero(v), t.nonZero) << t.column;
    }
    EXPECT_EQ(CountOf(Column(all, "GQiLi_add"), 10), 42);
    EXPECT_EQ(Get("狗头人法师")->GXue, 76);
    EXPECT_EQ(Get("巨龙首领")->GXue, 300);

    const std::map<std::string, std::set<int>> valueSets = {
        {"GBaoJi", {0, 5, 10, 15, 20, 30}}, {"GBaoJiShangHai", {0, 10, 20, 30}}, {"GFanShang", {0, 5, 10, 15}}};
    for (const auto& [column, want] : valueSets) {
        std::set<int> got;
        for (double value : Column(all, column)) got.insert(static_cast<int>(value));
        EXPECT_EQ(got, want) << column;
    }
}

TEST(GuaiWuTable, GrowthFactors) {
    const std::vector<Kind> all = AllKinds();
    std::map<float, int> got;
    std::set<std::string> flat, steep;
    for (const Kind& kind : all) {
        ++got[kind->GChengZhang];
        if (kind->GChengZhang == 1.0f) flat.insert(kind->GName);
        if (kind->GChengZhang > 1.1f) steep.insert(kind->GName);
    }
    const std::map<float, int> want = {{1.0f, 6},  {1.01f, 3},  {1.02f, 14}, {1.03f, 15}, {1.04f, 43},
                                       {1.05f, 31}, {1.06f, 15}, {1.07f, 19}, {1.08f, 7},  {1.09f, 1},
                                       {1.2f, 1},  {1.3f, 1},   {1.5f, 2},   {1.8f, 1},   {2.0f, 1}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(flat, (std::set<std::string>{"蝙蝠", "风蛇", "蛇", "花", "机械自爆", "圣甲虫"}));
    EXPECT_EQ(steep, (std::set<std::string>{"巨龙首领", "龙兽首领", "青铜龙兽", "红色龙兽", "巨型蝎子", "蝎子"}));
    EXPECT_EQ(Get("巨龙首领")->GChengZhang, 2.0f);
}

TEST(GuaiWuTable, FamiliesThatShareOneSetOfNumbers) {
    using Values = std::map<std::string, double>;
    const Values element = {{"GXue", 136}, {"GQiLi_add", 10}, {"GChengZhang", 1.04f}, {"GFang_wuli", 7}};
    const std::vector<std::pair<const char*, Values>> elements = {
        {"暗元素", {{"GGong_an", 8}}},
        {"奥元素", {{"GGong_ao", 7}, {"GFanShang", 10}, {"GGeDang", 10}}},
        {"剧毒水元素", {{"GGong_bing", 8}}},
        {"风元素", {{"GGong_ziran", 8}}},
        {"土元素", {{"GGong_wuli", 8}, {"GFanShang", 10}, {"GGeDang", 10}}},
        {"水元素", {{"GGong_bing", 8}}},
        {"火元素", {{"GGong_huo", 8}}},
    };
    for (const auto& [key, own] : elements) {
        Values want = element;
        want.insert(own.begin(), own.end());
        EXPECT_EQ(NonZeroNumbers(*Get(key)), want) << key;
    }

    const Values troll = {{"GQiLi_add", 10}, {"GChengZhang", 1.04f}, {"GGong_wuli", 6}, {"GFang_wuli", 7},
                          {"GZhuiJi", 30},   {"GGeDang", 10},        {"GShanBi", 5}};
    const std::vector<std::pair<const char*, Values>> trolls = {
        {"巨魔战士", {{"GXue", 126}}}, {"巨魔巫医", {{"GXue", 106}, {"GGong_ziran", 6}}}, {"巨魔猎人", {{"GXue", 116}}}};
    for (const auto& [key, own] : trolls) {
        Values want = troll;
        want.insert(own.begin(), own.end());
        EXPECT_EQ(NonZeroNumbers(*Get(key)), want) << key;
    }

    const Values elf = {{"GQiLi_add", 11}, {"GChengZhang", 1.06f}, {"GGong_wuli", 7}, {"GFang_wuli", 6}, {"GShanBi", 20}};
    for (const auto& [key, xue] : std::vector<std::pair<const char*, int>>{{"精灵射手", 96}, {"精灵近战", 103}}) {
        Values want = elf;
        want["GXue"] = xue;
        EXPECT_EQ(NonZeroNumbers(*Get(key)), want) << key;
    }
}

TEST(GuaiWuTable, PartDropLists) {
    BaseManager::LoadBaseMessage();
    std::set<std::string> partTypes;
    for (const auto& part : *BaseManager::list_BuJianBase) partTypes.insert(part->BType);
    ASSERT_EQ(partTypes.size(), 16u);

    const std::set<std::string> emptyLists = {
        "维希度斯", "巨型虫人", "巨型异种", "黑耀石", "狗头巨人", "虫人卫兵", "巨型钳子人", "巨型软泥怪", "巨型蜈蚣",
        "花", "巨树", "圣甲虫", "憎恶", "亡灵犬", "构造体", "亡灵战马", "亡灵蜘蛛", "巨石首领", "拉格纳罗斯",
        "地狱卫士", "地狱火", "地狱野猪", "恐惧魔王", "巨型恶魔", "龙兽首领", "龙人近战", "毒龙", "青铜龙兽",
        "龙人法师", "红色龙兽", "巨龙首领", "火龙", "狼人"};
    ASSERT_EQ(emptyLists.size(), 33u);

    int nulls = 0;
    std::set<std::string> dropping, distinctLists;
    std::map<std::string, int> perType;
    for (const Kind& kind : AllKinds()) {
        const Str& drop = kind->GBuJian_DiaoLuo;
        const std::string key = kind->GName;
        if (drop.IsNull()) {
            ++nulls;
            continue;
        }
        if (drop.empty()) {
            EXPECT_TRUE(emptyLists.count(key)) << key;
            continue;
        }
        EXPECT_TRUE(kind->GSort == "野兽" || key == "机械自爆") << key;
        dropping.insert(key);
        distinctLists.insert(drop);
        const std::vector<std::string> types = Split(drop, ',');
        EXPECT_EQ(std::set<std::string>(types.begin(), types.end()).size(), types.size()) << key;
        EXPECT_TRUE(std::count(types.begin(), types.end(), "腺体")) << key;
        for (const std::string& type : types) {
            EXPECT_TRUE(partTypes.count(type)) << key << " " << type;
            ++perType[type];
        }
    }
    EXPECT_EQ(nulls, 102);
    EXPECT_EQ(dropping.size(), 25u);
    EXPECT_EQ(distinctLists.size(), 14u);
    const std::map<std::string, int> want = {{"腺体", 25}, {"牙", 17}, {"心脏", 17}, {"胃", 17}, {"肌腱", 16},
                                             {"皮", 15},   {"脚", 15}, {"眼睛", 15}, {"大脑", 14}, {"尾巴", 6},
                                             {"爪", 5},    {"角", 4},  {"壳", 4},   {"翅膀", 4},  {"钳子", 3},
                                             {"尖刺", 2}};
    EXPECT_EQ(perType, want);
}

}  // namespace
