/*
 * Links a button group to five panels so that a click on a caption shows one panel and hides the
 * others. The child references are looked up at the first load and kept; later loads only load the
 * button group again with the new callback.
 */
#include "core/ui/comTabPanel.h"

#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "engine/Node.h"

void comTabPanel::LoadTabPanel(std::function<void(const std::string&)> callback) {
    if (!class_btnGroup) {
        class_btnGroup = uifind::Ref<comButtonGroup>(node(), "comButtonGroup");
        for (std::size_t i = 0; i < tran_content.size(); ++i)
            tran_content[i] = eng::NodeRef(uifind::NodeAt(node(), "Image_content" + std::to_string(i + 1)));
    }
    class_btnGroup->LoadButtonGroup([this, callback](const std::string& caption) {
        // The group saves this index before it calls back. It counts from 0, so index 1 shows
        // "Image_content2"; a sixth caption, index 5, leaves the panels alone but is still
        // reported.
        const int index = class_btnGroup->currSelectBtnIndex;
        if (index >= 0 && index < static_cast<int>(tran_content.size())) {
            for (std::size_t i = 0; i < tran_content.size(); ++i)
                if (eng::Node* panel = tran_content[i].get()) panel->SetActive(static_cast<int>(i) == index);
        }
        if (callback) callback(caption);
    });
}
