// Identifiers of saved records: version-4 GUID text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx",
// lower case, y one of 8 9 a b). The bits come from the seeded game stream, so a run with a
// given seed hands out the same identifiers again.
#pragma once

#include <string>
#include <string_view>

namespace eng {

std::string NewGuid();

// True for the hyphenated 36-character form with the version-4 and variant bits (either case).
bool IsGuidText(std::string_view text);

}  // namespace eng
