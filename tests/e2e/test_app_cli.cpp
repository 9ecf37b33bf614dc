/*
 * Runs the game's command line inside the test process through app::Main and checks the exit code
 * and the two output streams. A command line or play script that is refused ends with 2, a script
 * step that fails while playing with 1, and a good run with 0. ParseCommandLine is also tested
 * alone, and the last test goes past the command line to load the scenes through a Harness.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/AppMain.h"
#include "app/CommandLine.h"
#include "e2e_util.h"
#include "engine/Files.h"

namespace {

struct Result {
    int code;
    std::string out, err;
};

Result RunApp(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = app::Main(args, out, err);
    return {code, out.str(), err.str()};
}

// Counts newline characters, so a message without its closing newline would count as 0 lines.
int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(AppCli, BadFlagsGiveOneLineAndExitTwo) {
    const auto dir = e2e::FreshDir("cli-bad");
    const std::string badScript = e2e::WriteFile(dir, "bad.play", "wait 1\n\nfly away\n").string();
    const std::string longScript = e2e::WriteFile(dir, "long.play", "\xEF\xBB\xBFwait 1\nwait 1e7\n").string();
    // The text is only a part of the expected message. 86401 is one past the longest run allowed,
    // and --headless takes no value, unlike --seed, which also accepts the = form.
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--bogus"}, "unknown flag --bogus"},
        {{"--headless=yes"}, "unknown flag --headless=yes"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--seconds", "inf"}, "--seconds needs a number"},
        {{"--seconds", "86401"}, "from 0 to 86400 (one day)"},
        {{"--seconds", "1e300"}, "--seconds needs a number"},
        {{"--headless", "--play", (dir / "missing.play").string()}, "--play: cannot read"},
        {{"--headless", "--play", dir.string()}, "--play: cannot read"},
        {{"--headless", "--play", badScript}, "bad.play: line 3: unknown command \"fly\""},
        {{"--headless", "--play", longScript}, "long.play: line 2: wait: SECONDS must be a number of seconds from 0 to 86400"},
        {{"--headless", "--font", (dir / "none.ttf").string()}, "--font: no font file"},
    };
    for (const auto& c : cases) {
        const Result r = RunApp(c.args);
        EXPECT_EQ(r.code, 2) << c.args[0];
        EXPECT_EQ(Lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(AppCli, ParsesEveryFlag) {
    // --seed uses the = form and the other values are separate arguments. The empty string after
    // --time-url is a value, not a missing one.
    const app::ParsedArgs p = app::ParseCommandLine({"--headless", "--data-dir", "/d", "--seed=42", "--seconds", "1.5",
                                                     "--screenshot", "s.png", "--play", "p.txt", "--font", "f.ttf",
                                                     "--time-url", ""});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.dataDir, "/d");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.seconds, 1.5);
    EXPECT_EQ(p.options.screenshot, "s.png");
    EXPECT_EQ(p.options.playFile, "p.txt");
    EXPECT_EQ(p.options.fontPath, "f.ttf");
    EXPECT_EQ(p.options.timeUrl, "");
    const Result help = RunApp({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--play FILE"), std::string::npos);
    const std::size_t play = help.out.find("--play FILE");
    // Only the help between --play and --font is searched, so a command's name elsewhere in the
    // help doesn't count. This needs --font to come after --play.
    const std::string commands = help.out.substr(play, help.out.find("--font") - play);
    for (const char* command : {"click", "wait", "until", "expect", "scene", "shot", "dump", "absent", "scroll"})
        EXPECT_NE(commands.find(command), std::string::npos) << command << " in " << commands;
}

TEST(AppCli, HeadlessRunsForItsSecondsAndPlaysAScript) {
    const auto dir = e2e::FreshDir("cli-run");
    const std::string data = (dir / "data").string();
    EXPECT_EQ(RunApp({"--headless", "--seconds", "0.5", "--data-dir", data, "--time-url", ""}).code, 0);
    // The data folder is process-wide and keeps its value after the session has ended.
    EXPECT_EQ(eng::Files::DataDir(), data);
    const std::string script = e2e::WriteFile(dir, "ok.play",
                                              "# the start screen\nscene Begin 1\nexpect Canvas 苍澜灵匣\n"
                                              "dump Canvas/Panel_begin/Image_content/showTitle\n").string();
    const Result ok = RunApp({"--headless", "--seed", "3", "--data-dir", data, "--time-url", "", "--play", script});
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_EQ(ok.out, "showTitle [on] text=\"苍澜灵匣\"\n");
    const std::string failing = e2e::WriteFile(dir, "fail.play", "wait 0.1\nexpect Canvas Main\n").string();
    const Result bad = RunApp({"--headless", "--data-dir", data, "--time-url", "", "--play", failing});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("line 2: expect Canvas"), std::string::npos) << bad.err;
}

TEST(AppCli, EveryGameSceneIsRegisteredAndShowsItsName) {
    app::SessionOptions o;
    o.dataDir = e2e::FreshDir("cli-scenes");
    o.seed = 1;
    o.timeUrl = "";
    app::Harness h(o);
    ASSERT_TRUE(h.started());
    EXPECT_EQ(h.SceneName(), "Begin");
    // The start screen, the hub, the training screen and the battle are real and show their own
    // texts (the hub, entered without a slot, its empty frame; the battle, without a run record,
    // its commands).
    for (auto [name, shows] : {std::pair{"Begin", "存档一"}, {"Main", "消息视图"}, {"Fire_LiLian", "随从历练"},
                               {"Fire", "战斗卷轴"}}) {
        ASSERT_TRUE(h.engine().LoadScene(name)) << name;
        h.Frame();
        h.Frame();
        EXPECT_EQ(h.SceneName(), name);
        const std::string texts = h.Texts("Canvas");
        EXPECT_NE(texts.find(shows), std::string::npos) << texts;
        // name is a const char*; as a string it is compared by its characters, not its address.
        const std::string real = name;
        if (real == "Begin") {
            EXPECT_NE(texts.find("苍澜灵匣"), std::string::npos) << texts;
        }
    }
    // The run screen stands in its scene even without a run to show.
    ASSERT_TRUE(h.engine().LoadScene("Fire_TanSuo"));
    h.Frame();
    EXPECT_EQ(h.SceneName(), "Fire_TanSuo");
    EXPECT_NE(h.Texts("Canvas").find("探 索"), std::string::npos) << h.Texts("Canvas");
}
