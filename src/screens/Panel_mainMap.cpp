// The hub's map side: the map title, the rows of its regions and linked maps, the region box,
// and the refresh of the region's points that every rebuild starts.
#include <string>
#include <string_view>
#include <vector>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/ScrollRect.h"
#include "runs/MapManager.h"
#include "screens/Panel_main.h"
#include "screens/Panel_mainRows.h"
#include "screens/Panel_move.h"

namespace {

constexpr std::size_t kQuYuNameChars = 5;
constexpr std::size_t kFenBuChars = 14;

// The first n characters of a UTF-8 text (whole characters; a broken byte counts as one).
std::string FirstChars(std::string_view s, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < s.size() && count < n; ++count) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return std::string(s.substr(0, i));
}

std::size_t Chars(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string Cut(std::string_view s, std::size_t n) { return Chars(s) > n ? FirstChars(s, n) : std::string(s); }

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = s.find(sep, start);
        parts.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// "狼_灰狼_100,熊_山熊_50" shows as 灰狼、山熊; an entry without a shown name adds nothing.
std::string FenBuNames(std::string_view fenBu) {
    std::string names;
    for (const std::string& entry : Split(fenBu, ',')) {
        const std::vector<std::string> fields = Split(entry, '_');
        if (fields.size() < 2) continue;
        names += (names.empty() ? "" : "、") + fields[1];
    }
    if (Chars(names) > kFenBuChars) names = FirstChars(names, kFenBuChars) + "...";
    return names;
}

}  // namespace

std::string Panel_main::GetQuYuRowText(const Map::QuYu& quYu, bool isCurrent) {
    return std::string("<color=") + (isCurrent ? "#842B00" : "#003E3E") + ">" + Cut(quYu.QName.str(), kQuYuNameChars) +
           " " + MyTool::GetLevelShow(quYu.QLevel_avg) + "</color>";
}

std::string Panel_main::GetLianJieRowText(const std::string& mapName, const Map::QuYu& quYu) {
    return "<color=#A020F0>" + Cut(mapName, kQuYuNameChars) + "</color>\n<color=#28004D>" + quYu.QName.str() + " " +
           MyTool::GetLevelShow(quYu.QLevel_avg) + "</color>";
}

std::string Panel_main::GetQuYuShowText(const Map::QuYu& quYu) {
    const std::string c = MyTool::GetColorComText();
    std::string text = "区域：<color=" + c + ">" + quYu.QName.str() + "</color>";
    text += "\n等级：" + MyTool::GetLevelShow(quYu.QLevel_avg);
    if (!quYu.QGuaiWuFenBu.empty()) text += "\n分布：<color=" + c + ">" + FenBuNames(quYu.QGuaiWuFenBu.str()) + "</color>";
    return "<color=#5B5B5B>" + text + "</color>";
}

void Panel_main::LoadMapAndQuYuList() {
    const Ref<User>& user = CunDangManager::currUserObj;
    currMap = user ? MapManager::GetMapByName(user->UCurrMap) : nullptr;
    const std::string shownMap = currMap ? currMap->MName.str() : std::string();
    // Another map's regions start at the top of the list, not where the last map's were left.
    if (shownMap != text_showTitle->text) {
        if (auto* view = tran_content_quyu->parent()->parent()->GetComponent<eng::ScrollRect>()) view->ScrollTo({0.f, 0.f});
    }
    text_showTitle->text = shownMap;
    currTanSuo = nullptr;
    currQuYu = nullptr;
    XiaoHuiAllChildObj_fromPool(*tran_content_quyu);
    if (currMap && currMap->MQuYuList) {
        for (const auto& q : *currMap->MQuYuList) {
            if (!q) continue;
            const bool isCurrent = q->QName.str() == user->UCurrQuYu.str();
            if (isCurrent) currQuYu = q;
            AddAreaRow(GetQuYuRowText(*q, isCurrent), q);
        }
    }
    if (currMap && currMap->MLianJieMap) {
        for (const auto& link : *currMap->MLianJieMap) {
            if (!link) continue;
            const Ref<Map::QuYu> q = MapManager::GetOneQuYuObjByMapNameAndQuYuName(link->MapName, link->DefaultQuYuName);
            if (q) AddAreaRow(GetLianJieRowText(link->MapName.str(), *q), q);
        }
    }
    quyu_text_up->text = currQuYu ? GetQuYuShowText(*currQuYu) : std::string();
    // A slot whose region is gone from the catalogue shows its map without points.
    if (currQuYu) SpawnPoints();
    LoadCurrYaoSuMessage();
    LoadXiaoXiListShow();
}

// The spawn saves the point list; when that write fails the player has already been told by the
// save dialog, and the hub must still show the points it holds in memory.
void Panel_main::SpawnPoints() {
    try {
        MapManager::CreateTanSuoObjListByQuYuObj(currQuYu);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("区域目标刷新后未能保存：") + e.what());
    }
}

void Panel_main::AddAreaRow(const std::string& label, const Ref<Map::QuYu>& target) {
    eng::Node& row = CreateGameObj_fromPool(kAreaPrefab, *tran_content_quyu);
    mainrows::SetLabel(row, label);
    mainrows::Bind(row, [this, target] { OnAreaRow(target); });
}

// Travel opens only for another region; the name alone decides, whatever map it lies on.
void Panel_main::OnAreaRow(const Ref<Map::QuYu>& target) {
    if (!target || (currQuYu && target->QName.str() == currQuYu->QName.str())) return;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    OpenAndGetFormClass<Panel_move>("Panel_move").LoadMoveMessage(target, GetMoveHub());
}
