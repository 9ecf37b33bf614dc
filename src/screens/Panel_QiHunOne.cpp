/*
 * Shows one spirit with its unlocked slots and runs the five actions on it. LoadQiHunOneMessage
 * sets the spirit, the callback and an empty selection; LoadBuJianList then selects a slot, and
 * LoadOneMessage describes it and decides which buttons show. An action changes the spirit, saves
 * the spirit list and calls the opener's callback, after which the screen reloads or hides.
 * Lighting is the longest path: cost dialog, draw, first ability set at once, then an optional
 * other choice. The dialogs answer later, so their handlers carry the spirit, slot or id they were
 * opened for.
 */
#include <algorithm>

#include "content/BaseManager.h"
#include "core/AudioManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/Panel_GetInputMsg.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "progression/GoodsManager.h"
#include "progression/QiHunManager.h"
#include "progression/UserManager.h"
#include "screens/Panel_QiHun.h"
#include "screens/QiHunDialogs.h"

namespace {

constexpr const char* kFuYuanShuiJing = "复原水晶";
// How many abilities one lighting asks to draw for the player to choose from.
constexpr int kNengLiChoices = 4;

void Play(AudioManager::YinXiao y) { AudioManager::PlayYinXiao(y, false); }

void Bind(eng::Node& n, std::function<void()> action) {
    uikit::Bind(uifind::Need<eng::Button>(n, ""), std::move(action));
}

// Without a user or an unlock list every type counts as locked, and the slot list stays empty.
bool IsJieSuo(const std::string& bType) {
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user || !user->UJieSuoBuJianList) return false;
    return std::any_of(user->UJieSuoBuJianList->begin(), user->UJieSuoBuJianList->end(),
                       [&](const Ref<User::BuJianJiHuoModel>& m) { return m && m->BType == bType && m->IsJieSuo; });
}

// A cost line: the item kind, how many, and at least the catalogue level of that kind.
Ref<Goods> Need(const std::string& name, int count) {
    auto g = New<Goods>();
    g->GName = name;
    g->GName_base = name;
    g->GCount = count;
    // The first catalogue entry with the name supplies level and sort. If there is none, the cost
    // line keeps the defaults of a new Goods.
    if (const auto& kinds = BaseManager::list_GoodsBase)
        for (const auto& k : *kinds)
            if (k && k->GName == name) {
                g->GLevel = k->GLevel;
                g->GSort = k->GSort;
                break;
            }
    return g;
}

}  // namespace

// Both parts are needed: clearing a slot removes the ability and leaves BIsJiHuo as it was, and
// such a slot must read as unlit.
bool Panel_QiHunOne::IsLit(const QiHun::QiHunBuJian& slot) { return slot.BIsJiHuo && slot.BNengLiObj; }

int Panel_QiHunOne::LitCount(const QiHun& qiHun) {
    int n = 0;
    if (qiHun.QBuJianList)
        for (const auto& s : *qiHun.QBuJianList) n += s && IsLit(*s) ? 1 : 0;
    return n;
}

// The price rises in steps of four lit slots: 0 to 3, 4 to 7, 8 to 11, and 12 or more. With 5 lit
// the next one asks for one 首领之魂 and four 精英之魂.
List<Ref<Goods>> Panel_QiHunOne::JiHuoGoodsNeed(int litCount) {
    auto list = NewList<Ref<Goods>>();
    if (litCount <= 3) {
        list->push_back(Need("精英之魂", 2));
    } else if (litCount <= 7) {
        list->push_back(Need("首领之魂", 1));
        list->push_back(Need("精英之魂", 4));
    } else if (litCount <= 11) {
        list->push_back(Need("首领之魂", 2));
        list->push_back(Need("精英之魂", 6));
    } else {
        list->push_back(Need("领主之魂", 1));
        list->push_back(Need("首领之魂", 3));
        list->push_back(Need("精英之魂", 8));
    }
    return list;
}

void Panel_QiHunOne::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_showTitle = uifind::Ref<eng::Text>(c, "showTitle");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
    text_showMsg = uifind::Ref<eng::Text>(c, "Image_curr/comText");
    // Pointers to the members let one loop fill them; button i + 1 goes to the i-th entry, so this
    // order must follow the node names.
    eng::NodeRef* buttons[] = {&btn1_tran, &btn2_tran, &btn3_tran, &btn4_tran, &btn5_tran};
    for (int i = 0; i < 5; ++i)
        *buttons[i] = eng::NodeRef(uifind::NodeAt(c, "Image_curr/comButton" + std::to_string(i + 1)));
    Bind(*btn1_tran, [this] { DoXiaoHui(); });
    Bind(*btn2_tran, [this] { DoQiYong(); });
    Bind(*btn3_tran, [this] { DoJiHuo(); });
    Bind(*btn4_tran, [this] { DoXiaoChu(); });
}

void Panel_QiHunOne::LoadQiHunOneMessage(const Ref<QiHun>& currQiHun_, std::function<void()> callback_) {
    if (!tran_content) FindWidgets();
    // Dropping the selection lets LoadBuJianList pick the first unlocked slot of the new spirit; a
    // slot of the previous one must not stay selected.
    currSelectBuJian = nullptr;
    currQiHun = currQiHun_;
    callback = std::move(callback_);
    Bind(*btn5_tran, [this] { DoGaiMing(); });
    // Hidden before the null check, so a load without a spirit leaves none of these four actions
    // on screen.
    for (eng::Node* b : {btn1_tran.get(), btn2_tran.get(), btn3_tran.get(), btn4_tran.get()})
        if (b) b->SetActive(false);
    if (!currQiHun) return;
    text_showTitle->text = currQiHun->QName + (currQiHun->QIsUsing ? " <color=#842B00>已装备</color>" : "");
    // The list comes first because it chooses the default slot that LoadOneMessage then describes.
    LoadBuJianList();
    LoadOneMessage();
}

void Panel_QiHunOne::LoadBuJianList() {
    eng::Node& content = *tran_content;
    XiaoHuiAllChildObj_fromPool(content);
    if (!currQiHun || !currQiHun->QBuJianList) return;
    for (const auto& slot : *currQiHun->QBuJianList) {
        if (!slot || !IsJieSuo(slot->BType)) continue;
        // Applies only when nothing is selected. After a click the selection is already set and
        // survives this redraw.
        if (!currSelectBuJian) currSelectBuJian = slot;
        LoadBuJianOne(slot);
    }
}

void Panel_QiHunOne::LoadBuJianOne(const Ref<QiHun::QiHunBuJian>& slot) {
    eng::Node& row = CreateGameObj_fromPool(kRowPrefab, *tran_content);
    uifind::Need<eng::Text>(row, "comText").text =
        slot->BType + (IsLit(*slot) ? "\n<color=#9A0FEE>" + slot->BNengLiObj->NName + "</color>"
                                    : std::string("\n<color=#5B5B5B>未激活</color>"));
    // The comparison needs the selection to be settled before the row is made, which is why a
    // click rebuilds the whole list to move the red frame.
    if (eng::Image* frame = row.GetComponent<eng::Image>()) frame->sprite = slot == currSelectBuJian ? border_red : border_black;
    Bind(row, [this, slot] {
        Play(AudioManager::YinXiao::翻书);
        currSelectBuJian = slot;
        LoadBuJianList();
        LoadOneMessage();
    });
}

void Panel_QiHunOne::LoadOneMessage() {
    const bool using_ = currQiHun && currQiHun->QIsUsing;
    // A spirit in use can be neither destroyed nor put in use again from here.
    btn1_tran->SetActive(!using_);
    btn2_tran->SetActive(!using_);
    if (!currSelectBuJian) {
        // Every part type still locked: nothing to light or clear.
        text_showMsg->text = "";
        btn3_tran->SetActive(false);
        btn4_tran->SetActive(false);
        return;
    }
    const QiHun::QiHunBuJian& slot = *currSelectBuJian;
    // The outer grey tag stays open through both branches and is closed when the text is assigned.
    std::string text = "<color=#4F4F4F>部件：<color=#003D79>" + slot.BType + "</color>";
    if (IsLit(slot)) {
        text += "\n状态：<color=#842B00>已激活</color>\n能力：<color=#5B00AE>" + slot.BNengLiObj->NName +
                "</color> — <color=#005757>" + slot.BNengLiObj->NDesc + "</color>";
    } else {
        text += "\n状态：<color=#5B5B5B>未激活</color>";
    }
    text_showMsg->text = text + "</color>";
    // Exactly one of the two buttons shows for a selected slot: light when it is unlit, clear when
    // it is lit.
    btn3_tran->SetActive(!IsLit(slot));
    btn4_tran->SetActive(IsLit(slot));
}

// Goes through the full load, so the selection falls back to the first unlocked slot.
void Panel_QiHunOne::Reload() { LoadQiHunOneMessage(currQiHun, callback); }

void Panel_QiHunOne::AfterChange() {
    // Calls a copy, so the function being run stays alive even if the opener loads this screen
    // again and replaces the member.
    if (const auto cb = callback) cb();
    Reload();
}

void Panel_QiHunOne::DoJiHuo() {
    if (!currQiHun || !currSelectBuJian) return;
    // The type is copied because the selection may have changed or been reset by the time the cost
    // is paid.
    const std::string bType = currSelectBuJian->BType;
    qihun::OpenCost(*this, JiHuoGoodsNeed(LitCount(*currQiHun)), kJiHuoNengLiang,
                    QiHunManager::GetJiHuoNextNengLiNeedHunLi(currQiHun), [this, bType] { OnJiHuoPaid(bType); });
}

void Panel_QiHunOne::OnJiHuoPaid(const std::string& bType) {
    UserManager::SaveUserObj();
    // Kept for the choice handler below, which must act on this spirit even if another one is
    // loaded meanwhile.
    const Ref<QiHun> qiHun = currQiHun;
    if (!qiHun) return;
    const List<Str> names = QiHunManager::ChouQuNengLiListByTiaoJian(qiHun, kNengLiChoices);
    // With nothing to draw, the slot stays unlit, and the screens are still refreshed after the
    // payment.
    if (!names || names->empty()) {
        eng::Log::Warning("器魂激活：没有可抽取的能力");
        AfterChange();
        return;
    }
    // The slot is lit at once, so closing the list keeps the first drawn ability.
    QiHunManager::JiHuoBuJianNengLi(qiHun->Id, bType, names->front());
    QiHunManager::SaveQiHunList();
    Play(AudioManager::YinXiao::翻书);
    OpenAndGetFormClass<Panel_NengLiSelect>("Panel_NengLiSelect")
        .LoadNengLiSelectList(names, [this, qiHun, bType](const std::string& name) {
            // Sets the chosen name on the same slot type, in place of the first drawn ability set
            // before the list opened.
            QiHunManager::JiHuoBuJianNengLi(qiHun->Id, bType, name);
            QiHunManager::SaveQiHunList();
            if (const auto cb = callback) cb();
            LoadQiHunOneMessage(qiHun, callback);
        });
    // Runs right after the list is opened, not after the choice, so the lit slot shows behind it
    // already.
    AfterChange();
}

void Panel_QiHunOne::DoXiaoChu() {
    Play(AudioManager::YinXiao::点击);
    if (!currSelectBuJian || !IsLit(*currSelectBuJian)) return;
    const List<Ref<Goods>> crystals = GoodsManager::GetGoodsListByTiaoJian(0, "", kFuYuanShuiJing);
    // Only the first matching stack is looked at; its count is the one quoted in the question.
    const Ref<Goods> crystal = crystals && !crystals->empty() ? crystals->front() : nullptr;
    if (!crystal || crystal->GCount <= 0) {
        OpenWaringForm("缺少<color=blue>复原水晶</color>", 0, 1.5f);
        return;
    }
    // The handler holds the slot itself, since a reload resets currSelectBuJian while the question
    // is open.
    const Ref<QiHun::QiHunBuJian> slot = currSelectBuJian;
    const std::string gId = crystal->GId;
    OpenSureForm(
        "确定要使用一颗《<color=blue>复原水晶</color> <color=#4F4F4F>当前共 <color=blue>" +
            std::to_string(crystal->GCount) + "</color> 颗</color>》来消除能力《<color=#9400D3>" +
            slot->BNengLiObj->NName + "</color>》吗？",
        [this, slot, gId](bool sure) {
            if (!sure) return;
            Play(AudioManager::YinXiao::打造);
            GoodsManager::DelGoodsOne(gId, 1);
            // The slot stops counting as lit, which also lowers the next price: clearing one of 4
            // lit slots leaves 3 and returns to the first price step.
            slot->BNengLiObj = nullptr;
            QiHunManager::SaveQiHunList();
            AfterChange();
        },
        "销毁确认");
}

void Panel_QiHunOne::DoGaiMing() {
    if (!currQiHun) return;
    const Ref<QiHun> qiHun = currQiHun;
    OpenAndGetFormClass<Panel_GetInputMsg>("Panel_GetInputMsg")
        .LoadGetInputMsg(
            [this, qiHun](const std::string& name) {
                qiHun->QName = name;
                QiHunManager::SaveQiHunList();
                if (const auto cb = callback) cb();
                // Loads the renamed spirit again, so the title shows the new name.
                LoadQiHunOneMessage(qiHun, callback);
            },
            currQiHun->QName, "魂器改名");
}

void Panel_QiHunOne::DoQiYong() {
    if (!currQiHun) return;
    Play(AudioManager::YinXiao::打造);
    QiHunManager::QiYongQiHun(currQiHun->Id);
    QiHunManager::SaveQiHunList();
    if (const auto cb = callback) cb();
    // The screen hides without reloading; the opener's list was refreshed by the callback just
    // before.
    node().SetActive(false);
}

void Panel_QiHunOne::DoXiaoHui() {
    if (!currQiHun) return;
    Play(AudioManager::YinXiao::点击);
    const std::string id = currQiHun->Id;
    OpenSureForm(
        "确定要<color=red>销毁</color>当前器魂吗？",
        [this, id](bool sure) {
            if (!sure) return;
            List<Ref<QiHun>>& list = CunDangManager::currQiHunList;
            // Looked up again at the time of the answer. If the spirit has left the list since,
            // nothing is saved and the screen stays open.
            const Ref<QiHun> found = QiHunManager::GetQiHunById(id);
            if (!found || !list) return;
            Play(AudioManager::YinXiao::打造);
            // std::remove only moves the kept entries forward; erase then cuts off the rest.
            list->erase(std::remove(list->begin(), list->end(), found), list->end());
            QiHunManager::SaveQiHunList();
            if (const auto cb = callback) cb();
            node().SetActive(false);
        },
        "销毁确认");
}
