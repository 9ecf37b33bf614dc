// The start screen of scene "Begin": it builds the content catalogues, shows the five save
// slots with their summaries and loads scene "Main" in the background, held until a slot has
// been read. A slot button starts that slot and lets "Main" take over; a slot whose files
// cannot be read is refused with a message and the screen stays.
#pragma once

#include <memory>

#include "core/ui/FormDecls.h"
#include "engine/Scene.h"

class Panel_begin : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_begin)

public:
    static constexpr int kSlotCount = 5;

    Panel_begin() = default;
    // Widgets are looked up by the copy itself; the load belongs to the screen that started it.
    Panel_begin(const Panel_begin& other) : BaseFormBehaviour(other) {}

    std::shared_ptr<eng::AsyncOperation> _LoadScene;
    eng::ComponentRef<eng::Button> btn1, btn2, btn3, btn4, btn5;
    eng::ComponentRef<eng::Text> text_btn1, text_btn2, text_btn3, text_btn4, text_btn5;
    eng::ComponentRef<eng::Button> btn_tuichu, btn_banben, btn_about, btn_yinSiZhengZe;

    // The caption prefix of a slot ("<color=#336666>存档一</color>"); "" outside 1..5.
    static std::string SlotPrefix(int slotIndex);

    // What a slot button does: start slot `cunDangName`, then release "Main".
    void DoBeginCunDang(const std::string& cunDangName);

protected:
    void Start() override;

private:
    void FindWidgets();
    void ShowSummaries();
    eng::ComponentRef<eng::Button>* SlotButton(int i);
    eng::ComponentRef<eng::Text>* SlotText(int i);
};
