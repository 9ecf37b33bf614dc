/*
 * Tests the countdowns in whole minutes, kept in one file per save slot, and the short in-memory
 * timers with callbacks. The tests start countdowns, pass time with RunSeconds or apply a catch-up
 * for time away, then compare what the manager reports with what the slot's file holds. Both
 * follow the global CunDangManager::currCunDangName, so a test changes slots by assigning that
 * name.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/MyTool.h"
#include "core_test_support.h"

namespace {

using coretest::EngineTest;
namespace fs = std::filesystem;
using JiShiList = List<Ref<TimerData::SaveJiShi>>;

class TimerManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CunDangManager::currCunDangName = "cundang1";
    }
    // The countdowns stored in a slot's file, as "name=minutes" in file order.
    std::vector<std::string> Stored(const char* slot) {
        // The read takes no slot argument and follows the current slot, so the name is swapped for
        // the read and then put back.
        const std::string keep = CunDangManager::currCunDangName;
        CunDangManager::currCunDangName = slot;
        const auto read = MyTool::GetObjFromSaveData<JiShiList>(SaveSlots::kJiShi);
        CunDangManager::currCunDangName = keep;
        std::vector<std::string> out;
        // A failed read gives one entry in parentheses, so a missing file, {"(missing)"}, can't
        // pass for a stored empty list, {}.
        if (!read.ok()) return {"(" + std::string(read.missing() ? "missing" : "unreadable") + ")"};
        for (const auto& e : *read.value) out.push_back(e->SName.str() + "=" + std::to_string(e->SMinutes));
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(TimerManagerTest, RestartingACountdownKeepsOneEntryWithTheNewValues) {
    TimerManager& tm = TimerManager::Instance();
    tm.AddDaoJiShi("支线任务刷新CD", 15);
    tm.AddDaoJiShi("艾尔文森林-明镜湖-野狼巢穴", 30);
    AdvanceClockMinutes(7);
    tm.AddDaoJiShi("支线任务刷新CD", 20);
    ASSERT_EQ(TimerManager::list_jishi->size(), 2u);
    // The restarted entry keeps its place at index 0 but takes a new save time, 7 minutes after
    // the starting clock of 05:06:07.
    EXPECT_EQ(TimerManager::list_jishi->at(0)->SSaveTime.str(), "2026-03-04 05:13:07");
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("支线任务刷新CD"), 20);
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("没有这个"), 0);
    EXPECT_EQ(Stored("cundang1"), (Names{"支线任务刷新CD=20", "艾尔文森林-明镜湖-野狼巢穴=30"}));
}

TEST_F(TimerManagerTest, EverySixtySecondsOfFramesTakeOneMinuteOff) {
    TimerManager& tm = TimerManager::Instance();
    tm.AddDaoJiShi("one", 1);
    tm.AddDaoJiShi("five", 5);
    RunSeconds(59);
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("one"), 1);
    // This brings the frames to 60.5 s, past the minute: "one" reaches 0 and leaves the file,
    // "five" drops to 4.
    RunSeconds(1.5);
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("one"), 0);
    EXPECT_EQ(Stored("cundang1"), (Names{"five=4"}));
    RunSeconds(58);  // the frame time past the minute was dropped, not carried over
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("five"), 4);
    // About 298 s have now run since the first tick, enough for four more, which take "five" from
    // 4 to 0.
    RunSeconds(4 * 60);
    EXPECT_EQ(Stored("cundang1"), Names{});  // the tick writes the empty list too
}

TEST_F(TimerManagerTest, TheCatchUpRemovesWhatRanOutAndNeverOverflows) {
    // Stored before the process "started": the first catch-up reads them from the file.
    auto list = NewList<Ref<TimerData::SaveJiShi>>();
    // The values surround a catch-up of 30: 10 and 30 run out, 31 keeps 1. INT_MIN - 30 does not
    // fit in an int, so "e" covers a value that plain subtraction would overflow.
    for (auto [name, minutes] : {std::pair{"a", 10}, {"b", 30}, {"c", 31}, {"d", INT_MAX}, {"e", INT_MIN}}) {
        auto e = New<TimerData::SaveJiShi>();
        e->SName = name;
        e->SMinutes = minutes;
        list->push_back(e);
    }
    MyTool::SaveObjAsJson(list, SaveSlots::kJiShi);

    TimerManager::XiaoChuJiShi(30);
    EXPECT_EQ(Stored("cundang1"), (Names{"c=1", "d=" + std::to_string(INT_MAX - 30)}));
    TimerManager::XiaoChuJiShi(-500);  // a clock that went back gives no minutes
    EXPECT_EQ(Stored("cundang1"), (Names{"c=1", "d=" + std::to_string(INT_MAX - 30)}));
    TimerManager::XiaoChuJiShi(INT_MAX);
    // INT_MAX minutes are cut to kMaxCatchUpMinutes, so "d" survives with that much less, while
    // "c" had only 1 left and goes.
    EXPECT_EQ(Stored("cundang1"), (Names{"d=" + std::to_string(INT_MAX - 30 - TimerManager::kMaxCatchUpMinutes)}));
}

TEST_F(TimerManagerTest, AbsenceMinutesComeFromTwoDateTimes) {
    struct Case { const char* net; const char* close; int minutes; };
    // Single-digit months and hours are read, and a gap of thousands of years is capped. The text
    // with a weekday lies months after its leave time, so its 0 comes from the format, not from
    // the order.
    const Case cases[] = {
        {"2026-03-04 06:06:07", "2026-03-04 05:06:07", 60},
        {"2026-03-04 05:06:37", "2026-03-04 05:06:07", 0},   // half a minute: to the even 0
        {"2026-03-04 05:07:37", "2026-03-04 05:06:07", 2},   // 1.5 to the even 2
        {"2026-03-04 05:06:07", "2026-03-04 06:06:07", 0},   // leave time after the network time
        {"2026-03-05 05:06:07", "2026-3-4 5:6:7", 1440},
        {"9999-12-31 23:59:59", "0001-01-01 00:00:00", TimerManager::kMaxCatchUpMinutes},
        {"Sat, 26 Dec 2026 06:19:32 GMT", "2026-03-04 05:06:07", 0},
        {"2026-02-30 00:00:00", "2026-03-04 05:06:07", 0},
        {"", "2026-03-04 05:06:07", 0},
        {"2026-03-04 05:06:07", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TimerManager::GetLiXianMinutes(c.net, c.close), c.minutes) << c.net;

    TimerManager::Instance().AddDaoJiShi("x", 61);
    TimerManager::DoLiXianXiaoChu("2026-03-04 06:06:07", "2026-03-04 05:06:07");
    EXPECT_EQ(Stored("cundang1"), (Names{"x=1"}));
}

TEST_F(TimerManagerTest, EachSlotKeepsItsOwnCountdowns) {
    TimerManager& tm = TimerManager::Instance();
    tm.AddDaoJiShi("first", 10);

    CunDangManager::currCunDangName = "cundang2";
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("first"), 0);
    tm.AddDaoJiShi("second", 5);
    // One tick takes "second" from 5 to 4 and the catch-up of 2 leaves 2; "first" stays at 10,
    // since neither reaches a slot that is not current.
    RunSeconds(61);
    TimerManager::XiaoChuJiShi(2);
    EXPECT_EQ(Stored("cundang2"), (Names{"second=2"}));
    EXPECT_EQ(Stored("cundang1"), (Names{"first=10"}));

    CunDangManager::currCunDangName = "cundang1";
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("first"), 10);
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("second"), 0);
}

TEST_F(TimerManagerTest, ADamagedFileIsSetAsideOnceAndNeverOverwritten) {
    const fs::path file = dir() / "cundang1" / "saveData_JiShi.json";
    // The JSON breaks off after a key, so it can't be parsed. These exact bytes must turn up in
    // the set-aside copy.
    WriteFile(file, "[{\"SName\":\"old\",\"SMinutes\":");
    TimerManager& tm = TimerManager::Instance();
    tm.AddDaoJiShi("new", 3);
    RunSeconds(61);
    tm.AddDaoJiShi("newer", 4);

    EXPECT_EQ(ReadFile(dir() / "cundang1" / "saveData_JiShi.damaged-1.json"), "[{\"SName\":\"old\",\"SMinutes\":");
    EXPECT_EQ(Stored("cundang1"), (Names{"new=2", "newer=4"}));
    int errors = 0;
    for (const auto& [type, message] : eng::Log::Recent()) {
        if (type == eng::LogType::Error && message.find("倒计时文件") != std::string::npos) ++errors;
    }
    EXPECT_EQ(errors, 1);
}

TEST_F(TimerManagerTest, WithoutAUsableFileTheCountdownsStayInMemory) {
    // This name yields no usable file, so the countdown must tick from 3 to 2 in memory and leave
    // the data folder empty.
    CunDangManager::currCunDangName = "not a slot";
    TimerManager& tm = TimerManager::Instance();
    EXPECT_NO_THROW(tm.AddDaoJiShi("kept", 3));
    EXPECT_NO_THROW(RunSeconds(61));
    EXPECT_EQ(tm.GetDaoJiShiShengYuMinutes("kept"), 2);
    EXPECT_TRUE(fs::is_empty(dir()));
}

TEST_F(TimerManagerTest, TheManagerSurvivesSceneChanges) {
    TimerManager& tm = TimerManager::Instance();
    engine().LoadScene("Begin");
    RunSeconds(0.1);
    EXPECT_EQ(&TimerManager::Instance(), &tm);
    EXPECT_EQ(engine().PersistentScene().FindRoot("TimerManager"), tm.nodePtr());
}

TEST_F(TimerManagerTest, InMemoryCountdownsRunOutOnceInOrder) {
    TimerManager& tm = TimerManager::Instance();
    std::vector<std::string> fired;
    tm.BeginTimer(1.f, [&] { fired.push_back("a"); }, "a", false);
    tm.BeginTimer(0.5f, [&] { fired.push_back("b"); }, "b", true);
    tm.BeginTimer(2.f, nullptr, "c", false);
    RunSeconds(0.25);
    EXPECT_NEAR(tm.GetTimer("a"), 0.75f, 0.02f);
    RunSeconds(1.0);
    // At 1.25 s both have run out, "b" at 0.5 s and "a" at 1 s, so the order follows the end times
    // and not the order of creation.
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(tm.GetTimer("a"), -1.f);
    EXPECT_TRUE(LoggedContaining(eng::LogType::Warning, "没有创建倒计时：a"));
    // The time reaches 2.25 s, past the 2 s of "c", whose null callback must be skipped while its
    // entry is still removed.
    RunSeconds(1.0);
    EXPECT_TRUE(tm.timerList.empty());
    EXPECT_EQ(fired.size(), 2u);

    TimerManager::isSync = false;  // one after another: the second waits for the first
    tm.BeginTimer(0.5f, [&] { fired.push_back("d"); }, "d", false);
    tm.BeginTimer(0.5f, [&] { fired.push_back("e"); }, "e", false);
    RunSeconds(0.6);
    EXPECT_EQ(fired.back(), "d");
    EXPECT_NEAR(tm.GetTimer("e"), 0.4f, 0.02f);  // ran only for the 0.1 s after "d" was done
    tm.ClearTimer("");
    EXPECT_TRUE(tm.timerList.empty());
}

TEST_F(TimerManagerTest, AFailingCallbackRunsOnceAndItsCountdownGoes) {
    TimerManager& tm = TimerManager::Instance();
    int calls = 0;
    tm.BeginTimer(0.1f, [&] { ++calls; throw std::runtime_error("boom"); }, "bad", false);
    // One second covers many frames past the 0.1 s mark, so an entry left in the list after the
    // throw would call again. The exception must not leave RunSeconds and shows only in the log.
    RunSeconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tm.timerList.empty());
    EXPECT_TRUE(LoggedContaining(eng::LogType::Exception, "boom"));
}

}  // namespace
