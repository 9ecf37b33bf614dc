// Drops of slain beasts, the load with the second attribute, active skills and the part texts.
#include "core/MyTool.h"
#include "rules/SkillManager.h"
#include "test_bujian_support.h"

namespace {

using bujiantest::BuJianTest;

// The default drop list has an empty name in the middle, which must be passed over. With the
// fixture's unlocks only "大脑" remains of it, so there is one candidate unless a test unlocks more.
Ref<GuaiWu> Beast(const std::string& tier, const std::string& drops = "大脑,,牙", const std::string& sort = "野兽") {
    auto g = New<GuaiWu>();
    g->GSort = sort;
    g->GType = tier;
    g->GLevel = 25;
    g->GName_base = "野猪";
    g->GTiXing = "大";
    g->GBuJian_DiaoLuo = drops;
    return g;
}

// Changes the record in memory and saves nothing. A type that isn't in the list is ignored without
// notice, so the name must match one of the fixture's 16.
void Unlock(const std::string& type) {
    for (const auto& m : *CunDangManager::currUserObj->UJieSuoBuJianList) {
        if (m->BType == type) m->IsJieSuo = true;
    }
}

// Sets the display name and not SkillName_base, which is enough for the texts and the load but not
// for checks on passives already held.
Ref<Skill::Skill_BeiDong> Passive(const std::string& name, float value = 0, int extraLoad = 0) {
    auto s = New<Skill::Skill_BeiDong>();
    s->SkillName = name;
    s->SValue = value;
    s->SFuHeEWai = extraLoad;
    return s;
}

TEST_F(BuJianTest, DropChanceByTier) {
    struct Case {
        const char* tier;
        int roll;
        bool drops;
    };
    // The roll succeeds up to and including the limit: 5 for "普通", 80 for "银英", 30 for "精英" and 50
    // for "队长". An empty tier is treated like "普通".
    for (const Case c : {Case{"普通", 1, true}, Case{"普通", 5, true}, Case{"普通", 6, false}, Case{"银英", 80, true},
                         Case{"银英", 81, false}, Case{"精英", 30, true}, Case{"精英", 31, false}, Case{"队长", 50, true},
                         Case{"队长", 51, false}, Case{"", 5, true}, Case{"", 6, false}}) {
        Script({static_cast<double>(c.roll)});  // the pick among one candidate needs no script
        EXPECT_EQ(BuJianManager::GetBuJianObjByGuaiWuObj(Beast(c.tier)) != nullptr, c.drops) << c.tier << c.roll;
        // The roll is used up even when nothing drops, so the next case starts with an empty
        // queue.
        EXPECT_EQ(ScriptLeft(), 0u);
    }
}

TEST_F(BuJianTest, ADroppedPartIsNamedAfterTheKindAndTakesItsLevelAndSize) {
    Script({1, 0});
    const Ref<BuJian> part = BuJianManager::GetBuJianObjByGuaiWuObj(Beast("普通"));
    ASSERT_TRUE(part);
    // The name is the beast's base name followed by the part type. Level and size come from the
    // beast, and the load of 60 follows from the size.
    EXPECT_EQ(part->BName, "野猪大脑");
    EXPECT_EQ(part->BType, "大脑");
    EXPECT_EQ(part->BLevel, 25);
    EXPECT_EQ(part->BChiCun, "大");
    EXPECT_EQ(part->BFuHe, 60);
    EXPECT_EQ(part->BPaiYiValue, 1);
    // The call only makes the part. Storing it and giving it a bag entry is left to the caller.
    EXPECT_TRUE(CunDangManager::currBuJianList->empty());
    EXPECT_TRUE(Bag().empty());
}

TEST_F(BuJianTest, BossesAlwaysDropWithoutAChanceRollAmongUnlockedTypesInCatalogueOrder) {
    // Makes two candidates, so that the pick and the order it works on can be seen.
    Unlock("牙");
    for (const char* tier : {"首领", "元帅"}) {
        // The pick counts from 0, so 1 means the second candidate. In catalogue order that is
        // "大脑"; in the order of the beast's drop text it would be "牙".
        Script({1, 7});  // the pick, then a value that must stay unread
        const Ref<BuJian> part = BuJianManager::GetBuJianObjByGuaiWuObj(Beast(tier));
        ASSERT_TRUE(part) << tier;
        EXPECT_EQ(part->BName, "野猪大脑") << tier;  // "牙" comes first in the catalogue
        // The 7 is still queued, which shows that no chance roll was made for this tier.
        EXPECT_EQ(ScriptLeft(), 1u);
        MyTool::RollDianOne(0, 0);  // drop the unread value before the next tier
    }
}

TEST_F(BuJianTest, NothingDropsFromOtherFamiliesOrOfLockedTypes) {
    // Uses a tier that needs no chance roll, so an empty result can come only from the filters:
    // locked types here, then an empty drop list, then a family other than "野兽".
    EXPECT_FALSE(BuJianManager::GetBuJianObjByGuaiWuObj(Beast("首领", "牙,角")));
    EXPECT_FALSE(BuJianManager::GetBuJianObjByGuaiWuObj(Beast("首领", "")));
    EXPECT_FALSE(BuJianManager::GetBuJianObjByGuaiWuObj(Beast("首领", "大脑", "人类")));
    EXPECT_FALSE(BuJianManager::GetBuJianObjByGuaiWuObj(nullptr));
}

TEST_F(BuJianTest, NameTextColoursByQualityAndShowsTheLevel) {
    const Ref<BuJian> part = Make("牙", "中", 12, "狼牙");
    struct Case {
        int pinZhi;
        const char* color;
    };
    // Qualities outside 1 to 5 get an empty colour. The tags around the name stay, so the text
    // keeps its shape.
    for (const Case c : {Case{1, "#4F4F4F"}, Case{2, "#006030"}, Case{3, "blue"}, Case{4, "#9400D3"}, Case{5, "#FF4500"},
                         Case{0, ""}, Case{6, ""}}) {
        part->BPinZhi = c.pinZhi;
        EXPECT_EQ(BuJianManager::GetBuJianShowNameByBuJianObj(part),
                  std::string("<color=") + c.color + ">狼牙</color> <color=blue>L12</color>");
    }
}

TEST_F(BuJianTest, DescriptionByTypeWithTheValueInGeneralFormat) {
    struct Case {
        const char* type;
        float value;
        const char* text;
    };
    // Whole values are shown without decimals, 12 and not 12.0, while 12.5 keeps its fraction.
    // "腺体" and "胃" don't mention their value at all, and an unknown type leaves the colour tags
    // empty.
    for (const Case c : {Case{"角", 12.0f, "物攻增加 <color=blue>12</color>，附带冲撞技能"},
                         Case{"肌腱", 12.5f, "生命上限提升 <color=blue>12.5</color>"},
                         Case{"大脑", 40.0f, "生物控制，容量 <color=blue>40</color>"},
                         Case{"腺体", 3.0f, "可以放置魔能晶石，模拟其它种族的魔法"},
                         Case{"胃", 3.0f, "降低物品数量带来的气力恢复惩罚，同时可以转化物品"}, Case{"尾", 3.0f, ""}}) {
        // Made without a type row, because "尾" has none and the text depends on nothing but type
        // and value.
        auto part = New<BuJian>();
        part->BType = c.type;
        part->BVal = c.value;
        EXPECT_EQ(BuJianManager::GetBuJianShowDescByBuJianObj(part), std::string("<color=#642100>") + c.text + "</color>");
    }
}

TEST_F(BuJianTest, DetailTextLinesAndTheSecondAttribute) {
    const Ref<BuJian> brain = Make("大脑", "中", 20, "狼大脑");  // value 40, load 40, rejection 1
    brain->BQiangHuaValue = 30;
    brain->BRongHeCount = 2;
    brain->BSkill_BeiDongList->assign({Passive("生命上限提高5%"), Passive("物防提高3")});
    // The expected text is cut into pieces around load and fusion count, so the checks below can
    // change the load and the passives and share the rest. The 150 in the middle piece is the
    // enhancement need of size "中".
    const std::string head =
        "部位：<color=#642100>大脑</color>"
        "\n名称：<color=#4F4F4F>狼大脑</color> <color=blue>L20</color> [<color=#642100>中</color>]";
    const std::string middle =
        "</color> 次"
        "\n排异：<color=red>1</color> 消除排异值才能起作用"
        "\n强化：<color=blue>30</color> / <color=blue>150</color>"
        "\n描述：<color=#642100>生物控制，容量 <color=blue>40</color></color>";
    const std::string passives = "\n被动：<color=#005757>生命上限提高5%</color>\n被动：<color=#005757>物防提高3</color>";
    EXPECT_EQ(BuJianManager::GetBuJianShowMessageByBuJianObj(brain),
              head + "\n负荷：<color=#8B0000>40</color>\n融合：<color=#8B0000>2" + middle + passives);

    // Switched on without a second passive, as a damaged save may have it: counts as off.
    brain->BIsDiErBeiDong = true;
    // The switch alone changes neither load nor text. Both need the second passive to be there as
    // well, and this must hold without dereferencing the missing one.
    EXPECT_EQ(BuJianManager::GetBuJianFuHeValue(brain), 40);
    EXPECT_EQ(BuJianManager::GetBuJianShowMessageByBuJianObj(brain),
              head + "\n负荷：<color=#8B0000>40</color>\n融合：<color=#8B0000>2" + middle + passives);

    // With the passive present the load becomes 40 + 7 = 47. Its line replaces the two ordinary
    // passives and shows the extra load in brackets.
    brain->BSkill_BeiDong2 = Passive("随从生命提高", 12.5f, 7);
    EXPECT_EQ(BuJianManager::GetBuJianFuHeValue(brain), 47);
    EXPECT_EQ(BuJianManager::GetBuJianShowMessageByBuJianObj(brain),
              head + "\n负荷：<color=#8B0000>47</color>\n融合：<color=#8B0000>2" + middle +
                  "\n被动：<color=#005757>随从生命提高12.5% [<color=red>7</color>] </color>");

    // Switching off brings back the load of 40 and the ordinary passives, although the second one
    // is still stored. With rejection at 0 its line disappears from the text.
    brain->BIsDiErBeiDong = false;
    brain->BPaiYiValue = 0;
    const std::string off = BuJianManager::GetBuJianShowMessageByBuJianObj(brain);
    EXPECT_EQ(BuJianManager::GetBuJianFuHeValue(brain), 40);
    EXPECT_EQ(off.find("排异"), std::string::npos);
    EXPECT_EQ(off.find("随从生命提高"), std::string::npos);
    EXPECT_NE(off.find(passives), std::string::npos);
}

TEST_F(BuJianTest, StrikingTypesCarryTheirActiveSkillInTheDetailText) {
    const Ref<BuJian> horn = Make("角", "大", 20);
    const Ref<Skill::Skill_ZhuDong> skill = BuJianManager::GetBuJianSkillZhuDong(horn);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->SName, "冲撞");
    // The skill is worked out from the part's level and size, so its damage equals that of a
    // direct lookup with the same values.
    EXPECT_EQ(skill->SShangHai_val, SkillManager::GetSkill_ZhuDongByName("冲撞", 20, "大", 0)->SShangHai_val);
    // Every call makes a new skill object. Callers can't compare skills by reference or expect a
    // change to one to show in the next.
    EXPECT_NE(BuJianManager::GetBuJianSkillZhuDong(horn), skill);
    const std::string desc = BuJianManager::GetBuJianShowDescByBuJianObj(horn);
    // The skill text stands in round brackets directly behind the description.
    EXPECT_NE(BuJianManager::GetBuJianShowMessageByBuJianObj(horn)
                  .find(desc + "(" + SkillManager::GetSkillShowMsgBySkillObj_ZhuDong(skill) + ")"),
              std::string::npos);

    struct Case {
        const char* type;
        const char* skill;
    };
    for (const Case c : {Case{"爪", "爪击"}, Case{"牙", "撕咬"}, Case{"钳子", "夹击"}, Case{"尖刺", "刺击"}, Case{"尾巴", "扫击"}}) {
        const Ref<Skill::Skill_ZhuDong> s = BuJianManager::GetBuJianSkillZhuDong(Make(c.type, "中", 20));
        ASSERT_TRUE(s) << c.type;
        EXPECT_EQ(s->SName, c.skill);
    }
    const Ref<BuJian> skin = Make("皮", "中", 20);
    EXPECT_FALSE(BuJianManager::GetBuJianSkillZhuDong(skin));
    // No other piece of the detail text uses a round bracket, the size being in square ones, so
    // finding none proves that no skill was added.
    EXPECT_EQ(BuJianManager::GetBuJianShowMessageByBuJianObj(skin).find("("), std::string::npos);
}

TEST_F(BuJianTest, SecondAttributeIsDrawnFromTheTypesPoolAndSwitched) {
    const Ref<BuJian> horn = Stored("角");
    // Clears what storing the part may have written, so the file read below must come from the
    // activation.
    RemoveSlotFiles();
    BuJianManager::JiHuShuXing(horn);
    EXPECT_TRUE(horn->BIsDiErBeiDong);
    ASSERT_TRUE(horn->BSkill_BeiDong2);
    // Which passive is drawn isn't scripted, so the test relies on what holds for the result: it
    // adds at least 1 to the load, on top of the 30 of this horn.
    EXPECT_GE(horn->BSkill_BeiDong2->SFuHeEWai, 1);
    EXPECT_EQ(BuJianManager::GetBuJianFuHeValue(horn), 30 + horn->BSkill_BeiDong2->SFuHeEWai);
    EXPECT_NE(ReadFile(SlotFile("currBuJianList")).find(horn->BSkill_BeiDong2->SkillName.str()), std::string::npos);

    RemoveSlotFiles();
    // Switching flips the flag and saves, but keeps the drawn passive. That is why a second switch
    // can turn it on again without a new draw.
    BuJianManager::QieHuanBuJianShuXing(horn);
    EXPECT_FALSE(horn->BIsDiErBeiDong);
    EXPECT_TRUE(horn->BSkill_BeiDong2);
    EXPECT_EQ(BuJianManager::GetBuJianFuHeValue(horn), 30);
    EXPECT_TRUE(Written("currBuJianList"));
    BuJianManager::QieHuanBuJianShuXing(horn);
    EXPECT_TRUE(horn->BIsDiErBeiDong);
}

// Without a pool the activation has to end with no change and no write, and the switch can't turn
// on an attribute that was never drawn.
TEST_F(BuJianTest, TypesWithoutAPoolNeverGetTheSecondAttributeSwitchedOn) {
    for (const char* type : {"大脑", "腺体", "眼睛"}) {
        const Ref<BuJian> part = Stored(type);
        RemoveSlotFiles();
        BuJianManager::JiHuShuXing(part);
        EXPECT_FALSE(part->BIsDiErBeiDong) << type;
        EXPECT_FALSE(part->BSkill_BeiDong2) << type;
        EXPECT_FALSE(Written("currBuJianList")) << type;
        BuJianManager::QieHuanBuJianShuXing(part);
        EXPECT_FALSE(part->BIsDiErBeiDong) << type;
        // Sets the flag with no passive behind it, as a damaged save might. The switch still has
        // to be able to turn it off, so the refusal covers switching on and not switching off.
        part->BIsDiErBeiDong = true;
        BuJianManager::QieHuanBuJianShuXing(part);
        EXPECT_FALSE(part->BIsDiErBeiDong) << type;
    }
}

}  // namespace
