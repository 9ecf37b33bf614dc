// The three battle commands paid with the player's energy: the 灵匣 heal, battle scrolls and
// the emergency retreat, and the energy bar they share.
#include <algorithm>
#include <climits>

#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/GameMath.h"
#include "core/MyTool.h"
#include "core/records/BuJian.h"
#include "core/records/Goods.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"

namespace {

// Searches the ability names of the current exploration run for an exact match. With no run, or a
// run without a list, the answer is false, so callers need no check of their own.
bool HasNengLi(const char* name) {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (!run || !run->CurrNengLiNameList) return false;
    const auto& l = *run->CurrNengLiNameList;
    return std::any_of(l.begin(), l.end(), [&](const Str& s) { return s.str() == name; });
}

// Reads as 0 when no user is loaded, so the energy checks built on it refuse the command instead
// of following a null user.
int NengLiang() { return CunDangManager::currUserObj ? CunDangManager::currUserObj->UNengLiang_curr : 0; }

constexpr const char* kLiLianRefusal = "历练中，不要瞎点";

}  // namespace

// The text shows the raw numbers, while the slider takes a whole percentage: 30 of 120 gives 25. A
// maximum of 0 leaves the slider where it stands, because the division would have no meaning.
// Whatever changes the player's energy has to call this afterwards, as the heal step, the scroll
// and the retreat do.
void Panel_fire::LoadNengLiangMessage() {
    const int u = NengLiang();
    const int m = CunDangManager::currUserObj ? UserManager::GetMaxNengLiang() : 0;
    if (text_slider_nengliang) text_slider_nengliang->text = std::to_string(u) + " / " + std::to_string(m);
    if (slider_nengliang && m > 0) {
        // Multiplying by 100.0 makes the whole sum a double, so integer division can't cut the
        // share down to 0.
        slider_nengliang->SetValueWithoutNotify(static_cast<float>(GameMath::RoundToInt(u * 100.0 / m)));
    }
}

// Works out what one heal tick costs and gives; DoLingXiaStep reads both values as they stand and
// does not recompute them. The cost is 2% of the maximum energy, rounded: a maximum of 120 gives
// 2.4 and so 2, and a maximum of 20 rounds down to a free tick.
void Panel_fire::LoadLingXiaValues() {
    const int m = CunDangManager::currUserObj ? UserManager::GetMaxNengLiang() : 0;
    everySecondXiaoHao = GameMath::RoundToInt(m * 0.02);
    const auto& run = CunDangManager::currTanSuoModel_temp;
    const int maxXue = run && run->CurrFireModelObj && run->CurrFireModelObj->FGuaiWuObj
                           ? run->CurrFireModelObj->FGuaiWuObj->GXue_max
                           : 0;
    // A tenth of the player's maximum HP plus 10: 5000 HP gives 510, or 1020 with 改良灵匣, which also
    // lifts the cap from 2000 to 3000. Without a fighter record the base is 10.
    const int base = maxXue / 10 + 10;
    lingXiaHuiFuBeiLv = HasNengLi("改良灵匣") ? std::min(base * 2, 3000) : std::min(base, 2000);
}

void Panel_fire::LoadLingXiaBtnShow() {
    if (btn1_text) btn1_text->text = isJiHuoLingXia ? "<color=red>关闭灵匣</color>" : "<color=blue>激活灵匣</color>";
}

// One call switches the heal either way. Switching off has no condition; switching on needs at
// least 10 energy, and isWaring decides whether a refusal is shown to the player. The button text
// is reloaded on every path, so it follows the flag.
void Panel_fire::QieHuanLingXia(bool isWaring) {
    if (isJiHuoLingXia) {
        isJiHuoLingXia = false;
    } else if (NengLiang() > 9) {
        isJiHuoLingXia = true;
        // Starts the count afresh, so the first tick comes a full second after activation and not
        // from time left over from an earlier use.
        time_JiHuoLingXia_leiji = 0.0f;
    } else if (isWaring) {
        OpenWaringForm("能量不足", 0, 1.5f);
    }
    LoadLingXiaBtnShow();
}

// Gathers frame time and heals at most once per call. The timer goes back to 0 and drops the
// excess: with steps of 0.4 s the tick comes at 1.2 s, and the next one again needs three steps.
void Panel_fire::DoLingXiaStep(float dt) {
    time_JiHuoLingXia_leiji += dt;
    if (time_JiHuoLingXia_leiji < 1.0f) return;
    time_JiHuoLingXia_leiji = 0.0f;
    auto& user = CunDangManager::currUserObj;
    // Update calls this while the heal is active, so the toggle below works as a switch-off. A
    // missing user, a fallen main fighter or energy below one tick's cost all end the heal before
    // anything is paid.
    if (!user || !currFireModel_zhujiao || currFireModel_zhujiao->FXue_curr <= 0 || user->UNengLiang_curr < everySecondXiaoHao) {
        QieHuanLingXia(true);
        return;
    }
    // 永恒能量 waives the payment but not the check above: the player must still hold the cost of one
    // tick.
    if (!HasNengLi("永恒能量")) user->UNengLiang_curr -= everySecondXiaoHao;
    // The receivers are gathered before the first heal, so DoAddXue does not run while the side's
    // own list is being walked. With hasYuLuJunZhan every living fighter of the side gets the full
    // amount; it is not shared out.
    std::vector<Ref<FireModel>> receivers;
    if (hasYuLuJunZhan) {
        for (const auto& f : *list_FireModel_wo) {
            if (f && f->FXue_curr > 0) receivers.push_back(f);
        }
    } else {
        receivers.push_back(currFireModel_zhujiao);
    }
    for (const auto& f : receivers) {
        if (one_fire_prefab* obj = GetFireClassById(f->Id.str())) obj->DoAddXue(lingXiaHuiFuBeiLv, "", 0, false, "", "");
    }
    AudioManager::PlayYinXiao(AudioManager::YinXiao::加血, false);
    LoadNengLiangMessage();
}

// From escape level 11 on the bare formula would pay the player for retreating. The level sums
// the wings' values, which a slot file may set to any size: both are worked out wide.
int Panel_fire::GetCheTuiXiaoHao(int taoTuoLevel) {
    // Each level takes 4 off a base of 40: level 3 costs 28 and level 10 costs nothing. The 4LL
    // keeps the product from overflowing int before the clamp.
    return static_cast<int>(std::clamp<long long>(40 - 4LL * taoTuoLevel, 0, INT_MAX));
}
int Panel_fire::GetChengGongLv(int taoTuoLevel) {
    // Ten percent per level, held between 0 and 100: level 3 gives 30, and level 10 or more is
    // certain.
    return static_cast<int>(std::clamp<long long>(10LL * taoTuoLevel, 0, 100));
}

// True once a result is being settled or a retreat has succeeded. The click handlers test it
// first, and UseJuanZhou and DoCheTui test it again because they run later, from a dialog.
bool Panel_fire::IsFightOver() const { return isJieSuan || isCheTui; }

void Panel_fire::OnClickLingXia() {
    if (IsFightOver()) return;
    if (isLiLian) {
        OpenWaringForm(kLiLianRefusal, 0, 1.5f);
        return;
    }
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    QieHuanLingXia(true);
}

void Panel_fire::OnClickJuanZhou() {
    if (IsFightOver()) return;
    if (isLiLian) {
        OpenWaringForm(kLiLianRefusal, 0, 1.5f);
        return;
    }
    // Kept in a member because UseJuanZhou reads the quality of the first heart part from it when
    // the choice comes back.
    list_XinZang = BuJianManager::GetBuJianListByTiaoJian(1, "心脏");
    if (!list_XinZang || list_XinZang->empty()) {
        OpenWaringForm("只有装备了心脏部件才能使用战斗卷轴", 0, 1.5f);
        return;
    }
    if (NengLiang() <= 20) {
        OpenWaringForm("致少需要20点能量", 0, 1.5f);
        return;
    }
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    if (!openJuanZhouPicker) {
        eng::Log::Error("战斗卷轴的选择界面没有接入");
        return;
    }
    // Nothing is paid at this point; UseJuanZhou takes both the energy and the scroll once a
    // choice arrives.
    openJuanZhouPicker(*this, [this](const Ref<Goods>& s) { UseJuanZhou(s); });
}

void Panel_fire::OnClickCheTui() {
    if (IsFightOver()) return;
    if (isLiLian) {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
        // In training a retreat is a plain defeat, with no question, cost or roll. Setting
        // isJieSuan as well keeps the stall watch from settling the same fight again.
        isFire = false;
        isJieSuan = true;
        if (auto& j = CunDangManager::currFireJieSuan_temp) j->Result = "失败";
        if (auto& r = CunDangManager::currTanSuoModel_temp; r && r->CurrFireModelObj) r->CurrFireModelObj->FXue_curr = 0;
        eng::LoadScene("Fire_LiLian");
        return;
    }
    const int level = UserManager::GetTaoTuoLevel();
    // Cost and chance are stored before the question opens, so DoCheTui charges and rolls with the
    // values the player was shown.
    cheTuiXiaoHao = GetCheTuiXiaoHao(level);
    chengGongLv = GetChengGongLv(level);
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    OpenSureForm("当前逃脱等级（" + std::to_string(level) + "），确定<color=red>花费 <color=blue>" +
                     std::to_string(cheTuiXiaoHao) + "</color> 能量</color>尝试脱离战场吗？",
                 [this](bool sure) { DoCheTui(sure); }, "紧急撤退");
}

void Panel_fire::DoCheTui(bool sure) {
    // The dialog does not stop the fight: it may have ended while the question was open.
    if (!sure || IsFightOver()) return;
    // The energy is taken before the roll, so a failed attempt costs as much as a successful one.
    // When the payment is refused, no roll is made.
    if (!UserManager::AddNengLiang(-cheTuiXiaoHao)) {
        OpenWaringForm("需要 <color=blue>" + std::to_string(cheTuiXiaoHao) + "</color> 能量才能执行紧急撤退！", 0, 1.5f);
        return;
    }
    LoadNengLiangMessage();
    // With rolls from 1 to 100 a chance of 30 succeeds on 1 to 30; a chance of 100 can't fail and
    // a chance of 0 can't succeed.
    if (MyTool::RollDianOne(1, 100) > chengGongLv) {
        OpenWaringForm("队伍尝试紧急撤退，但被敌人拖住了！", 0, 1.5f);
        if (tran_btn3) tran_btn3->SetActive(false);
        return;
    }
    // Set before the banner opens, so that the commands are refused while it shows. isFire stays
    // as it was, which is why the callback has to look at isJieSuan.
    isCheTui = true;
    if (auto& j = CunDangManager::currFireJieSuan_temp) {
        j->IsJinJiCheTui = true;
        j->MsgJieSuan = "<color=red>经过一番狼狈的逃窜，队伍终于摆脱了敌人的纠缠</color>";
    }
    ShowBannerThen("紧急撤退了", [this] {
        // A fight decided during the banner leaves through its own result banner.
        if (!isJieSuan) eng::LoadScene("Fire_TanSuo");
    });
}
