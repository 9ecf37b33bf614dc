// The whole monster-kind table, gathered once from the family tables.
#include "content/GuaiWuKinds.h"
#include "content/Tables.h"

namespace content {

const std::vector<GuaiWuKindRow>& GuaiWuKindTable() {
    static const GuaiWuKindRows rows = [] {
        GuaiWuKindRows all;
        AppendBeastKinds(all);
        AppendOtherKinds(all);
        AppendUndeadAndElementKinds(all);
        AppendDemonDragonAndMachineKinds(all);
        AppendPeopleKinds(all);
        AppendGenericKinds(all);
        return all;
    }();
    return rows;
}

}  // namespace content
