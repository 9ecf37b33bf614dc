// Potions on the run screen, the player's HP and energy between fights, and the run-wide bonuses.
#include <algorithm>

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "runs/Panel_TanSuo.h"
#include "runs/Panel_TanSuoWrites.h"

namespace {

// Decides where a potion's amount goes in ChiYao: Xue into the player's fight figure, NengLiang
// through UserManager, Buff into the bonus list of the run record.
enum class YaoXiao { Xue, NengLiang, Buff };

// One potion: what it restores or which run-wide bonus it gives, before "药水大师" doubles it.
struct YaoShui {
    const char* name;
    YaoXiao kind;
    // Read only for the Buff kind; the restoring kinds leave it empty.
    const char* buffName;
    int value;
};

// ChiYao finds a potion here by its exact GName, so a renamed item must be renamed in this table
// too or it loses its effect. A new potion of an existing kind needs only a row.
constexpr YaoShui kYaoShui[] = {
    {"初级生命药水", YaoXiao::Xue, "", 100},        {"次级生命药水", YaoXiao::Xue, "", 200},
    {"中级生命药水", YaoXiao::Xue, "", 400},        {"高级生命药水", YaoXiao::Xue, "", 800},
    {"初级能量药水", YaoXiao::NengLiang, "", 50},   {"次级能量药水", YaoXiao::NengLiang, "", 100},
    {"中级能量药水", YaoXiao::NengLiang, "", 200},  {"高级能量药水", YaoXiao::NengLiang, "", 300},
    {"初级攻击药剂", YaoXiao::Buff, "物伤", 40},    {"次级攻击药剂", YaoXiao::Buff, "物伤", 80},
    {"中级攻击药剂", YaoXiao::Buff, "物伤", 120},   {"高级攻击药剂", YaoXiao::Buff, "物伤", 160},
    {"初级防御药剂", YaoXiao::Buff, "物抗", 40},    {"次级防御药剂", YaoXiao::Buff, "物抗", 80},
    {"中级防御药剂", YaoXiao::Buff, "物抗", 120},   {"高级防御药剂", YaoXiao::Buff, "物抗", 160},
    {"初级蛮力药剂", YaoXiao::Buff, "气力恢复", 4}, {"次级蛮力药剂", YaoXiao::Buff, "气力恢复", 6},
    {"中级蛮力药剂", YaoXiao::Buff, "气力恢复", 8}, {"高级蛮力药剂", YaoXiao::Buff, "气力恢复", 10},
    {"初级经验药剂", YaoXiao::Buff, "经验", 20},    {"次级经验药剂", YaoXiao::Buff, "经验", 40},
    {"中级经验药剂", YaoXiao::Buff, "经验", 60},    {"高级经验药剂", YaoXiao::Buff, "经验", 80},
    {"初级恢复药剂", YaoXiao::Buff, "生命恢复", 100}, {"次级恢复药剂", YaoXiao::Buff, "生命恢复", 200},
    {"中级恢复药剂", YaoXiao::Buff, "生命恢复", 300}, {"高级恢复药剂", YaoXiao::Buff, "生命恢复", 400},
    {"中级冰抗药剂", YaoXiao::Buff, "冰抗", 100},   {"高级冰抗药剂", YaoXiao::Buff, "冰抗", 200},
    {"中级火抗药剂", YaoXiao::Buff, "火抗", 100},   {"高级火抗药剂", YaoXiao::Buff, "火抗", 200},
    {"中级自然抗药剂", YaoXiao::Buff, "自然抗", 100}, {"高级自然抗药剂", YaoXiao::Buff, "自然抗", 200},
    {"中级奥抗药剂", YaoXiao::Buff, "奥抗", 100},   {"高级奥抗药剂", YaoXiao::Buff, "奥抗", 200},
    {"中级暗抗药剂", YaoXiao::Buff, "暗抗", 100},   {"高级暗抗药剂", YaoXiao::Buff, "暗抗", 200},
};

// The pointer leads into the constant table, so it stays valid and must not be freed. Null means
// the name has no row; ChiYao then skips the effect.
const YaoShui* YaoShuiNamed(const std::string& name) {
    for (const YaoShui& y : kYaoShui) {
        if (name == y.name) return &y;
    }
    return nullptr;
}

// A record without an ability list counts as having no abilities.
bool HasNengLi(const FireModel::TanSuoModel& r, const char* name) {
    if (!r.CurrNengLiNameList) return false;
    const auto& l = *r.CurrNengLiNameList;
    return std::any_of(l.begin(), l.end(), [&](const Str& s) { return s.str() == name; });
}

std::string Restored(const char* what, int amount) {
    return std::string(what) + "恢复了<color=#006030>" + std::to_string(amount) + "</color>点";
}

}  // namespace

// The stomach part "胃" must be found before the picker opens. Nothing is used up here; the unit
// goes only once ChiYao gets the chosen entry.
void Panel_TanSuo::DoChiYao() {
    if (BuJianManager::GetBuJianListByTiaoJian(1, "胃")->empty()) {
        OpenWaringForm("只有装备了部件胃才能使用道具", 0, 1.5f);
        return;
    }
    AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
    if (!openChiYaoPicker) {
        eng::Log::Error("探索界面没有药品选择框");
        return;
    }
    // The callback holds a bare pointer to this screen, so the picker must not call it after the
    // screen is destroyed.
    openChiYaoPicker(*this, [this](const Ref<Goods>& g) { ChiYao(g); });
}

void Panel_TanSuo::ChiYao(const Ref<Goods>& potion) {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r || !potion) return;
    // With "药水大师" a 400-point potion restores 800, and a 物伤 bonus of 40 becomes 80.
    const int a = HasNengLi(*r, "药水大师") ? 2 : 1;
    const YaoShui* y = YaoShuiNamed(potion->GName);
    // Whatever the potion does, drinking it uses one unit up.
    const std::string gId = potion->GId;
    if (y) {
        const int amount = y->value * a;
        switch (y->kind) {
            case YaoXiao::Xue:
                AddXue(amount);
                OpenWaringForm(Restored("生命值", amount), 2, 1.5f);
                break;
            case YaoXiao::NengLiang:
                AddNengLiang(amount);
                OpenWaringForm(Restored("能量值", amount), 2, 1.5f);
                break;
            case YaoXiao::Buff:
                AddBuff(y->buffName, amount);
                break;
        }
    }
    // The effect is already applied in memory, so a runtime error from the write is logged instead
    // of escaping through the picker's callback.
    KeepGoingAfterWrite([&] { GoodsManager::DelGoodsOne(gId, 1); });
}

// Changes the HP the next fight starts from and redraws the bar. HP stays between 0 and the
// maximum: 700 of 900 plus 400 gives 1100, stored as 900. Without a fight figure nothing happens.
void Panel_TanSuo::AddXue(int addVal) {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r || !r->CurrFireModelObj || !r->CurrFireModelObj->FGuaiWuObj) return;
    FireModel& me = *r->CurrFireModelObj;
    // Summed in 64 bits so that a large HP and a large addition cannot overflow before the clamp.
    const long long v = static_cast<long long>(me.FXue_curr) + addVal;
    // The inner max keeps the upper bound from falling under 0, since std::clamp is undefined when
    // its bounds are reversed.
    me.FXue_curr = static_cast<int>(std::clamp<long long>(v, 0, std::max(0, me.FGuaiWuObj->GXue_max)));
    LoadMeXue();
}

// False means UserManager refused the change; the bar is then left as it was.
bool Panel_TanSuo::AddNengLiang(int addVal) {
    if (!UserManager::AddNengLiang(addVal)) return false;
    LoadMe_NengLiang();
    return true;
}

// A run holds one bonus per name and the first one stays, whatever the sizes: after "初级攻击药剂" has
// given 物伤 40, "高级攻击药剂" changes nothing and only logs the red line.
void Panel_TanSuo::AddBuff(const std::string& bufName, int bufValue) {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r) return;
    // A record that comes without a bonus list gets one here, before the search and the push below
    // use it.
    if (!r->CurrBuffList) r->CurrBuffList = NewList<Ref<FireModel::FireBuffModel>>();
    auto& list = *r->CurrBuffList;
    if (std::any_of(list.begin(), list.end(), [&](const auto& b) { return b && b->BName.str() == bufName; })) {
        AddXiaoXiOne("<color=red>由于当前类型的BUFF已存在，添加的BUFF没能产生效果</color>");
        return;
    }
    auto b = New<FireModel::FireBuffModel>();
    b->BName = bufName;
    b->BValue = bufValue;
    list.push_back(b);
    LoadBuffList();
    const bool up = bufValue > 0;
    AddXiaoXiOne("获得BUFF：<color=" + std::string(up ? "#006030" : "red") + ">" + bufName + (up ? "提升" : "降低") +
                 std::to_string(bufValue) + "</color>");
}
