/*
 * Runs the timed picture between starting a move and arriving. A load sets the callback and the
 * full time, then picks title, text and sound by type; Update counts down, hides the screen and
 * calls back.
 */
#include "screens/Panel_ChuanSongDongHua.h"

#include "core/AudioManager.h"
#include "core/ui/UiFind.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace {

constexpr const char* kFeiXingText =
    "     随着翅膀的扇动，一股强大的托举之力带着莱索恩的身体飞上了高空，耳边传来刺耳的空气摩擦声，扑面的气流使得眼睛都无法睁开。。。。";
constexpr const char* kChuanSongText =
    "     随着一阵强烈的魔法波动，一个巨大的白色能量罩缓缓浮现出来，莱索恩强行压制住内心想要逃离的悸动，硬着头皮钻了进去。。。。";

}  // namespace

void Panel_ChuanSongDongHua::LoadChuanSongDongHua(std::function<void()> callback_, int loadType) {
    if (!text_showTitle) {
        text_showTitle = uifind::Ref<eng::Text>(node(), "Canvas/Image_content/showTitle");
        text_showText = uifind::Ref<eng::Text>(node(), "Canvas/Image_content/showText");
    }
    callback = std::move(callback_);
    time_curr = kSeconds;
    // Time and callback are already set here, so an unknown type still counts down and arrives.
    if (loadType != kMoFaChuanSong && loadType != kZiYouFeiXing) return;
    const bool fly = loadType == kZiYouFeiXing;
    text_showTitle->text = fly ? "自由飞行" : "魔法传送";
    text_showText->text = fly ? kFeiXingText : kChuanSongText;
    AudioManager::PlayYinXiao(AudioManager::YinXiao::传送, false);
}

void Panel_ChuanSongDongHua::Update(float dt) {
    time_curr -= dt;
    if (time_curr > 0) return;
    // Taken out first: the arrival may open this screen again for another move.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    // Hidden before the arrival runs; the other way round, a picture the arrival opens anew would
    // be hidden at once.
    node().SetActive(false);
    if (done) done();
}

void Panel_ChuanSongDongHua::OnDisable() { callback = nullptr; }
