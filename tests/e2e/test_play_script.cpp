/*
 * Checks play scripts in two stages: text is parsed into commands or into one error with its line,
 * and parsed commands are run against a Harness on the small lab scene. The parse tests need no
 * game at all. The run tests send their script through one helper that keeps the exit code, the
 * dumps and the messages apart, and each starts a Harness of its own so that no clicks or game
 * time carry over. The Harness is also called directly once, for the reads and waits.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/Harness.h"
#include "app/PlayScript.h"
#include "e2e_util.h"
#include "engine/Log.h"
#include "engine/Png.h"

namespace {

// The code starts at -1, which is neither the 0 of a good run nor the 1 of a failed one, so a
// result that was never set cannot pass for either.
struct PlayRun {
    int code = -1;
    std::string out, err;
};

// A parse error is reported with EXPECT, since gtest's ASSERT macros cannot be used in a function
// that returns a value. Dumps land in out, and the reason for a failure or an early end lands in
// err.
PlayRun Play(app::Harness& h, const std::string& text) {
    const app::PlayScript script = app::ParsePlayScript(text);
    EXPECT_TRUE(script.ok()) << script.error;
    std::ostringstream out, err;
    PlayRun r;
    r.code = app::RunPlayScript(h, script, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace

TEST(PlayScriptParse, ReportsTheLineThatDoesNotParse) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"wait 1\njump Canvas", 2, "unknown command \"jump\""},
        {"# a comment\n\nwait soon", 3, "SECONDS must be a number"},
        {"wait -1", 1, "SECONDS must be a number"},
        {"wait nan", 1, "SECONDS must be a number"},
        {"click", 1, "missing PATH"},
        {"click \"Canvas/a b", 1, "no closing quote"},
        {"click \"Canvas/a\" b", 1, "unexpected \"b\""},
        {"expect \"Canvas/a b 明镜湖", 1, "no closing quote"},
        {"absent", 1, "missing PATH"},
        {"until Canvas/x 5", 1, "missing TEXT"},
        {"until Canvas/x done later", 1, "MAXSECONDS must be a number"},
        {"expect Canvas", 1, "missing TEXT"},
        {"scene Main", 1, "missing MAXSECONDS"},
        {"shot", 1, "missing FILE"},
        {"dump\r\n", 1, "missing PATH"},
        {"scroll \"Canvas/a b\"", 1, "missing N"},
        {"scroll Canvas/list down", 1, "N must be a whole number"},
        {"scroll Canvas/list 2 more", 1, "unexpected \"more\""},
        {"scroll Canvas/list 0", 1, "N must not be 0"},
        // At most one day of game time a command.
        {"wait 86400.5", 1, "from 0 to 86400 (one day)"},
        {"wait 1e7", 1, "SECONDS must be a number"},
        {"wait 1e300", 1, "SECONDS must be a number"},
        {"wait 0\nuntil Canvas/x done 86401", 2, "MAXSECONDS must be a number"},
        {"scene Main 1e6", 1, "MAXSECONDS must be a number"},
        // The mark is skipped only where an editor puts it.
        {"wait 1\n\xEF\xBB\xBFwait 1", 2, "unknown command"},
    };
    for (const auto& c : cases) {
        const app::PlayScript s = app::ParsePlayScript(c.text);
        EXPECT_EQ(s.errorLine, c.line) << c.text;
        EXPECT_NE(s.error.find(c.says), std::string::npos) << c.text << " -> " << s.error;
        // One bad line drops the whole script: "wait 1" before an unknown command is not kept, so
        // a script cannot be half run.
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(PlayScriptParse, ReadsEveryCommand) {
    const app::PlayScript s = app::ParsePlayScript(
        "  # setup\r\nclick Canvas/list/#2/btn\nwait 0.5\nuntil Canvas/status 到了 done 3\n"
        "expect Canvas  two words \nscene Main 2.5\nshot out.png\ndump Canvas\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 7u);
    using Op = app::PlayCommand::Op;
    EXPECT_EQ(s.commands[0].op, Op::Click);
    EXPECT_EQ(s.commands[0].target, "Canvas/list/#2/btn");  // "#" inside a path is no comment
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_DOUBLE_EQ(s.commands[1].seconds, 0.5);
    // The text of until is what stands between the path and the last word, so it may hold spaces
    // itself; the 3 goes to the seconds.
    EXPECT_EQ(s.commands[2].text, "到了 done");
    EXPECT_DOUBLE_EQ(s.commands[2].seconds, 3);
    // Spaces around the text are trimmed, those inside it stay.
    EXPECT_EQ(s.commands[3].text, "two words");
    EXPECT_EQ(s.commands[4].target, "Main");
    EXPECT_EQ(s.commands[5].target, "out.png");
    EXPECT_EQ(s.commands[6].op, Op::Dump);
}

// The three bytes of the mark are skipped at the very start of the text. 86400 seconds is the last
// value allowed, and a limit of 0 is valid for until.
TEST(PlayScriptParse, AByteOrderMarkAndADayOfGameTimeAreFine) {
    const app::PlayScript s = app::ParsePlayScript("\xEF\xBB\xBFwait 86400\nscene Main 86400\nuntil Canvas/x a 0\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].op, app::PlayCommand::Op::Wait);
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 86400);
    EXPECT_DOUBLE_EQ(s.commands[1].seconds, 86400);
}

// A command that takes only a path uses the rest of the line, spaces included. Where a text
// follows, an unquoted path ends at the first space: "expect Canvas/plain two words" gives the
// path Canvas/plain and the text "two words". A path with spaces needs quotes there, and the
// quotes are not kept in the target.
TEST(PlayScriptParse, PathsMayHoldSpaces) {
    const app::PlayScript s = app::ParsePlayScript(
        "click Canvas/Scroll View_Area/Viewport/Content/#0\n"
        "dump \"Canvas/Scroll View\"\n"
        "expect \"Canvas/Scroll View_Area/Viewport\" 明镜湖 L6\n"
        "until \"Canvas/a b\" 到了 done 3\n"
        "expect Canvas/plain two words\n"
        "absent Canvas/Panel_JuQing/Canvas/Image content\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 6u);
    EXPECT_EQ(s.commands[0].target, "Canvas/Scroll View_Area/Viewport/Content/#0");
    EXPECT_EQ(s.commands[1].target, "Canvas/Scroll View");
    EXPECT_EQ(s.commands[2].target, "Canvas/Scroll View_Area/Viewport");
    EXPECT_EQ(s.commands[2].text, "明镜湖 L6");
    EXPECT_EQ(s.commands[3].target, "Canvas/a b");
    EXPECT_EQ(s.commands[3].text, "到了 done");
    EXPECT_EQ(s.commands[4].target, "Canvas/plain");
    EXPECT_EQ(s.commands[4].text, "two words");
    EXPECT_EQ(s.commands[5].op, app::PlayCommand::Op::Absent);
    EXPECT_EQ(s.commands[5].target, "Canvas/Panel_JuQing/Canvas/Image content");
}

// The three lines cover a node that does not exist, a node inside a hidden panel and the hidden
// panel itself, with its path in quotes.
TEST(PlayScriptRun, AbsentHoldsForAMissingOrHiddenNode) {
    app::Harness h(e2e::LabOptions("play-absent"));
    const PlayRun r = Play(h, "absent Canvas/nothing\nabsent Canvas/panel/inner\nabsent \"Canvas/panel\"\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(PlayScriptRun, ScriptedClicksDriveTheScene) {
    app::Harness h(e2e::LabOptions("play-clicks"));
    ASSERT_TRUE(h.started());
    const std::string png = (e2e::FreshDir("play-shot") / "lab.png").string();
    // The status text comes some time after its click, hence until and not expect. The dump and
    // the picture are taken before btn_next, because after it the scene is Main and the lab's
    // nodes are no longer the ones on show.
    const PlayRun r = Play(h,
                       "click Canvas/btn_add\n"
                       "click Canvas/btn_add\n"
                       "expect Canvas/counter 2\n"
                       "click Canvas/btn_later\n"
                       "until Canvas/status 到了 done 1\n"
                       "dump Canvas/status\n"
                       "shot " + png + "\n"
                       "click Canvas/btn_next\n"
                       "scene Main 1\n"
                       "expect Canvas 消息视图\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // The whole output is compared, so the other commands must print nothing to out.
    EXPECT_EQ(r.out, "status [on] text=\"到了 done\"\n");
    EXPECT_EQ(h.SceneName(), "Main");
    eng::RgbaImage img;
    std::string error;
    ASSERT_TRUE(eng::LoadPng(png, img, error)) << error;
    EXPECT_FALSE(eng::IsOneFlatColour(img));
}

TEST(PlayScriptRun, AFailureNamesItsLineAndWhy) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"wait 0\nclick Canvas/nothing", "play: line 2: click Canvas/nothing: no node at Canvas/nothing"},
        {"click Canvas/panel/inner", "line 1: click Canvas/panel/inner: it is hidden by Canvas/panel"},
        {"click Canvas/under", "line 1: click Canvas/under: it is covered by Canvas/cover"},
        {"click Canvas/counter", "it takes no clicks"},
        {"expect Canvas/counter 9", "\"9\" not in \"0\""},
        {"until Canvas/status done 0.2", "not shown within 0.2 s"},
        {"scene Fire 0.1", "the running scene is \"Lab\" after 0.1 s"},
        {"dump Canvas/x", "no node at Canvas/x"},
        {"absent Canvas/counter", "line 1: absent Canvas/counter: shown: \"0\""},
        {"scroll Canvas/counter 3", "line 1: scroll Canvas/counter: nothing scrolls there"},
        {"scroll Canvas/under -1", "it is covered by Canvas/cover"},
    };
    for (const auto& c : cases) {
        // A new Harness for each case puts the counter back to 0 and the scene back to Lab, which
        // several of the expected messages quote.
        app::Harness h(e2e::LabOptions("play-fail"));
        const PlayRun r = Play(h, c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << " -> " << r.err;
    }
}

// Equal dumps alone would prove little if nothing random were in them. So the roll must show a
// text first, then seed 7 must repeat its dump exactly, and seed 8 must give another one.
TEST(PlayScriptRun, TheSameSeedAndScriptPrintTheSameDump) {
    const std::string script = "click Canvas/btn_add\nwait 1\ndump Canvas\n";
    // Each call builds its own Harness, so the second run with seed 7 shares no clicks or game
    // time with the first.
    auto once = [&](std::uint64_t seed) {
        app::Harness h(e2e::LabOptions("play-repeat", seed));
        const PlayRun r = Play(h, script);
        EXPECT_EQ(r.code, 0) << r.err;
        return r.out;
    };
    const std::string first = once(7);
    EXPECT_NE(first.find("rolled [on] text=\""), std::string::npos);
    EXPECT_EQ(first.find("rolled [on] text=\"\""), std::string::npos);  // the roll has happened
    EXPECT_EQ(once(7), first);
    EXPECT_NE(once(8), first);
}

TEST(HarnessApi, ReadsTextsValuesAndWaits) {
    app::Harness h(e2e::LabOptions("harness-api"));
    EXPECT_EQ(h.Texts("Canvas/counter"), "0");
    EXPECT_EQ(h.Values("Canvas/btn_add"), "button");
    EXPECT_TRUE(h.Click("Canvas/btn_later"));
    // The start is read after the click, so the difference covers the wait for the delayed call.
    const double t0 = eng::Time::time();
    EXPECT_TRUE(h.RunUntil([&] { return h.Texts("Canvas/status") == "到了 done"; }, 2));
    EXPECT_NEAR(eng::Time::time() - t0, 0.5, 1.0 / 60);  // the delayed call's 0.5 s, to the frame
    h.Find("Canvas/status")->SetActive(false);
    EXPECT_EQ(h.Texts("Canvas/status"), "");  // hidden texts are not read
    // A condition that never holds ends with false once the 0.1 seconds are over.
    EXPECT_FALSE(h.RunUntil([] { return false; }, 0.1));
    // A failed click is returned as an Outcome that tests false and carries its reason in why; it
    // does not throw.
    const app::Harness::Outcome o = h.Click("nowhere");
    EXPECT_FALSE(o);
    EXPECT_EQ(o.why, "no node at nowhere");
}

// A quit is a normal end: the code stays 0 although two lines were not run, and err names the
// first of them. Had the script gone on, the last line would have failed it.
TEST(PlayScriptRun, AQuitRequestEndsTheRunWithoutFailure) {
    app::Harness h(e2e::LabOptions("play-quit"));
    const PlayRun r = Play(h, "click Canvas/btn_quit\nwait 5\nexpect Canvas never shown\n");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.err.find("line 2: not run, the game was asked to quit"), std::string::npos) << r.err;
    // The clock must still be under a second, which shows that the 5 second wait was not played
    // out.
    EXPECT_LT(eng::Time::time(), 1.0);
}
