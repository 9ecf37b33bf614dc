/*
 * Checks that loading fills the nine lists of BaseManager with the expected numbers of rows, and
 * that loading again leaves them untouched. The second check works by identity: addresses of the
 * lists and their rows are recorded before the repeated load and compared afterwards, so a rebuilt
 * list fails even if its contents are equal.
 */
#include <map>

#include "test_catalogue_util.h"

namespace {

using cataloguetest::Catalogue;

// Every list by its address and the addresses of its rows.
template <class Row>
std::vector<const void*> Snapshot(const List<Ref<Row>>& list) {
    // The list's own address comes first, so a null list gives a single null entry while an empty
    // one gives a single real address.
    std::vector<const void*> out{list.get()};
    if (list)
        for (const auto& row : *list) out.push_back(row.get());
    return out;
}

// The keys serve to name the list in a failure message. A list left out here would not be covered
// by the reload test.
std::map<std::string, std::vector<const void*>> SnapshotAll() {
    return {
        {"BuJianBase", Snapshot(BaseManager::list_BuJianBase)},
        {"Skill_BeiDong", Snapshot(BaseManager::list_Skill_BeiDong)},
        {"Skill_ZhuDong", Snapshot(BaseManager::list_Skill_ZhuDong)},
        {"Map", Snapshot(BaseManager::list_Map)},
        {"GoodsBase", Snapshot(BaseManager::list_GoodsBase)},
        {"JuQing", Snapshot(BaseManager::list_JuQing)},
        {"BuJianQiHunNengLi", Snapshot(BaseManager::list_BuJianQiHunNengLi)},
        {"GoodsZhiZao", Snapshot(BaseManager::list_GoodsZhiZao)},
        {"SuiCongGoodsBase", Snapshot(BaseManager::list_SuiCongGoodsBase)},
    };
}

TEST_F(Catalogue, LoadingFillsEveryListAndCountsMatchTheCatalogue) {
    // These checks are fatal because each list is dereferenced for its size below.
    ASSERT_TRUE(BaseManager::list_Skill_BeiDong);
    ASSERT_TRUE(BaseManager::list_Skill_ZhuDong);
    ASSERT_TRUE(BaseManager::list_Map);
    ASSERT_TRUE(BaseManager::list_BuJianBase);
    ASSERT_TRUE(BaseManager::list_BuJianQiHunNengLi);
    ASSERT_TRUE(BaseManager::list_GoodsBase);
    ASSERT_TRUE(BaseManager::list_SuiCongGoodsBase);
    ASSERT_TRUE(BaseManager::list_JuQing);
    ASSERT_TRUE(BaseManager::list_GoodsZhiZao);
    EXPECT_EQ(BaseManager::list_BuJianBase->size(), 16u);
    EXPECT_EQ(BaseManager::list_Skill_BeiDong->size(), 130u);
    EXPECT_EQ(BaseManager::list_Skill_ZhuDong->size(), 144u);
    EXPECT_EQ(BaseManager::list_Map->size(), 20u);
    EXPECT_EQ(BaseManager::list_BuJianQiHunNengLi->size(), 69u);
    EXPECT_EQ(BaseManager::list_GoodsBase->size(), 156u);
    EXPECT_EQ(BaseManager::list_SuiCongGoodsBase->size(), 14u);
    EXPECT_EQ(BaseManager::list_JuQing->size(), 2u);
    EXPECT_EQ(BaseManager::list_GoodsZhiZao->size(), 71u);
}

TEST_F(Catalogue, ASecondLoadKeepsTheSameListsAndRowObjects) {
    const auto before = SnapshotAll();
    // The fixture has already loaded once, so both calls are repeats: one through the class, one
    // through the instance.
    BaseManager::LoadBaseMessage();
    BaseManager::GetInstrance().LoadBaseMessage();
    EXPECT_EQ(SnapshotAll(), before);
}

}  // namespace
