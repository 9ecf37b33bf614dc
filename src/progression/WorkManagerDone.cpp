/*
 * Hands a finished task in and pays for it. DoneWork finds the open task, checks its needs, takes
 * the needed items from the bag and only then grants rewards, which the Grant helpers collect in a
 * Rewards value together with the text shown to the player. A main task then unlocks its part type
 * and stays in the list as done, while another task is removed and replaced by a new side task.
 * The helpers rely on DoneWork's checks and do not repeat them.
 */
#include <algorithm>
#include <vector>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Log.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "progression/WorkDetail.h"
#include "progression/WorkManager.h"
#include "progression/WorkTables.h"

namespace {

constexpr const char* kJiangLiColor = "#642100";

// Collects rewards before they reach the bag, with the text growing beside the lists. DoneWork
// fills one for the fixed rewards and a second for the side-task extras.
struct Rewards {
    List<Ref<Goods>> goods = NewList<Ref<Goods>>();
    List<Ref<BuJian>> parts = NewList<Ref<BuJian>>();
    std::string text;
};

// A task item (the core fragments) goes whole; anything else loses what the task asks for.
void TakeNeededItems(const Work& w) {
    if (!w.WGoodsNeedList) return;
    for (const auto& line : *w.WGoodsNeedList) {
        if (!line) continue;
        const Ref<Goods> held = workdetail::FirstBagEntry(line->GoodsName);
        if (!held) continue;
        // With a need of 20 and 25 held, a task item loses all 25, while another kind loses 20 and
        // keeps 5.
        const bool whole = held->GSort == "任务";
        GoodsManager::DelGoodsOne(held->GId, whole ? std::max(held->GCount, 1) : line->CountNeed);
    }
}

// Empty pieces are kept, so the result has one more entry than there are bars: "脚|中|野猪脚" gives
// three pieces, and an empty string gives one empty piece.
std::vector<std::string> SplitBar(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = s.find('|'); at != std::string::npos; at = s.find('|', from)) {
        parts.push_back(s.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(s.substr(from));
    return parts;
}

void GrantPartReward(const std::string& key, Rewards& r) {
    const std::vector<std::string> bits = SplitBar(key);
    if (bits.size() != 3) {
        eng::Log::Error("任务奖励《" + key + "》不是“部件类型|尺寸|部件名称”的格式，已跳过");
        return;
    }
    const Ref<BuJian::BuJian_base> base = BuJianManager::GetBuJianBaseByBType(bits[0]);
    if (!base) return;
    // The key is ordered type, size, name, but this call takes the name before the size, hence
    // bits[2] ahead of bits[1].
    const Ref<BuJian> part = BuJianManager::CreateBuJianByBuJianBase(base, workdetail::PlayerLevel(), bits[2], bits[1]);
    if (!part) return;
    r.parts->push_back(part);
    r.text += std::string("\n<color=") + kJiangLiColor + ">" + BuJianManager::GetBuJianShowNameByBuJianObj(part) + "</color>";
}

void GrantFixedRewards(const Work& w, Rewards& r) {
    if (!w.WGoodsJiangLiList) return;
    // Rewards are made four levels above the task's minimum and stop at 60: a task from level 5
    // gives level 9 items, one from level 58 gives level 60.
    const int level = std::min(w.WLevel_min + 4, 60);
    for (const auto& line : *w.WGoodsJiangLiList) {
        if (!line) continue;
        const std::string& name = line->GoodsName;
        // A bar marks a part reward rather than a bag item. The search starts at the second
        // character, so a bar in first place does not count.
        if (name.find('|', 1) != std::string::npos) {
            GrantPartReward(name, r);
            continue;
        }
        const Ref<Goods> item = GoodsManager::CreateGoodsByGoodsBaseName(name, line->CountNeed, level);
        if (!item) continue;
        r.goods->push_back(item);
        r.text += std::string("\n<color=") + kJiangLiColor + ">" + GoodsManager::GetGoodsShowNameByGoodsObj(item, true) + "</color>";
    }
}

void AddRandomItem(const std::string& name, int count, int level, Rewards& r) {
    const Ref<Goods> item = GoodsManager::CreateGoodsByGoodsBaseName(name, count, level);
    if (!item) return;
    r.goods->push_back(item);
    r.text += "\n<color=#842B00>获得物品[" + GoodsManager::GetGoodsShowNameByGoodsObj(item, true) + "]</color>";
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The catalogue kinds the player's level has reached that pass `keep`, in catalogue order.
template <class Keep>
std::vector<std::string> KindsUpTo(int level, Keep keep) {
    std::vector<std::string> names;
    if (!BaseManager::list_GoodsBase) return names;
    for (const auto& k : *BaseManager::list_GoodsBase) {
        if (k && k->GLevel <= level && keep(k->GName.str())) names.push_back(k->GName);
    }
    return names;
}

void AddOneOf(const std::vector<std::string>& names, int level, Rewards& r) {
    if (names.empty()) return;
    // The empty check above matters here: without it the upper bound would be -1 and there would
    // be no valid index to clamp to.
    const int i = MyTool::RollDianOne(0, static_cast<int>(names.size()) - 1);
    AddRandomItem(names.at(static_cast<std::size_t>(std::clamp<int>(i, 0, static_cast<int>(names.size()) - 1))), 1, level, r);
}

void GrantZhiXianRewards(Rewards& r) {
    const int level = workdetail::PlayerLevel();
    const int roll = MyTool::RollDianOne(1, 100);
    // Rolls 1 to 50 give green gear, 51 to 80 blue and 81 to 100 purple, so the odds are 50, 30
    // and 20 in 100.
    const char* zhuangBei = roll < 51 ? "绿色装备" : (roll <= 80 ? "蓝色装备" : "紫色装备");
    const int count = MyTool::RollDianOne(1, 3);
    AddRandomItem(zhuangBei, count, level, r);
    // The three extras below are rolled independently, so one task can give all of them or none.
    // The player's level limits which kinds qualify, while the items themselves are made at level
    // 1.
    if (MyTool::RollDianOne(1, 100) <= 49) {
        AddOneOf(KindsUpTo(level, [](const std::string& n) { return EndsWith(n, "药剂") || EndsWith(n, "药水"); }), 1, r);
    }
    if (MyTool::RollDianOne(1, 100) <= 29) {
        AddOneOf(KindsUpTo(level, [](const std::string& n) { return n.rfind("战斗卷轴-", 0) == 0; }), 1, r);
    }
    if (MyTool::RollDianOne(1, 100) <= 29) {
        AddOneOf({"融合晶石", "连接水晶", "防护水晶", "幸运水晶"}, 1, r);
    }
}

// The part type a main task recovers, or "" for any other task.
std::string ChainType(const Work& w) {
    if (w.WType != "主线") return "";
    for (const auto& row : worktable::ZhuXianRows()) {
        // The name must match what BuildZhuXianWork writes, prefix included. If the two drift
        // apart, this returns "" and DoneWork unlocks nothing.
        if (w.WName == std::string("寻回部件-") + row.type) return row.type;
    }
    return "";
}

// The type alone is not enough: the name must also start with one of the two prefixes that
// FuBenPool and ZhongZuPool put on their tasks.
bool IsZhiXian(const Work& w) {
    const std::string& n = w.WName;
    return w.WType == "其它" && (n.rfind("通关", 0) == 0 || n.rfind("屠戮", 0) == 0);
}

// Needs currWorkList to be set; DoneWork meets this because it has just found the task in that
// list.
void RemoveWork(const Ref<Work>& w) {
    auto& list = *CunDangManager::currWorkList;
    list.erase(std::remove(list.begin(), list.end(), w), list.end());
}

}  // namespace

std::string WorkManager::DoneWork(const std::string& wName) {
    const Ref<Work> task = GetWorkByWName(wName);
    if (!task) return "<color=red>根据任务名称《" + wName + "》获取任务失败</color>";
    // Rewards are only for a task whose needs are met, whoever calls.
    if (!CheckWorkIsDown(task)) return "<color=red>任务《" + wName + "》的条件还没有达成，不能完成</color>";

    Rewards r;
    r.text = "任务 <color=blue>" + GetWorkNameByWorkObj(task) + "</color> 完成\n获得如下奖励：";
    // The needs leave the bag before any reward enters it, so a reward of the same kind cannot be
    // taken as payment.
    TakeNeededItems(*task);
    GrantFixedRewards(*task, r);
    if (!r.goods->empty()) GoodsManager::AddGoodsList(r.goods);
    if (!r.parts->empty()) BuJianManager::AddBuJianList(r.parts);

    const std::string type = ChainType(*task);
    if (!type.empty()) {
        UserManager::JieSuoBuJian(type);
        r.text += "\n<color=#842B00>解锁部件：" + type + "</color>";
    }
    if (IsZhiXian(*task)) {
        Rewards extra;
        GrantZhiXianRewards(extra);
        r.text += extra.text;
        GoodsManager::AddGoodsList(extra.goods);
    }
    if (task->WType == "主线") {
        // The finished task stays in the list, but GetWorkByWName finds open tasks only, so it
        // cannot be handed in a second time.
        task->WState = "已完成";
    } else {
        RemoveWork(task);
        CreateZhiXianWork();
    }
    SaveWorkList();
    return r.text;
}
