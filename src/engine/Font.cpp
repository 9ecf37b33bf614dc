/*
 * Settles which font file the game draws with. A requested path is accepted once it names a
 * regular file, and missing glyphs cost it only a warning. With no request, the search tries the
 * fixed paths and then fontconfig, and the first file to pass the glyph probe wins. Both routes
 * share that probe, which opens the file through SDL_ttf.
 */
#include "engine/Font.h"

#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace eng {

namespace {

// The four characters of the game's title: a font that has them serves the game's texts.
constexpr Uint32 kProbeGlyphs[] = {0x82CD, 0x6F9C, 0x7075, 0x5323};

bool IsRegularFile(const std::string& path) {
    // The error_code form keeps a path that cannot be examined from throwing; it simply reads as
    // false.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Asks fontconfig (when it is installed) for the file behind a pattern.
std::string FcMatch(const char* pattern) {
    // The pattern sits between single quotes in a shell command, so it must not contain one.
    // Without fc-match the output is empty, which the probe then rejects.
    const std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    ::pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

}  // namespace

const std::vector<std::string>& KnownCjkFontPaths() {
    static const std::vector<std::string> paths = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    };
    return paths;
}

bool FontHasCjkGlyphs(const std::string& path) {
    if (!IsRegularFile(path)) return false;
    if (TTF_Init() != 0) return false;
    bool ok = false;
    if (TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 16, 0)) {
        ok = true;
        for (Uint32 ch : kProbeGlyphs) ok = ok && TTF_GlyphIsProvided32(font, ch) != 0;
        TTF_CloseFont(font);
    }
    // SDL_ttf counts its initialisations, so this undoes only the TTF_Init above.
    TTF_Quit();
    return ok;
}

std::string FindSystemCjkFont() {
    for (const std::string& path : KnownCjkFontPaths()) {
        if (FontHasCjkGlyphs(path)) return path;
    }
    // Fontconfig answers with its nearest match even when no such font is installed, hence the
    // probe on its answer.
    for (const char* pattern : {"WenQuanYi Micro Hei", ":lang=zh-cn"}) {
        const std::string path = FcMatch(pattern);
        if (FontHasCjkGlyphs(path)) return path;
    }
    return {};
}

std::string ResolveFontPath(const std::string& requested, std::string& error) {
    if (requested.empty()) {
        const std::string found = FindSystemCjkFont();
        if (found.empty()) error = "no CJK font found; install fonts-wqy-microhei or pass --font FILE";
        return found;
    }
    if (!IsRegularFile(requested)) {
        error = "font file not found: " + requested + " (--font FILE)";
        return {};
    }
    if (!FontHasCjkGlyphs(requested)) {
        Log::Warning("the font " + requested + " has no Chinese glyphs; texts will show as boxes");
    }
    return requested;
}

}  // namespace eng
