// The 3-second picture of a teleport or a flight, shared by the hub's teleport arrays, the map
// scrolls and flight. It counts game time down and runs the arrival once at the end; hidden
// before that (the scene left), the arrival never runs, and its callers pay only on arrival.
#pragma once

#include "core/ui/FormDecls.h"

class Panel_ChuanSongDongHua : public BaseFormBehaviour {
    ENG_COMPONENT(Panel_ChuanSongDongHua)

public:
    static constexpr float kSeconds = 3.f;
    static constexpr int kMoFaChuanSong = 0;
    static constexpr int kZiYouFeiXing = 1;

    Panel_ChuanSongDongHua() = default;
    // A copy looks its labels up again at its first load.
    Panel_ChuanSongDongHua(const Panel_ChuanSongDongHua& other) : BaseFormBehaviour(other) {}

    eng::ComponentRef<eng::Text> text_showTitle, text_showText;
    float time_curr = 0;
    std::function<void()> callback;

    // loadType 0 a magic teleport, 1 a flight; any other keeps the labels and plays nothing.
    void LoadChuanSongDongHua(std::function<void()> callback_, int loadType);

protected:
    void Update(float dt) override;
    void OnDisable() override;
};

// Places the hidden screen (named after its class) under the canvas. Place it after the
// screens that open it, so it covers them, and before the common dialogs.
eng::Node& BuildPanel_ChuanSongDongHua(eng::Node& canvas);
