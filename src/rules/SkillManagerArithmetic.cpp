// The battle's numbers for timed states and damage mitigation. Pure: they read the caster's
// and the receiver's monster records and write nothing.
#include <climits>
#include <string>

#include "core/GameMath.h"
#include "core/MyTool.h"
#include "core/records/GuaiWu.h"
#include "rules/SkillManager.h"

namespace {

// A combatant whose monster is not set yet (or a missing combatant) has no level and no
// attributes; that is safer for a running fight than stopping it.
const GuaiWu& MonsterOf(const Ref<FireModel>& f) {
    static const GuaiWu kNone{};
    return f && f->FGuaiWuObj ? *f->FGuaiWuObj : kNone;
}

// Sums run wide and are clamped back, so extreme attributes cannot overflow.
int Clamp(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

long long Level(const GuaiWu& g) { return g.GLevel; }

// The school DoTs: attack of the school plus a level share, reduced by the receiver's
// resistance of that school. No floor here: a weak poison may tick for less than 5.
int SchoolDot(int gong, int level, int fang) {
    return SkillManager::GetKangXingXiuZhengValue(Clamp(static_cast<long long>(gong) + level / 3 + 5), fang);
}

// A resistance of -100 would divide by zero and anything below it turn a hit into a heal;
// the divisor stops where a resistance of -99 puts it.
constexpr double kMinResistanceDivisor = 0.01;

}  // namespace

int SkillManager::GetStateHuiFuValueByTiaoJian(const std::string& statName, const Ref<FireModel>& currFireModel_gong) {
    const GuaiWu& g = MonsterOf(currFireModel_gong);
    const long long base = Level(g) / 2 + 10;
    if (statName == "恢复") return Clamp(base + g.GGong_shensheng);
    if (statName == "回春" || statName == "愈合") return Clamp(base + g.GGong_ziran);
    return Clamp(base);
}

int SkillManager::GetStateShangHaiValueByTiaoJian(const Ref<Skill::SkillState>& currState,
                                                  const Ref<FireModel>& currFireModel_gong,
                                                  const Ref<FireModel>& currFireModel_shou) {
    if (!currState) return 0;
    const GuaiWu& gong = MonsterOf(currFireModel_gong);
    const GuaiWu& shou = MonsterOf(currFireModel_shou);
    const std::string& name = currState->StateName;
    if (name == "中毒" || name == "月火") return SchoolDot(gong.GGong_ziran, gong.GLevel, shou.GFang_ziran);
    if (name == "腐蚀" || name == "痛") return SchoolDot(gong.GGong_an, gong.GLevel, shou.GFang_an);
    if (name == "灼伤") return SchoolDot(gong.GGong_huo, gong.GLevel, shou.GFang_huo);
    if (name == "流血") {
        const long long v = static_cast<long long>(gong.GGong_wuli) + Level(gong) / 3 - shou.GFang_wuli / 2 + 5;
        return v > 4 ? Clamp(v) : MyTool::RollDianOne(1, 5);
    }
    return 0;
}

int SkillManager::GetKangXingXiuZhengValue(int val_shanghai, int val_kangxing) {
    double divisor = static_cast<double>(val_kangxing) / 100.0 + 1.0;
    if (divisor < kMinResistanceDivisor) divisor = kMinResistanceDivisor;
    return GameMath::RoundToInt(static_cast<double>(val_shanghai) / divisor);
}

int SkillManager::GetHuJiaXiuZhengValue(int val_shanghai, int val_hujia) {
    const long long v = static_cast<long long>(val_shanghai) - val_hujia / 2;
    return v > 4 ? Clamp(v) : MyTool::RollDianOne(1, 5);
}

int SkillManager::GetStateHuDunValueByTiaoJian(const std::string& statName, const Ref<FireModel>& currFireModel_gong) {
    const GuaiWu& g = MonsterOf(currFireModel_gong);
    if (statName == "冰盾") return Clamp(Level(g) + 4LL * g.GGong_bing + 10);
    if (statName == "神圣护盾") return Clamp(3LL * g.GGong_shensheng + Level(g) + 10);
    return Clamp(Level(g) + 10);
}

int SkillManager::GetStateKangXingValueByTiaoJian(const std::string& statType, const Ref<FireModel>& currFireModel_gong) {
    const GuaiWu& g = MonsterOf(currFireModel_gong);
    if (statType == "物抗") return Clamp(Level(g) / 3 + 3);
    // An arcane resistance buff is worth what the other schools' buffs are.
    if (statType == "自然抗" || statType == "暗抗" || statType == "火抗" || statType == "冰抗" || statType == "奥抗")
        return Clamp(Level(g) / 2 + 5);
    if (statType == "暴抗") return Clamp(Level(g) + 5);
    return 0;
}
