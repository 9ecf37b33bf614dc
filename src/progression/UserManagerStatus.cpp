// The player's status on the four tabs of the profile screen, as rich text. Built on demand
// from the player record, the derived values and the player's combatant; changes nothing.
#include <string>
#include <utility>
#include <vector>

#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "progression/UserManager.h"
#include "rules/SkillManager.h"

namespace {

using std::to_string;

// Colour codes used inside the tags below: this one for base text, the next for highlighted
// values.
std::string C() { return MyTool::GetColorComText(); }
std::string H() { return MyTool::GetColorComTuXian(); }

// Closes its own tag, so the text after the number returns to the surrounding colour.
std::string HighLit(int v) { return "<color=" + H() + ">" + to_string(v) + "</color>"; }

std::string OverviewTab(const User& u) {
    std::string t = "名望：<color=" + C() + ">" + to_string(u.UMingWang) + "</color>";
    t += "\n等级：" + HighLit(u.ULevel) + " 经验：" + HighLit(u.UJingYan_curr) + " / " +
         HighLit(UserManager::GetMaxJingYan());
    t += "\n能量：" + HighLit(u.UNengLiang_curr) + " / " + HighLit(UserManager::GetMaxNengLiang());
    t += "\n侦查等级：" + HighLit(UserManager::GetZhenChaLevel());
    t += "\n逃脱等级：" + HighLit(UserManager::GetTaoTuoLevel());
    // The red number is the penalty for a full bag. With 35 slots used and no reduction, 15 over
    // 20 makes two steps, which add 1 and 2, so the line shows 35 and 3.
    t += "\n包裹占用：" + HighLit(UserManager::GetBeiBaoUsingCount()) + " [ <color=red>" +
         to_string(UserManager::GetQiLiChengFaForBeiBao()) + "</color> ]";
    t += "\n移动消耗：" + HighLit(UserManager::GetMoveXiaoHao());
    return t;
}

using Attribute = std::pair<const char*, int GuaiWu::*>;

// " [label-value]" for every positive attribute, without the blank before the first one. The
// label stands after an empty colour tag, so it shows in the text's base colour.
std::string Entries(const GuaiWu& g, const std::vector<Attribute>& list) {
    std::string out;
    for (const auto& [label, field] : list) {
        // The table holds pointers to members, so one loop serves damage, defence and the other
        // attributes.
        const int v = g.*field;
        if (v > 0) out += " [<color=" + C() + "></color>" + label + "-" + HighLit(v) + "]";
    }
    // Each entry starts with a blank and the first one is cut off here. An empty text is returned
    // as it is, because substr(1) on it would throw.
    return out.empty() ? out : out.substr(1);
}

std::string CombatTab(const GuaiWu& g) {
    // Built once, on the first call; the order of the rows is the order on screen.
    static const std::vector<Attribute> damage = {
        {"物", &GuaiWu::GGong_wuli}, {"自然", &GuaiWu::GGong_ziran}, {"暗", &GuaiWu::GGong_an},
        {"火", &GuaiWu::GGong_huo},  {"冰", &GuaiWu::GGong_bing},    {"奥", &GuaiWu::GGong_ao},
        {"神圣", &GuaiWu::GGong_shensheng}};
    // Has six rows against the seven for damage: there is no entry for 神圣.
    static const std::vector<Attribute> defence = {
        {"物", &GuaiWu::GFang_wuli}, {"自然", &GuaiWu::GFang_ziran}, {"暗", &GuaiWu::GFang_an},
        {"火", &GuaiWu::GFang_huo},  {"冰", &GuaiWu::GFang_bing},    {"奥", &GuaiWu::GFang_ao}};
    static const std::vector<Attribute> others = {
        {"暴", &GuaiWu::GBaoJi},        {"连", &GuaiWu::GLianJi},      {"追", &GuaiWu::GZhuiJi},
        {"击回", &GuaiWu::GJiHui},      {"目标", &GuaiWu::GMuBiaoEWai}, {"反", &GuaiWu::GFanShang},
        {"挡", &GuaiWu::GGeDang},       {"闪", &GuaiWu::GShanBi}};
    std::string t = "名称：<color=" + MyTool::GetColorByGuaiWuType(g.GType) + ">" + g.GName + "</color>-<color=" +
                    H() + ">L" + to_string(g.GLevel) + "</color> [<color=" + C() + ">" + g.GTiXing +
                    "</color>] [<color=" + C() + ">" + g.GSort + "</color>]";
    t += "\n血量：<color=" + C() + ">" + to_string(g.GXue_max) + "</color> / <color=#006000>" + to_string(g.GXue_add) +
         "</color>";
    // Recovery and bag penalty are shown side by side; the difference is not worked out.
    t += "\n气力回复：<color=#006000>" + to_string(g.GQiLi_add) + "</color> - <color=red>" +
         to_string(UserManager::GetQiLiChengFaForBeiBao()) + "</color>";
    t += "\n伤害：" + Entries(g, damage);
    t += "\n防御：" + Entries(g, defence);
    t += "\n其它：" + Entries(g, others);
    return t;
}

std::string SkillTab(const GuaiWu& g) {
    std::vector<std::string> lines;
    if (g.GSkillList_BeiDong) {
        // The number rises only for skills that exist, so a null entry leaves no gap. Active
        // skills start again from 1.
        int n = 0;
        for (const auto& s : *g.GSkillList_BeiDong)
            if (s) lines.push_back("被动" + to_string(++n) + "：<color=#005757>" + s->SkillName + "</color>");
    }
    if (g.GSkillList_ZhuDong) {
        int n = 0;
        for (const auto& s : *g.GSkillList_ZhuDong)
            if (s) lines.push_back("主动" + to_string(++n) + "：" + SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(s));
    }
    std::string t;
    // Line breaks go between lines only, so a monster with no skills gives an empty text and the
    // last line has no break after it.
    for (std::size_t i = 0; i < lines.size(); ++i) t += (i ? "\n" : "") + lines[i];
    return t;
}

std::string GongMingTab(const User& u) {
    std::string t;
    if (!u.UGongMingList) return t;
    // Follows the entries printed, not the position in the list, so a null first entry does not
    // leave an empty line at the top.
    bool first = true;
    for (const auto& gm : *u.UGongMingList) {
        if (!gm) continue;
        if (!first) t += "\n";
        first = false;
        t += "<color=#28004D>" + gm->GuaiWuSort + "</color>：";
        // Once resonance is at its maximum, the progress gives way to the essence count: 40 of 100
        // shows both numbers, 100 of 100 shows only the essence.
        if (gm->GJinDu_curr == gm->GJinDu_max) {
            t += "<color=#616130>精魂数量[" + HighLit(gm->GJingHunCount) + "]</color>";
        } else {
            t += HighLit(gm->GJinDu_curr) + " / <color=" + C() + ">" + to_string(gm->GJinDu_max) + "</color>";
        }
    }
    return t;
}

// The tab's text without its surrounding colour; "" for an unknown tab or missing state.
std::string TabContent(const std::string& type) {
    // The first two tabs need only the player record; the other two are built from the player's
    // combatant.
    const Ref<User>& u = CunDangManager::currUserObj;
    if (type == "综合") return u ? OverviewTab(*u) : std::string();
    if (type == "共鸣") return u ? GongMingTab(*u) : std::string();
    // Unknown names are turned away before the combatant is fetched.
    if (type != "战斗" && type != "技能") return {};
    const Ref<GuaiWu> g = GuaiWuManager::GetGuaiWuByUser();
    if (!g) return {};
    return type == "战斗" ? CombatTab(*g) : SkillTab(*g);
}

}  // namespace

// The colour tags are added in every case, so an unknown tab or missing state gives an empty pair
// of tags, not an empty string.
std::string UserManager::GetUserMessageByType(const std::string& type) {
    return "<color=#4F4F4F>" + TabContent(type) + "</color>";
}
