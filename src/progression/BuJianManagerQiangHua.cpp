// Enhancing a part (quality steps, growth and new passives, with the risk of losing it) and
// fusing a second part of the same name into it (less load).
#include <algorithm>
#include <vector>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/ProgressionDetail.h"
#include "rules/SkillManager.h"

using progression::FindFirst;

namespace {

constexpr int kZuiGaoPinZhi = 5;
// Below this level an enhancement never fails.
constexpr int kShiBaiDengJi = 30;
constexpr const char* kXingYunShuiJing = "幸运水晶";
constexpr const char* kGongMingShuiJing = "共鸣水晶";
constexpr const char* kJianFuHe = "减少部件的负荷&";

// A roll of 1 to 100 below this fails the step; the first step never fails.
int ShiBaiMenXian(int pinZhi) {
    switch (pinZhi) {
        case 2: return 5;
        case 3: return 10;
        case 4: return 20;
        default: return 0;
    }
}

// Spends one unit of the first bag entry of that kind (the bag is written); false when the
// bag holds none.
bool XiaoHaoShuiJing(const char* gName_base) {
    const Ref<Goods> crystal =
        FindFirst(CunDangManager::currGoodsList, [&](const Goods& g) { return g.GName_base == gName_base; });
    if (!crystal) return false;
    GoodsManager::DelGoodsOne(crystal->GId, 1);
    return true;
}

bool HasPassive(const BuJian& part, const Str& templateName) {
    if (!part.BSkill_BeiDongList) return false;
    return std::any_of(part.BSkill_BeiDongList->begin(), part.BSkill_BeiDongList->end(),
                       [&](const Ref<Skill::Skill_BeiDong>& s) { return s && s->SkillName_base == templateName; });
}

// The passive templates a part of this type may still gain, in catalogue order.
std::vector<Ref<Skill::Skill_BeiDong_Base>> PassiveCandidates(const BuJian& part) {
    std::vector<Ref<Skill::Skill_BeiDong_Base>> found;
    if (!BaseManager::list_Skill_BeiDong || part.BType.IsNullOrEmpty()) return found;
    for (const Ref<Skill::Skill_BeiDong_Base>& t : *BaseManager::list_Skill_BeiDong) {
        if (!t || t->SBuWeiXianDing.str().find(part.BType.str()) == std::string::npos) continue;
        if (!HasPassive(part, t->SkillName)) found.push_back(t);
    }
    return found;
}

void AddNewPassive(BuJian& part) {
    const std::vector<Ref<Skill::Skill_BeiDong_Base>> candidates = PassiveCandidates(part);
    if (candidates.empty()) return;
    const int pick = MyTool::RollDianOne(0, static_cast<int>(candidates.size()) - 1);
    const auto index = static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(candidates.size()) - 1));
    const Ref<Skill::Skill_BeiDong> passive =
        SkillManager::GetSkill_BeiDongBySName(candidates[index]->SkillName, part.BLevel, part.BChiCun, 1.0f);
    if (!passive) return;
    if (!part.BSkill_BeiDongList) part.BSkill_BeiDongList = NewList<Ref<Skill::Skill_BeiDong>>();
    part.BSkill_BeiDongList->push_back(passive);
    if (passive->SkillName_base == kJianFuHe) {
        const float kept = (1.0f - passive->SValue / 100.0f) * static_cast<float>(part.BFuHe);
        part.BFuHe = MyTool::RoundToInt(kept);
    }
}

void PinZhiShangSheng(BuJian& part) {
    part.BQiangHuaValue = 0;
    part.BPinZhi += 1;
    const Ref<BuJian::BuJian_base> row = FindFirst(
        BaseManager::list_BuJianBase, [&](const BuJian::BuJian_base& r) { return r.BType == part.BType; });
    part.BVal += static_cast<float>(BuJianManager::GetOneUpValue(row, part.BChiCun));
    AddNewPassive(part);
}

}  // namespace

int BuJianManager::BuJianQiangHua(const Ref<BuJian>& currBuJian, int addVal) {
    if (!currBuJian) {
        eng::Log::Error("没有部件，强化没有进行");
        return kMeiYouBuJian;
    }
    BuJian& part = *currBuJian;
    if (part.BPaiYiValue > 0) return kQiangHuaPaiYi;
    if (part.BPinZhi >= kZuiGaoPinZhi) return kQiangHuaManJi;
    const int sum = progression::SumToInt(part.BQiangHuaValue, addVal);
    if (sum < GetBuJianQiangHuaNeedValue(part.BChiCun)) {
        part.BQiangHuaValue = sum;
        return kQiangHuaJinDu;
    }
    if (part.BLevel >= kShiBaiDengJi && MyTool::RollDianOne(1, 100) < ShiBaiMenXian(part.BPinZhi)) {
        if (XiaoHaoShuiJing(kXingYunShuiJing)) return kQiangHuaXingYun;
        DelBuJianOne(part.Id);
        // Taking the entry out dropped the record from memory only; the lost part must not
        // come back with the next reading of the slot.
        SaveBuJianList();
        return kQiangHuaSunHui;
    }
    PinZhiShangSheng(part);
    return kQiangHuaChengGong;
}

int BuJianManager::BuJianRongHe(const Ref<BuJian>& currBuJian) {
    if (!currBuJian) {
        eng::Log::Error("没有部件，融合没有进行");
        return kMeiYouBuJian;
    }
    BuJian& part = *currBuJian;
    const long long chance = 100LL - 10LL * part.BRongHeCount;
    if (MyTool::RollDianOne(1, 100) <= chance) {
        part.BRongHeCount = progression::SumToInt(part.BRongHeCount, 1);
        const int r = XiaoHaoShuiJing(kGongMingShuiJing) ? 5 : MyTool::RollDianOne(1, 5);
        part.BFuHe = std::max(0, progression::SumToInt(part.BFuHe, -r));
        return r;
    }
    if (XiaoHaoShuiJing(kXingYunShuiJing)) return kRongHeXingYun;
    part.BRongHeCount = progression::SumToInt(part.BRongHeCount, 1);
    return 0;
}
