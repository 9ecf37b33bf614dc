// The pieces of the slot start shared by reading a slot and creating one.
#pragma once

#include <string>

#include "core/CunDangManager.h"

namespace slotstart {

using Result = CunDangManager::SlotStartResult;

inline Result Fail(std::string file, std::string message) { return {false, std::move(file), std::move(message)}; }

// Makes the slot current and runs the eight readers, the grants and the unlock repair. A
// failed write or read ends it with a result that names the file.
Result ReadIntoLiveState(const std::string& slot);

// Builds a new game for a slot without a player file in a folder beside the data, then moves
// it into place in one rename: a crash leaves either no slot or a whole one. What the slot
// folder held before is set aside, never merged.
Result CreateSlot(const std::string& slot);

}  // namespace slotstart
