// Second passives of parts under a scripted game stream. Each draw takes three values: the
// name's index in the pool, the load d (1 to 30) and the value; a value queued far outside
// the range lands on the range's bound, which shows the bounds themselves.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "skill_test_support.h"

namespace {

using skilltest::SkillTest;
using SM = SkillManager;

struct DrawCase {
    const char* bType;
    const char* size;
    int index;
    int d;
    const char* name;
    int lo;
    int hi;
};

TEST_F(SkillTest, SecondPassiveRangeBySizeAndLoad) {
    const std::vector<DrawCase> cases = {
        // c = 24, e = 1.2 x 24 = 28.8 -> 29, range 17.4 .. 40.6.
        {"心脏", "大", 2, 10, "随从暴伤强化", 17, 41},
        // c = 15, e = 1.5 x 15 = 22.5 -> 22 (half to even), range 13.2 .. 30.8.
        {"脚", "巨", 0, 25, "随从闪避强化", 13, 31},
        // c = 12 (8 + 4), e = 1.1 x 12 = 13.2 -> 13.
        {"肌腱", "中", 0, 5, "随从生命强化", 8, 18},
        // "超" triples the base: c = 24, e = 1.6 x 24 = 38.4 -> 38.
        {"胃", "超", 0, 30, "随从生命强化", 23, 53},
        // "小" and words the table does not know keep the base: c = 10, e = 1.02 x 10 -> 10.
        {"壳", "小", 0, 1, "随从物抗强化", 6, 14},
        {"壳", "", 0, 1, "随从物抗强化", 6, 14},
    };
    for (const auto& c : cases) {
        Script({static_cast<double>(c.index), static_cast<double>(c.d), -1e9});
        Script({static_cast<double>(c.index), static_cast<double>(c.d), 1e9});
        const auto low = SM::GetDiErBeiDongList(1, c.bType, c.size);
        const auto high = SM::GetDiErBeiDongList(1, c.bType, c.size);
        ASSERT_EQ(low->size(), 1u);
        ASSERT_EQ(high->size(), 1u);
        const auto& p = low->at(0);
        EXPECT_EQ(p->SkillName, c.name);
        EXPECT_EQ(p->SFuHeEWai, c.d) << c.name;
        EXPECT_EQ(p->SValue, static_cast<float>(c.lo)) << c.name << " " << c.size;
        EXPECT_EQ(high->at(0)->SValue, static_cast<float>(c.hi)) << c.name << " " << c.size;
        EXPECT_EQ(p->SkillName_base, "");
        EXPECT_FALSE(p->SkillName_base.IsNull());
        EXPECT_EQ(p->SType, "加成");
        EXPECT_EQ(p->SValueType, "百分比");
    }
    EXPECT_EQ(random->Pending(), 0u);
}

TEST_F(SkillTest, SecondPassiveDrawsAreIndependent) {
    // Three draws from a pool of two names repeat one of them.
    const auto hide = SM::GetDiErBeiDongList(3, "皮", "中");
    ASSERT_EQ(hide->size(), 3u);
    std::set<std::string> names;
    for (const auto& p : *hide) names.insert(p->SkillName);
    EXPECT_LE(names.size(), 2u);
    for (const auto& n : names) EXPECT_TRUE(n == "随从物抗强化" || n == "随从法抗强化") << n;
    EXPECT_NE(hide->at(0), hide->at(1));
}

TEST_F(SkillTest, SecondPassiveWithoutPool) {
    EXPECT_TRUE(SM::GetDiErBeiDongList(3, "大脑", "中")->empty());
    EXPECT_TRUE(SM::GetDiErBeiDongList(3, "腺体", "中")->empty());
    EXPECT_TRUE(SM::GetDiErBeiDongList(0, "皮", "中")->empty());
    EXPECT_TRUE(SM::GetDiErBeiDongList(-1, "皮", "中")->empty());
    EXPECT_EQ(SM::GetDiErBeiDongOne(nullptr, "皮", "中"), nullptr);
    EXPECT_EQ(SM::GetDiErBeiDongOne(NewList<Str>(), "皮", "中"), nullptr);
    // A name outside the value table has base 0, so its value is 0 whatever is rolled.
    Script({0, 30, 1e9});
    const auto odd = SM::GetDiErBeiDongOne(NewList<Str>({Str("无名强化")}), "皮", "巨");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->SkillName, "无名强化");
    EXPECT_EQ(odd->SValue, 0.0f);
    EXPECT_EQ(odd->SFuHeEWai, 30);
}

// Every pool name has a base value: a draw never comes out at 0.
TEST_F(SkillTest, EveryPoolNameHasAValue) {
    for (const char* type : {"肌腱", "心脏", "胃", "脚", "翅膀", "爪", "角", "尖刺", "尾巴", "钳子", "牙", "壳", "皮"})
        for (int index = 0; index < 3; ++index) {
            Script({static_cast<double>(index), 1, -1e9});
            const auto list = SM::GetDiErBeiDongList(1, type, "小");
            ASSERT_EQ(list->size(), 1u) << type;
            EXPECT_GE(list->at(0)->SValue, 4.0f) << type << " " << list->at(0)->SkillName;
        }
}

}  // namespace
