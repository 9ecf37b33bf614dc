// The automatic-exploration control of the run screen: while switched on it counts down and
// starts the next fight by itself; pressing it switches the setting and saves it.
#pragma once

#include "engine/Component.h"
#include "engine/Handles.h"

namespace eng {
class Text;
}
class Panel_TanSuo;

class Image_autoTanSuo : public eng::Component {
    ENG_COMPONENT(Image_autoTanSuo)

public:
    static constexpr const char* kKaiQi = "开启";
    static constexpr const char* kGuanBi = "关闭";

    Image_autoTanSuo() = default;
    Image_autoTanSuo(const Image_autoTanSuo& other) : Component(other), totNum(other.totNum) {}

    int totNum = 4;
    float time_daojishi = 0.f;
    int currDaoJiShi = 0;
    bool isKaiQiDaoJiShi = false;
    eng::ComponentRef<Panel_TanSuo> class_tansuo;

    eng::ComponentRef<eng::Text> text_content;
    eng::NodeRef tran_num;
    eng::ComponentRef<eng::Text> text_num;

    void LoadDaoJiShiMessage(Panel_TanSuo& tansuo);
    void LoadNameShow();
    // The control's own button: switches the setting between "开启" and "关闭".
    void QieHuan();

    // Whether the player's setting asks for automatic exploration.
    static bool IsKaiQi();

protected:
    void Update(float dt) override;

private:
    bool bound_ = false;
};
