// Paths that also address children by index, for rows whose names repeat: each step is a name
// (first child of that name) or "#N", the child at index N.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace eng {

class Node;

// The index of a "#N" step; nullopt for a name step.
std::optional<int> IndexStep(std::string_view step);
// Walks `path` below `start`; an empty path gives `start`.
Node* FindBelow(Node& start, std::string_view path);
// The first step picks a top-level node of `roots` (by name or "#N"), the rest walk below it.
Node* FindFromRoots(const std::vector<Node*>& roots, std::string_view path);

}  // namespace eng
