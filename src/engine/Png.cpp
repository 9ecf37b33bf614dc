/*
 * Reads PNG files into a plain RGBA buffer and inspects the pixels. LoadPng decodes through
 * SDL_image, converts to one fixed byte order and copies the rows out, so the other functions can
 * index four bytes a pixel whatever the source format. A failed load fills the error and leaves
 * the image untouched.
 */
#include "engine/Png.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace eng {

Color RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    if (i + 3 >= rgba.size()) return {0, 0, 0, 0};
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool LoadPng(const std::string& path, RgbaImage& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = "cannot open " + path + ": " + SDL_GetError();
        return false;
    }
    if (!IMG_isPNG(rw)) {
        SDL_RWclose(rw);
        error = path + " is not a PNG";
        return false;
    }
    SDL_Surface* loaded = IMG_LoadPNG_RW(rw);
    // The loader does not take over the stream, so it is closed here whether or not decoding
    // worked.
    SDL_RWclose(rw);
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert " + path + ": " + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    out.rgba.assign(row * static_cast<std::size_t>(rgba->h), 0);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because pitch may exceed width * 4, and the output must hold no
        // padding.
        std::memcpy(out.rgba.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                    row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool IsOneFlatColour(const RgbaImage& image) {
    // Starts at the second pixel and compares each with the first, alpha included.
    for (std::size_t i = 4; i + 3 < image.rgba.size(); i += 4) {
        if (std::memcmp(image.rgba.data() + i, image.rgba.data(), 4) != 0) return false;
    }
    return true;
}

}  // namespace eng
