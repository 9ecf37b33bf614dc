// The training run screen of scene "Fire_LiLian", the stop between the fights of a training:
// progress through the records, the tabs "历练", "主角" and "关卡", the party of bosses taken
// with its capacity, the trainee's rank experience and the run coins. It starts the next fight,
// hands a won fight to the reward choice and ends the run, paying the follower its training
// coins and loading "Main" 2 s later.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"

class Panel_ShiLian : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_ShiLian)

public:
    static constexpr const char* kPartyRowPrefab = "Prefabs/Fire_ShiLian/one_liLIanSuiCong_prefab";
    static constexpr double kToMainSeconds = 2.0;

    Panel_ShiLian() = default;
    // A copy looks its widgets up again at its first load.
    Panel_ShiLian(const Panel_ShiLian& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Slider> slider_jinDu, slider_rongLiang, slider_jingYan;
    eng::ComponentRef<eng::Text> text_jinDu, text_rongLiang, text_jingYan, text_money;
    eng::ComponentRef<comButtonGroup> class_btnGroup;
    eng::ComponentRef<comScrollText> class_text;
    eng::ComponentRef<eng::Button> btn_doFire, btn_cheTui;
    eng::NodeRef tran_suiCong;
    std::string currSelectBtnName = "历练";
    // The run has ended and its coins are the follower's (in memory); no fight starts after.
    bool isPaid = false;
    // The follower file holds the coins and "Main" is on its way.
    bool isEnded = false;

    void LoadLiLianMessage();
    void LoadFireJieSuanMessage();
    void DoFire();
    void EndLiLian();
    // What a quit of the game keeps of the shown training: its coins, as the retreat pays them.
    static void RetreatOnQuit();
    void ToMainPage();
    void AddJingYan(int addVal);
    int GetShengJiJingYan() const;
    int GetCurrTotRongLiangHasUse() const;

    void LoadLiLianJinDu();
    void LoadChengYuanList();
    void LoadRongLiangMsg();
    void LoadCurrGuaiWuMessage();
    void LoadJingYanShow();
    void LoadMoneyShow();

    // The training coins a run of difficulty nanDu pays when it ends at index jinDu of
    // recordCount records.
    static int GetLiLianBi(int nanDu, int jinDu, int recordCount);
    // The experience needed to leave a rank, and the rank after it (the same at the top).
    static int GetShengJiJingYan(const std::string& type);
    static std::string GetNextType(const std::string& type);

protected:
    void Start() override;

private:
    void FindWidgets();
    int RecordCount() const;
    // Pays the coins (once) and writes the follower file; false when the follower is gone.
    bool KeepCoins(int coins);
    // What the run pays when it ends now (a run is current).
    int CoinsSoFar() const;
    std::string TabText() const;
};

// Places the hidden party-member pop-up and the screen itself under the canvas and registers
// the party row; place them before the reward choice and the common dialogs.
eng::Node& BuildPanel_ShiLian(eng::Node& canvas);
