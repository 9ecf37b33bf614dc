// The hub of scene "Main": the current map and its regions with the maps linked to it, the
// player panel with its bars, the exploration points of the region with their detail box and
// start button, the message log and the menu that opens every management screen. Each start
// of the scene it plays ambient music, catches the countdowns up on the time away, and shows
// the opening story, the new-player guide and the task notices; while it is loaded it gains
// one energy point every 10 s.
#pragma once

#include <map>

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"
#include "engine/Renderer.h"
#include "screens/Panel_moveHub.h"

class Panel_main : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_main)

public:
    static constexpr const char* kAreaPrefab = "Prefabs/Main/one_area_prefab";
    static constexpr const char* kObjPrefab = "Prefabs/Main/one_obj_prefab";
    static constexpr const char* kBtnPrefab = "Prefabs/Main/one_prefab_btn";
    static constexpr const char* kXiaoXiShiTu = "消息视图";
    static constexpr const char* kCaiDanShiTu = "菜单视图";
    static constexpr float kJingLiSeconds = 10.f;

    Panel_main() = default;
    // A copy finds its widgets and binds its buttons again when it is first built.
    Panel_main(const Panel_main& other) : BaseFormBehaviour(other) {}

    // The frames of an unselected and of the selected point row.
    eng::Color border_black{255, 252, 244, 255};
    eng::Color border_red{244, 190, 170, 255};

    eng::ComponentRef<eng::Text> text_showTitle;
    eng::NodeRef tran_content_quyu;
    eng::ComponentRef<eng::Button> me_btn;
    eng::ComponentRef<eng::Text> me_showText;
    eng::ComponentRef<eng::Slider> me_showJingYan;
    eng::ComponentRef<eng::Text> me_showJingYan_text;
    eng::ComponentRef<eng::Slider> me_showNengLiang;
    eng::ComponentRef<eng::Text> me_showNengLiang_text;
    eng::ComponentRef<eng::Button> btn_changeView;
    eng::ComponentRef<eng::Text> text_btn_changeView;
    eng::ComponentRef<eng::Button> btn_beginChuanSong;
    eng::ComponentRef<eng::Button> btn_beginTanSuo;
    eng::ComponentRef<eng::Text> quyu_text_up;
    eng::ComponentRef<eng::Text> quyu_text_down;
    eng::NodeRef tran_content_yaosu;
    eng::ComponentRef<comScrollText> class_showMessage;
    eng::NodeRef tran_Image_Menu;
    eng::NodeRef tran_menu;

    Ref<Map> currMap;
    Ref<Map::QuYu> currQuYu;
    Ref<Map::TanSuoObj_Save> currTanSuo;
    Str currShiTu;  // null until the first view switch
    float currTotTime_addJingLi = 0.f;
    std::map<std::string, eng::ComponentRef<eng::Text>> dic_YaoSuShow_text;
    std::map<std::string, eng::ComponentRef<eng::Image>> dic_YaoSuShow_img;

    // ---- building the hub (Panel_main.cpp) ----------------------------------------------
    // Finds the widgets on first use, then the message view, the map and the player panel.
    void LoadChuShiMessage();
    // Message view and menu view in turn.
    void ChangeView();
    // The menu's exit: stores the leave time, saves the slot, then "Begin".
    void DoExit();
    // What leaving does to the slot, whichever way the player leaves while the hub runs (the
    // menu's exit, closing the window): the network time becomes the leave time and every
    // file of the slot is written. Nothing without a slot.
    static void SaveOnLeave();

    // ---- the map, its regions and the region box (Panel_mainMap.cpp) -------------------
    // Map title, region rows, region box, the region's points (refreshed first) and the log.
    void LoadMapAndQuYuList();
    // The region box text of a region (also what tests read).
    static std::string GetQuYuShowText(const Map::QuYu& quYu);
    // A region row's label: the name cut to 5 characters and its level.
    static std::string GetQuYuRowText(const Map::QuYu& quYu, bool isCurrent);
    static std::string GetLianJieRowText(const std::string& mapName, const Map::QuYu& quYu);

    // ---- the player panel (Panel_mainUser.cpp) ------------------------------------------
    void LoadCurrUserMessage();
    void LoadCurrUserJingYanShow();
    void LoadCurrUserNengLiangShow();
    // The energy tick: one point per kJingLiSeconds of frame time gathered, the rest dropped.
    void AddJingLiTime(float dt);

    // ---- the points of the region and the start button (Panel_mainYaoSu.cpp) -----------
    void LoadCurrYaoSuMessage();
    void LoadCurrYaoSuShow();
    void LoadCurrYaoSuShowOne(const Ref<Map::TanSuoObj_Save>& currYaoSu);
    // The start button: an exploration, or the move through a teleport array.
    void DoBeginSelected();
    // Starts an exploration of the point and leaves the scene; false, with a red toast, when
    // it was refused (its stage does not exist).
    bool BeginTanSuo(const Ref<Map::TanSuoObj_Save>& point);
    // Starts a training of the follower at difficulty nanDu (1 to 3), its crystals already paid.
    void BeginLiLian(const Ref<User::UGuaiWuModel>& gObjM, int nanDu);
    // The hub's operations as the travel, teleport and flight screens take them.
    MoveHub GetMoveHub();

    // ---- the message log ----------------------------------------------------------------
    void LoadXiaoXiListShow();

    // ---- the menu (Panel_mainMenu.cpp) --------------------------------------------------
    void LoadMenuList();

    // ---- what each start of the scene checks (Panel_mainChecks.cpp) --------------------
    // The countdowns lose the minutes between the stored leave time and the network time.
    static void DoLiXianJiShi();
    void CheckJuQing();
    void ShowXinShouZhiYin();
    void CheckZhuXianWork();

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void FindAndBindWidgets();
    void AddAreaRow(const std::string& label, const Ref<Map::QuYu>& target);
    void SpawnPoints();
    void OnAreaRow(const Ref<Map::QuYu>& target);
    void LoadYaoSuBox();
    void OpenChuanSong();
    void OpenMyMessage();
    bool ShowWorkNotice(const std::string& wType, const char* lead);
    static void RefreshZhiXianWork();
};

// Places the hub (hidden widgets included) under the canvas of scene "Main" and registers the
// row templates it pools. Place it first: every screen it opens is drawn over it.
eng::Node& BuildPanel_main(eng::Node& canvas);
