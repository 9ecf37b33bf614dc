// The reader: tolerant of layout, strict about types, all or nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/records/RecordJson.h"
#include "core/records/Records.h"
#include "engine/Json.h"

namespace {

// Serves as both input and expected output, so it has to stay exactly what the writer produces: no
// whitespace, every key present and in the writer's order. It holds the three states that must not
// blur into each other: a null list (UChuanSongList), an empty list (UGongMingList) and an empty
// text (UTimeClose).
const std::string kUserText =
    "{\"UJuQingJinDu\":1,\"ULevel\":6,\"UJingYan_curr\":0,\"UMingWang\":0,\"UNengLiang_curr\":100,"
    "\"UCurrMap\":\"艾尔文森林\",\"UCurrQuYu\":\"明镜湖\",\"UHunLiCount\":0,"
    "\"UJieSuoBuJianList\":[{\"BType\":\"大脑\",\"IsJieSuo\":true},{\"BType\":\"脚\",\"IsJieSuo\":false}],"
    "\"UGongMingList\":[],\"UGameSetObj\":{\"Vol_yinxiao\":5,\"Vol_background\":3,\"Value_KaiQiLingXia\":70,"
    "\"Value_GuanBiLingXia\":95,\"Value_AutoTanSuo\":\"关闭\"},\"UChuanSongList\":null,"
    "\"URongHeShouBuJianList\":null,\"USuiCongFangAnList\":[{\"UFangAnName\":\"方案1\",\"USuiCongIdList\":[\"a\",\"b\"]}],"
    "\"UCurrSuiCongFangName\":\"方案1\",\"UTiShengList\":null,\"UTimeClose\":\"\",\"UJinGuZhiLiSort\":\"鱼人\"}";

// Checks the text in two ways: writing the record back must give the same bytes, and single fields
// are looked at directly, because a reader and a writer that shared one mistake could still agree
// with each other.
TEST(RecordJsonRead, ReadsWhatItWroteWithOrWithoutByteOrderMarkAndAnyWhitespace) {
    const auto plain = rec::FromJson<Ref<User>>(kUserText);
    ASSERT_TRUE(plain) << plain.error();
    EXPECT_EQ(rec::WriteJson(plain.value()), kUserText);
    const User& u = *plain.value();
    EXPECT_EQ(u.UCurrQuYu, "明镜湖");
    EXPECT_TRUE(u.UJieSuoBuJianList->at(0)->IsJieSuo);
    EXPECT_EQ(u.UGameSetObj->Value_GuanBiLingXia, 95);
    EXPECT_FALSE(u.UTimeClose.IsNull());  // "" after a failed network time, not null
    EXPECT_TRUE(u.UTimeClose.empty());
    EXPECT_EQ(u.UChuanSongList, nullptr);
    EXPECT_TRUE(u.UGongMingList && u.UGongMingList->empty());

    // Puts whitespace after each comma, colon and opening bracket, byte by byte and without
    // tracking strings. That works only because no string in kUserText holds one of these
    // characters; a comma inside a value would get a raw line break behind it, which the reader
    // refuses. Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they can't match.
    std::string spaced;
    for (char c : kUserText) {
        spaced += c;
        if (c == ',' || c == ':' || c == '{' || c == '[') spaced += "\r\n\t ";
    }
    for (const std::string& text : {std::string(eng::json::kUtf8Bom) + kUserText, spaced,
                                    std::string(eng::json::kUtf8Bom) + "\n  " + spaced + "\n"}) {
        const auto r = rec::FromJson<Ref<User>>(text);
        ASSERT_TRUE(r) << r.error();
        // The comparison is with the compact text, not with the input: the record keeps nothing of
        // the mark or the layout it was read from.
        EXPECT_EQ(rec::WriteJson(r.value()), kUserText);
    }
}

// The unknown keys hold nested containers, so the reader has to skip whole values and still find
// the key behind them. UGameSetObj also comes before UCurrMap here, the reverse of the writer's
// order, so keys are matched by name and not by position. Inside the nested record the same rules
// hold: Old is dropped and Vol_background stays 0.
TEST(RecordJsonRead, UnknownKeysAreIgnoredAndMissingKeysKeepDefaults) {
    const auto r = rec::FromJson<Ref<User>>(
        "{\"Extra\":{\"deep\":[1,2,{\"x\":null}]},\"ULevel\":12,\"UGameSetObj\":{\"Vol_yinxiao\":7,\"Old\":\"x\"},"
        "\"UCurrMap\":\"暮色森林\",\"Later\":[true,false]}");
    ASSERT_TRUE(r) << r.error();
    const User& u = *r.value();
    EXPECT_EQ(u.ULevel, 12);
    EXPECT_EQ(u.UCurrMap, "暮色森林");
    EXPECT_EQ(u.UGameSetObj->Vol_yinxiao, 7);
    EXPECT_EQ(u.UGameSetObj->Vol_background, 0);
    EXPECT_TRUE(u.UGameSetObj->Value_AutoTanSuo.IsNull());
    EXPECT_TRUE(u.UCurrQuYu.IsNull());
    EXPECT_EQ(u.UGongMingList, nullptr);

    // An empty object is a record with all its defaults, not a null record, so it writes the same
    // text as a newly made User.
    const auto empty = rec::FromJson<Ref<User>>("{}");
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_EQ(rec::WriteJson(empty.value()), rec::WriteJson(New<User>()));
}

// The hex digits of an escape may be in either case. The pair d83d, de00 joins into one character:
// 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600, the bytes F0 9F 98 80. The lone d800 has no partner
// and becomes U+FFFD (EF BF BD), and the x after it is kept. GCount is given as 1, then 3, and
// ends as 3.
TEST(RecordJsonRead, EscapesDecodeAndARepeatedKeyTakesTheLastValue) {
    const auto r = rec::FromJson<Ref<Goods>>(
        "{\"GName\":\"\\u82cd\\u6F9C\\/\\\"\\\\\\n\\ud83d\\ude00\\ud800x\",\"GCount\":1,\"GCount\":3}");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r.value()->GName, "苍澜/\"\\\n\xF0\x9F\x98\x80\xEF\xBF\xBDx");
    EXPECT_EQ(r.value()->GCount, 3);

}

// Raw control characters and bytes that are not UTF-8 are no JSON text, in a key as in a
// value: a flipped bit there would otherwise reset a field or change a text unseen.
TEST(RecordJsonRead, RawControlCharactersAndBrokenUtf8AnywhereInAStringAreRefused) {
    using namespace std::string_literals;
    // The last four byte cases each break a different UTF-8 rule: E7 opens a three-byte sequence
    // but only one byte follows, C0 AF spells the slash in two bytes instead of one, ED A0 80
    // encodes the surrogate U+D800, and F4 90 80 80 encodes U+110000. The NUL case is built as a
    // std::string with a known length, since a plain C string would end at the first NUL.
    const struct { const char* what; std::string text; } cases[] = {
        {"flipped bit in a key", "{\"\x17Level_min\":50}"s},
        {"NUL bytes in a value", "{\"GName\":\"狼"s + std::string(64, '\0') + "\"}"},
        {"raw line break in a value", "{\"GName\":\"a\nb\"}"s},
        {"raw tab in a key", "{\"G\tName\":\"a\"}"s},
        {"unit separator", "{\"GName\":\"\x1F\"}"s},
        {"stray byte in a value", "{\"GName\":\"狼\xFF牙\"}"s},
        {"stray byte in a key", "{\"GNa\x80me\":\"a\"}"s},
        {"cut sequence", "{\"GName\":\"\xE7\x8B\"}"s},
        {"overlong slash", "{\"GName\":\"\xC0\xAF\"}"s},
        {"raw surrogate", "{\"GName\":\"\xED\xA0\x80\"}"s},
        {"beyond U+10FFFF", "{\"GName\":\"\xF4\x90\x80\x80\"}"s},
    };
    for (const auto& c : cases) {
        const auto r = rec::FromJson<Ref<Goods>>(c.text);
        EXPECT_FALSE(r) << c.what;
        // The wording shows that the text itself was refused, not that a value failed to fit its
        // field. For a damaged key this matters, because a key the parser let through would count
        // as unknown and be skipped without any error.
        EXPECT_NE(r.error().find("not readable JSON"), std::string::npos) << c.what << ": " << r.error();
    }
    // The same characters escaped, DEL, and the byte-order mark in front are fine.
    const auto fine = rec::FromJson<Ref<Goods>>("\xEF\xBB\xBF{\"GName\":\"\\u0000\\u0017\\n\x7F狼\"}");
    ASSERT_TRUE(fine) << fine.error();
    // The length is given because the text starts with a NUL, which would otherwise end it at
    // once. It counts four single bytes and the three bytes of the last character, 7 in all.
    EXPECT_EQ(fine.value()->GName.str(), std::string("\0\x17\n\x7F狼", 7));
}

TEST(RecordJsonRead, DictionariesKeepFileOrderAndListsAtTheTopLevelRead) {
    const std::string run =
        "{\"CurrJiShaDicList\":{\"狼\":3,\"野猪\":1,\"鱼人\":2},\"CurrLiLianModel\":{\"CurrJingYanBeiLv\":0.6,"
        "\"Dic_NengLi\":{\"z\":\"1\",\"a\":null}}}";
    const auto r = rec::FromJson<Ref<FireModel::TanSuoModel>>(run);
    ASSERT_TRUE(r) << r.error();
    std::vector<std::string> keys;
    // Walking the dictionary must give the keys in the order of the text, which is also the order
    // the writer puts them out again.
    for (const auto& [k, v] : *r.value()->CurrJiShaDicList) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"狼", "野猪", "鱼人"}));
    EXPECT_EQ(r.value()->CurrLiLianModel->CurrJingYanBeiLv, 0.6f);
    // A null dictionary value is still an entry: find returns it, and the Str it points to is
    // null.
    EXPECT_TRUE(r.value()->CurrLiLianModel->Dic_NengLi->find("a")->IsNull());

    const std::string bag = "[{\"GName\":\"治疗药水\",\"GCount\":5},null,{\"GName\":\"传送卷轴-暴风城\"}]";
    const auto goods = rec::FromJson<List<Ref<Goods>>>(bag);
    ASSERT_TRUE(goods) << goods.error();
    // The null in the middle keeps its place as a null pointer, so the list has 3 entries and the
    // positions of the others don't shift.
    ASSERT_EQ(goods.value()->size(), 3u);
    EXPECT_EQ(goods.value()->at(0)->GCount, 5);
    EXPECT_EQ(goods.value()->at(1), nullptr);

    const auto log = rec::FromJson<List<Str>>("[\"错误一\",\"\",null]");
    ASSERT_TRUE(log) << log.error();
    EXPECT_EQ(rec::WriteJson(log.value()), "[\"错误一\",\"\",null]");
}

// Any value that does not fit its field makes the whole text unreadable, with a reason.
TEST(RecordJsonRead, AWrongTypeAnywhereMakesTheWholeTextUnreadable) {
    // The first group is well-formed JSON whose values don't fit: 2147483648 is one above the
    // largest 32-bit int and -2147483649 one below the smallest, and 6e0 is refused although it
    // equals 6, as an int takes plain digits only. From the empty text on, the JSON itself is
    // broken. A null record is accepted as a list entry, but not as the whole text.
    const struct { const char* what; const char* text; } userCases[] = {
        {"string for int", "{\"ULevel\":\"6\"}"},
        {"int above 32 bits", "{\"ULevel\":2147483648}"},
        {"int below 32 bits", "{\"ULevel\":-2147483649}"},
        {"fraction for int", "{\"ULevel\":6.5}"},
        {"exponent for int", "{\"ULevel\":6e0}"},
        {"null for int", "{\"ULevel\":null}"},
        {"bool for int", "{\"ULevel\":true}"},
        {"null for bool", "{\"UJieSuoBuJianList\":[{\"BType\":\"大脑\",\"IsJieSuo\":null}]}"},
        {"int for bool", "{\"UJieSuoBuJianList\":[{\"IsJieSuo\":1}]}"},
        {"number for string", "{\"UCurrMap\":5}"},
        {"list for a record", "{\"UGameSetObj\":[]}"},
        {"string for a record", "{\"UGameSetObj\":\"设置\"}"},
        {"object for a list", "{\"UGongMingList\":{}}"},
        {"number in a record list", "{\"UGongMingList\":[{\"GJinDu_max\":10},5]}"},
        {"number in a string list", "{\"USuiCongFangAnList\":[{\"USuiCongIdList\":[\"a\",1]}]}"},
        {"deep wrong value", "{\"UGongMingList\":[{\"GuaiWuSort\":\"兽人\"},{\"GJingHunCount\":\"多\"}]}"},
        {"list at the top", "[]"},
        {"number at the top", "6"},
        {"null at the top", "null"},
        {"empty text", ""},
        {"only whitespace", " \r\n\t"},
        {"only a byte-order mark", "\xEF\xBB\xBF"},
        {"truncated object", "{\"ULevel\":6"},
        {"truncated after comma", "{\"ULevel\":6,"},
        {"truncated string", "{\"UCurrMap\":\"艾尔"},
        {"truncated literal", "{\"UGameSetObj\":nul"},
        {"trailing text", "{} x"},
        {"two values", "{}{}"},
        {"single quotes", "{'ULevel':6}"},
        {"bare word", "{\"UCurrMap\":艾尔文森林}"},
        {"trailing comma", "{\"ULevel\":6,}"},
        {"leading zero", "{\"ULevel\":06}"},
        {"bad escape", "{\"UCurrMap\":\"\\x41\"}"},
        {"short unicode escape", "{\"UCurrMap\":\"\\u12\"}"},
        {"missing colon", "{\"ULevel\" 6}"},
    };
    for (const auto& c : userCases) {
        const auto r = rec::FromJson<Ref<User>>(c.text);
        EXPECT_FALSE(r) << c.what;
        // A failed result still lets value() be called and gives null, so a caller never gets a
        // record filled only up to the bad value.
        EXPECT_EQ(r.value(), nullptr) << c.what;
        EXPECT_FALSE(r.error().empty()) << c.what;
    }

    // User has no float and no dictionary field, so these cases need other types. Each row wraps
    // its own FromJson call in a function to let different result types share one table. 1e39 is a
    // valid double but lies above the largest float, about 3.4e38. Bare NaN isn't JSON; the writer
    // puts it in quotes.
    const struct { const char* what; std::function<bool(std::string_view)> reads; const char* text; } otherCases[] = {
        {"string for float", [](auto t) { return bool(rec::FromJson<Ref<BuJian>>(t)); }, "{\"BVal\":\"1.5\"}"},
        {"float beyond float range", [](auto t) { return bool(rec::FromJson<Ref<BuJian>>(t)); }, "{\"BVal\":1e39}"},
        {"bare NaN", [](auto t) { return bool(rec::FromJson<Ref<BuJian>>(t)); }, "{\"BVal\":NaN}"},
        {"null for float", [](auto t) { return bool(rec::FromJson<Ref<BuJian>>(t)); }, "{\"BVal\":null}"},
        {"string for int dict value", [](auto t) { return bool(rec::FromJson<Ref<FireModel::LiLianModel>>(t)); },
         "{\"Dic_JiangLi\":{\"物伤\":\"3\"}}"},
        {"number for string dict value", [](auto t) { return bool(rec::FromJson<Ref<FireModel::LiLianModel>>(t)); },
         "{\"Dic_NengLi\":{\"a\":1}}"},
        {"list for a dict", [](auto t) { return bool(rec::FromJson<Ref<FireModel::LiLianModel>>(t)); },
         "{\"Dic_JiangLi\":[]}"},
        {"object for a list file", [](auto t) { return bool(rec::FromJson<List<Ref<Goods>>>(t)); }, "{}"},
        {"number in a string list file", [](auto t) { return bool(rec::FromJson<List<Str>>(t)); }, "[\"a\",2]"},
    };
    for (const auto& c : otherCases) EXPECT_FALSE(c.reads(c.text)) << c.what;
}

// A hostile nesting depth is refused instead of running the reader off the stack.
TEST(RecordJsonRead, DeepNestingIsRefusedWithoutCrashing) {
    eng::json::Value v;
    std::string error;
    // The brackets balance, so depth is the only thing wrong with this text, and the error must
    // say so. The reader's depth limit lies somewhere from 100, which still reads, up to below
    // 100000.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(eng::json::Parse(deep, v, error));
    EXPECT_NE(error.find("deeply"), std::string::npos) << error;
    const std::string fine = std::string(100, '[') + std::string(100, ']');
    EXPECT_TRUE(eng::json::Parse(fine, v, error)) << error;
}

// The limits stop the reader at the first member too many, in a list as in an object and at any
// depth, and at the first value too many in the text; a text at the limits reads.
TEST(RecordJsonRead, AListOrObjectBeyondTheMemberLimitIsRefusedWhereItGoesOver) {
    eng::json::Value v;
    std::string error;
    // The first number limits the members of one container, the second the values in the whole
    // text. The object below meets both exactly: it has 3 members, and its values are the object
    // itself, the list, 1, 2, the empty object and the empty list, 6 in all.
    const eng::json::Limits three{3, 6};
    EXPECT_TRUE(eng::json::Parse("[1,2,3]", v, error, three)) << error;
    EXPECT_TRUE(eng::json::Parse("{\"a\":[1,2],\"b\":{},\"c\":[]}", v, error, three)) << error;
    // Positions count from 0 and point to the start of the member that is too many: the 4 at byte
    // 7, or the key "d" at byte 19, before its value is read. None of these texts goes over 6
    // values, so it is the member limit that stops each of them.
    const struct { const char* text; const char* at; } over[] = {
        {"[1,2,3,4]", "(at byte 7)"},
        {"{\"a\":1,\"b\":2,\"c\":3,\"d\":4}", "(at byte 19)"},
        {"[[1,2,3,4]]", "(at byte 8)"},
    };
    for (const auto& c : over) {
        EXPECT_FALSE(eng::json::Parse(c.text, v, error, three)) << c.text;
        EXPECT_NE(error.find("more members than the reader takes " + std::string(c.at)), std::string::npos) << error;
    }
    // Values are counted over the whole text, containers included.
    EXPECT_TRUE(eng::json::Parse("[[1,2],[3]]", v, error, {SIZE_MAX, 6})) << error;
    // SIZE_MAX lifts the member limit so that only the value count matters. In order, the values
    // are the outer list, [1,2], 1, 2, [3] and 3; the sixth, the 3 at byte 8, is the first beyond
    // 5.
    EXPECT_FALSE(eng::json::Parse("[[1,2],[3]]", v, error, {SIZE_MAX, 5}));
    EXPECT_NE(error.find("more values than the reader takes (at byte 8)"), std::string::npos) << error;
}

TEST(RecordJsonRead, TheReasonNamesWhereTheTextWentWrong) {
    const auto r = rec::FromJson<List<Ref<User::UGuaiWuModel>>>(
        "[{},{\"GuaiWuObj\":{\"GSkillList_ZhuDong\":[{},{\"SCD\":\"快\"}]}}]");
    ASSERT_FALSE(r);
    // The path has list positions counted from 0 and field names from the outside in, so it leads
    // to the one bad value in a large file. The list entries before it are valid empty records.
    EXPECT_NE(r.error().find("[1].GuaiWuObj.GSkillList_ZhuDong[1].SCD"), std::string::npos) << r.error();
    const auto cut = rec::FromJson<Ref<User>>("{\"ULevel\":6");
    // A cut text fails as JSON, before its values are matched to fields.
    EXPECT_NE(cut.error().find("not readable JSON"), std::string::npos) << cut.error();
}

}  // namespace
