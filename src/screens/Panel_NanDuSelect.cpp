#include "screens/Panel_NanDuSelect.h"

#include "core/ui/Image_close.h"
#include "core/ui/UiFind.h"
#include "core/ui/UiKit.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

void Panel_NanDuSelect::LoadNanDuXuanZeMessage(std::function<void(int)> callback) {
    if (!btn1) {
        const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
        btn1 = uifind::Ref<eng::Button>(c, "comButton1");
        btn2 = uifind::Ref<eng::Button>(c, "comButton2");
        btn3 = uifind::Ref<eng::Button>(c, "comButton3");
    }
    int nanDu = 1;
    for (eng::Button* b : {btn1.get(), btn2.get(), btn3.get()}) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this, callback, nanDu] {
            if (callback) callback(nanDu);
            node().SetActive(false);
        });
        ++nanDu;
    }
}

eng::Node& BuildPanel_NanDuSelect(eng::Node& canvas) {
    eng::Node& root = uikit::Fill(canvas, "Panel_NanDuSelect");
    root.AddComponent<eng::Image>(uikit::Colors().dim);
    root.blocksPointer = true;
    eng::Node& inner = uikit::Fill(root, "Canvas");
    eng::Node& content = uikit::Panel(inner, "Image_content", 140.f, 560.f, 800.f, 760.f);
    eng::Node& title = uikit::Label(content, "showTitle", 40.f, 20.f, 620.f, 90.f, "选择历练难度", 48);
    title.GetComponent<eng::Text>()->color = uikit::Colors().title;
    const char* captions[] = {"<color=#006030>难度一</color>  需要历练水晶×1", "<color=blue>难度二</color>  需要历练水晶×2",
                              "<color=red>难度三</color>  需要历练水晶×3"};
    for (int i = 0; i < 3; ++i)
        uikit::ButtonNode(content, "comButton" + std::to_string(i + 1), 80.f, 150.f + i * 190.f, 640.f, 150.f, captions[i], 40);
    // The close button hides the dialog it sits in, so it stands on the dialog's root.
    uikit::ButtonNode(root, "Image_close", 840.f, 576.f, 80.f, 80.f, "×", 52).AddComponent<Image_close>();
    root.AddComponent<Panel_NanDuSelect>();
    root.SetActive(false);
    return root;
}
