// The slot start and the whole-slot save. They drive the reader and the writer of every record
// owner (the player, the parts, the bag, the tasks, the spirits, the exploration points), so
// they sit above all of them; the live state they fill stays in core/CunDangManager.h.
#pragma once

#include <string>

class CunDangSlot {
public:
    // What a slot start came to. A refused start names the damaged file and leaves every file
    // of the slot, and the live state, as they were.
    struct SlotStartResult {
        bool ok = true;
        std::string file;     // the record file that could not be read ("" for a bad name)
        std::string message;  // the text to show the player
    };
    // Makes the slot current and reads its eight record files into the live state, creating
    // and writing whatever is missing; then hands the grants queued while reading to the parts
    // and the bag and repairs the "爪" and "肌腱" unlocks. A slot without a player file gets a
    // new level-6 game, built beside the slots and moved into place whole; what its folder held
    // is set aside as "<slot>.leftover-N", never merged. Temporaries left by killed writers go
    // first. Refused, before anything is read or written, when a record file exists but cannot
    // be read or the name is not one of the five slots; refused with the live state as it was
    // when a file cannot be written.
    static SlotStartResult LoadChuShiMessage(const std::string& cunDangName);
    // Writes the eight record files of the current slot through their owners, syncing the
    // folder once at the end. A failed write shows the "存档无法保存" dialog and throws; the
    // files not yet written keep their old content.
    static void SaveCunDang();

    CunDangSlot() = delete;
};
