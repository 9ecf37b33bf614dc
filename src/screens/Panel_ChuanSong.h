// The teleport scrolls of the player (User::UChuanSongList), opened by the main screen's
// teleport button. A map scroll moves the player to its fixed region of another map after the
// 3-second teleport picture; a dungeon scroll starts an exploration of its dungeon at once.
// With a fused "翅膀" the screen also leads to flight (Panel_FeiXing).
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"
#include "screens/Panel_moveHub.h"

class Panel_ChuanSong : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_ChuanSong)

public:
    static constexpr int kNengLiang = 50;
    static constexpr const char* kDiTu = "地图";
    static constexpr const char* kFuBen = "副本";

    Panel_ChuanSong() = default;
    // A copy looks its widgets up again at its first load.
    Panel_ChuanSong(const Panel_ChuanSong& other) : BaseFormBehaviour(other) {}

    eng::NodeRef tran_content;
    eng::ComponentRef<eng::Text> text_show;
    eng::ComponentRef<eng::Button> btn_fly;
    MoveHub class_main;
    std::function<void()> callback;

    // Lists the charges left, map scrolls first; callback_ runs after a successful use.
    void LoadChuanSongMessage(MoveHub class_main_, std::function<void()> callback_);

    // The choose buttons of the two kinds of row (Panel_ChuanSongUse.cpp).
    void DoDiTuJuanZhou(const Ref<User::UChuanSong>& charge);
    void DoFuBenJuanZhou(const Ref<User::UChuanSong>& charge);

    // The map and region a map scroll leads to; empty for any other place.
    static std::pair<std::string, std::string> GetDiTuMuBiao(const std::string& cPlace);
    // The stage a dungeon scroll opens: its place without "传送卷轴-", blanks trimmed.
    static std::string GetFuBenKey(const std::string& cPlace);

private:
    void FindWidgets();
    void AddRows(const std::string& cType, const char* colour);
    void OnDiTuDaoDa(const Ref<User::UChuanSong>& charge, const std::string& map, const std::string& region);
};

// Places the hidden screen (named after its class) under the canvas and registers the pooled
// row "Prefabs/Main/one_select_prefab". Place it before the common dialogs.
eng::Node& BuildPanel_ChuanSong(eng::Node& canvas);
