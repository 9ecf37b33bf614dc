// The files the command line names: play scripts that never end or are far too big, and
// screenshot paths that are not a new or a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "app/AppMain.h"
#include "e2e_util.h"
#include "engine/Png.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int code;
    std::string out, err;
};

// Puts each run's data under dir and turns the time server off; the test's own flags follow.
Result RunApp(const fs::path& dir, std::vector<std::string> args) {
    std::vector<std::string> all = {"--headless", "--data-dir", (dir / "data").string(), "--time-url", ""};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream out, err;
    const int code = app::Main(all, out, err);
    return {code, out.str(), err.str()};
}

int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(AppFiles, PlayFilesWithoutBoundsAreRefusedWithExitTwo) {
    const auto dir = e2e::FreshDir("app-files-play");
    // Adding 7 bytes at a time, the loop ends at 1048579 bytes, 3 over the limit. The lines are
    // short, so only the total size can be the reason for refusal.
    std::string big;
    while (big.size() <= (1u << 20)) big += "wait 0\n";
    // The third line has 14 + 5000 = 5014 bytes, which shows that the limit also holds past the
    // first line.
    const std::string longLine = "wait 0\n# fine\nexpect Canvas " + std::string(5000, 'x') + "\n";
    // A comment line of exactly `bytes` (its newline not counted), then a line the parser refuses:
    // reaching the parser shows the reader let the long line through.
    const auto commentOf = [](std::size_t bytes) { return "# " + std::string(bytes - 2, 'x') + "\nnosuchcommand\n"; };
    // /dev/zero never ends and holds no newline, so the reader must give up on the line length
    // instead of reading to the end. The 4096 and 4097 rows mark the limit: the first gets as far
    // as the parser, the second doesn't.
    struct Case {
        std::string file;
        const char* says;
    } cases[] = {
        {"/dev/zero", "line 1 is longer than 4096 bytes"},
        {e2e::WriteFile(dir, "big.play", big).string(), "is larger than 1048576 bytes"},
        {e2e::WriteFile(dir, "long.play", longLine).string(), "line 3 is longer than 4096 bytes"},
        {e2e::WriteFile(dir, "at-limit.play", commentOf(4096)).string(), "line 2: unknown command \"nosuchcommand\""},
        {e2e::WriteFile(dir, "past-limit.play", commentOf(4097)).string(), "line 1 is longer than 4096 bytes"},
    };
    for (const auto& c : cases) {
        const Result r = RunApp(dir, {"--play", c.file});
        EXPECT_EQ(r.code, 2) << c.file;
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(AppFiles, ScreenshotsReplaceOnlyARegularFileAndSayWhyNot) {
    const auto dir = e2e::FreshDir("app-files-shot");
    const fs::path keep = e2e::WriteFile(dir, "keep.txt", "precious");
    fs::create_symlink(keep, dir / "link.png");
    // Opening a pipe for writing normally waits for a reader, so its type has to be checked before
    // it is opened or the test would hang.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0644), 0);
    const fs::path old = e2e::WriteFile(dir, "old.png", "an old picture");
    struct Case {
        fs::path target;
        int code;
        const char* says;
    } cases[] = {
        {dir / "link.png", 1, "symbolic link"},
        {dir / "pipe.png", 1, "not a regular file"},
        {dir / "typo" / "x.png", 1, "does not exist"},
        {old, 0, ""},
        {dir / "new.png", 0, ""},
    };
    for (const auto& c : cases) {
        const std::string script = e2e::WriteFile(dir, "shot.play", "shot " + c.target.string() + "\n").string();
        const Result played = RunApp(dir, {"--play", script});
        EXPECT_EQ(played.code, c.code) << c.target << ": " << played.err;
        EXPECT_NE(played.err.find(c.says), std::string::npos) << played.err;
        // Each target is tried by the script's shot command and then by the flag, so for new.png
        // the second run replaces the picture the first one made.
        const Result flag = RunApp(dir, {"--seconds", "0", "--screenshot", c.target.string()});
        EXPECT_EQ(flag.code, c.code) << c.target << ": " << flag.err;
        if (c.code != 0) {
            EXPECT_NE(flag.err.find("--screenshot: "), std::string::npos) << flag.err;
        }
        if (c.code == 0) {
            // Loading the result proves that a real PNG was written; for old.png it shows that the
            // plain text was replaced.
            eng::RgbaImage img;
            std::string error;
            EXPECT_TRUE(eng::LoadPng(c.target.string(), img, error)) << error;
        }
    }
    // Refused targets must stay as they were: the linked file unchanged, link and pipe still in
    // place, and no folder made for the mistyped path.
    EXPECT_EQ(Read(keep), "precious");
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.png"));
    EXPECT_FALSE(fs::exists(dir / "typo"));
}

}  // namespace
