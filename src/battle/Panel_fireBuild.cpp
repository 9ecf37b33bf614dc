// Building the fight from the run record: set-up, the two sides, the beast-friend bonus, the
// binding force of the hive dungeons and the combatant objects.
#include <algorithm>
#include <exception>

#include "battle/FireModelManager.h"
#include "battle/FireSides.h"
#include "battle/Panel_fire.h"
#include "battle/one_fire_prefab.h"
#include "content/BaseManager.h"
#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Panel_showTempMsg.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "rules/GuaiWuDetail.h"

namespace {

int Scaled(float f, int value) { return MyTool::RoundToInt(f * static_cast<float>(value)); }

// The attributes a training stage strengthens, holy attack included.
constexpr int GuaiWu::*kLiLianFields[] = {
    &GuaiWu::GXue_max,  &GuaiWu::GGong_wuli, &GuaiWu::GGong_ziran, &GuaiWu::GGong_huo,      &GuaiWu::GGong_bing,
    &GuaiWu::GGong_an,  &GuaiWu::GGong_ao,   &GuaiWu::GGong_shensheng, &GuaiWu::GFang_wuli, &GuaiWu::GFang_ziran,
    &GuaiWu::GFang_huo, &GuaiWu::GFang_bing, &GuaiWu::GFang_an,     &GuaiWu::GFang_ao,
};

// The attributes the beast-friend bonus raises; holy attack does not grow.
constexpr int GuaiWu::*kYeShouFields[] = {
    &GuaiWu::GXue_max,   &GuaiWu::GGong_wuli, &GuaiWu::GGong_ziran, &GuaiWu::GGong_huo, &GuaiWu::GGong_bing,
    &GuaiWu::GGong_ao,   &GuaiWu::GGong_an,   &GuaiWu::GFang_wuli,  &GuaiWu::GFang_ziran, &GuaiWu::GFang_huo,
    &GuaiWu::GFang_bing, &GuaiWu::GFang_an,   &GuaiWu::GFang_ao,
};

// The factor is 0.4 times the difficulty plus 0.2: difficulty 1 gives 0.6, 2 leaves the values as
// they are, and 3 gives 1.4, turning 100 into 140. The current creature and the one kept in
// FGuaiWuObj_old are scaled alike, so the two stay in proportion.
void StrengthenForLiLian(const Ref<FireModel>& fm, int nanDu) {
    const float f = static_cast<float>(nanDu) * 0.4f + 0.2f;
    for (const Ref<GuaiWu>& g : {fm->FGuaiWuObj, fm->FGuaiWuObj_old}) {
        if (!g) continue;
        for (int GuaiWu::*field : kLiLianFields) g.get()->*field = Scaled(f, g.get()->*field);
    }
    // Current HP was set from the unscaled maximum, so it is filled up again to match the new one.
    if (fm->FGuaiWuObj) fm->FXue_curr = fm->FGuaiWuObj->GXue_max;
}

// The creature family affected by the binding force in each hive stage, or null in other stages.
// "安其拉废墟" is not listed because its family comes from the user record, in LoadFireModelList.
const char* JinGuZhiLiSortOf(const std::string& guanQia) {
    if (guanQia == "亚什虫巢") return "野兽";
    if (guanQia == "佐拉虫巢") return "元素";
    if (guanQia == "雷戈虫巢") return "亡灵";
    return nullptr;
}

// Compares the whole base name, unlike the aura scan, which goes by the ending. A missing
// combatant, creature or passive list simply counts as not having the skill.
bool HasPassive(const Ref<FireModel>& fm, const char* name) {
    if (!fm || !fm->FGuaiWuObj || !fm->FGuaiWuObj->GSkillList_BeiDong) return false;
    const auto& list = *fm->FGuaiWuObj->GSkillList_BeiDong;
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p && p->SkillName_base.str() == name; });
}

}  // namespace

// Builds the fight and only then lets it run. A missing run, a build that returns false and an
// exception, such as the one AddOneFireModel throws, all end in LeaveUnfought, so the player is
// never left on a half-built screen.
void Panel_fire::Start() {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (!run || !run->CurrFireModelObj) {
        eng::Log::Error("尝试从探索保存的战斗模型中克隆，但它为NULL");
        LeaveUnfought();
        return;
    }
    AudioManager::SuiJiPlayBackground("战斗");
    BaseManager::LoadBaseMessage();
    try {
        LoadChuShiMessage();
        if (!LoadFireModelListFromCunDang()) {
            LeaveUnfought();
            return;
        }
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("创建战斗时产生了错误：") + e.what());
        LeaveUnfought();
        return;
    }
    // isFire is set by the banner's callback, so the fight stands still while the banner shows.
    // The check on isJieSuan keeps a fight that was left in the meantime from starting after all.
    ShowBannerThen("战斗开始了", [this] {
        if (!isJieSuan) isFire = true;
    });
}

std::string Panel_fire::RunSceneName() {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (!run) return "Main";
    const bool liLian = run->CurrGuanQiaObj && run->CurrGuanQiaObj->GuanQiaName.str() == "历练";
    return liLian ? "Fire_LiLian" : "Fire_TanSuo";
}

// Used when building fails, possibly halfway through, so it resets the flags whatever state they
// are in.
void Panel_fire::LeaveUnfought() {
    // Nothing of this fight is written: the run screen sees a fight that did not take place.
    isFire = false;
    // Cleared so that the stall watch and the end-of-fight check, which act only on a loaded
    // fight, write no outcome for it.
    isLoadFromCunDang = false;
    // Marks the fight as over, which turns off the commands during the wait before the scene
    // changes.
    isJieSuan = true;
    // The delay equals the 1.5 seconds given to the toast, so the message can be read before the
    // screen goes. The scene name is worked out when the delay ends, not now.
    Invoke("LeaveUnfought", 1.5, [] { eng::LoadScene(RunSceneName()); });
    OpenWaringForm(kBuildFailedText, 0, 1.5f);
}

// With a banner, the callback is handed over to it and runs later; without one, it runs before
// this method returns. Callers must therefore have finished their own set-up before calling.
void Panel_fire::ShowBannerThen(const std::string& text, std::function<void()> then) {
    eng::Node* banner = OpenAndGetForm("Panel_showTempMsg");
    Panel_showTempMsg* msg = banner ? banner->GetComponent<Panel_showTempMsg>() : nullptr;
    if (!msg) {
        // A scene without the banner still has to move on.
        then();
        return;
    }
    msg->LoadTempMessage(text, 1.0f, std::move(then));
}

// Expects the "Image_content" node. A missing child leaves its command unbound without stopping
// the others, so a reduced screen still works.
void Panel_fire::BindCommands(eng::Node& content) {
    eng::Node* ops = content.Find("Canvas2/content_caozuo");
    if (!ops) return;
    auto bind = [](eng::Node* n, std::function<void()> fn) -> eng::Button* {
        eng::Button* b = n ? n->GetComponent<eng::Button>() : nullptr;
        if (!b) return nullptr;
        // Old listeners are removed first, so binding a second time does not make one click run
        // the command twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(fn));
        return b;
    };
    eng::Node* b1 = ops->Find("comButton1");
    btn1 = bind(b1, [this] { OnClickLingXia(); });
    if (eng::Node* t = b1 ? b1->Find("Text") : nullptr) btn1_text = t->GetComponent<eng::Text>();
    btn2 = bind(ops->Find("comButton2"), [this] { OnClickJuanZhou(); });
    tran_btn3 = ops->Find("comButton3");
    bind(tran_btn3, [this] { OnClickCheTui(); });
    if (tran_btn3) tran_btn3->SetActive(true);
    if (eng::Node* s = ops->Find("comSlider_showNengLiang")) {
        slider_nengliang = s->GetComponent<eng::Slider>();
        if (eng::Node* t = s->Find("showText")) text_slider_nengliang = t->GetComponent<eng::Text>();
    }
}

// Finds the screen's nodes and sets the battle-wide flags. It has to run before
// LoadFireModelListFromCunDang, which reads isLiLian and hasYeShouZhiYou while it builds the sides
// and needs the title and list nodes found here.
void Panel_fire::LoadChuShiMessage() {
    if (eng::Node* content = node().Find("Image_content")) {
        if (eng::Node* t = content->Find("showTitle")) text_showTitle = t->GetComponent<eng::Text>();
        if (eng::Node* l = content->Find("Canvas/Canvas1/Scroll View_left/Viewport/Content")) tran_FireModelContent_left = l;
        if (eng::Node* r = content->Find("Canvas/Canvas2/Scroll View_right/Viewport/Content")) tran_FireModelContent_right = r;
        tran_ShowGuaiWuMsg = content->Find("Canvas2/Canvas2/content_ShowGuaiWuMsg");
        BindCommands(*content);
    }
    LoadNengLiangMessage();
    // Reset before the button is drawn, so the button starts from the switched-off state.
    isJiHuoLingXia = false;
    LoadLingXiaBtnShow();
    LoadLingXiaValues();
    const auto& run = CunDangManager::currTanSuoModel_temp;
    const List<Str> names = run ? run->CurrNengLiNameList : nullptr;
    struct Flag {
        bool Panel_fire::*flag;
        const char* name;
    };
    static const Flag kFlags[] = {
        {&Panel_fire::hasYuLuJunZhan, "雨露均沾"},     {&Panel_fire::hasShengMingGongXiang, "生命共享"},
        {&Panel_fire::hasBuSiMengYou, "不死盟友"},     {&Panel_fire::hasJuanZhouDaShi, "卷轴大师"},
        {&Panel_fire::hasGuanHuanQiangHua, "光环强化"}, {&Panel_fire::hasKuangReXianJi, "狂热献祭"},
        {&Panel_fire::hasDuSuCunDian, "毒素沉淀"},     {&Panel_fire::hasRuoDianZhangWo, "弱点掌握"},
        {&Panel_fire::hasShenShengGeDang, "神圣格挡"}, {&Panel_fire::hasWangZheChuanCheng, "亡者传承"},
        {&Panel_fire::hasYuRenTongLing, "鱼人统领"},   {&Panel_fire::hasRongHeFenShen, "融合分身"},
        {&Panel_fire::hasJiaFengQiuSheng, "夹缝求生"}, {&Panel_fire::hasYeShouZhiYou, "野兽之友"},
        {&Panel_fire::hasFanShangDaShi, "反伤大师"},
    };
    // Every flag is assigned, whether held or not, so nothing from an earlier set-up of this panel
    // remains.
    for (const Flag& f : kFlags) this->*f.flag = ListHolds(names, f.name);
    isLiLian = run && run->CurrGuanQiaObj && run->CurrGuanQiaObj->GuanQiaName.str() == "历练";
    const auto& user = CunDangManager::currUserObj;
    // QieHuanLingXia is a toggle, so it is called only while the heal is off; otherwise it would
    // switch it off. The energy rule inside it still applies, so the heal can stay off in spite of
    // the setting.
    if (user && user->UGameSetObj && user->UGameSetObj->Value_KaiQiLingXia >= 100 && !isJiHuoLingXia) QieHuanLingXia(false);
    hasJiXieGuZhang = false;
    jiXieGuZhangShangHai = 0;
}

// Collects all combatants in one list, with the player's side first, and hands it to
// LoadFireMainMessage to be split and shown. The order matters: the ally buffs are given before
// any enemy is in the list, and the auras are gathered after the sides exist. False is returned
// only before anything has been built.
bool Panel_fire::LoadFireModelListFromCunDang() {
    // A copy of the reference, not an alias, so the run stays alive and the same one throughout
    // the build.
    const auto run = CunDangManager::currTanSuoModel_temp;
    if (!run || !run->CurrFireModelObj || !run->CurrFireModelObj->FGuaiWuObj) {
        eng::Log::Error("尝试从探索保存的战斗模型中克隆，但它为NULL");
        return false;
    }
    // A run without a stage gets an empty one, so the code below can read the name, difficulty and
    // waves without checking each time.
    const Ref<GuanQiaModel> g = run->CurrGuanQiaObj ? run->CurrGuanQiaObj : New<GuanQiaModel>();
    if (text_showTitle) text_showTitle->text = "探索" + g->GuanQiaName.str() + MyTool::GetStarByNanDu(g->GuanQiaNanDu);
    list_Message = NewList<Str>();
    auto l = NewList<Ref<FireModel>>();

    const Ref<FireModel>& src = run->CurrFireModelObj;
    Ref<FireModel> c = MyTool::CloneObj(src);
    // The player enters the fight without the ordinary states of the saved model. The states in
    // StateList_GongJiFuJia do carry over, cloned one by one into a new list, so that adding or
    // removing states in the fight leaves the saved list alone.
    c->StateList = NewList<Ref<Skill::SkillState>>();
    c->StateList_GongJiFuJia = NewList<Ref<Skill::SkillState>>();
    if (src->StateList_GongJiFuJia) {
        for (const auto& s : *src->StateList_GongJiFuJia) c->StateList_GongJiFuJia->push_back(MyTool::CloneObj(s));
    }
    c->FGuaiWuObj = GuaiWuManager::CloneGuaiWeuObj(src->FGuaiWuObj);
    l->push_back(c);
    currFireModel_zhujiao = c;

    if (const Ref<FireModel>& beast = run->CurrFireModelRongHeShou; beast && beast->FGuaiWuObj) {
        Ref<FireModel> b = FireModelManager::CopyFireModel(beast, 1.0f, "");
        // The two Ids change places: the combatant takes the creature's Id, which becomes its key
        // in dic_FireModelClass, and the creature takes the combatant's. Both are read from the
        // saved beast, so the first assignment cannot spoil the second.
        b->Id = beast->FGuaiWuObj->Id;
        b->FGuaiWuObj->Id = beast->Id;
        if (hasYeShouZhiYou) ChuLiYeShouZhiYouJiaCheng(b);
        l->push_back(b);
    }
    if (run->CurrChengYuanList) {
        for (const auto& m : *run->CurrChengYuanList) {
            Ref<FireModel> f = FireModelManager::GetFireModelByGuaiWuObj(m, fire::kWo, c->FGuaiWuObj->GSkillList_BeiDong2);
            if (!f) continue;
            if (hasYeShouZhiYou) ChuLiYeShouZhiYouJiaCheng(f);
            l->push_back(f);
        }
    }
    // At this point the list holds only the player's side, so moving this block below the enemies
    // would buff them too. With "福泽盟友" everyone in it gets the buff, otherwise only those that
    // IsLaiSuoEn accepts. Training fights skip it.
    if (!isLiLian) {
        const bool all = ListHolds(run->CurrNengLiNameList, "福泽盟友");
        for (const auto& f : *l) {
            if (all || (f->FGuaiWuObj && GuaiWuManager::IsLaiSuoEn(*f->FGuaiWuObj))) FireModelManager::GetFireModelByBuff(f);
        }
    }

    const auto& waves = g->GuanQiaRecordList;
    // CurrJinDu counts waves from 0, so with three waves 0 to 2 are valid. A progress outside the
    // list is logged, and the build goes on with no enemies.
    const bool waveOk = waves && run->CurrJinDu >= 0 && run->CurrJinDu < static_cast<int>(waves->size());
    if (!waveOk) eng::Log::Error("关卡没有第 " + std::to_string(run->CurrJinDu) + " 波怪物");
    const Ref<GuanQiaModel::GuanQiaRecordModel> w = waveOk ? (*waves)[static_cast<std::size_t>(run->CurrJinDu)] : nullptr;
    if (w && w->RGuaiWuFenBuList) {
        const int base = isLiLian ? w->RLevel : g->GuanQiaLevel;
        for (const auto& d : *w->RGuaiWuFenBuList) {
            if (!d) continue;
            // A level of 1 or more in the wave entry is used as it is. Otherwise one is rolled
            // around the base, between the bounds 9 and 11 for a base of 10. The roll is made once
            // per entry, so all GCount creatures of that entry share the level.
            const int level = d->GLevel >= 1 ? d->GLevel : MyTool::RollDianOne(base - 1, base + 1);
            for (int i = 0; i < d->GCount; ++i) {
                Ref<FireModel> e = FireModelManager::GetFireModelByGuaiWuMsg(d->GName_Base, d->GName, d->GType, level, fire::kDi,
                                                                             d->GSkillList_BeiDong, d->GSkillList_ZhuDong,
                                                                             d->GJiaCheng, nullptr);
                if (!e) continue;
                // Done before the combatant gets its card, so the card is set up with the
                // strengthened values.
                if (isLiLian) StrengthenForLiLian(e, g->GuanQiaNanDu);
                l->push_back(e);
            }
        }
    }

    // Both flags are worked out afresh over the complete list. One carrier of "破隐" is enough to
    // set the flag for its whole side.
    hasPoYin_wo = hasPoYin_di = false;
    for (const auto& f : *l) {
        if (!HasPassive(f, "破隐")) continue;
        if (f->FType.str() == fire::kWo) hasPoYin_wo = true;
        if (f->FType.str() == fire::kDi) hasPoYin_di = true;
    }
    LoadFireMainMessage(l);
    // Must follow LoadFireMainMessage, because the aura scan reads the side lists that call has
    // just filled.
    LoadGuangHuanDicList(0);
    LoadGuangHuanDicList(1);
    AddOneXiaoXi("<color=#FF2D2D>战斗开始了</color>");
    // Set last, so a build that throws on the way never counts as a loaded fight.
    isLoadFromCunDang = true;
    return true;
}

// Adds a fifth of the player's attributes to a "野兽": with a player's attack of 150, a beast with
// 80 gets 30 more and has 110. The player's values come from the run record, not from the copy
// that fights. Other families are left unchanged.
void Panel_fire::ChuLiYeShouZhiYouJiaCheng(const Ref<FireModel>& f) {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    if (!f || !f->FGuaiWuObj || f->FGuaiWuObj->GSort.str() != "野兽") return;
    if (!run || !run->CurrFireModelObj || !run->CurrFireModelObj->FGuaiWuObj) return;
    const GuaiWu& p = *run->CurrFireModelObj->FGuaiWuObj;
    GuaiWu& v = *f->FGuaiWuObj;
    for (int GuaiWu::*field : kYeShouFields) v.*field = rules::AddInt(v.*field, Scaled(0.2f, p.*field));
    // Derived from the maximum HP, so it has to be computed again after the loop has raised that
    // maximum.
    v.GXue_add = GuaiWuManager::GetXue_addByMaxXue(v.GXue_max);
    f->FXue_curr = v.GXue_max;
}

// Null entries are dropped here, and LoadFireModelList relies on it: it reads the entries of both
// lists without checking them.
void Panel_fire::LoadFireMainMessage(const List<Ref<FireModel>>& l) {
    list_FireModel_wo = NewList<Ref<FireModel>>();
    list_FireModel_di = NewList<Ref<FireModel>>();
    if (l) {
        for (const auto& f : *l) {
            if (f) (f->FType.str() == fire::kDi ? list_FireModel_di : list_FireModel_wo)->push_back(f);
        }
    }
    LoadFireModelList();
}

// Applies the stage's binding force to the player's side, then replaces all cards on screen with
// new ones. An empty family means the stage has no binding force.
void Panel_fire::LoadFireModelList() {
    const auto& run = CunDangManager::currTanSuoModel_temp;
    const std::string stage = run && run->CurrGuanQiaObj ? run->CurrGuanQiaObj->GuanQiaName.str() : std::string();
    std::string family;
    if (const char* s = JinGuZhiLiSortOf(stage)) family = s;
    if (stage == "安其拉废墟" && CunDangManager::currUserObj) family = CunDangManager::currUserObj->UJinGuZhiLiSort.str();
    if (!family.empty()) {
        for (const auto& f : *list_FireModel_wo) {
            if (!f->FGuaiWuObj) continue;
            GuaiWuManager::YingYongJinGuZhiLi(family, f->FGuaiWuObj);
            // The binding force may have changed the maximum, so current HP is set to it again.
            f->FXue_curr = f->FGuaiWuObj->GXue_max;
        }
    }
    // Cleared before the cards go back to the pool, so no entry points at a returned object. It
    // also frees the Ids, since AddOneFireModel throws on one that is still in the map.
    dic_FireModelClass.clear();
    for (eng::Node* c : {tran_FireModelContent_left, tran_FireModelContent_right}) {
        if (c) XiaoHuiAllChildObj_fromPool(*c);
    }
    // Adding goes through AddOneFireModel, which appends to the side list again; rebuild them.
    const auto wo = list_FireModel_wo;
    const auto di = list_FireModel_di;
    list_FireModel_wo = NewList<Ref<FireModel>>();
    list_FireModel_di = NewList<Ref<FireModel>>();
    // Walks the old lists, held by the local references, because AddOneFireModel appends to the
    // member lists; looping over those would change them during the walk.
    for (const auto& side : {wo, di}) {
        for (const auto& f : *side) {
            if (dic_FireModelClass.count(f->Id.str())) {
                // A second combatant under a taken Id stays on its side without an object.
                (side == wo ? list_FireModel_wo : list_FireModel_di)->push_back(f);
                continue;
            }
            AddOneFireModel(f);
        }
    }
}
