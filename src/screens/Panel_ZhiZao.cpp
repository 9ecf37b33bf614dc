/*
 * Lists the recipes of the chosen tab, shows what the selected one needs, and crafts it behind a
 * progress bar. LoadPeiFangList builds the rows and always ends in LoadPeiFangMessage, which works
 * out canZhiZao and dic_goodsNeed and then lets ShowButtons offer the matching actions. DoZhiZao
 * prepares the product and starts the bar; energy and materials are taken only in ZhiZaoWanCheng,
 * when the bar reports back. AfterChange then refreshes the opener and the recipe details.
 */
#include "screens/Panel_ZhiZao.h"

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comButtonGroup.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "screens/Panel_ZhiZao_JinDu.h"

namespace {

constexpr const char* kHui = "#5B5B5B";
constexpr const char* kLv = "#006030";

// Without a loaded user both level and energy read as 0, so the screen can still be drawn.
int UserLevel() { return CunDangManager::currUserObj ? CunDangManager::currUserObj->ULevel : 0; }
int UserNengLiang() { return CunDangManager::currUserObj ? CunDangManager::currUserObj->UNengLiang_curr : 0; }

// The first bag stack of a kind: only it supplies a material, other stacks do not add up.
Ref<Goods> FirstInBag(const std::string& kind) {
    if (const auto& bag = CunDangManager::currGoodsList)
        for (const auto& g : *bag)
            if (g && g->GPosition == 0 && g->GName_base == kind) return g;
    return nullptr;
}

// Calls may be nested: the recipe text is coloured grey as a whole, with the coloured pieces
// inside it.
std::string Colored(const std::string& color, const std::string& text) {
    return "<color=" + color + ">" + text + "</color>";
}

}  // namespace

void Panel_ZhiZao::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_title = uifind::Ref<eng::Text>(c, "showTitle");
    btnGroup = uifind::Ref<comButtonGroup>(c, "comButtonGroup");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    text_content = uifind::Ref<comScrollText>(c, "comScrollText");
    tran_btn_1 = eng::NodeRef(uifind::NodeAt(c, "comButton1"));
    tran_btn_2 = eng::NodeRef(uifind::NodeAt(c, "comButton2"));
    tran_image_JinDu = eng::NodeRef(uifind::NodeAt(c, "Image_JinDu"));
    // The result is not kept here; DoZhiZao looks the bar up again when it needs it.
    uifind::Need<Panel_ZhiZao_JinDu>(c, "Image_JinDu");
    btnGroup->LoadButtonGroup([this](const std::string& caption) {
        currSelectBtnName = caption;
        // The selected recipe belongs to the tab being left, so it is cleared and LoadPeiFangList
        // selects the first one of the new tab.
        currSelectPeiFangName.clear();
        LoadPeiFangList();
    });
}

void Panel_ZhiZao::LoadZhiZaoMesage(std::function<void()> callback_) {
    callback = std::move(callback_);
    currSelectBtnName = kZhuangBei;
    currSelectPeiFangName.clear();
    // btnGroup doubles as the sign that the widgets were found. This must come before the lines
    // below, which use them unchecked.
    if (!btnGroup) FindWidgets();
    btnGroup->SetBtnActive(currSelectBtnName);
    // A craft left running when the screen was closed is over.
    tran_image_JinDu->SetActive(false);

    const List<Ref<BuJian>> wei = BuJianManager::GetBuJianListByTiaoJian(1, kWei);
    // The first match is used. With none, bujianObj is null, the title says so in red, and the
    // null is passed on to GetPeiFangList.
    bujianObj = wei && !wei->empty() ? wei->front() : nullptr;
    if (bujianObj) {
        text_title->text = "制造（<color=blue>" + bujianObj->BName + "</color> - <color=#842B00>" + bujianObj->BChiCun +
                           "</color>）";
    } else {
        text_title->text = "制造（<color=red>未装备胃</color>）";
    }
    LoadPeiFangList();
}

void Panel_ZhiZao::LoadPeiFangList() {
    const int level = UserLevel();
    const List<Ref<Goods::Goods_ZhiZao>> list = GetPeiFangList(currSelectBtnName, bujianObj, level);
    XiaoHuiAllChildObj_fromPool(*tran_content);
    for (const auto& peiFang : *list) {
        // An empty name means no choice yet, so the first recipe is taken, before its row is made
        // so that the row turns red. With an empty list the name stays empty and the details say
        // that no recipe is selected.
        if (currSelectPeiFangName.empty()) currSelectPeiFangName = peiFang->GName_base;
        AddPeiFangRow(*peiFang, level);
    }
    LoadPeiFangMessage();
}

void Panel_ZhiZao::AddPeiFangRow(const Goods::Goods_ZhiZao& peiFang, int userLevel) {
    eng::Node& row = CreateGameObj_fromPool(kRowPrefab, *tran_content);
    // The name is copied because the click listener outlives this call and its reference to the
    // recipe.
    const std::string name = peiFang.GName_base;
    const char* c1 = name == currSelectPeiFangName ? "red" : kHui;
    uifind::Need<eng::Text>(row, "comText").text =
        Colored(c1, name) + " " + Colored(GetPeiFangLevelColor(peiFang.GLevel, userLevel), "L" + std::to_string(peiFang.GLevel));
    uikit::Bind(uifind::Need<eng::Button>(row, ""), [this, name] {
        AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
        currSelectPeiFangName = name;
        LoadPeiFangList();
    });
}

void Panel_ZhiZao::LoadPeiFangMessage() {
    const Ref<Goods::Goods_ZhiZao> peiFang = GetPeiFangByName(currSelectPeiFangName);
    // Both buttons go off first, so ShowButtons only has to switch on what applies to this recipe.
    tran_btn_1->SetActive(false);
    tran_btn_2->SetActive(false);
    // Starts true and is only ever lowered by the checks that follow, so one missing item is
    // enough to withhold the make button.
    canZhiZao = true;
    // A new map per recipe: the materials of a recipe looked at before must not be taken too.
    dic_goodsNeed = NewDict<int>();
    const int level = UserLevel();
    // This product serves only the display; DoZhiZao creates the one that is handed out.
    const Ref<Goods> product = peiFang ? GoodsManager::CreateGoodsByGoodsBaseName(peiFang->GName_base, 1, level) : nullptr;
    if (!peiFang || !product) {
        text_content->setCurrTextShow(peiFang ? "<color=red>根据配方创建物品对象失败</color>"
                                              : std::string("<color=") + kHui + ">没选中配方</color>");
        canZhiZao = false;
        ShowButtons();
        return;
    }
    const int energy = UserNengLiang();
    // Needing 50 with 30 left shows a red 30 and withholds the make button; exactly 50 is enough.
    if (energy < peiFang->GNengLiangNeed) canZhiZao = false;
    std::string text = "物品：" + GoodsManager::GetGoodsShowNameByGoodsObj(product, false);
    text += "\n描述：" + Colored(MyTool::GetColorComText(), product->GDesc);
    text += "\n能量：" + Colored(MyTool::GetColorComTuXian(), std::to_string(peiFang->GNengLiangNeed)) + " / " +
            Colored(energy < peiFang->GNengLiangNeed ? "red" : kLv, std::to_string(energy));
    if (peiFang->GDic_GoodsNeed)
        for (const auto& [kind, count] : *peiFang->GDic_GoodsNeed) text += MaterialLine(kind, count, level);
    text_content->setCurrTextShow(Colored(kHui, text));
    ShowButtons();
}

// Compares the need with the first bag stack of the kind and records what to take. Needing 3 with
// 5 in that stack shows a green 5 and notes 3 under its GId; needing 4 with 3 shows a red 3, notes
// nothing and clears canZhiZao.
std::string Panel_ZhiZao::MaterialLine(const std::string& kind, int count, int userLevel) {
    const Ref<Goods> need = GoodsManager::CreateGoodsByGoodsBaseName(kind, count, userLevel);
    // The created item is used only for its display name. A kind that cannot be created adds no
    // line to the text but still blocks crafting.
    if (!need) {
        eng::Log::Error("根据名称【" + kind + "】创建物品失败");
        canZhiZao = false;
        return {};
    }
    const Ref<Goods> have = FirstInBag(kind);
    const int haveCount = have ? have->GCount : 0;
    const bool enough = haveCount >= count;
    if (enough) dic_goodsNeed->Set(have->GId, count);
    else canZhiZao = false;
    return "\n材料：" + GoodsManager::GetGoodsShowNameByGoodsObj(need, true) + " / " +
           Colored(enough ? kLv : "red", std::to_string(haveCount));
}

void Panel_ZhiZao::ShowButtons() {
    if (canZhiZao) {
        tran_btn_1->SetActive(true);
        uikit::Bind(uifind::Need<eng::Button>(*tran_btn_1, ""), [this] { DoZhiZao(); });
    }
    // The second button depends on the tab alone, so it also shows when the recipe cannot be made.
    if (currSelectBtnName == kZhuangBei) {
        tran_btn_2->SetActive(true);
        uikit::Bind(uifind::Need<eng::Button>(*tran_btn_2, ""), [this] { DoFenJie(); });
    }
}

void Panel_ZhiZao::DoZhiZao() {
    AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
    // Recipe and product are both fetched before the bar starts, so a failure in either costs the
    // player nothing.
    const Ref<Goods::Goods_ZhiZao> peiFang = GetPeiFangByName(currSelectPeiFangName);
    if (!peiFang) {
        OpenWaringForm("读取配方失败", 0, 1.5f);
        return;
    }
    const Ref<Goods> product = GoodsManager::CreateGoodsByGoodsBaseName(peiFang->GName_base, 1, UserLevel());
    if (!product) {
        OpenWaringForm("根据配方创建物品对象失败", 0, 1.5f);
        return;
    }
    // The bar covers the screen, so the needs cannot change under it; they are kept as shown.
    const IntDict needs = dic_goodsNeed;
    tran_image_JinDu->SetActive(true);
    uifind::Need<Panel_ZhiZao_JinDu>(*tran_image_JinDu, "")
        .LoadJinDuMessage(product->GName, [this, peiFang, product, needs] { ZhiZaoWanCheng(peiFang, product, needs); });
}

void Panel_ZhiZao::ZhiZaoWanCheng(const Ref<Goods::Goods_ZhiZao>& peiFang, const Ref<Goods>& product,
                                  const IntDict& needs) {
    // Energy goes first because it is the step that can refuse. If it does, the materials stay in
    // the bag and the product is never added.
    if (!UserManager::AddNengLiang(-peiFang->GNengLiangNeed)) {
        OpenWaringForm("能量不足", 0, 1.5f);
        return;
    }
    AudioManager::PlayYinXiao(AudioManager::YinXiao::打造, false);
    GoodsManager::DelGoodsList(needs);
    // The name is made before the product is handed to the bag, so the message shows the item as
    // it was created.
    const std::string shown = GoodsManager::GetGoodsShowNameByGoodsObj(product, true);
    GoodsManager::AddGoodsOne(product);
    OpenWaringForm("获得了物品《" + shown + "》", 2, 1.5f);
    AfterChange();
}

void Panel_ZhiZao::AfterChange() {
    // A copy is run because the callback may open this screen again, which replaces the member
    // while it is still executing.
    if (const auto cb = callback) cb();
    // The details are worked out again after the payment, so the amounts, canZhiZao and the make
    // button match what is left for another craft.
    LoadPeiFangMessage();
}
