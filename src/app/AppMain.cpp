#include "app/AppMain.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameScenes.h"
#include "app/GameSession.h"
#include "app/Harness.h"
#include "app/PlayScript.h"
#include "engine/Alert.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/FolderLock.h"
#include "engine/Log.h"

namespace app {

namespace {

struct Setup {
    AppOptions opts;
    PlayScript script;
};

// No script comes near these; a file beyond them (say /dev/zero) is refused, not read for ever.
constexpr std::size_t kMaxPlayBytes = 1u << 20;
constexpr std::size_t kMaxPlayLine = 4096;

// The whole play file, or why not. A pipe is fine (a script may come from another program), so
// the bounds are kept while reading.
std::optional<std::string> ReadPlayFile(const std::string& file, std::string& text) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (!in || std::filesystem::is_directory(file, ec)) return "--play: cannot read " + file;
    std::size_t lineStart = 0;
    int line = 1;
    char buf[4096];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxPlayBytes) return "--play: " + file + " is larger than " + std::to_string(kMaxPlayBytes) + " bytes";
        // The lines ended so far, then the one still open.
        for (;;) {
            const std::size_t nl = text.find('\n', lineStart);
            if ((nl == std::string::npos ? text.size() : nl) - lineStart > kMaxPlayLine) {
                return "--play: " + file + ": line " + std::to_string(line) + " is longer than " +
                       std::to_string(kMaxPlayLine) + " bytes";
            }
            if (nl == std::string::npos) break;
            lineStart = nl + 1;
            ++line;
        }
    }
    if (in.bad()) return "--play: cannot read " + file;
    return std::nullopt;
}

// Everything that can make the flags unusable, checked before anything starts: exit code 2.
std::optional<std::string> CheckInputs(Setup& s) {
    std::error_code ec;
    if (!s.opts.fontPath.empty() && !std::filesystem::is_regular_file(s.opts.fontPath, ec))
        return "--font: no font file at " + s.opts.fontPath;
    if (s.opts.playFile.empty()) return std::nullopt;
    std::string text;
    if (auto problem = ReadPlayFile(s.opts.playFile, text)) return problem;
    s.script = ParsePlayScript(text);
    if (!s.script.ok()) return s.opts.playFile + ": line " + std::to_string(s.script.errorLine) + ": " + s.script.error;
    return std::nullopt;
}

SessionOptions ToSession(const AppOptions& o) {
    SessionOptions s;
    s.dataDir = o.dataDir;
    s.seed = o.seed;
    s.timeUrl = o.timeUrl;
    s.fontPath = o.fontPath;
    s.firstScene = kFirstScene;
    return s;
}

// The game's own loop. In a window the frames follow the wall clock (a stalled frame counts as
// at most kMaxWindowFrameUs) and come only when needed; headless they are fixed, and paced only
// when the run has no end.
void RunLoop(GameSession& session, const AppOptions& o, bool window) {
    const std::optional<eng::Micros> end =
        o.seconds ? std::optional<eng::Micros>(eng::SecondsToMicros(*o.seconds)) : std::nullopt;
    if (window) {
        session.RunWindow(end);
        return;
    }
    session.SetPaced(!end);
    while (!session.QuitRequested() && (!end || session.engine().clock().FrameTimeUs() < *end))
        session.Frame(eng::kHeadlessFrameUs);
}

// The mixer is closed when the run ends, before the window and SDL go.
struct SoundForRun {
    explicit SoundForRun(bool device) {
        if (!device) return;
        std::string error;
        if (auto mixer = eng::Audio::CreateMixer(error)) {
            eng::Audio::Use(std::move(mixer));
        } else {
            eng::Log::Info("the game runs without sound: " + error);
        }
    }
    ~SoundForRun() { eng::Audio::Use(nullptr); }
    SoundForRun(const SoundForRun&) = delete;
    SoundForRun& operator=(const SoundForRun&) = delete;
};

// Refuses the start with the reason in both languages, on stderr and, with a window, in an alert.
void Refuse(const AppOptions& o, const std::string& zh, const std::string& en, std::ostream& err) {
    err << "canglan: " << zh << "\ncanglan: " << en << '\n';
    if (!o.headless) eng::ShowAlert({"苍澜灵匣", zh + "\n\n" + en, "确定"}, o.fontPath);
}

// One game per save folder: a second one would play on a copy in memory and later write it over
// what the first one saved. False when another game holds the folder or when it cannot be locked
// at all (a game that played unlocked could be that second one).
bool TakeDataFolder(eng::FolderLock& lock, const AppOptions& o, std::ostream& err) {
    eng::Files::SetDataDir(o.dataDir);
    const std::filesystem::path dir = eng::Files::DataDir();
    std::string why;
    const eng::FolderLock::Outcome taken = lock.Take(dir, &why);
    if (taken == eng::FolderLock::Outcome::Held) return true;
    const std::string place = "\n" + dir.string();
    if (taken == eng::FolderLock::Outcome::InUse) {
        Refuse(o, "存档文件夹正被另一个运行中的游戏使用，游戏没有启动，文件没有改动。请先关闭那个游戏。" + place,
               "the save folder " + dir.string() +
                   " is in use by another running game; this one did not start and changed nothing",
               err);
    } else {
        Refuse(o,
               "存档文件夹无法加锁，不能保证只有这一个游戏在使用它；游戏没有启动，文件没有改动。"
               "请检查这个文件夹，或用 --data-dir 指定另一个。" + place,
               "the save folder " + dir.string() + " cannot be locked (" + why +
                   "), so no other game can be kept off it; this one did not start and changed nothing",
               err);
    }
    return false;
}

int Run(const Setup& s, std::ostream& out, std::ostream& err) {
    const AppOptions& o = s.opts;
    eng::FolderLock lock;
    if (!TakeDataFolder(lock, o, err)) return 1;
    GameSession session(ToSession(o));
    std::unique_ptr<eng::Renderer> window;
    if (!o.headless) {
        eng::RendererOptions ro;
        ro.kind = eng::RendererKind::Window;
        ro.fontPath = o.fontPath;
        std::string error;
        window = eng::CreateRenderer(ro, error);
        if (!window) {
            err << "canglan: " << error << '\n';
            return 1;
        }
        session.SetWindow(window.get());
    }
    // A window plays sound through the sound device; headless runs keep the recording back end.
    const SoundForRun sound(window != nullptr);
    InstallInterruptHandler();
    if (!session.Start()) {
        err << "canglan: the first scene \"" << kFirstScene << "\" is not registered\n";
        return 1;
    }
    int code = 0;
    if (!o.playFile.empty()) {
        session.SetPaced(window != nullptr);
        Harness h(session);
        code = RunPlayScript(h, s.script, out, err);
    } else {
        RunLoop(session, o, window != nullptr);
    }
    if (session.QuitRequested()) OnGameQuit();
    if (!o.screenshot.empty()) {
        const Harness::Outcome shot = Harness(session).Screenshot(o.screenshot);
        if (!shot) {
            err << "canglan: --screenshot: " << shot.why << '\n';
            return code != 0 ? code : 1;
        }
    }
    return code;
}

}  // namespace

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArgs parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        err << "canglan: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.options.help) {
        out << HelpText();
        return 0;
    }
    Setup s{parsed.options, {}};
    if (auto problem = CheckInputs(s)) {
        err << "canglan: " << *problem << '\n';
        return 2;
    }
    return Run(s, out, err);
}

}  // namespace app
