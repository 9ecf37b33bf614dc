// Building the run screen from the run record: the widgets, the wave list, the player box, the
// totals, the bonuses, the spoils and the log.
#include "runs/Panel_TanSuo.h"

#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/MyTool.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "progression/BuJianManager.h"
#include "progression/GoodsManager.h"
#include "progression/UserManager.h"
#include "runs/Image_autoTanSuo.h"
#include "runs/Image_showZhanLiPin.h"

namespace {

// Put into the log when a run has no entries yet.
constexpr const char* kFirstLine = "<color=#003E3E>发现可疑地点，快点击探索按钮开始探索吧</color>";

// The label gets the raw figures and the slider a percentage. Either pointer may be null, and the
// other widget is still updated.
void ShowBar(eng::Slider* slider, eng::Text* label, const std::string& caption, int percent) {
    if (label) label->text = caption;
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(percent));
}

// Gives null both when the path is missing and when the node there has no text, so SetLabel
// quietly skips a row that lacks the label.
eng::Text* Label(eng::Node& row, const char* path) {
    eng::Node* n = row.Find(path);
    return n ? n->GetComponent<eng::Text>() : nullptr;
}

void SetLabel(eng::Node& row, const char* path, const std::string& text) {
    if (eng::Text* t = Label(row, path)) t->text = text;
}

}  // namespace

// Returned by value, so a method goes on working with the record it started with even if the
// shared pointer is changed meanwhile.
Ref<FireModel::TanSuoModel> TanSuoRun() { return CunDangManager::currTanSuoModel_temp; }

int Panel_TanSuo::WaveCount(const FireModel::TanSuoModel& r) {
    if (!r.CurrGuanQiaObj || !r.CurrGuanQiaObj->GuanQiaRecordList) return 0;
    return static_cast<int>(r.CurrGuanQiaObj->GuanQiaRecordList->size());
}

// 45 of 60 gives 75, and 1 of 3 is rounded to 33. A maximum of 0 or less gives 0 instead of a
// division by zero. The product is formed in double, so a large value cannot overflow, but the
// result is not capped: 150 of 100 gives 150.
int Panel_TanSuo::Percent(int value, int maximum) {
    if (maximum <= 0) return 0;
    return MyTool::RoundToInt(static_cast<double>(value) * 100.0 / static_cast<double>(maximum));
}

// The screen is filled from the run before the result of a fight is handled, so that step finds
// the widgets in place.
void Panel_TanSuo::Start() {
    AudioManager::SuiJiPlayBackground("探索");
    LoadFireTanSuoMessage();
    LoadFireJieSuanMessage();
}

// The path is relative to the content node, as in FindWidgets, which does all its binding through
// here.
void Panel_TanSuo::BindButton(const std::string& path, std::function<void()> action) {
    auto& b = uifind::Need<eng::Button>(node(), "Canvas/Image_content/" + path);
    uikit::Bind(b, std::move(action));
}

void Panel_TanSuo::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_title = uifind::Ref<eng::Text>(c, "showTitle");
    tran_guanQia = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    const std::string me = "content_hudong/Image_me/";
    slider_xue = uifind::Ref<eng::Slider>(c, me + "comSlider_xue");
    text_xue = uifind::Ref<eng::Text>(c, me + "comSlider_xue/comText");
    slider_nengliang = uifind::Ref<eng::Slider>(c, me + "comSlider_nengliang");
    text_nengliang = uifind::Ref<eng::Text>(c, me + "comSlider_nengliang/comText");
    slider_duiwu = uifind::Ref<eng::Slider>(c, me + "comSlider_duiwu");
    text_duiwu = uifind::Ref<eng::Text>(c, me + "comSlider_duiwu/comText");
    text_leiJi = uifind::Ref<eng::Text>(c, "content_hudong/showLeiJiMsg");
    tran_buff = eng::NodeRef(uifind::NodeAt(c, "content_hudong/Scroll View_Buff/Viewport/Content"));
    tran_goods = eng::NodeRef(uifind::NodeAt(c, "content_hudong/Scroll View_GoodsGet/Viewport/Content"));
    class_autoTanSuo = uifind::Ref<Image_autoTanSuo>(c, "content_hudong/Image_autoTanSuo");
    class_message = uifind::Ref<comScrollText>(c, "content_message/comScrollText");
    class_zhanLiPin = uifind::Ref<Image_showZhanLiPin>(c, "Image_showZhanLiPin");
    BindButton("content_hudong/comButton1", [this] { DoChiYao(); });
    BindButton("content_hudong/comButton2", [this] { DoCheTui(); });
    BindButton("content_hudong/comButton3", [this] { BeginTanSuo(); });
    // The player box has no action of its own beyond the click sound.
    BindButton("content_hudong/Image_me", [] { AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false); });
    // Set at the very end, so it stands for a complete lookup with all buttons bound; later loads
    // skip both.
    widgetsFound_ = true;
}

void Panel_TanSuo::LoadFireTanSuoMessage() {
    if (!widgetsFound_) FindWidgets();
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    // Without a run the error is logged and the rest of the screen stays as it was; nothing below
    // can work without the record.
    if (!r) {
        eng::Log::Error("探索界面没有可用的探索记录");
        return;
    }
    if (eng::Text* t = text_title.get()) t->text = r->CurrGuanQiaObj ? r->CurrGuanQiaObj->GuanQiaName.str() : "";
    if (Image_autoTanSuo* a = class_autoTanSuo.get()) a->LoadDaoJiShiMessage(*this);
    LoadGuanQiaList();
    LoadMeMessage();
    LoadLeiJiMsg();
    LoadBuffList();
    LoadGoodsList();
    LoadXiaoXiList();
    // Only an empty log gets the opening line, so a run that comes back to this screen keeps its
    // entries and gains no second greeting.
    if (!r->CurrXiaoXiList || r->CurrXiaoXiList->empty()) AddXiaoXiOne(kFirstLine);
    isOpenLastJieSuan = false;
}

// Rebuilds the rows from the run's progress. With CurrJinDu 2 and 5 waves, rows 1 and 2 read as
// explored, row 3 has the red border, and rows 3 to 5 show question marks.
void Panel_TanSuo::LoadGuanQiaList() {
    eng::Node* content = tran_guanQia.get();
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!content || !r) return;
    XiaoHuiAllChildObj_fromPool(*content);
    const int waves = WaveCount(*r);
    for (int i = 0; i < waves; ++i) {
        eng::Node& row = CreateGameObj_fromPool(kWaveRow, *content);
        SetLabel(row, "showNum", "第" + std::to_string(i + 1) + "波");
        // The question marks are escaped because two of them followed by "<" form a trigraph,
        // which older C++ modes replace with a brace.
        SetLabel(row, "comText", i < r->CurrJinDu ? "<color=#5B5B5B>已探索</color>" : "<color=red>\?\?\?</color>");
        if (eng::Node* border = row.Find("Image_border")) {
            // Both colours are assigned, since a pooled row may still carry the red border of an
            // earlier draw.
            if (auto* img = border->GetComponent<eng::Image>()) img->color = i == r->CurrJinDu ? border_red : border_black;
        }
    }
}

void Panel_TanSuo::LoadMeMessage() {
    LoadMeXue();
    LoadMe_NengLiang();
    LoadMe_DuiWu();
}

// Current life comes from the fight model, the maximum from the monster inside it. If either is
// missing, the bar keeps its last state.
void Panel_TanSuo::LoadMeXue() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r || !r->CurrFireModelObj || !r->CurrFireModelObj->FGuaiWuObj) return;
    const int curr = r->CurrFireModelObj->FXue_curr, max = r->CurrFireModelObj->FGuaiWuObj->GXue_max;
    ShowBar(slider_xue.get(), text_xue.get(), std::to_string(curr) + " / " + std::to_string(max), Percent(curr, max));
}

// Energy belongs to the user and not to the run, so this bar can be drawn without a run record.
void Panel_TanSuo::LoadMe_NengLiang() {
    const Ref<User>& u = CunDangManager::currUserObj;
    if (!u) return;
    const int curr = u->UNengLiang_curr, max = UserManager::GetMaxNengLiang();
    ShowBar(slider_nengliang.get(), text_nengliang.get(), std::to_string(curr) + " / " + std::to_string(max),
            Percent(curr, max));
}

// Compares the party inside the run with the followers marked as deployed in the user's roster: 3
// of 4 fills the bar to 75.
void Panel_TanSuo::LoadMe_DuiWu() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r) return;
    const int inRun = r->CurrChengYuanList ? static_cast<int>(r->CurrChengYuanList->size()) : 0;
    int deployed = 0;
    if (const auto& roster = CunDangManager::currUserGuaiWuList) {
        for (const auto& m : *roster) deployed += (m && m->IsChuZhan) ? 1 : 0;
    }
    // With nobody deployed there is nothing to divide by, and the bar is shown full.
    const int percent =
        deployed == 0 ? 100 : MyTool::RoundToInt(static_cast<float>(inRun) * 100.f / static_cast<float>(deployed));
    ShowBar(slider_duiwu.get(), text_duiwu.get(), std::to_string(inRun) + " / " + std::to_string(deployed), percent);
}

void Panel_TanSuo::LoadLeiJiMsg() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    eng::Text* t = text_leiJi.get();
    if (!r || !t) return;
    // The label shows one total over all families; the wide type keeps the sum of many int counts
    // from overflowing.
    long long jingHun = 0;
    if (r->CurrJingHunDicList) {
        for (const auto& [family, n] : *r->CurrJingHunDicList) jingHun += n;
    }
    t->text = "累计经验：<color=blue>" + std::to_string(r->CurrJingYanVal) + "</color>" + "\n累计能量：<color=blue>" +
              std::to_string(r->CurrNengLingVal) + "</color>" + "\n累计精魂：<color=blue>" + std::to_string(jingHun) +
              "</color>";
}

void Panel_TanSuo::LoadBuffList() {
    eng::Node* content = tran_buff.get();
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!content || !r) return;
    // The old rows are returned before the list is tested, so a run without bonuses shows an empty
    // box.
    XiaoHuiAllChildObj_fromPool(*content);
    if (!r->CurrBuffList) return;
    for (const auto& b : *r->CurrBuffList) {
        if (!b) continue;
        eng::Node& row = CreateGameObj_fromPool(kBuffRow, *content);
        const bool up = b->BValue > 0;
        SetLabel(row, "comText", "<color=#3C3C3C>" + b->BName + (up ? "提升" : "降低") + std::to_string(b->BValue) +
                                     "</color>");
        // Set in both cases for the same reason as the wave border: the row may come from the pool
        // with the other colour.
        if (auto* img = row.GetComponent<eng::Image>()) img->color = up ? border_green : border_red;
    }
}

// Needs tran_goods to be set, which LoadGoodsList tests before it calls this. The action is moved
// into the button's closure, so it lives as long as the binding; a row without a button still
// shows its labels.
void Panel_TanSuo::AddGoodsRow(const std::string& name, const std::string& count, std::function<void()> onPress) {
    eng::Node& row = CreateGameObj_fromPool(kGoodsRow, *tran_goods.get());
    SetLabel(row, "showGoodsName", name);
    SetLabel(row, "showGoodsCount", count);
    if (auto* b = row.GetComponent<eng::Button>()) {
        uikit::Bind(*b, [onPress = std::move(onPress)] {
            AudioManager::PlayYinXiao(AudioManager::YinXiao::翻书, false);
            onPress();
        });
    }
}

// Goods and parts share one list, goods first. Goods show their own count, while each part has its
// own row with a fixed "×1".
void Panel_TanSuo::LoadGoodsList() {
    eng::Node* content = tran_goods.get();
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!content || !r) return;
    XiaoHuiAllChildObj_fromPool(*content);
    if (r->CurrGoodsList) {
        for (const Ref<Goods>& g : *r->CurrGoodsList) {
            if (!g) continue;
            // The closure holds the item itself, so the row does not depend on its place in the
            // list. The detail text is made at the press and shows the item as it is then, while
            // the count on the row dates from the last draw.
            AddGoodsRow(GoodsManager::GetGoodsShowNameByGoodsObj(g, false), "×" + std::to_string(g->GCount), [this, g] {
                OpenMessageForm_long("<color=#5B5B5B>" + GoodsManager::GetGoodsShowMsgByGoodsObj(g, nullptr) + "</color>",
                                     "物品信息", 0);
            });
        }
    }
    if (r->CurrBuJianList) {
        for (const Ref<BuJian>& b : *r->CurrBuJianList) {
            if (!b) continue;
            AddGoodsRow(BuJianManager::GetBuJianShowNameByBuJianObj(b), "×1", [this, b] {
                OpenMessageForm_long("<color=#5B5B5B>" + BuJianManager::GetBuJianShowMessageByBuJianObj(b) + "</color>",
                                     "部件信息", 0);
            });
        }
    }
}

// Joins the entries in list order with a line break between them, so there is none at the end.
void Panel_TanSuo::LoadXiaoXiList() {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    comScrollText* box = class_message.get();
    if (!r || !box) return;
    std::string text;
    if (r->CurrXiaoXiList) {
        for (std::size_t i = 0; i < r->CurrXiaoXiList->size(); ++i) {
            if (i > 0) text += "\n";
            text += (*r->CurrXiaoXiList)[i].str();
        }
    }
    box->setCurrTextShow(text);
}

// New entries go to the front, so the newest is on top. The list is created on first use, and the
// whole text is drawn again after each entry; without a run the line is dropped.
void Panel_TanSuo::AddXiaoXiOne(const std::string& str) {
    const Ref<FireModel::TanSuoModel> r = TanSuoRun();
    if (!r) return;
    if (!r->CurrXiaoXiList) r->CurrXiaoXiList = NewList<Str>();
    r->CurrXiaoXiList->insert(r->CurrXiaoXiList->begin(), Str(str));
    LoadXiaoXiList();
}

// The progress is raised before the redraw, so the red border moves to the next wave. Once it
// equals the number of waves, every row reads as explored and none is marked. Without a run the
// redraw returns by itself.
void Panel_TanSuo::AddJinDu() {
    if (const Ref<FireModel::TanSuoModel> r = TanSuoRun()) r->CurrJinDu += 1;
    LoadGuanQiaList();
}
