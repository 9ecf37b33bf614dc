/*
 * Exercises Files on real folders: whole-file writes and reads, the choice of data folder, the
 * folder steps of a slot wipe, and the recovery of a set of files replaced together. Each test
 * starts in a fresh directory from the fixture, which also clears the write fault hook and the
 * data folder override afterwards, since both are shared by the whole process. Many tests end by
 * listing the folder, because a stray temporary file is as much a failure as wrong contents.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "test_platform_util.h"

namespace fs = std::filesystem;
using eng::Files;
using eng::ReadStatus;

namespace {

class PlatformFiles : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testutil::FreshDir("files"); }
    void TearDown() override {
        // Done here and not only in the tests, because a failed ASSERT returns early and would
        // leave a hook that refers to dead locals.
        Files::SetWriteFaultHookForTest(nullptr);
        Files::SetDataDir({});
    }
    fs::path dir_;
};

TEST_F(PlatformFiles, WriteThenReadKeepsEveryByte) {
    // The length 10 is the three-byte mark plus seven characters of JSON. With the zero byte and
    // two three-byte characters after it, the text catches any code that stops at a zero, strips
    // the mark or converts the encoding.
    const std::string bytes = std::string("\xEF\xBB\xBF{\"a\":1}", 10) + std::string(1, '\0') + "苍澜";
    const fs::path p = dir_ / "slot" / "currUserObj.json";  // the folder does not exist yet
    std::string error;
    ASSERT_TRUE(Files::WriteAtomic(p, bytes, &error)) << error;
    const eng::ReadResult r = Files::Read(p);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.bytes, bytes);

    // Shorter than the 17 bytes already there, so a write that did not replace the whole file
    // would leave an old tail.
    ASSERT_TRUE(Files::WriteAtomic(p, "short"));
    EXPECT_EQ(Files::Read(p).bytes, "short");
    // Nothing but the target is left in the folder.
    EXPECT_EQ(Files::ListFiles(p.parent_path()), std::vector<std::string>{"currUserObj.json"});
}

TEST_F(PlatformFiles, AFailedWriteLeavesTheOldFileWhole) {
    const fs::path p = dir_ / "save.json";
    const std::string old = "the old save";
    ASSERT_TRUE(Files::WriteAtomic(p, old));
    const std::string big(300 * 1024, 'x');  // several chunks, so the failure lands midway

    for (std::size_t failAt : {std::size_t{0}, std::size_t{128 * 1024}}) {
        // The hook returns true to let a write go on. With failAt 0 no offset passes, so the first
        // write fails; with 128 KiB the offsets below 131072 pass and the failure comes after data
        // has been written.
        Files::SetWriteFaultHookForTest([&](const fs::path&, std::size_t offset) { return offset < failAt; });
        std::string error;
        EXPECT_FALSE(Files::WriteAtomic(p, big, &error)) << "fail at " << failAt;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Files::Read(p).bytes, old);
        EXPECT_EQ(Files::ListFiles(dir_), std::vector<std::string>{"save.json"}) << "temporary file left behind";
    }
    // The same write succeeds without the hook, so the failures above came from the hook and not
    // from the size or the path.
    Files::SetWriteFaultHookForTest(nullptr);
    EXPECT_TRUE(Files::WriteAtomic(p, big));
    EXPECT_EQ(Files::Read(p).bytes.size(), big.size());
}

TEST_F(PlatformFiles, WritingOverAFolderFailsAndKeepsIt) {
    const fs::path p = dir_ / "taken";
    fs::create_directories(p / "inner");
    std::string error;
    EXPECT_FALSE(Files::WriteAtomic(p, "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(p / "inner"));
    // ListFiles leaves folders out, so an empty list here means that no temporary file stayed
    // beside the folder.
    EXPECT_TRUE(Files::ListFiles(dir_).empty());
    EXPECT_FALSE(Files::WriteAtomic(dir_ / "", "x"));  // no file name at all
}

TEST_F(PlatformFiles, ReadTellsMissingFromUnreadable) {
    fs::create_directories(dir_ / "afolder");
    // An empty file is a good read with no bytes. Callers must look at the status, not at the
    // bytes, to tell it from a missing file.
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "empty.json", ""));
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "afile", "x"));
    struct Case { fs::path path; ReadStatus status; };
    const Case cases[] = {
        {dir_ / "nothing.json", ReadStatus::Missing},
        {dir_ / "nofolder" / "x.json", ReadStatus::Missing},
        {dir_ / "afile" / "x.json", ReadStatus::Missing},  // a file where a folder should be
        {dir_ / "afolder", ReadStatus::Unreadable},
        {dir_ / "empty.json", ReadStatus::Ok},
    };
    for (const Case& c : cases) {
        const eng::ReadResult r = Files::Read(c.path);
        EXPECT_EQ(r.status, c.status) << c.path;
        // The error text is empty exactly when the status is Ok, so even a plain missing file
        // comes with a message.
        EXPECT_EQ(r.error.empty(), c.status == ReadStatus::Ok) << c.path;
        EXPECT_TRUE(r.bytes.empty());
    }
}

TEST_F(PlatformFiles, DataDirComesFromTheOverrideThenXdgThenHome) {
    const fs::path home = dir_ / "home";
    // HOME points into the test folder so that the fallback never creates anything in the real
    // home.
    testutil::ScopedEnv h("HOME", home.c_str());
    {
        testutil::ScopedEnv x("XDG_DATA_HOME", (dir_ / "xdg").c_str());
        EXPECT_EQ(Files::DataDir(), dir_ / "xdg" / "canglan");
        EXPECT_TRUE(fs::is_directory(dir_ / "xdg" / "canglan"));  // made on first use
    }
    // Unset, empty and relative values all fall through to HOME. The cast gives the list one
    // element type, which a bare nullptr beside string literals would not.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        testutil::ScopedEnv x("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Files::DataDir(), home / ".local" / "share" / "canglan") << (xdg ? xdg : "(unset)");
    }
    Files::SetDataDir(dir_ / "chosen");
    EXPECT_EQ(Files::DataDir(), dir_ / "chosen");
    EXPECT_TRUE(fs::is_directory(dir_ / "chosen"));
    Files::SetDataDir({});
    // The scoped values above have ended and the machine's own setting is back, so it is unset
    // again to make the result depend on HOME alone.
    testutil::ScopedEnv x("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Files::DataDir(), home / ".local" / "share" / "canglan");
}

// The sequence a slot wipe uses: move the folder aside, make it anew, delete the old one.
TEST_F(PlatformFiles, FolderHelpersSupportASafeWipe) {
    const fs::path slot = dir_ / "cundang1", aside = dir_ / "cundang1.old";
    ASSERT_TRUE(Files::MakeDir(slot / "sub"));
    ASSERT_TRUE(Files::WriteAtomic(slot / "b.json", "b"));
    ASSERT_TRUE(Files::WriteAtomic(slot / "a.json", "a"));
    EXPECT_EQ(Files::ListFiles(slot), (std::vector<std::string>{"a.json", "b.json"}));  // files only, sorted

    // An empty target is the telling case: a plain POSIX rename would replace an empty folder
    // without an error, so Move has to refuse it by itself.
    ASSERT_TRUE(Files::MakeDir(aside));
    std::string error;
    EXPECT_FALSE(Files::Move(slot, aside, &error)) << "moved onto an existing folder";
    EXPECT_EQ(Files::ListFiles(slot).size(), 2u);
    ASSERT_TRUE(Files::RemoveTree(aside));

    ASSERT_TRUE(Files::Move(slot, aside, &error)) << error;
    ASSERT_TRUE(Files::MakeDir(slot));
    EXPECT_TRUE(Files::ListFiles(slot).empty());
    ASSERT_TRUE(Files::RemoveTree(aside, &error)) << error;
    EXPECT_FALSE(Files::Exists(aside));

    // Removing what is not there counts as success, so a wipe can be repeated. Moving it is a
    // failure, and listing it gives an empty list.
    EXPECT_TRUE(Files::RemoveTree(dir_ / "never-there"));
    EXPECT_FALSE(Files::Move(dir_ / "never-there", dir_ / "elsewhere"));
    EXPECT_TRUE(Files::ListFiles(dir_ / "never-there").empty());
    ASSERT_TRUE(Files::WriteAtomic(dir_ / "plain", "x"));
    EXPECT_FALSE(Files::MakeDir(dir_ / "plain", &error));  // a file is in the way
}

}  // namespace

// What a crash can leave of a set of files replaced together, and what the next finish makes of
// it: a journal cut short before its end line renames nothing; a whole one completes the renames
// it lists, also those whose temporaries a first rename already used.
TEST_F(PlatformFiles, FinishingACutSetRenamesAllOfAWholeJournalAndNothingOfACutOne) {
    // Each journal line is a temporary name, a tab and its target. The last case names tmp-7-9,
    // which is never created, to stand for a temporary that its rename has already used up.
    struct Case {
        const char* what;
        std::string journal;
        bool renamed;
    } cases[] = {
        {"cut before its end", ".a.json.tmp-7-0\ta.json\n.b.json.tmp-7-1\tb.json\n", false},
        {"cut within its end", ".a.json.tmp-7-0\ta.json\n.b.json.tmp-7-1\tb.json\nen", false},
        {"whole", ".a.json.tmp-7-0\ta.json\n.b.json.tmp-7-1\tb.json\nend\n", true},
        {"whole, its first rename made", ".a.json.tmp-7-9\ta.json\n.b.json.tmp-7-1\tb.json\nend\n", true},
    };
    const Files::FileNames written = {"a.json", "b.json"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from nothing, as the one before may have left temporaries or new
        // contents. The first WriteAtomic makes the folder again.
        fs::remove_all(dir_);
        for (const char* f : {"a.json", "b.json"}) ASSERT_TRUE(Files::WriteAtomic(dir_ / f, "old"));
        for (const char* t : {".a.json.tmp-7-0", ".b.json.tmp-7-1"}) ASSERT_TRUE(Files::WriteAtomic(dir_ / t, "new"));
        ASSERT_TRUE(Files::WriteAtomic(dir_ / std::string(Files::kJournalName), c.journal));
        std::string error, aside;
        ASSERT_TRUE(Files::FinishReplace(dir_, written, &error, &aside)) << error;
        EXPECT_EQ(aside, "") << "the game's own journal is never set aside";
        EXPECT_FALSE(Files::Exists(dir_ / std::string(Files::kJournalName)));
        EXPECT_EQ(Files::Read(dir_ / "b.json").bytes, c.renamed ? "new" : "old");
        // A cut journal leaves the temporary in place, while a completed rename uses it up.
        EXPECT_EQ(Files::Exists(dir_ / ".b.json.tmp-7-1"), !c.renamed);
    }
    // The last journal did not name this temporary, so it is removed by hand to let the final
    // listing show only what ReplaceTogether leaves.
    fs::remove(dir_ / ".a.json.tmp-7-0");
    std::string error;
    EXPECT_TRUE(Files::ReplaceTogether(dir_, {{"a.json", "A"}, {"b.json", "B"}}, written)) << error;
    EXPECT_EQ(Files::Read(dir_ / "a.json").bytes + Files::Read(dir_ / "b.json").bytes, "AB");
    EXPECT_EQ(Files::ListFiles(dir_), (std::vector<std::string>{"a.json", "b.json"})) << "no journal, no temporary";
}
