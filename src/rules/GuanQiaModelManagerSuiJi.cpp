// Random stages of exploration points: a weight table read from the point's distribution,
// filled into waves by repeated weighted picks.
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/GuanQiaModelManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"

namespace {

using FenBu = GuanQiaModel::GuaiWuFenBuModel;
using Wave = GuanQiaModel::GuanQiaRecordModel;

std::vector<std::string> SplitAt(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A whole number with optional surrounding blanks and a leading sign, inside the int range.
std::optional<int> ParseWholeNumber(std::string_view t) {
    while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return std::nullopt;
    long long v = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// Pieces are "key_shown name_weight"; the first piece of a key wins, whatever its weight.
// A piece without all three parts, or whose weight is no number, is left out.
OrderedDict<int> ReadWeightTable(const std::string& guaiWuFenBu) {
    OrderedDict<int> table;
    for (const std::string& piece : SplitAt(guaiWuFenBu, ',')) {
        const std::vector<std::string> parts = SplitAt(piece, '_');
        if (parts.size() < 3) continue;
        const std::optional<int> weight = ParseWholeNumber(parts[2]);
        if (!weight) continue;
        const std::string key = parts[0] + "_" + parts[1];
        if (!table.ContainsKey(key)) table.Set(key, *weight);
    }
    return table;
}

// The tier of the second roll by difficulty: the first band that reaches the roll. Difficulty
// 1 puts its elite at 1, below the silver elites; difficulty 4 has no normal monsters.
struct TierBand {
    int upTo;
    const char* tier;
};

const std::vector<TierBand>* BandsOf(int nanDu) {
    static const std::vector<std::vector<TierBand>> kBands = {
        {{1, "精英"}, {4, "银英"}, {100, "普通"}},
        {{1, "首领"}, {5, "银英"}, {34, "精英"}, {100, "普通"}},
        {{2, "首领"}, {7, "银英"}, {68, "精英"}, {100, "普通"}},
        {{4, "首领"}, {10, "银英"}, {100, "精英"}},
    };
    if (nanDu < 1 || nanDu > static_cast<int>(kBands.size())) return nullptr;
    return &kBands[static_cast<std::size_t>(nanDu - 1)];
}

std::optional<std::string> TierOf(int nanDu, int r2) {
    const std::vector<TierBand>* bands = BandsOf(nanDu);
    if (!bands) return std::nullopt;
    for (const TierBand& band : *bands)
        if (r2 <= band.upTo) return std::string(band.tier);
    return std::nullopt;
}

// A pick can succeed only when some running total reaches the lowest first roll.
bool CanEverDraw(const OrderedDict<int>& table, int nanDu) {
    if (!BandsOf(nanDu)) return false;
    long long total = 0;
    for (const auto& [key, weight] : table) {
        total += weight;
        if (total >= 1) return true;
    }
    return false;
}

// The map tables make at most 7 waves of at most 9 groups; a saved point beyond these is damaged,
// and is played at them rather than filling memory for ever.
constexpr int kMaxWaves = 20;
constexpr int kMaxWaveGroups = 20;

Ref<Wave> FillWave(GuanQiaModelManager& manager, int rOrder, int count, const OrderedDict<int>& table, int nanDu) {
    auto wave = New<Wave>();
    wave->ROrder = rOrder;
    wave->RGuaiWuFenBuList = NewList<Ref<FenBu>>();
    while (static_cast<long long>(wave->RGuaiWuFenBuList->size()) < count) {
        if (Ref<FenBu> group = manager.GetGuaiWuFenBuModelByTiaoJian(table, nanDu))
            wave->RGuaiWuFenBuList->push_back(std::move(group));
    }
    return wave;
}

}  // namespace

Ref<GuanQiaModel> GuanQiaModelManager::CreateGuanQiaModelBySuiJi(const std::string& guanQiaName, int gLevel, int nanDu,
                                                                 const std::string& boci,
                                                                 const std::string& guaiWuFenBu) {
    auto stage = New<GuanQiaModel>();
    stage->GuanQiaName = guanQiaName;
    stage->GuanQiaLevel = gLevel;
    stage->GuanQiaNanDu = nanDu;
    stage->GuanQiaRecordList = NewList<Ref<Wave>>();

    const OrderedDict<int> table = ReadWeightTable(guaiWuFenBu);
    if (table.empty()) return stage;
    const bool drawable = CanEverDraw(table, nanDu);

    const std::vector<std::string> waves = SplitAt(boci, ',');
    bool capped = false;
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const std::optional<int> count = ParseWholeNumber(waves[i]);
        if (!count || *count < 1) continue;
        const bool full = stage->GuanQiaRecordList->size() >= static_cast<std::size_t>(kMaxWaves);
        if (full || *count > kMaxWaveGroups) capped = true;
        if (full) break;
        // Filling a wave from such a table would ask for a group forever.
        if (!drawable) {
            eng::Log::Error("随机关卡《" + guanQiaName + "》无法抽取怪物（难度" + std::to_string(nanDu) +
                            "，分布“" + guaiWuFenBu + "”），关卡没有波次");
            stage->GuanQiaRecordList->clear();
            return stage;
        }
        stage->GuanQiaRecordList->push_back(
            FillWave(*this, static_cast<int>(i) + 1, std::min(*count, kMaxWaveGroups), table, nanDu));
    }
    if (capped) {
        eng::Log::Error("随机关卡《" + guanQiaName + "》的波次超出" + std::to_string(kMaxWaves) + "波、每波" +
                        std::to_string(kMaxWaveGroups) + "组，按上限生成");
    }
    return stage;
}

Ref<GuanQiaModel::GuaiWuFenBuModel> GuanQiaModelManager::GetGuaiWuFenBuModelByTiaoJian(const OrderedDict<int>& dic_fenbu,
                                                                                       int nanDu) {
    const int r1 = MyTool::RollDianOne(1, 100);
    const std::string* drawn = nullptr;
    long long total = 0;
    for (const auto& [key, weight] : dic_fenbu) {
        total += weight;
        if (total >= r1) {
            drawn = &key;
            break;
        }
    }
    const int r2 = MyTool::RollDianOne(1, 100);
    const std::optional<std::string> tier = TierOf(nanDu, r2);
    if (!drawn || !tier) return nullptr;

    const std::vector<std::string> parts = SplitAt(*drawn, '_');
    auto group = New<FenBu>();
    group->GName_Base = parts.at(0);
    group->GName = parts.size() > 1 ? parts[1] : std::string();
    group->GType = *tier;
    group->GCount = 1;
    group->GJiaCheng = 1.0f;
    return group;
}
