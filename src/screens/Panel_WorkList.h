// The task list of scene "Main": the player's open tasks by type, the details of the chosen
// one, and handing a finished task in.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_WorkList : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_WorkList)

public:
    static constexpr const char* kQuanBu = "全部";
    static constexpr const char* kWeiWanCheng = "未完成";

    Panel_WorkList() = default;
    // A copy finds its widgets and sets up its tabs again at its first opening.
    Panel_WorkList(const Panel_WorkList& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comButtonGroup> class_btnGroup;
    eng::NodeRef tran_content;
    eng::ComponentRef<comScrollText> class_showOneWork;
    eng::NodeRef tran_btnTiJiao;

    std::string currSelectBtnName = kQuanBu;
    Ref<Work> currSelectWork;
    std::function<void()> callback;

    // Opens the list on "全部" with nothing chosen; callback_ runs after every hand-in.
    void LoadWorkListMessage(std::function<void()> callback_);
    void LoadAllWorkSimpleList();
    void LoadOneWorkSimple(const Ref<Work>& currWork);
    void LoadOneWorkDetail();
    // The hand-in button's action.
    void DoTiJiao();

private:
    bool widgetsFound_ = false;
    void FindWidgets();
};

// Places the hidden screen (named after its class) under the canvas and registers the row
// template it pools. Place it before the common dialogs.
eng::Node& BuildPanel_WorkList(eng::Node& canvas);
