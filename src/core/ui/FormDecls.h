// What the header of a screen or control needs: the form base, node handles, callbacks and texts,
// and the widgets it keeps by pointer, declared only; its .cpp includes the ones it uses.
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
