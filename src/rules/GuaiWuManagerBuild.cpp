// Building a combat-ready monster from its kind: growth to a level, the given and the kind's
// own skills, tier scaling, the passive bonuses, the caps and the cool-down reduction.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "content/GuaiWuManager.h"
#include "core/GameMath.h"
#include "core/MyTool.h"
#include "engine/Guid.h"
#include "engine/Log.h"
#include "rules/GuaiWuDetail.h"
#include "rules/GuaiWuTables.h"
#include "rules/SkillManager.h"

namespace {

using BeiDong = Skill::Skill_BeiDong;
using ZhuDong = Skill::Skill_ZhuDong;
using BeiDongList = List<Ref<BeiDong>>;
using ZhuDongList = List<Ref<ZhuDong>>;

using GameMath::RoundToInt;

// A passive joins the one of its template already held, so a monster never carries a template
// twice; the held entry keeps its name text.
void MergeOrAppend(GuaiWu& g, const Ref<BeiDong>& p) {
    // The comparison uses SkillName_base because SkillName has the value filled in and would
    // differ between two strengths of one passive. Only SValue is summed; the value type of the
    // held entry stays in force.
    for (const Ref<BeiDong>& held : *g.GSkillList_BeiDong) {
        if (held && held->SkillName_base == p->SkillName_base) {
            held->SValue += p->SValue;
            return;
        }
    }
    // The reference itself is stored, not a copy, so later scaling writes into the object the
    // caller passed.
    g.GSkillList_BeiDong->push_back(p);
}

bool Taken(const std::vector<std::string>& taken, const std::string& name) {
    return std::find(taken.begin(), taken.end(), name) != taken.end();
}

// Sets identity only and leaves the attributes to Grow. GName is the name given by the caller,
// while GName_base keeps the name of the kind for lookups that depend on it.
Ref<GuaiWu> NewMonster(const GuaiWu::GuaiWu_Base& row, const std::string& reGName, const std::string& gType,
                       int gLevel) {
    auto g = New<GuaiWu>();
    g->Id = eng::NewGuid();
    g->GType = gType;
    g->GLevel = gLevel;
    g->GName = reGName;
    g->GSort = row.GSort;
    g->GTiXing = row.GTiXing;
    g->GName_base = row.GName;
    return g;
}

// Reads the level from g, so NewMonster must have set it. Later steps build on these values, which
// makes this the first step that writes attributes.
void Grow(GuaiWu& g, const GuaiWu::GuaiWu_Base& row) {
    const int L = g.GLevel;
    const float c = row.GChengZhang;
    const auto grow = [&](int v, float rate) { return GuaiWuManager::GetChengZhangValue(v, rate, L); };
    // HP grows at its own rate: a growth of 1 becomes 1.3, a growth of 2 becomes 1.8. At level 10
    // with growth 1, 100 HP becomes 360, while an attack of 100 becomes 300.
    g.GXue_max = grow(row.GXue, c * 0.5f + 0.8f);
    g.GGong_wuli = grow(row.GGong_wuli, c);
    g.GGong_ziran = grow(row.GGong_ziran, c);
    g.GGong_an = grow(row.GGong_an, c);
    g.GGong_huo = grow(row.GGong_huo, c);
    g.GGong_bing = grow(row.GGong_bing, c);
    g.GGong_ao = grow(row.GGong_ao, c);
    g.GGong_shensheng = grow(row.GGong_shensheng, c);
    g.GFang_wuli = grow(row.GFang_wuli, c);
    g.GFang_ziran = grow(row.GFang_ziran, c);
    g.GFang_an = grow(row.GFang_an, c);
    g.GFang_huo = grow(row.GFang_huo, c);
    g.GFang_bing = grow(row.GFang_bing, c);
    g.GFang_ao = grow(row.GFang_ao, c);
    g.GFang_baoji = grow(row.GFang_baoji, c);
    g.GBaoJiShangHai = grow(row.GBaoJiShangHai, c);
    // Healing on hit and reflected damage grow at two fifths of the normal rate.
    g.GJiHui = grow(row.GJiHui, c * 0.4f);
    g.GFanShang = grow(row.GFanShang, c * 0.4f);
    // From here on the values are copied without growth, so they are the same at every level until
    // tiers and passives change them.
    g.GQiLi_add = row.GQiLi_add;
    g.GBaoJi = row.GBaoJi;
    g.GLianJi = row.GLianJi;
    g.GZhuiJi = row.GZhuiJi;
    g.GMuBiaoEWai = row.GMuBiaoEWai;
    g.GGeDang = row.GGeDang;
    g.GShanBi = row.GShanBi;
    g.GBuJian_DiaoLuo = row.GBuJian_DiaoLuo;
}

void AddGivenSkills(GuaiWu& g, const BeiDongList& list_beiDong, const ZhuDongList& list_zhuDong,
                    std::vector<std::string>& taken) {
    // Both lists are created even when nothing is given, because the later steps dereference them
    // without a test.
    g.GSkillList_BeiDong = NewList<Ref<BeiDong>>();
    g.GSkillList_ZhuDong = NewList<Ref<ZhuDong>>();
    if (list_beiDong) {
        // The skills are cloned because tier scaling and cool-down reduction write into them.
        // Without the copy, the caller's skills would change with every monster built from them.
        for (const Ref<BeiDong>& p : *list_beiDong)
            if (p) MergeOrAppend(g, MyTool::CloneObj(p));
    }
    if (!list_zhuDong) return;
    for (const Ref<ZhuDong>& a : *list_zhuDong) {
        // The first of two given skills with one name wins. The name is recorded so that
        // AddOwnSkills does not add the kind's own version beside it.
        if (!a || Taken(taken, a->SName)) continue;
        g.GSkillList_ZhuDong->push_back(MyTool::CloneObj(a));
        taken.push_back(a->SName);
    }
}

// A name the catalogue lacks gives no skill; the lookups write their own lines for it.
void AddOwnSkills(GuaiWu& g, const GuaiWu::GuaiWu_Base& row, const std::vector<std::string>& taken) {
    if (row.GSkillNameList_BeiDong) {
        for (const Str& name : *row.GSkillNameList_BeiDong) {
            const Ref<BeiDong> p = SkillManager::GetSkill_BeiDongBySName(name, g.GLevel, row.GTiXing, 2.0f);
            const Ref<Skill::Skill_BeiDong_Base> base = SkillManager::GetSkill_BeiDong_BaseByName(name);
            // The level limit of a passive is read from its catalogue base, so both lookups must
            // succeed. A monster exactly at the limit gets the skill.
            if (!p || !base || g.GLevel < base->SLevelXianDing) continue;
            MergeOrAppend(g, p);
        }
    }
    if (!row.GSkillNameList_ZhuDong) return;
    for (const Str& name : *row.GSkillNameList_ZhuDong) {
        // A given active skill takes the place of the kind's own one of the same name, whatever
        // their strengths.
        if (Taken(taken, name)) continue;
        const Ref<ZhuDong> a = SkillManager::GetSkill_ZhuDongByName(name, g.GLevel, row.GTiXing, 0.0f);
        if (a && g.GLevel >= a->SLevelXianDing) g.GSkillList_ZhuDong->push_back(a);
    }
}

void ScaleCommonTier(GuaiWu& g, const rules::GuaiWuTierRow& tier, float gJiaCheng) {
    // Attack feels only half of the bonus: gJiaCheng 1 gives J = 1.5 and gJiaCheng 2 gives J = 2,
    // while HP takes the full factor.
    const float J = gJiaCheng * 0.5f + 1.0f;
    // With 100 HP, a tier factor of 3 and gJiaCheng 2, the result is 600. MulInt clamps the
    // whole-number product before the bonus is applied.
    g.GXue_max = RoundToInt(static_cast<float>(rules::MulInt(g.GXue_max, tier.xueBeiLv)) * gJiaCheng);
    g.GQiLi_add = rules::AddInt(g.GQiLi_add, tier.qiLiAdd);
    // The computed amount is added to the attack, not put in its place: 100 with gongXiShu 0.5 and
    // J 1.5 gains 75 and ends at 175.
    for (int GuaiWu::*a : rules::GuaiWuGongFields())
        g.*a = rules::AddInt(g.*a, RoundToInt(static_cast<double>(g.*a) * tier.gongXiShu * static_cast<double>(J)));
    // Resistances get a flat amount that depends on the tier alone, so gJiaCheng has no effect on
    // them here.
    for (int GuaiWu::*d : rules::GuaiWuFangFields()) g.*d = rules::AddInt(g.*d, tier.fangAdd);
}

// The marshal of a beast hunts, of a demon charms, and no marshal can be stunned or rooted.
void AddMarshalPassives(GuaiWu& g) {
    // These passives enter the list before ChuLiSkillJiaChengByType runs, so their values are
    // scaled like the others. A name without a skill is left out.
    std::vector<const char*> names;
    if (g.GSort == "野兽") names.push_back("追猎");
    else if (g.GSort == "恶魔") names.push_back("蛊惑");
    names.push_back("免疫昏迷");
    names.push_back("免疫禁锢");
    for (const char* name : names) {
        const Ref<BeiDong> p = SkillManager::GetSkill_BeiDongBySName(name, g.GLevel, g.GTiXing, 2.0f);
        if (p) g.GSkillList_BeiDong->push_back(p);
    }
}

// The marshal has no row of the common kind and uses fixed numbers. With gJiaCheng 1, 100 HP
// becomes 800, an attack of 100 gains 1.5 * 200 and ends at 400, armour gains 100 and the other
// resistances 50.
void ScaleMarshal(GuaiWu& g, float gJiaCheng, bool hulueZiShengSKill) {
    const float J = gJiaCheng * 0.5f + 1.0f;
    g.GXue_max = RoundToInt(static_cast<float>(g.GXue_max) * 8.0f * gJiaCheng);
    g.GQiLi_add = rules::AddInt(g.GQiLi_add, 8);
    for (int GuaiWu::*a : rules::GuaiWuGongFields())
        g.*a = rules::AddInt(g.*a, RoundToInt(J * (2.0f * static_cast<float>(g.*a))));
    g.GFang_wuli = rules::AddInt(g.GFang_wuli, RoundToInt(gJiaCheng * 100.0f));
    // Armour has had its larger raise on the line above and must be skipped, or it would be raised
    // twice.
    for (int GuaiWu::*d : rules::GuaiWuFangFields())
        if (d != &GuaiWu::GFang_wuli) g.*d = rules::AddInt(g.*d, RoundToInt(gJiaCheng * 50.0f));
    // The flag that keeps out the kind's own skills keeps out the marshal's passives as well,
    // leaving just the given ones.
    if (!hulueZiShengSKill) AddMarshalPassives(g);
}

void ScaleByTier(const Ref<GuaiWu>& g, float gJiaCheng, bool hulueZiShengSKill) {
    if (const rules::GuaiWuTierRow* tier = rules::FindGuaiWuTierRow(g->GType)) {
        ScaleCommonTier(*g, *tier, gJiaCheng);
    } else if (g->GType == "元帅") {
        ScaleMarshal(*g, gJiaCheng, hulueZiShengSKill);
    } else {
        return;  // any other word is an ordinary monster: nothing scaled, skills included
    }
    // Skills are scaled before the passives are applied to the attributes, so ApplyPassives works
    // with the raised values.
    GuaiWuManager::ChuLiSkillJiaChengByType(g, gJiaCheng);
}

// Works through the passives in list order, each on the result of the one before, rounded to a
// whole number. The order counts: 100 with a flat 50 and then 10 percent gives 165, the other way
// round 160. Templates that the given table does not know are skipped, which lets the two passes
// share one list.
void ApplyPassives(GuaiWu& g, const std::vector<rules::GuaiWuField>& fields) {
    for (const Ref<BeiDong>& p : *g.GSkillList_BeiDong) {
        if (!p) continue;
        if (int GuaiWu::*f = rules::FindGuaiWuField(fields, p->SkillName_base))
            g.*f = GuaiWuManager::GetJiaChengBeiDong(g.*f, p->SValue, p->SValueType);
    }
}

// Cool-down reduction has no attribute of its own, so it is summed apart from the field tables.
// The sum starts at 0, so a percentage changes nothing until a flat value has been added.
int CoolDownTotal(const GuaiWu& g) {
    int t = 0;
    for (const Ref<BeiDong>& p : *g.GSkillList_BeiDong)
        if (p && p->SkillName_base == rules::kJiNengCDJianShao)
            t = GuaiWuManager::GetJiaChengBeiDong(t, p->SValue, p->SValueType);
    return t;
}

// A cool-down never goes below 0: a negative one would never come round again.
void ReduceCoolDowns(GuaiWu& g, int t) {
    if (t <= 0) return;
    // There are only two steps: a total of 1 takes off 1, any higher total takes off 2. A
    // cool-down of 1.5 with a total of 5 therefore ends at 0.
    const float by = t == 1 ? 1.0f : 2.0f;
    for (const Ref<ZhuDong>& a : *g.GSkillList_ZhuDong)
        if (a) a->SCD = std::max(0.0f, a->SCD - by);
}

}  // namespace

// The steps depend on their order: growth gives the base, skills join, the tier scales both, and
// only then do passives change the attributes. The result is a new monster, or nullptr when the
// kind is missing or a step throws, so callers must test it.
Ref<GuaiWu> GuaiWuManager::GetGuaiWuByGuaiWu_Base(const Ref<GuaiWu::GuaiWu_Base>& gObj_base, const std::string& reGName,
                                                  const std::string& gType, int gLevel,
                                                  const List<Ref<Skill::Skill_BeiDong>>& list_beiDong,
                                                  const List<Ref<Skill::Skill_ZhuDong>>& list_zhuDong, float gJiaCheng,
                                                  bool hulueZiShengSKill) {
    if (!gObj_base) {
        eng::Log::Error("根据基础怪物对象创建怪物对象失败，原因，传入的基础怪物对象为NULL");
        return nullptr;
    }
    try {
        const Ref<GuaiWu> g = NewMonster(*gObj_base, reGName, gType, gLevel);
        Grow(*g, *gObj_base);
        // Carries the names of the given active skills over to AddOwnSkills, so the given ones
        // have to be added first.
        std::vector<std::string> taken;
        AddGivenSkills(*g, list_beiDong, list_zhuDong, taken);
        if (!hulueZiShengSKill) AddOwnSkills(*g, *gObj_base, taken);
        ScaleByTier(g, gJiaCheng, hulueZiShengSKill);
        ApplyPassives(*g, rules::BeiDongFirstPassFields());
        // Must stand between the two passes: it needs the maximum HP raised by the first, and the
        // second may still raise the sum. A maximum of 5000 adds 10.
        g->GXue_add = rules::AddInt(g->GXue_add, GetXue_addByMaxXue(g->GXue_max));
        ApplyPassives(*g, rules::BeiDongSecondPassFields());
        const int t = CoolDownTotal(*g);
        // Capping follows both passes, since a bonus applied afterwards could lift an attribute
        // over its limit again.
        XiuZhengShuXingShangXian(g, false, false);
        ReduceCoolDowns(*g, t);
        return g;
    } catch (const std::exception& e) {
        // A half-built monster would fight with wrong numbers; the caller gets none instead.
        eng::Log::Error("根据基础怪物对象[" + gObj_base->GName + "]创建怪物对象失败：" + e.what());
        return nullptr;
    }
}

Ref<GuaiWu> GuaiWuManager::GetGuaiWuByGuaiWuMsg(const std::string& gName, const std::string& reGName,
                                                const std::string& gType, int gLevel,
                                                const List<Ref<Skill::Skill_BeiDong>>& list_beidong,
                                                const List<Ref<Skill::Skill_ZhuDong>>& list_zhudong, float gJiaCheng,
                                                bool hulueZiShengSKill) {
    // An unknown name is not stopped here: the null row goes on to GetGuaiWuByGuaiWu_Base, which
    // logs an error and returns nullptr. One wrong name thus leaves two log lines.
    const Ref<GuaiWu::GuaiWu_Base> row = GetGuaiWu_BaseByName(Str(gName));
    if (!row) eng::Log::Info("根怪物名称[" + gName + "]获取的对象为NULL");
    return GetGuaiWuByGuaiWu_Base(row, reGName, gType, gLevel, list_beidong, list_zhudong, gJiaCheng,
                                  hulueZiShengSKill);
}

// The factor is level * growth / 5 + 1: level 10 with growth 1 triples a value, so 100 becomes
// 300. At level 0 the value stays as it is, and a base of 0 stays 0 at every level.
int GuaiWuManager::GetChengZhangValue(int currVal, float gChengZhang, int gLevel) {
    const float factor = static_cast<float>(gLevel) * gChengZhang / 5.0f + 1.0f;
    return RoundToInt(factor * static_cast<float>(currVal));
}

// Changes the skills in place, so a second call on the same monster scales the already scaled
// values again. Either skill list may be null.
void GuaiWuManager::ChuLiSkillJiaChengByType(const Ref<GuaiWu>& currGuaiWuObj, float gJiaCheng) {
    if (!currGuaiWuObj) return;
    const float k = rules::GuaiWuSkillTierFactor(currGuaiWuObj->GType) * gJiaCheng;
    if (currGuaiWuObj->GSkillList_BeiDong) {
        for (const Ref<BeiDong>& p : *currGuaiWuObj->GSkillList_BeiDong) {
            if (!p) continue;
            // Value and name text both come from the same rounded number, so the text shows what
            // is applied. With k = 1.5 a value of 4 becomes 6, and "6" replaces the "&".
            const int v = RoundToInt(k * p->SValue);
            p->SValue = static_cast<float>(v);
            p->SkillName = rules::FillNameTemplate(p->SkillName_base, std::to_string(v));
        }
    }
    if (!currGuaiWuObj->GSkillList_ZhuDong) return;
    for (const Ref<ZhuDong>& a : *currGuaiWuObj->GSkillList_ZhuDong) {
        if (!a) continue;
        a->SShangHai_val = RoundToInt(k * static_cast<float>(a->SShangHai_val));
        // The description is made from the skill object, so it has to follow the new damage value.
        a->SDesc = SkillManager::GetSkillDescBySkillObj_ZhuDong(a);
    }
}

// "值" marks a flat amount, and every other word counts as a percentage. For a value of 200 and a
// bonus of 25, the flat form gives 225 and the percentage 250.
int GuaiWuManager::GetJiaChengBeiDong(int currVal, float gJiaCheng, const std::string& jType) {
    if (jType == "值") return rules::AddInt(currVal, RoundToInt(gJiaCheng));
    return RoundToInt((static_cast<double>(gJiaCheng) / 100.0 + 1.0) * static_cast<double>(currVal));
}

// Follows the same two rules as the whole-number form, but keeps fractions and does not round or
// clamp.
float GuaiWuManager::GetJiaChengBeiDong(float currVal, float gJiaCheng, const std::string& jType) {
    if (jType == "值") return currVal + gJiaCheng;
    return (gJiaCheng / 100.0f + 1.0f) * currVal;
}

// The share is 0.2 percent, rounded, so a small maximum gives nothing: 100 HP yields 0.2, which
// becomes 0.
int GuaiWuManager::GetXue_addByMaxXue(int xueMax) { return RoundToInt(static_cast<double>(xueMax) * 0.002); }
