// One use of an active skill by this combatant against one target: the skill value with the
// critical roll, then the ally effect or the enemy hit pipeline.
#include <algorithm>
#include <exception>

#include "battle/FireBounds.h"
#include "battle/FireModelManager.h"
#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "rules/GuaiWuDetail.h"
#include "rules/SkillManager.h"

namespace {

using MyTool = ::MyTool;

int H(float x) { return MyTool::RoundToInt(x); }
int Hd(double x) { return MyTool::RoundToInt(x); }
int Roll(int a, int b) { return MyTool::RollDianOne(a, b); }

// Returns null for 神圣 and for any unlisted school. SkillValue relies on that null: it adds
// GGong_shensheng for 神圣 and leaves the skill's own value unchanged for the others.
const char* AttackAttr(const std::string& school) {
    if (school == "物理") return "物伤";
    if (school == "自然") return "自然伤";
    if (school == "暗") return "暗伤";
    if (school == "火") return "火伤";
    if (school == "冰") return "冰伤";
    if (school == "奥") return "奥伤";
    return nullptr;
}

// 物理 has no entry because EnemyHit tests it first and uses 物抗 in a branch of its own. A null
// result sends the hit to the branch that ignores the amount and rolls 1 to 5.
const char* ResistAttr(const std::string& school) {
    if (school == "自然") return "自然抗";
    if (school == "暗") return "暗抗";
    if (school == "火") return "火抗";
    if (school == "冰") return "冰抗";
    if (school == "奥") return "奥抗";
    return nullptr;
}

// A missing StateList counts as having no states, and null entries are skipped, so callers need no
// check of their own.
bool HasLiveStateType(const FireModel& fm, const char* type) {
    if (!fm.StateList) return false;
    for (const auto& st : *fm.StateList) {
        if (st && st->StateType.str() == type) return true;
    }
    return false;
}

// A copy of a skill's state with the value its kind takes from the attacker.
Ref<Skill::SkillState> AllyStateCopy(const Ref<Skill::SkillState>& st, const Ref<FireModel>& attacker) {
    // The clone keeps the skill's own state unchanged, so each use computes its value afresh from
    // the attacker of that moment.
    Ref<Skill::SkillState> c = MyTool::CloneObj(st);
    const std::string& t = c->StateType;
    // The recovery, shield and resistance kinds get their value from the attacker. Any other kind
    // leaves this chain with the StateVal it was cloned with.
    if (t == "恢复") c->StateVal = static_cast<float>(SkillManager::GetStateHuiFuValueByTiaoJian(c->StateName, attacker));
    else if (t == "冰盾" || t == "神圣护盾") c->StateVal = static_cast<float>(SkillManager::GetStateHuDunValueByTiaoJian(t, attacker));
    else if (t == "物抗" || t == "自然抗" || t == "暗抗" || t == "火抗" || t == "冰抗" || t == "暴抗")
        c->StateVal = static_cast<float>(SkillManager::GetStateKangXingValueByTiaoJian(t, attacker));
    return c;
}

// A StateGaiLv of 100 or more applies without a roll. Below that the state applies when the roll
// is not above it, so 30 passes on 1 to 30 and 0 never passes.
bool Taken(const Skill::SkillState& st) { return st.StateGaiLv > 99 || Roll(1, 100) <= st.StateGaiLv; }

}  // namespace

// Builds the amount in stages, each working on the result of the one before, so their order
// changes the number. The same result is used as healing for an ally and as raw damage for an
// enemy, before dodge, block and resistance.
int one_fire_prefab::SkillValue(const Ref<FireModel>& target, const Skill::Skill_ZhuDong& s, bool& isBaoJi) {
    isBaoJi = false;
    int base = 0;
    try {
        GuaiWu& a = Monster();
        const GuaiWu& t = *target->FGuaiWuObj;
        int v = s.SShangHai_val;
        // A skill with no value of its own skips every bonus and keeps base at 0. The critical
        // roll below still runs, but multiplying 0 gives 0.
        if (v >= 1) {
            if (const char* attr = AttackAttr(s.SShangHai_type)) v += class_fire->GetShuXingByType(attr, currFireModel);
            else if (s.SShangHai_type.str() == "神圣") v += a.GGong_shensheng;
            // Within the bounds of a fight v and the level gap are sums of a few held numbers;
            // their product is not.
            const int d = a.GLevel - t.GLevel;
            // The level gap is worth 5% of v per level, and hasJiangWeiDaJi adds one more point
            // per level when the attacker is higher. With v 200 and a gap of 4, the plain bonus is
            // 0.05 * 800 = 40, giving 240; with the flag k is 0.09 and the bonus 72, giving 272. A
            // negative gap lowers v.
            const float k = hasJiangWeiDaJi && d > 0 ? static_cast<float>(d) * 0.01f + 0.05f : 0.05f;
            v = rules::AddInt(v, H(k * static_cast<float>(static_cast<long long>(d) * v)));
            const int sizeGap = GetTiXingLevelByTiXing(a.GTiXing) - GetTiXingLevelByTiXing(t.GTiXing);
            // Each size step above the target adds 10% of the value reached so far: v 240 with a
            // gap of 2 gains 48. A smaller or equal attacker gets no change.
            if (hasQiLing && sizeGap > 0) v = rules::AddInt(v, H(static_cast<float>(sizeGap) * 0.1f * static_cast<float>(v)));
            if (hasTongKuZhiLi) {
                int n = 0;
                // The 失血 states counted are those on the attacker, not the target, and each adds
                // 10%. Three of them turn 100 into 130.
                for (const auto& st : *currFireModel->StateList) n += st && st->StateType.str() == "失血" ? 1 : 0;
                v = rules::AddInt(v, H(static_cast<float>(n) * 0.1f * static_cast<float>(v)));
            }
            if (target->FType.str() == fire::kDi) v = SlayerValue(target, v);
            // Applies when the attacker's current health is at or below its own threshold, so the
            // bonus can come and go during a fight.
            if (currFireModel->FXueLiangDiYuValue_ShangHaiZengJia >= currFireModel->FXue_curr) v = Hd(v * 1.1);
            if (v >= 11) {
                // The target's 石化皮肤 removes the spread and fixes the value at its low end. A v of
                // 100 gives exactly 90 instead of a roll from 90 to 110. A target without a fire
                // object gets the normal roll.
                const bool stone = class_fire->GetFireClassById(target->Id.str()) &&
                                   class_fire->GetFireClassById(target->Id.str())->GetSkillBeiDongByNameBase("石化皮肤");
                base = stone ? Hd(v * 0.9) : Roll(Hd(v * 0.9), Hd(v * 1.1));
            } else if (v >= 6) {
                base = Roll(5, 10);
            } else {
                // Also catches a v that the level gap has pushed to 0 or below, so a skill that
                // started with a value of at least 1 still yields a small positive base.
                base = Roll(1, 5);
            }
        }
        // The chance is in percent: the attribute plus the skill's own bonus, and 20 more once
        // health has fallen to the second threshold.
        int c = class_fire->GetShuXingByType("暴击", currFireModel) + s.SBaoJi;
        if (currFireModel->FXueLiangDiYuValue_BaoJiTiGao >= currFireModel->FXue_curr) c += 20;
        one_fire_prefab* tf = class_fire->GetFireClassById(target->Id.str());
        const bool lucky = tf && tf->CheckIsZiShenAndHasNengLi("幸运之子", nullptr);
        const bool immune = tf && tf->GetSkillBeiDongByNameBase("免疫暴击");
        // Either ability on the target rules out a critical hit before the dice are rolled.
        if (c >= 1 && !lucky && !immune && Roll(1, 100) <= c) {
            // The critical bonus is capped by the maximum for this monster. It is added to a fixed
            // 1.5, so m 50 and base 100 give (0.5 + 1.5) * 100 = 200.
            const int m = std::min(a.GBaoJiShangHai, GuaiWuManager::GetMaxShuXingByGObj(currFireModel->FGuaiWuObj, 5, false, false));
            isBaoJi = true;
            currIsBaoJi_temp = true;
            return Hd((static_cast<double>(m) / 100.0 + 1.5) * base);
        }
        return base;
    } catch (const std::exception& e) {
        eng::Log::Error("计算技能" + s.SName + "的伤害值时产生了错误：" + e.what());
        isBaoJi = false;
        // A failure midway keeps whatever base had been reached, which is 0 if the error came
        // before the spread roll, and reports no critical hit to the caller.
        return base;
    }
}

int one_fire_prefab::SlayerValue(const Ref<FireModel>& target, int v) {
    if (CheckIsZiShenAndHasNengLi("复仇之魂", nullptr)) {
        const int maxXue = Monster().GXue_max;
        const int q = maxXue == 0 ? 0 : currFireModel->FXue_curr / maxXue;
        v = H(static_cast<float>(2 - q) * static_cast<float>(v));
    }
    const std::string& sort = target->FGuaiWuObj->GSort;
    struct Row {
        const char* ability;
        const char* sort;
    };
    // A null sort marks the row that is decided by CheckIsRenXingShengWu instead of by comparing
    // GSort.
    static const Row kRows[] = {{"龙类杀手", "龙类"}, {"野兽杀手", "野兽"}, {"元素杀手", "元素"},
                                {"亡灵杀手", "亡灵"}, {"恶魔杀手", "恶魔"}, {"人型杀手", nullptr}};
    // The loop does not stop at the first match, so two matching rows compound on the running
    // value. Each adds 30%, but at least 20: v 100 becomes 130, while v 50 would gain 15 and so
    // becomes 70.
    for (const Row& r : kRows) {
        if (!CheckIsZiShenAndHasNengLi(r.ability, nullptr)) continue;
        const bool match = r.sort ? sort == r.sort : GuaiWuManager::CheckIsRenXingShengWu(target->FGuaiWuObj);
        if (!match) continue;
        const int x = H(static_cast<float>(v) * 0.3f);
        v = rules::AddInt(v, x <= 20 ? 20 : x);
    }
    return v;
}

void one_fire_prefab::ChuLiOneGOngJi(const Ref<FireModel>& target, const Ref<Skill::Skill_ZhuDong>& skill,
                                     bool isZhuYaoMuBiao) {
    if (!target || !target->FGuaiWuObj || !skill) return;
    bool isBaoJi = false;
    // Runs before the special branch too, so currIsBaoJi_temp may already be set when
    // ChuLiTeShuSkill starts.
    const int amount = SkillValue(target, *skill, isBaoJi);
    // Special skills leave here, so nothing below applies to them, including the damage tally.
    if (skill->SIsTeShu) {
        ChuLiTeShuSkill(target, skill);
        return;
    }
    int statValue = 0;
    bool statSet = false;
    try {
        one_fire_prefab* tf = class_fire->GetFireClassById(target->Id.str());
        // Thrown rather than returned so that it is logged by the handler below; statValue is
        // still 0 then, so nothing is tallied.
        if (!tf) throw std::runtime_error("目标没有战斗对象");
        // Any target kind other than 敌方 is treated as friendly: the amount is added as health,
        // with no dodge, block or resistance.
        if (skill->SDuiXiang.str() != "敌方") {
            tf->DoAddXue(amount, skill->SName, 0, isBaoJi, skill->SShangHai_type, "");
            if (skill->SState_list) {
                for (const auto& st : *skill->SState_list) {
                    if (!st || !Taken(*st)) continue;
                    // The copy is made only after the state's roll succeeds. IsZiShen then decides
                    // whether it lands on the caster or on the target; the caster is passed as its
                    // source in both cases.
                    Ref<Skill::SkillState> c = AllyStateCopy(st, currFireModel);
                    (c->IsZiShen ? this : tf)->DoAddOneState(c, this);
                }
            }
            return;
        }
        // An enemy skill whose amount is below 1 ends here, so it neither rolls for dodge nor
        // applies its states.
        if (amount < 1) return;
        statSet = EnemyHit(target, *tf, skill, amount, isBaoJi, isZhuYaoMuBiao, statValue);
    } catch (const std::exception& e) {
        eng::Log::Error("处理通用技能" + skill->SName + "时产生了错误：" + e.what());
        // EnemyHit fills statValue before health is taken, so damage already worked out is still
        // tallied when a later step throws.
        statSet = true;
    }
    if (statSet && statValue >= 1) AddShangHaiTongJi(skill->SName, statValue);
}

// Carries two numbers: pre is the amount after dodge or block, and fin is what remains after
// resistance and the mark bonuses. Health loss, reflection and self-harm use fin, while life on
// hit uses pre. The adjustments must finish before LoseHp, and the follow-up effects come after
// it.
bool one_fire_prefab::EnemyHit(const Ref<FireModel>& target, one_fire_prefab& tf, const Ref<Skill::Skill_ZhuDong>& skill,
                               int amount, bool isBaoJi, bool isZhuYaoMuBiao, int& statValue) {
    GuaiWu& t = *target->FGuaiWuObj;
    const std::string& school = skill->SShangHai_type;
    int pre = amount, fin = 0;
    std::string label;
    const int e = t.GShanBi + skill->SShanBi_BeiDong;
    if (e >= 1 && Roll(1, 100) <= e) {
        // A dodge does not return. Both numbers are 0 and the later steps run with them; it also
        // skips the minimum-damage roll, which would otherwise turn the 0 into a hit.
        pre = 0;
        label = "闪避";
    } else {
        const int b = t.GGeDang + skill->SGeDang_BeiDong;
        if (school == "物理") {
            if (b >= 1 && Roll(1, 100) <= b) {
                // A physical block halves with integer division before armour is applied, so 101
                // becomes 50.
                pre /= 2;
                label = "格挡";
            }
            fin = SkillManager::GetHuJiaXiuZhengValue(pre, class_fire->GetShuXingByType("物抗", target));
        } else if (const char* r = ResistAttr(school)) {
            // Elemental hits can be blocked only with hasShenShengGeDang, and then lose 20% rather
            // than half.
            if (class_fire->hasShenShengGeDang && b >= 1 && Roll(1, 100) <= b) {
                pre = H(static_cast<float>(pre) * 0.8f);
                label = "格挡";
            }
            fin = SkillManager::GetKangXingXiuZhengValue(pre, class_fire->GetShuXingByType(r, target));
        } else {
            fin = Roll(1, 5);
        }
        // Resistance cannot reduce a landed hit to nothing: a result of 4 or less is rolled again
        // between 1 and 5.
        if (fin <= 4) fin = Roll(1, 5);
    }
    if (hasZhuiLie) {
        // The marks are read before this hit adds its own, so the first hit gets no bonus. Two
        // marks turn a fin of 100 into 120, and the attacker heals 2 * 5% of that new value, 12.
        const int n = tf.count_zhuilie;
        if (n >= 1) {
            fin = H((static_cast<float>(n * 10) / 100.0f + 1.0f) * static_cast<float>(fin));
            DoAddXue(H(static_cast<float>(n) * 0.05f * static_cast<float>(fin)), "追猎", 0, false, "", "");
        }
        tf.AddOneZhuiLie();
    }
    if (hasGuHuo) tf.AddOneGuHuo();
    // Uses the attacker's own count, not the target's. Each mark takes 5% off, so four marks leave
    // 80 of 100.
    if (count_guhuo >= 1) fin = H((static_cast<float>(count_guhuo * -5) / 100.0f + 1.0f) * static_cast<float>(fin));
    if (tf.hasPingDengZhiZi) {
        const int gap = GetShuZhiByType(t.GTiXing) - GetShuZhiByType(Monster().GTiXing);
        // Each step between the two GetShuZhiByType values changes the hit by 20%: a gap of 1
        // turns 100 into 120, and a gap of -1 gives 80.
        fin = H((static_cast<float>(gap * 20) / 100.0f + 1.0f) * static_cast<float>(fin));
    }
    // Must be set before LoseHp, since the caller reads it even after an exception. Only attackers
    // of the kWo side get a tally.
    statValue = currFireModel->FType.str() == fire::kWo ? fin : 0;
    LoseHp(target, tf, *skill, fin, label, isBaoJi);
    HitStates(target, tf, *skill, isZhuYaoMuBiao);
    // Secondary targets normally reflect nothing; an attacker of the kDi side is the exception
    // while hasFanShangDaShi is set.
    if (isZhuYaoMuBiao || (currFireModel->FType.str() == fire::kDi && class_fire->hasFanShangDaShi)) Reflect(target, tf, *skill, fin);
    if (HasLiveStateType(*currFireModel, "自残"))
        DoAddXue(-H(static_cast<float>(fin) * 0.5f), "自残", 0, isBaoJi, school, currFireModel->Id);
    if (isZhuYaoMuBiao) MainTargetExtras(target, tf, *skill, pre);
    return true;
}

void one_fire_prefab::LoseHp(const Ref<FireModel>& target, one_fire_prefab& tf, const Skill::Skill_ZhuDong& s, int fin,
                             const std::string& label, bool isBaoJi) {
    const std::string& school = s.SShangHai_type;
    // The attacker takes the full physical hit in place of the target, and the return keeps the
    // target from losing anything.
    if (school == "物理" && HasLiveStateType(*target, "镜像护盾")) {
        DoAddXue(-fin, "镜像反射", 0, isBaoJi, school, currFireModel->Id);
        return;
    }
    if (target->FType.str() == fire::kWo && fin >= 100 && class_fire->hasShengMingGongXiang) {
        std::vector<Ref<FireModel>> living;
        for (const auto& fm : *class_fire->list_FireModel_wo) {
            // The living are collected before any damage is dealt, so deaths during the loop
            // cannot change the share or the list being walked.
            if (IsLiving(fm)) living.push_back(fm);
        }
        if (!living.empty()) {
            // Integer division drops the remainder: 301 among four costs each 75. The empty check
            // above also prevents division by zero.
            const int share = fin / static_cast<int>(living.size());
            for (const auto& fm : living) {
                if (one_fire_prefab* o = class_fire->GetFireClassById(fm->Id.str())) o->DoAddXue(-share, label, 0, isBaoJi, school, "");
            }
            return;
        }
    }
    int hit = fin;
    if (tf.hasXuWuZhiTi) {
        Ref<Skill::Skill_ZhuDong> row;
        if (BaseManager::list_Skill_ZhuDong) {
            for (const auto& c : *BaseManager::list_Skill_ZhuDong) {
                // The target limit is read from the catalogue row of the same name, not from the
                // skill passed in. If the row is missing, the exception also skips states and
                // reflection for this hit.
                if (c && c->SName.str() == s.SName.str()) {
                    row = c;
                    break;
                }
            }
        }
        if (!row) throw std::runtime_error("技能目录中没有" + s.SName);
        // Skills that can strike more than one target do no damage to a hasXuWuZhiTi target;
        // single-target ones are limited to 1000.
        if (row->SMuBiaoCount_max != 1) return;
        hit = std::min(fin, 1000);
    }
    if (tf.DoAddXue(-hit, label, 0, isBaoJi, school, ShiLianIdOf())) currIsSiWang_temp = true;
}

void one_fire_prefab::HitStates(const Ref<FireModel>& target, one_fire_prefab& tf, const Skill::Skill_ZhuDong& s,
                                bool isZhuYaoMuBiao) {
    std::vector<Ref<Skill::SkillState>> work;
    if (s.SState_list) {
        for (const auto& st : *s.SState_list) {
            if (st) work.push_back(MyTool::CloneObj(st));
        }
    }
    if (isZhuYaoMuBiao && currFireModel->StateList_GongJiFuJia) {
        // The attacker's extra on-hit states ride on the main target only, so an area skill does
        // not spread them.
        for (const auto& st : *currFireModel->StateList_GongJiFuJia) {
            if (st) work.push_back(MyTool::CloneObj(st));
        }
    }
    for (const auto& st : work) {
        if (!Taken(*st)) continue;
        Ref<Skill::SkillState> c = MyTool::CloneObj(st);
        // The state takes the school of the skill that delivered it, which also holds for the
        // attacker's extra states.
        c->StateShangHaiType = s.SShangHai_type;
        if (c->StateType.str() == "失血")
            c->StateVal = static_cast<float>(SkillManager::GetStateShangHaiValueByTiaoJian(c, currFireModel, target));
        (c->IsZiShen ? this : &tf)->DoAddOneState(c, this);
    }
}

void one_fire_prefab::Reflect(const Ref<FireModel>& target, one_fire_prefab& tf, const Skill::Skill_ZhuDong& s, int fin) {
    // Immunity returns before the target's gains below, so it stops those attack increases as well
    // as the reflected damage.
    if (hasMianYiFanShang) {
        AddDongHua_OneTextShow("<color=blue><size=45>免疫反伤</size></color>");
        return;
    }
    GuaiWu& t = *target->FGuaiWuObj;
    // The gain comes with each reflected hit, even if the target has no 反伤. The test precedes the
    // addition, so 7999 still rises to 8099.
    if (tf.hasFanJiZhiLi && t.GGong_wuli <= 7999) t.GGong_wuli += 100;
    if (t.GName.str() == "提里奥·弗丁") {
        for (const auto& fm : *class_fire->GetSideList(target->FType)) {
            if (!IsLiving(fm) || fm->FGuaiWuObj->GName.str() != "泰兰·弗丁") continue;
            // The ally gains 500 up to an attack of 2999 and 100 from then on; the break limits it
            // to one living ally per hit.
            fire::Raise(fm->FGuaiWuObj->GGong_wuli, fm->FGuaiWuObj->GGong_wuli <= 2999 ? 500 : 100);
            break;
        }
    }
    const int r = class_fire->GetShuXingByType("反伤", target);
    if (r < 1 || s.SHuLuoFanShang) return;
    // The flag belongs to the attacker and halves the divisor, doubling what it suffers. With r 40
    // and fin 1000, the reflection is 100 normally and 200 with the flag.
    const float d = hasFuChouZhiHuo ? 200.0f : 400.0f;
    // The reflect share is held by its cap, the damage is not: the product is worked out wide.
    const int x = H(static_cast<float>(static_cast<long long>(r) * fin) / d);
    DoAddXue(-x, "反伤", 1, false, s.SShangHai_type, tf.ShiLianIdOf());
    if (target->FType.str() == fire::kWo) tf.AddShangHaiTongJi("反伤", x);
}

void one_fire_prefab::MainTargetExtras(const Ref<FireModel>& target, one_fire_prefab& tf, const Skill::Skill_ZhuDong& s,
                                       int pre) {
    GuaiWu& t = *target->FGuaiWuObj;
    if (HasLiveStateType(*target, "闪电之盾")) {
        const int a = class_fire->GetShuXingByType("自然抗", currFireModel);
        const int b = class_fire->GetShuXingByType("自然伤", target);
        if (b > a) {
            // Half of the target's 自然伤 above the attacker's 自然抗: 300 against 100 reflects 100. The
            // size of the hit plays no part.
            const int x = Hd((b - a) * 0.5);
            DoAddXue(-x, "反伤", 1, false, "自然", tf.ShiLianIdOf());
            if (target->FType.str() == fire::kWo) tf.AddShangHaiTongJi("闪电之盾", x);
        }
    }
    if (t.GSort.str() != "机械" && t.GSort.str() != "元素" && !tf.hasMianYiJiHui) {
        const int h = class_fire->GetShuXingByType("击回", currFireModel);
        if (h >= 1) {
            // Based on pre, so armour and mark bonuses do not affect it: h 10 with pre 500 heals
            // 50, or 25 under 抗拒. The result is limited to 1000 after halving.
            int x = Hd(static_cast<double>(static_cast<long long>(h) * pre) / 100.0);
            if (HasLiveStateType(*currFireModel, "抗拒")) x = Hd(x * 0.5);
            DoAddXue(std::min(x, 1000), "击回", 1, false, s.SShangHai_type, "");
        }
    }
    OnHitPassives(target, tf);
    YuRenCall();
}

void one_fire_prefab::OnHitPassives(const Ref<FireModel>& target, one_fire_prefab& tf) {
    GuaiWu& a = Monster();
    if (!a.GSkillList_BeiDong) return;
    GuaiWu& t = *target->FGuaiWuObj;
    // The baseline for the half-value limits below. Without an old copy it is the current monster,
    // so the limits then follow the values as they fall.
    const GuaiWu& old = target->FGuaiWuObj_old ? *target->FGuaiWuObj_old : t;
    // A damaged passive may take off a negative amount; what it adds stays within a fight's bound.
    auto lower = [](int& field, int y) { field = field < y ? 0 : fire::Held(static_cast<long long>(field) - y); };
    const std::vector<Ref<Skill::Skill_BeiDong>> passives = *a.GSkillList_BeiDong;
    for (const auto& p : passives) {
        if (!p) continue;
        const std::string& n = p->SkillName_base;
        const int y = H(p->SValue);
        if (n == "攻击增加目标技能CD&") {
            // One timer covers this passive for the whole attacker. With y 2, each of the target's
            // active skills gains 2 seconds and the passive rests for 6; TickOneSecond counts that
            // down.
            if (cdTime_gongJiJiaCD > 0) continue;
            if (t.GSkillList_ZhuDong) {
                for (const auto& s : *t.GSkillList_ZhuDong) {
                    if (s) s->SCDTime_curr += static_cast<float>(y);
                }
            }
            cdTime_gongJiJiaCD = 3 * y;
        } else if (n == "攻击削减目标气力&") {
            if (t.GQiLi_add - y > old.GQiLi_add / 2) tf.DoAddQiLi(-y);
        } else if (n == "攻击削减目标防御&") {
            // Defence and resistances are worn down only to about half the baseline. With a
            // baseline of 100 and y 10, a defence of 60 drops to 50 and then stays there.
            if (t.GFang_wuli - y >= old.GFang_wuli / 2) lower(t.GFang_wuli, y);
        } else if (n == "攻击削减目标自然抗&") {
            if (t.GFang_ziran - y > old.GFang_ziran / 2) lower(t.GFang_ziran, y);
        } else if (n == "攻击削减目标暗抗&") {
            if (t.GFang_an - y > old.GFang_an / 2) lower(t.GFang_an, y);
        } else if (n == "攻击削减目标火抗&") {
            if (t.GFang_huo - y > old.GFang_huo / 2) lower(t.GFang_huo, y);
        } else if (n == "攻击削减目标冰抗&") {
            if (t.GFang_bing - y > old.GFang_bing / 2) lower(t.GFang_bing, y);
        } else if (n == "攻击削减目标闪避&") {
            // Dodge and block have no half-value limit, so repeated hits can bring them to 0,
            // where lower stops.
            lower(t.GShanBi, y);
        } else if (n == "攻击削减目标格挡&") {
            lower(t.GGeDang, y);
        } else if (n == "攻击减少自身技能CD&") {
            // Never below 0: the 1-s tick only ends a cool-down above 0, so a negative one
            // would lock the skill for the rest of the fight.
            if (a.GSkillList_ZhuDong) {
                for (const auto& s : *a.GSkillList_ZhuDong) {
                    if (!s || !(s->SCDTime_curr > 0.0f)) continue;
                    s->SCDTime_curr = std::max(0.0f, s->SCDTime_curr - static_cast<float>(y));
                }
            }
        }
    }
}

void one_fire_prefab::YuRenCall() {
    GuaiWu& a = Monster();
    if (currFireModel->FType.str() != fire::kWo || a.GSort.str() != "鱼人") return;
    // The limit is tested before adding, so a side of 14 can still grow to 15.
    if (OwnSide()->size() > 14) return;
    const int chance = class_fire->hasYuRenTongLing ? 20 : 10;
    if (Roll(1, 100) > chance) return;
    Ref<FireModel> fm = FireModelManager::GetFireModelByGuaiWuMsg("鱼人近战", "鱼人伙伴", "普通", a.GLevel, currFireModel->FType,
                                                                  nullptr, nullptr, 1.0f, nullptr);
    if (!fm) return;
    const auto& run = CunDangManager::currTanSuoModel_temp;
    // Attack and Id_from are set before the model is handed to the panel, so it joins the fight
    // complete.
    if (class_fire->hasWangZheChuanCheng && run && run->CurrWangZheChuanCheng >= 1)
        fire::Raise(fm->FGuaiWuObj->GGong_wuli, run->CurrWangZheChuanCheng);
    fm->Id_from = currFireModel->Id;
    class_fire->AddOneFireModel(fm);
}
