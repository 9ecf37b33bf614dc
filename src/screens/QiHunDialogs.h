// The shared item dialogs as the implement-spirit screens open them: the cost confirmation,
// which takes the price and saves before it calls back, and the multi-item picker, which
// hands back entry ids with counts and takes nothing.
#pragma once

#include <functional>

#include "core/BaseFormBehaviour.h"
#include "core/records/Records.h"

namespace qihun {

void OpenCost(BaseFormBehaviour& from, const List<Ref<Goods>>& goods, int nengLiang, int hunLi,
              std::function<void()> paid);
void OpenPicker(BaseFormBehaviour& from, const List<Str>& baseNames, std::function<void(const IntDict&)> chosen);

}  // namespace qihun
