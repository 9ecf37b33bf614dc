// The player's own combatant "莱索恩", rebuilt from the player record and the parts fused into
// the artifact, and the fusion beast "融合兽" that a fused gland brings into battle.
#include <string>
#include <string_view>

#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/GameMath.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/QiHunManager.h"
#include "rules/GuaiWuDetail.h"
#include "rules/GuaiWuTables.h"
#include "rules/SkillManager.h"

namespace {

using BeiDongList = List<Ref<Skill::Skill_BeiDong>>;
using ZhuDongList = List<Ref<Skill::Skill_ZhuDong>>;
using GameMath::RoundToInt;

// A part under rejection gives the combatant nothing.
bool Counts(const BuJian& part) { return part.BPaiYiValue <= 0; }

// A slot or choice without a part type names no part.
bool IsFused(const std::string& bType) {
    if (bType.empty()) return false;
    // A null list and an empty one both mean that no such part is fused.
    const List<Ref<BuJian>> parts = BuJianManager::GetBuJianListByTiaoJian(1, bType);
    return parts && !parts->empty();
}

// The lists exist from the start, so the functions that fill them push without a null check, and a
// combatant without skills gets empty lists rather than null ones.
struct PartSkills {
    BeiDongList beiDong = NewList<Ref<Skill::Skill_BeiDong>>();
    BeiDongList beiDong2 = NewList<Ref<Skill::Skill_BeiDong>>();
    ZhuDongList zhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
};

// A part whose second attribute is in force gives that passive alone. The second passives are
// copies, so a battle that changes the combatant's skills never reaches the stored part.
PartSkills CollectPartSkills(const List<Ref<BuJian>>& parts) {
    PartSkills out;
    for (const Ref<BuJian>& part : *parts) {
        if (!part || !Counts(*part)) continue;
        if (BuJianManager::HasDiErBeiDong(*part)) {
            out.beiDong2->push_back(SkillManager::CloneSkillObj_beidong(part->BSkill_BeiDong2));
        } else if (part->BSkill_BeiDongList) {
            for (const auto& p : *part->BSkill_BeiDongList)
                if (p) out.beiDong->push_back(p);
        }
        // Independent of the passive chosen above, so one part can give a passive and an active
        // skill. A part whose active skill cannot be obtained simply adds none.
        if (part->BIsKaiQiSkill)
            if (auto a = BuJianManager::GetBuJianSkillZhuDong(part)) out.zhuDong->push_back(a);
    }
    return out;
}

// Adds the raises onto the freshly built values. A word that the table does not know yields a null
// member pointer and is skipped.
void ApplyBodyRaises(GuaiWu& g, const User& user) {
    if (!user.UTiShengList) return;
    for (const Ref<User::UTiShengValue>& raise : *user.UTiShengList) {
        if (!raise) continue;
        if (int GuaiWu::*f = rules::FindGuaiWuField(rules::UserTiShengFields(), raise->TSort))
            g.*f = rules::AddInt(g.*f, raise->TValue);
    }
}

// The defaults are neutral: weapon values are multiplied by 1, and a share of 0 makes
// ApplyYuanSuZhangWo return at once. With no spirit in use they are returned unchanged.
struct SpiritFactors {
    float gongBeiLv = 1.0f;       // "战神附体": weapon parts hit harder
    float yuanSuZhuanHua = 0.0f;  // "元素掌握": part of the elemental attack becomes physical
};

SpiritFactors GetSpiritFactors() {
    SpiritFactors f;
    const Ref<QiHun> spirit = QiHunManager::GetQiHunIsUsing();
    if (!spirit || !spirit->QBuJianList) return f;
    for (const Ref<QiHun::QiHunBuJian>& slot : *spirit->QBuJianList) {
        // An ability works only when its slot is activated and a part of the slot's type is fused.
        if (!slot || !slot->BNengLiObj || !slot->BIsJiHuo || !IsFused(slot->BType)) continue;
        // Assigned rather than multiplied, so two slots with this ability still give 1.5, not
        // 2.25. The two abilities are tested separately and can both be in force.
        if (slot->BNengLiObj->NName == "战神附体") f.gongBeiLv = 1.5f;
        if (slot->BNengLiObj->NName == "元素掌握") f.yuanSuZhuanHua = 0.2f;
    }
    return f;
}

bool IsWeaponType(const std::string& bType) {
    for (std::string_view t : {"爪", "牙", "角", "尖刺", "尾巴", "钳子"})
        if (bType == t) return true;
    return false;
}

// Each known part type feeds one attribute, and other types, such as glands, change nothing here.
// Values are rounded part by part before they are added, so two parts of 1.4 add 2, not 3.
void ApplyPartValue(GuaiWu& g, const BuJian& part, const SpiritFactors& spirit) {
    const std::string& t = part.BType;
    if (t == "皮" || t == "壳") {
        g.GFang_wuli = rules::AddInt(g.GFang_wuli, RoundToInt(part.BVal));
    } else if (IsWeaponType(t)) {
        // With "战神附体" a part value of 10 adds 15; otherwise it adds 10.
        g.GGong_wuli = rules::AddInt(g.GGong_wuli, RoundToInt(spirit.gongBeiLv * part.BVal));
    } else if (t == "眼睛") {
        g.GBaoJi = rules::AddInt(g.GBaoJi, RoundToInt(part.BVal));
    } else if (t == "肌腱") {
        g.GXue_max = rules::AddInt(g.GXue_max, RoundToInt(part.BVal));
        // HP regeneration is derived from maximum HP, so it is computed again after each such
        // part; otherwise it would still reflect the smaller maximum.
        g.GXue_add = GuaiWuManager::GetXue_addByMaxXue(g.GXue_max);
    } else if (t == "心脏") {
        g.GQiLi_add = rules::AddInt(g.GQiLi_add, RoundToInt(part.BVal));
    }
}

// Adds a share of the five elemental attacks to the physical one. The elemental attacks keep their
// values, and the holy attack does not count: a sum of 200 with a share of 0.2 adds 40.
void ApplyYuanSuZhangWo(GuaiWu& g, float h) {
    if (h <= 0.0f) return;
    // Summed in 64 bits, because five int attacks together can exceed the int range.
    const long long sum = static_cast<long long>(g.GGong_bing) + g.GGong_huo + g.GGong_an + g.GGong_ao + g.GGong_ziran;
    g.GGong_wuli = rules::AddInt(g.GGong_wuli, RoundToInt(h * static_cast<float>(sum)));
}

bool EndsWith(const std::string& s, std::string_view tail) {
    // The size test must come first: with a shorter string the subtraction would wrap around and
    // compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The kind a gland comes from: its name without "腺体", trimmed of spaces (also U+3000).
std::string GlandKind(const std::string& bName) {
    // The wide space is spelled as its three UTF-8 bytes and is always removed as a whole, since
    // cutting a single byte would leave a broken character.
    static constexpr std::string_view kGland = "腺体", kWideSpace = "\xE3\x80\x80";
    std::string kind = bName;
    // Removes every occurrence, wherever it stands, so "鱼人腺体" gives "鱼人".
    for (std::size_t at; (at = kind.find(kGland)) != std::string::npos;) kind.erase(at, kGland.size());
    const auto isAsciiSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // Each pass strips one space of either width, so mixed runs are trimmed completely. Spaces
    // inside the name stay, and a name of nothing but spaces ends up empty.
    while (!kind.empty()) {
        if (isAsciiSpace(kind.front())) kind.erase(0, 1);
        else if (kind.rfind(kWideSpace, 0) == 0) kind.erase(0, kWideSpace.size());
        else break;
    }
    while (!kind.empty()) {
        if (isAsciiSpace(kind.back())) kind.pop_back();
        else if (EndsWith(kind, kWideSpace)) kind.erase(kind.size() - kWideSpace.size());
        else break;
    }
    return kind;
}

// Maps the gland's quality, 1 to 5, to the tier word that the builder receives. Any other quality
// gives an empty word, which matches no named tier.
std::string GlandTier(int pinZhi) {
    switch (pinZhi) {
        case 1: return "普通";
        case 2: return "银英";
        case 3: return "精英";
        case 4: return "首领";
        case 5: return "元帅";
        default: return "";
    }
}

// Any type other than "被动" is treated as an active skill. A skill that cannot be created is logged
// and left out, and the beast is still built with the others.
void AddChosenSkill(const User::URongHeShouBuJianModel& choice, int uLevel, const std::string& tiXing,
                    PartSkills& skills) {
    if (choice.SkillType == "被动") {
        if (auto p = SkillManager::GetSkill_BeiDongBySName(choice.SkillName, uLevel, tiXing, 2.0f)) {
            skills.beiDong->push_back(p);
        } else {
            eng::Log::Info("创建融合兽时发现错误：根据被动技能名称【" + choice.SkillName + "】创建技能失败");
        }
        return;
    }
    if (auto a = SkillManager::GetSkill_ZhuDongByName(choice.SkillName, uLevel, tiXing, 0.0f)) {
        skills.zhuDong->push_back(a);
    } else {
        eng::Log::Info("创建融合兽时发现错误：根据主动技能名称【" + choice.SkillName + "】创建技能失败");
    }
}

}  // namespace

// Collects the skills first because the builder takes them as input, then adds body raises, part
// values and the elemental share to the finished object. Each call builds a new object, so the
// additions never pile up.
Ref<GuaiWu> GuaiWuManager::GetGuaiWuByUser() {
    const Ref<User> user = CunDangManager::currUserObj;
    if (!user) {
        eng::Log::Error("创建玩家战斗对象失败：没有玩家数据");
        return nullptr;
    }
    const List<Ref<BuJian>> parts = BuJianManager::GetBuJianListByTiaoJian(1, "");
    const PartSkills skills = CollectPartSkills(parts);
    // The player is built from the "软泥怪" row as an ordinary monster at the player's level.
    const Ref<GuaiWu> g = GetGuaiWuByGuaiWu_Base(GetGuaiWu_BaseByName(Str("软泥怪")), kLaiSuoEn, "普通", user->ULevel,
                                                 skills.beiDong, skills.zhuDong, 1.0f, false);
    if (!g) return nullptr;
    // Set after the build, so the builder does not see the second passives.
    g->GSkillList_BeiDong2 = skills.beiDong2;
    // Raises go in before the parts, so that regeneration recomputed for a "肌腱" part already
    // includes raised HP.
    ApplyBodyRaises(*g, *user);
    const SpiritFactors spirit = GetSpiritFactors();
    for (const Ref<BuJian>& part : *parts)
        if (part && Counts(*part)) ApplyPartValue(*g, *part, spirit);
    // Last, so that the share is taken from elemental attacks that already include any body raise.
    ApplyYuanSuZhangWo(*g, spirit.yuanSuZhuanHua);
    return g;
}

// With getAllSkill every chosen skill is built; without it only those whose part type is currently
// fused. A missing gland, player or base row gives null.
Ref<GuaiWu> GuaiWuManager::GetGuaiWuByRongHeShou(bool getAllSkill) {
    const Ref<User> user = CunDangManager::currUserObj;
    const List<Ref<BuJian>> glands = BuJianManager::GetBuJianListByTiaoJian(1, "腺体");
    if (!glands || glands->empty() || !glands->front()) {
        eng::Log::Info("创建融合兽时发现错误：未装备腺体");
        return nullptr;
    }
    if (!user) {
        eng::Log::Error("创建融合兽失败：没有玩家数据");
        return nullptr;
    }
    // Only the first gland in the list decides the kind and tier of the beast.
    const BuJian& gland = *glands->front();
    const std::string kind = GlandKind(gland.BName);
    const Ref<GuaiWu::GuaiWu_Base> row = GetGuaiWu_BaseByName(Str(kind));
    if (!row) {
        eng::Log::Info("创建融合兽时发现错误：根据怪物名称【" + kind + "】获取基础怪物对象失败");
        return nullptr;
    }
    PartSkills skills;
    if (!user->URongHeShouBuJianList) {
        // Not fatal: the beast is built without chosen skills.
        eng::Log::Info("创建融合兽时发现异常：融合兽技能集合为NULL");
    } else {
        for (const Ref<User::URongHeShouBuJianModel>& choice : *user->URongHeShouBuJianList) {
            if (!choice || (!getAllSkill && !IsFused(choice->BType))) continue;
            // Skills are built for the size of the gland's kind and at the player's level,
            // matching the body they are given to.
            AddChosenSkill(*choice, user->ULevel, row->GTiXing, skills);
        }
    }
    return GetGuaiWuByGuaiWu_Base(row, "融合兽", GlandTier(gland.BPinZhi), user->ULevel, skills.beiDong,
                                  skills.zhuDong, 1.0f, false);
}
