/*
 * Pages through the saved error log one entry at a time. Loading reads the list from its save
 * slot, goes to the first entry and shows it; the two paging buttons move currIndex and redraw.
 * Clearing writes an empty list and loads again, so the screen shows what the slot now holds.
 */
#include "screens/Panel_ErrLog.h"

#include <algorithm>
#include <limits>

#include "core/MyTool.h"
#include "core/SaveSlots.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"

// index counts from 1 here, while currIndex counts from 0.
std::string Panel_ErrLog::CountCaption(int count, int index) {
    return "共有 <color=blue>" + std::to_string(count) + "</color> 条错误日志，当前第 <color=blue>" +
           std::to_string(index) + "</color> 条";
}

void Panel_ErrLog::FindWidgets() {
    const std::string c = "Canvas/Image_content/";
    showText = uifind::Ref<comScrollText>(node(), c + "comScrollText");
    text_showCount = uifind::Ref<eng::Text>(node(), c + "showCount");
    btn_clear = uifind::Ref<eng::Button>(node(), c + "comButton1");
    btn_lastone = uifind::Ref<eng::Button>(node(), c + "comButton2");
    btn_nextone = uifind::Ref<eng::Button>(node(), c + "comButton3");
    uikit::Bind(*btn_clear, [this] { DoClear(); });
    uikit::Bind(*btn_lastone, [this] { DoLastOne(); });
    uikit::Bind(*btn_nextone, [this] { DoNextOne(); });
}

int Panel_ErrLog::Count() const {
    if (!logList) return 0;
    // Capped before the cast so that a huge list cannot turn into a negative count.
    return static_cast<int>(std::min<std::size_t>(logList->size(), std::numeric_limits<int>::max()));
}

void Panel_ErrLog::LoadErrLogMessage() {
    const SaveRead<List<Str>> read = MyTool::GetObjFromSaveData<List<Str>>(SaveSlots::kLogList);
    // A failed read or a null value becomes an empty list.
    logList = read.ok() && read.value ? read.value : NewList<Str>();
    currIndex = 0;
    // Done once, since FindWidgets also binds the three buttons.
    if (!showText) FindWidgets();
    LoadCurrLog();
}

void Panel_ErrLog::LoadCurrLog() {
    // With an empty list index 0 fails this test, and text and caption both fall back to kKong.
    if (currIndex >= 0 && currIndex < Count()) {
        const Str& entry = logList->at(static_cast<std::size_t>(currIndex));
        showText->setCurrTextShow("<color=#743A3A>" + entry + "</color>");
        text_showCount->text = CountCaption(Count(), currIndex + 1);
        return;
    }
    showText->setCurrTextShow(kKong);
    text_showCount->text = kKong;
}

void Panel_ErrLog::DoClear() {
    // An unreadable log is set aside rather than written over, as the log hook does.
    const SaveRead<List<Str>> read = MyTool::GetObjFromSaveData<List<Str>>(SaveSlots::kLogList);
    if (read.unreadable() && !read.path.empty()) SaveSlots::SetAside(read.path);
    MyTool::SaveObjAsJson(NewList<Str>(), SaveSlots::kLogList);
    LoadErrLogMessage();
}

void Panel_ErrLog::DoLastOne() {
    if (currIndex <= 0) {
        OpenWaringForm(kDiYiTiao, 0, 1.5f);
        return;
    }
    --currIndex;
    LoadCurrLog();
}

void Panel_ErrLog::DoNextOne() {
    // With 3 entries, index 1 moves on to 2 and index 2 stops with the toast. An empty list stops
    // here too, as 1 is not below 0.
    if (currIndex + 1 >= Count()) {
        OpenWaringForm(kZuiHouYiTiao, 0, 1.5f);
        return;
    }
    ++currIndex;
    LoadCurrLog();
}
