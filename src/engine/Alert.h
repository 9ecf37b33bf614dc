// A message the player reads before the game goes on or ends, for a failure met before the
// game's screens exist. The words are the caller's.
#pragma once

#include <string>

namespace eng {

struct AlertText {
    std::string title;   // of the window
    std::string text;    // "\n" breaks a line; long lines wrap
    std::string button;  // the label of its one button
};

// Shows the alert and returns once the player has closed it. It is drawn with the game's font
// (`fontPath`, or the system's CJK font when empty) in a window of its own, so every script of
// the text reads; only where no font loads is it the system's message box, whose fonts may lack
// the glyphs. False when no display can show it.
bool ShowAlert(const AlertText& alert, const std::string& fontPath);

}  // namespace eng
