// Reading PNG files back, for the screenshot checks of tests and the harness. Writing lives
// with the renderers that own the pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace eng {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, rows top to bottom, no padding

    // Pixel at (x, y); a transparent black outside the image.
    Color At(int x, int y) const;
};

// Loads any PNG into 8-bit RGBA; false with a reason when the file is missing or not a PNG.
bool LoadPng(const std::string& path, RgbaImage& out, std::string& error);

// True when every pixel has the same colour (an empty image counts as flat).
bool IsOneFlatColour(const RgbaImage& image);

}  // namespace eng
