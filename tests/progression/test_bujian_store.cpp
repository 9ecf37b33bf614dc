// Storing parts with their bag entries, equipping, unequipping with the pair repair, deleting,
// listing from the bag, and the part file.
#include "engine/Files.h"
#include "progression/UserManager.h"
#include "test_bujian_support.h"

namespace {

using bujiantest::BuJianTest;

// Two parts with the same type, size, level and name still count as two: only their Id differs, so
// each needs its own record and its own bag entry. Both lists keep the order in which the parts
// were handed in.
TEST_F(BuJianTest, AddingStoresEachPartWithOneEntryAndWritesThreeFiles) {
    const Ref<BuJian> a = Make("大脑", "中", 20, "狼大脑");
    const Ref<BuJian> b = Make("大脑", "中", 20, "狼大脑");
    BuJianManager::AddBuJianList(NewList<Ref<BuJian>>({a, b}));
    ASSERT_EQ(Bag().size(), 2u);
    EXPECT_EQ(*CunDangManager::currBuJianList, (std::vector<Ref<BuJian>>{a, b}));
    // The entry mirrors the part: GName_base takes the part's type and GName its given name.
    // GPosition 0 means lying in the bag, 1 means fused. GBuJianId is the only link from the entry
    // back to the record, so the two lists must change together.
    const Goods& entry = *Bag()[0];
    EXPECT_EQ(entry.GSort, "部件");
    EXPECT_EQ(entry.GName_base, "大脑");
    EXPECT_EQ(entry.GName, "狼大脑");
    EXPECT_EQ(entry.GLevel, 20);
    EXPECT_EQ(entry.GCount, 1);
    EXPECT_EQ(entry.GPosition, 0);
    EXPECT_EQ(entry.GBuJianId, a->Id);
    EXPECT_EQ(Bag()[1]->GBuJianId, b->Id);
    for (const char* file : {"currBuJianList", "currGoodsList", "currUserObj"}) EXPECT_TRUE(Written(file)) << file;
    EXPECT_NE(ReadFile(SlotFile("currBuJianList")).find(a->Id.str()), std::string::npos);

    // A part handed in again is not stored a second time.
    BuJianManager::AddBuJianList(NewList<Ref<BuJian>>({a}));
    EXPECT_EQ(Bag().size(), 2u);
    EXPECT_EQ(CunDangManager::currBuJianList->size(), 2u);
}

TEST_F(BuJianTest, ABagThatCannotBeSavedNeverNamesAPartThatIsNotHeld) {
    const Ref<BuJian> a = Make("大脑", "中", 20, "狼大脑");
    // The hook answers for each target whether its write may go through, so here only the bag file
    // fails and the error reaches the caller.
    eng::Files::SetWriteFaultHookForTest(
        [](const eng::Files::Path& target, std::size_t) { return target.filename() != "currGoodsList.json"; });
    EXPECT_ANY_THROW(BuJianManager::AddBuJianList(NewList<Ref<BuJian>>({a})));
    // The hook stays in force until it is reset, so it has to go before any later write. The check
    // above is an EXPECT, which lets the test reach this line even when nothing was thrown.
    eng::Files::SetWriteFaultHookForTest(nullptr);
    // The failed save undoes nothing in memory: entry and record are both still there, so the
    // entry's GBuJianId resolves to a held part.
    ASSERT_EQ(Bag().size(), 1u);
    EXPECT_EQ(*CunDangManager::currBuJianList, (std::vector<Ref<BuJian>>{a}));
}

TEST_F(BuJianTest, AddingAnEmptyListStillWritesTheFiles) {
    // An empty list and a null one are both accepted. The files are checked after both calls, so
    // the check covers the pair and not each call alone.
    BuJianManager::AddBuJianList(NewList<Ref<BuJian>>());
    BuJianManager::AddBuJianList(nullptr);
    for (const char* file : {"currBuJianList", "currGoodsList", "currUserObj"}) EXPECT_TRUE(Written(file)) << file;
    EXPECT_TRUE(Bag().empty());
}

TEST_F(BuJianTest, ListingStartsFromTheBagAndSkipsBrokenPairs) {
    const Ref<BuJian> horn = Fused("角");
    const Ref<BuJian> skin = Stored("皮");
    const Ref<BuJian> brain = Fused("大脑");
    const Ref<BuJian> lost = Fused("牙");
    // Parts were stored in the order 角, 皮, 大脑, 牙, so index 3 is 牙. Its bag entry stays behind at
    // position 1 with no record to point to.
    CunDangManager::currBuJianList->erase(CunDangManager::currBuJianList->begin() + 3);  // "牙" record gone
    auto orphan = Make("爪", "中", 20);
    // Pushed straight into the record list, because AddBuJianList would also have made a bag
    // entry.
    CunDangManager::currBuJianList->push_back(orphan);  // a record without entry
    // The first argument is the entry position, the second the part type, with "" taking every
    // type. Of the three entries at position 1, 牙 drops out for want of a record, which leaves 角
    // and 大脑 in bag order.
    EXPECT_EQ(*BuJianManager::GetBuJianListByTiaoJian(1, ""), (std::vector<Ref<BuJian>>{horn, brain}));
    EXPECT_EQ(*BuJianManager::GetBuJianListByTiaoJian(0, ""), (std::vector<Ref<BuJian>>{skin}));
    EXPECT_EQ(*BuJianManager::GetBuJianListByTiaoJian(1, "大脑"), (std::vector<Ref<BuJian>>{brain}));
    EXPECT_TRUE(BuJianManager::GetBuJianListByTiaoJian(0, "爪")->empty());
    // Lookup by Id goes to the record list and needs no bag entry, so it finds the orphan that the
    // listing above leaves out.
    EXPECT_EQ(BuJianManager::GetBuJianById(orphan->Id), orphan);
    EXPECT_FALSE(BuJianManager::GetBuJianById(lost->Id));
    EXPECT_FALSE(BuJianManager::GetBuJianByTypeHasZhuangBei("牙"));
    EXPECT_EQ(BuJianManager::GetBuJianByTypeHasZhuangBei("角"), horn);
    EXPECT_FALSE(BuJianManager::GetBuJianByTypeHasZhuangBei("皮"));
}

TEST_F(BuJianTest, TheFirstFusedEntryOfATypeDecides) {
    const Ref<BuJian> first = Fused("角");
    // The second 角 is fused as well and does not push the first out of its position, so the lookup
    // has two candidates and bag order settles it.
    Fused("角");
    EXPECT_EQ(BuJianManager::GetBuJianByTypeHasZhuangBei("角"), first);
}

TEST_F(BuJianTest, EquippingMovesOnlyThePositionAndAnUnknownEntryChangesNothing) {
    const Ref<BuJian> part = Stored("角");
    // Storing the part has already written the files. They are removed so that Written speaks only
    // for the calls below.
    RemoveSlotFiles();
    BuJianManager::ZhuangBeiBuJian("no-such-entry");
    EXPECT_FALSE(Written("currGoodsList"));
    // Equipping takes the entry's GId, while XieZaiBuJian and DelBuJianOne take the part's Id. The
    // position lives in the entry, so only the bag file needs writing.
    BuJianManager::ZhuangBeiBuJian(EntryOf(part)->GId);
    EXPECT_EQ(EntryOf(part)->GPosition, 1);
    EXPECT_TRUE(Written("currGoodsList"));
    EXPECT_FALSE(Written("currBuJianList"));
}

TEST_F(BuJianTest, UnequippingTheBrainTakesFollowersOffDeploymentOtherPartsDoNot) {
    const Ref<User::UGuaiWuModel> wolf = DeployedFollower("wolf");
    const Ref<BuJian> horn = Fused("角");
    const Ref<BuJian> brain = Fused("大脑");
    BuJianManager::XieZaiBuJian(horn->Id);
    EXPECT_EQ(EntryOf(horn)->GPosition, 0);
    EXPECT_TRUE(wolf->IsChuZhan);
    EXPECT_FALSE(Written("currUserGuaiWuList"));
    // The fused brain supplies the capacity that deployed followers use up, so taking it off
    // clears IsChuZhan and saves the roster too. The horn above leaves both alone.
    BuJianManager::XieZaiBuJian(brain->Id);
    EXPECT_EQ(EntryOf(brain)->GPosition, 0);
    EXPECT_FALSE(wolf->IsChuZhan);
    EXPECT_TRUE(Written("currUserGuaiWuList"));
}

TEST_F(BuJianTest, TakingASpareBrainOutKeepsFollowersWhileTheFusedBrainStays) {
    const Ref<User::UGuaiWuModel> wolf = DeployedFollower("wolf");
    const Ref<BuJian> fused = Fused("大脑");
    const Ref<BuJian> spare = Stored("大脑");
    // The spare lies at position 0 and gives no capacity, so its type alone must not trigger the
    // recall of followers.
    BuJianManager::DelBuJianOne(spare->Id);
    EXPECT_FALSE(InPartList(spare));
    EXPECT_EQ(EntryCount(spare), 0);
    EXPECT_TRUE(wolf->IsChuZhan);
    EXPECT_EQ(EntryOf(fused)->GPosition, 1);
}

TEST_F(BuJianTest, UnequippingRepairsABrokenPair) {
    const Ref<BuJian> part = Fused("角");
    const Ref<Goods> first = EntryOf(part);
    auto second = GoodsManager::CreateGoodsByBuJianObj(part);
    second->GPosition = 1;
    // The part now has two entries, both at position 1. Unequipping keeps the earlier one, sets it
    // to 0 and drops the other.
    Bag().push_back(second);
    BuJianManager::XieZaiBuJian(part->Id);
    EXPECT_EQ(EntryCount(part), 1);
    EXPECT_EQ(EntryOf(part), first);
    EXPECT_EQ(first->GPosition, 0);
    EXPECT_TRUE(InPartList(part));

    // A record whose entry has gone is dropped, and the part list is written without it.
    const Ref<BuJian> orphan = Stored("皮");
    // Storing appends, so the last entry belongs to the orphan.
    Bag().pop_back();
    RemoveSlotFiles();
    BuJianManager::XieZaiBuJian(orphan->Id);
    EXPECT_FALSE(InPartList(orphan));
    ASSERT_TRUE(Written("currBuJianList"));
    EXPECT_EQ(ReadFile(SlotFile("currBuJianList")).find(orphan->Id.str()), std::string::npos);
}

TEST_F(BuJianTest, DeletingTakesTheRecordAndItsEntry) {
    const Ref<BuJian> keep = Stored("皮");
    const Ref<BuJian> gone = Fused("角");
    // A fused part can be deleted directly, without being unequipped first.
    BuJianManager::DelBuJianOne(gone->Id);
    EXPECT_FALSE(InPartList(gone));
    EXPECT_EQ(EntryCount(gone), 0);
    EXPECT_TRUE(InPartList(keep));
    EXPECT_EQ(Bag().size(), 1u);
    BuJianManager::DelBuJianOne("no-such-part");
    EXPECT_EQ(Bag().size(), 1u);
}

TEST_F(BuJianTest, AnEmptyPartIdNeverSweepsOrdinaryItems) {
    AddCrystal("幸运水晶", 3);
    AddCrystal("共鸣水晶", 2);
    // Crystals belong to no part, so matching an empty id against GBuJianId would hit them all.
    // Both calls must stop at the empty id.
    BuJianManager::XieZaiBuJian("");
    BuJianManager::DelBuJianOne("");
    EXPECT_EQ(Bag().size(), 2u);
    EXPECT_EQ(CrystalCount("幸运水晶"), 3);
    EXPECT_EQ(CrystalCount("共鸣水晶"), 2);
}

TEST_F(BuJianTest, PartFileRoundTripsAndAMissingOneStartsEmpty) {
    const Ref<BuJian> part = Stored("角");
    // A nested passive shows that the file carries the part's inner lists and not just its plain
    // fields.
    part->BSkill_BeiDongList->push_back(New<Skill::Skill_BeiDong>());
    BuJianManager::SaveBuJianList();
    // With the live list gone, whatever is checked next must have come from the file. The part is
    // compared by Id since reading builds a new object.
    CunDangManager::currBuJianList = nullptr;
    EXPECT_EQ(BuJianManager::ReadBuJianListSave(), SaveReadStatus::Ok);
    ASSERT_EQ(CunDangManager::currBuJianList->size(), 1u);
    EXPECT_EQ(CunDangManager::currBuJianList->front()->Id, part->Id);
    EXPECT_EQ(CunDangManager::currBuJianList->front()->BSkill_BeiDongList->size(), 1u);

    RemoveSlotFiles();
    EXPECT_EQ(BuJianManager::ReadBuJianListSave(), SaveReadStatus::Missing);
    EXPECT_TRUE(CunDangManager::currBuJianList->empty());
    // A missing file is created at once as an empty JSON array behind a UTF-8 byte order mark.
    EXPECT_EQ(ReadFile(SlotFile("currBuJianList")), "\xEF\xBB\xBF[]");
}

TEST_F(BuJianTest, AnUnreadablePartFileIsNeverWrittenOver) {
    WriteFile(SlotFile("currBuJianList"), "[{\"Id\":");
    EXPECT_EQ(BuJianManager::ReadBuJianListSave(), SaveReadStatus::Unreadable);
    // Null, unlike an empty list, marks the records as not loaded. While it is null, saving leaves
    // the file as it is, and adding a part creates no bag entry either, since that entry would
    // name a record nobody holds.
    EXPECT_FALSE(CunDangManager::currBuJianList);
    BuJianManager::SaveBuJianList();
    BuJianManager::AddBuJianList(NewList<Ref<BuJian>>({Make("角", "中", 20)}));
    EXPECT_EQ(ReadFile(SlotFile("currBuJianList")), "[{\"Id\":");
    EXPECT_TRUE(Bag().empty());
}

}  // namespace
