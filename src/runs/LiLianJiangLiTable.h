// The tables of the training reward choice: the 21 bonuses a won fight may offer (besides
// taking the boss) and the trainee attributes the gathered bonus keys raise at a rebuild.
#pragma once

#include <span>

#include "core/records/GuaiWu.h"

namespace lilian {

// How a chosen bonus takes effect.
enum class JiangLiKind {
    BossGong,     // a share of each of the boss's seven attacks
    BossFang,     // a share of each of the boss's six defences
    BossXue,      // a share of the boss's maximum HP
    Add,          // the value goes to one gathered key
    RongLiang,    // party capacity
    JingYanBeiLv, // the run's parameters, by the value in hundredths
    HuiFu,
    ZheKou,       // lowered
    LiLianBiBeiLv,
    ShuXing,
};

struct JiangLiBonus {
    const char* key;   // "!" stands for the value, "&" for the boss's name
    int min, max;      // drawn with both bounds; min == max is fixed, without a draw
    JiangLiKind kind;
    const char* target;  // the gathered key of an Add bonus
};
std::span<const JiangLiBonus> JiangLiBonuses();

// Gathered key -> the attribute it raises; "技能CD" and "生命恢复量" are handled apart.
struct JiangLiShuXing {
    const char* key;
    int GuaiWu::*field;
};
std::span<const JiangLiShuXing> JiangLiShuXings();
// The boss attacks and defences a share is taken of, in the order of their keys.
std::span<const JiangLiShuXing> JiangLiBossGong();
std::span<const JiangLiShuXing> JiangLiBossFang();

}  // namespace lilian
