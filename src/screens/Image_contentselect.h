// The line-up plan picker inside the follower list: one row per stored plan and a last row for
// a new plan. A row hands the plan's name (or "新方案") to the opener and hides the picker.
#pragma once

#include <functional>
#include <string>

#include "core/BaseFormBehaviour.h"
#include "engine/Handles.h"

class Image_contentselect : public BaseFormBehaviour {
    ENG_COMPONENT(Image_contentselect)

public:
    static constexpr const char* kXinFangAn = "新方案";

    Image_contentselect() = default;
    // The copy keeps the row template (mapped into the copied tree) and finds its list anew.
    Image_contentselect(const Image_contentselect& other)
        : BaseFormBehaviour(other), one_select_prefab(other.one_select_prefab) {}

    // The row template, a hidden node with a "comText" label and an "Image_doSelect" button.
    eng::NodeRef one_select_prefab;
    eng::NodeRef tran_content;

    void LoadFangAnSelectMessage(std::function<void(const std::string&)> callBack);

    void OnCloned(const eng::CloneMap& map) override { one_select_prefab = map.Map(one_select_prefab); }

private:
    void AddRow(const std::string& caption, const std::string& answer);

    std::function<void(const std::string&)> callBack_;
};
