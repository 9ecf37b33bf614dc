// The window loop on a clock of its own: frames only when something is due, a sleep between.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "e2e_util.h"

namespace {

// A window stand-in: a frame's calls are kept, and the frame is shown (counted as a present)
// only when they differ from the last one's, as the window shows only changed pictures. Input
// arrives at set times of its clock, and waiting for input moves the clock on.
class CountingWindow : public eng::Renderer {
public:
    eng::Micros now = 0;
    std::vector<std::pair<eng::Micros, eng::InputEvent>> inputs;  // in order of time
    std::vector<eng::Micros> frames, presents;

    void BeginFrame(eng::Color) override { calls_.str(""); }
    void FillRect(const eng::RectF& r, eng::Color c) override { Note('F', r, c); }
    void StrokeRect(const eng::RectF& r, eng::Color c, float t) override { Note('S', r, c) << t; }
    void PushClip(const eng::RectF& r) override { Note('P', r, {}); }
    void PopClip() override { calls_ << 'p'; }
    void DrawText(float x, float y, std::string_view s, int size, eng::Color c) override {
        Note('T', {x, y, 0, 0}, c) << size << s;
    }
    eng::SizeF MeasureText(std::string_view s, int size) override {
        return {static_cast<float>(s.size() * size) / 2, static_cast<float>(size)};
    }
    float LineHeight(int size) override { return static_cast<float>(size); }
    void EndFrame() override {
        frames.push_back(now);
        changed_ = calls_.str() != shown_;
        if (changed_) presents.push_back(now);
        shown_ = calls_.str();
    }
    bool FrameChanged() const override { return changed_; }
    bool SaveScreenshot(const std::string&) override { return false; }

    void PollInput(std::vector<eng::InputEvent>& out) override {
        while (!inputs.empty() && inputs.front().first <= now) {
            out.push_back(inputs.front().second);
            inputs.erase(inputs.begin());
        }
    }
    bool WaitInput(std::int64_t timeoutUs) override {
        if (!inputs.empty() && inputs.front().first <= now + timeoutUs) {
            now = std::max(now, inputs.front().first);
            return true;
        }
        now += timeoutUs;
        return false;
    }

    // A press and release in the middle of `r`, at `when`.
    void Tap(eng::Micros when, const eng::RectF& r) {
        for (eng::InputType t : {eng::InputType::PointerDown, eng::InputType::PointerUp}) {
            eng::InputEvent e;
            e.type = t;
            e.x = r.x + r.w / 2;
            e.y = r.y + r.h / 2;
            inputs.emplace_back(when, e);
        }
    }
    int Between(const std::vector<eng::Micros>& times, eng::Micros from, eng::Micros to) const {
        return static_cast<int>(std::count_if(times.begin(), times.end(), [&](eng::Micros t) { return t >= from && t < to; }));
    }

private:
    std::ostringstream& Note(char kind, const eng::RectF& r, eng::Color c) {
        calls_ << kind << r.x << ',' << r.y << ',' << r.w << ',' << r.h << ',' << int(c.r) << ',' << int(c.g) << ','
               << int(c.b) << ',' << int(c.a) << ';';
        return calls_;
    }

    std::ostringstream calls_;
    std::string shown_;
    bool changed_ = false;
};

constexpr eng::Micros kSecond = eng::kMicrosPerSecond;

class Stepper : public eng::Component {
    ENG_COMPONENT(Stepper)

public:
    int steps = 0;

protected:
    void FixedUpdate(float) override { ++steps; }
};

// Writes the status label a while after it starts, noting on the window's clock when it started.
class Later : public eng::Component {
    ENG_COMPONENT(Later)

public:
    static constexpr double kSeconds = 0.55;
    const eng::Micros* clock = nullptr;
    eng::Micros startedAt = 0;

protected:
    void Start() override {
        startedAt = *clock;
        Invoke("Later", kSeconds, [this] { node().Find("status")->GetComponent<eng::Text>()->text = "later"; });
    }
};

struct WindowLoop : e2e::SessionTest {
    void SetUp() override {
        SessionTest::SetUp();
        h_ = std::make_unique<app::Harness>(e2e::LabOptions("window-loop"));
        h_->session().SetWindow(&window_);
    }
    void TearDown() override {
        h_->session().SetWindow(nullptr);
        SessionTest::TearDown();
    }
    void RunUntil(eng::Micros gameTime) {
        h_->session().RunWindow(gameTime, {[this] { return window_.now; }, [this](eng::Micros us) { window_.now += us; }});
    }
    CountingWindow window_;
};

// The Lab's first picture, then its roll 0.3 s in, then a second untouched, then a delayed call
// that falls due while the loop sleeps, then a tap on the counter's button: one picture each,
// shown as the change comes.
TEST_F(WindowLoop, ShowsAPictureOnlyWhenATimerOrTheInputChangedIt) {
    RunUntil(kSecond);
    ASSERT_EQ(window_.presents.size(), 2u);
    EXPECT_NEAR(static_cast<double>(window_.presents[1]), 0.3 * kSecond, eng::kHeadlessFrameUs);

    const std::size_t framesBefore = window_.frames.size();
    RunUntil(2 * kSecond);
    EXPECT_EQ(window_.Between(window_.presents, kSecond, 2 * kSecond), 0);
    // Asleep between a few idle frames, none of them further apart than an interrupt may wait.
    EXPECT_LE(window_.frames.size() - framesBefore, 12u);
    for (std::size_t i = framesBefore; i < window_.frames.size(); ++i)
        EXPECT_LE(window_.frames[i] - window_.frames[i - 1], 100'000) << i;

    Later& later = h_->Find("Canvas")->AddComponent<Later>();
    later.clock = &window_.now;
    RunUntil(3 * kSecond);
    EXPECT_EQ(h_->Texts("Canvas/status"), "later");
    ASSERT_EQ(window_.Between(window_.presents, 2 * kSecond, 3 * kSecond), 1);
    EXPECT_NEAR(static_cast<double>(window_.presents.back() - later.startedAt), Later::kSeconds * kSecond,
                eng::kHeadlessFrameUs);

    const eng::Micros tap = window_.now + kSecond / 4;
    window_.Tap(tap, h_->Find("Canvas/btn_add")->WorldRect());
    RunUntil(4 * kSecond);
    EXPECT_EQ(h_->Texts("Canvas/counter"), "1");
    ASSERT_EQ(window_.Between(window_.presents, 3 * kSecond, 4 * kSecond), 1);
    EXPECT_GE(window_.presents.back(), tap);
    EXPECT_LE(window_.presents.back(), tap + eng::kHeadlessFrameUs);  // no more than 60 frames a second
}

// A fight's fixed steps fall due every 0.02 s: the loop wakes for each, but never more than 60
// times a second.
TEST_F(WindowLoop, WakesForEveryFixedStepAtMostSixtyTimesASecond) {
    Stepper* s = &h_->Find("Canvas")->AddComponent<Stepper>();
    RunUntil(kSecond);
    const std::size_t framesBefore = window_.frames.size();
    const int stepsBefore = s->steps;
    RunUntil(2 * kSecond);
    EXPECT_EQ(s->steps - stepsBefore, 50);
    EXPECT_GE(window_.frames.size() - framesBefore, 49u);
    EXPECT_LE(window_.frames.size() - framesBefore, 61u);
}

}  // namespace
