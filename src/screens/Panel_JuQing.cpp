/*
 * Runs an episode as a loop driven by taps and a repeating call. Loading resets the index and
 * reads the first line; reading a line grants its rewards, builds the full string and starts the
 * typing call. That call reveals a growing prefix until the string is complete, then marks the
 * line finished and advances the index, so the next tap reads the following line or ends the
 * episode. The index, the finished flag and the typed length are shared by all these steps and
 * must change in that order.
 */
#include "screens/Panel_JuQing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "screens/JuQingTyping.h"

namespace {

constexpr const char* kTyping = "ShowTextOneByOne";
// The repeating call runs a hundred times a frame; a frame of no length still gets a rate the
// engine accepts.
constexpr double kMinRateSeconds = 0.0001;

// "类型|尺寸|名称": exactly three non-empty fields, or nothing.
bool SplitPartKey(const std::string& key, std::string& type, std::string& size, std::string& name) {
    // For "a|b|c" the bars are at 1 and 3, giving "a", "b" and "c". A missing first bar is passed
    // on as npos, because npos + 1 would wrap to 0 and restart the search.
    const std::size_t a = key.find('|');
    const std::size_t b = a == std::string::npos ? a : key.find('|', a + 1);
    if (b == std::string::npos || key.find('|', b + 1) != std::string::npos) return false;
    type = key.substr(0, a);
    size = key.substr(a + 1, b - a - 1);
    name = key.substr(b + 1);
    return !type.empty() && !size.empty() && !name.empty();
}

// One item reward: its stack joins the ones added together after the line's rewards.
std::string GrantItem(const JuQing::OneDuiHuaJiangLiModel& reward, int level, List<Ref<Goods>>& stacks) {
    if (reward.GCount < 1) {
        eng::Log::Error("剧情奖励的数量不对：" + reward.GoodsName + " × " + std::to_string(reward.GCount));
        return "";
    }
    const Ref<Goods> goods = GoodsManager::CreateGoodsByGoodsBaseName(reward.GoodsName, reward.GCount, level);
    if (!goods) return "";
    // Only collected here; the caller adds the whole list after its loop. The text uses the
    // created stack's own name and count, not the reward's.
    stacks->push_back(goods);
    return "\n获得：" + goods->GName + " × " + std::to_string(goods->GCount);
}

// One part reward, stored at once.
std::string GrantPart(const JuQing::OneDuiHuaJiangLiModel& reward, int level) {
    std::string type, size, name;
    if (!SplitPartKey(reward.GoodsName, type, size, name)) {
        eng::Log::Error("剧情奖励的部件写法不对：" + reward.GoodsName);
        return "";
    }
    // The type must resolve to a base before a part can be created from it. A failure at any of
    // these stages returns an empty text, so the player is not told of a part that was not stored.
    const Ref<BuJian::BuJian_base> base = BuJianManager::GetBuJianBaseByBType(type);
    if (!base) {
        eng::Log::Error("剧情奖励的部件类型不存在：" + reward.GoodsName);
        return "";
    }
    const Ref<BuJian> part = BuJianManager::CreateBuJianByBuJianBase(base, level, name, size);
    if (!part) return "";
    BuJianManager::AddBuJianList(NewList<Ref<BuJian>>({part}));
    return "\n获得：" + part->BName + " × 1";
}

}  // namespace

void Panel_JuQing::FindWidgets() {
    text_personName = uifind::Ref<eng::Text>(node(), "Canvas/Image_content/showPersonName");
    text_content = uifind::Ref<eng::Text>(node(), "Canvas/Image_content/showContent");
    showTiShi = eng::NodeRef(uifind::NodeAt(node(), "Canvas/Image_content/showTiShi"));
    text_showTitle = uifind::Ref<eng::Text>(node(), "Canvas/Image_content/showTitle");
}

void Panel_JuQing::LoadJuQing(const Ref<JuQing>& juQingObj_, std::function<void()> callBack_, const std::string& showTitle) {
    // Widgets are looked up on the first load, with text_content standing for the whole set.
    if (!text_content) FindWidgets();
    currReadIndex = 0;
    juQingObj = juQingObj_;
    callBack = std::move(callBack_);
    text_showTitle->text = showTitle.empty() ? "剧情" : showTitle;
    auto& tap = uifind::Need<eng::Button>(node(), "");
    uikit::Bind(tap, [this] { OnClickPanel(); });
    ReadOneDuiHua();
}

int Panel_JuQing::LineCount() const {
    if (!juQingObj || !juQingObj->JDuiHuaList) return 0;
    const std::size_t n = juQingObj->JDuiHuaList->size();
    // Clamped because the line index is an int, while the list's size is a size_t that could
    // exceed it.
    return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

Ref<JuQing::OneDuiHuaModel> Panel_JuQing::CurrLine() const {
    if (currReadIndex < 0 || currReadIndex >= LineCount()) return nullptr;
    return juQingObj->JDuiHuaList->at(static_cast<std::size_t>(currReadIndex));
}

void Panel_JuQing::ReadOneDuiHua() {
    if (currReadIndex >= 0 && currReadIndex < LineCount()) {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
        const Ref<JuQing::OneDuiHuaModel> line = CurrLine();
        // A null entry inside the list still counts as a line: it shows just the colon and an
        // empty text instead of ending the episode early.
        text_personName->text = (line ? line->PersonName.str() : std::string()) + "：";
        StartShowText();
        return;
    }
    CancelInvoke(kTyping);
    node().SetActive(false);
    // Taken first: the callback may start the next episode on this very panel.
    std::function<void()> done = std::move(callBack);
    // A moved-from std::function is in an unspecified state, so it is cleared explicitly. This
    // must come before the call, or a new callback set by it would be wiped.
    callBack = nullptr;
    if (done) done();
}

void Panel_JuQing::StartShowText() {
    CancelInvoke(kTyping);
    isReadEnd = false;
    if (showTiShi) showTiShi->SetActive(false);
    const Ref<JuQing::OneDuiHuaModel> line = CurrLine();
    currStr = line ? line->ShowContent.str() : std::string();
    if (line) {
        // Granting happens here, so calling this method twice for one line would grant its rewards
        // twice. It must also run before typing starts, since the reward texts are part of the
        // string being typed.
        const std::string rewards = GrantRewards(*line);
        if (!rewards.empty()) currStr += kJiangLiHead + rewards;
    }
    wordLength = 0.f;
    // Starting at -1 lets the first step draw even when it has reached zero characters, which
    // clears the previous line's text.
    lastWordLength = -1;
    lastStepFrame_ = -1;
    try {
        // A frame of 0.02 s gives a rate of 0.0002 s; a frame of zero length gives the minimum of
        // 0.0001 s.
        const double rate = std::max(0.01 * static_cast<double>(eng::Time::deltaTime()), kMinRateSeconds);
        InvokeRepeating(kTyping, 0.0, rate, &Panel_JuQing::ShowTextOneByOne);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("剧情文字开始逐字显示时产生了错误：") + e.what());
        // Without the repeating call nothing would ever finish the line, so it is shown whole and
        // finished at once, and the player can tap on.
        ShowTyped(static_cast<int>(juqing::CharCount(currStr)));
        FinishLine();
    }
}

std::string Panel_JuQing::GrantRewards(const JuQing::OneDuiHuaModel& line) {
    if (!line.GetJiangLiList || line.GetJiangLiList->empty()) return "";
    // Without a user there is no level to create rewards at and no one to receive them; the empty
    // result also keeps the reward heading away.
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user) {
        eng::Log::Error("剧情奖励没有发放：还没有进入存档");
        return "";
    }
    std::string texts;
    List<Ref<Goods>> stacks = NewList<Ref<Goods>>();
    // A failing grant must not stop the line: the player still reads it and taps on.
    try {
        for (const auto& reward : *line.GetJiangLiList) {
            if (!reward) continue;
            if (reward->GoodsType == "物品") {
                texts += GrantItem(*reward, user->ULevel, stacks);
            } else if (reward->GoodsType == "部件") {
                texts += GrantPart(*reward, user->ULevel);
            }
        }
        if (!stacks->empty()) GoodsManager::AddGoodsList(stacks);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("发放剧情奖励时产生了错误：") + e.what());
    }
    return texts;
}

void Panel_JuQing::ShowTyped(int n) {
    // Negative counts are raised to 0 first, as the cast to size_t would turn them into a huge
    // length.
    text_content->text = juqing::TypedPrefix(currStr, static_cast<std::size_t>(std::max(n, 0)));
}

void Panel_JuQing::FinishLine() {
    isReadEnd = true;
    // The index moves on when the line is finished, not at the tap, so from here on CurrLine()
    // already refers to the next line.
    ++currReadIndex;
    if (showTiShi) showTiShi->SetActive(true);
}

void Panel_JuQing::ShowTextOneByOne() {
    const std::int64_t frame = eng::Time::frameCount();
    // Without this guard the many calls within one frame would each add that frame's time and the
    // text would race ahead.
    if (frame == lastStepFrame_) return;
    lastStepFrame_ = frame;
    try {
        const auto length = static_cast<float>(juqing::CharCount(currStr));
        if (wordLength < length) {
            // At 0.02 s a frame this adds 0.1, so a new character appears about every tenth frame;
            // the text is redrawn only when the whole number grows.
            wordLength += kZiPerSecond * eng::Time::deltaTime();
            const int n = static_cast<int>(std::min(std::floor(wordLength), length));
            if (n > lastWordLength) {
                ShowTyped(n);
                lastWordLength = n;
            }
        } else {
            // Reached on a step after the full length was shown, or after a tap raised wordLength
            // to it. The call is cancelled first, since another run would finish the line again
            // and skip one.
            CancelInvoke(kTyping);
            FinishLine();
        }
    } catch (const std::exception& e) {
        CancelInvoke(kTyping);
        eng::Log::Error(std::string("剧情文字逐字显示时产生了错误：") + e.what());
        FinishLine();
    }
}

void Panel_JuQing::OnClickPanel() {
    if (isReadEnd) {
        ReadOneDuiHua();
        return;
    }
    // The line is not finished here: raising wordLength to the full length makes the next typing
    // step take its finishing branch, which keeps the index advancing in one place.
    const std::size_t length = juqing::CharCount(currStr);
    wordLength = static_cast<float>(length);
    text_content->text = currStr;
}
