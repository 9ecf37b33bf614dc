// Flight with a fused "翅膀": every map linked from any map of the world, once each and never
// the one the player is on, reached after the 3-second flight picture for energy by escape
// level (200 − 20 per level, at least 30), paid on arrival.
#pragma once

#include <vector>

#include "core/ui/FormDecls.h"
#include "screens/Panel_moveHub.h"

class Panel_FeiXing : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_FeiXing)

public:
    static constexpr int kMinXiaoHao = 30;

    Panel_FeiXing() = default;
    // A copy looks its widgets up again at its first load.
    Panel_FeiXing(const Panel_FeiXing& other) : BaseFormBehaviour(other) {}

    struct MuDiDi {
        std::string map, region;
    };

    eng::ComponentRef<eng::Text> text_title;
    eng::NodeRef tran_content;
    MoveHub class_main;

    void LoadFeiXingMessage(MoveHub class_main_);
    // The choose button of a destination's row.
    void DoFeiXing(const MuDiDi& to);

    // The linked maps of the catalogue in order of first appearance, each with the default
    // region of its first link, without the current map.
    static std::vector<MuDiDi> GetMuDiDiList(const std::string& currMap);
    static int GetFeiXingXiaoHao();

private:
    void FindWidgets();
};

// Places the hidden screen (named after its class) under the canvas and registers the pooled
// row "Prefabs/Main/one_select_prefab". Place it before the common dialogs.
eng::Node& BuildPanel_FeiXing(eng::Node& canvas);
