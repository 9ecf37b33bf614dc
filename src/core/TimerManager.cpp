#include "core/TimerManager.h"

#include <algorithm>

#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

using SaveJiShi = TimerData::SaveJiShi;

struct JiShiState {
    std::optional<std::string> readFor;  // the slot list_jishi was read for
    // False while the slot's file could be neither read nor set aside: the countdowns then
    // live in memory only, and the damaged file stays as it is.
    bool writable = true;
};

JiShiState& State() {
    static JiShiState s;
    return s;
}

eng::ComponentRef<TimerManager>& TheInstance() {
    static eng::ComponentRef<TimerManager> instance;
    return instance;
}

void DropEmptyEntries(List<Ref<SaveJiShi>>& list) {
    list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
}

// A damaged file is moved aside so the slot can go on with fresh countdowns; when even that
// fails, nothing is written over it.
void HandleUnreadable(const SaveRead<List<Ref<SaveJiShi>>>& read) {
    std::string why = "no path";
    const std::string aside = read.path.empty() ? std::string() : SaveSlots::SetAside(read.path, &why);
    if (!aside.empty()) {
        eng::Log::Error("读取倒计时文件时产生了错误：" + read.error + "；原文件已另存为 " + aside +
                        "，倒计时从空开始");
        return;
    }
    State().writable = false;
    eng::Log::Error("读取倒计时文件时产生了错误：" + read.error + "；也没能另存（" + why +
                    "），倒计时只记在内存里，不写 " + read.path);
}

}  // namespace

TimerManager& TimerManager::Instance() {
    if (TimerManager* t = TheInstance().get()) return *t;
    eng::Node& holder = eng::NewNode("TimerManager");
    eng::DontDestroyOnLoad(holder);
    TimerManager& created = holder.AddComponent<TimerManager>();
    created.lastUpdateTime = eng::Time::time();
    TheInstance() = &created;
    EnsureListForCurrentSlot();
    return created;
}

void TimerManager::EnsureListForCurrentSlot() {
    JiShiState& st = State();
    const std::string& slot = CunDangManager::currCunDangName;
    if (st.readFor && *st.readFor == slot && list_jishi) return;
    st.readFor = slot;
    st.writable = true;
    list_jishi = NewList<Ref<SaveJiShi>>();
    const auto read = MyTool::GetObjFromSaveData<List<Ref<SaveJiShi>>>(SaveSlots::kJiShi);
    if (read.ok()) {
        list_jishi = read.value;
        DropEmptyEntries(list_jishi);
    } else if (read.unreadable()) {
        HandleUnreadable(read);
    }
}

void TimerManager::Save() {
    const JiShiState& st = State();
    // Only ever into the file of the slot the list was read for.
    if (!st.writable || !st.readFor || *st.readFor != CunDangManager::currCunDangName) return;
    // The countdowns live on in memory and are written again at their next change, so a failed
    // write (the player has seen its dialog) must not cut short whatever started the countdown.
    try {
        MyTool::SaveObjAsJson(list_jishi, SaveSlots::kJiShi);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("倒计时未能保存：") + e.what());
    }
}

void TimerManager::TakeMinutesOff(long long minutes) {
    auto& list = *list_jishi;
    for (std::size_t i = list.size(); i-- > 0;) {
        const long long left = static_cast<long long>(list[i]->SMinutes) - minutes;
        if (left <= 0) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            list[i]->SMinutes = static_cast<int>(left);
        }
    }
}

void TimerManager::AddDaoJiShi(const std::string& name, int minutes) {
    EnsureListForCurrentSlot();
    const std::string now = eng::Device::FormatNow();
    auto& list = *list_jishi;
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<SaveJiShi>& e) { return e->SName.str() == name; });
    if (it != list.end()) {
        (*it)->SSaveTime = now;
        (*it)->SMinutes = minutes;
    } else {
        auto entry = New<SaveJiShi>();
        entry->SName = name;
        entry->SMinutes = minutes;
        entry->SSaveTime = now;
        list.push_back(entry);
    }
    Save();
}

int TimerManager::GetDaoJiShiShengYuMinutes(const std::string& name) {
    EnsureListForCurrentSlot();
    for (const auto& e : *list_jishi) {
        if (e->SName.str() == name) return e->SMinutes;
    }
    return 0;
}

void TimerManager::XiaoChuJiShi() {
    EnsureListForCurrentSlot();
    TakeMinutesOff(1);
    Save();
}

void TimerManager::XiaoChuJiShi(int minutes) {
    EnsureListForCurrentSlot();
    TakeMinutesOff(std::clamp(minutes, 0, kMaxCatchUpMinutes));
    Save();
}

int TimerManager::GetLiXianMinutes(const std::string& netTime, const std::string& timeClose) {
    if (netTime.empty() || timeClose.empty()) return 0;
    const std::optional<double> minutes = MyTool::GetTimeCha(netTime, timeClose, 0);
    if (!minutes) return 0;
    return std::clamp(MyTool::RoundToInt(*minutes), 0, kMaxCatchUpMinutes);
}

void TimerManager::DoLiXianXiaoChu(const std::string& netTime, const std::string& timeClose) {
    const int minutes = GetLiXianMinutes(netTime, timeClose);
    if (minutes >= 1) XiaoChuJiShi(minutes);
}

// ---- in-memory countdowns

void TimerManager::SetTimer(TimerData& t, float countdown, std::function<void()> onFinish, std::string timerName,
                            bool ignoreTimeScale) {
    t.timer = countdown;
    t.isFinish = false;
    t.onFinish = std::move(onFinish);
    t.timerName = std::move(timerName);
    t.ignoreTimeScale = ignoreTimeScale;
}

void TimerManager::UpdateTimer(TimerData& t, float deltaTime) {
    t.timer -= deltaTime;
    // Marked before the callback runs, so a callback that fails is not run again next frame.
    if (t.timer <= 0.f && !t.isFinish) {
        t.isFinish = true;
        if (t.onFinish) t.onFinish();
    }
}

void TimerManager::BeginTimer(float countdown, std::function<void()> onFinish, std::string timerName,
                              bool ignoreTimeScale) {
    auto t = New<TimerData>();
    SetTimer(*t, countdown, std::move(onFinish), std::move(timerName), ignoreTimeScale);
    timerList.push_back(std::move(t));
}

void TimerManager::ClearTimer(const std::string& timerName) {
    if (timerName.empty()) {
        timerList.clear();
        return;
    }
    auto it = std::find_if(timerList.begin(), timerList.end(),
                           [&](const Ref<TimerData>& t) { return t && t->timerName.str() == timerName; });
    if (it != timerList.end()) timerList.erase(it);
}

float TimerManager::GetTimer(const std::string& timerName) {
    for (const auto& t : timerList) {
        if (t && t->timerName.str() == timerName) return t->timer;
    }
    eng::Log::Warning("没有创建倒计时：" + timerName);
    return -1.f;
}

void TimerManager::Update(float dt) {
    time_jishi_cd += dt;
    if (time_jishi_cd >= 60.f) {
        time_jishi_cd = 0.f;  // what went beyond the minute is dropped
        XiaoChuJiShi();
    }
    const double now = eng::Time::time();
    const float realStep = static_cast<float>(now - lastUpdateTime);
    lastUpdateTime = now;
    RunTimers(dt, realStep);
}

// Walks the countdowns present when the frame began: one a callback adds starts next frame,
// and one a callback removes is not advanced any more.
void TimerManager::RunTimers(float frameStep, float realStep) {
    std::vector<Ref<TimerData>> walk = timerList;
    if (!isSync && walk.size() > 1) walk.resize(1);  // one after another: only the first runs
    for (const Ref<TimerData>& t : walk) {
        if (!t) break;
        if (std::find(timerList.begin(), timerList.end(), t) == timerList.end()) continue;
        UpdateTimer(*t, t->ignoreTimeScale ? realStep : frameStep);
        if (!t->isFinish) continue;
        if (auto it = std::find(timerList.begin(), timerList.end(), t); it != timerList.end()) timerList.erase(it);
    }
}

void TimerManager::ForgetForTest() {
    State() = JiShiState{};
    list_jishi = nullptr;
}
