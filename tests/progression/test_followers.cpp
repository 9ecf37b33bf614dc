// Followers: raise caps by kind and size, raise offers and applying them, and line-up plans.
#include "progression/TiShengTables.h"
#include "progression/UserManager.h"
#include "progression_test_support.h"

namespace {

using progtest::ProgressionTest;

// 野猪 in the catalogue: life 135, physical attack 6, physical defence 10, nothing else.
Ref<User::UGuaiWuModel> Follower(const std::string& id, const std::string& kind, const std::string& size) {
    auto f = New<User::UGuaiWuModel>();
    f->GuaiWuObj = New<GuaiWu>();
    f->GuaiWuObj->Id = id;
    f->GuaiWuObj->GName_base = kind;
    // The size selects the cap multiples. GShuXingUpList is not set here, so a new follower starts
    // without a raise list.
    f->GuaiWuObj->GTiXing = size;
    return f;
}

// One raise: TSort names the attribute as the cap table spells it, TValue is the amount.
Ref<User::UTiShengValue> Raise(const std::string& sort, int value) {
    auto t = New<User::UTiShengValue>();
    t->TSort = sort;
    t->TValue = value;
    return t;
}

// Attribute names in list order, so a comparison checks the order too. The list must not be null.
std::vector<std::string> Sorts(const List<Ref<User::UTiShengValue>>& list) {
    std::vector<std::string> out;
    for (const auto& t : *list) out.push_back(t->TSort);
    return out;
}

class Followers : public ProgressionTest {
protected:
    // The base SetUp has to run first, since the roster is dereferenced here. Both followers are
    // 野猪; "odd" has a size outside the multiple table, so all its caps are 0 and it can never be
    // raised.
    void SetUp() override {
        ProgressionTest::SetUp();
        CunDangManager::currUserGuaiWuList->assign({Follower("boar", "野猪", "中"), Follower("odd", "野猪", "超")});
    }
    // Looks the follower up in the roster on each call, so checks see the live object. "boar" must
    // be in the roster, as the result is dereferenced unchecked.
    static User::UGuaiWuModel& Boar() { return *UserManager::GetUserGuaiWuModelById("boar"); }
};

TEST_F(Followers, CapsAreMultiplesOfTheKindBySize) {
    GuaiWu::GuaiWu_Base kind;
    kind.GXue = 500;
    kind.GGong_wuli = 20;
    struct Case {
        const char* size;
        int life;
        int wuli;
    };
    // Life multiples fall by 10 per size step (40, 30, 20, 10), those for attack by 5 (40, 35, 30,
    // 25). For 中 that is 500 × 30 = 15000 and 20 × 35 = 700. An unknown size such as 超 gives 0
    // throughout.
    for (const Case c : {Case{"小", 20000, 800}, Case{"中", 15000, 700}, Case{"大", 10000, 600}, Case{"巨", 5000, 500},
                         Case{"超", 0, 0}}) {
        const IntDict caps = progression::SuiCongTiShengCaps(&kind, c.size);
        ASSERT_EQ(caps->size(), 14u) << c.size;
        EXPECT_EQ(*caps->find("生命"), c.life) << c.size;
        EXPECT_EQ(*caps->find("物伤"), c.wuli) << c.size;
        // The kind has no holy attack, and any multiple of 0 is 0. The name still stays in the
        // table, which holds 14 entries for every size.
        EXPECT_EQ(*caps->find("神圣伤"), 0) << c.size;
    }
    // Without a kind the table is complete but all zero. Its order matters beyond this test,
    // because raise offers are listed in the same order.
    std::vector<std::string> order;
    const IntDict noKind = progression::SuiCongTiShengCaps(nullptr, "中");
    for (const auto& [name, cap] : *noKind) {
        order.push_back(name);
        EXPECT_EQ(cap, 0);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"生命", "物伤", "自然伤", "火伤", "奥伤", "冰伤", "暗伤", "神圣伤", "物抗",
                                               "自然抗", "火抗", "奥抗", "冰抗", "暗抗"}));
}

TEST_F(Followers, CapsOfACatalogueKind) {
    const IntDict caps = UserManager::GetTiShengShangXianDicList_SuiCong("野猪", "中");
    // The 野猪 base values times the multiples for 中: life 135 × 30 = 4050, attack 6 × 35 = 210,
    // defence 10 × 35 = 350.
    EXPECT_EQ(*caps->find("生命"), 4050);
    EXPECT_EQ(*caps->find("物伤"), 210);
    EXPECT_EQ(*caps->find("物抗"), 350);
    EXPECT_EQ(*caps->find("火伤"), 0);
    // An unknown kind yields the all-zero table and not null, so callers can read it unchecked;
    // the error log names the kind.
    const IntDict none = UserManager::GetTiShengShangXianDicList_SuiCong("没有的怪", "中");
    EXPECT_EQ(*none->find("生命"), 0);
    EXPECT_TRUE(Logged(eng::LogType::Error, "没有的怪"));
}

TEST_F(Followers, FirstRaiseCreatesTheListAndWritesTheRoster) {
    UserManager::DoTiShengShuXing_SuiCong("boar", Raise("物伤", 8));
    // The list is null until a raise applies, so this must hold before the checks below
    // dereference it.
    ASSERT_TRUE(Boar().GShuXingUpList);
    EXPECT_EQ(Sorts(Boar().GShuXingUpList), (std::vector<std::string>{"物伤"}));
    EXPECT_EQ(Boar().GShuXingUpList->at(0)->TValue, 8);
    EXPECT_NE(ReadFile(SlotFile("currUserGuaiWuList")).find(R"("GShuXingUpList":[{"TSort":"物伤","TValue":8}])"),
              std::string::npos);
}

TEST_F(Followers, RaiseIsCutToItsCap) {
    // Set directly, past the capping, to start with 物伤 just below its cap of 210 and 生命 already
    // above its cap of 4050. Adding 12 gives 217, which is cut to 210.
    Boar().GShuXingUpList = NewList<Ref<User::UTiShengValue>>({Raise("物伤", 205), Raise("生命", 5000)});
    UserManager::DoTiShengShuXing_SuiCong("boar", Raise("物伤", 12));
    EXPECT_EQ(Boar().GShuXingUpList->at(0)->TValue, 210);
    EXPECT_EQ(Boar().GShuXingUpList->at(1)->TValue, 4050);  // a life raise past its cap is cut back as well
}

TEST_F(Followers, RaisesThatCannotApplyChangeNothing) {
    // Three reasons to refuse: 神圣抗 is not among the capped names, though 神圣伤 is; no follower has
    // the id; there is no raise at all. Each returns before the list is created or the roster
    // written.
    UserManager::DoTiShengShuXing_SuiCong("boar", Raise("神圣抗", 8));
    UserManager::DoTiShengShuXing_SuiCong("nobody", Raise("物伤", 8));
    UserManager::DoTiShengShuXing_SuiCong("boar", nullptr);
    EXPECT_FALSE(Boar().GShuXingUpList);
    EXPECT_FALSE(Written("currUserGuaiWuList"));
}

TEST_F(Followers, OffersComeFromOpenAttributesOnly) {
    // 野猪 has three attributes with a cap: all of them, in cap order, when three are asked for.
    Script({20, 9, 7});
    // With as many attributes open as asked for, no draw is spent on choosing: the first scripted
    // number, 20, is already the value for 生命 and the second, 9, that for 物伤.
    const auto all = UserManager::ChouQuKeTiShengShuXing_SuiCong("boar", 3);
    EXPECT_EQ(Sorts(all), (std::vector<std::string>{"生命", "物伤", "物抗"}));
    EXPECT_EQ(all->at(0)->TValue, 20);
    EXPECT_EQ(all->at(1)->TValue, 9);

    // 物抗 has reached its cap of 350 and is closed, so asking for three now yields two.
    Boar().GShuXingUpList = NewList<Ref<User::UTiShengValue>>({Raise("物抗", 350)});
    EXPECT_EQ(Sorts(UserManager::ChouQuKeTiShengShuXing_SuiCong("boar", 3)), (std::vector<std::string>{"生命", "物伤"}));

    Script({1, 6});  // of 生命 and 物伤, draw the second
    EXPECT_EQ(Sorts(UserManager::ChouQuKeTiShengShuXing_SuiCong("boar", 1)), (std::vector<std::string>{"物伤"}));
    EXPECT_EQ(Boar().GShuXingUpList->size(), 1u);  // offering changes nothing

    // "odd" has only zero caps and "nobody" does not exist. Both give an empty list and not null.
    EXPECT_TRUE(UserManager::ChouQuKeTiShengShuXing_SuiCong("odd", 3)->empty());
    EXPECT_TRUE(UserManager::ChouQuKeTiShengShuXing_SuiCong("nobody", 3)->empty());
}

TEST_F(Followers, AutoPlanNameIsTheFirstFreeNumber) {
    EXPECT_EQ(UserManager::GetAutoFangAnName(), "方案1");
    // With no plans saved the getter hands back an empty list but does not store it: the player's
    // own list is still null afterwards.
    EXPECT_TRUE(UserManager::GetUserSuiCongFangAnList()->empty());
    EXPECT_FALSE(Player().USuiCongFangAnList);
    EXPECT_EQ(UserManager::GetSuiCongFangAnObjByName("方案1"), nullptr);

    // Leaves a gap at 2. The automatic name fills the lowest gap and does not count on from the
    // highest number.
    for (const char* name : {"方案1", "方案3"}) {
        auto plan = New<User::USuiCongFangAn>();
        plan->UFangAnName = name;
        plan->USuiCongIdList = NewList<Str>();
        UserManager::SaveUserSuiCongFangAn(plan);
    }
    EXPECT_EQ(UserManager::GetAutoFangAnName(), "方案2");
    EXPECT_TRUE(UserManager::CheckSuiCongFangAnNameIsExits("方案3"));
    EXPECT_FALSE(UserManager::CheckSuiCongFangAnNameIsExits("方案2"));

    // Emptied first, or 方案1 and 方案3 would be in the list twice. Numbering ends at 99, so with all
    // of them taken the name comes back empty, and a caller has to expect that.
    Player().USuiCongFangAnList->clear();
    for (int n = 1; n <= 99; ++n) {
        auto plan = New<User::USuiCongFangAn>();
        plan->UFangAnName = "方案" + std::to_string(n);
        Player().USuiCongFangAnList->push_back(plan);
    }
    EXPECT_EQ(UserManager::GetAutoFangAnName(), "");
}

TEST_F(Followers, SavingAPlanReplacesItsNamesakeInPlace) {
    auto first = New<User::USuiCongFangAn>();
    first->UFangAnName = "方案1";
    first->USuiCongIdList = NewList<Str>({Str("boar")});
    auto second = New<User::USuiCongFangAn>();
    second->UFangAnName = "冲锋";
    second->USuiCongIdList = NewList<Str>();
    UserManager::SaveUserSuiCongFangAn(first);
    UserManager::SaveUserSuiCongFangAn(second);
    // Saving a plan also makes it the current one.
    EXPECT_EQ(Player().UCurrSuiCongFangName, "冲锋");

    // A new object with the same name but no followers, to tell replacing from merging.
    auto again = New<User::USuiCongFangAn>();
    again->UFangAnName = "方案1";
    again->USuiCongIdList = NewList<Str>();
    UserManager::SaveUserSuiCongFangAn(again);
    const auto& plans = *Player().USuiCongFangAnList;
    ASSERT_EQ(plans.size(), 2u);
    // The namesake is swapped at its own index, so 冲锋 stays second and nothing is appended. The
    // current plan moves back to 方案1, and the player file records it.
    EXPECT_EQ(plans[0], again);
    EXPECT_EQ(plans[1], second);
    EXPECT_EQ(Player().UCurrSuiCongFangName, "方案1");
    EXPECT_NE(ReadFile(SlotFile("currUserObj")).find(R"("UCurrSuiCongFangName":"方案1")"), std::string::npos);
}

}  // namespace
