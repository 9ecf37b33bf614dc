/*
 * Lets the player choose a training difficulty and reports it as 1, 2 or 3 through the opener's
 * callback. The prices in the captions are plain text; this dialog charges nothing itself.
 */
#include "screens/Panel_NanDuSelect.h"

#include "core/ui/UiFind.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "runs/LiLianLayoutKit.h"

void Panel_NanDuSelect::LoadNanDuXuanZeMessage(std::function<void(int)> callback) {
    // btn1 stands for the three lookups, which are made together once.
    if (!btn1) {
        const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
        btn1 = uifind::Ref<eng::Button>(c, "comButton1");
        btn2 = uifind::Ref<eng::Button>(c, "comButton2");
        btn3 = uifind::Ref<eng::Button>(c, "comButton3");
    }
    int nanDu = 1;
    for (eng::Button* b : {btn1.get(), btn2.get(), btn3.get()}) {
        // Each load adds a listener, so the earlier one must go first; otherwise one press would
        // also run the callback of a previous opener.
        b->onClick.RemoveAllListeners();
        // nanDu is captured by value, so the buttons keep 1, 2 and 3 while the loop variable moves
        // on.
        b->onClick.AddListener([this, callback, nanDu] {
            if (callback) callback(nanDu);
            node().SetActive(false);
        });
        ++nanDu;
    }
}

eng::Node& BuildPanel_NanDuSelect(eng::Node& canvas) {
    eng::Node& content = lilian::DialogFrame(canvas, "Panel_NanDuSelect", 140.f, 560.f, 800.f, 760.f, "选择历练难度");
    const char* captions[] = {"<color=#006030>难度一</color>  需要历练水晶×1", "<color=blue>难度二</color>  需要历练水晶×2",
                              "<color=red>难度三</color>  需要历练水晶×3"};
    // The tops are 150, 340 and 530, so the last button ends at 680. The names comButton1 to
    // comButton3 are the ones the load looks up.
    for (int i = 0; i < 3; ++i)
        uikit::ButtonNode(content, "comButton" + std::to_string(i + 1), 80.f, 150.f + i * 190.f, 640.f, 150.f, captions[i], 40);
    lilian::DialogClose(content);
    // The content sits at Canvas/Image_content, so two steps up lead to the dialog's root, the
    // node that is hidden and carries the component.
    eng::Node& root = *content.parent()->parent();
    return uikit::HiddenWith<Panel_NanDuSelect>(root);
}
