// Work on a built monster: follower equipment and raises, the binding force and the copy.
#include <gtest/gtest.h>

#include <string>

#include "guaiwu_test_support.h"

namespace guaiwutest {
namespace {

// Checks the steps that change a finished monster in place, and the copy that keeps such changes
// away from its source. Hundreds supplies a monster with round attributes, so an addition or a
// factor can be read straight from the result. Worn and Follower fill the shared lists in
// CunDangManager that the two follower steps search: equipment is matched by the wearer's Id,
// raises through the follower entry that holds the monster. The binding force needs only its race
// word and the monster.
class GuaiWuShuXing : public GuaiWuTest {
protected:
    // A monster whose every changed attribute starts at 100.
    static Ref<GuaiWu> Hundreds(const std::string& id = "g1") {
        auto g = New<GuaiWu>();
        g->Id = id;
        g->GName = "狼";
        g->GSort = "野兽";
        g->GTiXing = "中";
        // Going through member pointers keeps the list of fields in one place; an attribute left
        // out here does not start from 100.
        for (int GuaiWu::*f : {&GuaiWu::GXue_max, &GuaiWu::GXue_add, &GuaiWu::GGong_wuli, &GuaiWu::GGong_ziran,
                               &GuaiWu::GGong_an, &GuaiWu::GGong_huo, &GuaiWu::GGong_bing, &GuaiWu::GGong_ao,
                               &GuaiWu::GGong_shensheng, &GuaiWu::GFang_wuli, &GuaiWu::GFang_ziran, &GuaiWu::GFang_an,
                               &GuaiWu::GFang_huo, &GuaiWu::GFang_bing, &GuaiWu::GFang_ao, &GuaiWu::GFang_baoji,
                               &GuaiWu::GBaoJi, &GuaiWu::GBaoJiShangHai, &GuaiWu::GZhuiJi, &GuaiWu::GShanBi})
            (*g).*f = 100;
        return g;
    }
    static Ref<Goods::Goods_SuiCong> Worn(const std::string& wearer) {
        auto s = New<Goods::Goods_SuiCong>();
        // Numbering by the current list size keeps the Ids distinct as long as pieces are only
        // added.
        s->Id = "piece-" + std::to_string(CunDangManager::currSuiCongGoodsList->size());
        // For follower equipment the position holds the wearer's Id, and this is what ties a piece
        // to its monster.
        s->GPosition = wearer;
        CunDangManager::currSuiCongGoodsList->push_back(s);
        return s;
    }
    static Ref<User::UGuaiWuModel> Follower(const Ref<GuaiWu>& g) {
        auto f = New<User::UGuaiWuModel>();
        f->GuaiWuObj = g;
        CunDangManager::currUserGuaiWuList->push_back(f);
        return f;
    }
};

TEST_F(GuaiWuShuXing, EquipmentAddsItsPositiveStats) {
    // No follower entry is made, as equipment needs only the Id "g1" to find its wearer.
    const auto g = Hundreds();
    auto armour = Worn("g1");
    armour->GXue = 500;
    armour->GFang_huo = 20;
    armour->GBaoJi_Kang = 7;
    armour->GGong_wuli = -30;  // a stat of 0 or below is not added
    auto blade = Worn("g1");
    blade->GGong_wuli = 40;
    blade->GBaoJi = 90;  // no cap afterwards
    blade->GBaoJi_ShangHai = 15;
    // A large value on another wearer's piece would show up at once if the Id were not compared.
    Worn("someone-else")->GGong_wuli = 1000;

    GuaiWuManager::ChuLiSuiCongZhuangBeiJiaCheng(g);
    EXPECT_EQ(g->GXue_max, 600);
    // Health from equipment raises the maximum only and leaves the regeneration at 100.
    EXPECT_EQ(g->GXue_add, 100);
    EXPECT_EQ(g->GFang_huo, 120);
    EXPECT_EQ(g->GFang_baoji, 107);
    // 100 + 40 from the blade. The armour's -30 is skipped; adding it would give 110.
    EXPECT_EQ(g->GGong_wuli, 140);
    EXPECT_EQ(g->GBaoJi, 190);
    EXPECT_EQ(g->GBaoJiShangHai, 115);

    const auto bare = Hundreds("g2");
    GuaiWuManager::ChuLiSuiCongZhuangBeiJiaCheng(bare);
    EXPECT_EQ(bare->GGong_wuli, 100);
}

TEST_F(GuaiWuShuXing, RaisesAddTheirValueToTheNamedField) {
    const auto g = Hundreds();
    auto follower = Follower(g);
    follower->GShuXingUpList = NewList<Ref<User::UTiShengValue>>();
    // Unlike equipment stats, a negative raise does count (100 - 5 = 95), and two raises with the
    // same word add up (100 + 3 + 3 = 106).
    for (const auto& [sort, value] : std::initializer_list<std::pair<const char*, int>>{
             {"生命", 50}, {"神圣伤", 7}, {"物抗", -5}, {"暗伤", 3}, {"暗伤", 3}, {"神圣抗", 99}, {"速度", 99}}) {
        auto raise = New<User::UTiShengValue>();
        raise->TSort = sort;
        raise->TValue = value;
        follower->GShuXingUpList->push_back(raise);
    }
    // An empty entry in the list has to be stepped over.
    follower->GShuXingUpList->push_back(nullptr);
    GuaiWuManager::ChuLiSuiCongShuXingJiaCheng(g);
    EXPECT_EQ(g->GXue_max, 150);
    EXPECT_EQ(g->GGong_shensheng, 107);
    EXPECT_EQ(g->GFang_wuli, 95);
    EXPECT_EQ(g->GGong_an, 106);
    // The dark attack raises must not spill over into the dark defence.
    EXPECT_EQ(g->GFang_an, 100);

    // A monster no follower holds, or a follower without raises, changes nothing.
    const auto stranger = Hundreds("nobody");
    GuaiWuManager::ChuLiSuiCongShuXingJiaCheng(stranger);
    EXPECT_EQ(stranger->GXue_max, 100);
    const auto plain = Hundreds("g3");
    // This follower is registered but has been given no raises, which differs from the stranger,
    // who has no entry at all.
    Follower(plain);
    GuaiWuManager::ChuLiSuiCongShuXingJiaCheng(plain);
    EXPECT_EQ(plain->GXue_max, 100);
}

TEST_F(GuaiWuShuXing, BindingForceStrengthensTheRaceAndWeakensTheRest) {
    struct Case { const char* kaiFang; const char* sort; const char* name; const char* tiXing; int expected; };
    // The favoured race is tripled, but only doubled when its size is "大" or "巨"; an empty size
    // counts as an ordinary one. Other races fall to 0.6 of their value whatever their size, so
    // 100 becomes 60. "长颈龙" is favoured along with "鱼人" although its race is "野兽", so the name has
    // to be looked at as well as the race.
    const Case cases[] = {
        {"野兽", "野兽", "狼", "大", 200}, {"野兽", "野兽", "狼", "巨", 200}, {"野兽", "野兽", "狼", "中", 300},
        {"野兽", "野兽", "狼", "", 300},   {"野兽", "亡灵", "骷髅", "大", 60}, {"鱼人", "野兽", "长颈龙", "大", 200},
        {"鱼人", "野兽", "狼", "大", 60},  {"鱼人", "鱼人", "鱼人", "小", 300},
    };
    for (const Case& c : cases) {
        auto g = Hundreds();
        g->GSort = c.sort;
        g->GName = c.name;
        g->GTiXing = c.tiXing;
        GuaiWuManager::YingYongJinGuZhiLi(c.kaiFang, g);
        // These are fields the force scales, for the favoured race as well as for the others.
        for (int GuaiWu::*f : {&GuaiWu::GXue_max, &GuaiWu::GGong_wuli, &GuaiWu::GGong_ao, &GuaiWu::GFang_wuli,
                               &GuaiWu::GFang_ao, &GuaiWu::GFang_ziran})
            EXPECT_EQ((*g).*f, c.expected) << c.kaiFang << " " << c.name << " " << c.tiXing;
        // Holy attack, crit defence, regeneration and crit chance lie outside the force and must
        // stay at 100.
        for (int GuaiWu::*f : {&GuaiWu::GGong_shensheng, &GuaiWu::GFang_baoji, &GuaiWu::GXue_add, &GuaiWu::GBaoJi})
            EXPECT_EQ((*g).*f, 100) << c.kaiFang << " " << c.name;
    }
    // Two values that do not divide evenly show rounding to the nearest whole number, once upwards
    // and once downwards.
    auto odd = Hundreds();
    odd->GSort = "人类";
    odd->GXue_max = 26;   // 15.6
    odd->GGong_wuli = 7;  // 4.2
    GuaiWuManager::YingYongJinGuZhiLi("野兽", odd);
    EXPECT_EQ(odd->GXue_max, 16);
    EXPECT_EQ(odd->GGong_wuli, 4);
}

TEST_F(GuaiWuShuXing, CopySharesNoSkillWithItsSource) {
    // A high-level boss is used because the test needs an active skill to work on, which the
    // assertion below makes sure of.
    const auto source = GuaiWuManager::GetGuaiWuByGuaiWuMsg("狼", "狼", "首领", 60, nullptr, nullptr, 1.0f, false);
    ASSERT_NE(source, nullptr);
    ASSERT_FALSE(source->GSkillList_ZhuDong->empty());
    source->GSkillList_BeiDong2 = Passives({Passive("第二属性", 3)});
    // The state sits one level deeper, in a list inside the skill, so a copy that duplicated only
    // the skills would still share it.
    auto state = New<Skill::SkillState>();
    state->StateVal = 5;
    source->GSkillList_ZhuDong->front()->SState_list->push_back(state);

    const auto copy = GuaiWuManager::CloneGuaiWeuObj(source);
    // The copy keeps the Id of its source, so lookups by Id cannot tell the two apart.
    EXPECT_EQ(copy->Id, source->Id);
    EXPECT_EQ(copy->GXue_max, source->GXue_max);
    ASSERT_EQ(copy->GSkillList_BeiDong->size(), source->GSkillList_BeiDong->size());
    ASSERT_EQ(copy->GSkillList_ZhuDong->size(), source->GSkillList_ZhuDong->size());
    ASSERT_EQ(copy->GSkillList_BeiDong2->size(), 1u);
    EXPECT_EQ(copy->GSkillList_BeiDong->front()->SkillName, source->GSkillList_BeiDong->front()->SkillName);

    // The copy is changed at each depth: fields of its skills, a state inside a skill and finally
    // the list itself. Clearing comes last because the lines before it still need the first skill.
    // If anything were shared, the source would show -1 or an empty list below.
    copy->GSkillList_BeiDong->front()->SValue = -1;
    copy->GSkillList_BeiDong2->front()->SValue = -1;
    copy->GSkillList_ZhuDong->front()->SCD = -1;
    copy->GSkillList_ZhuDong->front()->SState_list->back()->StateVal = -1;
    copy->GSkillList_ZhuDong->clear();
    EXPECT_NE(source->GSkillList_BeiDong->front()->SValue, -1);
    EXPECT_EQ(source->GSkillList_BeiDong2->front()->SValue, 3);
    EXPECT_FALSE(source->GSkillList_ZhuDong->empty());
    EXPECT_NE(source->GSkillList_ZhuDong->front()->SCD, -1);
    EXPECT_EQ(source->GSkillList_ZhuDong->front()->SState_list->back()->StateVal, 5);

    // A monster without second passives gets an empty list of its own.
    source->GSkillList_BeiDong2 = nullptr;
    const auto plain = GuaiWuManager::CloneGuaiWeuObj(source);
    ASSERT_NE(plain->GSkillList_BeiDong2, nullptr);
    EXPECT_TRUE(plain->GSkillList_BeiDong2->empty());
    EXPECT_EQ(GuaiWuManager::CloneGuaiWeuObj(nullptr), nullptr);
}

}  // namespace
}  // namespace guaiwutest
