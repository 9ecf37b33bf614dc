// Work on a built monster: the caps of its chance attributes, a follower's equipment and bought
// raises, the binding force of four dungeons, and the copy a battle fights with.
#include <string>

#include "content/GuaiWuManager.h"
#include "core/GameMath.h"
#include "core/MyTool.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "rules/GuaiWuDetail.h"
#include "rules/GuaiWuTables.h"
#include "rules/SkillManager.h"

namespace {

// These are attribute type numbers handed to the tier cap lookup. They must stay inside its eight
// types, 0 to 7: outside them the cap is 0, and HoldAt would cut any positive value to nothing.
constexpr int kBaoJi = 0, kLianJi = 1, kZhuiJi = 2, kShanBi = 3, kGeDang = 4;

// Monsters of these three tiers read their caps straight from the table in
// XiuZhengShuXingShangXian, without the extras that the two passive flags can give.
bool IsHighTier(const std::string& gType) { return gType == "首领" || gType == "队长" || gType == "元帅"; }

// Only lowers. A value at or below the cap, a negative one included, stays as it is.
void HoldAt(int& value, int cap) {
    if (value > cap) value = cap;
}

// A pair of member pointers, so that one loop can serve every attribute although the two records
// do not name them all alike, as with GXue and GXue_max.
struct ZhuangBeiField {
    int Goods::Goods_SuiCong::*from;
    int GuaiWu::*to;
};

// An equipment attribute reaches the follower only through a row here, so a new one has no effect
// until it is listed. Each target occurs once, so the order of rows does not matter.
const ZhuangBeiField kZhuangBeiFields[] = {
    {&Goods::Goods_SuiCong::GXue, &GuaiWu::GXue_max},
    {&Goods::Goods_SuiCong::GGong_wuli, &GuaiWu::GGong_wuli},
    {&Goods::Goods_SuiCong::GGong_huo, &GuaiWu::GGong_huo},
    {&Goods::Goods_SuiCong::GGong_bing, &GuaiWu::GGong_bing},
    {&Goods::Goods_SuiCong::GGong_ao, &GuaiWu::GGong_ao},
    {&Goods::Goods_SuiCong::GGong_an, &GuaiWu::GGong_an},
    {&Goods::Goods_SuiCong::GGong_ziran, &GuaiWu::GGong_ziran},
    {&Goods::Goods_SuiCong::GFang_wuli, &GuaiWu::GFang_wuli},
    {&Goods::Goods_SuiCong::GFang_huo, &GuaiWu::GFang_huo},
    {&Goods::Goods_SuiCong::GFang_bing, &GuaiWu::GFang_bing},
    {&Goods::Goods_SuiCong::GFang_ao, &GuaiWu::GFang_ao},
    {&Goods::Goods_SuiCong::GFang_an, &GuaiWu::GFang_an},
    {&Goods::Goods_SuiCong::GFang_ziran, &GuaiWu::GFang_ziran},
    {&Goods::Goods_SuiCong::GFanShang, &GuaiWu::GFanShang},
    {&Goods::Goods_SuiCong::GJiHui, &GuaiWu::GJiHui},
    {&Goods::Goods_SuiCong::GBaoJi, &GuaiWu::GBaoJi},
    {&Goods::Goods_SuiCong::GLianJi, &GuaiWu::GLianJi},
    {&Goods::Goods_SuiCong::GZhuiJi, &GuaiWu::GZhuiJi},
    {&Goods::Goods_SuiCong::GMuBiaoEWai, &GuaiWu::GMuBiaoEWai},
    {&Goods::Goods_SuiCong::GGeDang, &GuaiWu::GGeDang},
    {&Goods::Goods_SuiCong::GShanBi, &GuaiWu::GShanBi},
    {&Goods::Goods_SuiCong::GBaoJi_ShangHai, &GuaiWu::GBaoJiShangHai},
    {&Goods::Goods_SuiCong::GBaoJi_Kang, &GuaiWu::GFang_baoji},
};

// The thirteen attributes the binding force changes.
template <class F>
void ForJinGuFields(GuaiWu& g, F&& change) {
    // Maximum HP, six attacks and six defences make up the thirteen.
    change(g.GXue_max);
    // The attack table holds seven fields. The holy attack is passed over by comparing member
    // pointers, so the binding force leaves it unchanged, as it does crit resistance, which the
    // defence table does not contain.
    for (int GuaiWu::*a : rules::GuaiWuGongFields())
        if (a != &GuaiWu::GGong_shensheng) change(g.*a);
    for (int GuaiWu::*d : rules::GuaiWuFangFields()) change(g.*d);
}

}  // namespace

// Works in place and only on the five attributes below. Anything that raises one of them has to
// run before this call, or the raise escapes the cap.
void GuaiWuManager::XiuZhengShuXingShangXian(const Ref<GuaiWu>& gObj, bool hasSiChanLanDa, bool hasRuoDianZhangWo) {
    if (!gObj) return;
    GuaiWu& g = *gObj;
    const auto cap = [&](int type) {
        return IsHighTier(g.GType) ? rules::GuaiWuTierCap(g.GType, type)
                                   : GetMaxShuXingByGObj(gObj, type, hasSiChanLanDa, hasRuoDianZhangWo);
    };
    HoldAt(g.GBaoJi, cap(kBaoJi));
    HoldAt(g.GLianJi, cap(kLianJi));
    HoldAt(g.GZhuiJi, cap(kZhuiJi));
    HoldAt(g.GGeDang, cap(kGeDang));
    // Dodge takes the general route for every tier. The result is the same as through the lambda,
    // because the flags change only the crit and kZhuiJi caps.
    HoldAt(g.GShanBi, GetMaxShuXingByGObj(gObj, kShanBi, hasSiChanLanDa, hasRuoDianZhangWo));
}

// The tier's table cap plus what the player's passives allow. Each flag needs both its own
// attribute type and the player as gObj: with hasRuoDianZhangWo a crit cap of, say, 50 becomes 60
// for the player and stays 50 for any other monster. The two extras belong to different types, so
// one call adds at most one of them. A null monster has a cap of 0.
int GuaiWuManager::GetMaxShuXingByGObj(const Ref<GuaiWu>& gObj, int shuXingType, bool hasSiChanLanDa,
                                       bool hasRuoDianZhangWo) {
    if (!gObj) return 0;
    int cap = rules::GuaiWuTierCap(gObj->GType, shuXingType);
    const bool isPlayer = IsLaiSuoEn(*gObj);
    if (shuXingType == kBaoJi && hasRuoDianZhangWo && isPlayer) cap += 10;
    if (shuXingType == kZhuiJi && hasSiChanLanDa && isPlayer) cap += 20;
    return cap;
}

// Finds the worn items by the monster's Id, so the Id must be set before the call. The bonuses are
// added onto the current values and nothing marks them as applied: a second call on the same
// object adds them again.
void GuaiWuManager::ChuLiSuiCongZhuangBeiJiaCheng(const Ref<GuaiWu>& gObj) {
    if (!gObj) return;
    const List<Ref<Goods::Goods_SuiCong>> worn = GoodsManager::GetGoods_SuiCongByGuaiWuId(gObj->Id);
    if (!worn) return;
    for (const Ref<Goods::Goods_SuiCong>& item : *worn) {
        if (!item) continue;
        for (const ZhuangBeiField& f : kZhuangBeiFields) {
            const int v = (*item).*f.from;
            // Zero and negative item values are skipped, so equipment can never lower an attribute
            // here.
            if (v > 0) (*gObj).*f.to = rules::AddInt((*gObj).*f.to, v);
        }
    }
}

// Adds to the current values, so it too must run once per built object. A monster whose Id belongs
// to no follower is left unchanged.
void GuaiWuManager::ChuLiSuiCongShuXingJiaCheng(const Ref<GuaiWu>& gObj) {
    if (!gObj) return;
    const Ref<User::UGuaiWuModel> follower = UserManager::GetUserGuaiWuModelById(gObj->Id);
    if (!follower || !follower->GShuXingUpList) return;
    for (const Ref<User::UTiShengValue>& raise : *follower->GShuXingUpList) {
        if (!raise) continue;
        // A word missing from the table gives a null member pointer, and the raise is skipped.
        // Unlike equipment values, a negative TValue is applied.
        if (int GuaiWu::*f = rules::FindGuaiWuField(rules::SuiCongTiShengFields(), raise->TSort))
            (*gObj).*f = rules::AddInt((*gObj).*f, raise->TValue);
    }
}

// Changes the monster whether or not it matches, and repeated calls compound: a non-matching
// attribute of 100 becomes 60, then 36. Call it once per built object.
void GuaiWuManager::YingYongJinGuZhiLi(const std::string& currKaiFang, const Ref<GuaiWu>& gObj) {
    if (!gObj) return;
    GuaiWu& g = *gObj;
    // The long-necked dragon of the murloc dungeon is a beast by kind but counts as one of them.
    const bool match = g.GSort == currKaiFang || (currKaiFang == "鱼人" && g.GSort == "野兽" && g.GName == "长颈龙");
    if (match) {
        // The two large sizes gain less: an attack of 100 becomes 200 for them and 300 for any
        // other size.
        const int by = (g.GTiXing == "巨" || g.GTiXing == "大") ? 2 : 3;
        ForJinGuFields(g, [by](int& v) { v = rules::MulInt(v, by); });
    } else {
        // Each attribute is rounded on its own after the float product, so 100 becomes 60 and 4
        // becomes 2.
        ForJinGuFields(g, [](int& v) { v = GameMath::RoundToInt(static_cast<float>(v) * 0.6f); });
    }
}

// Clones the record first, then replaces its three skill lists with new lists of cloned skills.
// Adding or removing skills on the copy therefore leaves the lists of gObj alone.
Ref<GuaiWu> GuaiWuManager::CloneGuaiWeuObj(const Ref<GuaiWu>& gObj) {
    if (!gObj) return nullptr;
    const Ref<GuaiWu> copy = MyTool::CloneObj(gObj);
    // A missing source list becomes an empty one, so the copy's lists are never null. Entries keep
    // their order and number.
    const auto copyBeiDong = [](const List<Ref<Skill::Skill_BeiDong>>& from) {
        auto to = NewList<Ref<Skill::Skill_BeiDong>>();
        if (from)
            for (const auto& p : *from) to->push_back(SkillManager::CloneSkillObj_beidong(p));
        return to;
    };
    copy->GSkillList_BeiDong = copyBeiDong(gObj->GSkillList_BeiDong);
    copy->GSkillList_BeiDong2 = copyBeiDong(gObj->GSkillList_BeiDong2);
    copy->GSkillList_ZhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
    if (gObj->GSkillList_ZhuDong)
        for (const auto& a : *gObj->GSkillList_ZhuDong)
            copy->GSkillList_ZhuDong->push_back(SkillManager::CloneSkillObj_zhudong(a));
    return copy;
}
