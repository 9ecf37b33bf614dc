#include "battle/FireMarkers.h"

#include <algorithm>

#include "core/MyTool.h"
#include "core/PoolMgr.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace {

constexpr int kLefts[] = {-130, -120, -110, 10, 20, 30, 40, 50, 60, 70};
constexpr int kTops[] = {40, 50, 60, 80, 90, 100};

// An optional sign and at least one digit, nothing else (every floating number passes here).
bool IsWholeNumber(const std::string& s) {
    const std::size_t start = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (start == s.size()) return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(start), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Sprites are drawn as panels of a colour; a marker without a sprite shows no frame at all.
void SetSprite(eng::Node& n, const std::string& sprite) {
    if (auto* img = n.GetComponent<eng::Image>()) {
        img->sprite = sprite;
        img->color = fire::SpriteColour(sprite);
    }
}

void BackToPool(eng::Node& n) { PoolMgr::GetInstrance().PushObj(n); }

// One step up of a marker that its load placed by its left and top distances: with its anchors
// on the parent's top-left corner the step moves the rectangle alone, without measuring the
// parent again as a placement from the edges does (markers step fifty times a second).
void RiseBy(eng::Node& n, float up) { n.rect().anchoredPosition.y -= up; }

// The fixed-step rise of the floating word and the skill banner: one step of `up` each time
// their clock passes 0.015 s, back to the pool once above `lastTop`.
void RiseOnFixedStep(eng::Node& n, float dt, float& clock, float& currTop, bool& isShowing, float up, float lastTop) {
    if (!isShowing) return;
    clock += dt;
    if (clock <= 0.015f) return;
    clock = 0.f;
    currTop -= up;
    RiseBy(n, up);
    if (currTop < lastTop) {
        isShowing = false;
        BackToPool(n);
    }
}

}  // namespace

namespace fire {

std::string SpriteOf(const std::string* const table, int count, int kind) {
    return kind >= 0 && kind < count ? table[kind] : std::string();
}

eng::Color SpriteColour(const std::string& sprite) {
    struct Row {
        const char* sprite;
        eng::Color colour;
    };
    static const Row kRows[] = {
        {"border_black", {40, 40, 40, 255}},    {"border_red", {200, 40, 40, 255}},
        {"border_green", {0, 96, 0, 255}},      {"border_blue", {40, 60, 210, 255}},
        {"border_zi", {160, 32, 240, 255}},     {"border_zong", {100, 33, 0, 255}},
        {"img_shoushang", {200, 40, 40, 230}},  {"img_huifu", {30, 150, 60, 230}},
        {"img_zengyi", {210, 160, 30, 230}},    {"hudun_red", {220, 50, 50, 255}},
        {"hudun_yellow", {230, 190, 40, 255}},  {"hudun_zi", {160, 32, 240, 255}},
        {"hudun_blue", {50, 90, 220, 255}},     {"hudun_green", {40, 160, 60, 255}},
        {"hudun_zong", {120, 60, 20, 255}},
    };
    for (const Row& r : kRows) {
        if (sprite == r.sprite) return r.colour;
    }
    return sprite.empty() ? eng::Color{0, 0, 0, 0} : eng::Color{128, 128, 128, 255};
}

}  // namespace fire

void one_showText_prefab::LoadShowText(const std::string& text) {
    if (auto* t = node().GetComponentInChildren<eng::Text>(true)) t->text = text;
    if (IsWholeNumber(MyTool::RemoveStripHtml(text))) {
        currLeft = static_cast<float>(kLefts[MyTool::RollDianOne(0, 9)]);
        currTop = static_cast<float>(kTops[MyTool::RollDianOne(0, 5)]);
    } else {
        currLeft = -60.f;
        currTop = 70.f;
    }
    muBiaoTop = currTop - 70.f;
    MyTool::LeftTop(node(), currLeft, currTop);
    time_showSkill_tot = 0.f;
    isShowing = true;
}

void one_showText_prefab::FixedUpdate(float dt) {
    RiseOnFixedStep(node(), dt, time_showSkill_tot, currTop, isShowing, 1.f, muBiaoTop);
}

void one_showSkill_prefab::LoadShowSkillMessage(const std::string& skillName, int borderColor) {
    static const char* const kColours[] = {"black", "red", "#006000", "blue", "#A020F0", "#642100"};
    const std::string borders[] = {border_black, border_red, border_green, border_blue, border_zi, border_zong};
    SetSprite(node(), fire::SpriteOf(borders, 6, borderColor));
    const std::string colour = borderColor >= 0 && borderColor < 6 ? kColours[borderColor] : "";
    if (eng::Node* label = node().Find("Image_background/Text")) {
        if (auto* t = label->GetComponent<eng::Text>()) t->text = "<color=" + colour + ">" + skillName + "</color>";
    }
    currLeft = -40.f;
    currTop = 30.f;
    MyTool::LeftTop(node(), currLeft, currTop);
    time_showSkill_tot = 0.f;
    isShowing = true;
}

void one_showSkill_prefab::FixedUpdate(float dt) {
    RiseOnFixedStep(node(), dt, time_showSkill_tot, currTop, isShowing, 2.f, -40.f);
}

void one_showImg_prefab::loadImgShow(int type) {
    const std::string sprites[] = {currImg_shoushang, currImg_huifu, currImg_zengyi};
    SetSprite(node(), fire::SpriteOf(sprites, 3, type));
    static const char* const kGlyphs[] = {"伤", "愈", "增"};
    if (auto* t = node().GetComponent<eng::Text>()) t->text = type >= 0 && type < 3 ? kGlyphs[type] : "";
    leftPostion = 35.f;
    topPosition = 30.f;
    MyTool::LeftTop(node(), leftPostion, topPosition);
    time_cd_tot = 0.f;
    isShowing = true;
}

void one_showImg_prefab::Update(float dt) {
    if (!isShowing) return;
    time_cd_tot += dt;
    if (time_cd_tot < 0.02f) return;
    time_cd_tot = 0.f;
    topPosition -= 1.f;
    RiseBy(node(), 1.f);
    if (topPosition <= -10.f) {
        isShowing = false;
        BackToPool(node());
    }
}

void one_showHuDun_prefab::LoadShowHuDun(int colorType) {
    const std::string sprites[] = {color_red, color_yellow, color_zi, color_blue, color_green, color_zong};
    SetSprite(node(), fire::SpriteOf(sprites, 6, colorType));
}

void one_showHuDun_prefab::CloseShowHuDun() { BackToPool(node()); }

void HideForSeconds::LoadShow() {
    currSescond = showSeconds;
    isCounting = true;
}

void HideForSeconds::Update(float dt) {
    if (!isCounting) return;
    currSescond -= dt;
    if (currSescond > 0.f) return;
    isCounting = false;
    node().SetActive(false);
}
