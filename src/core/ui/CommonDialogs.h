// The common dialogs as a scene places them: each one a hidden node named after its class,
// built with the widget paths its load looks up. A scene whose screens open dialogs calls
// PlaceCommonDialogs on the parent of its screens after placing them, so the dialogs are the
// screens' siblings and are drawn over them (the toast over every other dialog).
#pragma once

#include "engine/Node.h"

// Every dialog below, in drawing order, all hidden.
void PlaceCommonDialogs(eng::Node& parent);

eng::Node& BuildPanel_sureForm(eng::Node& parent);
eng::Node& BuildPanel_showMessage(eng::Node& parent);
eng::Node& BuildPanel_showMessage_more(eng::Node& parent);
eng::Node& BuildPanel_CountSet(eng::Node& parent);
eng::Node& BuildPanel_GetInputMsg(eng::Node& parent);
eng::Node& BuildPanel_showTempMsg(eng::Node& parent);
// The floating-message queue with its row template (kept under an inactive "Templates").
eng::Node& BuildScreenObject_ShowTempMsg(eng::Node& parent);
eng::Node& BuildImage_Waring(eng::Node& parent);
