/*
 * Covers the text and display helpers of MyTool: colour names, level labels, stars and numerals,
 * tag stripping, colour parsing, Chinese characters, edge placement and quitting. Most checks are
 * tables of input and expected text, with entries on both sides of a limit. Level labels also read
 * the shared CunDangManager::currUserObj, which their test sets and then clears. Random words draw
 * from a scripted source, and quitting goes to a counting hook.
 */
#include <gtest/gtest.h>

#include "core/ChineseChars.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace {

TEST(MyToolColour, TablesByQualityTierAndAttribute) {
    // The index is the quality; 0 and 6 lie just outside the range 1 to 5 and give an empty
    // string.
    const std::string pinZhi[] = {"", "black", "#006000", "#0000C6", "#9400D3", "#EE4000", ""};
    for (int q = 0; q <= 6; ++q) EXPECT_EQ(MyTool::GetColorByPinZhi(q), pinZhi[q]) << q;

    struct Tier { const char* word; const char* colour; };
    for (const Tier& t : {Tier{"普通", "#5B5B5B"}, Tier{"银英", "#006000"}, Tier{"精英", "blue"},
                          Tier{"首领", "#A020F0"}, Tier{"元帅", "red"}, Tier{"队长", "#A23400"}, Tier{"超级", ""}}) {
        EXPECT_EQ(MyTool::GetColorByGuaiWuType(t.word), t.colour) << t.word;
    }

    struct State { const char* word; float val; const char* colour; };
    // For ordinary states zero counts as good and a negative value turns red. 失血 works the other
    // way round, red above zero. 昏迷 and 亢奋 keep their colour here whatever the sign suggests, and
    // 中毒 has none.
    const State states[] = {
        {"物伤", 0.f, "#006000"}, {"物伤", -0.5f, "red"}, {"气力恢复", 3.f, "#006000"}, {"暴抗", -1.f, "red"},
        {"昏迷", 0.f, "red"},     {"亢奋", -9.f, "#006000"}, {"镜像护盾", 0.f, "#006000"},
        {"失血", 0.f, "#006000"}, {"失血", 5.f, "red"},   {"中毒", 5.f, ""},
    };
    for (const State& s : states) EXPECT_EQ(MyTool::GetColorByStateTypeAndVal(s.word, s.val), s.colour) << s.word;
}

TEST(MyToolColour, LevelTextAgainstThePlayersLevel) {
    CunDangManager::currUserObj = New<User>();
    struct Case { int player; const char* text; };
    // The colour follows player level minus shown level: 5 is grey, 2 green, -2 blue, -5 brown, -6
    // and below red. At -11 the number itself is hidden, while -10 still shows it.
    const Case cases[] = {
        {25, "<color=#5B5B5B>L20</color>"}, {22, "<color=#006030>L20</color>"}, {18, "<color=blue>L20</color>"},
        {15, "<color=#842B00>L20</color>"}, {14, "<color=red>L20</color>"},     {10, "<color=red>L20</color>"},
        {9, "<color=red>L?</color>"},
    };
    for (const Case& c : cases) {
        CunDangManager::currUserObj->ULevel = c.player;
        EXPECT_EQ(MyTool::GetLevelShow(20), c.text) << c.player;
    }
    CunDangManager::currUserObj->ULevel = 60;
    // The gap between 60 and INT_MIN does not fit in an int; a wrapped difference would pick the
    // wrong colour.
    EXPECT_EQ(MyTool::GetLevelShow(INT_MIN), "<color=#5B5B5B>L-2147483648</color>");
    CunDangManager::currUserObj = nullptr;
    // Without a player object the label must still come out, so the null has to be handled before
    // the level is read.
    EXPECT_EQ(MyTool::GetLevelShow(12), "<color=blue>L12</color>");
}

TEST(MyToolText, StarsNumeralsAndCommonColours) {
    EXPECT_EQ(MyTool::GetStarByNanDu(1), "☆");
    EXPECT_EQ(MyTool::GetStarByNanDu(5), "☆☆☆☆☆");
    EXPECT_EQ(MyTool::GetStarByNanDu(0), "");
    EXPECT_EQ(MyTool::GetStarByNanDu(6), "");
    EXPECT_EQ(MyTool::GetRomNumByNum(1), "Ⅰ");
    EXPECT_EQ(MyTool::GetRomNumByNum(9), "Ⅸ");
    EXPECT_EQ(MyTool::GetRomNumByNum(10), "");
    EXPECT_EQ(MyTool::GetRomNumByNum(0), "");
    EXPECT_EQ(MyTool::GetColorComText(), "#642100");
    EXPECT_EQ(MyTool::GetColorComTuXian(), "blue");
}

TEST(MyToolText, StripsRichTextTags) {
    struct Case { const char* in; const char* out; };
    // A tag runs from "<" to the next ">" with at least one character between. So "<>" stays, "< 2
    // >" goes and leaves two spaces, and "<<b>>" loses "<<b>" but keeps the last ">". An unclosed
    // tag is left alone.
    const Case cases[] = {
        {"<color=#642100>等级<size=45>60</size></color>\n完成", "等级60\n完成"},
        {"</color>", ""},
        {"a<b", "a<b"},
        {"a<>b", "a<>b"},
        {"1 < 2 > 0", "1  0"},
        {"<<b>>", ">"},
        {"<size=4", "<size=4"},
    };
    for (const Case& c : cases) EXPECT_EQ(MyTool::RemoveStripHtml(c.in), c.out) << c.in;
}

TEST(MyToolText, ParsesHtmlColours) {
    struct Case { const char* text; bool ok; eng::Color c; };
    // Three digits are doubled, so #fff is 255 in each channel. An eighth-digit form carries
    // alpha; otherwise alpha is 255. Names ignore case.
    const Case cases[] = {
        {"#006000", true, {0, 0x60, 0, 255}}, {"red", true, {255, 0, 0, 255}}, {"Blue", true, {0, 0, 255, 255}},
        {"#fff", true, {255, 255, 255, 255}}, {"#11223344", true, {0x11, 0x22, 0x33, 0x44}},
        {"#12", false, {}}, {"#GG0000", false, {}}, {"nope", false, {}}, {"", false, {}},
    };
    for (const Case& c : cases) {
        const auto got = MyTool::ChangeColor(c.text);
        ASSERT_EQ(got.has_value(), c.ok) << c.text;
        // The optional may be read only when parsing succeeded; the failing cases end at the check
        // above.
        if (c.ok) {
            EXPECT_EQ(*got, c.c) << c.text;
        }
    }
}

// Decodes one UTF-8 character of three bytes.
char32_t Decode3(std::string_view s) {
    // The lead byte gives 4 bits and the two others 6 each. 啊 is E5 95 8A: 0x5000 + 0x540 + 0x0A =
    // 0x554A. The length is not checked, so the caller must pass three bytes.
    return (static_cast<char32_t>(s[0] & 0x0F) << 12) | (static_cast<char32_t>(s[1] & 0x3F) << 6) |
           static_cast<char32_t>(s[2] & 0x3F);
}

TEST(MyToolText, ChineseCharactersComeFromTheCommonRows) {
    EXPECT_TRUE(MyTool::IsChinese(u'\u4E00'));
    EXPECT_TRUE(MyTool::IsChinese(u'\u9FBB'));
    EXPECT_FALSE(MyTool::IsChinese(u'\u9FBC'));
    EXPECT_FALSE(MyTool::IsChinese(u'A'));

    int total = 0;
    for (int row = ChineseChars::kFirstRow; row <= ChineseChars::kLastRow; ++row) {
        const std::string_view text = ChineseChars::kGb2312Rows[row - ChineseChars::kFirstRow];
        // A row is one string with no separators, so its byte count must be exactly three per
        // cell; a shorter one would shift or cut characters.
        ASSERT_EQ(text.size(), static_cast<std::size_t>(ChineseChars::CellCount(row)) * 3) << row;
        for (int cell = 1; cell <= ChineseChars::CellCount(row); ++cell, ++total) {
            ASSERT_TRUE(MyTool::IsChinese(Decode3(ChineseChars::Gb2312ToUtf8(row, cell)))) << row << "," << cell;
        }
    }
    // Rows 16 to 54 have 94 cells and row 55 has 89: 39 * 94 + 89 = 3755.
    EXPECT_EQ(total, 3755);
    EXPECT_EQ(ChineseChars::Gb2312ToUtf8(16, 1), "啊");
    EXPECT_EQ(ChineseChars::Gb2312ToUtf8(55, 89), "座");
    EXPECT_EQ(ChineseChars::Gb2312ToUtf8(55, 90), "");
    EXPECT_EQ(ChineseChars::Gb2312ToUtf8(15, 1), "");

    auto scripted = std::make_shared<eng::ScriptedRandom>();
    eng::ScopedGameRandom use(scripted);
    // Draws come in pairs, row then cell. The pair 55, 94 must end at cell 89, which is 座.
    for (double v : {16.0, 1.0, 55.0, 94.0, 30.0, 47.0}) scripted->Push(v);  // row 55 has only 89 cells
    EXPECT_EQ(MyTool::CreateChineseWord(3), "啊座" + std::string(ChineseChars::Gb2312ToUtf8(30, 47)));
    EXPECT_EQ(MyTool::CreateChineseWord(0), "");
    EXPECT_EQ(MyTool::CreateChineseWord(-2), "");
}

TEST(MyToolLayout, PlacesAgainstParentEdgesKeepingTheSize) {
    eng::Node parent("parent");
    parent.rect().PinTo({0.f, 0.f}, {400.f, 300.f});
    parent.rect().pivot = {0.5f, 0.5f};
    eng::Node& child = parent.AddChild("child");
    // The starting offset matches none of the positions expected below, so a call that moved
    // nothing would be noticed.
    child.rect().PinTo({0.5f, 0.5f}, {40.f, 20.f}, {13.f, 17.f});

    MyTool::LeftTop(child, 10.f, 30.f);
    EXPECT_EQ(child.InsetFromParentEdge(eng::Edge::Left), 10.f);
    EXPECT_EQ(child.InsetFromParentEdge(eng::Edge::Top), 30.f);
    MyTool::RightBottom(child, 5.f, 6.f);
    EXPECT_EQ(child.InsetFromParentEdge(eng::Edge::Right), 5.f);
    EXPECT_EQ(child.InsetFromParentEdge(eng::Edge::Bottom), 6.f);
    EXPECT_EQ(child.Size(), (eng::Vec2{40.f, 20.f}));

    MyTool::Center(child, -25.f, 40.f);
    const eng::Vec2 pivot = eng::PivotInParent(child.rect(), parent.Size());
    // The middle of a 400 by 300 parent is (200, 150), and the offsets are added to it, giving
    // (175, 190).
    EXPECT_EQ(pivot, (eng::Vec2{200.f - 25.f, 150.f + 40.f}));
    EXPECT_EQ(child.Size(), (eng::Vec2{40.f, 20.f}));
}

TEST(MyToolQuit, GoesThroughTheEnginesQuit) {
    int asked = 0;
    auto previous = eng::Device::SetQuitHook([&] { ++asked; });
    MyTool::QuitGame();
    // The hook refers to the local counter, so the earlier one goes back before this test returns.
    eng::Device::SetQuitHook(previous);
    EXPECT_EQ(asked, 1);
}

}  // namespace
