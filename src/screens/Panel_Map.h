// The world map of scene "Main", opened from the menu entry "地图": 20 map buttons, each
// showing its map's links and regions with their exploration points (dungeons in red) in an
// information box, and six buttons for the help pages in the same box.
#pragma once

#include <array>
#include <string>

#include "core/BaseFormBehaviour.h"
#include "engine/Handles.h"

class Panel_Map : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_Map)

public:
    static constexpr int kMapCount = 20;
    static constexpr int kHelpCount = 6;
    // The map each button "one_map_btn1".."one_map_btn20" shows, in button order.
    static const std::array<const char*, kMapCount>& MapNames();
    // The help page each button "Image_btn1".."Image_btn6" opens, in button order.
    static const std::array<const char*, kHelpCount>& HelpTitles();

    Panel_Map() = default;
    // A copy finds and binds its buttons again at its first load.
    Panel_Map(const Panel_Map& other) : BaseFormBehaviour(other) {}

    eng::NodeRef tran_msg;

    // Binds the buttons on the first call; every call starts with the box hidden.
    void LoadMap();
    // Fills and shows the box for one map.
    void loadMsg(const std::string& mapName);
    // Fills and shows the box with one help page.
    void loadOtherMsg(const std::string& showTitle);
    static std::string GetFuBenBossMsgByName(const std::string& fName);

    // The box text of one map; "读取地图信息失败！" in the wrapper for a map not in the catalogue.
    static std::string GetMapMsgText(const std::string& mapName);

private:
    void FindWidgets();
    void ShowBox(const std::string& title, const std::string& text);
};

// Places the hidden screen (named after its class) under the canvas. Place it before the
// common dialogs.
eng::Node& BuildPanel_Map(eng::Node& canvas);
