// The editor of one part slot of the artifact in scene "Main": it fuses a part from the bag into
// an empty slot or takes the fused one out, switches the part's active skill, strengthens it
// with an equipment item, fuses a same-named part into it to lower its load, clears its
// rejection with a fusion crystal, and activates, switches or re-rolls its second attribute.
// Item choices go through the single-item picker and payments through the hand-in dialog; the
// editor rebuilds itself after each change and tells its opener through the callback.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_BuJianEdit : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_BuJianEdit)

public:
    static constexpr int kZuiGaoPinZhi = 5;
    // Fusion is offered while the part has been fused at most this many times.
    static constexpr int kMaxRongHeCount = 9;
    // Second-attribute work needs this many passives on the part.
    static constexpr int kDiErBeiDongNeedCount = 4;
    static constexpr int kChongZhiHouXuanCount = 3;

    Panel_BuJianEdit() = default;
    // A copy looks its widgets up again at its first load.
    Panel_BuJianEdit(const Panel_BuJianEdit& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<comScrollText> class_show;
    eng::ComponentRef<eng::Button> btn1;
    eng::ComponentRef<eng::Text> btn1_text;
    eng::NodeRef tran_btn2, tran_btn3, tran_btn4, tran_btn5, tran_btn6, tran_btn7;
    std::string bType;
    std::function<void()> callback;
    // Taken at each load for the fuse handler: the load cap less the current load.
    int currShengYuFuHe = 0;

    // Opens or rebuilds the editor for the slot of that part type.
    void LoadBuJianMessage(std::string bType_, std::function<void()> callback_);

    // The level window of the strengthening and fusion pickers (0: no bound).
    static int LevelMin(const BuJian& part);
    static int LevelMax(const BuJian& part);
    // The equipment word of the part's quality ("白色" .. "紫色"), "" for any other quality.
    static std::string QiangHuaColorWord(int pinZhi);

    // ---- the buttons, as their clicks run them, and what the dialogs hand back
    void DoSelectBuJian();
    void OnBuJianPicked(const Ref<Goods>& picked);
    void DoXieZai(const Ref<BuJian>& part);
    void DoSwitchSkill(const Ref<BuJian>& part, bool on);
    void DoQiangHua(const Ref<BuJian>& part);
    void OnQiangHuaPicked(const Ref<BuJian>& part, const Ref<Goods>& picked);
    void DoRongHe(const Ref<BuJian>& part);
    void OnRongHePicked(const Ref<BuJian>& part, const Ref<Goods>& picked);
    void DoXiaoChuPaiYi(const Ref<BuJian>& part);
    void DoQieHuanShuXing(const Ref<BuJian>& part);
    void DoJiHuoShuXing(const Ref<BuJian>& part);
    void OnJiHuoPaid(const Ref<BuJian>& part);
    void DoChongZhiShuXing(const Ref<BuJian>& part);
    void OnChongZhiPaid(const Ref<BuJian>& part);

private:
    void FindWidgets();
    void Reload();
    void Notify();
    void LoadEmptySlot();
    void LoadFusedPart(const Ref<BuJian>& part);
    void ShowPartButtons(const Ref<BuJian>& part);
    void Toast(const std::string& text, int colorType);
    // The shared dialogs this editor opens (Panel_BuJianEditDialogs.cpp).
    void OpenGoodsPicker(const std::string& sType, const std::string& key, int getCount,
                         std::function<void(const Ref<Goods>&)> onPick,
                         int minLevel, int maxLevel);
    void OpenTiJiaoCaiLiao(const IntDict& need, std::function<void()> onPaid, const std::string& title);
};

// Places the hidden editor (named after its class) under the canvas.
eng::Node& BuildPanel_BuJianEdit(eng::Node& canvas);
