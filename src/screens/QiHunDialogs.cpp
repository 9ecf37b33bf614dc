/*
 * Opens a shared dialog from the calling screen and loads it with the request at once; the outcome
 * comes back only through the callback.
 */
#include "screens/QiHunDialogs.h"

#include "screens/Panel_GoodsSelect_more.h"
#include "screens/Panel_SureGoodsNeedForm.h"

namespace qihun {

void OpenCost(BaseFormBehaviour& from, const List<Ref<Goods>>& goods, int nengLiang, int hunLi,
              std::function<void()> paid) {
    // The dialog takes the callback before the two amounts. Both are int, so swapping them would
    // still compile.
    from.OpenAndGetFormClass<Panel_SureGoodsNeedForm>("Panel_SureGoodsNeedForm")
        .LoadGoodsNeedsMessage(goods, std::move(paid), nengLiang, hunLi);
}

void OpenPicker(BaseFormBehaviour& from, const List<Str>& baseNames, std::function<void(const IntDict&)> chosen) {
    from.OpenAndGetFormClass<Panel_GoodsSelect_more>("Panel_GoodsSelect_more")
        .LoadGoodsSelectMoreMessage(baseNames, std::move(chosen));
}

}  // namespace qihun
