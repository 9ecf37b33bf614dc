// The help pages of the world map: fixed explanations, the part passives of the skill
// catalogue and the bosses of every dungeon, each page one rich text for the map's
// information box.
#pragma once

#include <string>

#include "engine/Node.h"

namespace helppages {

// The whole page of that title in its grey wrapper; an unknown title gives the empty wrapper.
std::string GetPageText(const std::string& showTitle);
// The title line of one dungeon and its boss groups ("首领" and "元帅") wave by wave; a key
// that names no stage gives an empty text.
std::string GetFuBenBossMsgByName(const std::string& fName);
// Fills and shows the map's information box ("showTitle", "Image_close", "comScrollText"
// below it) with one page; its close button hides the box again.
void LoadOtherMsg(eng::Node& tran_msg, const std::string& showTitle);

}  // namespace helppages
