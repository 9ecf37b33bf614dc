// Records behave as the game relies on: new ones are empty, and a plain copy is shallow.
#include <gtest/gtest.h>

#include "core/records/Records.h"

namespace {

TEST(RecordSharing, ANewRecordHasEveryReferenceNullEveryNumberZeroAndEveryBoolFalse) {
    const BuJian b;
    EXPECT_TRUE(b.Id.IsNull());
    EXPECT_EQ(b.BPinZhi, 0);
    EXPECT_EQ(b.BVal, 0.0f);
    EXPECT_FALSE(b.BIsKaiQiSkill);
    EXPECT_EQ(b.BSkill_BeiDongList, nullptr);
    EXPECT_EQ(b.BSkill_BeiDong2, nullptr);
    const FireModel::LiLianModel l;
    EXPECT_EQ(l.Dic_JiangLi, nullptr);
    EXPECT_EQ(l.Dic_NengLi, nullptr);
}

// A copy of a record shares its lists and nested records with the source, as the game's
// shallow clone does; its own numbers and texts are its own.
TEST(RecordSharing, APlainCopySharesListsAndNestedRecords) {
    User u;
    u.ULevel = 6;
    u.UCurrMap = "艾尔文森林";
    u.UGongMingList = NewList<Ref<User::UGongMing>>({New<User::UGongMing>()});
    u.UGameSetObj = New<User::UGameSet>();

    User copy = u;
    copy.ULevel = 7;
    copy.UCurrMap = "暮色森林";
    copy.UGongMingList->at(0)->GJingHunCount = 5;
    copy.UGongMingList->push_back(New<User::UGongMing>());
    copy.UGameSetObj->Vol_yinxiao = 9;

    EXPECT_EQ(u.ULevel, 6);
    EXPECT_EQ(u.UCurrMap, "艾尔文森林");
    EXPECT_EQ(u.UGongMingList->size(), 2u);
    EXPECT_EQ(u.UGongMingList->at(0)->GJingHunCount, 5);
    EXPECT_EQ(u.UGameSetObj->Vol_yinxiao, 9);

    FireModel::TanSuoModel run;
    run.CurrJiShaDicList = NewDict<int>();
    FireModel::TanSuoModel runCopy = run;
    (*runCopy.CurrJiShaDicList)["狼"] += 1;
    EXPECT_EQ(*run.CurrJiShaDicList->find("狼"), 1);
}

}  // namespace
