// The journal of a set of files replaced together, against journals the file layer never wrote:
// each is refused whole and set aside, and the folder keeps every file as it was. The layer's
// own journal is still completed after a cut.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/Files.h"
#include "test_platform_util.h"

namespace fs = std::filesystem;
using eng::Files;

namespace {

const std::string kJournal(Files::kJournalName);
// A caller that names the lock or the journal by mistake still never gets them renamed onto.
const Files::FileNames kWritten = {"a.json", "b.json", ".lock", ".replace-journal"};

// Public: the cases lay out their folders through it.
class FilesJournal : public ::testing::Test {
public:
    void SetUp() override {
        dir_ = testutil::FreshDir("journal");
        for (const char* f : {"a.json", "b.json", "zz", ".lock"}) Put(f, std::string("old ") + f);
        for (const char* t : {".a.json.tmp-7-0", ".b.json.tmp-7-1"}) Put(t, "new");
    }
    void TearDown() override {
        Files::SetStepHookForTest(nullptr);
        fs::remove_all(dir_);
    }
    void Put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(Files::WriteAtomic(dir_ / name, bytes)); }
    // Every entry of the folder and what it holds ("<folder>" for a folder, nothing for a file
    // too big to hold).
    std::map<std::string, std::string> Entries() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            out[e.path().filename().string()] = e.is_directory() ? "<folder>" : Files::Read(e.path(), 1 << 20).bytes;
        }
        return out;
    }
    fs::path dir_;
};

// Each line is one that the layer never writes for a file of `kWritten`; every journal ends
// whole, so only the line's refusal keeps its renames from being made.
TEST_F(FilesJournal, AJournalWithALineItNeverWritesRenamesNothingAndIsSetAside) {
    const char* const t = ".a.json.tmp-7-0";  // a good temporary of a.json
    const struct Case {
        const char* what;
        std::string lines;
        std::function<void(FilesJournal&)> lay = nullptr;
    } cases[] = {
        {"two plain names", "b.json\ta.json\n"},
        {"onto the journal", std::string(t) + "\t.replace-journal\n"},
        {"onto the lock", "zz\t.lock\n"},
        {"onto the lock from its own temporary", "..lock.tmp-7-0\t.lock\n",
         [](FilesJournal& f) { f.Put("..lock.tmp-7-0", "x"); }},
        {"onto the journal from its own temporary", "..replace-journal.tmp-7-0\t.replace-journal\n",
         [](FilesJournal& f) { f.Put("..replace-journal.tmp-7-0", "x"); }},
        {"onto a dot-file", "..a.json.tmp-7-0\t.a.json\n", [](FilesJournal& f) { f.Put("..a.json.tmp-7-0", "x"); }},
        {"onto a file not written there", ".zz.tmp-7-0\tzz\n", [](FilesJournal& f) { f.Put(".zz.tmp-7-0", "x"); }},
        {"from another file's temporary", ".b.json.tmp-7-1\ta.json\n"},
        {"from a temporary without its count", ".a.json.tmp-7\ta.json\n",
         [](FilesJournal& f) { f.Put(".a.json.tmp-7", "x"); }},
        {"from a temporary with a bad id", ".a.json.tmp-x-0\ta.json\n",
         [](FilesJournal& f) { f.Put(".a.json.tmp-x-0", "x"); }},
        {"from outside the folder", std::string("../") + t + "\ta.json\n"},
        {"into a sub-folder", std::string(t) + "\tsub/a.json\n"},
        {"onto a folder", std::string(t) + "\ta.json\n",
         [](FilesJournal& f) {
             fs::rename(f.dir_ / "a.json", f.dir_ / "a.saved");
             fs::create_directories(f.dir_ / "a.json" / "inner");
         }},
        {"onto a link", std::string(t) + "\ta.json\n",
         [](FilesJournal& f) {
             fs::rename(f.dir_ / "a.json", f.dir_ / "a.saved");
             fs::create_symlink("zz", f.dir_ / "a.json");
         }},
        {"from a folder", std::string(t) + "\ta.json\n",
         [t](FilesJournal& f) {
             fs::remove(f.dir_ / t);
             fs::create_directories(f.dir_ / t);
         }},
        {"a line without a tab", "a.json\n"},
        {"an empty line", "\n"},
        {"a good line, then a bad one", std::string(t) + "\ta.json\nb.json\ta.json\n"},
        {"text before the end line", std::string(t) + "\ta.jsonend\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.lay) c.lay(*this);
        Put(kJournal, c.lines + "end\n");
        auto before = Entries();
        std::string error, aside;
        ASSERT_TRUE(Files::FinishReplace(dir_, kWritten, &error, &aside)) << error;
        EXPECT_NE(aside.find(".replace-journal.damaged-1"), std::string::npos) << aside;
        auto after = Entries();
        EXPECT_EQ(after[".replace-journal.damaged-1"], before[kJournal]) << "set aside whole";
        before.erase(kJournal);
        after.erase(".replace-journal.damaged-1");
        EXPECT_EQ(after, before) << "nothing renamed";
    }
}

// A journal is a few hundred bytes: a big one is set aside unread, a journal that is no regular
// file too, and the same journals cut before their end line as well. Where the caller writes no
// files, no journal is looked at.
TEST_F(FilesJournal, AJournalThatIsTooBigOrNoFileOrCutWithABadLineIsSetAsideUnread) {
    const struct Case {
        const char* what;
        std::function<void(FilesJournal&)> lay;
    } cases[] = {
        {"2 GiB",
         [](FilesJournal& f) {
             f.Put(kJournal, ".a.json.tmp-7-0\ta.json\nend\n");
             fs::resize_file(f.dir_ / kJournal, 2ull << 30);
         }},
        {"one byte above the bound",
         [](FilesJournal& f) { f.Put(kJournal, std::string(Files::kMaxJournalBytes + 1, '\n')); }},
        {"a folder", [](FilesJournal& f) { fs::create_directories(f.dir_ / kJournal / "inner"); }},
        {"a link to a good journal",
         [](FilesJournal& f) {
             f.Put("elsewhere", ".a.json.tmp-7-0\ta.json\nend\n");
             fs::create_symlink("elsewhere", f.dir_ / kJournal);
         }},
        {"cut, a bad line before the cut", [](FilesJournal& f) { f.Put(kJournal, "b.json\ta.json\n.b.json.tmp-7"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.lay(*this);
        auto before = Entries();
        const auto start = std::chrono::steady_clock::now();
        std::string error, aside;
        ASSERT_TRUE(Files::FinishReplace(dir_, kWritten, &error, &aside)) << error;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_NE(aside.find(".replace-journal.damaged-1"), std::string::npos) << aside;
        auto after = Entries();
        EXPECT_TRUE(after.count(".replace-journal.damaged-1"));
        EXPECT_FALSE(after.count(kJournal));
        before.erase(kJournal);
        after.erase(".replace-journal.damaged-1");
        EXPECT_EQ(after, before) << "nothing renamed";
    }
    TearDown();
    SetUp();
    Put(kJournal, ".a.json.tmp-7-0\ta.json\nend\n");
    const auto before = Entries();
    EXPECT_TRUE(Files::FinishReplace(dir_, {}));
    EXPECT_TRUE(Files::ReplaceTogether(dir_, {{"a.json", "A"}}, {}));
    auto after = Entries();
    EXPECT_EQ(after["a.json"], "A");
    after["a.json"] = before.at("a.json");
    EXPECT_EQ(after, before) << "a folder where no set is written keeps its journal untouched and unread";
}

// The layer's own journal, left by renames that failed (as a cut leaves it), is completed by the
// next finish, and by the next set written there; a next write that can complete it only in part
// says so.
TEST_F(FilesJournal, ItsOwnJournalLeftByFailedRenamesIsCompleted) {
    for (const bool byNextSet : {false, true}) {
        SCOPED_TRACE(byNextSet ? "by the next set" : "by a finish");
        TearDown();
        SetUp();
        Files::SetStepHookForTest(
            [](Files::Step s, const fs::path& p) { return s != Files::Step::Replace || p.filename() != "b.json"; });
        Files::ReplaceFailure failure;
        ASSERT_FALSE(Files::ReplaceTogether(dir_, {{"a.json", "A"}, {"b.json", "B"}}, kWritten, &failure));
        EXPECT_EQ(failure.file, "b.json");
        EXPECT_TRUE(failure.partlyReplaced);
        Files::SetStepHookForTest(nullptr);
        ASSERT_TRUE(fs::exists(dir_ / kJournal));
        std::string error, aside;
        if (byNextSet) {
            ASSERT_TRUE(Files::ReplaceTogether(dir_, {{"zz", "Z"}}, kWritten, &failure)) << failure.error;
        } else {
            ASSERT_TRUE(Files::FinishReplace(dir_, kWritten, &error, &aside)) << error;
        }
        EXPECT_EQ(aside, "");
        const auto after = Entries();
        EXPECT_EQ(after.at("a.json") + after.at("b.json"), "AB");
        EXPECT_FALSE(after.count(kJournal));
        EXPECT_FALSE(after.count(".replace-journal.damaged-1"));
    }
    TearDown();
    SetUp();
    auto failRename = [](const char* file) {
        Files::SetStepHookForTest(
            [file](Files::Step s, const fs::path& p) { return s != Files::Step::Replace || p.filename() != file; });
    };
    failRename("a.json");
    Files::ReplaceFailure failure;
    ASSERT_FALSE(Files::ReplaceTogether(dir_, {{"a.json", "A"}, {"b.json", "B"}}, kWritten, &failure));
    EXPECT_FALSE(failure.partlyReplaced) << "its first rename failed";
    failRename("b.json");
    ASSERT_FALSE(Files::ReplaceTogether(dir_, {{"zz", "Z"}}, kWritten, &failure));
    EXPECT_EQ(failure.file, "b.json");
    EXPECT_TRUE(failure.partlyReplaced) << "a.json is new now, b.json not yet";
    EXPECT_EQ(Entries().at("a.json"), "A");
}

}  // namespace
