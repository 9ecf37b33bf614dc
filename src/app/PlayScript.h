// The --play language: one command a line, blank lines and lines starting with "#" skipped.
//   click PATH                   click a node (fails when missing, hidden or covered)
//   wait SECONDS                 let game time pass
//   until PATH TEXT MAXSECONDS   run until the texts under PATH contain TEXT (fails at the cap)
//   expect PATH TEXT             the texts under PATH contain TEXT now
//   scene NAME MAXSECONDS        run until scene NAME is running and has started (fails at the cap)
//   shot FILE                    write a screenshot
//   dump PATH                    print the subtree: names, active flags, texts and values
//   absent PATH                  the node is missing or hidden now
//   scroll PATH N                turn the wheel over the node N notches toward the end of its
//                                list (negative: toward its start)
// TEXT is the rest of the line (for until: up to the last word), so it may hold spaces. A PATH
// (or FILE) is the rest of the line for click, dump, shot and absent, and the first word for
// until, expect and scroll; in every command it may be written in double quotes to hold spaces.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class Harness;

struct PlayCommand {
    enum class Op { Click, Wait, Until, Expect, Scene, Shot, Dump, Absent, Scroll };
    Op op = Op::Wait;
    int line = 0;
    std::string target;  // PATH, NAME or FILE
    std::string text;
    double seconds = 0;
    int notches = 0;
};

struct PlayScript {
    std::vector<PlayCommand> commands;
    int errorLine = 0;  // 0 when the whole text parsed
    std::string error;
    bool ok() const { return errorLine == 0; }
};

PlayScript ParsePlayScript(std::string_view text);

// Runs the commands in order. Exit codes: 0 at the end (or when the game asks to quit),
// 1 at the first failing command, whose line number and reason go to `err`.
int RunPlayScript(Harness& h, const PlayScript& script, std::ostream& out, std::ostream& err);

}  // namespace app
