// Starting an exploration: the spirit's abilities on the player and the followers, and the
// launch of a new slot's point into scene "Fire_TanSuo" (or its refusal, which changes nothing).
#include <gtest/gtest.h>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "content/GuaiWuManager.h"
#include "core/core_test_support.h"
#include "runs/MapManager.h"
#include "runs/TanSuoLaunch.h"
#include "map_points_test_support.h"

namespace {

// Builds a bare monster holding just what the ability tests read. The active skill list is created
// empty, so ability code and tests can use it without a null check; GShanBi and GXue_add keep the
// defaults of a new GuaiWu, and the dodge values expected below count from a default of 0.
Ref<GuaiWu> Monster(const char* name, int xue, const char* tiXing = "中", const char* sort = "野兽") {
    auto g = New<GuaiWu>();
    g->GName = name;
    g->GLevel = 30;
    g->GType = "普通";
    g->GSort = sort;
    g->GTiXing = tiXing;
    g->GXue_max = xue;
    g->GSkillList_ZhuDong = NewList<Ref<Skill::Skill_ZhuDong>>();
    return g;
}

List<Str> Names(std::initializer_list<const char*> names) {
    auto l = NewList<Str>();
    for (const char* n : names) l->push_back(Str(n));
    return l;
}

// The helper multiplies the value by the share, rounds, then returns at least the minimum: 300 *
// 0.5 = 150 is raised to 200, while 1000 * 0.5 = 500 already exceeds it. The last two cases pass a
// minimum of 0 so that the rounding shows by itself. Of these, 12.5 is the one that tells
// half-to-even from half-up, because 3.5 gives 4 either way.
TEST(TanSuoJiaCheng, TheRoundedShareIsRaisedToItsMinimum) {
    EXPECT_EQ(TanSuoLaunch::GetJiaCheng_temp(300, 0.5f, 200), 200);
    EXPECT_EQ(TanSuoLaunch::GetJiaCheng_temp(1000, 0.5f, 200), 500);
    EXPECT_EQ(TanSuoLaunch::GetJiaCheng_temp(25, 0.5f, 0), 12) << "12.5 rounds to the even 12";
    EXPECT_EQ(TanSuoLaunch::GetJiaCheng_temp(35, 0.1f, 0), 4) << "3.5 rounds to the even 4";
}

// Whether an ability applies is decided by the monster's name: "莱索恩" is the player and another
// name counts as a follower. An ability name that is unknown must leave the monster as it was.
TEST(TanSuoJiaCheng, AbilitiesReachOnlyWhomTheyAreFor) {
    struct Case {
        const char* ability;
        const char* who;
        int xue;
        const char* tiXing;
        int xueAfter;
        int shanBiAfter;
    };
    // The first two rows follow the rounded share with its minimum: 300 gains 200 rather than 150,
    // and 1000 gains 500. For 同情弱者 the dodge gained depends on the body type and falls to nothing
    // for the largest, while hit points stay at 400.
    const Case cases[] = {
        {"可靠盟友", "灰狼", 300, "中", 500, 0},
        {"可靠盟友", "灰狼", 1000, "中", 1500, 0},
        {"可靠盟友", "莱索恩", 1000, "中", 1000, 0},  // an ally ability never reaches the player
        {"强悍生命", "莱索恩", 400, "中", 800, 0},
        {"强悍生命", "灰狼", 400, "中", 400, 0},  // nor a self ability a follower
        {"同情弱者", "灰狼", 400, "小", 400, 15},
        {"同情弱者", "灰狼", 400, "大", 400, 5},
        {"同情弱者", "灰狼", 400, "巨", 400, 0},
        {"不存在的能力", "灰狼", 400, "中", 400, 0},
    };
    for (const Case& c : cases) {
        // A fresh monster per case is needed, because ChuLiQiHunJiaCheng changes the object it is
        // given and the next row would start from raised values.
        const Ref<GuaiWu> g = Monster(c.who, c.xue, c.tiXing);
        TanSuoLaunch::ChuLiQiHunJiaCheng(g, Names({c.ability}));
        EXPECT_EQ(g->GXue_max, c.xueAfter) << c.ability << " on " << c.who << " " << c.xue;
        EXPECT_EQ(g->GShanBi, c.shanBiAfter) << c.ability << " on " << c.who << " " << c.tiXing;
    }
}

// The cooldown ability is the one here that works for the player and for followers alike. The two
// skills cover both outcomes: 1.5 - 2 would be -0.5 and stops at 0, and 5 - 2 gives 3.
TEST(TanSuoJiaCheng, CooldownsShortenByTwoNeverBelowZeroOnBothSides) {
    for (const char* who : {"莱索恩", "灰狼"}) {
        const Ref<GuaiWu> g = Monster(who, 400);
        for (float cd : {1.5f, 5.f}) {
            auto s = New<Skill::Skill_ZhuDong>();
            s->SCD = cd;
            g->GSkillList_ZhuDong->push_back(s);
        }
        TanSuoLaunch::ChuLiQiHunJiaCheng(g, Names({"暴风骤雨"}));
        EXPECT_FLOAT_EQ((*g->GSkillList_ZhuDong)[0]->SCD, 0.f) << who;
        EXPECT_FLOAT_EQ((*g->GSkillList_ZhuDong)[1]->SCD, 3.f) << who;
    }
}

// Regeneration has to be derived after the maximum has been raised: 400 doubles to 800, and
// GXue_add must match 800. An ability that adds regeneration itself comes on top of the base
// value, contributing as much as that base again but no less than 20.
TEST(TanSuoJiaCheng, RegenerationFollowsTheNewMaximum) {
    const Ref<GuaiWu> g = Monster("莱索恩", 400);
    TanSuoLaunch::ChuLiQiHunJiaCheng(g, Names({"强悍生命"}));
    EXPECT_EQ(g->GXue_add, GuaiWuManager::GetXue_addByMaxXue(800));
    const Ref<GuaiWu> h = Monster("莱索恩", 400);
    TanSuoLaunch::ChuLiQiHunJiaCheng(h, Names({"自然恢复"}));
    const int base = GuaiWuManager::GetXue_addByMaxXue(400);
    EXPECT_EQ(h->GXue_add, base + std::max(base, 20));
}

// A new slot standing in 艾尔文森林/明镜湖 with the catalogue loaded and a scene to launch into.
class Launch : public coretest::EngineTest {
protected:
    // The run scene is registered with an empty builder, since these tests check just which scene
    // becomes active. The map and region are looked up from the place where the new slot's user
    // stands, so the launch gets the same pair a player would have. A failed ASSERT here keeps the
    // test body from running on null objects.
    void SetUp() override {
        EngineTest::SetUp();
        engine().RegisterScene("Fire_TanSuo", [](eng::Scene&) {});
        BaseManager::LoadBaseMessage();
        const auto started = CunDangManager::LoadChuShiMessage("cundang1");
        ASSERT_TRUE(started.ok) << started.message;
        map_ = MapManager::GetMapByName(CunDangManager::currUserObj->UCurrMap);
        quYu_ = MapManager::GetOneQuYuObjByMapNameAndQuYuName(map_->MName, CunDangManager::currUserObj->UCurrQuYu);
        ASSERT_TRUE(quYu_);
    }
    // Saves the list straight away, so the file on disk matches memory before a launch and any
    // later difference comes from the launch. The returned object is the very one in the list,
    // which lets tests compare by identity.
    Ref<Map::TanSuoObj_Save> AddPoint(const char* name, const char* stage) {
        const Ref<Map::TanSuoObj_Save> p = maptest::MapPoint("艾尔文森林", "明镜湖", name);
        p->QGuanQiaName = stage;
        CunDangManager::currTanSuoList->push_back(p);
        MapManager::SaveTanSuoObj_SaveList();
        return p;
    }
    // Reads the raw JSON text instead of loading it, so a test sees what was really written and
    // not what is still held in memory.
    static std::string SavedPoints() {
        return ReadFile(eng::Files::DataDir() / "cundang1" / "currTanSuoList.json");
    }
    // Fuses a part of that type into the artifact.
    static void Fuse(const char* type) {
        // A fused part takes two linked records: the part itself, and a goods entry that refers to
        // it by id and has GPosition 1. The id is built from the type, so fusing one type twice in
        // a test would give two parts the same id.
        auto part = New<BuJian>();
        part->Id = std::string("part-") + type;
        part->BType = type;
        CunDangManager::currBuJianList->push_back(part);
        auto slot = New<Goods>();
        slot->GBuJianId = part->Id;
        slot->GPosition = 1;
        CunDangManager::currGoodsList->push_back(slot);
    }

    Ref<Map> map_;
    Ref<Map::QuYu> quYu_;
};

TEST_F(Launch, ARandomPointBuildsTheRunTakesThePointOutAndLoadsTheRunScene) {
    AddPoint("游荡的狼", "随机");
    const Ref<Map::TanSuoObj_Save> chosen = AddPoint("游荡的狼", "随机");
    auto work = New<Work>();
    work->Id = "w-family";
    work->WType = "其它";
    work->WState = "未完成";
    work->WJiShaList = NewList<Ref<Work::JiShaModel>>();
    auto kill = New<Work::JiShaModel>();
    // The "类别|" prefix asks for a whole family instead of one named monster. The launch splits it:
    // Type becomes 怪物类别 and Name becomes 野兽, while GName_work keeps the full text so that kills
    // can be matched to the task again.
    kill->GuaiWuName = "类别|野兽";
    work->WJiShaList->push_back(kill);
    CunDangManager::currWorkList->push_back(work);

    const TanSuoLaunch::Outcome o = TanSuoLaunch::BeginTanSuo(chosen, map_, quYu_);
    ASSERT_TRUE(o.ok) << o.refusal;
    const auto& run = CunDangManager::currTanSuoModel_temp;
    ASSERT_TRUE(run);
    EXPECT_EQ(run->CurrFireModelObj->FGuaiWuObj->GName, "莱索恩");
    EXPECT_EQ(run->CurrFireModelObj->FType, "我");
    EXPECT_FALSE(run->CurrFireModelRongHeShou) << "no gland is fused";
    EXPECT_EQ(run->CurrGuanQiaObj->GuanQiaRecordList->size(), 2u);
    EXPECT_NE(run->CurrTanSuoObj_Save, chosen) << "the run holds a copy";
    EXPECT_EQ(run->CurrTanSuoObj_Save->TName, "游荡的狼");
    ASSERT_TRUE(run->CurrWorkJiShaList && !run->CurrWorkJiShaList->empty());
    // The task was pushed last, so its counter is expected at the back, whatever tasks a new slot
    // brings along.
    const auto& family = run->CurrWorkJiShaList->back();
    EXPECT_EQ(family->WorkId, "w-family");
    EXPECT_EQ(family->Type, "怪物类别");
    EXPECT_EQ(family->Name, "野兽");
    EXPECT_EQ(family->GName_work, "类别|野兽");
    // These six lists are only required to exist; the three dictionaries that follow must exist
    // and be empty.
    ASSERT_TRUE(run->CurrGoodsList && run->CurrBuJianList && run->CurrBuffList && run->CurrXiaoXiList &&
                run->CurrShangHaiTongJiModelList && run->CurrKeShouFuGuaiWuList);
    EXPECT_TRUE(run->CurrJiShaDicList && run->CurrJiShaDicList->empty());
    EXPECT_TRUE(run->CurrJingHunDicList && run->CurrJingHunDicList->empty());
    EXPECT_TRUE(run->CurrSuiCongJingYanDicList && run->CurrSuiCongJingYanDicList->empty());

    EXPECT_EQ(CunDangManager::currTanSuoList->size(), 1u);
    // The point is matched by its content and not by identity. The second of two equal points was
    // launched, yet the first is removed, so the chosen object itself is what remains.
    EXPECT_EQ(CunDangManager::currTanSuoList->front(), chosen) << "the first of the equal points leaves";
    const std::string saved = SavedPoints();
    // Equal first and last positions mean the name does not occur twice, so one of the two saved
    // entries has left the file as well.
    EXPECT_EQ(saved.find("游荡的狼"), saved.rfind("游荡的狼")) << saved;
    EXPECT_EQ(CunDangManager::currMainXiaoXiList->front(), "开始探索目标<color=#FF5151>游荡的狼</color>");
    // The scene change is carried out on the next tick, so the active scene can be checked only
    // after one.
    engine().Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(eng::ActiveSceneName(), "Fire_TanSuo");
}

TEST_F(Launch, AStageThatDoesNotExistIsRefusedAndNothingChanges) {
    const Ref<Map::TanSuoObj_Save> p = AddPoint("失落的地宫", "不存在的副本");
    // A marker run is put in place beforehand, so the test can tell that a refusal keeps the
    // existing run instead of clearing or replacing it.
    const auto before = New<FireModel::TanSuoModel>();
    CunDangManager::currTanSuoModel_temp = before;
    const std::string savedBefore = SavedPoints();

    const TanSuoLaunch::Outcome o = TanSuoLaunch::BeginTanSuo(p, map_, quYu_);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.refusal, "当前副本还没开放！");
    EXPECT_EQ(CunDangManager::currTanSuoModel_temp, before);
    EXPECT_EQ(CunDangManager::currTanSuoList->size(), 1u);
    EXPECT_EQ(SavedPoints(), savedBefore);
    // The tick would carry out a queued scene change; still being in "Main" shows that none was
    // requested.
    engine().Tick(eng::kHeadlessFrameUs);
    EXPECT_EQ(eng::ActiveSceneName(), "Main");
}

// The listed wolf has the same name as the scroll's target, so removing by target name would
// wrongly take it out. The log line drops the "传送卷轴-" prefix and shows the target alone.
TEST_F(Launch, ATeleportScrollPointIsInNoListAndTheListStays) {
    AddPoint("游荡的狼", "随机");
    auto scroll = New<Map::TanSuoObj_Save>();
    scroll->TMapName = TanSuoLaunch::kWeiZhiMap;
    scroll->TQuYuName = quYu_->QName;
    scroll->TType = "副本";
    scroll->TName = "传送卷轴-游荡的狼";
    scroll->QGuanQiaName = "死亡矿井";
    ASSERT_TRUE(TanSuoLaunch::BeginTanSuo(scroll, map_, quYu_).ok);
    EXPECT_EQ(CunDangManager::currTanSuoList->size(), 1u);
    EXPECT_EQ(CunDangManager::currMainXiaoXiList->front(), "开始探索目标<color=#FF5151>游荡的狼</color>");
}

// An ability counts when its slot is lit and a part of the slot's type is fused. The four slots
// cover a duplicate, a missing part and an unlit slot, which leaves one name.
TEST_F(Launch, AnAbilityOfTwoLitSlotsCountsOnceAndOneWithoutItsPartNotAtAll) {
    auto spirit = New<QiHun>();
    spirit->Id = "q1";
    spirit->QIsUsing = true;
    spirit->QBuJianList = NewList<Ref<QiHun::QiHunBuJian>>();
    auto slot = [&](const char* type, bool lit, const char* ability) {
        auto s = New<QiHun::QiHunBuJian>();
        s->BType = type;
        s->BIsJiHuo = lit;
        s->BNengLiObj = New<QiHun::QiHunNengLi>();
        s->BNengLiObj->NName = ability;
        spirit->QBuJianList->push_back(s);
    };
    slot("眼睛", true, "强悍生命");
    slot("爪", true, "强悍生命");
    slot("心脏", true, "力量掌控");   // no heart is fused
    slot("眼睛", false, "飘忽不定");  // not lit
    CunDangManager::currQiHunList = NewList<Ref<QiHun>>();
    CunDangManager::currQiHunList->push_back(spirit);
    Fuse("眼睛");
    Fuse("爪");

    const List<Str> names = TanSuoLaunch::GetNengLiNameList();
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, std::vector<Str>{Str("强悍生命")});

    // A player model built without the spirit's abilities is the baseline. Comparing with twice
    // its maximum catches both a missing ability and one applied once per slot.
    const Ref<GuaiWu> plain = GuaiWuManager::GetGuaiWuByUser();
    std::string refusal;
    const auto run = TanSuoLaunch::CreateTanSuoModel(AddPoint("游荡的狼", "随机"), map_, quYu_, refusal);
    ASSERT_TRUE(run) << refusal;
    EXPECT_EQ(run->CurrFireModelObj->FGuaiWuObj->GXue_max, 2 * plain->GXue_max) << "doubled once, not twice";
    // The spirit list is static and outlives the fixture, so it is reset to keep this spirit out
    // of later tests.
    CunDangManager::currQiHunList = nullptr;
}

}  // namespace
