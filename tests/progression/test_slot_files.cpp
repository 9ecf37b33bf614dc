// The three list files of this area: a missing file starts empty and is written, a stored one
// is read back, and a damaged one is left exactly as it was.
#include <functional>

#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "progression_test_support.h"

namespace {

namespace fs = std::filesystem;
using progtest::ProgressionTest;

// Runs the same checks over three stored lists by describing each as a row of callables: read the
// file, save it, and inspect or clear the matching live list in CunDangManager. A test first
// clears the live list or damages the file, then reads, then compares the returned status, the
// live list and the bytes on disk. Failure messages carry the file name, because all rows share
// one loop.
struct Reader {
    const char* file;
    std::function<SaveReadStatus()> read;
    std::function<void()> save;
    std::function<bool()> liveIsSet;
    // Dereferences the live list, so liveIsSet has to hold before this is called.
    std::function<std::size_t()> liveSize;
    std::function<void()> clearLive;
};

// The table is built once, but its lambdas look up the static list pointers on each call. They
// therefore see the list a read has just put in place, not the one present when the table was
// made.
const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers = {
        {"currGoodsList", &GoodsManager::ReadGoodsListSave, &GoodsManager::SaveGoodsList,
         [] { return CunDangManager::currGoodsList != nullptr; },
         [] { return CunDangManager::currGoodsList->size(); }, [] { CunDangManager::currGoodsList = nullptr; }},
        {"currSuiCongGoodsList", &GoodsManager::ReadSuiCongGoodsListSave, &GoodsManager::SaveSuiCongGoodsList,
         [] { return CunDangManager::currSuiCongGoodsList != nullptr; },
         [] { return CunDangManager::currSuiCongGoodsList->size(); },
         [] { CunDangManager::currSuiCongGoodsList = nullptr; }},
        {"currUserGuaiWuList", &UserManager::ReadUserGuaiWuList, &UserManager::SaveUserGuaiWuList,
         [] { return CunDangManager::currUserGuaiWuList != nullptr; },
         [] { return CunDangManager::currUserGuaiWuList->size(); },
         [] { CunDangManager::currUserGuaiWuList = nullptr; }},
    };
    return readers;
}

using SlotFiles = ProgressionTest;

TEST_F(SlotFiles, MissingFileStartsEmptyAndIsWrittenAtOnce) {
    for (const Reader& r : Readers()) {
        // Starting from null shows that the read itself supplies the empty list.
        r.clearLive();
        EXPECT_EQ(r.read(), SaveReadStatus::Missing) << r.file;
        ASSERT_TRUE(r.liveIsSet()) << r.file;
        EXPECT_EQ(r.liveSize(), 0u) << r.file;
        EXPECT_EQ(ReadFile(SlotFile(r.file)), "\xEF\xBB\xBF[]") << r.file;
        EXPECT_TRUE(Logged(eng::LogType::Info, "文件还没存储，读不到：")) << r.file;
    }
}

TEST_F(SlotFiles, StoredListIsReadBackWithoutWriting) {
    GoodsManager::AddGoodsOne(GoodsManager::CreateGoodsByGoodsBaseName("初级草药", 4, 1));
    GoodsManager::AddGoodsOne(GoodsManager::CreateGoodsByGoodsBaseName("力量之铠", 1, 1));  // no such item: ignored
    auto s = New<Goods::Goods_SuiCong>();
    s->Id = "piece";
    GoodsManager::AddGoods_SuiCong(s);
    auto follower = New<User::UGuaiWuModel>();
    follower->GuaiWuObj = New<GuaiWu>();
    follower->GuaiWuObj->Id = "wolf";
    follower->LiLianBi = 7;
    // Pushed directly, so this list needs the explicit save below; the goods and gear calls above
    // save on their own.
    CunDangManager::currUserGuaiWuList->push_back(follower);
    UserManager::SaveUserGuaiWuList();

    const auto before = fs::last_write_time(SlotFile("currGoodsList"));
    for (const Reader& r : Readers()) {
        r.clearLive();
        EXPECT_EQ(r.read(), SaveReadStatus::Ok) << r.file;
        EXPECT_EQ(r.liveSize(), 1u) << r.file;
    }
    // A successful read must not rewrite its file, so the time taken before the loop still stands.
    EXPECT_EQ(fs::last_write_time(SlotFile("currGoodsList")), before);
    EXPECT_EQ(Bag()[0]->GCount, 4);
    EXPECT_EQ(Gear()[0]->Id, "piece");
    EXPECT_EQ(UserManager::GetUserGuaiWuModelById("wolf")->LiLianBi, 7);
}

TEST_F(SlotFiles, DamagedFileIsLeftByteForByteAndReportedUnreadable) {
    // A byte order mark and then JSON that breaks off inside a string, so it cannot be parsed.
    const std::string damaged = "\xEF\xBB\xBF[{\"GId\":\"half";
    for (const Reader& r : Readers()) {
        WriteFile(SlotFile(r.file), damaged);
        // Cleared on each pass so that the error found below belongs to this reader and not to an
        // earlier one.
        eng::Log::ClearRecent();
        EXPECT_EQ(r.read(), SaveReadStatus::Unreadable) << r.file;
        // A failed read leaves null rather than an empty list, which keeps "could not be read"
        // apart from "holds nothing".
        EXPECT_FALSE(r.liveIsSet()) << r.file;
        EXPECT_TRUE(Logged(eng::LogType::Error, r.file)) << r.file;
        r.save();  // a later save must not write over what could not be read
    }
    // Adding items through the ordinary calls would normally save too, and that route must respect
    // the damaged files as well.
    GoodsManager::AddGoodsOne(GoodsManager::CreateGoodsByGoodsBaseName("初级草药", 1, 1));
    GoodsManager::AddGoodsOne(GoodsManager::GetGoodsObjByGoods_SuiCong(GoodsManager::CreateSuiCongGoodsByGName("力量之刃", 1)));
    for (const Reader& r : Readers()) EXPECT_EQ(ReadFile(SlotFile(r.file)), damaged) << r.file;
}

TEST_F(SlotFiles, NullEntriesInAStoredListAreDropped) {
    // Nulls on both sides of one good entry: three stored entries become one, and the survivor
    // moves to index 0.
    WriteFile(SlotFile("currGoodsList"), "\xEF\xBB\xBF[null,{\"GId\":\"g\",\"GCount\":2},null]");
    EXPECT_EQ(GoodsManager::ReadGoodsListSave(), SaveReadStatus::Ok);
    ASSERT_EQ(Bag().size(), 1u);
    EXPECT_EQ(Bag()[0]->GId, "g");
}

}  // namespace
