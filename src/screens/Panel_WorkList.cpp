/*
 * Shows the unfinished tasks of the chosen tab as pooled rows, with the details of one task below
 * them. currSelectBtnName and currSelectWork hold the state, and tab clicks, row clicks and
 * hand-ins change them and then rebuild the view. The list is rebuilt before the details, because
 * LoadAllWorkSimpleList picks the first task when none is chosen. Handing in goes back through
 * LoadWorkListMessage, as if the screen had just been opened.
 */
#include "screens/Panel_WorkList.h"

#include "core/AudioManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/WorkManager.h"
#include "screens/one_area_prefab.h"

namespace {

constexpr const char* kNoSelection = "<color=#5B5B5B>没选中任何任务</color>";

// Tasks are compared by Id, not by pointer, so the chosen row is still found if the manager hands
// out another object for the same task. A null never matches, not even another null.
bool SameWork(const Ref<Work>& a, const Ref<Work>& b) { return a && b && a->Id == b->Id; }

}  // namespace

void Panel_WorkList::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    class_btnGroup = uifind::Ref<comButtonGroup>(c, "comButtonGroup");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    class_showOneWork = uifind::Ref<comScrollText>(c, "Image_oneWork/comScrollText");
    tran_btnTiJiao = eng::NodeRef(uifind::NodeAt(c, "Image_oneWork/comButton"));
    uikit::Bind(uifind::Need<eng::Button>(c, "Image_oneWork/comButton"), [this] { DoTiJiao(); });
    // The tabs keep their own choice across openings; only the filter is reset each time.
    class_btnGroup->LoadButtonGroup([this](const std::string& caption) {
        currSelectBtnName = caption;
        LoadAllWorkSimpleList();
        LoadOneWorkDetail();
    });
    widgetsFound_ = true;
}

void Panel_WorkList::LoadWorkListMessage(std::function<void()> callback_) {
    // The callback comes by value, so DoTiJiao can pass the member itself and still have it stored
    // back intact.
    callback = std::move(callback_);
    currSelectBtnName = kQuanBu;
    // Clearing the choice lets the list below select its first task, so details show at once
    // unless the list is empty.
    currSelectWork = nullptr;
    if (!widgetsFound_) {
        FindWidgets();
    } else if (comButtonGroup* tabs = class_btnGroup.get()) {
        // The list is back on every type, so the tab that says so is the one lit.
        tabs->currSelectBtnText = kQuanBu;
        tabs->SaveCurrActiveBtnIndex();
        tabs->SetBtnActive(kQuanBu);
    }
    LoadAllWorkSimpleList();
    LoadOneWorkDetail();
}

void Panel_WorkList::LoadAllWorkSimpleList() {
    eng::Node* content = tran_content.get();
    if (!content) return;
    // The old rows go back to the pool before the query result is looked at, so a null result
    // leaves an empty list and not the previous tab's rows.
    XiaoHuiAllChildObj_fromPool(*content);
    const List<Ref<Work>> works = WorkManager::GetWorkListByTiaoJian(currSelectBtnName, "", kWeiWanCheng);
    if (!works) return;
    for (const Ref<Work>& w : *works) {
        if (!w) continue;
        // Chosen before its row is made, so that row is already drawn as the selected one.
        if (!currSelectWork) currSelectWork = w;
        LoadOneWorkSimple(w);
    }
}

void Panel_WorkList::LoadOneWorkSimple(const Ref<Work>& currWork) {
    eng::Node* content = tran_content.get();
    if (!content || !currWork) return;
    eng::Node& row = CreateGameObj_fromPool(kOneAreaPrefab, *content);
    uifind::Need<eng::Text>(row, "comText").text =
        WorkManager::GetOneWorkSimpleShow(currWork, SameWork(currWork, currSelectWork));
    eng::Button* btn = row.GetComponent<eng::Button>();
    if (!btn) return;
    // The listener keeps its own reference to the task. A click rebuilds the whole list, since
    // both the old and the new selected row change their look.
    uikit::Bind(*btn, [this, currWork] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
        currSelectWork = currWork;
        LoadAllWorkSimpleList();
        LoadOneWorkDetail();
    });
}

void Panel_WorkList::LoadOneWorkDetail() {
    comScrollText* box = class_showOneWork.get();
    eng::Node* btn = tran_btnTiJiao.get();
    if (!box || !btn) return;
    if (!currSelectWork) {
        box->setCurrTextShow(kNoSelection);
        btn->SetActive(false);
        return;
    }
    box->setCurrTextShow("<color=#4F4F4F>" + WorkManager::GetOneWorkDetialShow(currSelectWork) + "</color>");
    // The hand-in button appears only when the manager reports the task as done; DoTiJiao itself
    // checks only that a task is chosen.
    btn->SetActive(WorkManager::CheckWorkIsDown(currSelectWork));
}

void Panel_WorkList::DoTiJiao() {
    if (!currSelectWork) return;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    // The result text is kept until the end, so the message opens after the callback and the
    // reload have redrawn the screens.
    const std::string text = WorkManager::DoneWork(currSelectWork->WName);
    if (callback) callback();
    currSelectWork = nullptr;
    LoadWorkListMessage(callback);
    OpenMessageForm_duan(text, "任务完成", 0);
}
