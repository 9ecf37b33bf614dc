// Combatants from a monster key or a monster: the follower enhancement and the passives that
// become on-hit states, stamina and HP thresholds.
#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "battle/FireModelManager.h"
#include "battle/FireSides.h"
#include "content/GuaiWuManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "rules/GuaiWuDetail.h"

namespace {

using BeiDongList = FireModelManager::BeiDongList;

// Splits at every "|"; a key whose first "|" is its first character is not split at all.
std::vector<std::string> SplitKey(const std::string& key) {
    const std::size_t first = key.find('|');
    if (first == std::string::npos || first == 0) return {key};
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = key.find('|', start);
        // A separator at the very end still yields an empty last part, so "a|b|" gives three parts
        // and passes the caller's count of three with an empty size.
        parts.push_back(key.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// Reads sum as a percentage on top of the value: 200 with a sum of 25 gets the factor 1.25 and
// becomes 250.
int Scaled(int val, float sum) {
    const float factor = sum / 100.0f + 1.0f;
    return MyTool::RoundToInt(factor * static_cast<float>(val));
}

// The fourteen follower-enhancement passives, summed per name in single precision.
enum class Boost { Factor, Plus };
// Ties a passive's name to the attributes it raises. Factor rows scale each field by a percentage,
// Plus rows add the rounded sum as points. The names are matched against SkillName, so they must
// equal it exactly.
struct BoostRow {
    const char* name;
    Boost how;
    std::vector<int GuaiWu::*> fields;
};

const std::vector<BoostRow>& BoostTable() {
    static const std::vector<BoostRow> rows = {
        {"随从生命强化", Boost::Factor, {&GuaiWu::GXue_max}},
        {"随从物伤强化", Boost::Factor, {&GuaiWu::GGong_wuli}},
        {"随从法伤强化", Boost::Factor,
         {&GuaiWu::GGong_ziran, &GuaiWu::GGong_huo, &GuaiWu::GGong_bing, &GuaiWu::GGong_an, &GuaiWu::GGong_ao,
          &GuaiWu::GGong_shensheng}},
        {"随从物抗强化", Boost::Factor, {&GuaiWu::GFang_wuli}},
        {"随从法抗强化", Boost::Factor,
         {&GuaiWu::GFang_ziran, &GuaiWu::GFang_huo, &GuaiWu::GFang_bing, &GuaiWu::GFang_an, &GuaiWu::GFang_ao}},
        {"随从闪避强化", Boost::Plus, {&GuaiWu::GShanBi}},
        {"随从击回强化", Boost::Plus, {&GuaiWu::GJiHui}},
        {"随从格挡强化", Boost::Plus, {&GuaiWu::GGeDang}},
        {"随从连击强化", Boost::Plus, {&GuaiWu::GLianJi}},
        {"随从追击强化", Boost::Plus, {&GuaiWu::GZhuiJi}},
        {"随从暴击强化", Boost::Plus, {&GuaiWu::GBaoJi}},
        {"随从暴伤强化", Boost::Plus, {&GuaiWu::GBaoJiShangHai}},
        {"随从反伤强化", Boost::Plus, {&GuaiWu::GFanShang}},
        {"随从额外目标强化", Boost::Plus, {&GuaiWu::GMuBiaoEWai}},
    };
    return rows;
}

// Adds up all passives of one name before touching the monster, so equal passives do not compound:
// two of 10 on an attack of 200 give 240, not 242. The list is dereferenced without a check, so
// the caller has to rule out null; null entries inside it are skipped.
void ApplyFollowerBoosts(GuaiWu& m, const BeiDongList& list) {
    for (const BoostRow& row : BoostTable()) {
        float sum = 0.0f;
        for (const auto& p : *list) {
            if (p && p->SkillName.str() == row.name) sum += p->SValue;
        }
        // Written as a negation so that a NaN sum is skipped along with zero and negative ones.
        if (!(sum > 0.0f)) continue;
        for (int GuaiWu::*f : row.fields) {
            if (row.how == Boost::Factor) m.*f = Scaled(m.*f, sum);
            else m.*f = rules::AddInt(m.*f, MyTool::RoundToInt(sum));
        }
    }
}

struct OnHitRow {
    const char* base;
    const char* name;
    const char* type;
    float val;
    float seconds;
};
// Strength and duration of each on-hit state are fixed here; only its chance comes from the
// passive. Poison and bleeding share one state type and differ by name, so code that looks at the
// type alone treats them alike.
constexpr std::array<OnHitRow, 6> kOnHit = {{
    {"攻击有&概率使目标恐惧", "恐惧", "恐惧", 0.0f, 8.0f},
    {"攻击有&概率使目标昏迷", "昏迷", "昏迷", 0.0f, 4.0f},
    {"攻击有&概率使目标虚弱", "虚弱", "虚弱", 0.8f, 12.0f},
    {"攻击有&概率使目标中毒", "中毒", "失血", 0.0f, 8.0f},
    {"攻击有&概率使目标流血", "流血", "失血", 0.0f, 8.0f},
    {"攻击有&概率使目标禁锢", "禁锢", "禁锢", 0.0f, 6.0f},
}};

// Links a "health below" passive to the FireModel field that holds its limit as an amount of
// health, not as a percentage.
struct ThresholdRow {
    const char* base;
    int FireModel::*field;
};
const std::array<ThresholdRow, 4> kThresholds = {{
    {"血量低于&暴击几率提高20", &FireModel::FXueLiangDiYuValue_BaoJiTiGao},
    {"血量低于&自身的伤害提高10%", &FireModel::FXueLiangDiYuValue_ShangHaiZengJia},
    {"血量低于&气力回复提高20%", &FireModel::FXueLiangDiYuValue_QiLiAdd},
    {"血量低于&受到的伤害减少10%", &FireModel::FXueLiangDiYuValue_ShangHaiJianMian},
}};

// Compares the passive's base text with both tables and stops at the first match; a text found in
// neither changes nothing. The combatant needs its working monster and its on-hit list set
// beforehand, because the rows below write to the one and read the maximum health of the other.
void ApplyBattlePassive(FireModel& fm, const Skill::Skill_BeiDong& p) {
    const std::string& base = p.SkillName_base;
    for (const OnHitRow& row : kOnHit) {
        if (base != row.base) continue;
        auto st = New<Skill::SkillState>();
        st->StateName = row.name;
        st->StateType = row.type;
        st->StateGaiLv = MyTool::RoundToInt(p.SValue);
        st->StateVal = row.val;
        st->StateSeconds = row.seconds;
        st->IsZiShen = false;
        st->FromFireModelId = "";
        fm.StateList_GongJiFuJia->push_back(st);
        return;
    }
    for (const ThresholdRow& row : kThresholds) {
        if (base != row.base) continue;
        // The percentage is turned into health once, from the maximum at this moment: 30 with a
        // maximum of 1000 stores 300. A later change of GXue_max does not move the limit. A second
        // passive with the same base text replaces the stored limit, while repeated on-hit
        // passives each add their own state.
        const float product = p.SValue * static_cast<float>(fm.FGuaiWuObj->GXue_max);
        fm.*row.field = MyTool::RoundToInt(static_cast<double>(product) / 100.0);
        return;
    }
}

}  // namespace

Ref<FireModel> FireModelManager::GetFireModelByGuaiWuMsg(const std::string& gName, const std::string& reGName,
                                                         const std::string& gType, int glevel,
                                                         const std::string& fType, const BeiDongList& list_beidong,
                                                         const ZhuDongList& list_zhudong, float gJiaCheng,
                                                         const BeiDongList& beiDong2List) {
    std::string kind = gName, race, size;
    const std::vector<std::string> parts = SplitKey(gName);
    if (parts.size() > 1) {
        if (parts.size() == 3) {
            kind = parts[0];
            race = parts[1];
            size = parts[2];
        } else {
            // Clearing the kind sends a key of two parts, or of more than three, to the null
            // return below.
            kind.clear();
        }
    }
    if (kind.empty()) return nullptr;
    Ref<GuaiWu> monster = GuaiWuManager::GetGuaiWuByGuaiWuMsg(kind, reGName, gType, glevel, list_beidong,
                                                              list_zhudong, gJiaCheng, false);
    if (!monster) {
        const std::string msg = "根据怪物名称【" + kind + "】没能创建怪物对象";
        eng::Log::Error(msg);
        throw std::runtime_error(msg);
    }
    // An empty middle or last part keeps what the monster was created with, so "a||c" changes the
    // size alone. Both are set before the combatant is built, since that step clones the monster
    // and both of its copies should carry them.
    if (!race.empty()) monster->GSort = race;
    if (!size.empty()) monster->GTiXing = size;
    return GetFireModelByGuaiWuObj(monster, fType, beiDong2List);
}

// Works on a clone from the first step, and the order matters: enhancement, correction of the
// attributes, then the second clone and the starting health. The passives come last because the
// health limits need the final maximum.
Ref<FireModel> FireModelManager::GetFireModelByGuaiWuObj(const Ref<GuaiWu>& gObj, const std::string& fType,
                                                         const BeiDongList& beiDong2List) {
    if (!gObj) throw std::invalid_argument("GetFireModelByGuaiWuObj: no monster");
    Ref<GuaiWu> work = GuaiWuManager::CloneGuaiWeuObj(gObj);
    // Enemies and monsters that IsLaiSuoEn recognises get no enhancement, even when a list is
    // passed.
    if (!GuaiWuManager::IsLaiSuoEn(*work) && fType != fire::kDi && beiDong2List) {
        ApplyFollowerBoosts(*work, beiDong2List);
        GuaiWuManager::XiuZhengShuXingShangXian(work, false, false);
    }
    auto fm = New<FireModel>();
    fm->FType = fType;
    fm->FGuaiWuObj = work;
    // Taken after the enhancement, so the record of the monster as it entered includes it. Being a
    // clone of its own, it keeps these values when the working monster changes later.
    fm->FGuaiWuObj_old = GuaiWuManager::CloneGuaiWeuObj(work);
    fm->Id = work->Id;
    fm->Id_from = "";
    fm->StateList = NewList<Ref<Skill::SkillState>>();
    fm->FXue_curr = work->GXue_max;
    fm->FQiLi_curr = 20;
    fm->StateList_GongJiFuJia = NewList<Ref<Skill::SkillState>>();
    if (!work->GSkillList_BeiDong) return fm;
    for (const auto& p : *work->GSkillList_BeiDong) {
        if (!p) continue;
        if (p->SkillName_base.str() == "初始拥有&点气力") {
            // Adds to the starting 20, so a passive of 5 lets the combatant begin with 25; several
            // such passives add up.
            fm->FQiLi_curr = rules::AddInt(fm->FQiLi_curr, MyTool::RoundToInt(p->SValue));
        } else if (p->SType.str() == "战斗") {
            ApplyBattlePassive(*fm, *p);
        }
    }
    return fm;
}
