/*
 * Turns script text into a list of commands and runs them against a Harness up to the first
 * failure. Parsing is all or nothing: one bad line empties the list, so no step runs from a script
 * with a mistake further down. ParsePlayScript looks up the first word of a line and leaves the
 * rest to ParseArgs, which fills the command's fields. RunPlayScript hands each command to RunOne,
 * which turns it into Harness calls and returns their Outcome. Commands carry their line number so
 * that a failure can point back into the text.
 */
#include "app/PlayScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/Harness.h"
#include "engine/Json.h"
#include "engine/Node.h"

namespace app {

namespace {

// The result is a view into the same text, so that text must outlive it. '\r' is dropped at the
// end only, which lets lines ending in CRLF parse like the others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first word.
std::string_view TakeWord(std::string_view& s) {
    s = Trim(s);
    std::size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    const std::string_view w = s.substr(0, end);
    s = Trim(s.substr(end));
    return w;
}

// Splits off the last word.
std::string_view TakeLastWord(std::string_view& s) {
    // From "some text 5" this returns "5" and leaves "some text"; a single word leaves `s` empty.
    s = Trim(s);
    std::size_t start = s.size();
    while (start > 0 && s[start - 1] != ' ' && s[start - 1] != '\t') --start;
    const std::string_view w = s.substr(start);
    s = Trim(s.substr(0, start));
    return w;
}

// Splits off a PATH: a quoted one up to its closing quote (so it may hold spaces), else the
// rest of the line when nothing follows the path, else the first word.
bool TakePath(std::string_view& s, bool restOfLine, std::string& path) {
    s = Trim(s);
    if (!s.empty() && s.front() == '"') {
        // There is no escape for a quote inside the quotes. From "A B" in quotes followed by hi,
        // the path is A B and `s` is left as hi.
        const std::size_t close = s.find('"', 1);
        if (close == std::string_view::npos) return false;
        path = std::string(s.substr(1, close - 1));
        s = Trim(s.substr(close + 1));
        return true;
    }
    path = std::string(restOfLine ? s : TakeWord(s));
    // Emptied so that the caller's check for leftovers can fire only after a quoted path.
    if (restOfLine) s = {};
    return true;
}

// Parses the arguments of one command; returns an error text or "".
std::string ParseArgs(PlayCommand& c, std::string_view rest) {
    using Op = PlayCommand::Op;
    // Writes the parsed number straight into the command; `what` is the argument's name for the
    // error text.
    auto seconds = [&c](std::string_view w, const char* what) -> std::string {
        if (w.empty()) return std::string("missing ") + what;
        if (!ParseGameSeconds(w, c.seconds))
            return std::string(what) + " must be a number of seconds from 0 to 86400 (one day), got \"" + std::string(w) + "\"";
        return {};
    };
    const char* unterminated = "a quoted PATH has no closing quote";
    switch (c.op) {
        case Op::Click:
        case Op::Dump:
        case Op::Shot:
        case Op::Absent: {
            // Without quotes, click A B x takes all of "A B x" as the path; with A B in quotes,
            // the x is reported as unexpected.
            if (!TakePath(rest, true, c.target)) return unterminated;
            if (c.target.empty()) return c.op == Op::Shot ? "missing FILE" : "missing PATH";
            return rest.empty() ? std::string() : "unexpected \"" + std::string(rest) + "\" after " + c.target;
        }
        case Op::Wait: {
            const std::string_view w = TakeWord(rest);
            if (!rest.empty()) return "unexpected \"" + std::string(rest) + "\"";
            return seconds(w, "SECONDS");
        }
        case Op::Expect: {
            if (!TakePath(rest, false, c.target)) return unterminated;
            // Spaces inside TEXT are kept and only its ends are trimmed. Quotes around TEXT are
            // not removed; they become part of what is searched for.
            c.text = std::string(rest);
            return c.target.empty() ? "missing PATH" : (c.text.empty() ? "missing TEXT" : "");
        }
        case Op::Until: {
            if (!TakePath(rest, false, c.target)) return unterminated;
            // The limit is taken from the end, since TEXT may hold spaces. In "until A 5" the 5
            // becomes the limit and TEXT is empty, so the message below names both arguments.
            const std::string_view max = TakeLastWord(rest);
            c.text = std::string(rest);
            if (c.target.empty()) return "missing PATH";
            if (c.text.empty()) return "missing TEXT or MAXSECONDS";
            return seconds(max, "MAXSECONDS");
        }
        case Op::Scroll: {
            if (!TakePath(rest, false, c.target)) return unterminated;
            const std::string_view n = TakeWord(rest);
            if (c.target.empty()) return "missing PATH";
            if (n.empty()) return "missing N";
            if (!rest.empty()) return "unexpected \"" + std::string(rest) + "\"";
            // from_chars stops at the first character it cannot use, so the end pointer is
            // compared too: "3x" would otherwise pass as 3. A leading plus sign or a value too big
            // for an int is also refused.
            const auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), c.notches);
            if (ec != std::errc() || p != n.data() + n.size()) return "N must be a whole number of notches, got \"" + std::string(n) + "\"";
            if (c.notches == 0) return "N must not be 0: a wheel turned by no notch moves nothing";
            return {};
        }
        case Op::Scene: {
            c.target = std::string(TakeWord(rest));
            const std::string_view max = TakeWord(rest);
            if (c.target.empty()) return "missing NAME";
            if (!rest.empty()) return "unexpected \"" + std::string(rest) + "\"";
            return seconds(max, "MAXSECONDS");
        }
    }
    return "unknown command";
}

const std::map<std::string_view, PlayCommand::Op>& Ops() {
    using Op = PlayCommand::Op;
    // The keys view string literals, which end in a NUL; OpName relies on that when it returns
    // data() as a C string.
    static const std::map<std::string_view, Op> ops = {
        {"click", Op::Click}, {"wait", Op::Wait},   {"until", Op::Until}, {"expect", Op::Expect},
        {"scene", Op::Scene}, {"shot", Op::Shot},   {"dump", Op::Dump},   {"absent", Op::Absent},
        {"scroll", Op::Scroll},
    };
    return ops;
}

}  // namespace

PlayScript ParsePlayScript(std::string_view text) {
    PlayScript script;
    // Editors that save UTF-8 with a byte-order mark put it before the first command.
    if (text.substr(0, eng::json::kUtf8Bom.size()) == eng::json::kUtf8Bom) text.remove_prefix(eng::json::kUtf8Bom.size());
    int lineNo = 0;
    std::size_t pos = 0;
    // After the last line `pos` is set to size + 1, which ends the loop. For "a\nb" it goes 0, 2,
    // 4.
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++lineNo;
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        const std::string_view word = TakeWord(line);
        auto op = Ops().find(word);
        std::string error;
        PlayCommand c;
        if (op == Ops().end()) {
            error = "unknown command \"" + std::string(word) + "\"";
        } else {
            c.op = op->second;
            c.line = lineNo;
            error = ParseArgs(c, line);
        }
        if (!error.empty()) {
            script.errorLine = lineNo;
            // Gives, for example, "click: missing PATH". The unknown-command text already holds
            // the word, so the next line puts it back without the prefix.
            script.error = std::string(word) + ": " + error;
            if (op == Ops().end()) script.error = error;
            script.commands.clear();
            return script;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

namespace {

std::string Shorten(const std::string& s) {
    std::string one;
    for (char ch : s) one += ch == '\n' ? std::string(" | ") : std::string(1, ch);
    constexpr std::size_t kMax = 200;
    // The limit is in bytes. If a three-byte character fills bytes 199 to 201, the cut moves back
    // from 200 to 199 and the whole character is left out.
    if (one.size() > kMax) {
        std::size_t cut = kMax;
        while (cut > 0 && (static_cast<unsigned char>(one[cut]) & 0xC0) == 0x80) --cut;  // keep UTF-8 whole
        one = one.substr(0, cut) + "...";
    }
    return one.empty() ? "nothing" : "\"" + one + "\"";
}

// A missing or hidden node is ruled out first, because Texts gives "" for both and the reason
// would be lost. The match is a plain, case-sensitive substring search over the joined texts.
Harness::Outcome TextsContain(Harness& h, const std::string& path, const std::string& text) {
    eng::Node* n = h.Find(path);
    if (!n) return {false, "no node at " + path};
    std::string why;
    if (!Harness::IsShown(*n, &why)) return {false, why};
    const std::string texts = h.Texts(path);
    if (texts.find(text) == std::string::npos) return {false, "\"" + text + "\" not in " + Shorten(texts)};
    return {};
}

std::string Seconds(double s) {
    std::ostringstream o;
    o << s;
    return o.str();
}

Harness::Outcome RunOne(Harness& h, const PlayCommand& c, std::ostream& out) {
    using Op = PlayCommand::Op;
    switch (c.op) {
        case Op::Click: return h.Click(c.target);
        // A quit request cuts the wait short and the command still succeeds; RunPlayScript notices
        // the quit before the next command.
        case Op::Wait: h.Advance(c.seconds); return {};
        case Op::Expect: return TextsContain(h, c.target, c.text);
        case Op::Until: {
            if (h.RunUntil([&] { return TextsContain(h, c.target, c.text).ok; }, c.seconds)) return {};
            // The condition above keeps only yes or no, so the check is made once more to get the
            // reason for the message.
            Harness::Outcome last = TextsContain(h, c.target, c.text);
            return {false, "not shown within " + Seconds(c.seconds) + " s: " + last.why};
        }
        case Op::Scene: {
            // The name alone is not enough: with a switch pending, the scene that matches may be
            // about to be replaced.
            auto there = [&] { return h.SceneName() == c.target && !h.engine().SwitchPending(); };
            if (h.RunUntil(there, c.seconds)) {
                // One frame more: the new scene's screens fill themselves when they start.
                h.Frame();
                return {};
            }
            return {false, "the running scene is \"" + h.SceneName() + "\" after " + Seconds(c.seconds) + " s"};
        }
        case Op::Shot: return h.Screenshot(c.target);
        case Op::Scroll: return h.Scroll(c.target, c.notches);
        case Op::Absent: {
            const eng::Node* n = h.Find(c.target);
            // A missing node and a hidden one both pass. A shown node without any text is reported
            // as "nothing".
            if (n && Harness::IsShown(*n, nullptr)) return {false, "shown: " + Shorten(h.Texts(c.target))};
            return {};
        }
        case Op::Dump: {
            std::string text;
            Harness::Outcome o = h.Dump(c.target, text);
            out << text;
            return o;
        }
    }
    return {false, "unknown command"};
}

const char* OpName(PlayCommand::Op op) {
    for (const auto& [name, o] : Ops())
        if (o == op) return name.data();
    return "?";
}

}  // namespace

// A script that failed to parse has no commands and would return 0 here, so the caller has to look
// at ok() first.
int RunPlayScript(Harness& h, const PlayScript& script, std::ostream& out, std::ostream& err) {
    // Screens bind their buttons when they start, in the first frame: a script that clicks
    // at once must meet a scene that has started.
    if (h.engine().clock().FrameTimeUs() == 0) h.Frame();
    for (const PlayCommand& c : script.commands) {
        // Asked before each command, so the rest of the script is dropped once the game wants to
        // quit, and that counts as success.
        if (h.session().QuitRequested()) {
            err << "play: line " << c.line << ": not run, the game was asked to quit\n";
            return 0;
        }
        const Harness::Outcome o = RunOne(h, c, out);
        if (!o) {
            err << "play: line " << c.line << ": " << OpName(c.op) << ' ' << c.target << ": " << o.why << '\n';
            return 1;
        }
    }
    out.flush();
    return 0;
}

}  // namespace app
