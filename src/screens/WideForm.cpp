#include "screens/WideForm.h"

#include "core/ui/Image_close.h"
#include "core/ui/UiKit.h"

eng::Node& BuildWideForm(eng::Node& canvas, const char* name, const char* title, float y, float h, eng::Node*& content) {
    eng::Node& root = uikit::Fill(canvas, name);
    content = &uikit::FormBody(root, 40.f, y, 1000.f, h);
    uikit::FormTitle(*content, 40.f, 20.f, 820.f, 80.f, title, 48);
    eng::Node& close = uikit::ButtonNode(root, "Image_close", 940.f, y + 16.f, 90.f, 90.f, "×", 56);
    close.AddComponent<Image_close>();
    return root;
}
