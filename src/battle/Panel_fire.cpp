// What the combatants use of the battle screen: sides, lookups, auras, the battle log and
// combatants joining in the middle of a fight.
#include "battle/Panel_fire.h"

#include <algorithm>
#include <stdexcept>

#include "battle/FireBounds.h"
#include "battle/FireSides.h"
#include "battle/FireTemplates.h"
#include "battle/content_ShowGuaiWuMsg.h"
#include "battle/one_fire_prefab.h"
#include "engine/Engine.h"
#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/comScrollText.h"
#include "engine/Node.h"

namespace {

// An aura nobody on the side carries counts as 0, and so does a dictionary that is null, so
// callers can add the result without checking.
int AuraOf(const IntDict& a, const char* name) {
    const int* v = a ? a->find(name) : nullptr;
    return v ? *v : 0;
}

// Several families share one leader aura, and a family without one gives null. "元素" is left out
// because GetShuXingByType reads its aura separately and adds it to other attributes.
const char* LeaderAuraOf(const std::string& sort) {
    if (sort == "兽人" || sort == "巨魔" || sort == "牛头人") return "部落领袖光环";
    if (sort == "人类" || sort == "矮人" || sort == "侏儒" || sort == "暗夜精灵") return "联盟领袖光环";
    if (sort == "亡灵") return "亡灵统领光环";
    if (sort == "龙类") return "龙族统领光环";
    if (sort == "恶魔") return "恶魔统领光环";
    if (sort == "鱼人") return "鱼人统领光环";
    if (sort == "野兽") return "兽王光环";
    return nullptr;
}

// The size check has to come first: for a string shorter than the tail, the unsigned subtraction
// would wrap around to a huge start position.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer is not owned by the caller, and null is a normal answer, for a dead combatant whose
// entry was removed as well as for one that never got an object.
one_fire_prefab* Panel_fire::GetFireClassById(std::string_view id) const {
    auto it = dic_FireModelClass.find(id);
    return it == dic_FireModelClass.end() ? nullptr : it->second;
}

// Returns the member itself, not a copy, so assigning to the result would replace the side's list.
// Only "敌" selects the enemies.
List<Ref<FireModel>>& Panel_fire::GetSideList(const std::string& fType) {
    return fType == fire::kDi ? list_FireModel_di : list_FireModel_wo;
}

List<Ref<FireModel>>& Panel_fire::GetOtherSideList(const std::string& fType) {
    return fType == fire::kDi ? list_FireModel_wo : list_FireModel_di;
}

// The index is also the card's row in PlaceCards, so it changes when an earlier entry is removed
// from the list.
int Panel_fire::GetArrIndexByFireModel(const Ref<FireModel>& fm) const {
    if (!fm) return -1;
    const auto& list = fm->FType.str() == fire::kDi ? list_FireModel_di : list_FireModel_wo;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i] == fm) return static_cast<int>(i);
    }
    return -1;
}

// Rebuilds one side's auras from scratch, 0 for the player's side and any other number for the
// enemies. Starting from an empty dictionary is what makes the aura of a fallen carrier disappear,
// since combatants without HP are skipped here. The side list must be filled before the call.
void Panel_fire::LoadGuangHuanDicList(int type) {
    IntDict fresh = NewDict<int>();
    (type == 0 ? dic_GuangHuan_wo : dic_GuangHuan_di) = fresh;
    const auto& list = type == 0 ? list_FireModel_wo : list_FireModel_di;
    for (const auto& fm : *list) {
        if (!fm || fm->FXue_curr <= 0 || !fm->FGuaiWuObj || !fm->FGuaiWuObj->GSkillList_BeiDong) continue;
        for (const auto& p : *fm->FGuaiWuObj->GSkillList_BeiDong) {
            if (p && EndsWith(p->SkillName_base, "光环")) CheckAndAddGuangHuan(type, p->SkillName_base, MyTool::RoundToInt(p->SValue));
        }
    }
}

// Auras of the same name do not add up; the strongest one counts. With 10 stored, a carrier of 15
// raises it to 15, and a further carrier of 12 changes nothing.
void Panel_fire::CheckAndAddGuangHuan(int type, const std::string& name, int value) {
    OrderedDict<int>& a = *(type == 0 ? dic_GuangHuan_wo : dic_GuangHuan_di);
    if (int* old = a.find(name)) {
        if (value > *old) *old = value;
    } else {
        a.Set(name, value);
    }
}

// Works out the effective value on each call from the creature's own attribute and its side's
// auras; nothing is stored back. For a "人类" with 50 physical attack, a "野性之力光环" of 10 and a
// "联盟领袖光环" of 5, "物伤" gives 65, or 80 when hasGuanHuanQiangHua doubles the auras. A missing
// creature or an unknown type gives 0.
int Panel_fire::GetShuXingByType(const std::string& type, const Ref<FireModel>& m) const {
    if (!m || !m->FGuaiWuObj) return 0;
    const IntDict& a = m->FType.str() == fire::kDi ? dic_GuangHuan_di : dic_GuangHuan_wo;
    const int k = hasGuanHuanQiangHua ? 2 : 1;
    const GuaiWu& v = *m->FGuaiWuObj;
    // The elemental leader aura reaches only the rows of kElemental, while the other families'
    // leader auras reach only "物伤" and "物抗".
    const int element = v.GSort.str() == "元素" ? AuraOf(a, "元素统领光环") * k : 0;
    const char* leaderName = LeaderAuraOf(v.GSort);
    const int leader = leaderName ? AuraOf(a, leaderName) * k : 0;
    if (type == "物伤") return v.GGong_wuli + AuraOf(a, "野性之力光环") * k + leader;
    if (type == "物抗") return v.GFang_wuli + AuraOf(a, "野性守护光环") * k + leader;
    struct Row {
        const char* type;
        int GuaiWu::*field;
        const char* aura;
    };
    static const Row kElemental[] = {
        {"自然伤", &GuaiWu::GGong_ziran, "自然之力光环"}, {"暗伤", &GuaiWu::GGong_an, "暗影之力光环"},
        {"火伤", &GuaiWu::GGong_huo, "火焰之力光环"},     {"冰伤", &GuaiWu::GGong_bing, "冰霜之力光环"},
        {"奥伤", &GuaiWu::GGong_ao, "奥术之力光环"},      {"自然抗", &GuaiWu::GFang_ziran, "自然守护光环"},
        {"暗抗", &GuaiWu::GFang_an, "暗影守护光环"},      {"火抗", &GuaiWu::GFang_huo, "火焰守护光环"},
        {"冰抗", &GuaiWu::GFang_bing, "冰霜守护光环"},    {"奥抗", &GuaiWu::GFang_ao, "奥术守护光环"},
    };
    for (const Row& r : kElemental) {
        if (type == r.type) return v.*r.field + AuraOf(a, r.aura) * k + element;
    }
    const Ref<GuaiWu>& g = m->FGuaiWuObj;
    // The last three attributes have a ceiling, applied after the aura is added, so an aura cannot
    // lift them past it.
    if (type == "击回") return std::min(v.GJiHui + AuraOf(a, "吸血光环") * k, GuaiWuManager::GetMaxShuXingByGObj(g, 6, false, false));
    if (type == "反伤")
        return std::min(v.GFanShang + AuraOf(a, "复仇光环") * k, GuaiWuManager::GetMaxShuXingByGObj(g, 7, false, false));
    if (type == "暴击")
        return std::min(v.GBaoJi + AuraOf(a, "凶暴光环") * k,
                        GuaiWuManager::GetMaxShuXingByGObj(g, 0, false, hasRuoDianZhangWo));
    return 0;
}

// The checks on null and on a taken Id run before anything changes, so those two throws leave the
// side lists and the map as they were. The steps after them depend on their order: the model joins
// its list, the object is made and mapped, the card is set up, and the cards are placed last.
one_fire_prefab& Panel_fire::AddOneFireModel(const Ref<FireModel>& currFireM) {
    if (!currFireM) throw std::invalid_argument("AddOneFireModel: no combatant");
    if (dic_FireModelClass.count(currFireM->Id.str())) throw std::logic_error("combatant already on the field: " + currFireM->Id.str());
    fire::HoldToCombatBounds(*currFireM);
    const bool wo = currFireM->FType.str() == fire::kWo;
    (wo ? list_FireModel_wo : list_FireModel_di)->push_back(currFireM);
    eng::Node* container = wo ? tran_FireModelContent_left : tran_FireModelContent_right;
    // Without a bound list content the card goes under the panel's own node, so a fight can run on
    // a screen that lacks the side lists.
    if (!container) container = &node();
    fire::RegisterFireTemplates(eng::Engine::Current().resources());
    eng::Node& obj = CreateGameObj_fromPool(kFirePrefab, *container);
    obj.SetActive(true);
    one_fire_prefab* f = obj.GetComponent<one_fire_prefab>();
    if (!f) throw std::logic_error("the combatant template has no combatant component");
    // Entered before the card is set up, so a lookup by Id made during LoadFireMessage already
    // finds the object.
    dic_FireModelClass[currFireM->Id.str()] = f;
    f->LoadFireMessage(currFireM, this);
    PlaceCards();
    return *f;
}

// The row follows from the index alone: the third card, index 2, has its top at 440. The enemies'
// home of 122 is the list width of 530 less the card width of 408, which puts their cards at the
// right edge. A null entry, or one without an object, leaves its row empty.
void Panel_fire::PlaceCards() {
    for (const bool wo : {true, false}) {
        const auto& side = wo ? list_FireModel_wo : list_FireModel_di;
        const float home = wo ? 0.0f : 122.0f;
        for (std::size_t i = 0; i < side->size(); ++i) {
            one_fire_prefab* f = (*side)[i] ? GetFireClassById((*side)[i]->Id.str()) : nullptr;
            if (f && !f->isPlayGongJiDongHua) MyTool::LeftTop(f->node(), home, static_cast<float>(i) * fire::kCardPitch);
        }
        // The list's own size fitting is switched off, so the height has to be set here for
        // scrolling to reach the last card. Six cards give 1320, more than the 1100 that is
        // visible.
        if (eng::Node* c = wo ? tran_FireModelContent_left : tran_FireModelContent_right)
            c->rect().sizeDelta.y = static_cast<float>(side->size()) * fire::kCardPitch;
    }
}

// Each call adds one line, so removing one is enough: when the list reaches 20, the entry at index
// 19, the oldest, goes.
void Panel_fire::AddOneXiaoXi(const std::string& xiaoXi) {
    list_Message->insert(list_Message->begin(), Str(xiaoXi));
    if (list_Message->size() >= 20) list_Message->erase(list_Message->begin() + 19);
    LoadXiaoXi();
}

// The log box is looked up on first need and then kept. Until it is found the lines still collect
// in list_Message, and the next successful call shows them together.
void Panel_fire::LoadXiaoXi() {
    if (!class_showMessage) {
        if (eng::Node* n = node().Find("Image_content/Canvas2/Canvas1/content_message/comScrollText")) {
            class_showMessage = n->GetComponent<comScrollText>();
        }
    }
    if (!class_showMessage) return;
    std::string text;
    for (std::size_t i = 0; i < list_Message->size(); ++i) {
        if (i) text += "\n";
        text += (*list_Message)[i].str();
    }
    class_showMessage->setCurrTextShow(text);
}

// The Id is noted even when there is no pop-up to fill. A null combatant clears the noted Id but
// does not hide a pop-up that is already open.
void Panel_fire::OpenShowFireModelMessageForm(const Ref<FireModel>& fm) {
    showMessageFireModelId = fm ? fm->Id.str() : std::string();
    if (!fm || !tran_ShowGuaiWuMsg) return;
    tran_ShowGuaiWuMsg->SetActive(true);
    if (auto* popUp = tran_ShowGuaiWuMsg->GetComponent<content_ShowGuaiWuMsg>()) popUp->LoadGuaiWuMessage(fm, this);
}
