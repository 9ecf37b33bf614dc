// Every monster key of the stages names a kind of the monster-kind catalogue.
#include <set>

#include "content/GuaiWuManager.h"
#include "content/GuanQiaTable.h"
#include "stage_test_support.h"

namespace {

using stagetest::StageTest;

TEST_F(StageTest, EveryMonsterKeyBuildsAMonsterKind) {
    std::set<std::string> keys;
    for (const auto* row : content::AllGuanQiaRows()) {
        const auto m = Build(row->guanQiaName, 100, true);
        for (const auto& w : *m->GuanQiaRecordList)
            for (const auto& g : *w->RGuaiWuFenBuList) keys.insert(g->GName_Base);
    }
    ASSERT_EQ(keys.size(), 134u);
    for (const std::string& key : keys) EXPECT_TRUE(GuaiWuManager::GetGuaiWu_BaseByName(key)) << key;
}

}  // namespace
