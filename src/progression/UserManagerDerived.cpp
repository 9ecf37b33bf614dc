// Values of the player worked out from the fused parts, the followers and the bag rather than
// from the player record alone. Nothing here changes anything.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "progression/BuJianManager.h"
#include "progression/ProgressionDetail.h"
#include "progression/UserManager.h"

namespace {

List<Ref<BuJian>> FusedParts() { return BuJianManager::GetBuJianListByTiaoJian(1, ""); }

bool Unrejected(const BuJian& b) { return b.BPaiYiValue <= 0; }

// Starts at `start` and adds (sign 1) or takes off (sign -1), part by part in bag order, the
// value of each part of `bType` and the values of its own passives made from `templateName`
// (the second passive never counts here), in single precision as the values are summed in
// play. onlyUnrejected leaves out parts still under rejection.
float PartSum(float start, float sign, const std::string& bType, const std::string& templateName,
              bool onlyUnrejected) {
    float sum = start;
    const List<Ref<BuJian>> parts = FusedParts();
    if (!parts) return sum;
    for (const auto& b : *parts) {
        if (!b || (onlyUnrejected && !Unrejected(*b))) continue;
        if (b->BType == bType) sum += sign * b->BVal;
        if (!b->BSkill_BeiDongList) continue;
        for (const auto& skill : *b->BSkill_BeiDongList)
            if (skill && skill->SkillName_base == templateName) sum += sign * skill->SValue;
    }
    return sum;
}

// The bag penalty's reduction in percent: "减小负重惩罚&" passives and fused stomachs, each
// value rounded on its own. Parts under rejection count.
int PenaltyReduction() {
    long long r = 0;
    const List<Ref<BuJian>> parts = FusedParts();
    if (!parts) return 0;
    for (const auto& b : *parts) {
        if (!b) continue;
        if (b->BSkill_BeiDongList) {
            for (const auto& s : *b->BSkill_BeiDongList)
                if (s && s->SkillName_base == "减小负重惩罚&") r += MyTool::RoundToInt(s->SValue);
        }
        if (b->BType == "胃") r += MyTool::RoundToInt(b->BVal);
    }
    return static_cast<int>(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

}  // namespace

int UserManager::GetMaxXue() {
    const Ref<GuaiWu> g = GuaiWuManager::GetGuaiWuByUser();
    return g ? g->GXue_max : 0;
}

int UserManager::GetMaxFuHe() {
    const Ref<User>& u = CunDangManager::currUserObj;
    if (!u) {
        progression::LogListNotRead("玩家记录", "最大负荷的计算");
        return 0;
    }
    return progression::SumToInt(2LL * u->ULevel, 60);
}

int UserManager::GetCurrFuHe() {
    long long sum = 0;
    if (const List<Ref<BuJian>> parts = FusedParts())
        for (const auto& b : *parts) sum += BuJianManager::GetBuJianFuHeValue(b);
    return progression::SumToInt(sum, 0);
}

int UserManager::GetCurrShengYuFuHe() {
    return progression::SumToInt(static_cast<long long>(GetMaxFuHe()), -static_cast<long long>(GetCurrFuHe()));
}

int UserManager::GetMaxNaoRongLiang() {
    // A brain still under rejection gives its capacity all the same.
    const List<Ref<BuJian>> brains = BuJianManager::GetBuJianListByTiaoJian(1, "大脑");
    if (!brains || brains->empty() || !brains->front()) return 0;
    return MyTool::RoundToInt(brains->front()->BVal);
}

int UserManager::GetCurrNaoRongLiang() {
    long long sum = 0;
    if (const auto& roster = CunDangManager::currUserGuaiWuList) {
        for (const auto& f : *roster) {
            if (!f || !f->IsChuZhan || !f->GuaiWuObj) continue;
            const GuaiWu& g = *f->GuaiWuObj;
            sum += GuaiWuManager::GetGuaiWuChuZhanNeedNaoLiang(g.GSort, g.GType, g.GTiXing);
        }
    }
    return progression::SumToInt(sum, 0);
}

int UserManager::GetZhenChaLevel() {
    // Eyes see through rejection; the other two need a part that has been accepted.
    return MyTool::RoundToInt(PartSum(1.0f, 1.0f, "眼睛", "侦查等级提高&", false));
}

int UserManager::GetTaoTuoLevel() { return MyTool::RoundToInt(PartSum(1.0f, 1.0f, "翅膀", "逃脱等级提高&", true)); }

int UserManager::GetMoveXiaoHao() {
    const float cost = PartSum(30.0f, -1.0f, "脚", "移动消耗的能量减少&", true);
    return MyTool::RoundToInt(std::max(cost, 1.0f));
}

int UserManager::GetBeiBaoUsingCount() {
    int count = 0;
    if (const auto& bag = CunDangManager::currGoodsList)
        for (const auto& g : *bag)
            if (g && g->GPosition == 0) ++count;
    return count;
}

int UserManager::GetQiLiChengFaForBeiBao() {
    const double k = std::ceil((static_cast<double>(GetBeiBaoUsingCount()) - 20.0) / 10.0);
    if (k < 1.0) return 0;
    const float f = 1.0f - static_cast<float>(std::min(PenaltyReduction(), 100)) / 100.0f;
    float sum = 0.0f;
    for (int i = 1; i <= static_cast<int>(k); ++i) sum += f * static_cast<float>(i);
    return MyTool::RoundToInt(sum);
}
