// What the battle screen gives the combatants: auras and effective attributes, the battle log
// and combatants joining mid-fight.
#include "battle_test_support.h"

namespace {

using battletest::Mon;
using battletest::Passive;

// Calls the panel's methods directly, without letting a fight run, and reads its lists and
// effective values back. Auras go through LoadGuangHuanDicList, which gathers them for one side,
// and GetShuXingByType, which adds them to a combatant's own value; after a death the side is
// gathered again before reading.
class FirePanelTest : public battletest::BattleTest {};

TEST_F(FirePanelTest, AurasCountOncePerSideAtTheirStrongestLivingSource) {
    auto a = Mon("甲", 100);
    a->GSort = "兽人";
    a->GGong_wuli = 10;
    a->GSkillList_BeiDong->push_back(Passive("野性之力光环", 5));
    a->GSkillList_BeiDong->push_back(Passive("部落领袖光环", 7));
    auto b = Mon("乙", 100);
    b->GSkillList_BeiDong->push_back(Passive("野性之力光环", 8));
    auto& fa = Add(a, "我");
    auto& fb = Add(b, "我");
    auto c = Mon("丙", 100);
    c->GSkillList_BeiDong->push_back(Passive("野性之力光环", 50));
    Add(c, "敌");
    panel().LoadGuangHuanDicList(0);
    panel().LoadGuangHuanDicList(1);
    // Own 10, plus the stronger of the side's two equal-named auras (8, not 5 + 8), plus 7 from
    // the leader aura. The enemy's 50 stays on its side.
    EXPECT_EQ(panel().GetShuXingByType("物伤", fa.currFireModel), 10 + 8 + 7);
    EXPECT_EQ(panel().GetShuXingByType("物伤", fb.currFireModel), 8) << "no leader aura outside its races";
    panel().hasGuanHuanQiangHua = true;
    // The flag doubles the aura part only, 8 to 16 and 7 to 14, and works without gathering again.
    EXPECT_EQ(panel().GetShuXingByType("物伤", fa.currFireModel), 10 + 16 + 14);
    EXPECT_EQ(panel().GetShuXingByType("神圣伤", fa.currFireModel), 0) << "an unknown attribute name gives 0";
    panel().hasGuanHuanQiangHua = false;
    fb.currFireModel->FXue_curr = 0;
    panel().LoadGuangHuanDicList(0);
    // With the source of 8 fallen, the weaker aura of 5 takes its place.
    EXPECT_EQ(panel().GetShuXingByType("物伤", fa.currFireModel), 10 + 5 + 7) << "the fallen stop counting";
}

TEST_F(FirePanelTest, TheBattleLogKeepsNineteenLinesNewestFirst) {
    for (int i = 1; i <= 25; ++i) panel().AddOneXiaoXi("行" + std::to_string(i));
    ASSERT_EQ(panel().list_Message->size(), 19u);
    EXPECT_EQ(panel().list_Message->front().str(), "行25");
    // Of 25 lines the newest 19 stay: 25 down to 7.
    EXPECT_EQ(panel().list_Message->back().str(), "行7");
}

TEST_F(FirePanelTest, ACombatantJoinsItsSideOnceByItsId) {
    auto fm = FireModelManager::GetFireModelByGuaiWuObj(Mon("甲", 100), "敌", nullptr);
    auto& f = panel().AddOneFireModel(fm);
    EXPECT_EQ(panel().GetFireClassById(fm->Id.str()), &f);
    EXPECT_EQ(f.node().parent(), panel().tran_FireModelContent_right);
    EXPECT_EQ(f.text_showName->text, "<color=" + MyTool::GetColorByGuaiWuType("普通") + ">甲</color> <color=#642100>L10</color>");
    EXPECT_EQ(f.text_slider_xue->text, "100 / 100");
    // The id is the key, so a second entry is refused and the side's list stays at one.
    EXPECT_THROW(panel().AddOneFireModel(fm), std::logic_error);
    EXPECT_EQ(panel().list_FireModel_di->size(), 1u);
}

}  // namespace
