// What a screen's header needs: the form base, node handles, callbacks and texts, and the
// widgets a screen keeps by pointer, declared only; the screen's .cpp includes the ones it uses.
#pragma once

#include <functional>
#include <string>

#include "core/BaseFormBehaviour.h"
#include "engine/Handles.h"

namespace eng {
class Button;
class Image;
class InputField;
class ScrollRect;
class Slider;
class Text;
class Toggle;
}  // namespace eng
class comButtonGroup;
class comScrollText;
class comSlider_widthText;
class comToggle;
