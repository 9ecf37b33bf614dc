// The numbers that turn a catalogue skill into one scaled for its owner. Shared by the skill
// factory's files; callers outside the rules go through SkillManager.
#pragma once

#include <string>

#include "core/records/Skill.h"

namespace rules {

// "中" 1, "大" 2, "巨" 3; "小", "超" and any other word 0.
int SizeFactor(const std::string& chiCun);

// The strength an active skill's state of this type gets at a level; a type the table does
// not scale keeps catalogueVal.
float StateValueForLevel(const std::string& stateType, int level, float catalogueVal);

// The multiplier a passive is really built with: combat passives above 1.2 take 1.5, auras
// and the four chance passives always 1.2, everything else what was asked.
float PassiveMultiplier(const Skill::Skill_BeiDong_Base& base, float beilv);

// The template with every "&" replaced by the value text ("%" after it for percentages).
std::string PassiveDisplayName(const std::string& nameTemplate, float value, const std::string& valueType);

}  // namespace rules
