// The crafting screen of scene "Main": recipes by group, offered by the size of the fused stomach
// and reached by the player's level; a craft runs the progress bar and only a full bar takes the
// energy and materials and adds the product. On tab "装备" equipment can be broken down into
// energy essences.
#pragma once

#include <utility>

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_ZhiZao : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_ZhiZao)

public:
    static constexpr const char* kRowPrefab = "Prefabs/Main/one_obj_prefab";
    static constexpr const char* kZhuangBei = "装备";
    static constexpr const char* kWei = "胃";

    Panel_ZhiZao() = default;
    // A copy looks its widgets up again at its first load.
    Panel_ZhiZao(const Panel_ZhiZao& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_title;
    eng::ComponentRef<comButtonGroup> btnGroup;
    eng::NodeRef tran_content;
    eng::ComponentRef<comScrollText> text_content;
    eng::NodeRef tran_btn_1, tran_btn_2;
    eng::NodeRef tran_image_JinDu;

    std::function<void()> callback;
    Ref<BuJian> bujianObj;
    std::string currSelectBtnName = kZhuangBei;
    std::string currSelectPeiFangName;
    bool canZhiZao = false;
    IntDict dic_goodsNeed = NewDict<int>();

    // Opens crafting on tab "装备" with the first reached recipe selected; callback runs after
    // every craft and every dismantling.
    void LoadZhiZaoMesage(std::function<void()> callback_);
    void LoadPeiFangList();
    void LoadPeiFangMessage();

    // The buttons, as their clicks run them.
    void DoZhiZao();
    void DoFenJie();
    // Breaks the chosen equipment (bag GId -> count) down into essences and takes it out.
    void FenJieGoods(const IntDict& dic_select);

    // ---- the rules behind the screen (nothing stored) -----------------------------------
    // Whether a fused stomach of that size can make a recipe of that size.
    static bool ChiCunKeZhiZao(const std::string& weiChiCun, const std::string& peiFangChiCun);
    // The colour of a recipe's level b against the player's level.
    static std::string GetPeiFangLevelColor(int peiFangLevel, int userLevel);
    // The essence a piece of equipment of that level breaks into, and the base of its value.
    static std::pair<std::string, int> GetFenJieJingHua(int gLevel);
    // The value of n pieces of one equipment entry: (base / 3 + bonus by name) × n.
    static int GetFenJieValue(const Goods& g, int n);
    // The recipes of a group that this player with this stomach can make now, catalogue order.
    static List<Ref<Goods::Goods_ZhiZao>> GetPeiFangList(const std::string& gType, const Ref<BuJian>& wei, int userLevel);
    static Ref<Goods::Goods_ZhiZao> GetPeiFangByName(const std::string& gName_base);

private:
    void FindWidgets();
    void AddPeiFangRow(const Goods::Goods_ZhiZao& peiFang, int userLevel);
    std::string MaterialLine(const std::string& kind, int count, int userLevel);
    void ShowButtons();
    // The multi-item picker over the four equipment kinds; its choice goes to FenJieGoods.
    void OpenFenJiePicker();
    void ZhiZaoWanCheng(const Ref<Goods::Goods_ZhiZao>& peiFang, const Ref<Goods>& product, const IntDict& needs);
    void AfterChange();
};

// Places the hidden screen (named after its class) under the canvas with its progress bar, and
// registers the recipe row template it pools. Place it before the item pickers and the common
// dialogs, so the dialogs it opens are drawn over it.
eng::Node& BuildPanel_ZhiZao(eng::Node& canvas);
