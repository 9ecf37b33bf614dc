#include <gtest/gtest.h>

#include "engine/RendererSdl.h"
#include "engine/ui/RichText.h"

namespace {

constexpr eng::Color kBase{50, 50, 50, 255};
constexpr eng::Color kRed{255, 0, 0, 255};
// Equals #006030 in the cases below; a colour given without alpha comes out opaque.
constexpr eng::Color kGreen{0, 0x60, 0x30, 255};

// The defaults match the base style handed to ParseRichText, so R("x") stands for text that no tag
// has touched.
eng::RichRun R(std::string t, eng::Color c = kBase, int size = 30) { return {std::move(t), c, size}; }

}  // namespace

TEST(UiRichText, ParsesTagsAndKeepsWhatIsNotATag) {
    // Neighbouring text of equal colour and size is expected as a single run, so 粗 and 斜 join once
    // their tags are gone. When an opening tag is refused, its closing tag has nothing to close
    // and stays as text too.
    struct Case {
        const char* text;
        std::vector<eng::RichRun> runs;
    } cases[] = {
        {"<color=red>红</color>白", {R("红", kRed), R("白")}},
        {"<color=#006030>绿<size=50>大</size></color>", {R("绿", kGreen), R("大", kGreen, 50)}},
        {"<b>粗</b><i>斜</i>", {R("粗斜")}},  // accepted and drawn plain
        // Empty, unknown, half-typed and unmatched tags are text.
        {"<color=>字</color>", {R("<color=>字</color>")}},
        {"<color=nosuch>字", {R("<color=nosuch>字")}},
        {"<color=red", {R("<color=red")}},
        {"<foo>字", {R("<foo>字")}},
        {"</size>字", {R("</size>字")}},
        {"<size=0>字<size=abc>", {R("<size=0>字<size=abc>")}},
        {"<<color=red>字", {R("<"), R("字", kRed)}},
        {"1 < 2 > 0", {R("1 < 2 > 0")}},
        {"", {}},
    };
    // A tag left open still works to the end of the string: in "<<color=red>字" the first "<" is
    // text and 字 is red.
    for (const Case& c : cases) EXPECT_EQ(eng::ParseRichText(c.text, kBase, 30, true), c.runs) << c.text;
    EXPECT_EQ(eng::ParseRichText("<color=red>x</color>", kBase, 30, false), std::vector<eng::RichRun>{R("<color=red>x</color>")});
    EXPECT_EQ(eng::PlainText("<color=blue><size=45>点击添加新的对象</size></color>"), "点击添加新的对象");
}

TEST(UiRichText, WrapsChineseByCharacterAndKeepsRunsOnACommonBottomLine) {
    auto null = eng::CreateNullRenderer();
    eng::RichLayoutOptions o;
    o.boxWidth = 100;  // three 30-pixel characters fit
    o.boxHeight = 1000;
    // 一二三 takes 90 of the 100 pixels and 四 would make it 120, so the red run is split in two. With
    // 五 and 六 that gives five runs on three lines.
    const auto runs = eng::ParseRichText("一二<color=red>三四</color>五\n六", kBase, 30, true);
    const eng::RichLayout l = eng::LayoutRichText(runs, o, *null);
    ASSERT_EQ(l.lineCount, 3);
    ASSERT_EQ(l.runs.size(), 5u);
    EXPECT_EQ(l.runs[0].text, "一二");
    EXPECT_EQ(l.runs[1].text, "三");
    EXPECT_EQ(l.runs[1].color, kRed);
    EXPECT_FLOAT_EQ(l.runs[1].x, 60);
    EXPECT_EQ(l.runs[2].text, "四");
    EXPECT_FLOAT_EQ(l.runs[2].x, 0);
    EXPECT_FLOAT_EQ(l.runs[2].y, 37.5f);  // the second line
    EXPECT_EQ(l.runs[4].text, "六");
    EXPECT_FLOAT_EQ(l.height, 3 * 37.5f);

    // A bigger run raises its line; the small run sits on the same bottom.
    const auto mixed = eng::ParseRichText("小<size=60>大</size>", kBase, 30, true);
    // The line is as high as its biggest run, 1.25 * 60 = 75, so the small run, 37.5 high, starts
    // 37.5 lower than the big one.
    const eng::RichLayout m = eng::LayoutRichText(mixed, o, *null);
    ASSERT_EQ(m.runs.size(), 2u);
    EXPECT_FLOAT_EQ(m.height, 75);
    EXPECT_FLOAT_EQ(m.runs[0].y + 37.5f, m.runs[1].y + 75);

    // Latin words stay whole; centred lines; truncation drops what does not fit.
    o.anchor = eng::TextAnchor::UpperCenter;
    o.truncate = true;
    o.boxHeight = 40;
    o.boxWidth = 60;
    // "ab cd" is wider than 60 and breaks at the space. Two lines need 75 pixels of height, the
    // box has 40, so just "ab" is kept, 33 wide and centred at 13.5.
    const eng::RichLayout w = eng::LayoutRichText(eng::ParseRichText("ab cd", kBase, 30, true), o, *null);
    ASSERT_EQ(w.lineCount, 1);
    EXPECT_EQ(w.runs[0].text, "ab");
    EXPECT_FLOAT_EQ(w.runs[0].x, (60 - 33) / 2.f);
}

TEST(UiRichText, KeepsABracketWithWhatItOpens) {
    auto null = eng::CreateNullRenderer();
    eng::RichLayoutOptions o;
    o.boxWidth = 100;  // three 30-pixel characters fit
    o.boxHeight = 1000;
    // "[" alone would still fit after 狼狼 (60 + 16.5), but the whole "[4]" ends at 109.5, so all of
    // it moves down.
    const eng::RichLayout l = eng::LayoutRichText(eng::ParseRichText("狼狼<color=red>[4]</color>", kBase, 30, true), o, *null);
    ASSERT_EQ(l.lineCount, 2);
    ASSERT_EQ(l.runs.size(), 2u);
    EXPECT_EQ(l.runs[0].text, "狼狼");
    EXPECT_EQ(l.runs[1].text, "[4]");
    EXPECT_FLOAT_EQ(l.runs[1].x, 0);
}

TEST(UiRichText, KeepsABracketWithWhatItOpensAcrossColours) {
    auto null = eng::CreateNullRenderer();
    eng::RichLayoutOptions o;
    o.boxWidth = 100;
    o.boxHeight = 1000;
    // Here the bracket, the digit and the closing bracket are three runs. The break rule has to
    // look across run borders, or "[" would stay behind on the first line.
    const eng::RichLayout l =
        eng::LayoutRichText(eng::ParseRichText("狼狼[<color=red>4</color>]", kBase, 30, true), o, *null);
    ASSERT_EQ(l.lineCount, 2);
    ASSERT_EQ(l.runs.size(), 4u);
    EXPECT_EQ(l.runs[0].text, "狼狼");
    EXPECT_EQ(l.runs[1].text, "[");
    EXPECT_FLOAT_EQ(l.runs[1].x, 0);
    EXPECT_EQ(l.runs[2].text, "4");
    EXPECT_EQ(l.runs[3].text, "]");
}

// The measure that keeps paragraphs between texts gives the full layout's size to the bit,
// whether a paragraph is new or kept, on texts a log, a dialog or a story line make.
TEST(UiRichText, MeasuringParagraphByParagraphGivesTheFullLayoutsSize) {
    auto null = eng::CreateNullRenderer();
    const char* texts[] = {
        "<color=red>战斗开始了</color>",
        "甲发动了 <color=blue>挥砍</color>，目标 乙\n<color=red>战斗开始了</color>",
        "乙发动了 <color=blue>分裂</color>\n甲发动了 <color=blue>挥砍</color>，目标 乙\n<color=red>战斗开始了</color>",
        "第一行\n\n第三行\n",
        "\n开头空行",
        "<size=45>大字\n跨行</size>小字\n[<color=blue>4</color>]",
        "很长很长很长很长很长的一行会折到下一行去\nab cd ef gh ij kl mn op\n“引号”与（括号）",
        "a\n\n\n",
    };
    for (float scale : {1.f, 0.f}) {
        for (float lineSpacing : {1.f, 1.25f}) {
            eng::RichLayoutOptions o;
            o.boxWidth = 200;
            o.scale = scale;
            o.lineSpacing = lineSpacing;
            // Each pair of scale and spacing starts with an empty cache. Within a pair the texts
            // share it, and since some repeat a paragraph of an earlier one, kept paragraphs
            // already turn up in the first pass.
            eng::RichMeasureCache cache;
            for (int pass = 0; pass < 2; ++pass) {  // the second pass finds every paragraph kept
                for (const char* t : texts) {
                    const auto runs = eng::ParseRichText(t, kBase, 30, true);
                    const eng::RichLayout full = eng::LayoutRichText(runs, o, *null);
                    const eng::SizeF m = eng::MeasureRichText(runs, o, *null, cache);
                    // Compared with EXPECT_EQ and not EXPECT_FLOAT_EQ, because even a rounding
                    // difference between the two ways of measuring counts as a failure.
                    EXPECT_EQ(m.w, full.width) << t << " pass " << pass << " scale " << scale;
                    EXPECT_EQ(m.h, full.height) << t << " pass " << pass << " scale " << scale;
                }
            }
        }
    }
}
