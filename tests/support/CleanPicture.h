// One screen drawn off-screen and checked as a player would look at it: it is shown, it drew
// text, and its labels neither overlap one another nor run out of their boxes. A screen that
// never opened draws nothing, which would otherwise pass as a clean picture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Pictures.h"
#include "support/TextOverlap.h"

namespace testsupport {

inline void ExpectCleanPicture(eng::Engine& e, const std::filesystem::path& folder, const std::string& name,
                               const std::string& screenPath, std::vector<std::string> floating = {}) {
    const eng::RgbaImage img = Shoot(e, folder, name);
    ASSERT_GT(img.width, 0);
    TextOverlapOptions o;
    o.root = e.FindPath(screenPath);
    o.floating = std::move(floating);
    ASSERT_TRUE(o.root) << screenPath;
    ASSERT_TRUE(o.root->activeInHierarchy()) << name << ": " << screenPath << " is not shown";
    ASSERT_FALSE(PaintedTexts(e.DrawRoots(), o).empty()) << name << ": " << screenPath << " drew no text";
    ExpectNoTextOverlap(e, o);
    const auto cut = TextsCutOff(e.DrawRoots(), o);
    EXPECT_TRUE(cut.empty()) << name << JoinLines(cut);
}

}  // namespace testsupport
