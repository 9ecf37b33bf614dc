#include "core/ui/UiKit.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Panel_BuJianShuXingSelect.h"
#include "screens/one_select_prefab.h"

eng::Node& BuildPanel_BuJianShuXingSelect(eng::Node& canvas) {
    RegisterOne_select_prefab();

    eng::Node& root = uikit::Fill(canvas, "Panel_BuJianShuXingSelect");
    eng::Node& content = uikit::FormBody(root, 110.f, 420.f, 860.f, 900.f);
    content.blocksPointer = true;
    uikit::FormTitle(content, 40.f, 20.f, 780.f, 80.f, "选择第二属性", 46);
    uikit::ScrollList(content, "Scroll View", 40.f, 120.f, 780.f, 740.f);

    root.AddComponent<Panel_BuJianShuXingSelect>();
    root.SetActive(false);
    return root;
}
