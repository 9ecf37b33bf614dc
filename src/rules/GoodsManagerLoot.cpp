// The loot roll: a weight table of item kinds built from the defeated monster, drawn from
// with a chance that halves after every draw, then the fixed extras of rare monsters,
// humanoids, named bosses and marshals. Nothing is stored; the items are new and not in the bag.
#include <algorithm>
#include <climits>
#include <exception>
#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "progression/GoodsManager.h"
#include "rules/GoodsManagerLootTables.h"

namespace {

using Table = OrderedDict<int>;
using loot::Entries;
using loot::Entry;

constexpr const char* kRestoreCrystal = "复原水晶";
constexpr const char* kRareSuffix = "{稀有}";

// A string shorter than the prefix simply compares unequal, so no length check is needed here.
bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool EndsWith(const std::string& s, const std::string& p) {
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// A kind entered a second time adds to its weight where it stands, so one kind listed twice in
// the catalogue cannot spoil the whole roll.
void Add(Table& table, const std::string& kind, int weight) {
    if (int* w = table.find(kind)) {
        *w = static_cast<int>(std::clamp<long long>(static_cast<long long>(*w) + weight, INT_MIN, INT_MAX));
    } else {
        table.Set(kind, weight);
    }
}

// A Kind entry puts its key in the table as it stands. Any other entry uses the key as search text
// and adds each catalogue item found near the level, each with the full weight: three matches at
// weight 10 add 30 to the total. Entries marked from45 are skipped up to level 44.
void AddEntries(Table& table, const Entries* entries, int gLevel) {
    if (!entries) return;
    for (const Entry& e : *entries) {
        if (e.from45 && gLevel <= 44) continue;
        if (e.op == Entry::Kind) {
            Add(table, e.key, e.weight);
        } else {
            const List<Ref<Goods::Goods_Base>> window = GoodsManager::GetGoods_BaseListByTiaoJian(e.key, gLevel);
            for (const auto& row : *window) Add(table, row->GName, e.weight);
        }
    }
}

// Creating an item can give null; dropping it here keeps null entries out of the loot list.
void Append(const List<Ref<Goods>>& result, Ref<Goods> item) {
    if (item) result->push_back(std::move(item));
}

// The extras made through here are always level 1, unlike the drawn items, which take the
// monster's level.
Ref<Goods> MakeOne(const std::string& kind, int count) { return GoodsManager::CreateGoodsByGoodsBaseName(kind, count, 1); }

void AddTreasure(Table& table, const GuaiWu& g) {
    for (const loot::TreasureRow& row : loot::TreasureRows()) {
        // Both name and type must match, so the same monster name can carry different treasure
        // weights for each type.
        if (g.GName != row.gName || g.GType != row.gType) continue;
        for (int i = 0; i < 6; ++i)
            if (row.weights[i] > 0) Add(table, loot::kTreasureKinds[i], row.weights[i]);
    }
}

// A type not named here weighs 0, and AddSpace then leaves the scroll out of the table.
int SpaceWeight(const loot::SpaceRow& row, const std::string& gType) {
    if (gType == "普通") return row.puTong;
    if (gType == "银英") return row.yinYing;
    if (gType == "精英") return row.jingYing;
    if (gType == "首领") return row.shouLing;
    return 0;
}

// A space monster enters one teleport scroll it is high enough for, and may carry a second.
Ref<Goods> AddSpace(Table& table, const GuaiWu& g) {
    for (const loot::SpaceRow& row : loot::SpaceRows()) {
        // Only the first row with the monster's name counts, because the code below returns on
        // each path.
        if (g.GName != row.gName) continue;
        std::vector<std::string> scrolls;
        if (BaseManager::list_GoodsBase) {
            for (const auto& k : *BaseManager::list_GoodsBase)
                if (k && StartsWith(k->GName, "传送卷轴") && k->GLevel <= g.GLevel) scrolls.push_back(k->GName);
        }
        if (!scrolls.empty()) {
            const int pick = MyTool::RollDianOne(0, static_cast<int>(scrolls.size()) - 1);
            const int weight = SpaceWeight(row, g.GType);
            if (weight > 0) Add(table, scrolls.at(static_cast<std::size_t>(pick)), weight);
        }
        // One roll decides the second scroll, with the limits read as running totals: limits of 5
        // and 12 would give the first scroll on 1 to 5, the other on 6 to 12 and none above. This
        // scroll skips the weight table and is returned to Roll.
        const int roll = MyTool::RollDianOne(1, 100);
        if (roll <= row.laboratoryUpTo) return MakeOne("传送卷轴-废弃的试验室", 1);
        if (roll <= row.caveUpTo) return MakeOne("传送卷轴-昏暗的洞穴", 1);
        return nullptr;
    }
    return nullptr;
}

void AddTierExtras(Table& table, const GuaiWu& g) {
    for (const loot::TierRow& row : loot::TierRows()) {
        if (g.GType != row.gType) continue;
        // Rows marked stageBossOnly need a second test by name, as the type alone does not prove
        // that the monster is a stage boss.
        if (row.stageBossOnly && !GuaiWuManager::CheckIsShouLing(g.GName)) continue;
        AddEntries(table, &row.entries, g.GLevel);
    }
}

void AddFamily(Table& table, const GuaiWu& g, const std::string& family) {
    // Humanoids enter equipment chosen by type on top of the family entries that follow; other
    // families get the latter only.
    if (family == loot::kHumanoid) AddEntries(table, loot::HumanoidEquipment(g.GType), g.GLevel);
    AddEntries(table, loot::FamilyEntries(family), g.GLevel);
}

void AddRareBonus(const List<Ref<Goods>>& result, const GuaiWu& g) {
    // The name is tested first, so no roll is spent on ordinary monsters. Rare ones get the bonus
    // on rolls 1 to 79.
    if (!EndsWith(g.GName, kRareSuffix) || MyTool::RollDianOne(1, 100) > 79) return;
    for (const Ref<Goods>& item : *result) {
        if (item && item->GName_base == kRestoreCrystal) {
            // A crystal already drawn grows by one instead of a second entry being added, which is
            // why this runs after the draw.
            ++item->GCount;
            return;
        }
    }
    Append(result, MakeOne(kRestoreCrystal, 1));
}

void AddHumanoidScrolls(const List<Ref<Goods>>& result, const GuaiWu& g, const std::string& family) {
    if (family != loot::kHumanoid) return;
    const std::vector<const char*>* scrolls = loot::HumanoidScrolls(g.GLevel);
    if (!scrolls) return;
    for (const char* s : *scrolls)
        if (MyTool::RollDianOne(1, 100) == 1) Append(result, MakeOne(s, 1));
}

// The meaning of item.a depends on the rule: for Always it is a count, for the rules that roll up
// to 100 it is a limit on that roll.
void AddBossItem(const List<Ref<Goods>>& result, const loot::BossItem& item) {
    using R = loot::BossItem;
    switch (item.rule) {
        case R::Count0To2: {
            const int n = MyTool::RollDianOne(0, 2);
            if (n > 0) Append(result, MakeOne(item.kind, n));
            break;
        }
        case R::Count1To2: Append(result, MakeOne(item.kind, MyTool::RollDianOne(1, 2))); break;
        case R::Gear: Append(result, GoodsManager::ChouQuSuiCongGoodsByGaiLv(0, 30)); break;
        case R::IfAtMost:
            if (MyTool::RollDianOne(1, 100) <= item.a) Append(result, MakeOne(item.kind, 1));
            break;
        case R::IfAtLeast:
            // The chance here is 101 minus a: a limit of 71 succeeds on 71 to 100, which is 30 in
            // 100.
            if (MyTool::RollDianOne(1, 100) >= item.a) Append(result, MakeOne(item.kind, 1));
            break;
        case R::Always: Append(result, MakeOne(item.kind, item.a)); break;
        case R::OneOrTwo: Append(result, MakeOne(item.kind, MyTool::RollDianOne(1, 100) >= item.a ? 2 : 1)); break;
        case R::TwoBands: {
            // One roll serves both kinds, so at most one drops. With limits of 10 and 25, 1 to 10
            // gives the first kind, 11 to 25 the second and the rest nothing.
            const int roll = MyTool::RollDianOne(1, 100);
            if (roll <= item.a) Append(result, MakeOne(item.kind, 1));
            else if (roll <= item.b) Append(result, MakeOne(item.kind2, 1));
            break;
        }
    }
}

void AddBossItems(const List<Ref<Goods>>& result, const GuaiWu& g) {
    if (const std::vector<loot::BossItem>* items = loot::BossItems(g.GName))
        for (const loot::BossItem& item : *items) AddBossItem(result, item);
}

// Fills the weight table first, draws from it once, then appends the fixed extras. The result goes
// out through the reference as well as the return value, so the caller still holds the drawn items
// if a later step throws.
List<Ref<Goods>> Roll(const GuaiWu& g, List<Ref<Goods>>& result) {
    Table table;
    AddTreasure(table, g);
    // Held aside until after the draw, because the draw assigns a new list to result and would
    // discard anything appended earlier.
    Ref<Goods> spaceScroll = AddSpace(table, g);
    AddTierExtras(table, g);
    const std::string family = loot::FamilyOf(g.GSort, g.GName_base);
    AddFamily(table, g, family);

    const int chance = loot::DrawChance(g.GType);
    // A chance of zero or less ends the roll with an empty list, before the fixed extras are
    // reached.
    if (chance <= 0) return NewList<Ref<Goods>>();
    result = GoodsManager::ChouQuGoodsByGaiLv(table, g.GLevel, chance);
    Append(result, std::move(spaceScroll));
    AddRareBonus(result, g);
    AddHumanoidScrolls(result, g, family);
    AddBossItems(result, g);
    if (g.GType == "元帅") Append(result, GoodsManager::ChouQuSuiCongGoodsByGaiLv(1, 50));
    return result;
}

}  // namespace

// Callers must be ready for a null list: a missing monster gives one, and so does a failure before
// the draw has filled result. A monster that merely drops nothing gives an empty list.
List<Ref<Goods>> GoodsManager::GetGoodsListByGuaiWuObj(const Ref<GuaiWu>& currGuaiWu) {
    if (!currGuaiWu) {
        eng::Log::Error("根据怪物获取掉落集合时产生了错误：没有怪物对象");
        return nullptr;
    }
    List<Ref<Goods>> result;
    try {
        return Roll(*currGuaiWu, result);
    } catch (const std::exception& e) {
        // What was drawn before the failure is still handed out.
        eng::Log::Error("根据怪物" + currGuaiWu->GName + "获取掉落集合时产生了错误：" + e.what());
        return result;
    }
}

List<Ref<Goods::Goods_Base>> GoodsManager::GetGoods_BaseListByTiaoJian(const std::string& key, int gLevel) {
    auto list = NewList<Ref<Goods::Goods_Base>>();
    if (!BaseManager::list_GoodsBase) return list;
    // Both ends are included, so level 20 covers 15 to 25. The wider type keeps the sums from
    // overflowing at extreme levels.
    const long long lo = static_cast<long long>(gLevel) - 5;
    const long long hi = static_cast<long long>(gLevel) + 5;
    for (const auto& row : *BaseManager::list_GoodsBase) {
        if (!row || row->GName.str().find(key) == std::string::npos) continue;
        // Callers receive copies, so changing a returned row does not alter the catalogue.
        if (row->GLevel >= lo && row->GLevel <= hi) list->push_back(MyTool::CloneObj(row));
    }
    return list;
}

// Each pass must win a roll against c before it draws. Starting at 50, the chances are 50, 25 and
// 12, and the pass at 12 is the last because it is below 20, so at most three items come out. A
// lost roll or a null item ends the loop sooner.
List<Ref<Goods>> GoodsManager::ChouQuGoodsByGaiLv(const OrderedDict<int>& dic, int gLevel, int gailv) {
    auto list = NewList<Ref<Goods>>();
    int c = gailv;
    for (;;) {
        if (c < MyTool::RollDianOne(1, 100)) break;
        Ref<Goods> item = ChouQuOneGoods(dic, gLevel);
        if (!item) break;
        list->push_back(std::move(item));
        if (c < 20) break;
        c /= 2;
    }
    return list;
}

// Picks a kind in proportion to its weight by walking running totals. With weights 5, 0 and 10 the
// roll is 1 to 15: 1 to 5 takes the first kind, 6 to 15 the third, and the zero weight is never
// reached first. An empty table gives null, which stops the draws in ChouQuGoodsByGaiLv.
Ref<Goods> GoodsManager::ChouQuOneGoods(const OrderedDict<int>& dic, int gLevel) {
    long long total = 0;
    for (const auto& [kind, weight] : dic) total += weight;
    // The total is summed in a wider type and limited to the int range before the roll, so large
    // weights cannot wrap to a negative bound.
    const int r = MyTool::RollDianOne(1, static_cast<int>(std::clamp<long long>(total, 0, INT_MAX)));
    long long running = 0;
    for (const auto& [kind, weight] : dic) {
        running += weight;
        if (running >= r) return CreateGoodsByGoodsBaseName(kind, 1, gLevel);
    }
    return nullptr;
}
