// The sign a player gets when a save cannot be written: the information dialog of the running
// scene, naming the file and the reason. Without an engine or a dialog only the log has it.
#pragma once

#include <string>

// `partlyReplaced`: some files of the save are new on disk already, and the rest follow at the
// next save or the slot's next start; otherwise the old files are as they were.
void ShowSaveFailedDialog(const std::string& path, const std::string& why, bool partlyReplaced = false);

// The dialog's text, for the start of a slot that cannot be created as well.
std::string SaveFailedText(const std::string& path, const std::string& why, bool partlyReplaced = false);
