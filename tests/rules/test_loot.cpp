// The loot roll on the real item catalogue under a scripted game stream.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "progression/GoodsManager.h"
#include "rules/GoodsManagerLootTables.h"

namespace {

class LootTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseManager::LoadBaseMessage();
        savedRun_ = CunDangManager::currTanSuoModel_temp;
        CunDangManager::currTanSuoModel_temp = nullptr;
        eng::Log::SetEcho(false);
        eng::Log::ClearRecent();
    }
    void TearDown() override {
        CunDangManager::currTanSuoModel_temp = savedRun_;
        eng::Log::SetEcho(true);
    }

    void Script(std::initializer_list<double> values) {
        for (double v : values) random->Push(v);
    }
    // Starts over with an empty script.
    void FreshStream() {
        guard_.reset();
        random = std::make_shared<eng::ScriptedRandom>();
        guard_ = std::make_unique<eng::ScopedGameRandom>(random);
    }
    static bool LoggedError() {
        for (const auto& [t, m] : eng::Log::Recent())
            if (t == eng::LogType::Error) return true;
        return false;
    }

    static Ref<GuaiWu> Monster(const std::string& name, const std::string& type, const std::string& sort, int level,
                               const std::string& base = "某怪") {
        auto g = New<GuaiWu>();
        g->GName = name;
        g->GType = type;
        g->GSort = sort;
        g->GLevel = level;
        g->GName_base = base;
        return g;
    }

    // Makes the current run's stage list `name` as a group of `type`.
    static void StageWith(const std::string& name, const std::string& type) {
        auto group = New<GuanQiaModel::GuaiWuFenBuModel>();
        group->GName = name;
        group->GType = type;
        auto wave = New<GuanQiaModel::GuanQiaRecordModel>();
        wave->RGuaiWuFenBuList = NewList<Ref<GuanQiaModel::GuaiWuFenBuModel>>({group});
        auto stage = New<GuanQiaModel>();
        stage->GuanQiaRecordList = NewList<Ref<GuanQiaModel::GuanQiaRecordModel>>({wave});
        CunDangManager::currTanSuoModel_temp = New<FireModel::TanSuoModel>();
        CunDangManager::currTanSuoModel_temp->CurrGuanQiaObj = stage;
    }

    // "name×count" of every item, in order.
    static std::vector<std::string> Names(const List<Ref<Goods>>& list) {
        std::vector<std::string> out;
        if (!list) return out;
        for (const auto& g : *list) out.push_back(g->GName_base + "×" + std::to_string(g->GCount));
        return out;
    }

    std::shared_ptr<eng::ScriptedRandom> random = std::make_shared<eng::ScriptedRandom>();

private:
    std::unique_ptr<eng::ScopedGameRandom> guard_ = std::make_unique<eng::ScopedGameRandom>(random);
    Ref<FireModel::TanSuoModel> savedRun_;
};

constexpr double kLast = 1e9;  // a weighted roll clamped to the total: the table's last kind

TEST_F(LootTest, DrawChancesHalveAndEndBelowTwenty) {
    OrderedDict<int> one;
    one.Set("融合晶石", 1);
    struct Case {
        int gailv;
        std::vector<int> thresholds;  // the chance of each draw, the last one passed exactly
    };
    const std::vector<Case> cases = {
        {30, {30, 15}},
        {50, {50, 25, 12}},
        {100, {100, 50, 25, 12}},
        {200, {200, 100, 50, 25, 12}},
        {500, {500, 250, 125, 62, 31, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gailv);
        // Each draw passes with a roll equal to its chance (a certain one with 100) ...
        for (int t : c.thresholds) Script({static_cast<double>(std::min(t, 100)), 1});
        Script({1});  // ... and nothing is rolled after the last.
        EXPECT_EQ(GoodsManager::ChouQuGoodsByGaiLv(one, 30, c.gailv)->size(), c.thresholds.size());
        EXPECT_EQ(random->Pending(), 1u);
        FreshStream();
        // A roll one above a chance below 100 stops there.
        for (std::size_t i = 0; i < c.thresholds.size(); ++i) {
            const int t = c.thresholds[i];
            if (t >= 100) continue;
            for (std::size_t j = 0; j < i; ++j) Script({1, 1});
            Script({static_cast<double>(t + 1)});
            EXPECT_EQ(GoodsManager::ChouQuGoodsByGaiLv(one, 30, c.gailv)->size(), i) << "draw " << i;
            EXPECT_EQ(random->Pending(), 0u);
        }
    }
}

TEST_F(LootTest, OneDrawWalksTheTableInOrder) {
    OrderedDict<int> t;
    t.Set("融合晶石", 2);
    t.Set("连接水晶", 0);
    t.Set("防护水晶", 3);
    const std::vector<std::pair<double, const char*>> cases = {{1, "融合晶石"}, {2, "融合晶石"}, {3, "防护水晶"}, {5, "防护水晶"}};
    for (const auto& [roll, kind] : cases) {
        Script({roll});
        const auto g = GoodsManager::ChouQuOneGoods(t, 30);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->GName_base, kind);
        EXPECT_EQ(g->GCount, 1);
    }
    OrderedDict<int> zeros;
    zeros.Set("融合晶石", 0);
    Script({1});
    EXPECT_EQ(GoodsManager::ChouQuOneGoods(zeros, 30), nullptr);
    EXPECT_EQ(GoodsManager::ChouQuOneGoods(OrderedDict<int>(), 30), nullptr);
}

TEST_F(LootTest, ANormalMonsterGetsAtMostTwoItems) {
    Script({1, 1, 1, 1, 1});
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("灰狼", "普通", "野兽", 20));
    EXPECT_EQ(loot->size(), 2u);
    EXPECT_EQ(random->Pending(), 1u);
}

TEST_F(LootTest, AMonsterWithAnEmptyTableLeavesAnEmptyList) {
    Script({1});
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("石头", "普通", "植物", 20));
    ASSERT_TRUE(loot);
    EXPECT_TRUE(loot->empty());
}

TEST_F(LootTest, AnUnknownTierLeavesNoLoot) {
    Script({1, 1});
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("灰狼", "传说", "野兽", 20));
    EXPECT_TRUE(!loot || loot->empty());
    EXPECT_EQ(random->Pending(), 2u);
}

TEST_F(LootTest, FamilyExtraKindFromLevel45) {
    // The draw takes the table's last kind: the machine core at 45; at 44 there is none.
    for (int level : {44, 45}) {
        FreshStream();
        Script({1, kLast, 100});
        const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("机器", "普通", "机械", level));
        const bool core = !loot->empty() && loot->back()->GName_base == "机械核心";
        EXPECT_EQ(core, level == 45) << level;
    }
}

TEST_F(LootTest, FamiliesOfTheLootRoll) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"人类", "通用战士", "人形生物"}, {"亡灵", "骷髅", "人形生物"}, {"其它", "娜迦海妖", "人形生物"},
        {"其它", "萨特", "人形生物"},     {"其它", "软泥怪", "其它"},   {"雪人", "雪人", "其它"},
        {"龙类", "幼龙", "龙类"},         {"野兽", "狼", "野兽"},       {"植物", "树人", ""},
    };
    for (const auto& [sort, base, family] : cases) EXPECT_EQ(loot::FamilyOf(sort, base), family) << sort << base;
}

TEST_F(LootTest, LevelWindowSpansFiveLevelsEachWay) {
    const auto names = [](const std::string& key, int level) {
        std::vector<std::string> out;
        const auto window = GoodsManager::GetGoods_BaseListByTiaoJian(key, level);
        for (const auto& k : *window) out.push_back(k->GName);
        return out;
    };
    EXPECT_EQ(names("防御药剂", 40), (std::vector<std::string>{"中级防御药剂"}));
    EXPECT_EQ(names("防御药剂", 35), (std::vector<std::string>{"次级防御药剂"}));
    EXPECT_TRUE(names("防御药剂", 37).empty());
    EXPECT_EQ(names("防御药剂", 50), (std::vector<std::string>{"中级防御药剂"}));
    EXPECT_EQ(names("药剂", 15),
              (std::vector<std::string>{"初级防御药剂", "初级攻击药剂", "初级蛮力药剂", "初级恢复药剂", "初级经验药剂"}));
}

TEST_F(LootTest, BossTiersGetExtrasOnlyAsBossesOfTheStage) {
    // Outside a run a boss has an empty table: its certain draw finds nothing.
    Script({1, 1});
    EXPECT_TRUE(GoodsManager::GetGoodsListByGuaiWuObj(Monster("头目", "首领", "植物", 30))->empty());
    StageWith("头目", "首领");
    Script({1, 1, 1, 1, 100});  // two certain draws of its first kind, then the 50 fails
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("头目", "首领", "植物", 30));
    EXPECT_EQ(Names(loot), (std::vector<std::string>{"首领之魂×1", "首领之魂×1"}));
    EXPECT_EQ(random->Pending(), 0u);
}

TEST_F(LootTest, AMarshalDrawsSixTimesAtMostAndMergesTheRareRestoreCrystal) {
    StageWith("统帅{稀有}", "元帅");
    // Table: 领主之魂 10, 融合晶石 10, 连接水晶 10, 防护水晶 4, 幸运水晶 4, 复原水晶 2, ... (78 in all).
    Script({100, 40, 100, 1, 100, 78, 63});  // restore crystal, lord soul, blue equipment, stop at 62
    Script({79});                            // the rare bonus joins the restore crystal
    Script({51});                            // no marshal gear
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("统帅{稀有}", "元帅", "植物", 50));
    EXPECT_EQ(Names(loot), (std::vector<std::string>{"复原水晶×2", "领主之魂×1", "蓝色装备×1"}));
    EXPECT_EQ(random->Pending(), 0u);
}

TEST_F(LootTest, TheRareBonusIsAppendedWhenNoRestoreCrystalWasDrawn) {
    Script({100, 79});
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("灰狼{稀有}", "普通", "野兽", 20));
    ASSERT_EQ(loot->size(), 1u);
    EXPECT_EQ(loot->front()->GName_base, "复原水晶");
    Script({100, 80});
    EXPECT_TRUE(GoodsManager::GetGoodsListByGuaiWuObj(Monster("灰狼{稀有}", "普通", "野兽", 20))->empty());
}

TEST_F(LootTest, HumanoidScrollsFromLevel10To60) {
    struct Case {
        int level;
        std::vector<std::string> scrolls;
    };
    const std::vector<Case> cases = {
        {9, {}},
        {10, {"传送卷轴-哀嚎洞穴×1"}},
        {60, {"传送卷轴-厄运之槌东×1", "传送卷轴-玛拉顿×1", "传送卷轴-厄运之槌西×1"}},
        {61, {}},
    };
    for (const Case& c : cases) {
        FreshStream();
        Script({100, 1, 1, 1});  // no draw, then every scroll roll a 1
        const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("卫兵", "普通", "人类", c.level));
        EXPECT_EQ(Names(loot), c.scrolls) << c.level;
        EXPECT_EQ(random->Pending(), 3u - c.scrolls.size()) << c.level;
    }
}

TEST_F(LootTest, SpaceMonsterBelowEveryScrollStillRollsItsSecondScroll) {
    Script({5, 1, 1});  // second scroll: the laboratory; a draw from an empty table
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("空间之灵", "普通", "植物", 4));
    EXPECT_EQ(Names(loot), (std::vector<std::string>{"传送卷轴-废弃的试验室×1"}));
    EXPECT_EQ(random->Pending(), 0u);
}

TEST_F(LootTest, SpaceMonsterEntersOneScrollItIsHighEnoughFor) {
    // At level 5 only "传送卷轴-夜色镇" qualifies; the pick roll, then no second scroll.
    Script({0, 100, 1, 1, 100});
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("空间主宰", "普通", "植物", 5));
    EXPECT_EQ(Names(loot), (std::vector<std::string>{"传送卷轴-夜色镇×1"}));
}

TEST_F(LootTest, NamedBossItemsInTheirOrder) {
    // An empty table under a certain draw (two rolls), then the boss's own rolls.
    Script({1, 1, 21, 31, 96, 40, 21});
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("奈法利安", "首领", "植物", 60));
    EXPECT_EQ(Names(loot), (std::vector<std::string>{"王者水晶×1", "共鸣水晶×2", "历练水晶×1", "传送卷轴-奥妮克希亚的巢穴×1",
                                                     "传送卷轴-昏暗的洞穴×1", "传送卷轴-佐拉虫巢×5"}));
    EXPECT_EQ(random->Pending(), 0u);

    Script({1, 1, 0});
    EXPECT_TRUE(GoodsManager::GetGoodsListByGuaiWuObj(Monster("霍格", "普通", "植物", 11))->empty());
    Script({1, 1, 2});
    const auto hogger = GoodsManager::GetGoodsListByGuaiWuObj(Monster("霍格", "普通", "植物", 11));
    EXPECT_EQ(Names(hogger), (std::vector<std::string>{"传送卷轴-哀嚎洞穴×2"}));
}

// A kind listed twice in the catalogue is entered twice by its window: it adds to its weight
// instead of costing the monster all its loot.
TEST_F(LootTest, AKindEnteredTwiceRaisesItsWeight) {
    auto& kinds = *BaseManager::list_GoodsBase;
    auto twin = New<Goods::Goods_Base>(*kinds.front());
    for (const auto& k : kinds)
        if (k->GName == "初级防御药剂") twin = New<Goods::Goods_Base>(*k);
    kinds.push_back(twin);
    Script({1, kLast, 100});
    const auto loot = GoodsManager::GetGoodsListByGuaiWuObj(Monster("精灵", "银英", "植物", 15));
    kinds.pop_back();
    ASSERT_TRUE(loot);
    EXPECT_EQ(loot->size(), 1u);
    EXPECT_FALSE(LoggedError());
}

TEST_F(LootTest, NoMonsterIsRefusedWithAnError) {
    EXPECT_EQ(GoodsManager::GetGoodsListByGuaiWuObj(nullptr), nullptr);
    EXPECT_TRUE(LoggedError());
}

// Every kind the tables name is in the catalogue, and every window finds something; a
// misspelt name would silently never drop.
TEST_F(LootTest, TablesNameOnlyCatalogueKinds) {
    const auto known = [](const std::string& name) {
        for (const auto& k : *BaseManager::list_GoodsBase)
            if (k->GName == name) return true;
        return false;
    };
    const auto windowFinds = [](const std::string& key) {
        for (const auto& k : *BaseManager::list_GoodsBase)
            if (k->GName.str().find(key) != std::string::npos) return true;
        return false;
    };
    const auto check = [&](const loot::Entries* entries) {
        ASSERT_TRUE(entries);
        for (const auto& e : *entries) {
            const bool found = e.op == loot::Entry::Kind ? known(e.key) : windowFinds(e.key);
            EXPECT_TRUE(found) << e.key;
        }
    };
    for (const char* k : loot::kTreasureKinds) EXPECT_TRUE(known(k)) << k;
    for (const auto& row : loot::TierRows()) check(&row.entries);
    for (const char* f : {"机械", "元素", "恶魔", "其它", "龙类", "野兽", "人形生物"}) check(loot::FamilyEntries(f));
    for (const char* t : {"普通", "银英", "精英", "首领", "元帅"}) check(loot::HumanoidEquipment(t));
    for (int level = 10; level <= 60; ++level)
        for (const char* s : *loot::HumanoidScrolls(level)) EXPECT_TRUE(known(s)) << s;
    for (const auto& [boss, items] : loot::BossItemRows()) {
        for (const auto& item : items) {
            if (item.rule == loot::BossItem::Gear) continue;
            EXPECT_TRUE(known(item.kind)) << boss << " " << item.kind;
            const bool second = item.rule != loot::BossItem::TwoBands || known(item.kind2);
            EXPECT_TRUE(second) << boss;
        }
    }
}

}  // namespace
