// Every record type, every field filled, survives write, read, write with identical bytes,
// alone and as the list a slot file holds.
#include <gtest/gtest.h>

#include <string>

#include "RecordFill.h"
#include "core/records/RecordJson.h"
#include "core/records/Records.h"

namespace {

template <class R>
class RecordRoundTrip : public ::testing::Test {};

using SavedAndRunRecords = ::testing::Types<
    // the records of the slot files
    User, User::UGuaiWuModel, Map::TanSuoObj_Save, BuJian, Goods, Goods::Goods_SuiCong, Work, QiHun,
    TimerData::SaveJiShi,
    // content rows and run records go through the same codec
    GuaiWu::GuaiWu_Base, Skill::Skill_BeiDong_Base, Goods::Goods_Base, Goods::Goods_ZhiZao,
    Goods::Goods_SuiCong_Base, Map, GuanQiaModel, JuQing, FireModel, FireModel::TanSuoModel,
    FireModel::FireJieSuanModel, ComModel, ComModel::KeyValueModel, ShenQiQiangHua, TimerData, Skill>;
TYPED_TEST_SUITE(RecordRoundTrip, SavedAndRunRecords);

TYPED_TEST(RecordRoundTrip, WriteReadWriteGivesIdenticalBytes) {
    const auto filled = testfill::Filled<TypeParam>();
    const std::string text = rec::WriteJson(filled);
    const auto back = rec::FromJson<Ref<TypeParam>>(text);
    ASSERT_TRUE(back) << back.error() << "\n" << text;
    EXPECT_EQ(rec::WriteJson(back.value()), text);

    auto list = NewList<Ref<TypeParam>>({filled, New<TypeParam>(), testfill::Filled<TypeParam>()});
    const std::string listText = rec::WriteJson(list);
    const auto listBack = rec::FromJson<List<Ref<TypeParam>>>(std::string(eng::json::kUtf8Bom) + listText);
    ASSERT_TRUE(listBack) << listBack.error();
    EXPECT_EQ(rec::WriteJson(listBack.value()), listText);
}

// A follower as the battle saves it: a full monster with its passives and active skills, a
// skill still cooling down and its states, its trial bosses and bought raises.
TEST(RecordRoundTrip, AFollowerSurvivesWriteReadWrite) {
    auto follower = testfill::Filled<User::UGuaiWuModel>();
    auto& monster = *follower->GuaiWuObj;
    monster.GName = "森林狼";
    auto& skill = *monster.GSkillList_ZhuDong->at(0);
    skill.SName = "撕咬";
    skill.SCD = 3.333333f;
    skill.SCDTime_curr = 2.5f;
    skill.SZhaoHuan_str = nullptr;
    skill.SState_list->at(0)->StateName = "流血";
    skill.SState_list->at(0)->StateVal = 0.8f;
    monster.GSkillList_BeiDong->at(0)->SkillName = "生命恢复提高36.4%";
    monster.GSkillList_BeiDong->at(0)->SValue = 36.399998f;
    monster.GSkillList_BeiDong2 = NewList<Ref<Skill::Skill_BeiDong>>();

    const std::string text = rec::WriteJson(NewList<Ref<User::UGuaiWuModel>>({follower}));
    const auto back = rec::FromJson<List<Ref<User::UGuaiWuModel>>>(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(rec::WriteJson(back.value()), text);

    const GuaiWu& read = *back.value()->at(0)->GuaiWuObj;
    EXPECT_EQ(read.GName, "森林狼");
    EXPECT_EQ(read.Id, monster.Id);
    EXPECT_EQ(read.GSkillList_ZhuDong->at(0)->SCDTime_curr, 2.5f);
    EXPECT_EQ(read.GSkillList_ZhuDong->at(0)->SCD, 3.333333f);
    EXPECT_TRUE(read.GSkillList_ZhuDong->at(0)->SZhaoHuan_str.IsNull());
    EXPECT_EQ(read.GSkillList_ZhuDong->at(0)->SState_list->at(0)->StateName, "流血");
    EXPECT_EQ(read.GSkillList_BeiDong->at(0)->SValue, 36.399998f);
    EXPECT_TRUE(read.GSkillList_BeiDong2 && read.GSkillList_BeiDong2->empty());
    EXPECT_NE(text.find("\"SCDTime_curr\":2.5,"), std::string::npos);
}

}  // namespace
