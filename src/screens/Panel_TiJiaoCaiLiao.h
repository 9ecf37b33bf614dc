// The hand-in materials dialog: the materials a deed needs, by item kind, against the first
// stack of each kind in the bag. Submitting takes them, writes the bag and runs the opener's
// callback.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_TiJiaoCaiLiao : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_TiJiaoCaiLiao)

public:
    Panel_TiJiaoCaiLiao() = default;
    Panel_TiJiaoCaiLiao(const Panel_TiJiaoCaiLiao& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_title;
    eng::ComponentRef<comScrollText> text_content;
    eng::ComponentRef<eng::Button> btn_tijiao;
    bool isHas = true;
    IntDict dic_del;

    // dic_need: item kind (GName_base) to the count needed, shown in the map's order.
    void LoadTiJiaoCaiLiaoMessage(const IntDict& dic_need, std::function<void()> callback, const std::string& currTitle);

private:
    void FindWidgets();
    std::string NeedLine(const std::string& kind, int count);
    void TiJiao(const std::function<void()>& callback);
};

// Places the hidden dialog (named after its class) under the canvas.
eng::Node& BuildPanel_TiJiaoCaiLiao(eng::Node& canvas);
