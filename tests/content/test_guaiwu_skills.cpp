// The skill names the monster kinds carry: every name resolves in the skill catalogues, and the
// lists keep the lengths, vocabulary and sharing the kinds are written with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/BaseManager.h"
#include "test_guaiwu_support.h"

namespace {

using namespace guaiwutest;

using NameList = std::vector<std::string>;

// Collects the passive and active skill names of all kinds and compares them with the skill
// catalogues and with expected tallies. This helper inverts the relation, from a list to the kinds
// that hold it, and SharedGroups then keeps the groups with more than one kind. Lists are keyed as
// ordered vectors, so the same names in another order count as a different list. Tests that read
// the catalogues load the base data first; the others need only the factory.
std::map<NameList, std::set<std::string>> KindsByList(const std::vector<Kind>& kinds, bool passive) {
    std::map<NameList, std::set<std::string>> byList;
    for (const Kind& kind : kinds)
        byList[Names(passive ? kind->GSkillNameList_BeiDong : kind->GSkillNameList_ZhuDong)].insert(kind->GName);
    return byList;
}

// Drops the lists themselves and returns just the groups of kind names, so a test can compare the
// whole grouping in one step, whatever order the groups were found in.
std::set<std::set<std::string>> SharedGroups(const std::map<NameList, std::set<std::string>>& byList) {
    std::set<std::set<std::string>> groups;
    for (const auto& [list, kinds] : byList)
        if (kinds.size() > 1) groups.insert(kinds);
    return groups;
}

// The empty string stands for a kind without actives, as front() on an empty vector is undefined.
std::string FirstActive(const std::string& key) {
    const NameList actives = Names(Get(key)->GSkillNameList_ZhuDong);
    return actives.empty() ? "" : actives.front();
}

// Name by name, so that a failure tells which name is off.
void ExpectSameCounts(const std::map<std::string, int>& got, const std::map<std::string, int>& want) {
    // Takes the names of both maps, so a name that is present on one side only is compared with a
    // count of 0 and reported rather than passed over.
    std::set<std::string> names;
    for (const auto& [name, count] : got) names.insert(name);
    for (const auto& [name, count] : want) names.insert(name);
    for (const std::string& name : names) {
        const auto g = got.find(name), w = want.find(name);
        EXPECT_EQ(g == got.end() ? 0 : g->second, w == want.end() ? 0 : w->second) << name;
    }
}

TEST(GuaiWuSkills, EveryNameResolvesInItsCatalogue) {
    // Has to come first, because the two catalogue lists are read straight after it.
    BaseManager::LoadBaseMessage();
    std::set<std::string> passives, actives;
    for (const auto& row : *BaseManager::list_Skill_BeiDong) passives.insert(row->SkillName);
    for (const auto& row : *BaseManager::list_Skill_ZhuDong) actives.insert(row->SName);
    // An empty catalogue would make every name below fail, so the test stops here with one clear
    // message instead.
    ASSERT_FALSE(passives.empty());
    ASSERT_FALSE(actives.empty());
    for (const Kind& kind : AllKinds()) {
        SCOPED_TRACE(kind->GName.str());
        // Names reads a null list as empty, which would let a kind without lists pass the loops
        // below; hence the explicit check.
        ASSERT_TRUE(kind->GSkillNameList_BeiDong && kind->GSkillNameList_ZhuDong);
        // Names are matched literally, with the '&' placeholder left in, so a passive has to be
        // spelled exactly as in its catalogue.
        for (const std::string& name : Names(kind->GSkillNameList_BeiDong)) EXPECT_TRUE(passives.count(name)) << name;
        for (const std::string& name : Names(kind->GSkillNameList_ZhuDong)) EXPECT_TRUE(actives.count(name)) << name;
    }
}

// Summons name kinds in the other direction; the one entry that names no kind stays unresolved.
TEST(GuaiWuSkills, SummonStringsNameKinds) {
    BaseManager::LoadBaseMessage();
    std::set<std::string> summoned, unknown;
    for (const auto& row : *BaseManager::list_Skill_ZhuDong) {
        if (row->SZhaoHuan_str.IsNullOrEmpty()) continue;
        // Entries are separated by commas, and the text before the first underscore is the key to
        // look up; whatever follows it plays no part here.
        for (const std::string& entry : Split(row->SZhaoHuan_str, ',')) {
            const std::string key = Split(entry, '_').front();
            (Lookup(key) ? summoned : unknown).insert(key);
        }
    }
    // Counts distinct keys, so a kind that several skills summon is counted once.
    EXPECT_EQ(summoned.size(), 30u);
    EXPECT_EQ(unknown, std::set<std::string>{"缝合怪"});
}

TEST(GuaiWuSkills, ListLengthsAndNoNameTwice) {
    std::map<std::size_t, int> passiveLengths, activeLengths;
    for (const Kind& kind : AllKinds()) {
        const NameList passives = Names(kind->GSkillNameList_BeiDong);
        const NameList actives = Names(kind->GSkillNameList_ZhuDong);
        ++passiveLengths[passives.size()];
        ++activeLengths[actives.size()];
        // A set drops repeats, so equal sizes mean that no name occurs twice within the list.
        EXPECT_EQ(std::set<std::string>(passives.begin(), passives.end()).size(), passives.size()) << kind->GName;
        EXPECT_EQ(std::set<std::string>(actives.begin(), actives.end()).size(), actives.size()) << kind->GName;
    }
    // The kinds add up to 2 + 132 + 17 + 9 = 160, and length times kinds gives 4 + 396 + 68 + 45 =
    // 513, the number of passive entries the vocabulary test expects. A change to one list's
    // length has to be carried into both tests.
    EXPECT_EQ(passiveLengths, (std::map<std::size_t, int>{{2, 2}, {3, 132}, {4, 17}, {5, 9}}));
    // Likewise 1 + 6 + 34 + 117 + 2 = 160 kinds, and 0 + 6 + 68 + 351 + 8 = 433 active entries.
    EXPECT_EQ(activeLengths, (std::map<std::size_t, int>{{0, 1}, {1, 6}, {2, 34}, {3, 117}, {4, 2}}));
}

// Number of kinds whose list holds each name. An exact match also proves that no kind carries a
// name outside these two vocabularies.
TEST(GuaiWuSkills, VocabularyOfTheKinds) {
    const std::map<std::string, int> passiveWant = {
        {"护甲提高&", 30}, {"初始拥有&点气力", 26}, {"免疫流血", 22}, {"攻击有&概率使目标中毒", 20}, {"击中回复生命提高&", 18},
        {"攻击削减目标防御&", 18}, {"反伤提高&", 17}, {"生命上限提高&", 16}, {"格挡提高&", 16}, {"额外攻击目标机率提高&", 16},
        {"免疫中毒", 15}, {"自然抗提高&", 12}, {"躲闪提高&", 11}, {"连击提高&", 11}, {"暴击机率提高&", 11}, {"攻击有&概率使目标虚弱", 10},
        {"攻击有&概率使目标昏迷", 10}, {"攻击有&概率使目标流血", 9}, {"每5秒有&概率使目标中毒", 9}, {"暴击伤害提高&", 8}, {"攻击削减目标格挡&", 8},
        {"自然伤害提高&", 7}, {"攻击有&概率使目标恐惧", 7}, {"每10秒进入隐觅状态&秒", 7}, {"暴击抗性提高&", 6}, {"技能CD减少&", 6},
        {"冰抗提高&", 5}, {"火伤害提高&", 5}, {"免疫虚弱", 5}, {"野性之力光环", 5}, {"攻击有&概率使目标禁锢", 5}, {"痛苦之力", 5},
        {"暗抗提高&", 4}, {"物理伤害提高&", 4}, {"凶暴光环", 4}, {"暗影守护光环", 4}, {"自然之力光环", 4}, {"攻击增加目标技能CD&", 4},
        {"石化皮肤", 4}, {"病源体", 4}, {"每5秒有&概率使目标被灼伤", 4}, {"每5秒有&概率使目标中腐蚀", 4}, {"每10秒消除自身&个负面状态", 4},
        {"生命恢复提高&", 3}, {"火抗提高&", 3}, {"暗伤害提高&", 3}, {"免疫暴击", 3}, {"免疫自然伤", 3}, {"免疫火伤", 3}, {"复仇光环", 3},
        {"野性守护光环", 3}, {"火焰守护光环", 3}, {"火焰之力光环", 3}, {"攻击削减目标暗抗&", 3}, {"攻击削减目标闪避&", 3}, {"虚无之体", 3},
        {"异种毒素", 3}, {"生命恢复量提高&", 2}, {"冰伤害提高&", 2}, {"神圣伤害提高&", 2}, {"气力恢复提高&", 2}, {"无视嘲讽", 2},
        {"免疫冰伤", 2}, {"吸血光环", 2}, {"自然守护光环", 2}, {"暗影之力光环", 2}, {"攻击削减目标自然抗&", 2}, {"攻击削减目标气力&", 2},
        {"攻击减少自身技能CD&", 2}, {"剧毒之体", 2}, {"呼朋引伴", 2}, {"提升分裂的属性保留&", 2}, {"奥抗提高&", 1}, {"气力恢复量提高&", 1},
        {"破隐", 1}, {"免疫暗伤", 1}, {"冰霜之力光环", 1}, {"奥术之力光环", 1}, {"亡灵统领光环", 1}, {"龙族统领光环", 1}, {"恶魔统领光环", 1},
        {"兽王光环", 1}, {"活体炸弹", 1}, {"野蛮生长", 1}, {"生命献祭", 1}, {"魔能容器", 1}, {"寄生毒素", 1}, {"鱼人庇佑", 1},
        {"以鱼为食", 1}, {"降维打击", 1}, {"欺凌", 1}, {"紧急避险", 1}, {"每10秒获得一个护盾&", 1},
    };
    const std::map<std::string, int> activeWant = {
        {"锤击", 29}, {"撕咬", 18}, {"重击", 15}, {"火球", 14}, {"强化物防", 13}, {"剧毒撕咬", 12}, {"爪击", 11},
        {"践踏", 11}, {"挥砍", 11}, {"暗影箭", 11}, {"冲撞", 9}, {"撕裂伤口", 9}, {"自愈", 8}, {"扫击", 7}, {"酸性吐息", 7},
        {"强化暗伤", 7}, {"强化闪避", 7}, {"隐觅", 7}, {"冰霜护盾", 7}, {"嘲讽", 7}, {"冰箭", 6}, {"强化自然伤", 6}, {"强化连击", 6},
        {"刺击", 5}, {"喷吐胃液", 5}, {"雷霆震击", 5}, {"急刺", 5}, {"龙翼打击", 5}, {"碾压", 5}, {"暗言术痛", 5}, {"恐惧术", 5},
        {"强化反伤", 5}, {"重殴", 4}, {"腐蚀术", 4}, {"毒蛇钉刺", 4}, {"挫志怒吼", 4}, {"自然治愈", 4}, {"强化物伤", 4},
        {"强化暴击", 4}, {"强化格挡", 4}, {"强化击回", 4}, {"夹击", 3}, {"雷霆践踏", 3}, {"巨爪扫击", 3}, {"瞄准射击", 3},
        {"投掷", 3}, {"暴风雪", 3}, {"致死打击", 3}, {"闪电箭", 3}, {"粘性攻击", 3}, {"恢复", 3}, {"强化火伤", 3}, {"强化冰伤", 3},
        {"召唤小鬼", 3}, {"闪电吐息", 2}, {"凋零打击", 2}, {"旋风打击", 2}, {"扫尾", 2}, {"火龙吐息", 2}, {"爆裂火球", 2},
        {"愤怒", 2}, {"混乱打击", 2}, {"邪恶腐蚀", 2}, {"邪恶攻击", 2}, {"闪电链", 2}, {"月火术", 2}, {"自爆", 2}, {"毒爆", 2},
        {"陷阱", 2}, {"黑暗治愈", 2}, {"圣光闪", 2}, {"治疗波", 2}, {"神圣护盾", 2}, {"火焰之盾", 2}, {"树皮术", 2}, {"分裂", 2},
        {"巨钳夹击", 1}, {"感染撕咬", 1}, {"冰霜吐息", 1}, {"火焰吐息", 1}, {"火焰印记", 1}, {"毒龙吐息", 1}, {"火雨", 1},
        {"奥暴", 1}, {"奥术飞弹", 1}, {"背刺", 1}, {"炸弹", 1}, {"回春", 1}, {"治疗术", 1}, {"强化奥伤", 1}, {"强化追击", 1},
        {"龟缩", 1}, {"无敌", 1}, {"闪电之盾", 1}, {"盾墙", 1}, {"激发野性", 1}, {"力量祝福", 1}, {"野性怒吼", 1}, {"镜像", 1},
        {"召唤野兽", 1}, {"召唤野猪", 1}, {"召唤骷髅", 1}, {"召唤机械", 1}, {"召唤毒爆", 1}, {"召唤毒爆虫", 1}, {"召唤异种蜂", 1},
        {"混乱之雨", 1},
    };
    std::map<std::string, int> passiveGot, activeGot;
    int passiveEntries = 0, activeEntries = 0;
    for (const Kind& kind : AllKinds()) {
        // The entry total is counted apart from the per-name map, which gives a second check on
        // the sums.
        for (const std::string& name : Names(kind->GSkillNameList_BeiDong)) ++passiveGot[name], ++passiveEntries;
        for (const std::string& name : Names(kind->GSkillNameList_ZhuDong)) ++activeGot[name], ++activeEntries;
    }
    ExpectSameCounts(passiveGot, passiveWant);
    ExpectSameCounts(activeGot, activeWant);
    // A map built from a braced list silently keeps only the first of two equal keys, so the size
    // shows whether a row was entered twice in the expected table.
    EXPECT_EQ(passiveWant.size(), 93u);
    EXPECT_EQ(activeWant.size(), 107u);
    EXPECT_EQ(passiveEntries, 513);
    EXPECT_EQ(activeEntries, 433);
}

TEST(GuaiWuSkills, SharedPassiveLists) {
    // Each row pairs a group of kinds with the list they all hold, in order. Kinds that share a
    // list need not be of one family: 维希度斯 and 巨型软泥怪 share theirs, and so do 魅魔 and 地狱犬.
    const std::vector<std::pair<std::set<std::string>, NameList>> shared = {
        {{"兽人召唤师2", "兽人猎人", "兽人战士", "兽人法师", "兽人召唤师"},
         {"攻击削减目标防御&", "攻击削减目标格挡&", "攻击有&概率使目标昏迷"}},
        {{"血色十字军牧师", "血色十字军法师", "血色十字军骑士", "血色十字军近战"},
         {"反伤提高&", "击中回复生命提高&", "格挡提高&"}},
        {{"食人魔近战", "食人魔术士", "食人魔法师", "食人魔萨满"},
         {"额外攻击目标机率提高&", "暴击伤害提高&", "野性之力光环"}},
        {{"豺狼人近战", "豺狼人法师", "豺狼人医师"},
         {"护甲提高&", "暴击机率提高&", "物理伤害提高&"}},
        {{"矮人近战", "矮人工兵", "矮人火枪"},
         {"护甲提高&", "自然抗提高&", "火抗提高&"}},
        {{"地精近战", "地精召唤", "地精法师"},
         {"击中回复生命提高&", "护甲提高&", "躲闪提高&"}},
        {{"机械近战", "超能战士样品", "机械傀儡"},
         {"免疫流血", "免疫虚弱", "免疫中毒"}},
        {{"萨特远程", "萨特近战", "萨特法师"},
         {"攻击削减目标防御&", "暗影守护光环", "连击提高&"}},
        {{"野猪人召唤", "野猪人法师", "野猪人近战"},
         {"护甲提高&", "反伤提高&", "生命上限提高&"}},
        {{"巨魔战士", "巨魔巫医", "巨魔猎人"},
         {"额外攻击目标机率提高&", "击中回复生命提高&", "躲闪提高&"}},
        {{"骷髅法师", "骷髅", "骷髅医师"},
         {"免疫流血", "暴击伤害提高&", "暗抗提高&"}},
        {{"拉格纳罗斯", "火元素首领", "火元素"},
         {"免疫火伤", "每5秒有&概率使目标被灼伤", "火焰之力光环", "免疫中毒", "免疫流血"}},
        {{"狗头人近战", "狗头人法师"},
         {"初始拥有&点气力", "暴击机率提高&", "攻击削减目标防御&"}},
        {{"维希度斯", "巨型软泥怪"},
         {"痛苦之力", "虚无之体", "攻击有&概率使目标中毒", "提升分裂的属性保留&"}},
        {{"迪菲亚法师", "迪菲亚近战"},
         {"气力恢复提高&", "击中回复生命提高&", "攻击削减目标闪避&"}},
        {{"巨型虫人", "虫人卫兵"},
         {"痛苦之力", "格挡提高&", "生命上限提高&", "暴击抗性提高&"}},
        {{"娜迦近战", "娜迦法师"},
         {"反伤提高&", "冰抗提高&", "格挡提高&"}},
        {{"鱼人法师", "鱼人近战"},
         {"初始拥有&点气力", "攻击削减目标防御&", "呼朋引伴"}},
        {{"血帆海盗近战", "血帆海盗术士"},
         {"攻击有&概率使目标虚弱", "攻击有&概率使目标恐惧", "攻击有&概率使目标流血"}},
        {{"龙人近战", "龙人法师"},
         {"攻击有&概率使目标虚弱", "火焰守护光环", "技能CD减少&"}},
        {{"精灵射手", "精灵近战"},
         {"攻击减少自身技能CD&", "自然抗提高&", "每10秒进入隐觅状态&秒"}},
        {{"人类农民", "人类药师"},
         {"格挡提高&", "躲闪提高&", "自然抗提高&"}},
        {{"魅魔", "地狱犬"},
         {"攻击削减目标气力&", "攻击增加目标技能CD&", "攻击削减目标暗抗&"}},
        {{"穴居人近战", "穴居人法师"},
         {"连击提高&", "冰抗提高&", "攻击削减目标防御&"}},
    };
    const auto byList = KindsByList(AllKinds(), true);
    // The 24 groups listed above cover 64 kinds; the other 96 each have a list of their own, and
    // 96 + 24 gives 120 distinct lists.
    EXPECT_EQ(byList.size(), 120u);
    std::set<std::set<std::string>> want;
    for (const auto& [kinds, list] : shared) {
        want.insert(kinds);
        // Confirms the content and order of the list for every member, which the comparison of
        // groups below does not look at.
        for (const std::string& key : kinds) EXPECT_EQ(Names(Get(key)->GSkillNameList_BeiDong), list) << key;
    }
    // Works in the other direction: no further kind may join a group, and no group may exist that
    // is missing from the table.
    EXPECT_EQ(SharedGroups(byList), want);
}

TEST(GuaiWuSkills, ActiveListsAreAlmostAllDistinct) {
    const std::vector<Kind> all = AllKinds();
    const auto byList = KindsByList(all, false);
    // Six pairs share an active list, so 148 lists held by one kind plus 6 shared ones make 154.
    EXPECT_EQ(byList.size(), 154u);
    const std::set<std::set<std::string>> want = {{"异种爬虫", "巨型异种"}, {"秃鹫", "狮鹫"},   {"巨型蝎子", "蝎子"},
                                                  {"毒爆僵尸", "毒爆虫"},   {"食尸鬼", "石像鬼"}, {"人类农民", "兽人苦工"}};
    EXPECT_EQ(SharedGroups(byList), want);

    // Tallies the closing skill of each active list. Kinds with no actives are skipped, since
    // back() on an empty vector is undefined.
    std::map<std::string, int> lastNames;
    for (const Kind& kind : all)
        if (!kind->GSkillNameList_ZhuDong->empty()) ++lastNames[kind->GSkillNameList_ZhuDong->back()];
    // Only some closing names are pinned. Set against the vocabulary counts, 强化物防 is last in all
    // 13 lists that hold it, while 践踏 closes just 5 of its 11.
    const std::map<std::string, int> lastWant = {{"强化物防", 13}, {"强化闪避", 7}, {"强化暗伤", 6}, {"隐觅", 6},
                                                 {"强化反伤", 5},  {"践踏", 5},     {"冰霜护盾", 5}};
    // Indexing adds a missing name with count 0, so a name that closes no list shows up as a
    // mismatch.
    for (const auto& [name, count] : lastWant) EXPECT_EQ(lastNames[name], count) << name;

    // All kinds of these two families open with the same skill, although their full active lists
    // differ.
    for (const char* key : {"地精近战", "地精召唤", "地精法师", "巨魔战士", "巨魔巫医", "巨魔猎人"})
        EXPECT_EQ(FirstActive(key), "锤击") << key;
    for (const char* key : {"矮人近战", "矮人工兵", "矮人火枪"})
        EXPECT_EQ(FirstActive(key), "重击") << key;
}

TEST(GuaiWuSkills, KindsNamedForTheirSkills) {
    // Looks the kind up again by key and searches for the exact skill name, so 分裂 is not found
    // inside a longer name that contains it.
    auto carries = [](const char* key, const char* skill) {
        const NameList actives = Names(Get(key)->GSkillNameList_ZhuDong);
        return std::find(actives.begin(), actives.end(), skill) != actives.end();
    };
    EXPECT_TRUE(carries("兽人召唤师", "召唤小鬼"));
    EXPECT_TRUE(carries("兽人召唤师2", "召唤骷髅"));
    std::set<std::string> splitters;
    // GName can serve as the lookup key because a bare key and the name of its record are the same
    // text.
    for (const Kind& kind : AllKinds())
        if (carries(kind->GName.c_str(), "分裂")) splitters.insert(kind->GName);
    // Checked over every kind rather than just these two, so a third kind that gains 分裂 fails the
    // test as well. 维希度斯 is not among them, although it shares its passive list with 巨型软泥怪.
    EXPECT_EQ(splitters, (std::set<std::string>{"软泥怪", "巨型软泥怪"}));
}

}  // namespace
