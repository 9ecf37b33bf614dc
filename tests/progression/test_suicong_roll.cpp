// Rolling follower equipment: the grade factor, affix rounding, the shape of a piece at each
// grade and the roll by chance.
#include <set>
#include <type_traits>

#include "engine/Guid.h"
#include "progression/GoodsManager.h"
#include "progression_test_support.h"

namespace {

using progtest::ProgressionTest;
using SuiCong = Goods::Goods_SuiCong;

// Puts a kind list of the test's own in place of the catalogue's for one scope.
class ScopedSuiCongKinds {
public:
    // The initialiser saves the current list before the body replaces the shared pointer; saving
    // afterwards would keep the test's own list.
    explicit ScopedSuiCongKinds(List<Ref<Goods::Goods_SuiCong_Base>> kinds) : saved_(BaseManager::list_SuiCongGoodsBase) {
        BaseManager::list_SuiCongGoodsBase = std::move(kinds);
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so later
    // tests find the catalogue in place again.
    ~ScopedSuiCongKinds() { BaseManager::list_SuiCongGoodsBase = saved_; }

private:
    List<Ref<Goods::Goods_SuiCong_Base>> saved_;
};

// The catalogue with one kind's range replaced.
List<Ref<Goods::Goods_SuiCong_Base>> KindsWithRange(const std::string& name, int lo, int hi) {
    auto kinds = NewList<Ref<Goods::Goods_SuiCong_Base>>();
    for (const auto& row : *BaseManager::list_SuiCongGoodsBase) {
        // Each row is copied because the scope guard restores only the list pointer. A range
        // written into a shared row would outlast the test. A name that matches no row gives plain
        // copies.
        auto copy = New<Goods::Goods_SuiCong_Base>(*row);
        if (copy->GName == name) {
            copy->GValue_min = lo;
            copy->GValue_max = hi;
        }
        kinds->push_back(copy);
    }
    return kinds;
}

using SuiCongInt = int SuiCong::*;
// Pointers to members let a test loop over fields and count those that are set. These seven can
// hold either the armour's own value or an affix.
const SuiCongInt kArmourMains[] = {&SuiCong::GFang_wuli, &SuiCong::GXue,    &SuiCong::GFang_huo,  &SuiCong::GFang_bing,
                                   &SuiCong::GFang_an,   &SuiCong::GFang_ao, &SuiCong::GFang_ziran};
// The four secondary values armour may carry, which is why a piece can have at most four.
const SuiCongInt kArmourSecondaries[] = {&SuiCong::GFanShang, &SuiCong::GShanBi, &SuiCong::GGeDang, &SuiCong::GBaoJi_Kang};
// Fields that belong to weapons and must stay 0 on armour.
const SuiCongInt kWeaponOnly[] = {&SuiCong::GGong_wuli, &SuiCong::GJiHui,  &SuiCong::GGong_huo,       &SuiCong::GGong_bing,
                                  &SuiCong::GGong_an,   &SuiCong::GGong_ao, &SuiCong::GGong_ziran,     &SuiCong::GBaoJi,
                                  &SuiCong::GBaoJi_ShangHai, &SuiCong::GLianJi, &SuiCong::GZhuiJi, &SuiCong::GMuBiaoEWai};

using SuiCongRoll = ProgressionTest;

TEST_F(SuiCongRoll, GradeFactorInSinglePrecision) {
    // The factor is 1 + 0.4 * grade, rounded to the nearest whole number: 50 gives 70 at grade 1
    // and 150 at grade 5. With 3 the exact values 4.2, 5.4, 6.6 and 7.8 become 4, 5, 7 and 8, so
    // both directions of rounding are covered.
    const int expect50[] = {70, 90, 110, 130, 150};
    const int expect3[] = {4, 5, 7, 8, 9};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(GoodsManager::GetShuXingJiaChengByPinZhi(50, p), expect50[p - 1]) << p;
        EXPECT_EQ(GoodsManager::GetShuXingJiaChengByPinZhi(3, p), expect3[p - 1]) << p;
    }
}

TEST_F(SuiCongRoll, AffixIsThreeTenthsRoundedInSinglePrecision) {
    // 火焰之铠 widened so the scripted rolls fall inside its grade-2 range (18..180).
    ScopedSuiCongKinds kinds(KindsWithRange("火焰之铠", 10, 100));
    struct Case {
        int roll;
        int affix;
    };
    // These rolls sit on the rounding edge. As floats, 35 * 0.3f comes to exactly 10.5, and with
    // ties going to the even number that gives 10. 95 * 0.3f lands just above 28.5 and gives 29;
    // an exact 28.5 would have given 28.
    for (const Case c : {Case{35, 10}, Case{95, 29}}) {
        Script({100, 1, static_cast<double>(c.roll), 0});  // main, affix position (火焰之铠), affix roll, no secondaries
        const Ref<SuiCong> piece = GoodsManager::CreateSuiCongGoodsByGName("力量之铠", 2);
        ASSERT_TRUE(piece);
        // An empty script shows that the piece used all four draws; a changed number of draws
        // would shift every later value.
        EXPECT_EQ(ScriptLeft(), 0u);
        EXPECT_EQ(piece->GFang_wuli, 100);
        EXPECT_EQ(piece->GFang_huo, c.affix) << c.roll;
    }
}

TEST_F(SuiCongRoll, GradeOneCarriesOnlyItsMainValue) {
    for (int i = 0; i < 10; ++i) {
        const Ref<SuiCong> piece = GoodsManager::CreateSuiCongGoodsByGName("生命之刃", 1);
        ASSERT_TRUE(piece);
        // The bounds are 30 and 60 times the grade 1 factor of 1.4.
        EXPECT_GE(piece->GJiHui, 42);
        EXPECT_LE(piece->GJiHui, 84);
        // A copy by value, so the two fields that should be set can be zeroed without touching the
        // piece; any other number left over is then an unwanted affix or secondary.
        SuiCong rest = *piece;
        rest.GJiHui = 0;
        rest.GPinZhi = 0;
        int others = 0;
        // Visits the fields with their own types. The compile-time test lets only int fields
        // through, so the comparison with 0 is not applied to strings.
        SuiCong::VisitFields(rest, [&](const char*, const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>) others += v != 0;
        });
        EXPECT_EQ(others, 0);
        EXPECT_EQ(piece->GSort, "武器");
        EXPECT_EQ(piece->GPosition, "");
        EXPECT_TRUE(eng::IsGuidText(piece->Id.str()));
    }
}

TEST_F(SuiCongRoll, GradeFiveArmourHasFourDistinctAffixesAndAtMostFourSecondaries) {
    // Gathers the different numbers of secondaries seen, to show later that the number varies
    // between pieces.
    std::set<int> secondaryCounts;
    for (int i = 0; i < 40; ++i) {
        const Ref<SuiCong> piece = GoodsManager::CreateSuiCongGoodsByGName("生命之铠", 5);
        ASSERT_TRUE(piece);
        EXPECT_GE(piece->GXue, 1500);
        EXPECT_LE(piece->GXue, 3000);
        int mains = 0;
        for (SuiCongInt f : kArmourMains) mains += (*piece).*f != 0;
        // A repeated affix, or one that picked GXue again, would fall on a field already counted
        // and bring the total below 5.
        EXPECT_EQ(mains, 5);  // its own value and four affixes, none repeated
        int secondaries = 0;
        for (SuiCongInt f : kArmourSecondaries) secondaries += (*piece).*f != 0;
        secondaryCounts.insert(secondaries);
        for (SuiCongInt f : kWeaponOnly) EXPECT_EQ((*piece).*f, 0);
        EXPECT_LE(piece->GFanShang, 60);  // 10..20 at grade 5
        // Zero means this secondary was not drawn, so the lower bound applies only when it is set:
        // 10 * 3 = 30, as 20 * 3 = 60 is the upper one.
        if (piece->GFanShang != 0) {
            EXPECT_GE(piece->GFanShang, 30);
        }
    }
    // Forty pieces must show at least two different counts; a fixed number of secondaries would
    // fail here.
    EXPECT_GT(secondaryCounts.size(), 1u);
    EXPECT_LE(*secondaryCounts.rbegin(), 4);
}

TEST_F(SuiCongRoll, GradesOutsideOneToFiveAndMissingKindsAreRefused) {
    for (int p : {0, 6, -3, 100}) {
        // Cleared for each grade, so every refusal has to log its own error.
        eng::Log::ClearRecent();
        EXPECT_EQ(GoodsManager::CreateSuiCongGoodsByGName("力量之刃", p), nullptr) << p;
        EXPECT_TRUE(Logged(eng::LogType::Error, "不在1到5之间")) << p;
    }
    // The grade is valid here; the missing kind alone causes the null.
    EXPECT_EQ(GoodsManager::CreateSuiCongGoodsByGName("木剑", 2), nullptr);
    EXPECT_EQ(GoodsManager::CreateSuiCongGoodsByBaseObj(nullptr, 2), nullptr);
}

TEST_F(SuiCongRoll, KindLookupHandsOutACopy) {
    const Ref<Goods::Goods_SuiCong_Base> kind = GoodsManager::GetGoods_SuiCong_BaseByName("力量之铠");
    ASSERT_TRUE(kind);
    // Spoils the returned object on purpose. If it were the catalogue row, the second lookup would
    // see a maximum of 1 or miss the name altogether.
    kind->GValue_max = 1;
    kind->GName = "改过的";
    const Ref<Goods::Goods_SuiCong_Base> again = GoodsManager::GetGoods_SuiCong_BaseByName("力量之铠");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GValue_max, 100);
    EXPECT_EQ(GoodsManager::GetGoods_SuiCong_BaseByName("改过的"), nullptr);
}

TEST_F(SuiCongRoll, ByChanceGradeBandsAndTheBagView) {
    struct Case {
        int type;
        int roll;
        int grade;
    };
    // The cases sit on both sides of each boundary. Type 0 gives grade 2 from 50, 3 from 85 and 4
    // from 99, with 1 below. Type 1 gives 4 from 40 and 5 from 90, with 3 below. Type 7 with roll
    // 1 gives 3, as type 1 would, where type 0 would give 1.
    const Case cases[] = {{0, 99, 4}, {0, 98, 3}, {0, 85, 3}, {0, 84, 2}, {0, 50, 2}, {0, 49, 1}, {0, 1, 1},
                          {1, 100, 5}, {1, 90, 5}, {1, 89, 4}, {1, 40, 4}, {1, 39, 3}, {7, 1, 3}};
    for (const Case& c : cases) {
        // The chance is inclusive: a roll of 30 passes at 30, while 31 fails below. Rolls after
        // these three are not scripted, so only grade and kind are fixed.
        Script({30, static_cast<double>(c.roll), 7});  // chance roll passes 30, grade roll, kind position
        const Ref<Goods> view = GoodsManager::ChouQuSuiCongGoodsByGaiLv(c.type, 30);
        ASSERT_TRUE(view) << c.type << " " << c.roll;
        EXPECT_EQ(view->GDesc, std::to_string(c.grade)) << c.type << " " << c.roll;
        EXPECT_EQ(view->GName, "力量之刃");  // the eighth catalogue row
        EXPECT_EQ(view->GSort, "随从装备");
        EXPECT_EQ(view->GLevel, 60);
        EXPECT_EQ(view->GCount, 1);
        EXPECT_EQ(view->GPosition, 0);
    }
    Script({31});
    EXPECT_EQ(GoodsManager::ChouQuSuiCongGoodsByGaiLv(0, 30), nullptr);
    // The thirteen successful rolls above returned views only; none of the pieces was put into the
    // gear list.
    EXPECT_TRUE(Gear().empty());
}

TEST_F(SuiCongRoll, ByChanceWithoutKindsLogsAndGivesNothing) {
    // The list is empty but not null, and a chance of 100 keeps the chance roll from being the
    // reason for the null result.
    ScopedSuiCongKinds none(NewList<Ref<Goods::Goods_SuiCong_Base>>());
    EXPECT_EQ(GoodsManager::ChouQuSuiCongGoodsByGaiLv(1, 100), nullptr);
    EXPECT_TRUE(Logged(eng::LogType::Error, "根据概率抽取随从装备时出错"));
}

}  // namespace
