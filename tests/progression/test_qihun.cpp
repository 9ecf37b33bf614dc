// Implement spirits: making, choosing, lighting slots, the soul-power cost, offers and the file.
#include <set>

#include "content/BaseManager.h"
#include "engine/Guid.h"
#include "progression/QiHunManager.h"
#include "progression_test_support.h"

namespace {

// Drives QiHunManager against the live spirit list, which starts empty for each test and is
// dropped afterwards. Spirits enter either through Added, which skips the manager, or through
// AddQiHunObj. Slots are then lit by spirit id, slot type and ability name, and the outcome is
// read back through the same shared objects. The stored file is the second thing watched: a
// successful lighting writes it, a failed one does not, and reading it rebuilds the live list.
class QiHunTest : public progtest::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        // Replaced after the base set-up has run, so a test begins with no spirits whatever the
        // base put there.
        CunDangManager::currQiHunList = NewList<Ref<QiHun>>();
    }
    void TearDown() override {
        CunDangManager::currQiHunList = nullptr;
        ProgressionTest::TearDown();
    }
    // Pushes straight into the live list, so neither the in-use choice nor the save of AddQiHunObj
    // takes place. A file found later was therefore written by the call under test. The returned
    // Ref is the listed object itself, so changes made by the manager show through it.
    static Ref<QiHun> Added(const std::string& name) {
        Ref<QiHun> q = QiHunManager::CreateQiHunObj(name);
        CunDangManager::currQiHunList->push_back(q);
        return q;
    }
    // Gives the spirit's own slot, so a write through the result changes the spirit. An unmatched
    // type gives null, and since callers dereference at once, the type must be one the player has
    // unlocked.
    static Ref<QiHun::QiHunBuJian> Slot(const Ref<QiHun>& q, const std::string& bType) {
        for (const auto& s : *q->QBuJianList) {
            if (s->BType == bType) return s;
        }
        return nullptr;
    }
    // Turns a row number of the ability catalogue into its name. Scripted draws are row numbers
    // too, which lets a test say exactly which offer a draw stands for.
    static std::string NameAt(int index) { return BaseManager::list_BuJianQiHunNengLi->at(index)->NName; }
};

TEST_F(QiHunTest, NewSpiritHasOneUnlitSlotPerUnlockInOrder) {
    const Ref<QiHun> q = QiHunManager::CreateQiHunObj("青锋");
    EXPECT_TRUE(eng::IsGuidText(q->Id.str()));
    EXPECT_EQ(q->QName, "青锋");
    EXPECT_FALSE(q->QIsUsing);
    const auto& unlocks = *Player().UJieSuoBuJianList;
    ASSERT_EQ(q->QBuJianList->size(), unlocks.size());
    ASSERT_EQ(q->QBuJianList->size(), 16u);
    for (std::size_t i = 0; i < unlocks.size(); ++i) {
        EXPECT_EQ(q->QBuJianList->at(i)->BType, unlocks[i]->BType);
        EXPECT_FALSE(q->QBuJianList->at(i)->BIsJiHuo);
        EXPECT_FALSE(q->QBuJianList->at(i)->BNengLiObj);
    }
    // The price is 200 * (held abilities + 1): 200 here with none held, 400 with one, 600 with two
    // and 800 with three in the tests below.
    EXPECT_EQ(QiHunManager::GetJiHuoNextNengLiNeedHunLi(q), 200);
    // Two spirits may share a name, so the id is what tells them apart.
    EXPECT_NE(QiHunManager::CreateQiHunObj("青锋")->Id, q->Id);
    // Creating a spirit does not register it; that is left to AddQiHunObj.
    EXPECT_TRUE(CunDangManager::currQiHunList->empty());
}

TEST_F(QiHunTest, TheFirstForgedSpiritIsPutInUseTheNextAreNot) {
    const Ref<QiHun> first = QiHunManager::CreateQiHunObj("甲");
    const Ref<QiHun> second = QiHunManager::CreateQiHunObj("乙");
    QiHunManager::AddQiHunObj(first);
    QiHunManager::AddQiHunObj(second);
    EXPECT_EQ(*CunDangManager::currQiHunList, (std::vector<Ref<QiHun>>{first, second}));
    EXPECT_TRUE(first->QIsUsing);
    EXPECT_FALSE(second->QIsUsing);
    // The second id can only be in the file if the second add saved as well, not just the first.
    const std::string file = ReadFile(SlotFile("currQiHunList"));
    EXPECT_NE(file.find(second->Id.str()), std::string::npos);
}

TEST_F(QiHunTest, LightingASlotCopiesTheAbilityAndSaves) {
    const Ref<QiHun> q = Added("青锋");
    QiHunManager::JiHuoBuJianNengLi(q->Id, "大脑", "力量掌控");
    // Lighting a lit slot again replaces its ability. The spirit still holds one, so the price
    // below is 400 and not 600.
    QiHunManager::JiHuoBuJianNengLi(q->Id, "大脑", "防御大师");
    const Ref<QiHun::QiHunBuJian> brain = Slot(q, "大脑");
    EXPECT_TRUE(brain->BIsJiHuo);
    ASSERT_TRUE(brain->BNengLiObj);
    EXPECT_EQ(brain->BNengLiObj->NName, "防御大师");
    EXPECT_EQ(brain->BNengLiObj->NDesc, "物理防御提升20%，最低提升20点");
    // The slot must own a copy. If it shared the catalogue row, this write would change the
    // ability for every later spirit.
    brain->BNengLiObj->NDesc = "changed";
    EXPECT_EQ(NameAt(2), "防御大师");
    EXPECT_EQ(BaseManager::list_BuJianQiHunNengLi->at(2)->NDesc, "物理防御提升20%，最低提升20点");
    EXPECT_EQ(QiHunManager::GetJiHuoNextNengLiNeedHunLi(q), 400);
    EXPECT_NE(ReadFile(SlotFile("currQiHunList")).find("防御大师"), std::string::npos);
}

TEST_F(QiHunTest, LightingWithAnUnknownSpiritSlotOrAbilityChangesNothing) {
    const Ref<QiHun> q = Added("青锋");
    QiHunManager::JiHuoBuJianNengLi("no-such-spirit", "大脑", "力量掌控");
    QiHunManager::JiHuoBuJianNengLi(q->Id, "尾", "力量掌控");
    // The ability has to be found before the slot is marked, or the slot would end up lit with
    // nothing in it.
    QiHunManager::JiHuoBuJianNengLi(q->Id, "大脑", "不存在的能力");
    for (const auto& s : *q->QBuJianList) EXPECT_FALSE(s->BIsJiHuo) << s->BType;
    // Added writes nothing, so a file here would mean that one of the three failed calls had
    // saved.
    EXPECT_FALSE(Written("currQiHunList"));
}

TEST_F(QiHunTest, CostCountsHeldAbilitiesAndAClearedSlotComesBackOnOffer) {
    const Ref<QiHun> q = Added("青锋");
    QiHunManager::JiHuoBuJianNengLi(q->Id, "大脑", NameAt(0));
    QiHunManager::JiHuoBuJianNengLi(q->Id, "脚", NameAt(1));
    QiHunManager::JiHuoBuJianNengLi(q->Id, "爪", NameAt(2));
    EXPECT_EQ(QiHunManager::GetJiHuoNextNengLiNeedHunLi(q), 800);
    Slot(q, "脚")->BNengLiObj = nullptr;  // the screen clears a slot; it stays lit
    EXPECT_TRUE(Slot(q, "脚")->BIsJiHuo);
    // The price follows the abilities held, not the lit flags: three slots are lit but two hold
    // something, so 200 * (2 + 1) = 600.
    EXPECT_EQ(QiHunManager::GetJiHuoNextNengLiNeedHunLi(q), 600);
    // Draw 0 names an ability still held and is passed over; draw 1 names the one just cleared,
    // which may be offered again.
    Script({0, 1});
    EXPECT_EQ(*QiHunManager::ChouQuNengLiListByTiaoJian(q, 1), std::vector<Str>{NameAt(1)});
    // A null spirit is priced like one that holds nothing.
    EXPECT_EQ(QiHunManager::GetJiHuoNextNengLiNeedHunLi(nullptr), 200);
}

TEST_F(QiHunTest, OffersAreDistinctAndNeverAnAbilityTheSpiritHolds) {
    const Ref<QiHun> q = Added("青锋");
    QiHunManager::JiHuoBuJianNengLi(q->Id, "大脑", NameAt(0));
    QiHunManager::JiHuoBuJianNengLi(q->Id, "脚", NameAt(1));
    QiHunManager::JiHuoBuJianNengLi(q->Id, "爪", NameAt(2));
    // Held ones and repeats are drawn again until four new names stand.
    Script({0, 5, 1, 5, 2, 9, 9, 68, 3});
    // Rows 0, 1 and 2 are held, so those draws are rejected, as are the second 5 and the second 9.
    // That leaves 5, 9, 68 and 3 in the order they were drawn; 68 is the last of the 69 rows.
    const List<Str> offers = QiHunManager::ChouQuNengLiListByTiaoJian(q, 4);
    EXPECT_EQ(*offers, (std::vector<Str>{NameAt(5), NameAt(9), NameAt(68), NameAt(3)}));
    // No script is set for these rounds, so the two rules are checked on whatever comes up.
    for (int round = 0; round < 20; ++round) {
        const List<Str> drawn = QiHunManager::ChouQuNengLiListByTiaoJian(q, 4);
        ASSERT_EQ(drawn->size(), 4u);
        const std::set<Str> distinct(drawn->begin(), drawn->end());
        EXPECT_EQ(distinct.size(), 4u);
        for (int held = 0; held < 3; ++held) EXPECT_FALSE(distinct.contains(Str(NameAt(held))));
    }
}

TEST_F(QiHunTest, AskingForMoreOffersThanRemainGivesWhatRemains) {
    const Ref<QiHun> q = Added("青锋");
    // Fills all sixteen slots with different abilities, rows 0 to 15, which leaves 53 of the 69 to
    // offer.
    for (int i = 0; i < 16; ++i) QiHunManager::JiHuoBuJianNengLi(q->Id, q->QBuJianList->at(i)->BType, NameAt(i));
    // Repeats are drawn again, so the request has to be cut to what remains; looking for 100
    // distinct names among 53 could not end.
    const List<Str> all = QiHunManager::ChouQuNengLiListByTiaoJian(q, 100);
    EXPECT_EQ(all->size(), 69u - 16u);
    EXPECT_EQ(std::set<Str>(all->begin(), all->end()).size(), all->size());
    // Nothing to offer is an empty list and not null, so a caller can dereference the result
    // without a check.
    EXPECT_TRUE(QiHunManager::ChouQuNengLiListByTiaoJian(q, 0)->empty());
    EXPECT_TRUE(QiHunManager::ChouQuNengLiListByTiaoJian(nullptr, 4)->empty());
}

TEST_F(QiHunTest, OneSpiritInUseAndOnlyItsLitAbilitiesCount) {
    const Ref<QiHun> a = Added("甲");
    const Ref<QiHun> b = Added("乙");
    const Ref<QiHun> c = Added("丙");
    EXPECT_FALSE(QiHunManager::GetQiHunIsUsing());
    QiHunManager::JiHuoBuJianNengLi(a->Id, "大脑", "永不沉睡");
    QiHunManager::JiHuoBuJianNengLi(b->Id, "角", "飘忽不定");
    QiHunManager::QiYongQiHun(a->Id);
    // Putting b in use must also take a out of use, since at most one spirit may carry the flag.
    QiHunManager::QiYongQiHun(b->Id);
    EXPECT_EQ(QiHunManager::GetQiHunIsUsing(), b);
    EXPECT_FALSE(a->QIsUsing);
    EXPECT_FALSE(c->QIsUsing);
    EXPECT_EQ(QiHunManager::GetQiHunById(c->Id), c);
    EXPECT_TRUE(QiHunManager::CheckHasNengLiByName("飘忽不定"));
    // The ability is still lit on a, but a is no longer the spirit in use.
    EXPECT_FALSE(QiHunManager::CheckHasNengLiByName("永不沉睡"));
    // The slot stays lit, yet without an ability object it gives the spirit nothing.
    Slot(b, "角")->BNengLiObj = nullptr;
    EXPECT_FALSE(QiHunManager::CheckHasNengLiByName("飘忽不定"));

    // An id that matches no spirit still takes b out of use, so afterwards none is active.
    QiHunManager::QiYongQiHun("no-such-spirit");
    EXPECT_FALSE(QiHunManager::GetQiHunIsUsing());
    EXPECT_FALSE(QiHunManager::CheckHasNengLiByName("永不沉睡"));
}

TEST_F(QiHunTest, SpiritFileRoundTripsAndAMissingOneStartsEmpty) {
    const Ref<QiHun> q = Added("青锋");
    QiHunManager::JiHuoBuJianNengLi(q->Id, "大脑", "力量掌控");
    // With the live list gone, whatever the read returns must come from the file that lighting the
    // slot wrote.
    CunDangManager::currQiHunList = nullptr;
    EXPECT_EQ(QiHunManager::ReadQiHunList(), SaveReadStatus::Ok);
    ASSERT_EQ(CunDangManager::currQiHunList->size(), 1u);
    const Ref<QiHun> back = CunDangManager::currQiHunList->front();
    EXPECT_EQ(back->Id, q->Id);
    EXPECT_EQ(Slot(back, "大脑")->BNengLiObj->NName, "力量掌控");

    RemoveSlotFiles();
    EXPECT_EQ(QiHunManager::ReadQiHunList(), SaveReadStatus::Missing);
    EXPECT_TRUE(CunDangManager::currQiHunList->empty());
    // A missing file is created at once as a UTF-8 byte order mark followed by an empty array.
    EXPECT_EQ(ReadFile(SlotFile("currQiHunList")), "\xEF\xBB\xBF[]");

    WriteFile(SlotFile("currQiHunList"), "{broken");
    EXPECT_EQ(QiHunManager::ReadQiHunList(), SaveReadStatus::Unreadable);
    // A save after a failed read must leave the file alone, or the damaged content would be
    // replaced and lost.
    QiHunManager::SaveQiHunList();
    EXPECT_EQ(ReadFile(SlotFile("currQiHunList")), "{broken");
}

}  // namespace
