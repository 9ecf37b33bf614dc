#include "engine/Font.h"
#include "engine/Renderer.h"
#include "engine/RendererSdl.h"

namespace eng {

std::unique_ptr<Renderer> CreateRenderer(const RendererOptions& opts, std::string& error) {
    error.clear();
    // The null renderer measures by rule and needs no font.
    if (opts.kind == RendererKind::Null) return CreateNullRenderer();
    const std::string font = ResolveFontPath(opts.fontPath, error);
    if (font.empty()) return nullptr;
    if (opts.kind == RendererKind::Offscreen) return sdl::CreateOffscreenRenderer(font, error);
    return sdl::CreateWindowRenderer(opts, font, error);
}

}  // namespace eng
