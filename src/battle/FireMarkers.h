// The short-lived markers a combatant shows over itself: a floating number or word, a skill
// banner, a hurt/heal/buff icon and a shield badge. Each one positions itself, rises, and
// goes back to the pool by itself; the shield badge is closed by its combatant.
#pragma once

#include <string>

#include "core/BaseFormBehaviour.h"
#include "engine/Renderer.h"

namespace eng {
class Image;
class Text;
}

class one_showText_prefab : public BaseFormBehaviour {
    ENG_COMPONENT(one_showText_prefab)
public:
    one_showText_prefab() = default;
    one_showText_prefab(const one_showText_prefab& other) : BaseFormBehaviour(other) {}
    float currLeft = 0, currTop = 0, time_showSkill_tot = 0, muBiaoTop = 0;
    bool isShowing = false;
    void LoadShowText(const std::string& text);

protected:
    void FixedUpdate(float dt) override;
};

class one_showSkill_prefab : public BaseFormBehaviour {
    ENG_COMPONENT(one_showSkill_prefab)
public:
    one_showSkill_prefab() = default;
    one_showSkill_prefab(const one_showSkill_prefab& other) : BaseFormBehaviour(other) {}
    std::string border_black = "border_black", border_red = "border_red", border_green = "border_green",
                border_blue = "border_blue", border_zi = "border_zi", border_zong = "border_zong";
    float currLeft = 0, currTop = 0, time_showSkill_tot = 0;
    bool isShowing = false;
    void LoadShowSkillMessage(const std::string& skillName, int borderColor);

protected:
    void FixedUpdate(float dt) override;
};

class one_showImg_prefab : public eng::Component {
    ENG_COMPONENT(one_showImg_prefab)
public:
    one_showImg_prefab() = default;
    one_showImg_prefab(const one_showImg_prefab& other) : eng::Component(other) {}
    std::string currImg_shoushang = "img_shoushang", currImg_huifu = "img_huifu", currImg_zengyi = "img_zengyi";
    float leftPostion = 0, topPosition = 0, time_cd_tot = 0;
    bool isShowing = false;
    void loadImgShow(int type);

protected:
    void Update(float dt) override;
};

class one_showHuDun_prefab : public BaseFormBehaviour {
    ENG_COMPONENT(one_showHuDun_prefab)
public:
    one_showHuDun_prefab() = default;
    one_showHuDun_prefab(const one_showHuDun_prefab& other) : BaseFormBehaviour(other) {}
    std::string color_red = "hudun_red", color_yellow = "hudun_yellow", color_zi = "hudun_zi", color_blue = "hudun_blue",
                color_green = "hudun_green", color_zong = "hudun_zong";
    void LoadShowHuDun(int colorType);
    void CloseShowHuDun();
};

// Hides its object a set time after LoadShow; the scene decides where it is used.
class HideForSeconds : public eng::Component {
    ENG_COMPONENT(HideForSeconds)
public:
    HideForSeconds() = default;
    HideForSeconds(const HideForSeconds& other) : eng::Component(other) {}
    float currSescond = 0, showSeconds = 0;
    bool isCounting = false;
    void LoadShow();

protected:
    void Update(float dt) override;
};

namespace fire {
// The sprite a marker's image takes, or empty for an unknown kind.
std::string SpriteOf(const std::string* const table, int count, int kind);
// The colour a marker sprite is drawn in (transparent for none).
eng::Color SpriteColour(const std::string& sprite);
}  // namespace fire
