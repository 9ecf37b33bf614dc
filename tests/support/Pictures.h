// Pictures for tests: the engine drawn off-screen into a PNG and read back, and a pixel count
// over a rectangle of the picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/Png.h"
#include "engine/Renderer.h"

namespace testsupport {

// Round trip through the file so the saved picture, not the renderer's memory, is what is checked.
inline eng::RgbaImage Shoot(eng::Engine& e, const std::filesystem::path& folder, const std::string& name) {
    eng::RendererOptions o;
    o.kind = eng::RendererKind::Offscreen;
    std::string error;
    auto r = eng::CreateRenderer(o, error);
    EXPECT_TRUE(r) << error;
    eng::RgbaImage img;
    if (!r) return img;
    e.Draw(*r, {235, 225, 205, 255});
    const std::string file = (folder / (name + ".png")).string();
    EXPECT_TRUE(r->SaveScreenshot(file));
    EXPECT_TRUE(eng::LoadPng(file, img, error)) << error;
    return img;
}

// Pixels inside r (clipped to the picture) that match.
inline int Count(const eng::RgbaImage& img, eng::RectF r, bool (*match)(eng::Color)) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(img.height, static_cast<int>(r.y + r.h)); ++y)
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(img.width, static_cast<int>(r.x + r.w)); ++x)
            n += match(img.At(x, y)) ? 1 : 0;
    return n;
}

}  // namespace testsupport
