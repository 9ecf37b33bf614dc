// Colours and small texts of the player's rich text.
#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_map>

#include "core/ChineseChars.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/HtmlColor.h"

namespace {

struct WordColour {
    std::string_view word;
    std::string_view colour;
};

constexpr std::string_view kPinZhiColours[] = {"black", "#006000", "#0000C6", "#9400D3", "#EE4000"};

constexpr WordColour kGuaiWuTypeColours[] = {
    {"普通", "#5B5B5B"}, {"银英", "#006000"}, {"精英", "blue"},
    {"首领", "#A020F0"}, {"元帅", "red"},     {"队长", "#A23400"},
};

// Attributes: red when the value is below 0, else green.
constexpr std::string_view kAttributeWords[] = {
    "物伤", "自然伤", "火伤", "奥伤", "冰伤", "暗伤", "神圣伤", "物抗", "自然抗", "火抗", "奥抗", "冰抗", "暗抗",
    "暴击", "暴伤",   "暴抗", "闪避", "格挡", "连击", "追击",   "击回", "反伤", "恢复", "气力恢复",
};
constexpr std::string_view kHarmfulEffects[] = {"自残", "虚弱", "疯狂", "抗拒", "恐惧", "禁锢", "昏迷"};
constexpr std::string_view kHelpfulEffects[] = {"隐觅",     "冰盾", "火盾", "闪电之盾", "神圣护盾",
                                                "镜像护盾", "无敌", "嘲讽", "亢奋"};

constexpr std::string_view kGood = "#006000";
constexpr std::string_view kBad = "red";

constexpr std::string_view kRomanNumerals[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ"};

enum class StateKind { Attribute, Harmful, Helpful, Bleeding };

// Every state of every combatant is coloured many times a fight, so the words are looked up in
// one table (a word in two lists keeps the kind of the first).
const std::unordered_map<std::string_view, StateKind>& StateKinds() {
    static const auto kinds = [] {
        std::unordered_map<std::string_view, StateKind> m;
        for (std::string_view w : kAttributeWords) m.emplace(w, StateKind::Attribute);
        for (std::string_view w : kHarmfulEffects) m.emplace(w, StateKind::Harmful);
        for (std::string_view w : kHelpfulEffects) m.emplace(w, StateKind::Helpful);
        m.emplace("失血", StateKind::Bleeding);
        return m;
    }();
    return kinds;
}

// The level colour: the first rule the player's level U meets against the shown level L.
std::string_view LevelColour(long long u, long long l) {
    if (u >= l + 5) return "#5B5B5B";
    if (u >= l + 2) return "#006030";
    if (u >= l - 2) return "blue";
    if (u >= l - 5) return "#842B00";
    return "red";
}

}  // namespace

std::string MyTool::GetColorByPinZhi(int pinZhi) {
    if (pinZhi < 1 || pinZhi > static_cast<int>(std::size(kPinZhiColours))) return {};
    return std::string(kPinZhiColours[pinZhi - 1]);
}

std::string MyTool::GetColorByGuaiWuType(const std::string& gType) {
    for (const WordColour& wc : kGuaiWuTypeColours) {
        if (wc.word == gType) return std::string(wc.colour);
    }
    return {};
}

std::string MyTool::GetColorByStateTypeAndVal(const std::string& statType, float statVal) {
    const auto it = StateKinds().find(statType);
    if (it == StateKinds().end()) return {};
    switch (it->second) {
        case StateKind::Attribute: return std::string(statVal < 0 ? kBad : kGood);
        case StateKind::Harmful: return std::string(kBad);
        case StateKind::Helpful: return std::string(kGood);
        case StateKind::Bleeding: return std::string(statVal > 0 ? kBad : kGood);
    }
    return {};
}

std::string MyTool::GetLevelShow(int currLevel) {
    // Without a player record (no slot started yet) the level shows as at the player's own.
    const auto& user = CunDangManager::currUserObj;
    const long long u = user ? user->ULevel : currLevel;
    const long long l = currLevel;
    const std::string shown = u < l - 10 ? "?" : std::to_string(currLevel);
    return "<color=" + std::string(LevelColour(u, l)) + ">L" + shown + "</color>";
}

std::string MyTool::GetStarByNanDu(int nanDu) {
    if (nanDu < 1 || nanDu > 5) return {};
    std::string stars;
    for (int i = 0; i < nanDu; ++i) stars += "☆";
    return stars;
}

std::string MyTool::GetRomNumByNum(int num) {
    if (num < 1 || num > static_cast<int>(std::size(kRomanNumerals))) return {};
    return std::string(kRomanNumerals[num - 1]);
}

std::optional<eng::Color> MyTool::ChangeColor(std::string_view color_str) {
    eng::Color c;
    if (!eng::ParseHtmlColor(color_str, c)) return std::nullopt;
    return c;
}

// Same effect as removing every match of "<[^>]+>|</[^>]+>": a "<" followed by at least one
// character and then ">" goes with everything between; a lone "<" or "<>" stays.
std::string MyTool::RemoveStripHtml(std::string_view strhtml) {
    std::string out;
    out.reserve(strhtml.size());
    std::size_t i = 0;
    while (i < strhtml.size()) {
        if (strhtml[i] == '<') {
            const std::size_t close = strhtml.find('>', i + 1);
            if (close == std::string_view::npos) break;
            if (close > i + 1) {
                i = close + 1;
                continue;
            }
        }
        out += strhtml[i++];
    }
    out.append(strhtml.substr(std::min(i, strhtml.size())));
    return out;
}

bool MyTool::IsChinese(char16_t c) { return c >= 0x4E00 && c <= 0x9FBB; }
bool MyTool::IsChinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FBB; }

std::string MyTool::CreateChineseWord(int count) {
    std::string word;
    for (int i = 0; i < count; ++i) {
        const int row = RollDianOne(ChineseChars::kFirstRow, ChineseChars::kLastRow);
        const int cell = RollDianOne(1, ChineseChars::CellCount(row));
        word += ChineseChars::Gb2312ToUtf8(row, cell);
    }
    return word;
}
