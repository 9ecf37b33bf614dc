// The story player: plays one episode line by line, each with its speaker and a typewriter
// reveal of five characters a second, grants a line's rewards when the line begins, and runs
// the opener's callback once after the last line. The whole panel is the tap target: a tap
// while a line is typed shows all of it, a tap on a finished line moves on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/records/Records.h"
#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Text;
}

class Panel_JuQing : public eng::Component {
    ENG_COMPONENT(Panel_JuQing)

public:
    // Characters revealed per second of frame time.
    static constexpr float kZiPerSecond = 5.f;
    // The line that introduces the rewards shown after a line's own text.
    static constexpr const char* kJiangLiHead = "\n获得如下物品：";

    Panel_JuQing() = default;
    // A copy looks its widgets up again and plays nothing until loaded.
    Panel_JuQing(const Panel_JuQing& other) : Component(other) {}

    eng::ComponentRef<eng::Text> text_personName;
    eng::ComponentRef<eng::Text> text_content;
    Ref<JuQing> juQingObj;
    int currReadIndex = 0;
    std::function<void()> callBack;
    bool isReadEnd = false;
    eng::NodeRef showTiShi;
    eng::ComponentRef<eng::Text> text_showTitle;
    float wordLength = 0.f;
    int lastWordLength = -1;
    std::string currStr;

    // Starts the episode at its first line; an empty title shows "剧情".
    void LoadJuQing(const Ref<JuQing>& juQingObj_, std::function<void()> callBack_, const std::string& showTitle);
    // Shows the line at currReadIndex, or ends the episode: hides the panel and runs the
    // callback (once).
    void ReadOneDuiHua();
    // Grants the current line's rewards, builds its text and starts typing it.
    void StartShowText();
    // One typing step (at most one per frame, however often the repeating call runs).
    void ShowTextOneByOne();
    // What a tap on the panel does.
    void OnClickPanel();

private:
    void FindWidgets();
    // The line being shown; null past the end or for a missing line.
    Ref<JuQing::OneDuiHuaModel> CurrLine() const;
    int LineCount() const;
    // The reward texts of the line, after granting what they name.
    std::string GrantRewards(const JuQing::OneDuiHuaModel& line);
    void ShowTyped(int n);
    // The line is completely shown: the hint invites the next tap.
    void FinishLine();

    std::int64_t lastStepFrame_ = -1;
};
