// The part file and the making of new parts from their type rows.
#include <cmath>
#include <optional>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "engine/Guid.h"
#include "progression/BuJianManager.h"
#include "progression/ProgressionDetail.h"

namespace {

// The row's columns for one size word; nothing for a word that is not a size.
struct SizeColumns {
    int fuHe;
    float val;
};

// Both the part builder and GetOneUpValue read the columns through here, so a part's load,
// starting value and growth step belong to the same size.
std::optional<SizeColumns> ColumnsFor(const BuJian::BuJian_base& row, const std::string& chiCun) {
    if (chiCun == "小") return SizeColumns{row.BFuHeBase_xiao, row.BValBase_xiao};
    if (chiCun == "中") return SizeColumns{row.BFuHeBase_zhong, row.BValBase_zhong};
    if (chiCun == "大") return SizeColumns{row.BFuHeBase_da, row.BValBase_da};
    if (chiCun == "巨") return SizeColumns{row.BFuHeBase_ju, row.BValBase_ju};
    return std::nullopt;
}

// Eyes and wings scale by quality alone; their worth does not grow with the level found at.
bool GrowsWithLevel(const Str& bType) { return bType != "眼睛" && bType != "翅膀"; }

// One growth step per full ten levels.
long long LevelSteps(int bLevel) { return static_cast<long long>(std::floor(bLevel / 10.0)); }

}  // namespace

SaveReadStatus BuJianManager::ReadBuJianListSave() {
    return progression::ReadSlotList(SaveSlots::kBuJianList, "部件", CunDangManager::currBuJianList);
}

void BuJianManager::SaveBuJianList() {
    progression::SaveSlotList(CunDangManager::currBuJianList, SaveSlots::kBuJianList, "部件列表", "保存部件");
}

Ref<BuJian::BuJian_base> BuJianManager::GetBuJianBaseByBType(const std::string& bType) {
    // The copy keeps a caller's changes out of the shared catalogue row, which later parts are
    // built from.
    return MyTool::CloneObj(progression::FindFirst(
        BaseManager::list_BuJianBase, [&](const BuJian::BuJian_base& row) { return row.BType == bType; }));
}

Ref<BuJian> BuJianManager::CreateBuJianByBuJianBase(const Ref<BuJian::BuJian_base>& buJianBase, int bLevel,
                                                    const std::string& bName, const std::string& chiCun) {
    if (!buJianBase) return nullptr;
    auto part = New<BuJian>();
    // The bag entry refers to its part by this id and AddBuJianList refuses an id already stored,
    // so two parts made from one row need different ids.
    part->Id = eng::NewGuid();
    part->BType = buJianBase->BType;
    part->BName = bName;
    part->BChiCun = chiCun;
    part->BPinZhi = 1;
    part->BLevel = bLevel;
    // BuJianQiangHua refuses a part while this is above 0, so a new part cannot be enhanced until
    // its rejection has been brought down.
    part->BPaiYiValue = 1;
    part->BQiangHuaValue = 0;
    part->BIsKaiQiSkill = false;
    part->BRongHeCount = 0;
    part->BDesc = buJianBase->BDesc;
    part->BSkill_BeiDongList = NewList<Ref<Skill::Skill_BeiDong>>();
    part->BIsDiErBeiDong = false;
    if (const std::optional<SizeColumns> cols = ColumnsFor(*buJianBase, chiCun)) {
        part->BFuHe = cols->fuHe;
        part->BVal = cols->val;
        if (GrowsWithLevel(part->BType)) {
            // With a base value of 25 at level 37 there are 3 level steps of 12 each (12.5 rounds
            // to even), so 36 is added and the part starts at 61. Below level 10 nothing is added.
            // The product is taken in long long, so a high level cannot overflow an int.
            const long long growth = LevelSteps(bLevel) * GetOneUpValue(buJianBase, chiCun);
            part->BVal = cols->val + static_cast<float>(growth);
        }
    }
    return part;
}

int BuJianManager::GetOneUpValue(const Ref<BuJian::BuJian_base>& buJianBase, const std::string& chicun) {
    if (!buJianBase) return 0;
    const std::optional<SizeColumns> cols = ColumnsFor(*buJianBase, chicun);
    if (!cols) return 0;
    // A base value of 5 gives 2 and one of 7 gives 4. Each quality step in PinZhiShangSheng adds
    // this amount too, and there "眼睛" and "翅膀" are not left out.
    return MyTool::RoundToInt(static_cast<double>(cols->val) / 2.0);
}

// Reaching this total triggers the step and the points then restart at 0, so a surplus is lost: a
// "小" part at 90 given 60 reaches 150, rises one quality at most and keeps none of the other 50.
int BuJianManager::GetBuJianQiangHuaNeedValue(const std::string& currChiCun) {
    if (currChiCun == "小") return 100;
    if (currChiCun == "中") return 150;
    if (currChiCun == "大") return 200;
    return 250;
}
