// The steps of a file replace that the file layer's parts share (Files.cpp, FilesTogether.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Files.h"

namespace eng::filesdetail {

// Writes `bytes` to a new temporary beside `target` (its name goes to `temp`), synced unless
// told not to; on failure it is gone.
bool WriteSyncedTemp(const std::filesystem::path& target, std::string_view bytes, std::filesystem::path& temp,
                     std::string& why, bool sync = true);
// Writes `bytes` to the new file `path` itself, synced; fails when something is there.
bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes, std::string& why);
// Whether `temp` is exactly a name TempSibling gives `target`: ".<target>.tmp-<pid>-<n>".
bool IsTempOf(std::string_view temp, std::string_view target);
// Renames `temp` over `target` (a Replace step for the crash tests); the folder is not synced.
bool ReplaceWith(const std::filesystem::path& temp, const std::filesystem::path& target, std::string& why);
// Syncs the folder now, or at the end of the running SyncBatch.
void SyncFolder(const std::filesystem::path& dir);
// False when a test makes this step fail (or the test ends the process there).
bool Allowed(Files::Step step, const std::filesystem::path& target);

}  // namespace eng::filesdetail
