// The label of an exploration point in the region list and the point box.
#include <charconv>
#include <string_view>

#include "core/MyTool.h"
#include "runs/MapManager.h"

namespace {

struct TypeColour {
    std::string_view type;
    std::string_view colour;
};

constexpr TypeColour kTypeColours[] = {
    {"聚集点", "#003D79"},
    {"精英组", "#D94600"},
    {"副本", "#3A006F"},
    {"传送阵", "#FF00FF"},
};

std::string_view ColourOfType(std::string_view type) {
    for (const TypeColour& c : kTypeColours)
        if (c.type == type) return c.colour;
    return {};
}

// A wave as the save file holds it: an int, blanks around it and a sign allowed. Anything else,
// an int out of range included, is no wave.
long long WaveGroups(std::string_view piece) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = piece.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return 0;
    piece = piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1);
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    if (ec != std::errc() || end != piece.data() + piece.size()) return 0;
    return v;
}

// Summed wide: a damaged file must not wrap the count round to a plausible number.
long long GroupCount(std::string_view boCi) {
    long long total = 0;
    for (std::size_t start = 0;;) {
        const std::size_t comma = boCi.find(',', start);
        total += WaveGroups(boCi.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return total;
        start = comma + 1;
    }
}

}  // namespace

std::string MapManager::GetOneTanSuoObj_SaveShowName(const Ref<Map::TanSuoObj_Save>& currTanSuo) {
    if (!currTanSuo) return {};
    const Map::TanSuoObj_Save& p = *currTanSuo;
    const long long groups = GroupCount(p.QBoCi.str());
    const std::string count = groups > 0 ? std::to_string(groups) : "??";
    return "<color=" + std::string(ColourOfType(p.TType.str())) + ">" + p.TName + MyTool::GetRomNumByNum(p.QNanDu) +
           " [<color=blue>" + count + "</color>]</color>";
}
