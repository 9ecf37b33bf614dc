/*
 * Turns the help table, the skill catalogue and the dungeon stages into rich text and shows it in
 * the map's information box. LoadOtherMsg asks GetPageText for a page, which joins its sections
 * and, for a boss page, adds one block per dungeon key. Nothing is cached, so a page is composed
 * anew from the current catalogues each time it is opened.
 */
#include "screens/HelpPages.h"

#include "content/BaseManager.h"
#include "content/GuanQiaModelManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "screens/HelpPagesTable.h"

namespace helppages {

namespace {

// The line break comes first, so a row can follow a heading or another row without the caller
// adding a separator.
std::string RowLine(std::string_view name, std::string_view text) {
    return "\n<color=#4B0091>" + std::string(name) + "</color>：<color=#005757>" + std::string(text) + "</color>";
}

void AppendPartPassives(std::string& out) {
    const auto& list = BaseManager::list_Skill_BeiDong;
    if (!list) return;
    // A non-empty SBuWeiXianDing marks a passive as bound to a part, and the same text is its
    // explanation; the others are left out.
    for (const auto& s : *list)
        if (s && !s->SBuWeiXianDing.str().empty()) out += RowLine(s->SkillName.str(), s->SBuWeiXianDing.str());
}

void AppendSection(std::string& out, const Section& section, bool first) {
    // The headings after the first get one break here, since the lines before them end without
    // one.
    if (!first) out += "\n";
    out += "<color=blue>" + std::string(section.heading) + "</color>";
    for (const Row& r : section.rows) out += RowLine(r.name, r.text);
    // Rows and lines are both written whatever the kind; the kind only decides whether the
    // catalogue's passives follow.
    for (std::string_view line : section.lines) out += "\n<color=#842B00>" + std::string(line) + "</color>";
    if (section.kind == Kind::PartPassives) AppendPartPassives(out);
}

std::string PageBody(const Page& page) {
    std::string out;
    bool first = true;
    for (const Section& s : page.sections) {
        AppendSection(out, s, first);
        first = false;
    }
    if (page.bossList)
        for (std::string_view key : FuBenKeys()) out += GetFuBenBossMsgByName(std::string(key));
    return out;
}

// Doubles as the filter for the boss list: null means the group is not a boss and is skipped by
// AppendWave.
const char* BossColor(const std::string& gType) {
    if (gType == "首领") return "#003D79";
    if (gType == "元帅") return "#930000";
    return nullptr;
}

void AppendWave(std::string& out, const GuanQiaModel::GuanQiaRecordModel& wave) {
    if (!wave.RGuaiWuFenBuList) return;
    for (const auto& g : *wave.RGuaiWuFenBuList) {
        if (!g) continue;
        const char* colour = BossColor(g->GType.str());
        if (!colour) continue;
        // A "首领" group of level 20 in the wave with ROrder 3 gives the line "3 name 20", its name
        // in #003D79.
        out += "\n" + std::to_string(wave.ROrder) + " <color=" + colour + ">" + g->GName.str() +
               "</color> <color=#842B00>" + std::to_string(g->GLevel) + "</color>";
    }
}

}  // namespace

std::string GetPageText(const std::string& showTitle) {
    std::string body;
    for (const Page& p : Pages())
        if (p.title == showTitle) body = PageBody(p);
    // The wrapper is added even when no title matched and the body is empty.
    return "<color=#4F4F4F>" + body + "</color>";
}

std::string GetFuBenBossMsgByName(const std::string& fName) {
    // Forcing the rare boss in keeps every boss a dungeon can have on the list.
    const Ref<GuanQiaModel> stage = GuanQiaModelManager::GetInstrance().GetGuanQiaModelByName(Str(fName), true);
    // An unknown key adds nothing, not even a title line, so the other dungeons on the page are
    // unaffected.
    if (!stage) return "";
    std::string out = "\n<color=#5B00AE>" + stage->GuanQiaName.str() + MyTool::GetStarByNanDu(stage->GuanQiaNanDu) + "</color>";
    if (stage->GuanQiaRecordList)
        for (const auto& wave : *stage->GuanQiaRecordList)
            if (wave) AppendWave(out, *wave);
    return out;
}

void LoadOtherMsg(eng::Node& tran_msg, const std::string& showTitle) {
    tran_msg.SetActive(true);
    uifind::Need<eng::Text>(tran_msg, "showTitle").text = showTitle;
    eng::Button& close = uifind::Need<eng::Button>(tran_msg, "Image_close");
    // The close handler keeps a node handle and checks it on each click, rather than holding a
    // plain reference to the box.
    eng::NodeRef box(tran_msg);
    uikit::Bind(close, [box] {
        if (eng::Node* n = box.get()) n->SetActive(false);
    });
    uifind::Need<comScrollText>(tran_msg, "comScrollText").setCurrTextShow(GetPageText(showTitle));
}

}  // namespace helppages
