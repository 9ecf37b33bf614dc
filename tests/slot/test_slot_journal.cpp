// The slot start against journals the game did not write: in the slot folder one is set aside
// and the slot opens as it was; the data folder's is never looked at. The game's own journal,
// cut at every step, is completed by the start (test_slot_crash.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "core/CunDangManager.h"
#include "engine/Log.h"
#include "test_slot_start_support.h"

namespace {

using slottest::SlotStartTest;
namespace fs = std::filesystem;

const std::string kJournal(eng::Files::kJournalName);

// Public: the cases lay out their folders through it.
class SlotJournalTest : public SlotStartTest {
public:
    fs::path Data() const { return dir(); }
    fs::path Slot() const { return dir() / "cundang1"; }
    void Put(const fs::path& p, const std::string& bytes) const { WriteFile(p, bytes); }
    // The slot folder's files, by name, each read up to 1 MiB.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(Slot())) {
            out[e.path().filename().string()] =
                e.is_directory() ? "<folder>" : eng::Files::Read(e.path(), 1 << 20).bytes;
        }
        return out;
    }
};

TEST_F(SlotJournalTest, AJournalTheGameDidNotWriteIsNotObeyedAndTheSlotOpensAsItWas) {
    ASSERT_TRUE(CunDangManager::LoadChuShiMessage("cundang1").ok);
    CunDangManager::currGoodsList->push_back(New<Goods>());
    CunDangManager::SaveCunDang();
    const auto played = Files();
    ASSERT_TRUE(played.count("currGoodsList.json"));
    const struct Case {
        const char* what;
        bool inSlot;  // else in the data folder
        std::string journal;
        std::function<void(SlotJournalTest&)> lay = nullptr;
    } cases[] = {
        {"the bag onto the player record", true, "currGoodsList.json\tcurrUserObj.json\nend\n"},
        {"the bag onto the journal", true, "currGoodsList.json\t.replace-journal\nend\n"},
        {"onto a folder, never to be completed", true, "zz\tadir\nend\n",
         [](SlotJournalTest& t) {
             t.Put(t.Slot() / "zz", "z");
             t.Put(t.Slot() / "adir" / "inner", "i");
         }},
        {"2 GiB", true, "", [](SlotJournalTest& t) { fs::resize_file(t.Slot() / kJournal, 2ull << 30); }},
        {"slot 1 onto slot 3", false, "cundang1\tcundang3\nend\n"},
        {"onto the lock", false, "zz\t.lock\nend\n",
         [](SlotJournalTest& t) {
             t.Put(t.Data() / "zz", "z");
             t.Put(t.Data() / ".lock", "held");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path journal = (c.inSlot ? Slot() : dir()) / kJournal;
        Put(journal, c.journal);
        if (c.lay) c.lay(*this);
        const auto before = Files();
        slottest::ClearLiveState();
        eng::Log::ClearRecent();

        const auto started = CunDangManager::LoadChuShiMessage("cundang1");
        ASSERT_TRUE(started.ok) << started.message;
        EXPECT_EQ(CunDangManager::currGoodsList->size(), 1u);
        auto after = Files();
        if (c.inSlot) {
            const fs::path aside = Slot() / ".replace-journal.damaged-1";
            EXPECT_TRUE(fs::exists(aside));
            EXPECT_TRUE(LoggedContaining(eng::LogType::Error, aside.string()));
            after.erase(aside.filename().string());
            after[kJournal] = before.at(kJournal);
            EXPECT_EQ(after, before) << "nothing of the slot was renamed";
            fs::remove(aside);
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(ReadFile(journal), c.journal) << "not obeyed, not touched";
            EXPECT_FALSE(fs::exists(dir() / "cundang3"));
            if (fs::exists(dir() / ".lock")) {
                EXPECT_EQ(ReadFile(dir() / ".lock"), "held");
            }
            fs::remove(journal);
        }
        for (const char* extra : {"zz", "adir"}) fs::remove_all(Slot() / extra);
        EXPECT_EQ(Files(), played);
    }
}

}  // namespace
