/*
 * Runs the reward choice after a won training fight, working directly on the run record in
 * CunDangManager. Loading pays experience and coins at once, draws the offer and copies the skill
 * names of trainee and boss into two dictionaries. Buying and removing skills moves names between
 * those dictionaries and changes the coins, while choosing a reward only notes its key. DoClose
 * then applies the reward, rebuilds the trainee from the totals and the right-hand skills, and
 * calls back.
 */
#include "runs/Panel_GetJiangLi.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "content/GuaiWuManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "battle/FireModelManager.h"
#include "battle/FireSides.h"
#include "rules/GuaiWuDetail.h"
#include "rules/SkillManager.h"
#include "runs/LiLianJiangLiTable.h"
#include "runs/Panel_ShiLian.h"

namespace {

const Ref<FireModel::TanSuoModel>& Run() { return CunDangManager::currTanSuoModel_temp; }

// Returns a reference, so the missing case needs an object that outlives the call; the static
// empty one lets callers simply test for null.
const Ref<GuaiWu>& Trainee() {
    static const Ref<GuaiWu> none;
    const auto& r = Run();
    return r && r->CurrFireModelObj ? r->CurrFireModelObj->FGuaiWuObj : none;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // word is not replaced again without end.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

// Passives by template name first, then actives by name, each once.
StrDict SkillsOf(const Ref<GuaiWu>& g) {
    // A name found both as passive and as active stays passive, because the passives go in first
    // and a known name is skipped. A null monster gives an empty dictionary, which a win without a
    // boss relies on.
    StrDict d = NewDict<Str>();
    if (!g) return d;
    if (g->GSkillList_BeiDong)
        for (const auto& s : *g->GSkillList_BeiDong)
            if (s && !d->ContainsKey(s->SkillName_base)) d->Set(s->SkillName_base, Panel_GetJiangLi::kBeiDong);
    if (g->GSkillList_ZhuDong)
        for (const auto& s : *g->GSkillList_ZhuDong)
            if (s && !d->ContainsKey(s->SName)) d->Set(s->SName, Panel_GetJiangLi::kZhuDong);
    return d;
}

// v % of a boss attribute, in single precision as the reward states it.
int Share(int v, int attribute) {
    // The product is formed in 64 bits, since a large attribute times the percentage could
    // overflow an int. 15 % of 333 is 49.95 and becomes 50.
    return MyTool::RoundToInt(static_cast<float>(static_cast<long long>(v) * attribute) / 100.0f);
}

// Adds to the run's total for this key, so rewards of several wins pile up. The sum is held at the
// int limits: 2000000000 plus 500000000 stays at 2147483647 instead of turning negative.
void Gather(FireModel::LiLianModel& m, const std::string& key, int amount) {
    if (!m.Dic_JiangLi) m.Dic_JiangLi = NewDict<int>();
    int& total = (*m.Dic_JiangLi)[key];
    total = static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + amount, INT_MIN, INT_MAX));
}

// These kinds are shares of the boss's own attributes. ApplyJiangLi reads the boss for them
// without a test, so DrawOffer must keep them out when there is none; a new kind that reads the
// boss belongs here too.
bool NeedsBoss(lilian::JiangLiKind k) {
    return k == lilian::JiangLiKind::BossGong || k == lilian::JiangLiKind::BossFang || k == lilian::JiangLiKind::BossXue;
}

}  // namespace

// ---- the rules ----------------------------------------------------------------------------

int Panel_GetJiangLi::GetSkillPrice(float factor) { return MyTool::RoundToInt(std::max(factor, 1.0f) * 10.0f); }

// At progress 5 with a factor of 0.8 this is 0.8 × 110 = 88.
int Panel_GetJiangLi::GetFightJingYan(const FireModel::LiLianModel& m, int jinDu) {
    return MyTool::RoundToInt(m.CurrJingYanBeiLv * static_cast<float>(10 * jinDu + 60));
}

// At progress 5 with a factor of 0.8 this is 0.8 × 40 = 32.
int Panel_GetJiangLi::GetFightLiLianBi(const FireModel::LiLianModel& m, int jinDu) {
    return MyTool::RoundToInt(m.CurrZhanHouLiLianBiBeiLv * static_cast<float>(5 * jinDu + 15));
}

// The key doubles as the text template: "!" stands for the value and "&" for the boss. The value
// goes in first, so a "!" inside a boss name is left alone.
std::string Panel_GetJiangLi::GetJiangLiText(const std::string& key, int value, const std::string& bossName) {
    std::string s = key;
    ReplaceAll(s, "!", std::to_string(value));
    ReplaceAll(s, "&", bossName);
    return s;
}

// Starts from a newly built monster, not from the old one's attributes. The gathered totals cover
// the whole run, so adding them to the old values would count earlier rewards again at every
// rebuild.
Ref<GuaiWu> Panel_GetJiangLi::RebuildGuaiWu(const GuaiWu& old, const FireModel::LiLianModel& m, const StrDict& skills) {
    auto passives = NewList<Ref<Skill::Skill_BeiDong>>();
    auto actives = NewList<Ref<Skill::Skill_ZhuDong>>();
    if (skills)
        for (const auto& [name, kind] : *skills) {
            // Whatever is not marked as active is looked up as a passive. A lookup that returns
            // null drops that skill from the rebuilt trainee.
            if (kind.str() == kZhuDong) {
                if (auto s = SkillManager::GetSkill_ZhuDongByName(name, 60, old.GTiXing, 0.0f)) actives->push_back(s);
            } else if (auto s = SkillManager::GetSkill_BeiDongBySName(name, 60, old.GTiXing, 1.0f)) {
                passives->push_back(s);
            }
        }
    Ref<GuaiWu> g = GuaiWuManager::GetGuaiWuByGuaiWuMsg(old.GName_base, old.GName, m.CurrType, 60, passives, actives,
                                                        m.CurrShuXingJiaCheng, true);
    if (!g) {
        eng::Log::Error("历练随从[" + old.GName + "]重建失败：怪物对象为NULL");
        return nullptr;
    }
    g->Id = old.Id;
    // Held back until the loop is done, because the base recovery is worked out from the final
    // maximum HP, which a gathered bonus may still raise.
    int xueAdd = 0;
    if (m.Dic_JiangLi)
        for (const auto& [key, amount] : *m.Dic_JiangLi) {
            if (key == "生命恢复量") {
                xueAdd = amount;
            } else if (key == "技能CD") {
                // Each active's cooldown shrinks by the total but ends no lower than 3: 8 less 6
                // gives 3, not 2.
                if (g->GSkillList_ZhuDong)
                    for (const auto& s : *g->GSkillList_ZhuDong)
                        if (s) s->SCD = std::max(s->SCD - static_cast<float>(amount), 3.0f);
            } else {
                // The remaining keys are matched against the attribute table; a key the table does
                // not hold changes nothing.
                for (const auto& f : lilian::JiangLiShuXings())
                    if (key == f.key) (*g).*f.field = rules::AddInt((*g).*f.field, amount);
            }
        }
    g->GXue_add = rules::AddInt(GuaiWuManager::GetXue_addByMaxXue(g->GXue_max), xueAdd);
    return g;
}

// ---- loading --------------------------------------------------------------------------------

void Panel_GetJiangLi::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    tran_jiangLi = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    tran_left = eng::NodeRef(uifind::NodeAt(c, "Scroll View_buttomLeft/Viewport/Content"));
    tran_right = eng::NodeRef(uifind::NodeAt(c, "Scroll View_buttomRight/Viewport/Content"));
    btn_close = uifind::Ref<eng::Button>(c, "Image_close");
    text_count = uifind::Ref<eng::Text>(c, "showCount");
    text_huaFei = uifind::Ref<eng::Text>(c, "showHuaFei");
    text_gain = uifind::Ref<eng::Text>(c, "comText");
    text_money = uifind::Ref<eng::Text>(c, "showCurrMoney");
}

void Panel_GetJiangLi::LoadJiangLiMessage(Panel_ShiLian* class_shilian_, std::function<void()> callback_) {
    class_shilian = eng::ComponentRef<Panel_ShiLian>(class_shilian_);
    callback = std::move(callback_);
    // The widgets are looked up on the first load only; later loads reuse the references.
    if (!btn_close) FindWidgets();
    uikit::Bind(*btn_close, [this] { DoClose(); });
    currSelectJiangLiName.clear();
    const auto& run = Run();
    // Without run data the panel hides itself and the callback is not called.
    if (!run || !run->CurrLiLianModel || !Trainee()) {
        eng::Log::Error("历练奖励：没有历练数据");
        node().SetActive(false);
        return;
    }
    FireModel::LiLianModel& m = *run->CurrLiLianModel;
    // A win without a boss to tame (none was left in the list) offers bonuses only.
    const auto& list = run->CurrKeShouFuGuaiWuList;
    currGuaiWuObj = list && !list->empty() ? list->front() : nullptr;
    // A boss of the trainee's own sort sells its skills at the plain price; otherwise the run's
    // factor applies.
    bol_isSameSort = currGuaiWuObj && currGuaiWuObj->GSort == Trainee()->GSort;
    text_huaFei->text = bol_isSameSort ? "<color=blue>1倍花费</color>"
                                       : "<color=red>" + MyTool::FormatG7(m.CurrGouMaiZheKou) + "倍花费</color>";
    DrawOffer();
    // Only names and kinds are copied, so trading skills leaves both monsters untouched until the
    // rebuild on closing.
    dic_skillRight = SkillsOf(Trainee());
    dic_skillLeft = SkillsOf(currGuaiWuObj);

    // Paid before a reward is chosen, so a bonus to either factor taken on this screen first
    // counts at the next win.
    const int jingYan = GetFightJingYan(m, run->CurrJinDu);
    const int liLianBi = GetFightLiLianBi(m, run->CurrJinDu);
    text_gain->text = "获经验：<color=blue>" + std::to_string(jingYan) + "</color>、金币：<color=blue>" +
                      std::to_string(liLianBi) + "</color>";
    if (class_shilian) class_shilian->AddJingYan(jingYan);
    m.CurrLiLianBi += liLianBi;

    loadCurrMoney();
    LoadWuXuanYiJiangLiList();
    LoadBottomLeft();
    LoadBottomRight();
}

void Panel_GetJiangLi::DrawOffer() {
    dic_jiangli = NewDict<int>();
    if (currGuaiWuObj) dic_jiangli->Set(kShouFu, 1);
    std::vector<std::pair<const lilian::JiangLiBonus*, int>> open;
    for (const auto& b : lilian::JiangLiBonuses()) {
        // A bonus with equal bounds has a fixed value and needs no roll.
        const int value = b.min == b.max ? b.min : MyTool::RollDianOne(b.min, b.max);
        if (currGuaiWuObj || !NeedsBoss(b.kind)) open.emplace_back(&b, value);
    }
    // Draws without putting back, so a bonus table entry comes up at most once; the offer is
    // shorter when fewer entries are open.
    for (int i = 0; i < kOfferBonuses && !open.empty(); ++i) {
        const int at = MyTool::RollDianOne(0, static_cast<int>(open.size()) - 1);
        // These names refer into the vector, so the entry must be stored in the offer before the
        // erase moves the others up.
        const auto& [bonus, value] = open.at(static_cast<std::size_t>(at));
        dic_jiangli->Set(bonus->key, value);
        open.erase(open.begin() + at);
    }
}

void Panel_GetJiangLi::loadCurrMoney() {
    const auto& run = Run();
    const int coins = run && run->CurrLiLianModel ? run->CurrLiLianModel->CurrLiLianBi : 0;
    text_money->text = "当前金钱：<color=blue>" + std::to_string(coins) + "</color>";
}

void Panel_GetJiangLi::LoadWuXuanYiJiangLiList() {
    eng::Node& list = *tran_jiangLi;
    XiaoHuiAllChildObj_fromPool(list);
    const std::string boss = currGuaiWuObj ? currGuaiWuObj->GName.str() : "";
    for (const auto& [key, value] : *dic_jiangli) {
        eng::Node& row = CreateGameObj_fromPool(kRowPrefab, list);
        const std::string text = GetJiangLiText(key, value, boss);
        const bool chosen = !currSelectJiangLiName.empty();
        // Before the choice every row has the same colour; afterwards the chosen one is blue and
        // the rest are grey.
        const char* colour = !chosen ? "#A23400" : key == currSelectJiangLiName ? "blue" : "#7B7B7B";
        uifind::Need<eng::Text>(row, "comText").text = std::string("<color=") + colour + ">" + text + "</color>";
        eng::Node& button = uifind::NodeAt(row, "comButton");
        button.SetActive(!chosen);
        auto& b = uifind::Need<eng::Button>(button, "");
        // Rows come from a pool and may still carry the handler of an earlier use, which would
        // choose the wrong reward.
        b.onClick.RemoveAllListeners();
        if (!chosen) {
            uifind::Need<eng::Text>(button, "Text").text = "<color=#006030>选 择</color>";
            // The handler runs long after this loop, so it gets its own copy of the key.
            const std::string k = key;
            b.onClick.AddListener([this, k, text] {
                OpenWaringForm(text, 2, 1.5f);
                DoSelectJiangLi(k);
            });
        }
    }
}

// Only records the key and redraws the rows without buttons; the reward takes effect in DoClose.
void Panel_GetJiangLi::DoSelectJiangLi(const std::string& key) {
    if (!currSelectJiangLiName.empty() || !dic_jiangli->ContainsKey(key)) return;  // the choice is final
    currSelectJiangLiName = key;
    LoadWuXuanYiJiangLiList();
}

// Serves both lists: with offer set the button buys the skill, without it the button removes it.
void Panel_GetJiangLi::SkillRows(eng::Node& list, const StrDict& skills, bool offer) {
    XiaoHuiAllChildObj_fromPool(list);
    for (const auto& [name, kind] : *skills) {
        eng::Node& row = CreateGameObj_fromPool(kRowPrefab, list);
        const char* colour = kind.str() == kZhuDong ? "#4B0091" : "#003D79";
        uifind::Need<eng::Text>(row, "comText").text = std::string("<color=") + colour + ">" + name + "</color>";
        eng::Node& button = uifind::NodeAt(row, "comButton");
        button.SetActive(true);
        uifind::Need<eng::Text>(button, "Text").text = offer ? "<color=#006030>获 取</color>" : "<color=red>移 除</color>";
        // Buying or removing erases the dictionary entry, so the handler must hold a copy of the
        // name and not a reference to the key.
        const std::string n = name;
        uikit::Bind(uifind::Need<eng::Button>(button, ""), [this, n, offer] {
            if (offer) DoBuySkill(n);
            else DoRemoveSkill(n);
        });
    }
}

void Panel_GetJiangLi::LoadBottomLeft() { SkillRows(*tran_left, dic_skillLeft, true); }

void Panel_GetJiangLi::LoadBottomRight() {
    SkillRows(*tran_right, dic_skillRight, false);
    text_count->text = std::to_string(dic_skillRight->size());
}

// ---- skills -----------------------------------------------------------------------------

void Panel_GetJiangLi::DoBuySkill(const std::string& name) {
    // All four checks (room, not yet owned, still on offer, enough coins) come before the first
    // change, so a refused purchase leaves coins and lists as they were.
    FireModel::LiLianModel& m = *Run()->CurrLiLianModel;
    if (static_cast<int>(dic_skillRight->size()) >= kMaxSkills) {
        OpenWaringForm("不能超过10个技能总和", 0, 1.5f);
        return;
    }
    if (dic_skillRight->ContainsKey(name)) {
        OpenWaringForm("当前技能已存在", 0, 1.5f);
        return;
    }
    const Str* kind = dic_skillLeft->find(name);
    if (!kind) return;  // no longer on offer
    // 10 coins for a boss of the same sort, 30 at a factor of 3.0.
    const int price = GetSkillPrice(bol_isSameSort ? 1.0f : m.CurrGouMaiZheKou);
    if (m.CurrLiLianBi < price) {
        OpenWaringForm("需要金钱" + std::to_string(price) + "，你只有" + std::to_string(m.CurrLiLianBi), 0, 1.5f);
        return;
    }
    m.CurrLiLianBi -= price;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::金币, false);
    loadCurrMoney();
    // The kind pointer leads into the left dictionary, so its value is copied across before the
    // entry is removed there.
    dic_skillRight->Set(name, *kind);
    dic_skillLeft->Remove(name);
    LoadBottomLeft();
    LoadBottomRight();
}

void Panel_GetJiangLi::DoRemoveSkill(const std::string& name) {
    const Str* kind = dic_skillRight->find(name);
    if (!kind) return;
    // A removed skill goes back on offer and can be bought again. If the left list already has
    // that name, the entry is just dropped and the left list needs no redraw.
    if (!dic_skillLeft->ContainsKey(name)) {
        dic_skillLeft->Set(name, *kind);
        dic_skillRight->Remove(name);
        LoadBottomLeft();
    } else {
        dic_skillRight->Remove(name);
    }
    LoadBottomRight();
    FireModel::LiLianModel& m = *Run()->CurrLiLianModel;
    // The refund is a fixed amount, whatever the skill cost and whether or not it was bought here.
    m.CurrLiLianBi += kRemoveRefund;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::金币, false);
    loadCurrMoney();
}

// ---- closing: the reward and the rebuild --------------------------------------------------

void Panel_GetJiangLi::ApplyJiangLi(const std::string& key, int value) {
    const auto& run = Run();
    FireModel::LiLianModel& m = *run->CurrLiLianModel;
    // Taming puts the boss itself into the run's party list, which is created at the first taming.
    if (key == kShouFu) {
        if (!currGuaiWuObj) return;
        if (!run->CurrChengYuanList) run->CurrChengYuanList = NewList<Ref<GuaiWu>>();
        run->CurrChengYuanList->push_back(currGuaiWuObj);
        return;
    }
    using K = lilian::JiangLiKind;
    // Percentages become fractions for the factors below: a value of 20 adds 0.2.
    const float share = static_cast<float>(value) / 100.0f;
    for (const auto& b : lilian::JiangLiBonuses()) {
        if (key != b.key) continue;
        switch (b.kind) {
            case K::BossGong:
                // One reward spreads over several attributes, each gathered under its own key;
                // RebuildGuaiWu finds the fields again by the same keys.
                for (const auto& f : lilian::JiangLiBossGong()) Gather(m, f.key, Share(value, (*currGuaiWuObj).*f.field));
                break;
            case K::BossFang:
                for (const auto& f : lilian::JiangLiBossFang()) Gather(m, f.key, Share(value, (*currGuaiWuObj).*f.field));
                break;
            case K::BossXue: Gather(m, b.target, Share(value, currGuaiWuObj->GXue_max)); break;
            case K::Add: Gather(m, b.target, value); break;
            case K::RongLiang: m.CurrRongLiang += value; break;
            case K::JingYanBeiLv: m.CurrJingYanBeiLv += share; break;
            case K::HuiFu: m.CurrZhangHouHuiFu += share; break;
            // A discount lowers the price factor, for example from 3.0 to 2.5 for a value of 50.
            // GetSkillPrice provides the lower limit, not this line.
            case K::ZheKou: m.CurrGouMaiZheKou -= share; break;
            case K::LiLianBiBeiLv: m.CurrZhanHouLiLianBiBeiLv += share; break;
            // Read by the rebuild that follows in DoClose, so this bonus already counts for the
            // trainee built there.
            case K::ShuXing: m.CurrShuXingJiaCheng += share; break;
        }
    }
}

void Panel_GetJiangLi::DoClose() {
    const auto& run = Run();
    if (!run || !run->CurrLiLianModel || !Trainee()) {
        node().SetActive(false);
        return;
    }
    // Closing without a choice takes the first entry of the offer, so the win's reward is not
    // lost.
    if (currSelectJiangLiName.empty() && !dic_jiangli->empty()) currSelectJiangLiName = dic_jiangli->begin()->first;
    if (const int* value = dic_jiangli->find(currSelectJiangLiName)) ApplyJiangLi(currSelectJiangLiName, *value);

    // Holds on to the old fighter, since its HP is still needed after the record has been given
    // the new one.
    const Ref<FireModel> old = run->CurrFireModelObj;
    // Must come after ApplyJiangLi, which writes the totals and factors read here. If the rebuild
    // fails, the old fighter stays in the record and the closing goes on.
    if (const Ref<GuaiWu> g = RebuildGuaiWu(*old->FGuaiWuObj, *run->CurrLiLianModel, dic_skillRight)) {
        run->CurrFireModelObj = FireModelManager::GetFireModelByGuaiWuObj(g, fire::kWo, nullptr);
        const int oldMax = old->FGuaiWuObj->GXue_max;
        const int newMax = run->CurrFireModelObj->FGuaiWuObj->GXue_max;
        // 300 of 400 HP is a share of 0.75, so a new maximum of 500 gives 375. An old maximum of 0
        // counts as full health.
        const float ratio = oldMax > 0 ? static_cast<float>(old->FXue_curr) / static_cast<float>(oldMax) : 1.0f;
        // The share of HP is kept, but never above the new maximum: the heal after a win
        // is not capped, the trainee is.
        run->CurrFireModelObj->FXue_curr = std::clamp(MyTool::RoundToInt(ratio * static_cast<float>(newMax)), 0, newMax);
    }
    // This is a reference to the static field itself, so the result has to be copied out before
    // the field is cleared.
    const auto& jieSuan = CunDangManager::currFireJieSuan_temp;
    run->TResult = jieSuan ? jieSuan->Result : Str();
    CunDangManager::currFireJieSuan_temp = nullptr;
    // Emptied so that the bosses of this win cannot be offered again by a later load.
    run->CurrKeShouFuGuaiWuList = NewList<Ref<GuaiWu>>();
    // Called through a copy, so the running function survives if the callback sets a new one on
    // this panel.
    if (const auto cb = callback) cb();
    node().SetActive(false);
}
