/*
 * Fills the fusion-beast screen from the user's data on each load. LoadRongHeShouMessage looks the
 * widgets up once, then LoadMessage_Up writes the beast's sheet with the fixed notes and
 * LoadMessage_Down rebuilds one pooled row per unlocked part type. A row's click opens the skill
 * screen for its type and hands it a reload of this screen, so a skill chosen there shows up here.
 */
#include "screens/Panel_RongHeShou.h"

#include "content/GuaiWuManager.h"
#include "core/CunDangManager.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "core/ui/comScrollText.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "screens/RongHeShouShared.h"

namespace {

constexpr const char* kShuoMing[] = {
    "<color=#5B5B5B>说明1：当装备部件<腺体>时可制作和使用融合兽</color>",
    "<color=#5B5B5B>说明2：融合兽的模型与装备的部件相同，例如使用野猪腺体时，融合兽的基本属性是以野猪为模板</color>",
    "<color=#5B5B5B>说明3：附带攻击技能的部件可激活来自野兽的主动技能，其它部件可激活来自野兽的被动技能</color>",
    "<color=#5B5B5B>说明4：融合兽出战时可携带的技能与自身装备的部件相对应</color>",
    "<color=#5B5B5B>说明5：融合兽出战不占用脑容量，只要装备腺体部件即可</color>",
    "<color=#5B5B5B>说明6：腺体部件的品质决定了融合兽的品质</color>",
};

std::string UpText(const std::string& bType) {
    const Ref<BuJian> part = ronghe::FusedPart(bType);
    if (part) return "<color=#3A006F>" + part->BName + "</color>";
    return "<color=#4F4F4F>" + bType + "</color>";
}

// Brown-red marks an active skill and blue any other; the skill screen's candidate rows use the
// same pair, so change both together.
std::string DownText(const std::string& bType) {
    const Ref<User::URongHeShouBuJianModel> skill = ronghe::ChosenSkill(bType);
    if (!skill) return "<color=#5B5B5B>未激活</color>";
    const char* colour = skill->SkillType == Panel_RongHeShouJiHuo::kZhuDong ? "#842B00" : "#003D79";
    return std::string("<color=") + colour + ">" + skill->SkillName + "</color>";
}

}  // namespace

void Panel_RongHeShou::FindWidgets() {
    const eng::Node& c = uifind::NodeAt(node(), "Canvas/Image_content");
    text_show = uifind::Ref<comScrollText>(c, "comScrollText");
    tran_content = eng::NodeRef(uifind::NodeAt(c, "Scroll View/Viewport/Content"));
}

// callback_ is taken by value, so the reload bound in AddRow can pass this screen's own callback
// member: the argument is copied before the member is overwritten.
void Panel_RongHeShou::LoadRongHeShouMessage(std::function<void()> callback_) {
    callback = std::move(callback_);
    if (!tran_content) FindWidgets();
    LoadMessage_Up();
    LoadMessage_Down();
}

void Panel_RongHeShou::LoadMessage_Up() {
    const Ref<GuaiWu> beast = GuaiWuManager::GetGuaiWuByRongHeShou(true);
    std::string text = beast ? GuaiWuManager::GetGuaiWuShowMessageByGuaiWuObj(beast) : "<color=red>还没装备腺体</color>";
    for (const char* line : kShuoMing) text += std::string("\n") + line;
    text_show->setCurrTextShow(text);
}

void Panel_RongHeShou::LoadMessage_Down() {
    eng::Node& content = *tran_content;
    // Clearing comes before the early return, so a load without a user or unlock list leaves no
    // rows from an earlier one.
    XiaoHuiAllChildObj_fromPool(content);
    const Ref<User>& user = CunDangManager::currUserObj;
    if (!user || !user->UJieSuoBuJianList) return;
    for (const auto& type : *user->UJieSuoBuJianList)
        if (type) AddRow(type->BType);
}

void Panel_RongHeShou::AddRow(const std::string& bType) {
    eng::Node& row = CreateGameObj_fromPool(kRowPrefab, *tran_content);
    uifind::Need<eng::Text>(row, "Text_up").text = UpText(bType);
    uifind::Need<eng::Text>(row, "Text_down").text = DownText(bType);
    eng::Button& b = uifind::Need<eng::Button>(row, "");
    // bType is captured by value because the reference comes from the loop in LoadMessage_Down and
    // the click runs long after it.
    uikit::Bind(b, [this, bType] {
        auto& screen = OpenAndGetFormClass<Panel_RongHeShouJiHuo>("Panel_RongHeShouJiHuo");
        // The skill screen reloads this one after a choice, keeping the opener's refresh.
        screen.LoadRongHeShouJiHuoMessage(bType, [this] { LoadRongHeShouMessage(callback); });
    });
}
