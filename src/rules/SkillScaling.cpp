#include "rules/SkillScaling.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "core/GameMath.h"
#include "rules/GuaiWuDetail.h"

namespace rules {

namespace {

bool OneOf(const std::string& word, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words)
        if (word == w) return true;
    return false;
}

bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// State strengths are kept to four decimals so that float noise (10.199999 for 10.2) never
// shows. Beyond the int range a float has no digits left at that place, so nothing changes.
float RoundTo4Places(double v) {
    const double scaled = v * 10000.0;
    if (!(std::fabs(scaled) < 2147483647.0)) return static_cast<float>(v);
    return static_cast<float>(GameMath::RoundToInt(scaled) / 10000.0);
}

// Each formula keeps the precision it is tuned in: most run in float, the chance states in
// double. Either way the stored strengths are whole tenths for every level.
double StateFormula(const std::string& type, int level, bool& scaled) {
    const float lf = static_cast<float>(level);
    scaled = true;
    if (type == "失血") return (lf / 50.0f + 1.0f) * 10.0f;
    if (type == "恢复") return (lf / 50.0f + 1.0f) * 20.0f;
    if (OneOf(type, {"连击", "追击", "暴击", "击回", "格挡", "闪避"})) return static_cast<double>(level) / 10.0 * 3.0 + 5.0;
    if (type == "反伤") return static_cast<double>(level) + 5.0;
    // The arcane buffs scale like their twins of the other schools; left at 0 they would
    // be buffs that do nothing.
    if (OneOf(type, {"物伤", "自然伤", "暗伤", "火伤", "冰伤", "奥伤", "神圣伤", "暴伤", "物抗", "自然抗", "暗抗", "火抗",
                     "冰抗", "奥抗", "暴抗"}))
        return (lf / 10.0f + 1.0f) * 10.0f;
    if (type == "冰盾") return (lf / 10.0f + 1.0f) * 40.0f;
    if (type == "神圣护盾") return (lf / 10.0f + 1.0f) * 30.0f;
    if (type == "气力恢复") return lf / 10.0f + 5.0f;
    scaled = false;
    return 0.0;
}

}  // namespace

int SizeFactor(const std::string& chiCun) {
    if (chiCun == "中") return 1;
    if (chiCun == "大") return 2;
    if (chiCun == "巨") return 3;
    return 0;
}

float StateValueForLevel(const std::string& stateType, int level, float catalogueVal) {
    bool scaled = false;
    const double v = StateFormula(stateType, level, scaled);
    return scaled ? RoundTo4Places(v) : catalogueVal;
}

float PassiveMultiplier(const Skill::Skill_BeiDong_Base& base, float beilv) {
    if (beilv > 1.2f && base.SType == "战斗") return 1.5f;
    const std::string& name = base.SkillName;
    if (EndsWith(name, "光环") || OneOf(name, {"暴击机率提高&", "连击提高&", "格挡提高&", "躲闪提高&"})) return 1.2f;
    return beilv;
}

std::string PassiveDisplayName(const std::string& nameTemplate, float value, const std::string& valueType) {
    std::string valueText = GameMath::FormatG7(value);
    if (valueType == "百分比") valueText += "%";
    return FillNameTemplate(nameTemplate, valueText);
}

}  // namespace rules
