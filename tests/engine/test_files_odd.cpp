// The file layer against what is not a plain file: pipes, devices, links, oversized files,
// leftovers of killed writers, and targets a picture must not be written over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "support/GonePid.h"
#include "test_platform_util.h"

namespace fs = std::filesystem;
using eng::Files;
using eng::ReadStatus;

namespace {

// Lays out one entry of each kind in a new folder for every test. The five bytes of `plain.json`
// are what the size limits and the checks for an untouched file below count on.
class OddFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testutil::FreshDir("odd-files");
        ASSERT_TRUE(Files::WriteAtomic(dir_ / "plain.json", "12345"));
        // Nobody ever writes to this pipe, so a plain blocking open for reading would hang the
        // test instead of failing it.
        ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0644), 0);
        fs::create_symlink("plain.json", dir_ / "to-plain");
        // A symbolic link may be made without its target, which gives a name that is present but
        // leads nowhere.
        fs::create_symlink("nowhere.json", dir_ / "to-nothing");
        fs::create_symlink("/dev/null", dir_ / "to-device");
        fs::create_directories(dir_ / "folder");
    }
    fs::path dir_;
};

using testsupport::GonePid;

// The limit is inclusive: five bytes pass with a limit of 5 and are refused with 4. A link that
// leads nowhere is Unreadable, not Missing, so a caller can't take it for a file that was never
// written.
TEST_F(OddFiles, OnlyRegularFilesWithinTheLimitAreRead) {
    struct Case {
        const char* name;
        std::size_t limit;
        ReadStatus status;
        const char* says;
    };
    const Case cases[] = {
        {"plain.json", 5, ReadStatus::Ok, ""},
        {"to-plain", 100, ReadStatus::Ok, ""},  // a link to a file reads as the file
        {"plain.json", 4, ReadStatus::Unreadable, "larger than 4 bytes"},
        {"pipe", 100, ReadStatus::Unreadable, "not a regular file"},  // and returns at once
        {"to-device", 100, ReadStatus::Unreadable, "not a regular file"},
        {"to-nothing", 100, ReadStatus::Unreadable, "symbolic link"},
        {"folder", 100, ReadStatus::Unreadable, "not a regular file"},
        {"absent.json", 100, ReadStatus::Missing, ""},
    };
    for (const Case& c : cases) {
        const eng::ReadResult r = Files::Read(dir_ / c.name, c.limit);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.name << ": " << r.error;
        EXPECT_EQ(r.bytes, c.status == ReadStatus::Ok ? "12345" : "") << c.name;
    }
}

// Stricter than reading: a link is refused even when it leads to a regular file that Read would
// accept.
TEST_F(OddFiles, APictureGoesOnlyToANewOrARegularFile) {
    struct Case {
        fs::path path;
        bool ok;
        const char* says;
    };
    const Case cases[] = {
        {dir_ / "new.png", true, ""},
        {dir_ / "plain.json", true, ""},
        {dir_ / "to-plain", false, "symbolic link"},
        {dir_ / "to-nothing", false, "symbolic link"},
        {dir_ / "pipe", false, "not a regular file"},
        {dir_ / "folder", false, "a folder"},
        {dir_ / "no-such-folder" / "x.png", false, "does not exist"},
        {dir_ / "plain.json" / "x.png", false, ""},
        {"", false, "no file name"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Files::CheckNewOrRegularFile(c.path, &error), c.ok) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.path << ": " << error;
    }
    // The check only looks; a missing parent folder is reported and must not be created on the
    // way.
    EXPECT_FALSE(fs::exists(dir_ / "no-such-folder")) << "a folder was made";
}

// A name counts as a leftover only with the leading dot, a numeric process id that no longer runs
// and a count after it. Each kept name breaks one of these: a live id, no dot, a letter in the id,
// no count, or no temporary at all.
TEST_F(OddFiles, OnlyTemporariesOfProcessesThatAreGoneAreRemoved) {
    const std::string gone = std::to_string(GonePid()), mine = std::to_string(::getpid());
    const std::vector<std::string> stale = {".a.json.tmp-" + gone + "-0", ".cundang1.tmp-" + gone + "-12"};
    const std::vector<std::string> kept = {".a.json.tmp-" + mine + "-1", "a.json.tmp-" + gone + "-1",
                                           ".a.json.tmp-x" + gone + "-1", ".a.json.tmp-" + gone, "plain.json"};
    // Writing `inner` below the name makes the name itself a folder, so the removal has to take
    // whole trees.
    for (const std::string& n : stale) ASSERT_TRUE(Files::WriteAtomic(dir_ / n / "inner", "x"));  // folders too
    for (const std::string& n : kept) ASSERT_TRUE(Files::WriteAtomic(dir_ / n, "x"));
    // Each tree counts once, whatever it holds.
    EXPECT_EQ(Files::RemoveStaleTemps(dir_), 2);
    for (const std::string& n : stale) EXPECT_FALSE(fs::exists(dir_ / n)) << n;
    for (const std::string& n : kept) EXPECT_TRUE(fs::exists(dir_ / n)) << n;
    EXPECT_EQ(Files::RemoveStaleTemps(dir_ / "absent"), 0);
}

// A game that ran as the same process id (process 1 in a container) and died left temporaries
// under the names this process is about to take: they are passed over and kept, never a failure.
TEST_F(OddFiles, TemporaryNamesThatAreTakenArePassedOver) {
    // Asks the layer for a name just to learn its running number, the digits after the last dash:
    // a name ending in `-7` gives 7, so the next one taken would be 8.
    const std::string probe = Files::TempSibling(dir_ / "x").filename().string();
    const unsigned next = std::stoul(probe.substr(probe.rfind('-') + 1)) + 1;
    const std::string mine = std::to_string(::getpid());
    std::vector<fs::path> left;
    // Forty numbers for two file names make 80 leftovers, so the writes below start inside a block
    // of taken names and have to move past it.
    for (unsigned n = next; n < next + 40; ++n) {
        for (const char* f : {"plain.json", "b.json"})
            left.push_back(dir_ / ("." + std::string(f) + ".tmp-" + mine + "-" + std::to_string(n)));
    }
    for (const fs::path& p : left) std::ofstream(p) << "left";  // not through the layer, which takes names
    std::string error;
    EXPECT_TRUE(Files::WriteAtomic(dir_ / "plain.json", "one", &error)) << error;
    Files::ReplaceFailure failure;
    EXPECT_TRUE(
        Files::ReplaceTogether(dir_, {{"plain.json", "two"}, {"b.json", "B"}}, {"plain.json", "b.json"}, &failure))
        << failure.error;
    EXPECT_EQ(Files::Read(dir_ / "plain.json").bytes + Files::Read(dir_ / "b.json").bytes, "twoB");
    // The leftovers must keep their bytes too: a writer that reused a taken name would have
    // overwritten or renamed one of them.
    for (const fs::path& p : left) EXPECT_EQ(Files::Read(p).bytes, "left") << p;
}

// The hook answers false for one kind of step, which makes the operation fail there with an
// injected error. The cases share one folder, so each must leave it as it was for the next.
TEST_F(OddFiles, EveryStepThatChangesTheDiskCanBeMadeToFail) {
    struct Case {
        Files::Step step;
        std::function<bool(std::string*)> run;
    };
    const fs::path plain = dir_ / "plain.json";
    const Case cases[] = {
        {Files::Step::Chunk, [&](std::string* e) { return Files::WriteAtomic(plain, "new", e); }},
        {Files::Step::Replace, [&](std::string* e) { return Files::WriteAtomic(plain, "new", e); }},
        {Files::Step::MakeDir, [&](std::string* e) { return Files::MakeDir(dir_ / "made", e); }},
        {Files::Step::Move, [&](std::string* e) { return Files::Move(plain, dir_ / "moved", e); }},
        {Files::Step::Remove, [&](std::string* e) { return Files::RemoveTree(plain, e); }},
        {Files::Step::Remove, [&](std::string* e) { return Files::RemoveEmptyFolder(dir_ / "folder", e); }},
    };
    for (const Case& c : cases) {
        // The lambda refers to the loop's `c`, so the hook has to be cleared before the round
        // ends.
        Files::SetStepHookForTest([&](Files::Step s, const fs::path&) { return s != c.step; });
        std::string error;
        EXPECT_FALSE(c.run(&error)) << static_cast<int>(c.step);
        EXPECT_NE(error.find("injected"), std::string::npos) << error;
        Files::SetStepHookForTest(nullptr);
        // `plain` is the target of the writes and the source of the move and the removal, so its
        // old bytes show that none of them was half done.
        EXPECT_EQ(Files::Read(plain).bytes, "12345");
        EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
        EXPECT_FALSE(fs::exists(dir_ / "made") || fs::exists(dir_ / "moved"));
    }
    // A write stopped at Chunk or Replace has to clear away its own temporary; one look after all
    // the cases is enough, since anything left would still be here.
    for (const auto& e : fs::directory_iterator(dir_)) {
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
}

}  // namespace
