// The screen base's shortcuts to the common dialogs: each shows its dialog among the caller's
// siblings and loads it with the caller's arguments.
#include "core/BaseFormBehaviour.h"
#include "core/ui/Image_Waring.h"
#include "core/ui/Panel_CountSet.h"
#include "core/ui/Panel_showMessage.h"
#include "core/ui/Panel_showMessage_more.h"
#include "core/ui/Panel_sureForm.h"

// The name must equal the node name that BuildPanel_sureForm gives its dialog. The callback
// arrives by value and is moved on, so it must not be used here after the call.
void BaseFormBehaviour::OpenSureForm(const std::string& text, std::function<void(bool)> callback, const std::string& title) {
    OpenAndGetFormClass<Panel_sureForm>("Panel_sureForm").openSureForm(text, std::move(callback), title);
}

void BaseFormBehaviour::OpenMessageForm_duan(const std::string& text, const std::string& title, int autoCloseSeconds) {
    OpenAndGetFormClass<Panel_showMessage>("Panel_showMessage").LoadMessageShow(text, title, autoCloseSeconds);
}

// Takes the same arguments as OpenMessageForm_duan but opens the dialog that also has two action
// buttons.
void BaseFormBehaviour::OpenMessageForm_long(const std::string& text, const std::string& title, int autoCloseSeconds) {
    OpenAndGetFormClass<Panel_showMessage_more>("Panel_showMessage_more").LoadMessageShow(text, title, autoCloseSeconds);
}

// The closing time is a float here, while the two message dialogs take whole seconds.
void BaseFormBehaviour::OpenWaringForm(const std::string& text, int colorType, float autoCloseSeconds) {
    OpenAndGetFormClass<Image_Waring>("Image_Waring").LoadWaringMessage(text, colorType, autoCloseSeconds);
}

// The parameter order differs from a plain range call: the callback stands between the maximum and
// the default count.
void BaseFormBehaviour::OpenCountSetForm(int minCount, int maxCount, std::function<void(int)> callback, int defaultCount) {
    OpenAndGetFormClass<Panel_CountSet>("Panel_CountSet").LoadCountSetMessage(minCount, maxCount, std::move(callback),
                                                                               defaultCount);
}
