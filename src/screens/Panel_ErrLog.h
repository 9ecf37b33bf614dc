// The error-log viewer: one entry of the slot's "currLogList" at a time (newest first), stepping
// towards older and newer entries, and a clear button that empties the log without asking.
// It works on the list as read when it was loaded.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_ErrLog : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_ErrLog)

public:
    static constexpr const char* kKong = "<color=#5B5B5B>暂无错误日志</color>";
    static constexpr const char* kDiYiTiao = "已经是第一条了";
    static constexpr const char* kZuiHouYiTiao = "已经是最后一条了";

    Panel_ErrLog() = default;
    // A copy looks its widgets up again at its first load.
    Panel_ErrLog(const Panel_ErrLog& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> showText;
    eng::ComponentRef<eng::Text> text_showCount;
    eng::ComponentRef<eng::Button> btn_clear;
    eng::ComponentRef<eng::Button> btn_lastone;
    eng::ComponentRef<eng::Button> btn_nextone;
    List<Str> logList;
    int currIndex = 0;

    // Reads the log of the current slot (none or unreadable: empty) and shows its first entry.
    void LoadErrLogMessage();
    // Shows the entry at currIndex, or the empty notice.
    void LoadCurrLog();

    // The three buttons.
    void DoClear();
    void DoLastOne();
    void DoNextOne();

    // "共有 <color=blue>3</color> 条错误日志，当前第 <color=blue>2</color> 条".
    static std::string CountCaption(int count, int index);

private:
    void FindWidgets();
    int Count() const;
};
