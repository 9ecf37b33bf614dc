/*
 * Builds a titled panel and hangs its close control on the form root, 100 left of the panel's
 * right edge at 1040.
 */
#include "screens/WideForm.h"

#include "core/ui/UiKit.h"

eng::Node& BuildWideForm(eng::Node& canvas, const char* name, const char* title, float y, float h, int titleSize) {
    eng::Node& content = uikit::TitledForm(canvas, name, {40.f, y, 1000.f, h}, title, {.size = titleSize});
    uikit::FormClose(uikit::FormRoot(content), 940.f, y + 16.f);
    return content;
}
