// The null back end: draws nothing and measures text by a fixed rule, so a headless layout
// comes out the same on every machine whatever fonts it has.
#include "engine/Log.h"
#include "engine/RendererSdl.h"

namespace eng {

namespace {

// Counts characters by width class; a malformed byte counts as one full-width character, as a
// font would draw a replacement box for it.
void CountChars(std::string_view s, int& narrow, int& wide) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if (c >= 0x20 && c != 0x7F) ++narrow;
            ++i;
            continue;
        }
        const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::size_t j = 1;
        while (j < len && i + j < s.size() && (static_cast<unsigned char>(s[i + j]) & 0xC0) == 0x80) ++j;
        ++wide;
        i += (j == len) ? len : 1;
    }
}

class NullRenderer final : public Renderer {
public:
    void BeginFrame(Color) override {}
    void FillRect(const RectF&, Color) override {}
    void StrokeRect(const RectF&, Color, float) override {}
    void PushClip(const RectF&) override {}
    void PopClip() override {}
    void DrawText(float, float, std::string_view, int, Color) override {}
    SizeF MeasureText(std::string_view utf8, int pixelSize) override {
        if (pixelSize < 1) return {};
        return {NullTextWidth(utf8, pixelSize), static_cast<float>(pixelSize)};
    }
    float LineHeight(int pixelSize) override { return pixelSize < 1 ? 0.0f : 1.25f * static_cast<float>(pixelSize); }
    void EndFrame() override {}
    bool SaveScreenshot(const std::string& path) override {
        Log::Error("cannot write the screenshot " + path + ": the null renderer keeps no pixels");
        return false;
    }
};

}  // namespace

float NullTextWidth(std::string_view utf8, int pixelSize) {
    if (pixelSize < 1) return 0.0f;
    int narrow = 0, wide = 0;
    CountChars(utf8, narrow, wide);
    const float size = static_cast<float>(pixelSize);
    return static_cast<float>(narrow) * 0.55f * size + static_cast<float>(wide) * size;
}

std::unique_ptr<Renderer> CreateNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace eng
