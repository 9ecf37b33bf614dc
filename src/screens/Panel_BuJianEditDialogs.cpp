// The shared item picker and hand-in dialog, opened beside the editor.
#include "screens/Panel_BuJianEdit.h"
#include "screens/Panel_GoodsSelect_one.h"
#include "screens/Panel_TiJiaoCaiLiao.h"

// Key, count and level range go to the picker unchanged. The result reaches the caller only
// through onPick, so nothing may be taken from the bag on the strength of this call returning.
void Panel_BuJianEdit::OpenGoodsPicker(const std::string& sType, const std::string& key, int getCount,
                                       std::function<void(const Ref<Goods>&)> onPick, int minLevel, int maxLevel) {
    OpenAndGetFormClass<Panel_GoodsSelect_one>("Panel_GoodsSelect_one")
        .LoadGoodsSelectMessage(sType, key, getCount, std::move(onPick), minLevel, maxLevel);
}

// onPaid carries the whole follow-up of the hand-in; this call itself reports nothing back.
void Panel_BuJianEdit::OpenTiJiaoCaiLiao(const IntDict& need, std::function<void()> onPaid, const std::string& title) {
    OpenAndGetFormClass<Panel_TiJiaoCaiLiao>("Panel_TiJiaoCaiLiao").LoadTiJiaoCaiLiaoMessage(need, std::move(onPaid), title);
}
