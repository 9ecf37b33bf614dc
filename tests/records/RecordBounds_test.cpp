// A slot file is read with its numbers and lists kept to what play can make; the same text read
// as a plain record keeps every value.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/records/RecordJson.h"
#include "core/records/Records.h"

namespace {

// Every bound a record names is one of its whole-number fields, and a range.
template <class R>
void ExpectBoundsNameIntFields(const char* record) {
    // A default record is enough, since only the names and types of its fields are looked at.
    R r;
    for (const rec::IntBound& b : R::kBounds) {
        bool found = false;
        // The visitor is generic, so each field arrives with its own type. A bound matches only if
        // the name is equal and that type is exactly int; a misspelt name or a field of another
        // type leaves found false.
        R::VisitFields(r, [&](const char* name, auto& field) {
            found |= std::string_view(name) == b.field && std::is_same_v<std::decay_t<decltype(field)>, int>;
        });
        EXPECT_TRUE(found) << record << " has no int field " << b.field;
        EXPECT_LE(b.min, b.max) << record << "." << b.field;
    }
}

// The records are listed by hand, so a record that gains bounds has to be added here to be
// checked.
TEST(RecordBounds, EveryBoundNamesAWholeNumberFieldOfItsRecord) {
    ExpectBoundsNameIntFields<User>("User");
    ExpectBoundsNameIntFields<User::UGongMing>("UGongMing");
    ExpectBoundsNameIntFields<User::UTiShengValue>("UTiShengValue");
    ExpectBoundsNameIntFields<User::UGuaiWuModel>("UGuaiWuModel");
    ExpectBoundsNameIntFields<User::UChuanSong>("UChuanSong");
    ExpectBoundsNameIntFields<GuaiWu>("GuaiWu");
    ExpectBoundsNameIntFields<Goods>("Goods");
    ExpectBoundsNameIntFields<Work>("Work");
    ExpectBoundsNameIntFields<Work::GoodsNeedModel>("GoodsNeedModel");
    ExpectBoundsNameIntFields<Work::JiShaModel>("JiShaModel");
    ExpectBoundsNameIntFields<Map::TanSuoObj_Save>("TanSuoObj_Save");
    ExpectBoundsNameIntFields<TimerData::SaveJiShi>("SaveJiShi");
}

// Out-of-range values meet one of two fates. Fields with a clamping bound are pulled to the
// nearest limit and their paths reported; others make the whole read fail with an error naming the
// field. The same int maximum is clamped in UHunLiCount but refused in ULevel.
TEST(RecordBounds, ASlotFileClampsBoundCountsAndRefusesWhatNoPlayMakes) {
    // Bounds also apply inside nested records: -4 becomes 0, the level 999999999 becomes 60 and -1
    // becomes 0, while 77 is within range and stays unreported.
    const auto clamped = rec::FromSlotJson<List<Ref<User::UGuaiWuModel>>>(
        "[{\"LiLianBi\":-4,\"GuaiWuObj\":{\"GLevel\":999999999,\"GJingYan\":-1,\"GXue_max\":77}}]");
    ASSERT_TRUE(clamped) << clamped.error();
    const auto& f = *clamped.value()->at(0);
    EXPECT_EQ(f.LiLianBi, 0);
    EXPECT_EQ(f.GuaiWuObj->GLevel, 60);
    EXPECT_EQ(f.GuaiWuObj->GJingYan, 0);
    EXPECT_EQ(f.GuaiWuObj->GXue_max, 77);
    // The nested fields are reported before LiLianBi although the text has LiLianBi first, so this
    // order does not follow the input.
    EXPECT_EQ(clamped.clamped(), (std::vector<std::string>{"[0].GuaiWuObj.GLevel", "[0].GuaiWuObj.GJingYan", "[0].LiLianBi"}));
    // A field with its own bound is held to that one alone.
    const auto wide = rec::FromSlotJson<List<Ref<TimerData::SaveJiShi>>>("[{\"SMinutes\":2147483647}]");
    ASSERT_TRUE(wide) << wide.error();
    EXPECT_EQ(wide.value()->at(0)->SMinutes, 2147483647);
    // The lower end of the same level bound: -5 is raised to 1, not to 0.
    const auto low = rec::FromSlotJson<List<Ref<User::UGuaiWuModel>>>("[{\"GuaiWuObj\":{\"GLevel\":-5}}]");
    ASSERT_TRUE(low) << low.error();
    EXPECT_EQ(low.value()->at(0)->GuaiWuObj->GLevel, 1);
    // A count the game's held sums left at the int maximum reads again, at the bound.
    const auto grown = rec::FromSlotJson<Ref<User>>("{\"UHunLiCount\":2147483647,\"UMingWang\":-2147483648}");
    ASSERT_TRUE(grown) << grown.error();
    EXPECT_EQ(grown.value()->UHunLiCount, rec::kSavedIntMax);
    EXPECT_EQ(grown.value()->UMingWang, 0);

    // The first two cases break the bound of ULevel itself. The third field is refused by the
    // general number limit, and its message carries the full path through the nested object.
    const struct { const char* what; std::string text; const char* says; } refused[] = {
        {"level below the first", "{\"ULevel\":0}", "ULevel: 0 is beyond 1..1000000000"},
        {"level at the int maximum", "{\"ULevel\":2147483647}", "ULevel: 2147483647 is beyond 1..1000000000"},
        {"int maximum anywhere", "{\"UGameSetObj\":{\"Vol_yinxiao\":2147483647}}", "UGameSetObj.Vol_yinxiao: a number beyond"},
    };
    for (const auto& c : refused) {
        const auto r = rec::FromSlotJson<Ref<User>>(c.text);
        EXPECT_FALSE(r) << c.what;
        EXPECT_NE(r.error().find(c.says), std::string::npos) << c.what << ": " << r.error();
        // The plain reader keeps the value: the bounds belong to slot files alone.
        EXPECT_TRUE(rec::FromJson<Ref<User>>(c.text)) << c.what;
    }
    // The non-finite values are quoted because JSON has no number literal for them. The slot
    // reader refuses them along with magnitudes of 1e10, while the plain reader takes all five;
    // -1e9 is still accepted from a slot.
    for (const char* f : {"\"NaN\"", "\"Infinity\"", "\"-Infinity\"", "1e10", "-1e10"}) {
        const std::string text = std::string("{\"BVal\":") + f + "}";
        EXPECT_FALSE(rec::FromSlotJson<Ref<BuJian>>(text)) << f;
        EXPECT_TRUE(rec::FromJson<Ref<BuJian>>(text)) << f;
    }
    EXPECT_TRUE(rec::FromSlotJson<Ref<BuJian>>("{\"BVal\":-1e9}"));
}

TEST(RecordBounds, ASlotListOrDictionaryBeyondItsEntryLimitIsRefused) {
    // Builds an array of n nulls, the shortest valid entries: n = 3 gives [null,null,null].
    auto list = [](std::size_t n) {
        std::string t = "[";
        for (std::size_t i = 0; i < n; ++i) t += i ? ",null" : "null";
        return t + "]";
    };
    // The limit is inclusive, so a list of exactly that size is read and one more entry is
    // refused. The plain reader takes the longer list.
    EXPECT_TRUE(rec::FromSlotJson<List<Ref<Goods>>>(list(rec::kMaxSavedListItems)));
    const auto over = rec::FromSlotJson<List<Ref<Goods>>>(list(rec::kMaxSavedListItems + 1));
    EXPECT_FALSE(over);
    EXPECT_NE(over.error().find("more members than the reader takes"), std::string::npos) << over.error();
    EXPECT_TRUE(rec::FromJson<List<Ref<Goods>>>(list(rec::kMaxSavedListItems + 1)));

    std::string dict = "{\"CurrJiShaDicList\":{";
    // The loop runs up to and including the limit, which makes one member too many. Each key is
    // its own number, so the members stay distinct and none can be merged away as a duplicate.
    for (std::size_t i = 0; i <= rec::kMaxSavedListItems; ++i) dict += (i ? ",\"" : "\"") + std::to_string(i) + "\":1";
    dict += "}}";
    EXPECT_FALSE(rec::FromSlotJson<Ref<FireModel::TanSuoModel>>(dict));
}

}  // namespace
