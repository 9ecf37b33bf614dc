/*
 * Builds one row for each record that is not null and reports a press by the record's Id.
 * LoadRecordSelectMessage stores the title, the callbacks and the add-row choice, and
 * ReLoadRecordSelectMessage draws from them. The second can therefore be called alone to show
 * another list under the same settings, but only after a first load has found the widgets. A press
 * on a row leaves the picker open, while the side button hides it before its callback.
 */
#include "core/ui/Panel_comRecordSelect.h"

#include "core/AudioManager.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"

void Panel_comRecordSelect::LoadRecordSelectMessage(const std::string& title, const List<Ref<ComModel>>& list_child,
                                                    Callback callback_onClick, Callback callback_onClickBtn,
                                                    bool isLoadAddItem) {
    if (!text_title) {
        text_title = uifind::Ref<eng::Text>(node(), "Image_content/showTitle");
        tran_content = eng::NodeRef(uifind::NodeAt(node(), "Image_content/Scroll View/Viewport/Content"));
    }
    title_ = title;
    callback_onClick_ = std::move(callback_onClick);
    callback_onClickBtn_ = std::move(callback_onClickBtn);
    isLoadAddItem_ = isLoadAddItem;
    ReLoadRecordSelectMessage(list_child);
}

void Panel_comRecordSelect::ReLoadRecordSelectMessage(const List<Ref<ComModel>>& list_child) {
    // The add row joins the caller's list, as the list's last entry.
    List<Ref<ComModel>> list = list_child ? list_child : NewList<Ref<ComModel>>();
    if (isLoadAddItem_) {
        // The add row is an ordinary record, so a press on it reaches the same callbacks, with the
        // Id set here.
        auto add = New<ComModel>();
        add->Id = Str("");
        add->Value_string1 = Str("<color=blue><size=45>点击添加新的对象</size></color>");
        list->push_back(add);
    }
    text_title->text = title_;
    eng::Node& content = *tran_content;
    XiaoHuiAllChildObj(content);
    // Checked before the loop, so a missing template throws even when the list is empty.
    const eng::Node* tmpl = rowTemplate.get();
    if (!tmpl) throw std::runtime_error("Panel_comRecordSelect: no row template");
    for (const Ref<ComModel>& rec : *list) {
        if (!rec) continue;
        // The listeners capture this copy, so a press reports the Id as it was when the row was
        // built.
        const std::string id = rec->Id;
        eng::Node& row = CreateGameObj(*tmpl, content);
        row.SetActive(true);
        uifind::Need<eng::Text>(row, "Text").text = rec->Value_string1;
        if (auto* btn = row.GetComponent<eng::Button>()) {
            btn->onClick.RemoveAllListeners();
            if (callback_onClick_) {
                btn->onClick.AddListener([this, id] {
                    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
                    if (const Callback cb = callback_onClick_) cb(id);  // a copy: the callback may reload the picker
                });
            }
        }
        // The side button is optional in the template; a row without one is already complete here.
        eng::Node* side = row.Find("Button");
        if (!side) continue;
        side->SetActive(static_cast<bool>(callback_onClickBtn_));
        if (auto* b = side->GetComponent<eng::Button>()) {
            b->onClick.RemoveAllListeners();
            if (callback_onClickBtn_) {
                b->onClick.AddListener([this, id] {
                    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
                    node().SetActive(false);
                    if (const Callback cb = callback_onClickBtn_) cb(id);
                });
            }
        }
    }
}
