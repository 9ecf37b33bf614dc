// The bag: making entries, the four adding rules, taking out by count, filters and fusing.
#include "progression/GoodsManager.h"
#include "engine/Guid.h"
#include "progression_test_support.h"

namespace {

using progtest::ProgressionTest;

// Makes an entry without putting it in the bag, so a test can still hand it to the adding call or
// just look at its fields. The level counts where the catalogue kind has none of its own. An
// unknown name gives null, which the first test below relies on.
Ref<Goods> Item(const std::string& name, int count, int level = 30) {
    return GoodsManager::CreateGoodsByGoodsBaseName(name, count, level);
}

// Sets a fresh id and the three fields a bag entry copies, and leaves the rest at their defaults.
// The part isn't put in currBuJianList; a test that needs the record there adds it itself. Because
// of the id, two parts of equal type, name and level stay different parts.
Ref<BuJian> Part(const std::string& type, const std::string& name, int level) {
    auto b = New<BuJian>();
    b->Id = eng::NewGuid();
    b->BType = type;
    b->BName = name;
    b->BLevel = level;
    return b;
}

// Built by hand, not through the catalogue, so that kind and grade can be wrong on purpose. GDesc
// carries the grade as text, and adding the entry has to parse it.
Ref<Goods> SuiCongView(const std::string& kind, int count, const std::string& grade) {
    auto g = New<Goods>();
    g->GSort = "随从装备";
    g->GName = kind;
    g->GName_base = kind;
    g->GCount = count;
    g->GDesc = grade;
    return g;
}

using BagTest = ProgressionTest;

// Both items are asked for at level 37. "白色装备" has no level of its own and takes 37, while
// "初级防御药剂" keeps the 15 of its kind.
TEST_F(BagTest, ItemTakesItsKindsLevelOrTheGivenOneWhenTheKindHasNone) {
    const Ref<Goods> free = Item("白色装备", 1, 37);
    const Ref<Goods> fixed = Item("初级防御药剂", 2, 37);
    ASSERT_TRUE(free && fixed);
    EXPECT_EQ(free->GLevel, 37);
    EXPECT_EQ(fixed->GLevel, 15);
    EXPECT_EQ(fixed->GCount, 2);
    EXPECT_EQ(fixed->GSort, "消耗");
    EXPECT_EQ(fixed->GDesc, "提升战斗中的防御值");
    EXPECT_EQ(fixed->GBuJianId, "");
    EXPECT_NE(free->GId, fixed->GId);
    EXPECT_TRUE(eng::IsGuidText(fixed->GId.str()));

    // An unknown name gives null and an error naming it, so callers of the factory must expect
    // null.
    EXPECT_EQ(Item("不存在的物品", 1), nullptr);
    EXPECT_TRUE(Logged(eng::LogType::Error, "根据基础物品名称[不存在的物品]创建物品对象失败"));
}

// The herbs go 2 + 3 = 5 and the level-10 equipment 1 + 4 = 5. The level-20 piece shares the name
// but not the level, so it gets an entry of its own at the end. Merging leaves an entry at its
// place, which is why the herbs stay first.
TEST_F(BagTest, StacksOnNameAndLevelAndKeepsBagOrder) {
    GoodsManager::AddGoodsList(NewList<Ref<Goods>>({Item("初级草药", 2), Item("白色装备", 1, 10)}));
    GoodsManager::AddGoodsOne(Item("初级草药", 3));
    GoodsManager::AddGoodsOne(Item("白色装备", 1, 20));
    GoodsManager::AddGoodsOne(Item("白色装备", 4, 10));
    ASSERT_EQ(Bag().size(), 3u);
    EXPECT_EQ(Bag()[0]->GName, "初级草药");
    EXPECT_EQ(Bag()[0]->GCount, 5);
    EXPECT_EQ(Bag()[1]->GLevel, 10);
    EXPECT_EQ(Bag()[1]->GCount, 5);
    EXPECT_EQ(Bag()[2]->GLevel, 20);
    // The fixture writes no file, so both files come from the adding calls. Adding goods saves the
    // player record along with the bag.
    EXPECT_TRUE(Written("currGoodsList"));
    EXPECT_TRUE(Written("currUserObj"));
}

// A part's entry takes its type as base name and the part's own name as name, and it points back
// to the part through GBuJianId. Its description is null, which this string type tells apart from
// empty.
TEST_F(BagTest, PartEntriesNeverStackAndOneObjectEntersOnce) {
    const Ref<BuJian> wolf = Part("大脑", "狼大脑", 12);
    const Ref<Goods> entry = GoodsManager::CreateGoodsByBuJianObj(wolf);
    EXPECT_EQ(entry->GSort, "部件");
    EXPECT_EQ(entry->GName_base, "大脑");
    EXPECT_EQ(entry->GName, "狼大脑");
    EXPECT_EQ(entry->GLevel, 12);
    EXPECT_EQ(entry->GBuJianId, wolf->Id);
    EXPECT_EQ(entry->GCount, 1);
    EXPECT_TRUE(entry->GDesc.IsNull());

    const Ref<Goods> twin = GoodsManager::CreateGoodsByBuJianObj(Part("大脑", "狼大脑", 12));
    // The twin matches the entry in sort, name and level but stands for another part, so it gets
    // its own place. The third element is the first object again and must neither enter twice nor
    // raise its count to 2.
    GoodsManager::AddGoodsList(NewList<Ref<Goods>>({entry, twin, entry}));
    ASSERT_EQ(Bag().size(), 2u);
    EXPECT_EQ(Bag()[0], entry);
    EXPECT_EQ(Bag()[1], twin);
    EXPECT_EQ(entry->GCount, 1);
}

// The expected 9 is 3 + 3 + 3. If the bag kept the caller's object and read the amount from it
// while merging, the count would go 3, 6, 12, since the second merge would already have changed
// what the third one adds.
TEST_F(BagTest, SameItemObjectTwiceAddsWhatTheCallerHandedIn) {
    const Ref<Goods> herbs = Item("初级草药", 3);
    GoodsManager::AddGoodsList(NewList<Ref<Goods>>({herbs, herbs, herbs}));
    ASSERT_EQ(Bag().size(), 1u);
    EXPECT_EQ(Bag()[0]->GCount, 9);
}

// Source and target are the same vector here, and appending to a vector while walking it can
// invalidate the walk. The part's entry is already in the bag and is skipped, while the herbs
// merge with themselves: 2 + 2 = 4.
TEST_F(BagTest, AddingTheBagToItselfDoesNotWalkAGrowingList) {
    GoodsManager::AddGoodsOne(GoodsManager::CreateGoodsByBuJianObj(Part("脚", "狼脚", 8)));
    GoodsManager::AddGoodsOne(Item("初级草药", 2));
    GoodsManager::AddGoodsList(CunDangManager::currGoodsList);
    ASSERT_EQ(Bag().size(), 2u);
    EXPECT_EQ(Bag()[1]->GCount, 4);
}

// A scroll is turned into a charge on the player record, with its count as the number of charges.
// The kind of charge depends on the place: "副本" for the first scroll, "地图" for the second.
TEST_F(BagTest, TeleportScrollsBecomeChargesAndNeverEnterTheBag) {
    GoodsManager::AddGoodsOne(Item("传送卷轴-安其拉废墟", 20, 60));
    EXPECT_TRUE(Bag().empty());
    // The fixture's record never sets this list, so adding the first scroll has to create it. The
    // assertion stops the test before a null list is dereferenced below.
    ASSERT_TRUE(Player().UChuanSongList);
    ASSERT_EQ(Player().UChuanSongList->size(), 1u);
    const auto& charge = *Player().UChuanSongList->at(0);
    EXPECT_EQ(charge.CType, "副本");
    EXPECT_EQ(charge.CPlace, "传送卷轴-安其拉废墟");
    EXPECT_EQ(charge.CCount, 20);
    EXPECT_TRUE(Written("currGoodsList"));
    const std::string user = ReadFile(SlotFile("currUserObj"));
    // Matches the raw text, so the order of the three keys and the absence of spaces are fixed
    // here as well as the values.
    EXPECT_NE(user.find(R"("CType":"副本","CPlace":"传送卷轴-安其拉废墟","CCount":20)"), std::string::npos);

    GoodsManager::AddGoodsOne(Item("传送卷轴-夜色镇", 2));
    ASSERT_EQ(Player().UChuanSongList->size(), 2u);
    EXPECT_EQ(Player().UChuanSongList->at(1)->CType, "地图");
}

// A count of 2 becomes two separate gear records with ids of their own, not one record with a
// count. The rolls aren't scripted, so the defence is checked against its range: grade 3
// multiplies 50..100 by 2.2.
TEST_F(BagTest, EquipmentItemBecomesNewPiecesOfItsGrade) {
    GoodsManager::AddGoodsOne(SuiCongView("力量之铠", 2, "3"));
    EXPECT_TRUE(Bag().empty());
    ASSERT_EQ(Gear().size(), 2u);
    for (const auto& piece : Gear()) {
        EXPECT_EQ(piece->GName, "力量之铠");
        EXPECT_EQ(piece->GPinZhi, 3);
        EXPECT_EQ(piece->GPosition, "");
        EXPECT_GE(piece->GFang_wuli, 110);  // 50..100 at grade 3: 110..220
        EXPECT_LE(piece->GFang_wuli, 220);
    }
    EXPECT_NE(Gear()[0]->Id, Gear()[1]->Id);
    EXPECT_TRUE(Written("currSuiCongGoodsList"));
}

// A damaged count (a task's reward line, say) fills the gear list only to what its reader takes
// again, in one write.
TEST_F(BagTest, EquipmentItemOfAHugeCountFillsTheGearListToItsLimitOnly) {
    // Leaves room for two pieces. The padding consists of default-made refs, not real gear, so the
    // test looks only at the size and at the last element. Of the 999999999 pieces asked for, two
    // are made, and the error names that number.
    Gear().resize(rec::kMaxSavedListItems - 2);
    GoodsManager::AddGoodsOne(SuiCongView("力量之铠", 999999999, "3"));
    EXPECT_EQ(Gear().size(), rec::kMaxSavedListItems);
    EXPECT_EQ(Gear().back()->GName, "力量之铠");
    EXPECT_TRUE(Logged(eng::LogType::Error, "随从装备列表只能再放2件"));
    Gear().clear();
}

TEST_F(BagTest, EquipmentItemWithABadGradeIsRefused) {
    // Not a number, empty, above the range, below it, and not whole. None of them may be rounded
    // or pulled into range.
    for (const char* grade : {"x", "", "9", "0", "3.5"}) {
        // Without this, the message logged for the first grade would satisfy the check for all
        // later ones.
        eng::Log::ClearRecent();
        GoodsManager::AddGoodsOne(SuiCongView("力量之铠", 1, grade));
        EXPECT_TRUE(Gear().empty()) << grade;
        EXPECT_TRUE(Logged(eng::LogType::Error, "品质")) << grade;
    }
    // The grade is good here but the kind is unknown. The item must not land in the bag as a
    // fallback either.
    GoodsManager::AddGoodsOne(SuiCongView("没有的铠", 1, "2"));
    EXPECT_TRUE(Gear().empty());
    EXPECT_TRUE(Bag().empty());
    // Blanks around the number are accepted, so the refusals above concern the value and not the
    // spacing.
    GoodsManager::AddGoodsOne(SuiCongView("冰霜之刃", 1, " 2 "));
    ASSERT_EQ(Gear().size(), 1u);
    EXPECT_EQ(Gear()[0]->GPinZhi, 2);
}

// From a stack of 3, taking 2 leaves 1 and taking 3 removes the entry. Taking 5 removes it too,
// without an error or a negative count. The herbs behind it show that the neighbour is untouched.
TEST_F(BagTest, TakingOutByCount) {
    struct Case {
        int take;
        int left;  // 0: the entry is gone
    };
    for (const Case c : {Case{2, 1}, Case{3, 0}, Case{5, 0}}) {
        // Starts each round with a bare bag; otherwise the ore left over from the round before
        // would stack with the new 3.
        Bag().clear();
        GoodsManager::AddGoodsOne(Item("初级矿石", 3));
        GoodsManager::AddGoodsOne(Item("初级草药", 1));
        // The adding calls have already written the bag file. It has to go first, or the check
        // after the removal would pass on the old file.
        RemoveSlotFiles();
        GoodsManager::DelGoodsOne(Bag()[0]->GId, c.take);
        EXPECT_TRUE(Written("currGoodsList"));
        if (c.left == 0) {
            ASSERT_EQ(Bag().size(), 1u) << c.take;
            EXPECT_EQ(Bag()[0]->GName, "初级草药");
        } else {
            ASSERT_EQ(Bag().size(), 2u) << c.take;
            EXPECT_EQ(Bag()[0]->GCount, c.left);
        }
    }
}

TEST_F(BagTest, TakingOutAPartsEntryDropsThePartRecordAndSkipsUnknownIds) {
    const Ref<BuJian> keep = Part("脚", "狼脚", 8);
    const Ref<BuJian> gone = Part("大脑", "狼大脑", 8);
    // The records are placed by hand because making an entry from a part doesn't store the part.
    // The second one must disappear together with its bag entry.
    CunDangManager::currBuJianList->assign({keep, gone});
    GoodsManager::AddGoodsList(NewList<Ref<Goods>>(
        {GoodsManager::CreateGoodsByBuJianObj(keep), GoodsManager::CreateGoodsByBuJianObj(gone)}));
    // Maps entry ids to the amount to take. The unknown id sits beside a real one, so it has to be
    // skipped without ending the whole call.
    IntDict dic = NewDict<int>();
    dic->Set("没有这个id", 1);
    dic->Set(Bag()[1]->GId, 1);
    GoodsManager::DelGoodsList(dic);
    ASSERT_EQ(Bag().size(), 1u);
    EXPECT_EQ(Bag()[0]->GBuJianId, keep->Id);
    ASSERT_EQ(CunDangManager::currBuJianList->size(), 1u);
    EXPECT_EQ(CunDangManager::currBuJianList->at(0), keep);
}

// The filter takes a position, a sort and a base name; an empty text leaves that condition out.
// The position has no such blank value here: 0 selects the entries that aren't fused.
TEST_F(BagTest, FilterByPositionSortAndBaseName) {
    GoodsManager::AddGoodsList(NewList<Ref<Goods>>({Item("共鸣水晶", 1), Item("初级草药", 1),
                                                    GoodsManager::CreateGoodsByBuJianObj(Part("脚", "狼脚", 8)),
                                                    GoodsManager::CreateGoodsByBuJianObj(Part("脚", "熊脚", 8))}));
    // Moves "熊脚" to position 1, which leaves three of the four entries at 0, one of them a part.
    Bag()[3]->GPosition = 1;
    EXPECT_EQ(GoodsManager::GetGoodsListByTiaoJian(0, "", "")->size(), 3u);
    EXPECT_EQ(GoodsManager::GetGoodsListByTiaoJian(0, "部件", "")->size(), 1u);
    EXPECT_EQ(GoodsManager::GetGoodsListByTiaoJian(0, "", "共鸣水晶")->at(0), Bag()[0]);
    // A part's base name is its type, so "脚" finds the entry named "熊脚".
    EXPECT_EQ(GoodsManager::GetGoodsListByTiaoJian(1, "部件", "脚")->at(0), Bag()[3]);
    // Without a match the result is an empty list, not null, so callers can walk it directly.
    EXPECT_TRUE(GoodsManager::GetGoodsListByTiaoJian(1, "材料", "")->empty());
}

TEST_F(BagTest, FusingByEntrySwapsPositionsOnlyForUnlockedTypes) {
    GoodsManager::AddGoodsList(NewList<Ref<Goods>>({GoodsManager::CreateGoodsByBuJianObj(Part("大脑", "狼大脑", 8)),
                                                    GoodsManager::CreateGoodsByBuJianObj(Part("大脑", "熊大脑", 8)),
                                                    GoodsManager::CreateGoodsByBuJianObj(Part("脚", "狼脚", 8))}));
    // Fusing changes GPosition and not the order of the bag, so the indexes stay valid. The first
    // brain goes to 1. The second takes its place and sends it back to 0, as one type holds one
    // fused part.
    EXPECT_TRUE(GoodsManager::ChangeBuJianByGoods(Bag()[0]));
    EXPECT_TRUE(GoodsManager::ChangeBuJianByGoods(Bag()[1]));
    EXPECT_EQ(Bag()[0]->GPosition, 0);
    EXPECT_EQ(Bag()[1]->GPosition, 1);
    EXPECT_FALSE(GoodsManager::ChangeBuJianByGoods(Bag()[2]));  // "脚" is still locked
    EXPECT_EQ(Bag()[2]->GPosition, 0);
    // Goods that are no part are refused with false, like a locked type.
    EXPECT_FALSE(GoodsManager::ChangeBuJianByGoods(Item("初级草药", 1)));
}

TEST_F(BagTest, WithoutAReadBagNothingIsAddedOrWritten) {
    // A null list means the bag hasn't been read, unlike the empty list the fixture gives. Adding
    // and removing must then stop before any write, for the player record too, because there is no
    // bag content to save.
    CunDangManager::currGoodsList = nullptr;
    GoodsManager::AddGoodsOne(Item("初级草药", 1));
    GoodsManager::DelGoodsOne("x", 1);
    EXPECT_FALSE(Written("currGoodsList"));
    EXPECT_FALSE(Written("currUserObj"));
    EXPECT_TRUE(Logged(eng::LogType::Error, "背包还没有读入"));
}

}  // namespace
