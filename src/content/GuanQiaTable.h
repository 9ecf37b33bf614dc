// The fixed stages as data. A row keeps the arguments of every boss skill rather than the
// skill itself: the stage factory makes fresh skill instances from them on every request.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

// One skill entry: name, level and size for the skill factory, and `value`, the multiplier of
// a passive or the cooldown change of an active (0 keeps the catalogue cooldown).
struct GuanQiaSkillRow {
    const char* name;
    int level;
    const char* chiCun;
    float value;
};

// A skill list as a stage writes it. Unset and set-but-empty stay apart: the group's list is
// then null or an empty list.
struct GuanQiaSkillListRow {
    bool set = false;
    std::vector<GuanQiaSkillRow> entries;
};

// One group of like monsters. The chained setters keep a boss row on a few readable lines:
// Boss(...).Passives({...}).NoActives().
struct GuanQiaGroupRow {
    const char* gName = "";
    const char* gNameBase = "";
    const char* gType = "";
    int gCount = 0;
    int gLevel = 0;
    float gJiaCheng = 1.0f;
    GuanQiaSkillListRow passives;
    GuanQiaSkillListRow actives;

    GuanQiaGroupRow Passives(std::initializer_list<GuanQiaSkillRow> entries) const {
        GuanQiaGroupRow g = *this;
        g.passives = {true, entries};
        return g;
    }
    GuanQiaGroupRow NoPassives() const { return Passives({}); }
    GuanQiaGroupRow Actives(std::initializer_list<GuanQiaSkillRow> entries) const {
        GuanQiaGroupRow g = *this;
        g.actives = {true, entries};
        return g;
    }
    GuanQiaGroupRow NoActives() const { return Actives({}); }
};

// A plain group: level drawn around the stage level, factor 1, no extra skills.
inline GuanQiaGroupRow Plain(const char* gName, const char* gNameBase, const char* gType, int gCount) {
    return GuanQiaGroupRow{gName, gNameBase, gType, gCount, 0, 1.0f, {}, {}};
}

// A boss group; its skill lists are added with the chained setters.
inline GuanQiaGroupRow Boss(const char* gName, const char* gNameBase, const char* gType, int gCount, int gLevel,
                            float gJiaCheng = 1.0f) {
    return GuanQiaGroupRow{gName, gNameBase, gType, gCount, gLevel, gJiaCheng, {}, {}};
}

struct GuanQiaWaveRow {
    int rOrder = 0;
    std::vector<GuanQiaGroupRow> groups;
};

// The rare boss joins the wave whose ROrder is `rOrder`; 0 means the stage has none.
struct GuanQiaRareBossRow {
    int rOrder = 0;
    GuanQiaGroupRow group;
};

struct GuanQiaStageRow {
    const char* guanQiaName = "";
    int guanQiaLevel = 0;
    int guanQiaNanDu = 0;
    std::vector<GuanQiaWaveRow> waves;
    GuanQiaRareBossRow rareBoss;
};

inline GuanQiaStageRow Stage(const char* guanQiaName, int guanQiaLevel, int guanQiaNanDu,
                             std::vector<GuanQiaWaveRow> waves, GuanQiaRareBossRow rareBoss = {}) {
    return GuanQiaStageRow{guanQiaName, guanQiaLevel, guanQiaNanDu, std::move(waves), std::move(rareBoss)};
}

// Every stage of the catalogue, in catalogue order.
const std::vector<const GuanQiaStageRow*>& AllGuanQiaRows();

// The stage of that key, compared byte for byte (no trimming, no folding), or null.
const GuanQiaStageRow* FindGuanQiaRow(std::string_view key);

}  // namespace content
