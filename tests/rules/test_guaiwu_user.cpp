// The player's combatant from the fused parts and the fusion beast from the fused gland.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guaiwu_test_support.h"
#include "rules/SkillManager.h"

namespace guaiwutest {
namespace {

// Builds the player's combatant with GetGuaiWuByUser and the fusion beast with
// GetGuaiWuByRongHeShou from state held in CunDangManager: the player record, the goods list with
// the fused parts, and the spirits. The helpers add to that state, and a new call to the builder
// picks up the change. Many tests therefore build once before and once after a change and compare
// the two, which keeps the base values of the player's kind out of the expectations. Results must
// be copies, since the same parts are read again at the next build.
class GuaiWuUser : public GuaiWuTest {
protected:
    // Entries are appended, so calls with the same word stand side by side in the list.
    static void Raise(const char* sort, int value) {
        auto r = New<User::UTiShengValue>();
        r->TSort = sort;
        r->TValue = value;
        Player().UTiShengList->push_back(r);
    }
    // The first call creates the one spirit in use, and later calls add their slots to it. The
    // returned slot lets a test change its part type or switch it off afterwards.
    static Ref<QiHun::QiHunBuJian> SpiritSlot(const char* bType, const char* ability, bool lit = true) {
        if (CunDangManager::currQiHunList->empty()) {
            auto spirit = New<QiHun>();
            spirit->QIsUsing = true;
            spirit->QBuJianList = NewList<Ref<QiHun::QiHunBuJian>>();
            CunDangManager::currQiHunList->push_back(spirit);
        }
        auto slot = New<QiHun::QiHunBuJian>();
        slot->BType = bType;
        slot->BIsJiHuo = lit;
        slot->BNengLiObj = New<QiHun::QiHunNengLi>();
        slot->BNengLiObj->NName = ability;
        CunDangManager::currQiHunList->front()->QBuJianList->push_back(slot);
        return slot;
    }
    // The default level 6 is the level the test player starts with.
    static Ref<Skill::Skill_BeiDong> Catalogue(const char* name, int level = 6) {
        return SkillManager::GetSkill_BeiDongBySName(name, level, "中", 1.0f);
    }
    static std::vector<std::string> Bases(const List<Ref<Skill::Skill_BeiDong>>& list) {
        std::vector<std::string> out;
        for (const auto& p : *list) out.push_back(p->SkillName_base);
        return out;
    }
    // Records one skill choice for the fusion beast, tied to a part type, and creates the player's
    // list if there is none yet.
    static void Choose(const char* bType, const char* type, const char* name) {
        auto& list = Player().URongHeShouBuJianList;
        if (!list) list = NewList<Ref<User::URongHeShouBuJianModel>>();
        auto c = New<User::URongHeShouBuJianModel>();
        c->BType = bType;
        c->SkillType = type;
        c->SkillName = name;
        list->push_back(c);
    }
};

TEST_F(GuaiWuUser, NewPlayerIsTheSlimeAtItsLevel) {
    // Raises of 0 are present but must not move any value.
    for (const char* sort : {"生命", "物伤", "火伤", "物抗"}) Raise(sort, 0);
    const auto g = GuaiWuManager::GetGuaiWuByUser();
    ASSERT_NE(g, nullptr);
    // 6 × 1.31 / 5 + 1 is 2.572, and 120 times that is 308.64, rounded to 309.
    EXPECT_EQ(g->GXue_max, 309);  // 120 × (6 × 1.31 / 5 + 1)
    EXPECT_EQ(g->GName, "莱索恩");
    EXPECT_EQ(g->GName_base, "软泥怪");
    EXPECT_EQ(g->GType, "普通");
    EXPECT_EQ(g->GLevel, 6);
    // The list of second passives exists even when it has no entries, so callers can walk it
    // without a null check.
    ASSERT_NE(g->GSkillList_BeiDong2, nullptr);
    EXPECT_TRUE(g->GSkillList_BeiDong2->empty());
    EXPECT_EQ(Count(eng::LogType::Error), 0);

    // The level is read from the record at each build, so the change shows at once.
    Player().ULevel = 1;
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser()->GLevel, 1);
}

TEST_F(GuaiWuUser, BodyRaisesKnowThirteenWords) {
    const auto before = GuaiWuManager::GetGuaiWuByUser();
    Raise("生命", 10);
    Raise("物伤", 5);
    // A negative raise is taken off the value, not ignored.
    Raise("暗抗", -3);
    Raise("神圣伤", 50);  // followers only
    const auto g = GuaiWuManager::GetGuaiWuByUser();
    EXPECT_EQ(g->GXue_max, before->GXue_max + 10);
    EXPECT_EQ(g->GGong_wuli, before->GGong_wuli + 5);
    EXPECT_EQ(g->GFang_an, before->GFang_an - 3);
    EXPECT_EQ(g->GGong_shensheng, before->GGong_shensheng);
}

TEST_F(GuaiWuUser, RejectedPartGivesNothingUntilAccepted) {
    const auto before = GuaiWuManager::GetGuaiWuByUser();
    auto claw = AddPart("爪", 20.0f);
    // A rejection of 1 is enough to hold back the part's value, its active skill and its passives
    // together.
    claw->BPaiYiValue = 1;
    claw->BIsKaiQiSkill = true;
    claw->BSkill_BeiDongList->push_back(Catalogue("连击提高&"));

    auto g = GuaiWuManager::GetGuaiWuByUser();
    EXPECT_EQ(g->GGong_wuli, before->GGong_wuli);
    EXPECT_EQ(g->GSkillList_ZhuDong->size(), before->GSkillList_ZhuDong->size());
    EXPECT_EQ(g->GSkillList_BeiDong->size(), before->GSkillList_BeiDong->size());

    // At 0 the part is accepted, and all three arrive with the next build.
    claw->BPaiYiValue = 0;
    g = GuaiWuManager::GetGuaiWuByUser();
    EXPECT_EQ(g->GGong_wuli, before->GGong_wuli + 20);
    EXPECT_EQ(g->GSkillList_ZhuDong->front()->SName, "爪击");  // part actives come first
    EXPECT_EQ(Bases(g->GSkillList_BeiDong).front(), "连击提高&");
    EXPECT_NE(g->GSkillList_BeiDong->front(), claw->BSkill_BeiDongList->front());  // the builder copied it

    // With the skill switch off, the active skill disappears although the part itself is still
    // accepted.
    claw->BIsKaiQiSkill = false;
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser()->GSkillList_ZhuDong->size(), before->GSkillList_ZhuDong->size());

    // A part in the bag (not fused) counts for nothing.
    AddPart("爪", 500.0f, 0)->BPaiYiValue = 0;
    // The bag part's 500 is missing from the sum; only the fused claw's 20 counts.
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser()->GGong_wuli, before->GGong_wuli + 20);
}

TEST_F(GuaiWuUser, SecondPassiveReplacesThePartsPassives) {
    auto skin = AddPart("皮", 0.0f);
    // Four passives make the two cases easy to tell apart: the list is either four longer than
    // without the part or equally long.
    for (const char* name : {"护甲提高&", "火抗提高&", "冰抗提高&", "暗抗提高&"})
        skin->BSkill_BeiDongList->push_back(Catalogue(name));
    skin->BSkill_BeiDong2 = Passive("", 5);
    skin->BSkill_BeiDong2->SkillName = "受到伤害减少";
    skin->BIsDiErBeiDong = true;
    // Builds a combatant without parts for comparison. The goods list is swapped for an empty one
    // during the build and then put back; without that last step the skin would be missing from
    // the builds that follow.
    const auto plain = [] {
        auto saved = CunDangManager::currGoodsList;
        CunDangManager::currGoodsList = NewList<Ref<Goods>>();
        auto g = GuaiWuManager::GetGuaiWuByUser();
        CunDangManager::currGoodsList = saved;
        return g;
    }();

    auto g = GuaiWuManager::GetGuaiWuByUser();
    // The part's four passives give way to its second passive, while those of the player's kind
    // remain.
    EXPECT_EQ(g->GSkillList_BeiDong->size(), plain->GSkillList_BeiDong->size());
    ASSERT_EQ(g->GSkillList_BeiDong2->size(), 1u);
    EXPECT_EQ(g->GSkillList_BeiDong2->front()->SkillName, "受到伤害减少");
    // The combatant gets its own copy of the second passive, not the part's object.
    EXPECT_NE(g->GSkillList_BeiDong2->front(), skin->BSkill_BeiDong2);

    skin->BIsDiErBeiDong = false;
    g = GuaiWuManager::GetGuaiWuByUser();
    EXPECT_EQ(g->GSkillList_BeiDong->size(), plain->GSkillList_BeiDong->size() + 4);
    EXPECT_TRUE(g->GSkillList_BeiDong2->empty());

    // Switched on without a second passive (a damaged file): the part's own passives count.
    skin->BIsDiErBeiDong = true;
    skin->BSkill_BeiDong2 = nullptr;
    g = GuaiWuManager::GetGuaiWuByUser();
    EXPECT_EQ(g->GSkillList_BeiDong->size(), plain->GSkillList_BeiDong->size() + 4);
    EXPECT_TRUE(g->GSkillList_BeiDong2->empty());
}

TEST_F(GuaiWuUser, SameTemplateOnTwoPartsMerges) {
    // Two parts with the same passive yield one entry with the sum, 7 + 5 = 12.
    auto a = AddPart("皮", 0.0f);
    a->BSkill_BeiDongList->push_back(Passive("护甲提高&", 7));
    auto b = AddPart("壳", 0.0f);
    b->BSkill_BeiDongList->push_back(Passive("护甲提高&", 5));
    const auto g = GuaiWuManager::GetGuaiWuByUser();
    int count = 0;
    for (const auto& p : *g->GSkillList_BeiDong) {
        if (p->SkillName_base != "护甲提高&") continue;
        ++count;
        EXPECT_FLOAT_EQ(p->SValue, 12.0f);
    }
    EXPECT_EQ(count, 1);
    // The sum must be formed on a copy. If it were written into the part, the part's own value
    // would grow with each build.
    EXPECT_FLOAT_EQ(a->BSkill_BeiDongList->front()->SValue, 7.0f);
}

TEST_F(GuaiWuUser, PartValuesByType) {
    const auto before = GuaiWuManager::GetGuaiWuByUser();
    // Each part is rounded before it is added: 10.4 gives 10 and 2.5 gives 2, together 12. Adding
    // first would give 12.9 and so 13.
    AddPart("皮", 10.4f);
    AddPart("壳", 2.5f);      // to the even 2
    AddPart("眼睛", 3.5f);    // 4
    AddPart("心脏", 2.0f);
    AddPart("脚", 99.0f);     // the types without a value effect here
    AddPart("大脑", 99.0f);
    const auto g = GuaiWuManager::GetGuaiWuByUser();
    EXPECT_EQ(g->GFang_wuli, before->GFang_wuli + 12);
    EXPECT_EQ(g->GBaoJi, before->GBaoJi + 4);
    EXPECT_EQ(g->GQiLi_add, before->GQiLi_add + 2);
    // The 99 of the foot and the brain must not turn up in health or physical attack.
    EXPECT_EQ(g->GXue_max, before->GXue_max);
    EXPECT_EQ(g->GGong_wuli, before->GGong_wuli);
}

TEST_F(GuaiWuUser, TendonReplacesTheRegeneration) {
    // The heart's own value is 0, so the change in regeneration comes from its two passives alone.
    auto heart = AddPart("心脏", 0.0f);
    heart->BSkill_BeiDongList->push_back(Passive("生命恢复提高&", 500, "百分比"));
    heart->BSkill_BeiDongList->push_back(Passive("生命恢复量提高&", 4));
    const auto withBonus = GuaiWuManager::GetGuaiWuByUser();
    // The flat 4 is added first and the 500 per cent then makes the sum sixfold. In the other
    // order 1 × 6 + 4 would give only 10.
    EXPECT_EQ(withBonus->GXue_add, 30);  // (4 + 1) × 6
    // The tendon's value is chosen to bring the maximum health to exactly 5000, so the
    // regeneration has a known health to go with.
    AddPart("肌腱", static_cast<float>(5000 - withBonus->GXue_max));
    const auto g = GuaiWuManager::GetGuaiWuByUser();
    EXPECT_EQ(g->GXue_max, 5000);
    // The 30 earned through the passives is gone: the tendon sets the regeneration instead of
    // adding to it.
    EXPECT_EQ(g->GXue_add, 10);
}

TEST_F(GuaiWuUser, WarGodMultipliesWeaponParts) {
    const int base = GuaiWuManager::GetGuaiWuByUser()->GGong_wuli;
    AddPart("爪", 25.5f);
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser()->GGong_wuli, base + 26);  // 25.5 to the even 26
    // The ability works through its slot's part type, so a slot for spikes does nothing for a
    // fused claw.
    auto slot = SpiritSlot("尖刺", "战神附体");
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser()->GGong_wuli, base + 26);  // no spikes fused
    slot->BType = "爪";
    slot->BIsJiHuo = false;
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser()->GGong_wuli, base + 26);  // not lit
    slot->BIsJiHuo = true;
    // 25.5 × 1.5 is 38.25, giving 38. The factor comes before the rounding, as 26 × 1.5 would give
    // 39.
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser()->GGong_wuli, base + 38);  // 38.25
    // A lit slot counts only while its spirit is in use, so the bonus falls away again.
    CunDangManager::currQiHunList->front()->QIsUsing = false;
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser()->GGong_wuli, base + 26);
}

TEST_F(GuaiWuUser, ElementMasteryTurnsAFifthOfTheElementsPhysical) {
    Raise("火伤", 100);
    Raise("冰伤", 50);
    const auto before = GuaiWuManager::GetGuaiWuByUser();
    // A negative raise cancels the player's own nature attack, which leaves only fire and ice to
    // be converted.
    Raise("自然伤", -before->GGong_ziran);
    // The heart adds no value of its own; it is fused so that the slot has a matching part.
    AddPart("心脏", 0.0f);
    SpiritSlot("心脏", "元素掌握");
    const auto g = GuaiWuManager::GetGuaiWuByUser();
    // Confirms that no other element is left, since it would add to the physical share and spoil
    // the expected 30.
    ASSERT_EQ(g->GGong_ziran + g->GGong_an + g->GGong_ao, 0);
    EXPECT_EQ(g->GGong_huo, 100);
    EXPECT_EQ(g->GGong_bing, 50);
    // A fifth of 100 + 50 is 30. The two elements keep their full values, so this is a bonus and
    // not an exchange.
    EXPECT_EQ(g->GGong_wuli, before->GGong_wuli + 30);
}

TEST_F(GuaiWuUser, NoPlayerRecordNoCombatant) {
    // The missing record gives null and exactly one error line, unlike the fusion beast below,
    // whose failures are logged as Info.
    CunDangManager::currUserObj = nullptr;
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByUser(), nullptr);
    EXPECT_EQ(Count(eng::LogType::Error), 1);
}

TEST_F(GuaiWuUser, FusionBeastNeedsAGlandOfAKnownKind) {
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByRongHeShou(true), nullptr);
    EXPECT_TRUE(Logged(eng::LogType::Info, "创建融合兽时发现错误：未装备腺体"));
    AddPart("腺体", 0.0f, 0)->BName = "野猪腺体";  // in the bag only
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByRongHeShou(true), nullptr);

    // The word for gland stands at both ends of the name. The logged name "石头人" shows that both
    // are removed before the kind is looked up.
    AddPart("腺体", 0.0f)->BName = "腺体石头人腺体";
    EXPECT_EQ(GuaiWuManager::GetGuaiWuByRongHeShou(true), nullptr);
    EXPECT_TRUE(Logged(eng::LogType::Info, "创建融合兽时发现错误：根据怪物名称【石头人】获取基础怪物对象失败"));
    EXPECT_EQ(Count(eng::LogType::Error), 0);
}

TEST_F(GuaiWuUser, FusionBeastTierFollowsTheGlandsQuality) {
    auto gland = AddPart("腺体", 0.0f);
    // The name has a plain space in front and an ideographic space, written as UTF-8 bytes,
    // behind; both must be trimmed for "野猪" to be found.
    gland->BName = " 野猪腺体\xE3\x80\x80";
    // The gland's level 50 differs from the player's 20 so that the test can tell which of them
    // the beast takes.
    gland->BLevel = 50;
    gland->BPaiYiValue = 3;  // the gland's rejection is not looked at
    Player().ULevel = 20;
    struct Case { int pinZhi; const char* type; };
    // Qualities 1 to 5 each name a tier. The values just outside, 0 and 6, give an empty type, but
    // a beast is still built.
    for (const Case& c : {Case{1, "普通"}, Case{2, "银英"}, Case{3, "精英"}, Case{4, "首领"}, Case{5, "元帅"},
                          Case{0, ""}, Case{6, ""}}) {
        gland->BPinZhi = c.pinZhi;
        const auto beast = GuaiWuManager::GetGuaiWuByRongHeShou(true);
        ASSERT_NE(beast, nullptr) << c.pinZhi;
        EXPECT_EQ(beast->GType, c.type);
        EXPECT_EQ(beast->GName, "融合兽");
        EXPECT_EQ(beast->GName_base, "野猪");
        EXPECT_EQ(beast->GLevel, 20);
    }
    // No skills were chosen in this test, which is logged but does not prevent the build.
    EXPECT_TRUE(Logged(eng::LogType::Info, "创建融合兽时发现异常：融合兽技能集合为NULL"));
}

TEST_F(GuaiWuUser, FusionBeastSkillsOfFusedPartTypes) {
    // Only the gland is fused, so the choices for claw and tooth have no matching part at first.
    AddPart("腺体", 0.0f)->BName = "野猪腺体";
    Choose("爪", "被动", "连击提高&");
    Choose("牙", "主动", "撕咬");
    // Choices tied to the fused gland pass the part check, and their unknown names are then logged
    // and skipped without losing the beast.
    Choose("腺体", "被动", "没有的被动&");
    Choose("腺体", "主动", "没有的主动");
    // Passives are compared by their template name and actives by their name, so one helper serves
    // both lists.
    const auto has = [](const Ref<GuaiWu>& g, const std::string& name) {
        for (const auto& p : *g->GSkillList_BeiDong)
            if (p->SkillName_base == name) return true;
        for (const auto& a : *g->GSkillList_ZhuDong)
            if (a->SName == name) return true;
        return false;
    };
    // With false, only choices whose part type is fused are used.
    const auto fusedOnly = GuaiWuManager::GetGuaiWuByRongHeShou(false);
    ASSERT_NE(fusedOnly, nullptr);
    EXPECT_FALSE(has(fusedOnly, "连击提高&"));
    EXPECT_FALSE(has(fusedOnly, "撕咬"));
    EXPECT_TRUE(Logged(eng::LogType::Info, "创建融合兽时发现错误：根据被动技能名称【没有的被动&】创建技能失败"));
    EXPECT_TRUE(Logged(eng::LogType::Info, "创建融合兽时发现错误：根据主动技能名称【没有的主动】创建技能失败"));

    // With true, the part check is dropped and the claw and tooth skills both appear.
    const auto all = GuaiWuManager::GetGuaiWuByRongHeShou(true);
    EXPECT_TRUE(has(all, "连击提高&"));
    EXPECT_TRUE(has(all, "撕咬"));
    EXPECT_TRUE(has(all, "冲撞"));  // the kind's own skills too

    // Once a claw is fused, its chosen passive also passes the stricter check.
    AddPart("爪", 1.0f);
    EXPECT_TRUE(has(GuaiWuManager::GetGuaiWuByRongHeShou(false), "连击提高&"));
}

}  // namespace
}  // namespace guaiwutest
