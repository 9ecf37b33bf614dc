// Helpers of the platform tests: scratch folders, a scoped environment variable, a pinned
// time zone and an off-screen renderer.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Renderer.h"
#include "support/FreshDir.h"

namespace testutil {

using testsupport::FreshDir;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_.c_str(), old_->c_str(), 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

// Pins the process time zone (a POSIX rule needs no zone database) for one scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) : env_("TZ", tz) { ::tzset(); }
    ~ScopedTimeZone() { ::tzset(); }

private:
    ScopedEnv env_;
};

// An off-screen renderer for a picture test; a failure to make one fails the test.
inline std::unique_ptr<eng::Renderer> Offscreen() {
    eng::RendererOptions o;
    o.kind = eng::RendererKind::Offscreen;
    std::string error;
    auto r = eng::CreateRenderer(o, error);
    EXPECT_TRUE(r) << error;
    return r;
}

}  // namespace testutil
