/*
 * Fills the plan picker and reports the chosen row. Each load stores the new callback, clears the
 * old rows and builds them again from the user's stored plans, so changes to the plans show on the
 * next opening.
 */
#include "screens/Image_contentselect.h"

#include <stdexcept>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

void Image_contentselect::LoadFangAnSelectMessage(std::function<void(const std::string&)> callBack) {
    callBack_ = std::move(callBack);
    // Done on the first load only: the content node is looked up and the close button bound once.
    // Closing this way does not call the callback.
    if (!tran_content) {
        tran_content = eng::NodeRef(uifind::NodeAt(node(), "Scroll View/Viewport/Content"));
        auto& close = uifind::Need<eng::Button>(node(), "Image_colse");
        uikit::Bind(close, [this] { node().SetActive(false); });
    }
    XiaoHuiAllChildObj(*tran_content);
    if (const Ref<User>& user = CunDangManager::currUserObj; user && user->USuiCongFangAnList) {
        for (const auto& plan : *user->USuiCongFangAnList)
            if (plan) AddRow("<color=#4B0091>" + plan->UFangAnName + "</color>", plan->UFangAnName);
    }
    // Added outside the check above, so a user without any plans still has a row to choose.
    AddRow(std::string("<color=blue>") + kXinFangAn + "</color>", kXinFangAn);
}

void Image_contentselect::AddRow(const std::string& caption, const std::string& answer) {
    const eng::Node* tmpl = one_select_prefab.get();
    if (!tmpl) throw std::runtime_error("Image_contentselect: no row template");
    eng::Node& row = CreateGameObj(*tmpl, *tran_content);
    // The template is hidden and its copy would be too, so the row has to be switched on.
    row.SetActive(true);
    uifind::Need<eng::Text>(row, "comText").text = caption;
    auto& choose = uifind::Need<eng::Button>(row, "Image_doSelect");
    uikit::Bind(choose, [this, answer] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
        node().SetActive(false);
        // The picker is already hidden and the callback copied, so the callback may open the
        // picker again and replace callBack_ while it runs.
        if (const auto cb = callBack_) cb(answer);
    });
}
