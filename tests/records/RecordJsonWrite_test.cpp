// The writer, byte for byte: key order, nulls, numbers, strings, and refusing to write nothing.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/records/RecordJson.h"
#include "core/records/Records.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

// Fields at their defaults are written too, never left out. The order is part of the expected
// bytes, though the reader accepts keys in any order.
TEST(RecordJsonWrite, NewUserHasEveryKeyInOrderWithItsNulls) {
    EXPECT_EQ(rec::WriteJson(New<User>()),
              "{\"UJuQingJinDu\":0,\"ULevel\":0,\"UJingYan_curr\":0,\"UMingWang\":0,\"UNengLiang_curr\":0,"
              "\"UCurrMap\":null,\"UCurrQuYu\":null,\"UHunLiCount\":0,\"UJieSuoBuJianList\":null,"
              "\"UGongMingList\":null,\"UGameSetObj\":null,\"UChuanSongList\":null,"
              "\"URongHeShouBuJianList\":null,\"USuiCongFangAnList\":null,\"UCurrSuiCongFangName\":null,"
              "\"UTiShengList\":null,\"UTimeClose\":null,\"UJinGuZhiLiSort\":null}");
}

// The numbers here are ints and print as 0. A field changed to float would print as 0.0 and fail
// this comparison, as would a renamed, moved or added field.
TEST(RecordJsonWrite, NewGuaiWuHasEveryKeyInOrderWithItsNulls) {
    EXPECT_EQ(rec::WriteJson(New<GuaiWu>()),
              "{\"Id\":null,\"GLevel\":0,\"GJingYan\":0,\"GType\":null,\"GSort\":null,\"GName\":null,"
              "\"GName_base\":null,\"GXue_max\":0,\"GXue_add\":0,\"GTiXing\":null,\"GQiLi_add\":0,"
              "\"GGong_wuli\":0,\"GGong_ziran\":0,\"GGong_an\":0,\"GGong_huo\":0,\"GGong_bing\":0,"
              "\"GGong_ao\":0,\"GGong_shensheng\":0,\"GFang_wuli\":0,\"GFang_ziran\":0,\"GFang_an\":0,"
              "\"GFang_huo\":0,\"GFang_bing\":0,\"GFang_ao\":0,\"GFang_baoji\":0,\"GBaoJi\":0,"
              "\"GBaoJiShangHai\":0,\"GLianJi\":0,\"GZhuiJi\":0,\"GJiHui\":0,\"GMuBiaoEWai\":0,"
              "\"GFanShang\":0,\"GGeDang\":0,\"GShanBi\":0,\"GBuJian_DiaoLuo\":null,"
              "\"GSkillList_BeiDong\":null,\"GSkillList_ZhuDong\":null,\"GSkillList_BeiDong2\":null}");
}

// Empty lists, empty texts, nested records and a part's bag entry as the slot files hold them.
TEST(RecordJsonWrite, FilledRecordsKeepEmptyApartFromNull) {
    // Only some fields are set, so set and unset ones stand side by side: UGongMingList is an
    // empty list and writes [], while UChuanSongList was never made and writes null. UTimeClose
    // and UCurrQuYu show the same difference for texts.
    auto u = New<User>();
    u->ULevel = 6;
    u->UCurrMap = "艾尔文森林";
    u->UTimeClose = "";
    u->UJieSuoBuJianList = NewList<Ref<User::BuJianJiHuoModel>>();
    auto brain = New<User::BuJianJiHuoModel>();
    brain->BType = "大脑";
    brain->IsJieSuo = true;
    u->UJieSuoBuJianList->push_back(brain);
    u->UGongMingList = NewList<Ref<User::UGongMing>>();
    // The nested record has to be made first, because a new User holds a null pointer here and the
    // next statement assigns through it.
    u->UGameSetObj = New<User::UGameSet>();
    *u->UGameSetObj = {5, 3, 70, 95, Str("关闭")};
    EXPECT_EQ(rec::WriteJson(u),
              "{\"UJuQingJinDu\":0,\"ULevel\":6,\"UJingYan_curr\":0,\"UMingWang\":0,\"UNengLiang_curr\":0,"
              "\"UCurrMap\":\"艾尔文森林\",\"UCurrQuYu\":null,\"UHunLiCount\":0,"
              "\"UJieSuoBuJianList\":[{\"BType\":\"大脑\",\"IsJieSuo\":true}],\"UGongMingList\":[],"
              "\"UGameSetObj\":{\"Vol_yinxiao\":5,\"Vol_background\":3,\"Value_KaiQiLingXia\":70,"
              "\"Value_GuanBiLingXia\":95,\"Value_AutoTanSuo\":\"关闭\"},\"UChuanSongList\":null,"
              "\"URongHeShouBuJianList\":null,\"USuiCongFangAnList\":null,\"UCurrSuiCongFangName\":null,"
              "\"UTiShengList\":null,\"UTimeClose\":\"\",\"UJinGuZhiLiSort\":null}");

    // The entry below is filled by position, so its values must follow the order in which Goods
    // declares its fields. The last one, a null Str, comes out as "GDesc":null.
    auto bag = NewList<Ref<Goods>>();
    auto entry = New<Goods>();
    *entry = {Str("g-1"), Str("部件"), Str("大脑"), Str("狼大脑"), 12, Str("b-1"), 1, 1, Str(nullptr)};
    bag->push_back(entry);
    EXPECT_EQ(rec::WriteJson(bag),
              "[{\"GId\":\"g-1\",\"GSort\":\"部件\",\"GName_base\":\"大脑\",\"GName\":\"狼大脑\",\"GLevel\":12,"
              "\"GBuJianId\":\"b-1\",\"GCount\":1,\"GPosition\":1,\"GDesc\":null}]");
}

// The text has the fewest digits that still read back to the same float. 1.2999999f and 1.3f are
// the same float, so 1.3 is written, while 36.399998f and 36.4f are neighbours and stay apart.
// 123456789.0f is stored as 123456792; the digits 12345679 are enough to find it again, and a zero
// fills the last place. The table has plain notation from 0.0001 to 100000000.0 and an exponent at
// 1E-05 and 1E+09.
TEST(RecordJsonWrite, FloatsAreShortestRoundTripTextWithPointZeroOnWholeValues) {
    const struct { float v; const char* text; } table[] = {
        {0.1f, "0.1"}, {5.0f, "5.0"}, {36.399998f, "36.399998"}, {36.4f, "36.4"},
        {1e-3f, "0.001"}, {123456.7f, "123456.7"}, {-0.5f, "-0.5"}, {0.0f, "0.0"}, {-0.0f, "-0.0"},
        {1.2999999f, "1.3"}, {3.333333f, "3.333333"}, {120.0f, "120.0"}, {-60.0f, "-60.0"},
        {1e-4f, "0.0001"}, {1e-5f, "1E-05"}, {1.5e-5f, "1.5E-05"}, {1.4e-45f, "1E-45"},
        {1e8f, "100000000.0"}, {123456789.0f, "123456790.0"}, {1e9f, "1E+09"},
        {3.4028235e38f, "3.4028235E+38"}, {16777216.0f, "16777216.0"},
    };
    for (const auto& row : table) EXPECT_EQ(rec::WriteJson(row.v), row.text) << row.text;
}

// Doubles stay in plain notation for longer, up to 1e16 in this table, with an exponent at 1e17;
// at the small end 1e-5 switches just as for floats. Exponents have at least two digits, and
// -2.5E-300 shows that a third is written when needed. 0.1 + 0.2 needs 17 digits, as it is not the
// double nearest to 0.3.
TEST(RecordJsonWrite, DoublesUseTheSameFormWithTheirOwnPrecision) {
    const struct { double v; const char* text; } table[] = {
        {0.1, "0.1"}, {5.0, "5.0"}, {0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3.0, "0.3333333333333333"},
        {1e16, "10000000000000000.0"}, {1e17, "1E+17"}, {1e-5, "1E-05"}, {-2.5e-300, "-2.5E-300"},
    };
    for (const auto& row : table) EXPECT_EQ(rec::WriteJson(row.v), row.text) << row.text;
}

// Every float and double text reads back to the very same bits (checked over many patterns).
TEST(RecordJsonWrite, EveryFloatTextReadsBackToTheSameBits) {
    // The fixed seed gives the same patterns in each run, so a failure can be repeated. The
    // multiplication is meant to wrap, which is well defined for unsigned integers.
    std::uint64_t seed = 12345;
    auto next = [&] { seed = seed * 6364136223846793005ULL + 1442695040888963407ULL; return seed; };
    eng::json::Value v;
    std::string err;
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t r = next();
        // The float comes from the upper half of the number, since the low bits of a generator of
        // this kind repeat after short periods.
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(r >> 32));
        const double d = std::bit_cast<double>(r);
        if (std::isnan(f) || std::isnan(d)) continue;
        float fb = 0;
        ASSERT_TRUE(eng::json::Parse(rec::WriteJson(f), v, err) && eng::json::ToFloat(v, fb)) << f;
        // Compares bits, not values, because -0.0 == 0.0 holds and would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(fb), std::bit_cast<std::uint32_t>(f)) << rec::WriteJson(f);
        double db = 0;
        ASSERT_TRUE(eng::json::Parse(rec::WriteJson(d), v, err) && eng::json::ToDouble(v, db)) << d;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(db), std::bit_cast<std::uint64_t>(d)) << rec::WriteJson(d);
    }
}

// JSON has no number for these values, so they go out as quoted words. The reader takes the words
// back for float and double fields, but not just any string: a quoted "1.5" is refused.
TEST(RecordJsonWrite, NonFiniteNumbersAreWrittenAsStringsAndReadBack) {
    auto c = New<ComModel>();
    c->Value_float = std::numeric_limits<float>::quiet_NaN();
    c->Value_double = -std::numeric_limits<double>::infinity();
    const std::string text = rec::WriteJson(c);
    EXPECT_NE(text.find("\"Value_float\":\"NaN\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Value_double\":\"-Infinity\""), std::string::npos) << text;
    EXPECT_EQ(rec::WriteJson(std::numeric_limits<float>::infinity()), "\"Infinity\"");

    const auto back = rec::FromJson<Ref<ComModel>>(text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_TRUE(std::isnan(back.value()->Value_float));
    EXPECT_EQ(back.value()->Value_double, -std::numeric_limits<double>::infinity());
    // NaN never equals itself, so the two records are compared through their text.
    EXPECT_EQ(rec::WriteJson(back.value()), text);
}

// The line separators U+0085, U+2028 and U+2029 are escaped along with the control characters, but
// DEL, the slash and angle brackets stay raw. A broken text is repaired, not refused: FF becomes
// one U+FFFD, and the cut pair E8 8B becomes two. The reader would turn down a whole file for such
// raw bytes.
TEST(RecordJsonWrite, TextsStayRawUtf8AndOnlyQuotesBackslashesAndControlsAreEscaped) {
    const struct { std::string in; std::string out; } table[] = {
        {"苍澜灵匣 <color=#FF4500>狼大脑</color>", "\"苍澜灵匣 <color=#FF4500>狼大脑</color>\""},
        {"说\"你好\"\\路径/", "\"说\\\"你好\\\"\\\\路径/\""},
        {"一\n二\t三\r\b\f", "\"一\\n二\\t三\\r\\b\\f\""},
        {std::string("a\x01z\x1f", 4) + std::string(1, '\0'), "\"a\\u0001z\\u001f\\u0000\""},
        {"\xC2\x85|\xE2\x80\xA8|\xE2\x80\xA9|\x7F", "\"\\u0085|\\u2028|\\u2029|\x7F\""},
        {"坏\xFF字\xE8\x8B", "\"坏\xEF\xBF\xBD字\xEF\xBF\xBD\xEF\xBF\xBD\""},  // not UTF-8: U+FFFD per byte
    };
    for (const auto& row : table) EXPECT_EQ(rec::WriteJson(Str(row.in)), row.out);
    EXPECT_EQ(rec::WriteJson(Str(nullptr)), "null");
    EXPECT_EQ(rec::WriteJson(Str("")), "\"\"");
}

// Setting an existing key keeps its place, so the first key stays in front with 4 instead of 3.
// Keys are escaped like any text. A dictionary without entries writes {}, but one that was never
// made writes null.
TEST(RecordJsonWrite, DictionariesKeepInsertionOrder) {
    auto d = NewDict<int>();
    d->Set("狼", 3);
    d->Set("野猪", 1);
    d->Set("a\"b", 2);
    d->Set("狼", 4);  // overwrites in place
    EXPECT_EQ(rec::WriteJson(d), "{\"狼\":4,\"野猪\":1,\"a\\\"b\":2}");
    EXPECT_EQ(rec::WriteJson(NewDict<Str>()), "{}");
    EXPECT_EQ(rec::WriteJson(StrDict{}), "null");
}

// WriteJson turns a null dictionary or text into null, but ToJson gives no result for a null
// record or list and logs an error. The log is cleared first so that only the lines of these two
// calls are counted.
TEST(RecordJsonWrite, WritingNothingIsRefusedWithAnErrorLine) {
    eng::Log::ClearRecent();
    EXPECT_FALSE(rec::ToJson(Ref<User>{}).has_value());
    EXPECT_FALSE(rec::ToJson(List<Ref<Goods>>{}).has_value());
    int errors = 0;
    for (const auto& [type, line] : eng::Log::Recent()) errors += type == eng::LogType::Error;
    EXPECT_EQ(errors, 2);

    // An empty list and a new record are real content and are written. The "?" stands in for a
    // missing result, so a refusal would show up as a failed comparison.
    auto empty = NewList<Ref<Goods>>();
    EXPECT_EQ(rec::ToJson(empty).value_or("?"), "[]");
    EXPECT_EQ(rec::ToJson(New<Work::JiShaModel>()).value_or("?"),
              "{\"GuaiWuName\":null,\"CountNeed\":0,\"CountDone\":0}");
}

}  // namespace
