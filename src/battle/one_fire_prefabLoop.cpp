// Set-up of a combatant, its clock and the action gate.
#include <algorithm>
#include <array>
#include <exception>

#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "rules/SkillManager.h"

namespace {

// Pairs a passive's name with a pointer to the member it controls, so a new flag needs only a new
// row in the table.
struct FlagRow {
    const char* passive;
    bool one_fire_prefab::*flag;
};
const FlagRow kFlags[] = {
    {"野蛮生长", &one_fire_prefab::hasYeManShengZhang},
    {"生命献祭", &one_fire_prefab::hasShengMingXianJi},
    {"免疫物伤", &one_fire_prefab::hasMianYiWuShang},
    {"免疫自然伤", &one_fire_prefab::hasMianYiZiRanShang},
    {"免疫暗伤", &one_fire_prefab::hasMianYiAnShang},
    {"免疫火伤", &one_fire_prefab::hasMianYiHuoShang},
    {"免疫冰伤", &one_fire_prefab::hasMianYiBingShang},
    {"免疫奥伤", &one_fire_prefab::hasMianYiAoShang},
    {"免疫中毒", &one_fire_prefab::hasMianYiZhongDu},
    {"免疫流血", &one_fire_prefab::hasMianYiLiuXue},
    {"免疫虚弱", &one_fire_prefab::hasMianYiXuRuo},
    {"免疫昏迷", &one_fire_prefab::hasMianYiHunMi},
    {"免疫禁锢", &one_fire_prefab::hasMianYiJinGu},
    {"免疫击回", &one_fire_prefab::hasMianYiJiHui},
    {"免疫反伤", &one_fire_prefab::hasMianYiFanShang},
    {"紧急避险", &one_fire_prefab::hasJinJiBiXian},
    {"平等之姿", &one_fire_prefab::hasPingDengZhiZi},
    {"复仇之火", &one_fire_prefab::hasFuChouZhiHuo},
    {"圣光庇护", &one_fire_prefab::hasShengGuangBiHu},
    {"反击之力", &one_fire_prefab::hasFanJiZhiLi},
    {"追猎", &one_fire_prefab::hasZhuiLie},
    {"蛊惑", &one_fire_prefab::hasGuHuo},
    {"相位转换", &one_fire_prefab::hasXiangWeiZhuangHuan},
    {"虚无之体", &one_fire_prefab::hasXuWuZhiTi},
    {"魔能容器", &one_fire_prefab::hasMoNengRongQi},
    {"机械故障", &one_fire_prefab::hasJiXieGuZhang},
    {"电磁对冲", &one_fire_prefab::hasDianCiDuiChong},
    {"病源体", &one_fire_prefab::hasBingYuanTi},
    {"异种毒素", &one_fire_prefab::hasYiZhongDuSu},
    {"寄生毒素", &one_fire_prefab::hasJiShengDuSu},
    {"剧毒之体", &one_fire_prefab::hasJuDuZhiTi},
    {"鱼人庇佑", &one_fire_prefab::hasYuRenBiYou},
    {"以鱼为食", &one_fire_prefab::hasYuRenWeiShi},
    {"降维打击", &one_fire_prefab::hasJiangWeiDaJi},
    {"欺凌", &one_fire_prefab::hasQiLing},
    {"痛苦之力", &one_fire_prefab::hasTongKuZhiLi},
};

// Each periodic event gathers fixed-step time and drops the remainder when it fires.
bool Gather(float& acc, float dt, float period) {
    acc += dt;
    if (acc < period) return false;
    // Resetting to zero means one call fires at most once: a step of 2.5 against a period of 1
    // gives a single event, not two.
    acc = 0.0f;
    return true;
}

}  // namespace

void one_fire_prefab::OnCloned(const eng::CloneMap&) {
    // A copy must find its own widgets, not the template's.
    text_showName = text_showZhuiLieCount = text_showYuanNianCount = text_showState = text_slider_xue = nullptr;
    slider_xue = slider_qili = nullptr;
    tran_content_showSkill = tran_content_showText = tran_content_showHuDun = nullptr;
    showImg_left = showImg_right = tran_showSiWang = nullptr;
    // Makes the next LoadFireMessage search the copy's own nodes; left true, FindWidgets would
    // return at once and the pointers would stay null.
    widgetsFound = false;
    dic_hudun.clear();
}

void one_fire_prefab::FindWidgets() {
    if (widgetsFound) return;
    // Set before the search, so a node without a Canvas is not searched again on every load.
    widgetsFound = true;
    eng::Node* canvas = node().Find("Canvas");
    if (!canvas) return;
    auto text = [&](const char* path) {
        eng::Node* n = canvas->Find(path);
        // A missing child yields a null pointer instead of an error, so code that uses a widget
        // must test it first.
        return n ? n->GetComponent<eng::Text>() : nullptr;
    };
    auto slider = [&](const char* path) {
        eng::Node* n = canvas->Find(path);
        return n ? n->GetComponent<eng::Slider>() : nullptr;
    };
    text_showName = text("showName");
    text_showZhuiLieCount = text("showZhuiLieCount");
    text_showYuanNianCount = text("showYuanNianCount");
    text_showState = text("showState");
    slider_xue = slider("comSlider_xue");
    text_slider_xue = text("comSlider_xue/showNum");
    slider_qili = slider("comSlider_qili");
    tran_content_showSkill = canvas->Find("showSkill");
    tran_content_showText = canvas->Find("showText");
    tran_content_showHuDun = canvas->Find("showHuDun");
    showImg_left = canvas->Find("showImg_left");
    showImg_right = canvas->Find("showImg_right");
    tran_showSiWang = canvas->Find("showSiWang");
    if (auto* btn = node().GetComponent<eng::Button>()) {
        // Clears listeners the button may already hold, so one click opens the form once.
        btn->onClick.RemoveAllListeners();
        // The handler reads currFireModel when clicked, not now, so a reused card shows the
        // combatant it holds at that time.
        btn->onClick.AddListener([this] {
            AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
            if (class_fire) class_fire->OpenShowFireModelMessageForm(currFireModel);
        });
    }
}

void one_fire_prefab::CachePassiveFlags() {
    // Each flag is assigned either way, so a reused card also loses the passives that its new
    // combatant lacks.
    for (const FlagRow& row : kFlags) this->*row.flag = GetSkillBeiDongByNameBase(row.passive) != nullptr;
    // The panel's flag is only raised here: one combatant with the passive is enough, and loading
    // another without it does not clear the flag.
    if (hasJiXieGuZhang && class_fire) class_fire->hasJiXieGuZhang = true;
}

// Binds the card to a combatant and resets the per-fight state. It throws before changing anything
// if the combatant or its monster is missing, so Monster() can be used freely below. Widgets must
// be found before the display calls.
void one_fire_prefab::LoadFireMessage(const Ref<FireModel>& fireModel, Panel_fire* class_fire_) {
    if (!fireModel || !fireModel->FGuaiWuObj) throw std::invalid_argument("LoadFireMessage: no combatant");
    currFireModel = fireModel;
    class_fire = class_fire_;
    // The ticks and SkillValue dereference this list without a check, so it must exist from here
    // on.
    if (!currFireModel->StateList) currFireModel->StateList = NewList<Ref<Skill::SkillState>>();
    isSiWang = false;
    time_move_tot = 0.0f;
    time_cd_oneSecond_leiji = time_cd_twoSecond_leiji = time_cd_fiveSecond_leiji = time_cd_10Second_leiji = 0.0f;
    time_cd_gonggong = 0.0f;
    time_gongji_leiji = 0.0f;
    // A card taken again from the pool must not carry the marks, stores and willingness of
    // the combatant it showed before.
    bizhanValue = 80;
    countYeManShengZhang = shengMingXianJiCount = shangHaiMoNengRongQi = 0;
    count_zhuilie = count_guhuo = 0;
    currUsingSkillObj_temp = nullptr;
    currShowMessage_temp.clear();
    currIsSiWang_temp = currIsBaoJi_temp = false;
    // An unfinished lunge of the previous combatant would otherwise go on moving the card.
    isPlayGongJiDongHua = isMoveBack = false;
    num_move_curr = num_move_add = 0.0f;
    // A delayed call left from the earlier use must not act for the new combatant.
    CancelInvoke("ChuLiGongJi_ErCi");
    FindWidgets();
    if (tran_showSiWang) tran_showSiWang->SetActive(false);
    GuaiWu& m = Monster();
    if (text_showName) {
        text_showName->text = "<color=" + MyTool::GetColorByGuaiWuType(m.GType) + ">" + m.GName +
                              "</color> <color=#642100>L" + std::to_string(m.GLevel) + "</color>";
    }
    ClearMarkers();
    LoadStateShow();
    LoadXueShow();
    LoadQiLiShow();
    CachePassiveFlags();
    dic_XiangWeiZhuanHuan = NewDict<int>();
    LoadShowZhuiLieCount();
    LoadShowGuHuoCount();
    // The cap is written into the monster itself, so TickTwoSeconds can use GXue_add as it is.
    m.GXue_add = std::min(m.GXue_add, 2000);
    cdTime_gongJiJiaCD = 0;
    val_jiafengqiusheng = 1.0f;
    if (currFireModel->FType.str() == fire::kWo && !GuaiWuManager::IsLaiSuoEn(m) && class_fire && class_fire->hasJiaFengQiuSheng) {
        const std::string& size = m.GTiXing;
        // Smaller bodies get the lower factor: 0.7, 0.8 and 0.9 for the three listed sizes, and
        // 1.0 for any other.
        val_jiafengqiusheng = size == "小" ? 0.7f : size == "中" ? 0.8f : size == "大" ? 0.9f : 1.0f;
    }
}

void one_fire_prefab::FixedUpdate(float dt) {
    // Outside a running fight no time is gathered, so cool-downs and states stand still rather
    // than catching up later.
    if (!class_fire || !class_fire->isFire || !currFireModel) return;
    if (time_cd_gonggong > 0.0f) time_cd_gonggong = std::max(0.0f, time_cd_gonggong - dt);
    // Gather stands to the left of the test, so the clock also runs for a dead combatant while its
    // action is skipped. isSiWang is read anew for each event, so a death in one tick stops the
    // later ones in the same step.
    if (Gather(time_gongji_leiji, dt, kGongJiPeriod) && !isSiWang) CheckAndGongJi();
    TickLunge(dt);
    if (Gather(time_cd_oneSecond_leiji, dt, 1.0f) && !isSiWang) TickOneSecond();
    if (Gather(time_cd_twoSecond_leiji, dt, 2.0f) && !isSiWang) TickTwoSeconds();
    if (Gather(time_cd_fiveSecond_leiji, dt, 5.0f) && !isSiWang) TickFiveSeconds();
    if (Gather(time_cd_10Second_leiji, dt, 10.0f) && !isSiWang) TickTenSeconds();
}

void one_fire_prefab::TickLunge(float dt) {
    if (!isPlayGongJiDongHua) return;
    if (!Gather(time_move_tot, dt, 0.02f)) return;
    const float home = num_positoin_x;
    if (!isMoveBack) {
        num_move_curr += num_move_add;
        MyTool::LeftTop(node(), num_move_curr, num_position_y);
        // The sign of num_move_add gives the direction, so both ends are tested. From home 100
        // with a step of 10, the card goes to 130 and then turns back.
        if ((num_move_add > 0 && num_move_curr >= home + 30) || (num_move_add < 0 && num_move_curr <= home - 30))
            isMoveBack = true;
        return;
    }
    num_move_curr -= num_move_add;
    MyTool::LeftTop(node(), num_move_curr, num_position_y);
    if ((num_move_add > 0 && num_move_curr < home) || (num_move_add < 0 && num_move_curr > home)) {
        // The way back ends one step past home, at 90 in that example, so the position is set to
        // home exactly and no drift builds up.
        num_move_curr = home;
        MyTool::LeftTop(node(), home, num_position_y);
        isPlayGongJiDongHua = false;
    }
}

void one_fire_prefab::TickOneSecond() {
    // Walk a snapshot: expiry removes states while we count them down.
    const std::vector<Ref<Skill::SkillState>> states = *currFireModel->StateList;
    for (const auto& st : states) {
        if (!st) continue;
        st->StateSeconds -= 1.0f;
        // A state with 3 seconds left goes through 2 and 1 and is removed on the third tick.
        if (st->StateSeconds <= 0.0f) XiaoChuOneState(st);
        LoadStateShow();
    }
    if (GuaiWu& m = Monster(); m.GSkillList_ZhuDong) {
        for (const auto& s : *m.GSkillList_ZhuDong) {
            if (!s || !(s->SCDTime_curr > 0.0f)) continue;
            // The last part is cut to exactly 0, so 2.5 runs 1.5, 0.5, 0. OnHitPassives and this
            // loop both treat only values above 0 as running.
            s->SCDTime_curr = s->SCDTime_curr <= 1.0f ? 0.0f : s->SCDTime_curr - 1.0f;
        }
    }
    // This may go below 0, which does no harm because OnHitPassives only asks whether it is above
    // 0.
    cdTime_gongJiJiaCD -= 1;
}

void one_fire_prefab::TickTwoSeconds() {
    GuaiWu& m = Monster();
    if (!GetStateByStateType("昏迷")) {
        // 昏迷 stops both energy and health regeneration, whereas 恐惧 only halves the energy with
        // integer division, so 7 becomes 3.
        DoAddQiLi(GetStateByStateType("恐惧") ? m.GQiLi_add / 2 : m.GQiLi_add);
        DoAddXue(m.GXue_add, "", 2, false, "", "");
    }
    // A copy is walked because handling a state may change the live list. States take effect even
    // while 昏迷 blocks regeneration.
    const std::vector<Ref<Skill::SkillState>> states = *currFireModel->StateList;
    for (const auto& st : states) {
        if (st) ChuLiOneState(st);
    }
    if (hasShengMingXianJi) ShengMingXianJi();
}

void one_fire_prefab::ShengMingXianJi() {
    Ref<FireModel> chosen;
    // Starts below 0 so that an ally at full health, with 0 missing, can still be chosen. The
    // strict comparison keeps the first of equals.
    float worst = -1.0f;
    for (const auto& fm : *OwnSide()) {
        if (!fm || fm == currFireModel || !fm->FGuaiWuObj) continue;
        const int maxXue = fm->FGuaiWuObj->GXue_max;
        const float missing =
            maxXue == 0 ? 0.0f : 1.0f - static_cast<float>(fm->FXue_curr) / static_cast<float>(maxXue);
        if (missing > worst) {
            worst = missing;
            chosen = fm;
        }
    }
    if (!chosen) return;
    const int maxXue = Monster().GXue_max;
    // The price rises by 30% of maximum health each time: with 1000 it is 300, 600 and 900, then
    // 1000, since the cap stops the fourth at 1200. Without an ally to choose, the count does not
    // rise.
    const float raw = static_cast<float>(maxXue) * 0.3f * static_cast<float>(shengMingXianJiCount + 1);
    const int a = std::min(MyTool::RoundToInt(raw), maxXue);
    shengMingXianJiCount += 1;
    // The caster pays before the ally is looked up, and the ally receives the same computed
    // amount.
    DoAddXue(-a, "生命献祭", 0, false, "自然", "");
    if (one_fire_prefab* other = class_fire->GetFireClassById(chosen->Id.str())) {
        other->DoAddXue(a, "", 0, false, "自然", "");
    }
}

// One attempt to act, made each time the action clock fires. The cheap tests come first, and
// energy and the shared cool-down are charged only after ChuLiGongJi reports success, so a refused
// or failed action costs neither.
void one_fire_prefab::CheckAndGongJi() {
    try {
        if (time_cd_gonggong > 0.0f) return;
        // A roll below bizhanValue means waiting, and each wait lowers it by 5. From 80 it reaches
        // 0 after sixteen waits, when no roll can hold the combatant back any longer.
        if (MyTool::RollDianOne(1, 100) < bizhanValue) {
            bizhanValue -= 5;
            return;
        }
        if (!CheckCanGongJi()) return;
        const Ref<Skill::Skill_ZhuDong> skill = GetOneUsingJiSkill();
        // This return and the one above leave bizhanValue lowered, so a combatant short of energy
        // tries again soon instead of starting over at 80.
        if (!skill || currFireModel->FQiLi_curr < skill->SXiaoHao) return;
        bizhanValue = 80;
        // The skill and the cleared message and death marks must be in place before ChuLiGongJi,
        // because LoseHp sets currIsSiWang_temp during the action.
        currUsingSkillObj_temp = skill;
        currShowMessage_temp.clear();
        currIsSiWang_temp = false;
        // Read before the action, so the price charged is the one that was checked against the
        // energy, even if the skill changes meanwhile.
        const int cost = skill->SXiaoHao;
        if (ChuLiGongJi(false)) {
            class_fire->currWaitTime_tot = 0.0f;
            DoAddQiLi(-cost);
            time_cd_gonggong = 1.0f;
        }
    } catch (const std::exception& e) {
        // An error is logged and ends only this attempt; the combatant can try again at the next
        // period.
        eng::Log::Error(std::string("检查并执行攻击动作时产生了错误：") + e.what());
    }
}
