// The monster builder: growth, tier scaling, skills, passive bonuses, caps and cool-downs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/GuaiWuKinds.h"
#include "content/Tables.h"
#include "engine/Guid.h"
#include "guaiwu_test_support.h"
#include "rules/SkillManager.h"

namespace guaiwutest {
namespace {

// Pins the monster builder to figures worked out by hand, from single rules up to whole monsters.
// The expected values depend on the order of the steps: growth by level comes first, then tier
// scaling of attributes and skills, then the passive bonuses with regeneration worked out between
// their two passes, and the caps limit what comes out. Most tests feed a plain kind through Build
// so that one rule shows at a time, while others call the growth, bonus and cap functions
// directly. The last test runs the whole catalogue through the same path. Passives are compared by
// base name in list order, so a changed order fails too.
std::vector<std::string> PassiveNames(const GuaiWu& g) {
    std::vector<std::string> names;
    for (const auto& p : *g.GSkillList_BeiDong) names.push_back(p->SkillName_base);
    return names;
}

// The grown value is v × (level × rate / 5 + 1), rounded with halves going to the even number. 100
// at rate 0.5 and level 10 gives 100 × 2 = 200, and level 0 gives the value back unchanged.
TEST(GuaiWuGrowth, GrowsInSinglePrecision) {
    struct Case { int v; float rate; int level; int expected; };
    const Case cases[] = {
        {100, 0.5f, 0, 100}, {100, 0.5f, 10, 200}, {100, 0.5f, 60, 700},
        // 131 × (30 × 1.315 / 5 + 1) is 1164.59 for the wolf's HP rate
        {131, 1.03f * 0.5f + 0.8f, 30, 1165},
        // exactly 451.5 in single precision (451.4999986 in double), so the even 452
        {375, 1.02f, 1, 452},
        {5, 0.5f, 10, 10}, {1, 2.5f, 2, 2}, {3, 2.5f, 2, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GuaiWuManager::GetChengZhangValue(c.v, c.rate, c.level), c.expected)
            << c.v << " at rate " << c.rate << " level " << c.level;
}

class GuaiWuBuild : public GuaiWuTest {};

TEST_F(GuaiWuBuild, FillsTheMonsterFromItsKind) {
    const auto g = GuaiWuManager::GetGuaiWuByGuaiWuMsg("狼", "灰狼", "普通", 30, nullptr, nullptr, 1.0f, false);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(eng::IsGuidText(g->Id.str()));
    EXPECT_EQ(g->GName, "灰狼");
    EXPECT_EQ(g->GName_base, "狼");
    EXPECT_EQ(g->GSort, "野兽");
    EXPECT_EQ(g->GTiXing, "中");
    EXPECT_EQ(g->GLevel, 30);
    EXPECT_EQ(g->GJingYan, 0);
    // The same 131 at rate 1.315 and level 30 as in the growth cases; the ordinary tier adds
    // nothing to it.
    EXPECT_EQ(g->GXue_max, 1165);
    EXPECT_EQ(g->GBaoJi, 16);  // 10 and the passive's 5.76
    EXPECT_EQ(g->GSkillList_BeiDong2, nullptr);
    EXPECT_EQ(Count(eng::LogType::Error), 0);
    // A second build from identical arguments must get an Id of its own, as monsters of one kind
    // can stand side by side.
    const auto again = GuaiWuManager::GetGuaiWuByGuaiWuMsg("狼", "灰狼", "普通", 30, nullptr, nullptr, 1.0f, false);
    EXPECT_NE(again->Id, g->Id);
}

TEST_F(GuaiWuBuild, BossWolfAtLevel60) {
    const auto g = GuaiWuManager::GetGuaiWuByGuaiWuMsg("狼", "狼王", "首领", 60, nullptr, nullptr, 1.0f, false);
    ASSERT_NE(g, nullptr);
    // Growth is rounded before the tier multiplies it: 131 × 16.78 is 2198.18, held as 2198, and
    // times 4 that is 8792. Multiplying the unrounded figure would end at 8793.
    EXPECT_EQ(g->GXue_max, 8792);    // 2198 × 4
    // The added share is 107 × 1.6 × 1.5 = 256.8, rounded to 257 before it is added.
    EXPECT_EQ(g->GGong_wuli, 364);   // 107 + 256.8
    EXPECT_EQ(g->GFang_wuli, 160);   // 80 + 80
    EXPECT_EQ(g->GQiLi_add, 15);
}

TEST_F(GuaiWuBuild, TierScalingWithFactorOne) {
    // HP is multiplied, attack gains a share of itself, and defences and GQiLi_add gain flat
    // amounts. The tiers do not rise evenly: "队长" has more HP and attack than "首领" (5000 and 355
    // against 4000 and 340) but lower defences. An empty or unknown tier is treated like "普通".
    struct Case { const char* type; int xue; int gong; int fangWuli; int fangHuo; int qiLi; };
    const Case cases[] = {
        {"银英", 2000, 280, 30, 30, 12},   // 100 + 100 × 1.2 × 1.5
        {"精英", 2000, 310, 40, 40, 13},
        {"队长", 5000, 355, 60, 60, 14},
        {"首领", 4000, 340, 90, 90, 15},
        {"元帅", 8000, 400, 110, 60, 18},  // 100 + 1.5 × 200; physical +100, others +50
        {"普通", 1000, 100, 10, 10, 10},
        {"", 1000, 100, 10, 10, 10},
        {"王者", 1000, 100, 10, 10, 10},
    };
    for (const Case& c : cases) {
        // Own skills are ignored so that the marshal's extra passives stay out and the row shows
        // tier scaling alone.
        const auto g = Build(PlainKind(), c.type, 0, 1.0f, nullptr, nullptr, true);
        ASSERT_NE(g, nullptr) << c.type;
        EXPECT_EQ(g->GXue_max, c.xue) << c.type;
        EXPECT_EQ(g->GGong_wuli, c.gong) << c.type;
        EXPECT_EQ(g->GGong_huo, 0) << c.type;  // an attack of 0 stays 0
        EXPECT_EQ(g->GFang_wuli, c.fangWuli) << c.type;
        EXPECT_EQ(g->GFang_huo, c.fangHuo) << c.type;
        EXPECT_EQ(g->GFang_baoji, 7) << c.type;
        EXPECT_EQ(g->GQiLi_add, c.qiLi) << c.type;
    }
}

// In single precision the share would be exactly 367.5, which rounds to the even 368 and gives
// 543. The double falls just short of the half, so it rounds down to 367.
TEST_F(GuaiWuBuild, TierAttackIsScaledInDoublePrecision) {
    // 175 × 1.4 × 1.5 is 367.49999999999994 in double (367.5 in single): 175 + 367.
    EXPECT_EQ(Build(PlainKind(1000, 175), "精英", 0)->GGong_wuli, 542);
}

TEST_F(GuaiWuBuild, TierScalingFollowsTheFactor) {
    // J = 2: 100 + 100 × 1.6 × 2; the marshal's defences grow with the factor too.
    const auto boss = Build(PlainKind(), "首领", 0, 2.0f);
    // HP takes the tier's multiplier and the factor together: 1000 × 4 × 2 here, and 1000 × 8 × 2
    // for the marshal below.
    EXPECT_EQ(boss->GXue_max, 8000);
    EXPECT_EQ(boss->GGong_wuli, 420);
    const auto marshal = Build(PlainKind(), "元帅", 0, 2.0f, nullptr, nullptr, true);
    EXPECT_EQ(marshal->GXue_max, 16000);
    EXPECT_EQ(marshal->GGong_wuli, 500);
    // 10 + 100 × 2. The kind sets no GFang_ziran, so the next line shows the bare addition of 50 ×
    // 2.
    EXPECT_EQ(marshal->GFang_wuli, 210);
    EXPECT_EQ(marshal->GFang_ziran, 100);
}

// The first extra passive depends on GSort: "追猎" for a beast, "蛊惑" for a demon and none for a
// human. The two immunities follow in all three cases.
TEST_F(GuaiWuBuild, MarshalsGetTheirExtraPassivesUnlessOwnSkillsAreIgnored) {
    auto beast = Build(PlainKind(), "元帅", 10);
    EXPECT_EQ(PassiveNames(*beast), (std::vector<std::string>{"追猎", "免疫昏迷", "免疫禁锢"}));
    auto demonKind = PlainKind();
    demonKind->GSort = "恶魔";
    EXPECT_EQ(PassiveNames(*Build(demonKind, "元帅", 10)), (std::vector<std::string>{"蛊惑", "免疫昏迷", "免疫禁锢"}));
    auto humanKind = PlainKind();
    humanKind->GSort = "人类";
    EXPECT_EQ(PassiveNames(*Build(humanKind, "元帅", 10)), (std::vector<std::string>{"免疫昏迷", "免疫禁锢"}));
    EXPECT_TRUE(Build(PlainKind(), "元帅", 10, 1.0f, nullptr, nullptr, true)->GSkillList_BeiDong->empty());
}

TEST_F(GuaiWuBuild, SkillsAreScaledByTierAndNamedWithoutPercent) {
    const auto bite = SkillManager::GetSkill_ZhuDongByName("撕咬", 0, "中", 0.0f);
    ASSERT_NE(bite, nullptr);
    // Set by hand so that the scaled damage can be worked out whatever the catalogue row says: 10
    // × 1.6 × 2 = 32.
    bite->SShangHai_val = 10;
    const auto boss = Build(PlainKind(), "首领", 0, 2.0f, Passives({Passive("攻击削减目标防御&", 10)}),
                            Actives({bite}), true);
    ASSERT_EQ(boss->GSkillList_BeiDong->size(), 1u);
    EXPECT_FLOAT_EQ(boss->GSkillList_BeiDong->at(0)->SValue, 32.0f);  // 1.6 × 2 × 10
    // The "&" in the template gives way to the scaled value. The percentage passive further down
    // also ends in the bare number, without a percent sign.
    EXPECT_EQ(boss->GSkillList_BeiDong->at(0)->SkillName, "攻击削减目标防御32");
    EXPECT_EQ(boss->GSkillList_ZhuDong->at(0)->SShangHai_val, 32);
    const auto& scaled = boss->GSkillList_ZhuDong->at(0);
    // The description must be made again after scaling, or it would still quote the old damage.
    // The next line shows that the caller's skill did not change along with it.
    EXPECT_EQ(scaled->SDesc, SkillManager::GetSkillDescBySkillObj_ZhuDong(scaled));
    EXPECT_NE(scaled->SDesc, SkillManager::GetSkillDescBySkillObj_ZhuDong(bite));

    // The bonus passes read the scaled value and the scaled HP: 2000 × 1.12.
    const auto elite = Build(PlainKind(), "精英", 0, 1.0f, Passives({Passive("生命上限提高&", 10, "百分比")}));
    EXPECT_FLOAT_EQ(elite->GSkillList_BeiDong->at(0)->SValue, 12.0f);
    EXPECT_EQ(elite->GSkillList_BeiDong->at(0)->SkillName, "生命上限提高12");
    EXPECT_EQ(elite->GXue_max, 2240);

    // An ordinary monster's skills keep their values and names.
    const auto plain = Build(PlainKind(), "普通", 0, 2.0f, Passives({Passive("攻击削减目标防御&", 10.5f)}));
    // The factor of 2 is passed in, yet the ordinary tier does not apply it, and the name keeps
    // its "&" because no scaling pass rewrote it.
    EXPECT_FLOAT_EQ(plain->GSkillList_BeiDong->at(0)->SValue, 10.5f);
    EXPECT_EQ(plain->GSkillList_BeiDong->at(0)->SkillName, "攻击削减目标防御&");
}

TEST_F(GuaiWuBuild, GivenSkillsAreMergedCopiedAndNeverLevelTested) {
    const auto first = Passive("暴击机率提高&", 5);
    // Given a name of its own so that the merged entry shows whose name survives.
    first->SkillName = "暴击机率提高5";
    const auto given = Passives({first, Passive("暴击机率提高&", 3), Passive("连击提高&", 2)});
    auto locked = Active("撕咬", 4);
    // Above the level 20 this monster is built at, so a level test on given skills would drop it.
    locked->SLevelXianDing = 50;
    auto kind = PlainKind();
    kind->GSkillNameList_ZhuDong = NewList<Str>({Str("撕咬"), Str("自愈"), Str("自愈")});
    const auto g = Build(kind, "普通", 20, 1.0f, given, Actives({locked, Active("撕咬", 9)}));

    ASSERT_EQ(g->GSkillList_BeiDong->size(), 2u);
    // The two crit passives share a template and merge into one entry, 5 + 3 = 8. The first
    // entry's name stays, so it still reads 5.
    EXPECT_FLOAT_EQ(g->GSkillList_BeiDong->at(0)->SValue, 8.0f);
    EXPECT_EQ(g->GSkillList_BeiDong->at(0)->SkillName, "暴击机率提高5");
    EXPECT_FLOAT_EQ(first->SValue, 5.0f);  // the caller's passive is not touched
    EXPECT_NE(g->GSkillList_BeiDong->at(0), first);
    EXPECT_EQ(g->GBaoJi, 8);
    EXPECT_EQ(g->GLianJi, 2);

    // The given "撕咬" once (its copy), the kind's own name skipped, "自愈" listed twice added twice.
    ASSERT_EQ(g->GSkillList_ZhuDong->size(), 3u);
    EXPECT_EQ(g->GSkillList_ZhuDong->at(0)->SName, "撕咬");
    // 4 and not 9: of two given actives with the same name, the first is kept.
    EXPECT_FLOAT_EQ(g->GSkillList_ZhuDong->at(0)->SCD, 4.0f);
    EXPECT_NE(g->GSkillList_ZhuDong->at(0), locked);
    EXPECT_EQ(g->GSkillList_ZhuDong->at(1)->SName, "自愈");
    EXPECT_EQ(g->GSkillList_ZhuDong->at(2)->SName, "自愈");
}

TEST_F(GuaiWuBuild, OwnPassivesWaitForTheirLevelAndMergeWithGivenOnes) {
    auto kind = PlainKind();
    kind->GSkillNameList_BeiDong = NewList<Str>({Str("生命上限提高&")});  // from level 10
    // One level short, the list is empty but not null, so callers can walk it without a check.
    EXPECT_TRUE(Build(kind, "普通", 9)->GSkillList_BeiDong->empty());
    const auto at10 = Build(kind, "普通", 10, 1.0f, Passives({Passive("生命上限提高&", 100)}));
    ASSERT_EQ(at10->GSkillList_BeiDong->size(), 1u);
    // The kind's own passive adds its value to the given 100 instead of becoming a second entry.
    EXPECT_GT(at10->GSkillList_BeiDong->at(0)->SValue, 100.0f);
    // HP grows at 0.8 even without a growth rate: 1000 × 2.6, then the merged flat bonus.
    EXPECT_EQ(at10->GXue_max, 2600 + static_cast<int>(std::nearbyint(at10->GSkillList_BeiDong->at(0)->SValue)));
}

TEST_F(GuaiWuBuild, RegenerationComesBetweenTheTwoPasses) {
    // 1000 + 500 = 1500, so 0.2 % is 3; then +50 % of the regeneration and a flat +2.
    const auto g = Build(PlainKind(), "普通", 0, 1.0f,
                         Passives({Passive("生命恢复提高&", 50, "百分比"), Passive("生命上限提高&", 500),
                                   Passive("生命恢复量提高&", 2), Passive("物理伤害提高&", 10, "百分比")}));
    EXPECT_EQ(g->GXue_max, 1500);
    // Taking regeneration from the HP before its bonus would give 2 instead of 3, and (2 + 2) ×
    // 1.5 = 6 at the end. The percentage stands first in the given list and is still applied after
    // the flat 2, so the pass decides the order and not the list.
    EXPECT_EQ(g->GXue_add, 8);  // (2 + 3) × 1.5 = 7.5, to the even 8
    EXPECT_EQ(g->GGong_wuli, 110);
}

TEST_F(GuaiWuBuild, CoolDownTotalLowersEveryActiveAndStopsAtZero) {
    // The passives in the order they are given, and the cool-down of one active before and after
    // the build.
    struct Case { std::vector<std::pair<float, const char*>> passives; float before; float after; };
    // The total reduction stops at 2, so totals of 2, 3 and 7 all take a cool-down of 5 to 3.
    const Case cases[] = {
        {{{1, "值"}}, 5.0f, 4.0f},
        {{{2, "值"}}, 5.0f, 3.0f},
        {{{3, "值"}}, 5.0f, 3.0f},
        {{{7, "值"}}, 5.0f, 3.0f},
        {{{2, "值"}}, 1.5f, 0.0f},             // held at 0 instead of -0.5
        // One template merges into its first entry, whose type then decides: a percentage of
        // the empty total adds nothing, a flat 101 reduces by 2.
        {{{50, "百分比"}, {1, "值"}}, 5.0f, 5.0f},
        {{{1, "值"}, {100, "百分比"}}, 5.0f, 3.0f},
        {{}, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        // Without passives this is an empty list, not null, and the cool-down must come through
        // unchanged.
        auto given = NewList<Ref<Skill::Skill_BeiDong>>();
        for (const auto& [v, type] : c.passives) given->push_back(Passive("技能CD减少&", v, type));
        const auto g = Build(PlainKind(), "普通", 0, 1.0f, given, Actives({Active("撕咬", c.before)}));
        EXPECT_FLOAT_EQ(g->GSkillList_ZhuDong->at(0)->SCD, c.after) << c.passives.size() << " from " << c.before;
    }
}

// A flat value is rounded and then added; a percentage is worked on the whole amount and the
// result rounded. Halves go to the even number in both.
TEST(GuaiWuPassiveRule, FlatOrPercentage) {
    EXPECT_EQ(GuaiWuManager::GetJiaChengBeiDong(100, 10.0f, "值"), 110);
    EXPECT_EQ(GuaiWuManager::GetJiaChengBeiDong(100, 2.5f, "值"), 102);  // the value rounds to even first
    EXPECT_EQ(GuaiWuManager::GetJiaChengBeiDong(100, 10.0f, "百分比"), 110);
    // An empty type is worked as a percentage: a type has to say "值" to be flat.
    EXPECT_EQ(GuaiWuManager::GetJiaChengBeiDong(100, 10.0f, ""), 110);
    // Two halves that part ways: 52.5 goes down to the even 52, while 73.5 on the next line goes
    // up to the even 74.
    EXPECT_EQ(GuaiWuManager::GetJiaChengBeiDong(50, 5.0f, "百分比"), 52);  // 52.5
    EXPECT_EQ(GuaiWuManager::GetJiaChengBeiDong(70, 5.0f, "百分比"), 74);  // 73.5
    // Double precision: 31.5 (31.4999981 in single) and 28.500000000000004 (28.5 in single).
    EXPECT_EQ(GuaiWuManager::GetJiaChengBeiDong(30, 5.0f, "百分比"), 32);
    // Just above the half in double, so it rounds up to 29; an exact 28.5 would go to the even 28.
    EXPECT_EQ(GuaiWuManager::GetJiaChengBeiDong(25, 14.0f, "百分比"), 29);
    // The float overload does not round, so 52.5 stays as it is for both types.
    EXPECT_FLOAT_EQ(GuaiWuManager::GetJiaChengBeiDong(50.0f, 5.0f, "百分比"), 52.5f);
    EXPECT_FLOAT_EQ(GuaiWuManager::GetJiaChengBeiDong(50.0f, 2.5f, "值"), 52.5f);
    // Regeneration is 0.2 % of maximum HP: 5000 gives 10. The two values below land on halves and
    // go to the even number, 2 and 4.
    EXPECT_EQ(GuaiWuManager::GetXue_addByMaxXue(5000), 10);
    EXPECT_EQ(GuaiWuManager::GetXue_addByMaxXue(1250), 2);  // 2.5
    EXPECT_EQ(GuaiWuManager::GetXue_addByMaxXue(1750), 4);  // 3.5
}

TEST_F(GuaiWuBuild, CapsByTierAndSpiritFlags) {
    struct Case {
        const char* type;
        const char* name;
        // A pointer to member, so that each row of the table can name the attribute it tests.
        int GuaiWu::*field;
        int value;
        bool siChan, ruoDian;
        int expected;
    };
    // The flags count only for the name "莱索恩". There ruoDian lifts the ordinary crit cap from 40
    // to 50, and siChan lifts the GZhuiJi cap from 40 to 60 while leaving crit at 40. Under
    // another name both flags together change nothing. A value below its cap, such as the 30, is
    // kept and not raised.
    const Case cases[] = {
        {"首领", "怪", &GuaiWu::GBaoJi, 70, false, false, 50},
        {"普通", "怪", &GuaiWu::GBaoJi, 45, false, false, 40},
        {"队长", "怪", &GuaiWu::GShanBi, 58, false, false, 55},
        {"元帅", "怪", &GuaiWu::GGeDang, 99, false, false, 70},
        {"元帅", "怪", &GuaiWu::GShanBi, 99, false, false, 60},
        {"精英", "怪", &GuaiWu::GLianJi, 41, false, false, 40},
        {"普通", "怪", &GuaiWu::GZhuiJi, 30, false, false, 30},
        {"普通", "莱索恩", &GuaiWu::GBaoJi, 55, false, true, 50},
        {"普通", "莱索恩", &GuaiWu::GBaoJi, 55, true, false, 40},
        {"普通", "莱索恩", &GuaiWu::GZhuiJi, 70, true, false, 60},
        {"普通", "怪", &GuaiWu::GZhuiJi, 70, true, true, 40},
        {"首领", "莱索恩", &GuaiWu::GBaoJi, 70, true, true, 50},  // the flags lift ordinary tiers only
    };
    for (const Case& c : cases) {
        // A bare monster and not a built one, so that nothing but the cap step touches the value.
        auto g = New<GuaiWu>();
        g->GType = c.type;
        g->GName = c.name;
        (*g).*c.field = c.value;
        g->GBaoJiShangHai = 999;
        GuaiWuManager::XiuZhengShuXingShangXian(g, c.siChan, c.ruoDian);
        EXPECT_EQ((*g).*c.field, c.expected) << c.type << " " << c.name << " " << c.value;
        EXPECT_EQ(g->GBaoJiShangHai, 999);  // the battle caps crit damage where it uses it
    }
}

TEST_F(GuaiWuBuild, CapTable) {
    auto g = New<GuaiWu>();
    g->GType = "队长";
    // Indexed by the attribute number handed to GetMaxShuXingByGObj; 0 is the crit cap that the
    // catalogue test below relies on.
    const int captain[] = {60, 60, 60, 55, 60, 180, 150, 300};
    for (int t = 0; t < 8; ++t) EXPECT_EQ(GuaiWuManager::GetMaxShuXingByGObj(g, t, false, false), captain[t]);
    // Attribute numbers run from 0 to 7; one outside that range gives 0, whatever the flags say.
    EXPECT_EQ(GuaiWuManager::GetMaxShuXingByGObj(g, 8, true, true), 0);
    EXPECT_EQ(GuaiWuManager::GetMaxShuXingByGObj(g, -1, true, true), 0);
    g->GType = "没有的";
    // An unknown tier still gets a cap, 150 here where the captain has 300. Only a null monster,
    // on the next line, gives 0.
    EXPECT_EQ(GuaiWuManager::GetMaxShuXingByGObj(g, 7, false, false), 150);
    EXPECT_EQ(GuaiWuManager::GetMaxShuXingByGObj(nullptr, 0, false, false), 0);
}

// Shows that the builder runs the cap step itself: both values come straight from the kind, with
// no passive involved, and end at the captain's caps.
TEST_F(GuaiWuBuild, BuildingCapsTheResult) {
    auto kind = PlainKind();
    kind->GBaoJi = 70;
    kind->GShanBi = 58;
    const auto g = Build(kind, "队长", 0);
    EXPECT_EQ(g->GBaoJi, 60);
    EXPECT_EQ(g->GShanBi, 55);
}

TEST_F(GuaiWuBuild, MissingRowsAndSkillsAreReported) {
    EXPECT_EQ(Build(nullptr, "普通"), nullptr);
    EXPECT_TRUE(Logged(eng::LogType::Error, "根据基础怪物对象创建怪物对象失败，原因，传入的基础怪物对象为NULL"));

    eng::Log::ClearRecent();
    // A failed lookup by name passes its null kind on to the builder, so two entries follow: an
    // Info from the lookup and the same Error as for a null kind above.
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByGuaiWuMsg("没有这种怪", "x", "普通", 1, nullptr, nullptr, 1.0f, false),
              nullptr);
    EXPECT_TRUE(Logged(eng::LogType::Info, "根怪物名称[没有这种怪]获取的对象为NULL"));
    EXPECT_TRUE(Logged(eng::LogType::Error, "根据基础怪物对象创建怪物对象失败，原因，传入的基础怪物对象为NULL"));

    // A passive the catalogue lacks is left out; the rest of the build goes on.
    eng::Log::ClearRecent();
    auto kind = PlainKind();
    kind->GBaoJi = 50;
    // The unknown name stands before the known one, so the test fails if the loop stops at the
    // first miss.
    kind->GSkillNameList_BeiDong = NewList<Str>({Str("没有的被动&"), Str("暴击机率提高&")});
    kind->GSkillNameList_ZhuDong = NewList<Str>({Str("没有的主动"), Str("撕咬")});
    const auto g = Build(kind, "普通", 30);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(PassiveNames(*g), (std::vector<std::string>{"暴击机率提高&"}));
    ASSERT_EQ(g->GSkillList_ZhuDong->size(), 1u);
    EXPECT_EQ(g->GBaoJi, 40);  // the caps still ran
    // A passive and an active are both unknown, yet exactly one entry is logged as an Error.
    EXPECT_EQ(Count(eng::LogType::Error), 1);
}

// Every kind of the catalogue builds at any level and tier with every skill it names.
TEST_F(GuaiWuBuild, EveryCatalogueKindBuilds) {
    for (const auto& row : content::GuaiWuKindTable()) {
        for (const char* type : {"普通", "银英", "精英", "队长", "首领", "元帅"}) {
            for (int level : {1, 30, 60}) {
                // Cleared before each build so that the count below belongs to this kind, tier and
                // level alone.
                eng::Log::ClearRecent();
                const auto g = GuaiWuManager::GetGuaiWuByGuaiWuMsg(row.name, row.name, type, level, nullptr, nullptr,
                                                                   1.0f, false);
                // Ends the whole test on a null, since the checks below read through the pointer;
                // those only record a failure and let the loop go on.
                ASSERT_NE(g, nullptr) << row.name;
                EXPECT_EQ(Count(eng::LogType::Error), 0) << row.name << " " << type << " " << level;
                EXPECT_GT(g->GXue_max, 0) << row.name;
                // Compared with the cap function itself, both flags off, so the check holds for
                // each tier without a table of its own.
                EXPECT_LE(g->GBaoJi, GuaiWuManager::GetMaxShuXingByGObj(g, 0, false, false)) << row.name;
            }
        }
    }
}

}  // namespace
}  // namespace guaiwutest
