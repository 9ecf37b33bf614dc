// The base of the game's screens, dialogs and list rows: clearing and filling containers, and
// opening a sibling screen by name. A screen is shown by activating it and hidden by
// deactivating it; every screen object bears the name of its component class.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Node.h"

class BaseFormBehaviour : public eng::Component {
public:
    // Destroys every child of the container (at the end of the frame), last child first.
    void XiaoHuiAllChildObj(eng::Node& tranContent);
    // Returns every child of the container to the pool, last child first, so the next rebuild
    // gets the old last row first.
    void XiaoHuiAllChildObj_fromPool(eng::Node& tranContent);
    // A copy of a template the screen holds, placed in the container at its position, scale 1.
    eng::Node& CreateGameObj(const eng::Node& tempObj, eng::Node& parentContent);
    // An object of that resource from the pool, placed in the container at its position, scale 1.
    eng::Node& CreateGameObj_fromPool(std::string_view path, eng::Node& parentContent);

    // Shows the sibling screen of that name and returns it; null (and nothing shown) when
    // there is none.
    eng::Node* OpenAndGetForm(std::string_view formName);
    // The sibling screen of that name as it is, shown or hidden; null when there is none.
    eng::Node* FindForm(std::string_view formName) const;
    // Shows the sibling screen of that name and returns its component T. A missing sibling, or
    // one without T, throws: every screen a scene opens is placed in that scene.
    template <class T>
    T& OpenAndGetFormClass(std::string_view formName) {
        eng::Node* form = OpenAndGetForm(formName);
        if (!form) FailOpen(formName, "no such screen beside this one");
        T* screen = form->GetComponent<T>();
        if (!screen) FailOpen(formName, "the screen has no component of the asked type");
        return *screen;
    }

    // ---- the common dialogs, opened from among this screen's siblings (core/ui/BaseFormDialogs.cpp)
    // "Panel_sureForm": the answer (true to confirm) goes to callback.
    void OpenSureForm(const std::string& text, std::function<void(bool)> callback, const std::string& title);
    // "Panel_showMessage".
    void OpenMessageForm_duan(const std::string& text, const std::string& title, int autoCloseSeconds);
    // "Panel_showMessage_more" without buttons.
    void OpenMessageForm_long(const std::string& text, const std::string& title, int autoCloseSeconds);
    // "Image_Waring", the toast: colour type 0 red (refusals), 1 black, 2 blue, 3 purple.
    void OpenWaringForm(const std::string& text, int colorType, float autoCloseSeconds);
    // "Panel_CountSet".
    void OpenCountSetForm(int minCount, int maxCount, std::function<void(int)> callback, int defaultCount);

protected:
    BaseFormBehaviour() = default;
    BaseFormBehaviour(const BaseFormBehaviour&) = default;

private:
    [[noreturn]] void FailOpen(std::string_view formName, std::string_view why) const;
};
