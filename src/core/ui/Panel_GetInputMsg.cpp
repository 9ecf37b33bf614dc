/*
 * Asks the player for a line of text: each load wires the two buttons, then fills in the title and
 * the default. Confirming an empty field returns early, so the dialog and its callback remain for
 * another try. Any other text goes to the callback first, and the dialog hides afterwards.
 */
#include "core/ui/Panel_GetInputMsg.h"

#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/InputField.h"

void Panel_GetInputMsg::LoadGetInputMsg(std::function<void(const std::string&)> callback_, const std::string& val_default,
                                        const std::string& title) {
    if (!input_ctr) {
        const eng::Node& content = uifind::NodeAt(node(), "Canvas/Image_content");
        text_title = uifind::Ref<eng::Text>(content, "showTitle");
        input_ctr = uifind::Ref<eng::InputField>(content, "comInputField");
        btn_clear = uifind::Ref<eng::Button>(content, "comButton1");
        btn_sure = uifind::Ref<eng::Button>(content, "comButton2");
    }
    uikit::Bind(*btn_clear, [this] { input_ctr->SetText(""); });
    uikit::Bind(*btn_sure, [this, callback_] {
        const std::string text = input_ctr->text();
        // Only a text of no length is refused; one made of spaces passes.
        if (text.empty()) {
            OpenWaringForm("值不能为空！", 0, 1.5f);
            return;
        }
        if (callback_) callback_(text);
        node().SetActive(false);
    });
    text_title->text = title.empty() ? "请录入内容：" : title;
    input_ctr->SetText(val_default);
}
