// The stages against the skill catalogue: every boss skill is made from the loaded skill lists.
#include <gtest/gtest.h>

#include <set>

#include "content/BaseManager.h"
#include "content/GuanQiaModelManager.h"
#include "content/GuanQiaTable.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using Manager = GuanQiaModelManager;

// Builds all stages from the loaded skill lists instead of recorded calls, then tests the
// functions that copy a catalogue row. SetUp() loads those lists before a stage is built and
// clears the recent log, so an error line found afterwards comes from the test itself. BuildAll()
// forces the rare boss, so the totals don't depend on the roll.
class StageCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseManager::LoadBaseMessage();
        eng::Log::ClearRecent();
    }
    // Every stage with its rare boss.
    std::vector<Ref<GuanQiaModel>> BuildAll() {
        std::vector<Ref<GuanQiaModel>> out;
        for (const auto* row : content::AllGuanQiaRows())
            out.push_back(Manager::GetInstrance().GetGuanQiaModelByName(row->guanQiaName, true));
        return out;
    }
    eng::ScopedGameRandom guard_{std::make_shared<eng::ScriptedRandom>()};
};

TEST_F(StageCatalogueTest, EverySkillCallOfEveryStageReturnsASkill) {
    std::size_t passives = 0, actives = 0;
    for (const auto& m : BuildAll()) {
        ASSERT_TRUE(m);
        for (const auto& w : *m->GuanQiaRecordList)
            for (const auto& g : *w->RGuaiWuFenBuList) {
                if (g->GSkillList_BeiDong) passives += g->GSkillList_BeiDong->size();
                if (g->GSkillList_ZhuDong) actives += g->GSkillList_ZhuDong->size();
            }
    }
    // A skill the catalogue lacks would have been dropped from its list and logged.
    EXPECT_EQ(passives, 883u);
    // Both sums equal the totals with rare bosses in test_stages_index.cpp: 853 + 30 passives and
    // 245 + 5 actives.
    EXPECT_EQ(actives, 250u);
    for (const auto& [type, line] : eng::Log::Recent()) EXPECT_NE(type, eng::LogType::Error) << line;
}

TEST_F(StageCatalogueTest, StandInMakersCopyTheCatalogueRow) {
    const auto passive = Manager::CopySkill_BeiDongRow("连击提高&", 11, "中", 2.0f);
    ASSERT_TRUE(passive);
    EXPECT_EQ(passive->SkillName_base, "连击提高&");
    EXPECT_EQ(passive->SFuHeEWai, 0);
    EXPECT_FALSE(Manager::CopySkill_BeiDongRow("没有的技能&", 11, "中", 2.0f));

    // Points at the first row that has effects; a row without any could not show whether effects
    // are copied.
    const Ref<Skill::Skill_ZhuDong>* withStates = nullptr;
    for (const auto& row : *BaseManager::list_Skill_ZhuDong)
        if (row->SState_list && !row->SState_list->empty()) {
            withStates = &row;
            break;
        }
    ASSERT_TRUE(withStates);
    const auto& row = *withStates;
    // The last argument replaces SCD unless it is 0, which keeps the catalogue's own value: 0 and
    // 20 try both ways.
    const auto kept = Manager::CopySkill_ZhuDongRow(row->SName, 60, "中", 0.0f);
    const auto changed = Manager::CopySkill_ZhuDongRow(row->SName, 60, "中", 20.0f);
    ASSERT_TRUE(kept && changed);
    EXPECT_EQ(kept->SCD, row->SCD);
    EXPECT_EQ(changed->SCD, 20.0f);
    ASSERT_EQ(kept->SState_list->size(), row->SState_list->size());
    // A copy needs its own list and effects, or changing one skill would change the catalogue and
    // its other copies.
    EXPECT_NE(kept->SState_list, row->SState_list);
    EXPECT_NE((*kept->SState_list)[0], (*row->SState_list)[0]);
    EXPECT_NE((*kept->SState_list)[0], (*changed->SState_list)[0]);
    EXPECT_FALSE(Manager::CopySkill_ZhuDongRow("没有的技能", 60, "中", 0.0f));
}

}  // namespace
