// The loot roll's tables: which item kinds a defeated monster may leave, by name, tier, race
// family and level, and the fixed extras of named bosses. Only the roll reads them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace loot {

// One entry of the weight table: a kind by its exact name, or every kind of the level window
// of a name part. `from45` entries are made only for monsters above level 44.
struct Entry {
    enum Op { Kind, Window };
    Op op;
    const char* key;
    int weight;
    bool from45 = false;
};
using Entries = std::vector<Entry>;

// The treasure monsters: by tier, the weights of fusion spar, link crystal, protection, luck,
// restore and ability crystals (0: not entered).
struct TreasureRow {
    const char* gName;
    const char* gType;
    int weights[6];
};
const std::vector<TreasureRow>& TreasureRows();
extern const char* const kTreasureKinds[6];

// The space monsters: the weight of the teleport scroll they enter by tier, and the rolls
// of their second scroll (1..laboratory: the laboratory, ..cave: the cave).
struct SpaceRow {
    const char* gName;
    int puTong, yinYing, jingYing, shouLing;
    int laboratoryUpTo;
    int caveUpTo;
};
const std::vector<SpaceRow>& SpaceRows();

// Tier extras; the two boss tiers get theirs only as bosses of the current stage.
struct TierRow {
    const char* gType;
    bool stageBossOnly;
    Entries entries;
};
const std::vector<TierRow>& TierRows();

// The race family of a monster, or "" when its race has none.
std::string FamilyOf(const std::string& gSort, const std::string& gName_base);
extern const char* const kHumanoid;
const Entries* FamilyEntries(const std::string& family);
// The equipment weights a humanoid raises by tier (none for an unlisted tier).
const Entries* HumanoidEquipment(const std::string& gType);

// The draw chance of a tier, 0 for a tier that leaves no loot.
int DrawChance(const std::string& gType);

// The teleport scrolls a humanoid of this level may drop, one chance in a hundred each.
const std::vector<const char*>* HumanoidScrolls(int gLevel);

// Fixed items of named bosses, in order. Every roll named here is a fresh one.
struct BossItem {
    enum Rule {
        Count0To2,    // count drawn 0 to 2, nothing at 0
        Count1To2,    // count drawn 1 to 2
        Gear,         // a follower equipment piece of grade 1 to 4 with chance 30
        IfAtMost,     // when a roll is at most a
        IfAtLeast,    // when a roll is at least a
        Always,       // a items
        OneOrTwo,     // 2 when a roll is at least a, else 1
        TwoBands,     // one roll: 1..a kind, a+1..b kind2
    };
    Rule rule;
    const char* kind;
    int a = 0;
    int b = 0;
    const char* kind2 = "";
};
const std::vector<BossItem>* BossItems(const std::string& gName);
const std::map<std::string, std::vector<BossItem>>& BossItemRows();

}  // namespace loot
