// The exploration run screen of scene "Fire_TanSuo": one exploration between its fights. The
// scene is loaded anew at the launch and after every fight, so the screen is rebuilt from the
// run record each time it starts and then takes in the outcome of the fight just ended.
#pragma once

#include "core/records/Records.h"
#include "core/ui/FormDecls.h"
#include "engine/Renderer.h"

class Image_autoTanSuo;
class Image_showZhanLiPin;

class Panel_TanSuo : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_TanSuo)

public:
    static constexpr const char* kWaveRow = "Prefabs/Fire_TanSuo/one_img_prefab";
    static constexpr const char* kBuffRow = "Prefabs/Fire_TanSuo/one_buff_prefab";
    static constexpr const char* kGoodsRow = "Prefabs/Fire_TanSuo/one_Goods_prefab";

    // The potion picker lives with the item screens; whoever assembles the scene hands it in.
    // It shows the bag's potions and gives the chosen entry back through the callback.
    static inline std::function<void(Panel_TanSuo&, std::function<void(const Ref<Goods>&)>)> openChiYaoPicker;

    Panel_TanSuo() = default;
    // A copy finds its widgets and binds its buttons again at its first load.
    Panel_TanSuo(const Panel_TanSuo& other)
        : BaseFormBehaviour(other), border_black(other.border_black), border_green(other.border_green),
          border_red(other.border_red) {}

    // The colours the rows are framed in: waves black and red, bonuses green and red.
    eng::Color border_black{60, 60, 60, 255};
    eng::Color border_green{130, 196, 130, 255};
    eng::Color border_red{224, 110, 96, 255};
    // Set when the settlement has been opened; the automatic countdown waits while it is set.
    bool isOpenLastJieSuan = false;

    eng::ComponentRef<eng::Text> text_title;
    eng::NodeRef tran_guanQia;
    eng::ComponentRef<eng::Slider> slider_xue, slider_nengliang, slider_duiwu;
    eng::ComponentRef<eng::Text> text_xue, text_nengliang, text_duiwu;
    eng::ComponentRef<eng::Text> text_leiJi;
    eng::NodeRef tran_buff;
    eng::NodeRef tran_goods;
    eng::ComponentRef<Image_autoTanSuo> class_autoTanSuo;
    eng::ComponentRef<comScrollText> class_message;
    eng::ComponentRef<Image_showZhanLiPin> class_zhanLiPin;

    void LoadFireTanSuoMessage();
    void LoadFireJieSuanMessage();
    // The explore button and the automatic countdown: the next fight, or a refusal.
    void BeginTanSuo();
    // Ends the run once: the elite-group discovery, the kill credit, then the settlement.
    void OpenLastJieSuan();
    // The retreat button: asks first when leaving now would halve the gains.
    void DoCheTui();
    // The potion button.
    void DoChiYao();
    // Applies a chosen potion and uses one unit of it up.
    void ChiYao(const Ref<Goods>& potion);

    void AddJinDu();
    void AddXue(int addVal);
    bool AddNengLiang(int addVal);
    void AddBuff(const std::string& bufName, int bufValue);
    void AddXiaoXiOne(const std::string& str);

    void LoadGuanQiaList();
    void LoadMeMessage();
    void LoadMeXue();
    void LoadMe_NengLiang();
    void LoadMe_DuiWu();
    void LoadLeiJiMsg();
    void LoadBuffList();
    void LoadGoodsList();
    void LoadXiaoXiList();

    // Waves of the run's stage (0 without a stage).
    static int WaveCount(const FireModel::TanSuoModel& r);
    // A slider's percentage: value × 100 / maximum, rounded half to even; 0 for no maximum.
    static int Percent(int value, int maximum);

    // The elite group a fully won gathering point may reveal (null when none is found or the
    // point is not such a one); `roll` is the 1..100 roll of the discovery.
    static Ref<Map::TanSuoObj_Save> FindJingYingZu(const Map::TanSuoObj_Save& point, int roll);
    // The main-screen log line for a found group.
    static std::string JingYingZuXiaoXi(const Map::TanSuoObj_Save& point, const std::string& newName);
    // Credits the run's kill counters to the tasks, each up to its need, and saves the tasks.
    static void CreditWorkJiSha(const FireModel::TanSuoModel& r);

protected:
    void Start() override;

private:
    bool widgetsFound_ = false;
    void FindWidgets();
    void BindButton(const std::string& path, std::function<void()> action);
    void Discover(const FireModel::TanSuoModel& r);
    void AddGoodsRow(const std::string& name, const std::string& count, std::function<void()> onPress);
};

// The run record the screen works on (null outside a run).
Ref<FireModel::TanSuoModel> TanSuoRun();
