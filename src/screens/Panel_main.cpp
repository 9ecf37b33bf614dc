/*
 * Runs the hub's life from scene start to exit. Start settles the time away, builds the view
 * through LoadChuShiMessage and schedules two delayed checks; Update feeds frame time to the
 * energy tick. Other screens get callbacks into the hub, so a move or a change made there redraws
 * the map, player panel or menu here. Leaving goes through SaveOnLeave, whose stored time the next
 * Start uses.
 */
#include "screens/Panel_main.h"

#include <string>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "screens/Panel_ChuanSong.h"
#include "screens/Panel_MyMessage.h"
#include "runs/LiLianLaunch.h"
#include "runs/TanSuoLaunch.h"

void Panel_main::Start() {
    AudioManager::SuiJiPlayBackground("环境");
    // Has to run before UTimeClose is cleared below, since the countdowns are reduced by the time
    // passed since that stamp.
    DoLiXianJiShi();
    LoadChuShiMessage();
    // Once settled, the stamp is emptied so that the same absence is not counted again;
    // SaveOnLeave writes a new one.
    if (const Ref<User>& user = CunDangManager::currUserObj) user->UTimeClose = "";
    Invoke("CheckJuQing", 1.0, &Panel_main::CheckJuQing);
    Invoke("CheckZhuXianWork", 2.0, &Panel_main::CheckZhuXianWork);
}

void Panel_main::Update(float dt) { AddJingLiTime(dt); }

void Panel_main::LoadChuShiMessage() {
    // An empty title reference means nothing is bound yet; later calls keep the existing widgets
    // and handlers.
    if (!text_showTitle) FindAndBindWidgets();
    // This toggles rather than resets: a fresh hub lands on the message view, but a repeated call
    // would flip whichever view is showing.
    ChangeView();
    LoadMapAndQuYuList();
    LoadCurrUserMessage();
}

void Panel_main::FindAndBindWidgets() {
    // Paths below are relative to this content node or to its Image_AreaMessage child, and must
    // match the names in the built layout.
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_showTitle = uifind::Ref<eng::Text>(c, "showTitle");
    tran_content_quyu = eng::NodeRef(uifind::NodeAt(c, "Scroll View_Area/Viewport/Content"));
    const eng::Node& area = uifind::NodeAt(c, "Image_AreaMessage");
    me_btn = uifind::Ref<eng::Button>(area, "Image_me");
    me_showText = uifind::Ref<eng::Text>(area, "Image_me/comText");
    me_showJingYan = uifind::Ref<eng::Slider>(area, "Image_me/comSlider_jingyan");
    me_showJingYan_text = uifind::Ref<eng::Text>(area, "Image_me/comSlider_jingyan/comText");
    me_showNengLiang = uifind::Ref<eng::Slider>(area, "Image_me/comSlider_nengliang");
    me_showNengLiang_text = uifind::Ref<eng::Text>(area, "Image_me/comSlider_nengliang/comText");
    tran_Image_Menu = eng::NodeRef(uifind::NodeAt(c, "Image_Menu"));
    tran_menu = eng::NodeRef(uifind::NodeAt(c, "Image_Menu/Scroll View/Viewport/Content"));
    btn_changeView = uifind::Ref<eng::Button>(area, "btn_changeView");
    text_btn_changeView = uifind::Ref<eng::Text>(area, "btn_changeView/Text");
    btn_beginChuanSong = uifind::Ref<eng::Button>(area, "Image_chuansong");
    btn_beginTanSuo = uifind::Ref<eng::Button>(area, "btn_beginTanSuo");
    quyu_text_up = uifind::Ref<eng::Text>(area, "comText_up");
    quyu_text_down = uifind::Ref<eng::Text>(area, "comText_down");
    tran_content_yaosu = eng::NodeRef(uifind::NodeAt(area, "Scroll View_YaoSu/Viewport/Content"));
    class_showMessage = uifind::Ref<comScrollText>(c, "Image_XinXi/comScrollText");

    uikit::Bind(*me_btn, [this] { OpenMyMessage(); });
    uikit::Bind(*btn_changeView, [this] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
        ChangeView();
    });
    uikit::Bind(*btn_beginChuanSong, [this] { OpenChuanSong(); });
}

void Panel_main::ChangeView() {
    // A null view counts as the menu view, so the first switch goes to messages.
    const bool toXiaoXi = currShiTu.IsNull() || currShiTu == kCaiDanShiTu;
    currShiTu = toXiaoXi ? kXiaoXiShiTu : kCaiDanShiTu;
    text_btn_changeView->text = toXiaoXi ? std::string("<color=blue>") + kXiaoXiShiTu + "</color>"
                                         : std::string("<color=#642100>") + kCaiDanShiTu + "</color>";
    tran_Image_Menu->SetActive(!toXiaoXi);
    // The menu is rebuilt on each switch to it, so its rows reflect the current state.
    if (!toXiaoXi) LoadMenuList();
}

void Panel_main::LoadXiaoXiListShow() {
    std::string text;
    if (const auto& log = CunDangManager::currMainXiaoXiList) {
        // The break goes before every entry but the first: entries A and B give two lines with no
        // blank one at the end. Without a log the text is set to empty.
        for (std::size_t i = 0; i < log->size(); ++i) text += (i ? "\n" : "") + (*log)[i].str();
    }
    class_showMessage->setCurrTextShow(text);
}

void Panel_main::OpenMyMessage() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    OpenAndGetFormClass<Panel_MyMessage>("Panel_MyMessage").LoadMyMessage([this] { LoadMenuList(); });
}

void Panel_main::OpenChuanSong() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    // The travel screen gets the hub's operations for moving, plus a callback that redraws both
    // map and player panel.
    OpenAndGetFormClass<Panel_ChuanSong>("Panel_ChuanSong").LoadChuanSongMessage(GetMoveHub(), [this] {
        LoadMapAndQuYuList();
        LoadCurrUserMessage();
    });
}

bool Panel_main::BeginTanSuo(const Ref<Map::TanSuoObj_Save>& point) {
    const TanSuoLaunch::Outcome o = TanSuoLaunch::BeginTanSuo(point, currMap, currQuYu);
    // A refusal is shown here, so callers only need the returned flag.
    if (!o.ok) OpenWaringForm(o.refusal, 0, 1.5f);
    return o.ok;
}

MoveHub Panel_main::GetMoveHub() {
    // The order matters: map redraw, player panel redraw, then starting an exploration. The
    // lambdas hold this hub's pointer, so they must not be called after it is destroyed.
    return MoveHub{[this] { LoadMapAndQuYuList(); }, [this] { LoadCurrUserMessage(); },
                   [this](const Ref<Map::TanSuoObj_Save>& p) { return BeginTanSuo(p); }};
}

void Panel_main::BeginLiLian(const Ref<User::UGuaiWuModel>& gObjM, int nanDu) { LiLianLaunch::BeginLiLian(gObjM, nanDu); }

void Panel_main::SaveOnLeave() {
    const Ref<User>& user = CunDangManager::currUserObj;
    // With no user or no slot name there is nothing to write to.
    if (!user || CunDangManager::currCunDangName.empty()) return;
    // Stamped before saving, otherwise the files would keep the emptied leave time and the next
    // start could not count the absence.
    user->UTimeClose = MyTool::GetNetDateTime();
    CunDangManager::SaveCunDang();
}

void Panel_main::DoExit() {
    // Saves while the slot's data is still current, before the change to "Begin" is requested.
    SaveOnLeave();
    eng::LoadScene("Begin");
}
