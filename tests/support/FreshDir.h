// Scratch folders for tests: under $CANGLAN_TEST_TMP (set by ctest) or the system temp folder,
// one fresh, empty folder per call.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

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

}  // namespace testsupport
