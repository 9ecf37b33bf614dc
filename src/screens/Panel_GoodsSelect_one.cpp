/*
 * Fills a picker with the bag entries or follower gear of one kind and passes the chosen one to
 * the opener. A load stores the callback, collects the entries through EntriesOfKind, drops those
 * outside the level bounds and makes one pooled row for each of the rest. Scrolls and potions are
 * limited further by the sizes of the heart and stomach parts fused into the artifact. A row opens
 * the item's detail, and its select button runs Choose, which checks the stack size before calling
 * back and hiding the picker.
 */
#include "screens/Panel_GoodsSelect_one.h"

#include <utility>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "screens/Panel_Goods.h"
#include "screens/one_select_prefab.h"

namespace {

struct KindTitle {
    const char* kind;
    const char* title;
};
// The kind strings here must match those tested in EntriesOfKind. A kind listed in one place alone
// would give rows without a title or a title without rows.
const KindTitle kTitles[] = {
    {"使用战斗卷轴", "选择战斗卷轴"}, {"吃药", "选择药品"},           {"部件", "选择部件"},
    {"装备", "选择装备"},             {"随从武器", "选择随从武器"}, {"随从护具", "选择随从护具"},
};

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
// Searching backwards from position 0 can match at the very start alone, so the rest of the string
// isn't scanned.
bool StartsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

// The size of the first part of that type fused into the artifact; "" when none is fused.
std::string FusedSize(const std::string& bType) {
    // The list may be null, empty or start with a null part. All three count as nothing fused,
    // which makes Scrolls and Potions offer no entries.
    const auto fused = BuJianManager::GetBuJianListByTiaoJian(1, bType);
    if (!fused || fused->empty() || !fused->front()) return "";
    return fused->front()->BChiCun;
}

// The size of the recipe that makes a bag kind; "" when the catalogue has none.
std::string RecipeSize(const std::string& baseName) {
    // The first recipe with that base name decides the size, and later ones are ignored.
    if (const auto& recipes = BaseManager::list_GoodsZhiZao)
        for (const auto& r : *recipes)
            if (r && r->GName_base.str() == baseName) return r->GChiCun;
    return "";
}

// Scroll sizes each heart size takes; "巨" takes every scroll without asking the recipe.
bool HeartTakes(const std::string& heart, const std::string& scroll) {
    if (heart == "巨") return true;
    // An unknown scroll size is refused here, after the "巨" case has already returned. A scroll
    // without a recipe is therefore offered with a "巨" heart and no other.
    if (scroll.empty()) return false;
    if (heart == "小") return scroll == "小";
    if (heart == "中") return scroll == "小" || scroll == "中";
    if (heart == "大") return scroll == "小" || scroll == "中" || scroll == "大";
    return false;
}

// Potion grades each stomach size takes: one grade each below "巨", every grade with "巨".
bool StomachTakes(const std::string& stomach, const std::string& potionName) {
    if (stomach == "小") return StartsWith(potionName, "初级");
    if (stomach == "中") return StartsWith(potionName, "次级");
    if (stomach == "大") return StartsWith(potionName, "中级");
    // Potions returns early on an empty stomach size, so from there this line is reached with a
    // real size outside the three above, such as "巨".
    return true;
}

// Collects the bag entries at position 0 that pass the filter, in bag order. Null entries are
// skipped before the filter sees them, so a filter may use its argument freely. With no bag loaded
// the result is empty.
std::vector<Ref<Goods>> BagEntries(const std::function<bool(const Goods&)>& keep) {
    std::vector<Ref<Goods>> out;
    if (const auto& bag = CunDangManager::currGoodsList)
        for (const auto& g : *bag)
            if (g && g->GPosition == 0 && keep(*g)) out.push_back(g);
    return out;
}

std::vector<Ref<Goods>> Scrolls(const std::string& key) {
    const std::string heart = FusedSize("心脏");
    // Without a fused heart no scroll can be used, so the bag isn't searched at all.
    if (heart.empty()) return {};
    return BagEntries([&](const Goods& g) {
        const std::string name = g.GName;
        // The cheap tests on sort, name and key run first, and the recipe search runs for names
        // that passed them. With a "中" heart, a scroll whose recipe says "小" or "中" is kept and
        // one that says "大" is dropped. For "巨" the search is skipped, because HeartTakes ignores
        // the size then.
        return g.GSort.str() == "消耗" && StartsWith(name, "战斗卷轴-") && (key.empty() || Contains(name, key)) &&
               HeartTakes(heart, heart == "巨" ? "" : RecipeSize(g.GName_base));
    });
}

std::vector<Ref<Goods>> Potions(const std::string& key) {
    const std::string stomach = FusedSize("胃");
    if (stomach.empty()) return {};
    return BagEntries([&](const Goods& g) {
        const std::string name = g.GName;
        return g.GSort.str() == "消耗" && (Contains(name, "药剂") || Contains(name, "药水")) &&
               (key.empty() || Contains(name, key)) && StomachTakes(stomach, name);
    });
}

// Wraps each follower piece of that sort in a Goods view, so the picker can treat gear like bag
// entries. A piece that yields no view is left out. The views lead back to the real piece through
// their GId, as Panel_GuaiWu::PutOn does.
std::vector<Ref<Goods>> FollowerGear(const std::string& sort) {
    std::vector<Ref<Goods>> out;
    if (const auto pieces = GoodsManager::GetGoods_SuiCongListByTiaoJian(0, sort))
        for (const auto& p : *pieces)
            if (p)
                if (auto view = GoodsManager::GetGoodsObjByGoods_SuiCong(p)) out.push_back(view);
    return out;
}

// Both bounds are inclusive, and a bound below 1 is off. With minLevel 10 and maxLevel 0, level 9
// is out while levels 10 and 60 are in.
bool OutOfBounds(int level, int minLevel, int maxLevel) {
    return (minLevel >= 1 && level < minLevel) || (maxLevel >= 1 && level > maxLevel);
}

}  // namespace

std::string Panel_GoodsSelect_one::TitleOfKind(const std::string& sType) {
    for (const KindTitle& k : kTitles)
        if (sType == k.kind) return k.title;
    return "";
}

// An empty key matches every name. Follower gear ignores the key altogether, so a caller can't
// narrow those two kinds by name.
std::vector<Ref<Goods>> Panel_GoodsSelect_one::EntriesOfKind(const std::string& sType, const std::string& key) {
    if (sType == "部件" || sType == "装备")
        return BagEntries([&](const Goods& g) {
            return g.GSort.str() == sType && (key.empty() || Contains(g.GName, key));
        });
    if (sType == "随从武器") return FollowerGear("武器");
    if (sType == "随从护具") return FollowerGear("护具");
    if (sType == "使用战斗卷轴") return Scrolls(key);
    if (sType == "吃药") return Potions(key);
    return {};
}

void Panel_GoodsSelect_one::LoadGoodsSelectMessage(const std::string& sType, const std::string& key, int getCount,
                                                   std::function<void(const Ref<Goods>&)> callback_, int minLevel,
                                                   int maxLevel) {
    callback = std::move(callback_);
    // The widgets are looked up on the first load and kept. showTitle serves as the flag for both
    // references, so they must be set together.
    if (!showTitle) {
        const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
        showTitle = uifind::Ref<eng::Text>(c, "showTitle");
        tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    }
    const auto entries = EntriesOfKind(sType, key);
    showTitle->text = TitleOfKind(sType);
    // Rows of the previous load go back to the pool first. Otherwise a reused picker would list
    // old entries above the new ones.
    XiaoHuiAllChildObj_fromPool(*tran_content);
    for (const auto& g : entries)
        if (!OutOfBounds(g->GLevel, minLevel, maxLevel)) AddRow(g, getCount);
}

void Panel_GoodsSelect_one::AddRow(const Ref<Goods>& g, int getCount) {
    eng::Node& row = CreateGameObj_fromPool(kOneSelectPrefab, *tran_content);
    uifind::Need<eng::Text>(row, "comText").text = GoodsManager::GetGoodsShowNameByGoodsObj(g, true);
    auto& open = uifind::Need<eng::Button>(row, "");
    // The entry is captured by value because the click comes long after the loading loop has
    // ended. Binding again matters too, since a pooled row may have served another entry before.
    uikit::Bind(open, [this, g] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
        OpenAndGetFormClass<Panel_Goods>("Panel_Goods").LoadGoodsMessage(g, nullptr, nullptr);
    });
    auto& choose = uifind::Need<eng::Button>(row, "Image_doSelect");
    uikit::Bind(choose, [this, g, getCount] { Choose(g, getCount); });
}

void Panel_GoodsSelect_one::Choose(const Ref<Goods>& g, int getCount) {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    // The entry must hold the full amount asked for. With getCount 3 and a stack of 2 the warning
    // shows, the callback isn't run and the picker stays open for another choice.
    if (g->GCount < getCount) {
        OpenWaringForm("数量不够！", 0, 1.5f);
        return;
    }
    // Copied first: the opener may load this picker again from its callback.
    const auto cb = callback;
    if (cb) cb(g);
    node().SetActive(false);
}
