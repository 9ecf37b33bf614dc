// Scratch folders for the platform tests: under $CANGLAN_TEST_TMP (set by ctest) or the system
// temp folder, one fresh folder per call.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testutil {

inline std::filesystem::path FreshDir(const std::string& name) {
    namespace fs = std::filesystem;
    static int counter = 0;
    const char* base = std::getenv("CANGLAN_TEST_TMP");
    const fs::path root = (base && *base) ? fs::path(base) : fs::temp_directory_path() / "canglan-tests";
    const fs::path dir = root / (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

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

}  // namespace testutil
