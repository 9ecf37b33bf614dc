/*
 * Checks that identifiers are well-formed version 4 text and that they are drawn from the seeded
 * game stream, so that reseeding repeats them in the same order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Guid.h"
#include "engine/Random.h"

namespace {

TEST(PlatformGuid, Version4LowerCaseHyphenated) {
    eng::SetGameSeed(2024);
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        const std::string g = eng::NewGuid();
        ASSERT_TRUE(eng::IsGuidText(g)) << g;
        // IsGuidText accepts capitals too, so lower case needs its own check.
        for (char c : g) ASSERT_FALSE(c >= 'A' && c <= 'Z') << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST(PlatformGuid, SameSeedRepeatsTheIdentifiers) {
    eng::SetGameSeed(11);
    const std::string a1 = eng::NewGuid(), a2 = eng::NewGuid();
    eng::SetGameSeed(11);
    EXPECT_EQ(eng::NewGuid(), a1);
    EXPECT_EQ(eng::NewGuid(), a2);
    eng::SetGameSeed(12);
    EXPECT_NE(eng::NewGuid(), a1);
}

TEST(PlatformGuid, RecognisesOnlyTheVersion4Form) {
    struct Case { const char* text; bool ok; };
    // The third group must start with 4 and the fourth with 8, 9, a or b, in either case. The
    // moved-hyphen and not-hex rows keep the full 36 characters, so a length check alone would not
    // reject them.
    const Case cases[] = {
        {"3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b", true},
        {"3F2B8C1E-9A4D-4E6F-BB2A-1C3D5E7F9A0B", true},
        {"3f2b8c1e-9a4d-1e6f-8b2a-1c3d5e7f9a0b", false},  // version 1
        {"3f2b8c1e-9a4d-4e6f-cb2a-1c3d5e7f9a0b", false},  // wrong variant
        {"3f2b8c1e9a4d-4e6f-8b2a-1c3d5e7f9a0b0", false},  // hyphen moved
        {"3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0", false},   // short
        {"3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0g", false},  // not hex
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::IsGuidText(c.text), c.ok) << c.text;
}

}  // namespace
