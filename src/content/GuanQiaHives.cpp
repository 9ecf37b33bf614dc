// The three level-60 hives. Every hive is the same nest under other names: two waves of three
// captains, the queen leading them in the third, and a rare one that joins the second wave. A
// hive row names its insects and their passives; HiveStage builds the waves.
#include <utility>
#include <vector>

#include "content/GuanQiaTable.h"
#include "content/Tables.h"

namespace content {

namespace {

// An insect of a hive and the passives it fights with.
struct HiveInsect {
    const char* name;
    std::vector<const char*> passives;
};

struct HiveRow {
    const char* guanQiaName;
    HiveInsect queen, scorpion, crawler, flyer;
    int flyerCount;
    HiveInsect rare;
    const char* rareNameBase;
};

// Every skill of an insect is at the insect's own level and as strong as the insect's factor;
// actives keep their catalogue cooldown.
GuanQiaGroupRow Insect(const HiveInsect& insect, const char* gNameBase, const char* gType, int gCount, int gLevel,
                       float strength, const char* active) {
    std::vector<GuanQiaSkillRow> passives;
    for (const char* passive : insect.passives) passives.push_back({passive, gLevel, "中", strength});
    GuanQiaGroupRow group = Boss(insect.name, gNameBase, gType, gCount, gLevel, strength);
    group.passives = {true, std::move(passives)};
    group.actives = active ? GuanQiaSkillListRow{true, {{active, gLevel, "中", 0.0f}}} : GuanQiaSkillListRow{true, {}};
    return group;
}

GuanQiaStageRow HiveStage(const HiveRow& hive) {
    const GuanQiaGroupRow scorpion = Insect(hive.scorpion, "异种虫母", "队长", 1, 64, 4.0f, "强化自然伤");
    const GuanQiaGroupRow crawler = Insect(hive.crawler, "异种爬虫", "队长", 1, 64, 4.0f, "刺击");
    const GuanQiaGroupRow flyer = Insect(hive.flyer, "异种飞虫", "队长", hive.flyerCount, 64, 4.0f, nullptr);
    const GuanQiaGroupRow queen = Insect(hive.queen, "异种虫母", "元帅", 1, 66, 4.0f, "强化自然伤");
    const GuanQiaGroupRow rare = Insect(hive.rare, hive.rareNameBase, "首领", 1, 60, 2.0f, "隐觅");
    return Stage(hive.guanQiaName, 60, 3,
                 {{1, {scorpion, crawler, flyer}}, {2, {scorpion, crawler, flyer}}, {3, {queen, scorpion, crawler, flyer}}},
                 {2, rare});
}

}  // namespace

const std::vector<GuanQiaStageRow>& GuanQiaHiveRows() {
    static const std::vector<GuanQiaStageRow> rows = {
        HiveStage({"亚什虫巢",
                   {"亚什虫母", {"攻击削减目标自然抗&", "护甲提高&", "生命上限提高&"}},
                   {"亚什工蝎", {"攻击削减目标自然抗&", "护甲提高&", "生命上限提高&"}},
                   {"亚什沙行者", {"每5秒有&概率使目标中毒", "每10秒进入隐觅状态&秒", "吸血光环"}},
                   {"亚什蜂群", {"自然伤害提高&", "自然抗提高&", "攻击削减目标闪避&"}}, 4,
                   {"亚什伊尔{稀有}", {"自然守护光环", "自然伤害提高&", "连击提高&", "每10秒进入隐觅状态&秒"}},
                   "异种虫母"}),
        HiveStage({"佐拉虫巢",
                   {"佐拉虫母", {"攻击削减目标自然抗&", "反伤提高&", "生命上限提高&"}},
                   {"佐拉雌蝎", {"攻击削减目标自然抗&", "躲闪提高&", "生命上限提高&"}},
                   {"佐拉守卫", {"每5秒有&概率使目标中毒", "每10秒进入隐觅状态&秒", "躲闪提高&"}},
                   {"佐拉巨蜂", {"自然伤害提高&", "每10秒消除自身&个负面状态", "躲闪提高&"}}, 4,
                   {"佐拉索尔{稀有}", {"额外攻击目标机率提高&", "自然伤害提高&", "连击提高&", "击中回复生命提高&"}},
                   "异种爬虫"}),
        HiveStage({"雷戈虫巢",
                   {"雷戈虫母", {"攻击削减目标自然抗&", "反伤提高&", "生命上限提高&"}},
                   {"雷戈掘洞者", {"攻击削减目标自然抗&", "躲闪提高&", "技能CD减少&"}},
                   {"雷戈伏击者", {"每5秒有&概率使目标中毒", "每10秒进入隐觅状态&秒", "躲闪提高&"}},
                   {"雷戈喷毒者", {"自然伤害提高&", "攻击有&概率使目标中毒", "攻击削减目标气力&"}}, 2,
                   {"雷戈莱尔{稀有}", {"额外攻击目标机率提高&", "自然伤害提高&", "连击提高&", "每5秒有&概率使目标中毒"}},
                   "异种飞虫"}),
    };
    return rows;
}

}  // namespace content
