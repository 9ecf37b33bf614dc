// The part a slain beast leaves behind.
#include <algorithm>
#include <string_view>
#include <vector>

#include "content/BaseManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "progression/BuJianManager.h"
#include "progression/BuJianTables.h"
#include "progression/ProgressionDetail.h"

namespace {

// The tier's chance; a tier word without a row counts as the first row.
int GaiLvByType(const Str& gType) {
    const auto& rows = progression::BuJianDiaoLuoGaiLvTable();
    for (const auto& row : rows) {
        if (gType == row.gType) return row.gaiLv;
    }
    // The first row is "普通" with 5, so reordering the table would change the chance of every
    // unknown tier word. The table must not become empty.
    return rows.front().gaiLv;
}

bool DiaoLuoChengGong(const Str& gType) {
    const int gaiLv = GaiLvByType(gType);
    // A chance of 5 passes on rolls 1 to 5. At 100 or more the part drops without a roll being
    // made.
    return gaiLv >= 100 || MyTool::RollDianOne(1, 100) <= gaiLv;
}

std::vector<std::string> SplitDiaoLuo(const std::string& text) {
    std::vector<std::string> types;
    std::string_view rest = text;
    // Only the ASCII comma separates, and spaces are kept as part of a name. Empty pieces are
    // dropped: "爪,,牙," gives "爪" and "牙", and an empty text gives an empty list.
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view type = rest.substr(0, comma);
        if (!type.empty()) types.emplace_back(type);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return types;
}

bool IsJieSuo(const Str& bType) {
    const User* user = CunDangManager::currUserObj.get();
    if (!user) return false;
    // An entry for the type is not enough, its flag must be set as well. Without a current user
    // every type counts as locked, so nothing drops.
    return progression::FindFirst(user->UJieSuoBuJianList, [&](const User::BuJianJiHuoModel& m) {
               return m.BType == bType && m.IsJieSuo;
           }) != nullptr;
}

// The type rows the beast can drop and the player has unlocked, in catalogue order.
std::vector<Ref<BuJian::BuJian_base>> DiaoLuoCandidates(const GuaiWu& beast) {
    std::vector<Ref<BuJian::BuJian_base>> found;
    if (!BaseManager::list_BuJianBase) return found;
    const std::vector<std::string> types = SplitDiaoLuo(beast.GBuJian_DiaoLuo);
    // Walking the catalogue instead of the beast's own list means a type named twice in the drop
    // text is still added once per row and gains no extra weight in the draw.
    for (const Ref<BuJian::BuJian_base>& row : *BaseManager::list_BuJianBase) {
        if (!row || !IsJieSuo(row->BType)) continue;
        for (const std::string& type : types) {
            if (row->BType == type) {
                found.push_back(row);
                break;
            }
        }
    }
    return found;
}

}  // namespace

Ref<BuJian> BuJianManager::GetBuJianObjByGuaiWuObj(const Ref<GuaiWu>& currGuaiWu) {
    if (!currGuaiWu || currGuaiWu->GSort != "野兽") return nullptr;
    // The tier's roll comes before the candidates are known, so a beast whose types are all still
    // locked leaves nothing even after a successful roll.
    if (!DiaoLuoChengGong(currGuaiWu->GType)) return nullptr;
    const std::vector<Ref<BuJian::BuJian_base>> candidates = DiaoLuoCandidates(*currGuaiWu);
    if (candidates.empty()) return nullptr;
    const int last = static_cast<int>(candidates.size()) - 1;
    // The empty case has returned above, so last is at least 0 and the clamp has a valid range; it
    // keeps the index inside the vector whatever the roll gives.
    const int pick = std::clamp(MyTool::RollDianOne(0, last), 0, last);
    const Ref<BuJian::BuJian_base>& row = candidates[static_cast<std::size_t>(pick)];
    // The row is only read here, so it is passed without a copy. The beast's GTiXing becomes the
    // size word; a word other than the four sizes gives a part without load or value.
    return CreateBuJianByBuJianBase(row, currGuaiWu->GLevel, currGuaiWu->GName_base + row->BType,
                                    currGuaiWu->GTiXing);
}
