// A titled list of records to pick from, one row per record (its "Text" showing the record's
// Value_string1), optionally with a last row for adding a new one and a side button per row.
#pragma once

#include "core/records/ComModel.h"
#include "core/ui/FormDecls.h"

class Panel_comRecordSelect : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_comRecordSelect)

public:
    using Callback = std::function<void(const std::string&)>;

    Panel_comRecordSelect() = default;
    Panel_comRecordSelect(const Panel_comRecordSelect& other) : BaseFormBehaviour(other), rowTemplate(other.rowTemplate) {}

    // The row to clone: a node with a button, a "Text" label and a child "Button".
    eng::NodeRef rowTemplate;
    eng::ComponentRef<eng::Text> text_title;
    eng::NodeRef tran_content;
    std::string title_;
    Callback callback_onClick_;
    Callback callback_onClickBtn_;
    bool isLoadAddItem_ = false;

    void LoadRecordSelectMessage(const std::string& title, const List<Ref<ComModel>>& list_child, Callback callback_onClick,
                                 Callback callback_onClickBtn, bool isLoadAddItem);
    void ReLoadRecordSelectMessage(const List<Ref<ComModel>>& list_child);

    void OnCloned(const eng::CloneMap& map) override { rowTemplate = map.Map(rowTemplate); }
};
