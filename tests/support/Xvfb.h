// Real-window tests on a virtual display of their own: the test runs itself again, alone, in a
// child under xvfb-run, so it never opens a window on the developer's screen and needs no
// display from ctest.
//
//     if (!testsupport::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
//     if (!testsupport::OnOwnDisplay()) return;  // it ran in the child
//     ... the test itself, with a display ...
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testsupport {

inline bool HasXvfb() {
    return std::getenv("CANGLAN_OWN_DISPLAY") || std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

inline bool OnOwnDisplay() {
    if (std::getenv("CANGLAN_OWN_DISPLAY")) return true;
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        ADD_FAILURE() << "cannot find the test program";
        return false;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string cmd = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX CANGLAN_OWN_DISPLAY=1 timeout 120 xvfb-run -a '" +
                            std::string(self, static_cast<std::size_t>(n)) + "' --gtest_brief=1 --gtest_filter=" +
                            test->test_suite_name() + "." + test->name();
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return false;
}

}  // namespace testsupport
