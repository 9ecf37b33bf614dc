/*
 * Fills the list from which the player picks a part's second attribute. Each load clears the old
 * rows and adds one per candidate, with a button bound to that candidate. A click plays the sound,
 * hands the candidate to the callback and then hides the list.
 */
#include "screens/Panel_BuJianShuXingSelect.h"

#include "core/AudioManager.h"
#include "core/GameMath.h"
#include "core/ui/Bind.h"
#include "core/ui/UiFind.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

std::string Panel_BuJianShuXingSelect::RowText(const Skill::Skill_BeiDong& b) {
    // The value is followed by a percent sign, and SFuHeEWai stands in red inside the brackets.
    return "\n<color=#005757>" + b.SkillName.str() + GameMath::FormatG7(b.SValue) + "% [<color=red>" +
           std::to_string(b.SFuHeEWai) + "</color>] </color>";
}

void Panel_BuJianShuXingSelect::LoadNengLiSelectList(const List<Ref<Skill::Skill_BeiDong>>& bObjList,
                                                     std::function<void(const Ref<Skill::Skill_BeiDong>&)> callback) {
    if (!tran_content) tran_content = eng::NodeRef(uifind::NodeAt(node(), "Canvas/Image_content/Scroll View/Viewport/Content"));
    XiaoHuiAllChildObj(*tran_content);
    int rows = 0;
    if (bObjList)
        for (const auto& b : *bObjList) {
            // Null candidates are not counted, so a list holding nothing else closes like an empty
            // one.
            if (!b) continue;
            eng::Node& row = CreateGameObj_fromPool(kRowPrefab, *tran_content);
            uifind::Need<eng::Text>(row, "comText").text = RowText(*b);
            auto& choose = uifind::Need<eng::Button>(row, "Image_doSelect");
            // Candidate and callback are captured by value because the click comes after this
            // function has returned.
            uikit::Bind(choose, [this, b, callback] {
                AudioManager::PlayYinXiao(AudioManager::YinXiao::点击, false);
                if (callback) callback(b);
                node().SetActive(false);
            });
            ++rows;
        }
    // Without a close control an empty list would hold the player for good.
    if (rows == 0) node().SetActive(false);
}
