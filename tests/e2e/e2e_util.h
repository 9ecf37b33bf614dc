// Shared pieces of the end-to-end tests: scratch folders and a small test scene ("Lab") with
// buttons, a delayed text, a covered button and a value drawn from the game's random stream.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/Harness.h"
#include "core/CunDangManager.h"
#include "support/FileText.h"
#include "support/FreshDir.h"
#include "support/LiveState.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"

namespace e2e {

using testsupport::FreshDir;

// The start screen's button that enters (or begins) slot 1.
inline constexpr const char* kSlot1 = "Canvas/Panel_begin/Image_content/Image_cundang1/comButton";

using testsupport::Count;
using testsupport::ReadBytes;

// A game session on that data folder, offline: no time server, so every run repeats.
inline app::SessionOptions GameOptions(const std::filesystem::path& dataDir, std::uint64_t seed) {
    app::SessionOptions o;
    o.dataDir = dataDir;
    o.seed = seed;
    o.timeUrl = "";
    return o;
}

// Enters slot 1 from the start screen as a player does and waits for the hub.
inline ::testing::AssertionResult EnterSlot1(app::Harness& h) {
    h.Advance(0.1);
    if (const app::Harness::Outcome o = h.Click(kSlot1); !o) return ::testing::AssertionFailure() << kSlot1 << ": " << o.why;
    if (!h.RunUntil([&] { return h.SceneName() == "Main"; }, 5.0)) return ::testing::AssertionFailure() << "scene Main never loaded";
    return ::testing::AssertionSuccess();
}

// A click as a player makes it, with the harness's reason when it cannot land.
inline ::testing::AssertionResult Clicked(app::Harness& h, const std::string& path) {
    if (const app::Harness::Outcome o = h.Click(path); !o) return ::testing::AssertionFailure() << path << ": " << o.why;
    return ::testing::AssertionSuccess();
}

// Whether the node at `path` is there and drawn.
inline bool Shown(const app::Harness& h, const std::string& path) {
    const eng::Node* n = h.Find(path);
    return n && app::Harness::IsShown(*n, nullptr);
}

// The path of the first row under the list whose texts hold `part`; "" when none does.
inline std::string RowWith(const app::Harness& h, const std::string& list, const std::string& part) {
    const eng::Node* n = h.Find(list);
    for (int i = 0; n && i < static_cast<int>(n->ChildCount()); ++i) {
        const std::string row = list + "/#" + std::to_string(i);
        if (h.Texts(row).find(part) != std::string::npos) return row;
    }
    return "";
}

// Switches the hub to its menu when it shows its message log, and presses the menu's entry
// of that label.
inline ::testing::AssertionResult ClickMenu(app::Harness& h, const std::string& label) {
    const std::string hub = "Canvas/Panel_main/Canvas/Image_content/";
    if (!Shown(h, hub + "Image_Menu")) {
        if (auto switched = Clicked(h, hub + "Image_AreaMessage/btn_changeView"); !switched) return switched;
        h.Frame();  // the entries are laid out in the frame after the switch
    }
    const std::string rows = hub + "Image_Menu/Scroll View/Viewport/Content";
    if (!h.Find(rows)) return ::testing::AssertionFailure() << "no menu at " << rows;
    const std::string row = RowWith(h, rows, label);
    if (row.empty()) return ::testing::AssertionFailure() << "no menu entry " << label << " in " << h.Texts(rows);
    return Clicked(h, row);
}

inline std::filesystem::path WriteFile(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
    const auto p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
}

// The base of the tests that play game sessions: the log quiet and no slot in the process while
// they run, a player's press and look on the session in `h_`, and what a session leaves in the
// process gone afterwards, so the next test starts from the start screen's state.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        testsupport::ClearLiveState();
    }
    void TearDown() override {
        h_.reset();
        testsupport::ClearLiveState();
        eng::Log::SetEcho(true);
    }
    // A game of its own in a fresh data folder, slot 1 entered from the start screen.
    void EnterNewSlot1(const std::string& dirName, std::uint64_t seed) {
        h_ = std::make_unique<app::Harness>(GameOptions(FreshDir(dirName), seed));
        ASSERT_TRUE(EnterSlot1(*h_));
    }
    void Click(const std::string& path) { ASSERT_TRUE(Clicked(*h_, path)); }
    bool Shown(const std::string& path) const { return e2e::Shown(*h_, path); }

    std::unique_ptr<app::Harness> h_;
};

// The screen of the Lab scene: binds its buttons when it wakes, as game screens do.
class LabScreen : public eng::Component {
    ENG_COMPONENT(LabScreen)

public:
    int count = 0;

protected:
    void Awake() override {
        Bind("btn_add", [this] { Label("counter").text = std::to_string(++count); });
        Bind("btn_later", [this] { Invoke("Show", 0.5, [this] { Label("status").text = "到了 done"; }); });
        Bind("btn_next", [] { eng::LoadScene("Main"); });
        Bind("btn_quit", [] { eng::Device::RequestQuit(); });
        Bind("under", [] {});
        Bind("cover", [] {});
        Bind("panel/inner", [] {});
        Invoke("Roll", 0.3, [this] {
            const int a = eng::GameRandom().Range(0, 1'000'000'000);
            Label("rolled").text = std::to_string(a);
        });
    }

private:
    eng::Text& Label(const char* path) { return *node().Find(path)->GetComponent<eng::Text>(); }
    void Bind(const char* path, std::function<void()> fn) {
        auto* b = node().Find(path)->GetComponent<eng::Button>();
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(fn));
    }
};

inline eng::Node& Place(eng::Node& parent, const char* name, eng::RectF r) {
    eng::Node& n = parent.AddChild(name);
    n.rect().PinTo({0, 0}, {r.w, r.h}, {r.x, r.y});
    return n;
}

inline void BuildLab(eng::Scene& s) {
    eng::Node& c = s.CreateRoot("Canvas");
    c.rect().StretchToParent();
    c.AddComponent<eng::Image>(eng::Color{240, 240, 240, 255});
    Place(c, "counter", {0, 0, 400, 80}).AddComponent<eng::Text>("0", 40, eng::Color{0, 0, 0, 255});
    Place(c, "status", {0, 100, 400, 80}).AddComponent<eng::Text>("", 40, eng::Color{0, 0, 0, 255});
    Place(c, "rolled", {0, 200, 400, 80}).AddComponent<eng::Text>("", 40, eng::Color{0, 0, 0, 255});
    for (auto [name, r] : {std::pair{"btn_add", eng::RectF{0, 300, 200, 100}}, {"btn_later", {0, 420, 200, 100}},
                           {"btn_next", {0, 540, 200, 100}}, {"btn_quit", {300, 540, 200, 100}}, {"under", {0, 700, 200, 200}}, {"cover", {50, 750, 200, 200}}}) {
        Place(c, name, r).AddComponent<eng::Button>();
    }
    eng::Node& panel = Place(c, "panel", {500, 0, 300, 300});
    Place(panel, "inner", {0, 0, 100, 100}).AddComponent<eng::Button>();
    panel.SetActive(false);
    c.AddComponent<LabScreen>();
}

inline app::SessionOptions LabOptions(const std::string& dirName, std::uint64_t seed = 7) {
    app::SessionOptions o;
    o.dataDir = FreshDir(dirName);
    o.seed = seed;
    o.timeUrl = "";
    o.firstScene = "Lab";
    o.setup = [](eng::Engine& e) { e.RegisterScene("Lab", BuildLab); };
    return o;
}

}  // namespace e2e
