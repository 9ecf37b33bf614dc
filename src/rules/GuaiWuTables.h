// The numbers behind the monster rules: what each tier, size and race word is worth, and which
// attribute each passive key and raise word changes. A word outside a table finds no row, and
// each rule says what that means.
#pragma once

#include <string>
#include <vector>

#include "core/records/GuaiWu.h"

namespace rules {

// Tier scaling of the four tiers that share one formula ("元帅" has its own).
struct GuaiWuTierRow {
    const char* type;
    int xueBeiLv;      // HP multiplier
    int qiLiAdd;       // added stamina regeneration
    double gongXiShu;  // attack factor
    int fangAdd;       // added to each of the six defences
};
const GuaiWuTierRow* FindGuaiWuTierRow(const std::string& gType);

// The skill factor of a tier: 1.1 .. 2, and 1 for any other word.
float GuaiWuSkillTierFactor(const std::string& gType);

// The cap of attribute type 0..7 for a tier (the last column covers every other word);
// 0 outside the eight types.
int GuaiWuTierCap(const std::string& gType, int shuXingType);

struct GuaiWuRaceRow {
    const char* sort;
    int jingHunBase;   // taming essence before tier and size
    int naoLiangBase;  // brain capacity of a follower that is not small
    bool renXing;      // humanoid
};
const GuaiWuRaceRow* FindGuaiWuRaceRow(const std::string& gSort);

// Factors by word for the rewards, taming and deployment rules; `other` for a word not listed.
struct WordFactor {
    const char* word;
    double factor;
};
double FactorByWord(const std::vector<WordFactor>& table, const std::string& word, double other);
const std::vector<WordFactor>& JingYanTiXingFactors();    // experience reward by size
const std::vector<WordFactor>& JingYanTypeFactors();      // experience reward by tier
const std::vector<WordFactor>& XueNengTiXingFactors();    // HP and energy reward by size
const std::vector<WordFactor>& XueNengTypeFactors();      // HP and energy reward by tier
const std::vector<WordFactor>& JingHunTypeFactors();      // taming essence by tier
const std::vector<WordFactor>& JingHunTiXingFactors();    // taming essence by size
const std::vector<WordFactor>& NaoLiangTypeFactors();     // brain capacity by tier
const std::vector<WordFactor>& NaoLiangTiXingFactors();   // brain capacity by size

// An attribute of a monster named by a word (a passive key, a raise word).
struct GuaiWuField {
    const char* word;
    int GuaiWu::*field;
};
int GuaiWu::*FindGuaiWuField(const std::vector<GuaiWuField>& table, const std::string& word);
const std::vector<GuaiWuField>& BeiDongFirstPassFields();   // applied before HP regeneration
const std::vector<GuaiWuField>& BeiDongSecondPassFields();  // applied after it
const std::vector<GuaiWuField>& UserTiShengFields();        // the player's 13 body raises
const std::vector<GuaiWuField>& SuiCongTiShengFields();     // a follower's 14 bought raises

// The seven attacks and the six defences (crit resistance not among them), in the order the
// tier rules walk them.
const std::vector<int GuaiWu::*>& GuaiWuGongFields();
const std::vector<int GuaiWu::*>& GuaiWuFangFields();

// The passive that lowers every active skill's cool-down.
inline constexpr const char* kJiNengCDJianShao = "技能CD减少&";

}  // namespace rules
