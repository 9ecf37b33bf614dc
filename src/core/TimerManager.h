// The persisted minute countdowns of the current slot (slot file "saveData_JiShi") and the
// in-memory second countdowns. The countdowns run down one minute per 60 s of frame time and
// by the minutes of an absence (the offline catch-up the main screen runs at its start).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/TimerData.h"
#include "engine/Component.h"

class TimerManager : public eng::Component {
    ENG_COMPONENT(TimerManager)

public:
    // A catch-up never takes more than this (ten years of minutes): the minutes come from a
    // web server's clock, and no countdown of the game runs that long.
    static constexpr int kMaxCatchUpMinutes = 60 * 24 * 366 * 10;

    // The one TimerManager, on its own node "TimerManager" that survives scene changes; made
    // on first use (and again if its node was destroyed). Needs a running engine.
    static TimerManager& Instance();

    // In-memory countdowns all run at once (true) or one after another (false).
    static inline bool isSync = true;
    // The countdowns of the slot they were read for, in the order first added.
    static inline List<Ref<TimerData::SaveJiShi>> list_jishi;

    std::vector<Ref<TimerData>> timerList;
    double lastUpdateTime = 0;  // seconds since start-up at the previous frame
    float time_jishi_cd = 0.f;

    // Starts or restarts the named countdown with the local time now, and saves.
    void AddDaoJiShi(const std::string& name, int minutes);
    // Minutes left on the named countdown; 0 when there is none.
    int GetDaoJiShiShengYuMinutes(const std::string& name);
    // The minute tick: one minute off every countdown, the run-out ones removed, then save.
    void XiaoChuJiShi();
    // The offline catch-up: `minutes` (clamped to 0..kMaxCatchUpMinutes) off every countdown,
    // the run-out ones removed, then save.
    static void XiaoChuJiShi(int minutes);

    // Whole minutes of absence between the leave time and the network time (halves to even),
    // clamped to 0..kMaxCatchUpMinutes; 0 when either is empty or not a date-time.
    static int GetLiXianMinutes(const std::string& netTime, const std::string& timeClose);
    // The main screen's catch-up: takes the minutes of absence off when there is at least one.
    static void DoLiXianXiaoChu(const std::string& netTime, const std::string& timeClose);

    void BeginTimer(float countdown, std::function<void()> onFinish, std::string timerName, bool ignoreTimeScale);
    // Removes the named countdown (the first of that name), or all of them for "".
    void ClearTimer(const std::string& timerName);
    // Seconds left on the named countdown; -1 and the warning "没有创建倒计时：" when none.
    float GetTimer(const std::string& timerName);

    // The two operations of one in-memory countdown.
    static void SetTimer(TimerData& t, float countdown, std::function<void()> onFinish, std::string timerName,
                         bool ignoreTimeScale);
    // Takes deltaTime off; on running out marks it finished and runs its callback, once.
    static void UpdateTimer(TimerData& t, float deltaTime);

    // Tests start each case from nothing read: the next use reads the slot's file again.
    static void ForgetForTest();

protected:
    void Update(float dt) override;

private:
    // Reads list_jishi for the current slot unless it already holds that slot's countdowns.
    static void EnsureListForCurrentSlot();
    static void Save();
    static void TakeMinutesOff(long long minutes);
    void RunTimers(float frameStep, float realStep);
};
