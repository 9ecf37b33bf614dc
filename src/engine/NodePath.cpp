/*
 * Resolves slash-separated paths to nodes. Steps are peeled off the front of a string view, and
 * each is tried as an index before being compared with names. FindFromRoots settles the first step
 * against the root list and hands the rest to FindBelow; a name that matches nothing ends the
 * lookup with null.
 */
#include "engine/NodePath.h"

#include <charconv>

#include "engine/Node.h"

namespace eng {

namespace {

std::string_view NextStep(std::string_view& path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return step;
}

}  // namespace

std::optional<int> IndexStep(std::string_view step) {
    if (step.size() < 2 || step[0] != '#') return std::nullopt;
    int value = 0;
    const char* end = step.data() + step.size();
    auto [p, ec] = std::from_chars(step.data() + 1, end, value);
    // Parsing stops at the first non-digit, so "#2x" fails on p != end, while "#-1" parses and
    // fails the sign check. Both are then looked up as names.
    if (ec != std::errc() || p != end || value < 0) return std::nullopt;
    return value;
}

Node* FindBelow(Node& start, std::string_view path) {
    // Checked before the loop because NextStep leaves the same empty rest for "a/" as for "a".
    if (!path.empty() && path.back() == '/') return nullptr;
    Node* cur = &start;
    while (cur && !path.empty()) {
        const std::string_view step = NextStep(path);
        if (step.empty()) return nullptr;
        if (auto idx = IndexStep(step)) {
            cur = cur->GetChild(*idx);
        } else {
            Node* next = nullptr;
            for (const auto& ch : cur->children())
                if (ch->name() == step) {
                    next = ch.get();
                    break;
                }
            cur = next;
        }
    }
    return cur;
}

Node* FindFromRoots(const std::vector<Node*>& roots, std::string_view path) {
    const std::string_view first = NextStep(path);
    if (first.empty()) return nullptr;
    Node* top = nullptr;
    if (auto idx = IndexStep(first)) {
        if (*idx < static_cast<int>(roots.size())) top = roots[static_cast<std::size_t>(*idx)];
    } else {
        for (Node* r : roots)
            if (r && r->name() == first) {
                top = r;
                break;
            }
    }
    return top ? FindBelow(*top, path) : nullptr;
}

}  // namespace eng
