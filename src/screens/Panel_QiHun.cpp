/*
 * Shows the soul-power bar and the spirit list, and runs the two ways to change them. Melting goes
 * from the picker through YangHun, which removes the items and returns a total, to DoYangHun,
 * which credits and saves it. Forging goes from the cost dialog to OnZhuHunPaid, which asks for a
 * name, and on to OnZhuHunNamed, which creates the spirit. A row opens Panel_QiHunOne with
 * LoadQiHunListMsg as its callback, so changes made there redraw this list.
 */
#include "screens/Panel_QiHun.h"

#include <algorithm>
#include <limits>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/Panel_GetInputMsg.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/ui/Slider.h"
#include "progression/GoodsManager.h"
#include "progression/QiHunManager.h"
#include "progression/UserManager.h"
#include "screens/BagEntry.h"
#include "screens/QiHunDialogs.h"

namespace {

constexpr int kZhuHunNengLiang = 50;
constexpr int kZhuHunHunLi = 100;
// Soul power per point of GPinZhi for follower gear: one piece with GPinZhi 3 yields 180.
constexpr long long kSuiCongRate = 60;

void Play(AudioManager::YinXiao y) { AudioManager::PlayYinXiao(y, false); }

// Shows "value / max" on a show-only bar and its label.
void ShowBar(eng::Slider& bar, eng::Text& label, int value, int max) {
    // The range is set on every call because a pooled row may still hold that of the spirit it
    // showed before.
    bar.SetMinValue(0.f);
    bar.SetMaxValue(static_cast<float>(max));
    bar.SetValueWithoutNotify(static_cast<float>(value));
    label.text = std::to_string(value) + " / " + std::to_string(max);
}

int JiHuoCount(const QiHun& q) {
    int n = 0;
    if (q.QBuJianList)
        for (const auto& s : *q.QBuJianList) n += s && s->BIsJiHuo ? 1 : 0;
    return n;
}

// Everything the melting picker offers: every item kind but quest items, then follower gear.
List<Str> YangHunKinds() {
    auto names = NewList<Str>();
    if (const auto& kinds = BaseManager::list_GoodsBase)
        for (const auto& k : *kinds)
            if (k && k->GSort != "任务") names->push_back(k->GName);
    // Added by hand after the catalogue kinds, and offered even when the catalogue is missing.
    // YangHun treats such gear in its own branch.
    names->push_back(Str("随从装备"));
    return names;
}

}  // namespace

void Panel_QiHun::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    slider_hunli = uifind::Ref<eng::Slider>(c, "comSlider_onlyshow");
    text_slider_hunli = uifind::Ref<eng::Text>(c, "comSlider_onlyshow/comText");
    text_showCount = uifind::Ref<eng::Text>(c, "comText_tishi");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View_qihun/Viewport/Content"));
    btn_yanhun = uifind::Ref<eng::Button>(c, "Image_btn/comButton_yanghun");
    btn_zhuhun = uifind::Ref<eng::Button>(c, "Image_btn/comButton_zhuhun");
    // FindWidgets runs once per object, guarded by tran_content, so these bindings are made once.
    // They capture this, which is why a copy must bind its own.
    uikit::Bind(*btn_yanhun, [this] { DoYangHun(); });
    uikit::Bind(*btn_zhuhun, [this] { DoZhuHun(); });
}

void Panel_QiHun::LoadQiHunListMsg() {
    if (!tran_content) FindWidgets();
    LoadHunLiShow();
    LoadHunQiList();
}

void Panel_QiHun::LoadHunLiShow() {
    const Ref<User>& user = CunDangManager::currUserObj;
    ShowBar(*slider_hunli, *text_slider_hunli, user ? user->UHunLiCount : 0, UserManager::GetMaxHunLi());
}

void Panel_QiHun::LoadHunQiList() {
    eng::Node& content = *tran_content;
    XiaoHuiAllChildObj_fromPool(content);
    // Counts the rows really made; null entries in the list are skipped and not counted.
    int count = 0;
    if (const auto& list = CunDangManager::currQiHunList)
        for (const auto& q : *list)
            if (q) {
                AddRow(q);
                ++count;
            }
    text_showCount->text = "当前魂器数量：<color=blue>" + std::to_string(count) + "</color>";
}

void Panel_QiHun::AddRow(const Ref<QiHun>& qiHun) {
    eng::Node& row = CreateGameObj_fromPool(kRowPrefab, *tran_content);
    uifind::Need<eng::Text>(row, "comText").text =
        std::string("<color=") + (qiHun->QIsUsing ? "#842B00" : "blue") + ">" + qiHun->QName + "</color>";
    // The bar's maximum is the number of slots; a spirit without a slot list shows 0 / 0.
    const int slots = qiHun->QBuJianList ? static_cast<int>(qiHun->QBuJianList->size()) : 0;
    ShowBar(uifind::Need<eng::Slider>(row, "comSlider_onlyshow"),
            uifind::Need<eng::Text>(row, "comSlider_onlyshow/comText"), JiHuoCount(*qiHun), slots);
    uikit::Bind(uifind::Need<eng::Button>(row, ""), [this, qiHun] {
        Play(AudioManager::YinXiao::翻书);
        OpenAndGetFormClass<Panel_QiHunOne>("Panel_QiHunOne").LoadQiHunOneMessage(qiHun, [this] { LoadQiHunListMsg(); });
    });
}

// The three souls have fixed rates, and coloured gear multiplies its level: a blue piece of level
// 10 yields 30. Anything else yields its plain level, so an item of level 0 gives nothing.
long long Panel_QiHun::HunLiRateOf(const Goods& goods) {
    const std::string& base = goods.GName_base;
    const long long level = goods.GLevel;
    if (base == "领主之魂") return 400;
    if (base == "首领之魂") return 200;
    if (base == "精英之魂") return 100;
    if (base == "绿色装备") return 2 * level;
    if (base == "蓝色装备") return 3 * level;
    if (base == "紫色装备") return 4 * level;
    return level;
}

void Panel_QiHun::DoYangHun() {
    Play(AudioManager::YinXiao::翻书);
    qihun::OpenPicker(*this, YangHunKinds(), [this](const IntDict& chosen) {
        const int total = YangHun(chosen);
        OpenWaringForm("获得了 <color=blue>" + std::to_string(total) + "</color> 点魂力", 1, 1.5f);
        // The items are already gone from the bag at this point, so the user and the goods are
        // both saved to keep gain and loss together.
        UserManager::AddHunLi(total);
        UserManager::SaveUserObj();
        GoodsManager::SaveGoodsList();
        LoadHunLiShow();
    });
}

// Each id is looked up in the bag first and among the follower gear second; an id found in neither
// adds nothing. Three blue pieces of level 10 and two 首领之魂 give 3 × 30 + 2 × 200 = 490.
int Panel_QiHun::YangHun(const IntDict& chosen) {
    long long total = 0;
    if (!chosen) return 0;
    for (const auto& [id, count] : *chosen) {
        if (count <= 0) continue;
        if (const Ref<Goods> entry = BagEntry(id)) {
            // The stack may have shrunk since it was picked.
            if (entry->GCount < count) continue;
            // The rate is read before the deletion, while the entry still describes the stack.
            total += count * HunLiRateOf(*entry);
            GoodsManager::DelGoodsOne(id, count);
        } else if (const auto gear = GoodsManager::GetGoods_SuiCongById(id)) {
            total += static_cast<long long>(gear->GPinZhi) * count * kSuiCongRate;
            GoodsManager::DelGoods_SuiCong(id);
        }
        // Beyond the cap the rest is lost anyway; stop before the sum could overflow.
        total = std::min<long long>(total, std::numeric_limits<int>::max());
    }
    // The sum was held to the int maximum after each entry, so the cast loses nothing.
    return static_cast<int>(total);
}

void Panel_QiHun::DoZhuHun() {
    // Forging asks for no items, hence the empty list; the continuation opens the name prompt.
    qihun::OpenCost(*this, NewList<Ref<Goods>>(), kZhuHunNengLiang, kZhuHunHunLi, [this] { OnZhuHunPaid(); });
}

std::string Panel_QiHun::NextDefaultName() {
    const auto& list = CunDangManager::currQiHunList;
    // With 器魂1 and 器魂3 taken the result is 器魂2. The loop ends because a finite list cannot hold
    // every number; without a list the first name is free.
    for (int n = 1;; ++n) {
        const std::string name = "器魂" + std::to_string(n);
        const bool taken = list && std::any_of(list->begin(), list->end(),
                                                [&](const Ref<QiHun>& q) { return q && q->QName == name; });
        if (!taken) return name;
    }
}

void Panel_QiHun::OnZhuHunPaid() {
    Play(AudioManager::YinXiao::翻书);
    // The suggested name is computed when the prompt opens, so it reflects the spirits that exist
    // then.
    OpenAndGetFormClass<Panel_GetInputMsg>("Panel_GetInputMsg")
        .LoadGetInputMsg([this](const std::string& name) { OnZhuHunNamed(name); }, NextDefaultName(),
                         "请输入器魂的名称：");
}

void Panel_QiHun::OnZhuHunNamed(const std::string& name) {
    Play(AudioManager::YinXiao::打造);
    const Ref<QiHun> qiHun = QiHunManager::CreateQiHunObj(name);
    if (!qiHun) return;
    // The first spirit goes into use; the list is saved with it.
    QiHunManager::AddQiHunObj(qiHun);
    UserManager::SaveUserObj();
    // The bar and the list are both redrawn, since forging asks for soul power and adds a row.
    LoadHunLiShow();
    LoadHunQiList();
}
