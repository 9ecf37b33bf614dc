// The common controls as screens place them, each with the children its load reads.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

// A row of buttons, one per caption (each caption in the button's child "Text").
eng::Node& BuildcomButtonGroup(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                               const std::vector<std::string>& captions, int captionSize = 38);
// One toggle per label, side by side; single choice.
eng::Node& BuildcomToggle(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                          const std::vector<std::string>& labels);
// The same with any number switched on.
eng::Node& BuildcomToggle_duoxuan(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                                  const std::vector<std::string>& labels);
// A slider moving in whole steps, its caption "comText" to the right.
eng::Node& BuildcomSlider_widthText(eng::Node& parent, const std::string& name, float x, float y, float w, float h);
// A button group "comButtonGroup" over the panels "Image_content1".."Image_content5".
eng::Node& BuildcomTabPanel(eng::Node& parent, const std::string& name, float x, float y, float w, float h,
                            const std::vector<std::string>& captions);
eng::Node& BuildcomDropdown(eng::Node& parent, const std::string& name, float x, float y, float w, float h);
// The hidden record picker, with its row template.
eng::Node& BuildPanel_comRecordSelect(eng::Node& parent);
