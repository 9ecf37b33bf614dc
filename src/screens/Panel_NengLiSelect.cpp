/*
 * Lists ability names as rows and hands the chosen one to the opener. The descriptions come from
 * the catalogue, while the names come from the caller and decide what is offered. Nothing is
 * stored here: leaving without a choice runs no callback.
 */
#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "screens/Panel_QiHun.h"

namespace {

// The first entry with that name wins; null means the catalogue is not loaded or does not know the
// name.
Ref<QiHun::QiHunNengLi> CatalogueNengLi(const std::string& nName) {
    if (const auto& list = BaseManager::list_BuJianQiHunNengLi)
        for (const auto& n : *list)
            if (n && n->NName == nName) return n;
    return nullptr;
}

}  // namespace

void Panel_NengLiSelect::LoadNengLiSelectList(const List<Str>& nNameList,
                                              std::function<void(const std::string&)> callback) {
    if (!tran_content) tran_content = eng::NodeRef(uifind::NodeAt(node(), "Canvas/Image_content/Scroll View/Viewport/Content"));
    eng::Node& content = *tran_content;
    // The old rows go before the null check, so a missing list shows an empty screen and not the
    // previous offer.
    XiaoHuiAllChildObj_fromPool(content);
    if (!nNameList) return;
    for (const Str& name : *nNameList) {
        eng::Node& row = CreateGameObj_fromPool(kRowPrefab, content);
        const auto nengLi = CatalogueNengLi(name);
        // A name the catalogue no longer knows is still offered, only without its description.
        const std::string desc = nengLi ? std::string(nengLi->NDesc) : std::string();
        uifind::Need<eng::Text>(row, "comText").text =
            "<color=#A020F0>" + std::string(name) + "</color>" + " — " + "<color=#4F4F4F>" + desc + "</color>";
        eng::Button& choose = uifind::Need<eng::Button>(row, "Image_doSelect");
        // A pooled row may still carry the listener of its last use, which would report an old
        // name as well.
        choose.onClick.RemoveAllListeners();
        // The listener keeps its own copy of the name, since it runs long after the loop and the
        // list may be gone by then.
        const std::string chosen = name;
        choose.onClick.AddListener([this, chosen, callback] {
            AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
            if (callback) callback(chosen);
            node().SetActive(false);
        });
    }
}
