/*
 * Lets the player spend two materials on a draw of beast skills and pick one for the part type
 * passed in. LoadRongHeShouJiHuoMessage resets the state, and LoadCaiLiaoMessage shows the costs
 * and leaves isHasCount and the two goods ids behind for DoShuaXin. A confirmed draw takes the
 * price, fills skillList and redraws the rows. DoSelect records one candidate, runs the callback
 * and reloads with an empty list, so a draw gives at most one chosen skill.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "screens/BagEntry.h"
#include "screens/Panel_RongHeShou.h"
#include "screens/RongHeShouShared.h"

namespace {

constexpr const char* kRongHeJingShi = "融合晶石";
constexpr const char* kLianJieShuiJing = "连接水晶";

// The beasts whose skills a fusion beast can learn, in drawing-pool order.
constexpr std::array<std::string_view, 19> kYeShou = {"野猪", "狼", "熊", "蛇", "风蛇", "蜘蛛", "蝎子",
                                                      "螃蟹", "龟", "秃鹫", "蝙蝠", "陆行鸟", "虎", "豹",
                                                      "猩猩", "迅猛龙", "翼手龙", "鳄鱼", "蜥蜴"};
// A type missing here draws from the passive lists, so a new part with an attack has to be added.
constexpr std::array<std::string_view, 6> kAttackTypes = {"角", "爪", "牙", "钳子", "尖刺", "尾巴"};

// One cost line; have is the held count, or 0 without an entry.
std::string NeedLine(const char* shown, int need, int have) {
    // With need 2, a count of 1 prints red and 2 prints blue: the same have < need test by which
    // LoadCaiLiaoMessage clears isHasCount.
    return std::string("\n需求1：【<color=#003D79>") + shown + " × " + std::to_string(need) + "</color>】拥有<color=" +
           (have < need ? "red" : "blue") + ">" + std::to_string(have) + "</color>个";
}

bool StillHeld(const std::string& gId, int need) {
    const Ref<Goods> g = BagEntry(gId);
    return g && g->GCount >= need;
}

}  // namespace

std::string Panel_RongHeShouJiHuo::SkillTypeOf(const std::string& bType) {
    const bool attack = std::find(kAttackTypes.begin(), kAttackTypes.end(), bType) != kAttackTypes.end();
    return attack ? kZhuDong : kBeiDong;
}

void Panel_RongHeShouJiHuo::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_show = uifind::Ref<comScrollText>(c, "comScrollText");
    btn_shuaxin = uifind::Ref<eng::Button>(c, "comButton");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
}

void Panel_RongHeShouJiHuo::LoadRongHeShouJiHuoMessage(const std::string& bType_, std::function<void()> callback_) {
    callback = std::move(callback_);
    bType = bType_;
    if (!tran_content) FindWidgets();
    // isHasCount has to be true before LoadCaiLiaoMessage runs, since that method can only lower
    // it. The new skillList drops earlier candidates, so an unpicked draw is gone once the screen
    // is loaded again.
    isHasCount = true;
    skillList = NewList<Ref<User::URongHeShouBuJianModel>>();
    LoadCaiLiaoMessage();
    LoadSkillList();
    uikit::Bind(*btn_shuaxin, [this] { DoShuaXin(); });
}

void Panel_RongHeShouJiHuo::LoadCaiLiaoMessage() {
    std::string text = "<color=#4F4F4F>";
    const Ref<BuJian> part = ronghe::FusedPart(bType);
    text += part ? "当前部件：<color=#3A006F>" + part->BName + "</color>" : "当前部件：<color=#4F4F4F>" + bType + "</color>";
    const Ref<User::URongHeShouBuJianModel> skill = ronghe::ChosenSkill(bType);
    text += skill ? "\n当前技能：<color=#003E3E>" + skill->SkillName + "</color>"
                  : std::string("\n当前技能：<color=#4F4F4F>未激活</color>");

    const Ref<Goods> rongHe = ronghe::FirstGoodsNamed(kRongHeJingShi);
    const int haveRongHe = rongHe ? rongHe->GCount : 0;
    // An id is stored only when the count suffices, so both ids are set whenever isHasCount is
    // still true at the end. With 2 of the first material and 0 of the second, the first id is
    // set, yet isHasCount ends false and DoShuaXin refuses.
    if (haveRongHe < count_rongheshuijingneed) isHasCount = false;
    else Id_rongheshuijing = rongHe->GId;
    text += NeedLine("融合晶石", count_rongheshuijingneed, haveRongHe);

    const Ref<Goods> lianJie = ronghe::FirstGoodsNamed(kLianJieShuiJing);
    const int haveLianJie = lianJie ? lianJie->GCount : 0;
    if (haveLianJie < count_lianjieshuijingneed) isHasCount = false;
    else Id_lianjieshuijing = lianJie->GId;
    text += NeedLine("连接晶石", count_lianjieshuijingneed, haveLianJie);

    text += "\n提醒1：重复激活可覆盖原技能";
    text += "\n提醒2：只能获得来自野兽的技能";
    text += "</color>";
    text_show->setCurrTextShow(text);
}

void Panel_RongHeShouJiHuo::LoadSkillList() {
    eng::Node& content = *tran_content;
    XiaoHuiAllChildObj_fromPool(content);
    if (!skillList) return;
    for (const auto& skill : *skillList) {
        if (!skill) continue;
        eng::Node& row = CreateGameObj_fromPool(kRowPrefab, content);
        const char* colour = skill->SkillType == kZhuDong ? "#842B00" : "#003D79";
        uifind::Need<eng::Text>(row, "comText").text = std::string("<color=") + colour + ">" + skill->SkillType +
                                                       "</color>：<color=#A23400>" + skill->SkillName + "</color>";
        eng::Button& choose = uifind::Need<eng::Button>(row, "Image_doSelect");
        // The closure holds its own handle to the candidate, so it stays valid when skillList is
        // replaced.
        uikit::Bind(choose, [this, skill] { DoSelect(skill); });
    }
}

// Gathers the names a draw may offer, then turns the rolled ones into new models for the current
// bType. Nothing is written to the user here; a candidate counts only after DoSelect.
List<Ref<User::URongHeShouBuJianModel>> Panel_RongHeShouJiHuo::ChouQuCanUseSkillNameList(int getCount,
                                                                                          const std::string& skillType) {
    // Every skill name in the user's list is excluded, whatever its part type, so a draw offers
    // neither the current skill nor one in use elsewhere.
    List<Str> excluded = NewList<Str>();
    const Ref<User>& user = CunDangManager::currUserObj;
    if (user && user->URongHeShouBuJianList)
        for (const auto& m : *user->URongHeShouBuJianList)
            if (m) excluded->push_back(m->SkillName);

    List<Str> pool = NewList<Str>();
    for (std::string_view kind : kYeShou) {
        const Ref<GuaiWu::GuaiWu_Base> base = GuaiWuManager::GetGuaiWu_BaseByName(std::string(kind));
        if (!base) continue;
        const List<Str>& names = skillType == kBeiDong ? base->GSkillNameList_BeiDong : base->GSkillNameList_ZhuDong;
        if (!names) continue;
        // A name shared by several beasts enters the pool once: lists A, B and B, C give A, B, C.
        for (const Str& name : *names)
            if (!ListHolds(excluded, name) && !ListHolds(pool, name)) pool->push_back(name);
    }

    auto out = NewList<Ref<User::URongHeShouBuJianModel>>();
    const List<Str> picked = MyTool::RollDianFromList(pool, getCount);
    for (const Str& name : *picked) {
        auto m = New<User::URongHeShouBuJianModel>();
        m->BType = bType;
        m->SkillType = skillType;
        m->SkillName = name;
        out->push_back(m);
    }
    return out;
}

void Panel_RongHeShouJiHuo::DoShuaXin() {
    if (!isHasCount) {
        OpenWaringForm("融合水晶或连接水晶数量不够！", 0, 1.5f);
        return;
    }
    const std::string question = "<color=blue>确定要花费【<color=red>融合晶石 × " +
                                 std::to_string(count_rongheshuijingneed) + "、连接晶石 × " +
                                 std::to_string(count_lianjieshuijingneed) + "</color>】刷新技能吗？</color>";
    OpenSureForm(
        question,
        [this](bool sure) {
            if (!sure) return;
            // The bag may have changed while the question was open; never take a short price.
            if (!StillHeld(Id_rongheshuijing, count_rongheshuijingneed) ||
                !StillHeld(Id_lianjieshuijing, count_lianjieshuijingneed)) {
                // Redrawing the costs also clears isHasCount when the goods run short, so later
                // clicks stop before the question.
                LoadCaiLiaoMessage();
                OpenWaringForm("融合水晶或连接水晶数量不够！", 0, 1.5f);
                return;
            }
            // The price is taken before the draw, and the costs are redrawn right after it so that
            // isHasCount matches the reduced bag. Starting from 3 and 1 held, 1 and 0 remain and
            // the next click is turned away.
            IntDict cost = NewDict<int>();
            cost->Set(Id_rongheshuijing, count_rongheshuijingneed);
            cost->Set(Id_lianjieshuijing, count_lianjieshuijingneed);
            GoodsManager::DelGoodsList(cost);
            LoadCaiLiaoMessage();
            skillList = ChouQuCanUseSkillNameList(3, SkillTypeOf(bType));
            LoadSkillList();
        },
        "刷新技能提示");
}

void Panel_RongHeShouJiHuo::DoSelect(const Ref<User::URongHeShouBuJianModel>& chosen) {
    // The row that called may be rebuilt below; hold the choice by our own handle.
    const Ref<User::URongHeShouBuJianModel> skill = chosen;
    if (!skill) return;
    eng::Log::Info("选择了技能：" + skill->SkillName);
    // Recorded before the callback, so the opener's refresh can read the new skill.
    UserManager::SetRongHeShouSkill(bType, skill->SkillType, skill->SkillName);
    // Called through a copy, which keeps the function alive even if the call replaces the member.
    if (const auto cb = callback) cb();
    LoadRongHeShouJiHuoMessage(bType, callback);
}
