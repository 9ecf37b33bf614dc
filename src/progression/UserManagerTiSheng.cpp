// The player's permanent body raises, bought on the profile screen.
#include <vector>

#include "progression/ProgressionDetail.h"
#include "progression/TiShengTables.h"
#include "progression/UserManager.h"

// The caps come straight from the table and do not depend on the player's level.
IntDict UserManager::GetTiShengShangXianDicList() {
    IntDict caps = NewDict<int>();
    for (const progression::PlayerTiSheng& t : progression::PlayerTiShengTable()) caps->Set(t.tSort, t.cap);
    return caps;
}

// Makes up to count random raises and returns one line for each, every line beginning with a line
// break.
std::string UserManager::DoTiShengZhuJieShuXing(int count) {
    std::string report;
    const User* user = progression::CurrUser("提升主角属性");
    if (!user) return report;
    const IntDict caps = GetTiShengShangXianDicList();
    // The open raises are gathered anew in each round, because the round before may have brought
    // one to its cap.
    for (int i = 0; i < count; ++i) {
        // A raise of a name without a cap is left alone rather than guessed at.
        std::vector<Ref<User::UTiShengValue>> open;
        if (user->UTiShengList) {
            for (const Ref<User::UTiShengValue>& t : *user->UTiShengList) {
                const int* cap = t ? caps->find(t->TSort) : nullptr;
                // The handle points to the record's own entry, so raising the picked one changes
                // the record.
                if (cap && t->TValue < *cap) open.push_back(t);
            }
        }
        // Stops early when nothing is left to raise, which also keeps the roll below from getting
        // an upper bound of -1.
        if (open.empty()) break;
        const Ref<User::UTiShengValue>& picked =
            open.at(static_cast<std::size_t>(MyTool::RollDianOne(0, static_cast<int>(open.size()) - 1)));
        const progression::TiShengRange range = progression::TiShengRangeOf(picked->TSort);
        const int amount = MyTool::RollDianOne(range.low, range.high);
        picked->TValue = progression::SumToInt(picked->TValue, amount);
        report += "\n<color=#6F00D2>" + picked->TSort + "</color> 提升了<color=blue> " + std::to_string(amount) +
                  " </color>点";
    }
    // One save covers all rounds.
    SaveUserObj();
    return report;
}
