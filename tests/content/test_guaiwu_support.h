// Shared helpers of the monster-kind tests: lookups through the factory and a generic view of
// a kind's numbers by column name, so tables of expected values can name columns directly.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/GuaiWuManager.h"
#include "test_catalogue_util.h"

namespace guaiwutest {

using Kind = Ref<GuaiWu::GuaiWu_Base>;

inline Kind Lookup(const Str& key) { return GuaiWuManager::GetGuaiWu_BaseByName(key); }

// A kind the test relies on: a missing one fails the test and reads as a blank record.
inline Kind Get(const std::string& key) {
    if (Kind kind = Lookup(key)) return kind;
    ADD_FAILURE() << "no kind " << key;
    auto blank = New<GuaiWu::GuaiWu_Base>();
    blank->GSkillNameList_BeiDong = NewList<Str>();
    blank->GSkillNameList_ZhuDong = NewList<Str>();
    return blank;
}

// Every int and float column by name, in declaration order.
inline std::map<std::string, double> Numbers(const GuaiWu::GuaiWu_Base& kind) {
    std::map<std::string, double> out;
    GuaiWu::GuaiWu_Base::VisitFields(kind, [&](const char* name, const auto& value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_arithmetic_v<T>) out[name] = static_cast<double>(value);
    });
    return out;
}

inline std::map<std::string, double> NonZeroNumbers(const GuaiWu::GuaiWu_Base& kind) {
    std::map<std::string, double> out;
    for (const auto& [name, value] : Numbers(kind))
        if (value != 0) out[name] = value;
    return out;
}

inline std::vector<std::string> Names(const List<Str>& list) {
    std::vector<std::string> out;
    if (list)
        for (const Str& s : *list) out.push_back(s.str());
    return out;
}

using cataloguetest::Split;

// Every kind key by family and size; the generic kinds have neither.
using KindGrid = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::vector<std::string>>>>>;

inline const KindGrid& Grid() {
    static const KindGrid grid = {
        {"野兽", {{"小", {"秃鹫", "蛇", "螃蟹"}},
                  {"中", {"蝙蝠", "野猪", "风蛇", "翼手龙", "狼", "龟", "蜘蛛", "蜥蜴", "虎", "猩猩", "蝎子",
                          "豹"}},
                  {"大", {"熊", "陆行鸟", "剑龙", "鳄鱼"}},
                  {"巨", {"巨型蝎子", "长颈龙", "熔岩犬", "多头蛇", "迅猛龙"}}}},
        {"其它", {{"小", {"毒爆虫", "花", "圣甲虫"}},
                  {"中", {"异种爬虫", "萨特远程", "野猪人召唤", "狮鹫", "野猪人法师", "枭兽", "娜迦近战",
                          "软泥怪", "树人", "娜迦法师", "树妖", "异种飞虫", "野猪人近战", "异种虫母",
                          "穴居人近战", "萨特近战", "失落者", "萨特法师", "穴居人法师"}},
                  {"大", {"娜迦首领", "腐肉虫"}},
                  {"巨", {"维希度斯", "巨型虫人", "巨型异种", "黑耀石", "狗头巨人", "虫人卫兵", "巨型钳子人",
                          "巨型软泥怪", "巨型蜈蚣", "巨树"}}}},
        {"亡灵", {{"中", {"亡灵巨魔", "鬼魂", "毒爆僵尸", "亡灵犬", "骷髅法师", "僵尸", "骷髅", "食尸鬼",
                          "巫妖", "骷髅医师", "亡灵战马", "亡灵蜘蛛", "石像鬼", "死亡骑士"}},
                  {"大", {"憎恶", "构造体"}}}},
        {"元素", {{"中", {"暗元素", "奥元素", "剧毒水元素", "风元素", "土元素", "水元素", "火元素"}},
                  {"大", {"土元素首领", "火元素首领", "沼泽兽"}},
                  {"巨", {"巨石首领", "拉格纳罗斯"}}}},
        {"人类", {{"中", {"血色十字军牧师", "迪菲亚法师", "血帆海盗近战", "人类英雄", "人类农民",
                          "血帆海盗术士", "血色十字军法师", "血色十字军骑士", "血色十字军近战", "人类药师",
                          "迪菲亚近战"}}}},
        {"恶魔", {{"小", {"小鬼", "献祭小鬼"}},
                  {"中", {"地狱野猪", "魅魔", "地狱犬"}},
                  {"大", {"地狱卫士", "地狱火", "恐惧魔王"}},
                  {"巨", {"巨型恶魔"}}}},
        {"龙类", {{"小", {"雏龙"}},
                  {"大", {"龙人近战", "青铜龙兽", "龙人法师", "红色龙兽"}},
                  {"巨", {"龙兽首领", "毒龙", "巨龙首领", "火龙"}}}},
        {"兽人", {{"中", {"兽人召唤师2", "兽人猎人", "兽人战士", "兽人苦工", "兽人法师", "兽人召唤师"}}}},
        {"机械", {{"小", {"机械自爆"}},
                  {"大", {"机械近战", "超能战士样品", "机械傀儡"}}}},
        {"食人魔", {{"大", {"食人魔近战", "食人魔术士", "食人魔法师", "食人魔萨满"}}}},
        {"豺狼人", {{"中", {"豺狼人近战", "豺狼人法师", "豺狼人医师"}}}},
        {"矮人", {{"中", {"矮人近战", "矮人工兵", "矮人火枪"}}}},
        {"地精", {{"小", {"地精近战", "地精召唤", "地精法师"}}}},
        {"巨魔", {{"中", {"巨魔战士", "巨魔巫医", "巨魔猎人"}}}},
        {"狗头人", {{"小", {"狗头人近战", "狗头人法师"}}}},
        {"鱼人", {{"小", {"鱼人法师", "鱼人近战"}}}},
        {"暗夜精灵", {{"中", {"精灵射手", "精灵近战"}}}},
        {"狼人", {{"中", {"狼人"}}}},
        {"侏儒", {{"小", {"麻风侏儒"}}}},
        {"雪人", {{"大", {"雪人"}}}},
        {"牛头人", {{"大", {"牛头人近战"}}}},
        {"", {{"", {"通用猎人", "通用法师", "通用牧师", "通用骑士", "通用战士", "通用术士", "通用盗贼",
                    "通用德鲁伊", "通用萨满"}}}},
    };
    return grid;
}

// The 160 kinds, each looked up by its bare key; a key that names no kind fails the test and is
// left out, so callers may use every record they get.
inline std::vector<Kind> AllKinds() {
    std::vector<Kind> kinds;
    for (const auto& [family, bySize] : Grid())
        for (const auto& [size, keys] : bySize)
            for (const std::string& key : keys) {
                if (Kind kind = Lookup(key)) kinds.push_back(kind);
                else ADD_FAILURE() << "no kind " << key;
            }
    return kinds;
}

}  // namespace guaiwutest
