/*
 * Builds templates on first request and hands out the same node afterwards. Register stores a
 * builder under a path, and Load runs it on a fresh root in templates_, then remembers the node in
 * loaded_. Registering a path again frees its built template, so references from earlier Load
 * calls to it must not be used after that.
 */
#include "engine/Resources.h"

#include <stdexcept>

namespace eng {

namespace {

// "Prefabs/Main/one_obj_prefab" gives "one_obj_prefab"; a path without a slash is returned whole.
std::string LastStep(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Resources::Register(std::string path, TemplateBuilder builder) {
    if (auto it = loaded_.find(path); it != loaded_.end()) {
        if (Node* old = it->second.get()) old->Detach();  // the detached template is freed here
        loaded_.erase(it);
    }
    builders_[std::move(path)] = std::move(builder);
}

bool Resources::Has(std::string_view path) const { return builders_.find(path) != builders_.end(); }

std::vector<std::string> Resources::Paths() const {
    std::vector<std::string> out;
    for (const auto& [p, b] : builders_) out.push_back(p);
    return out;
}

Node& Resources::Load(std::string_view path) {
    if (auto it = loaded_.find(path); it != loaded_.end() && it->second) return *it->second;
    auto b = builders_.find(path);
    if (b == builders_.end() || !b->second)
        throw std::runtime_error("Resources.Load: no resource at path \"" + std::string(path) + "\"");
    Node& root = templates_.CreateRoot(LastStep(path));
    try {
        b->second(root);
    } catch (...) {
        // The half-filled root is removed and nothing is recorded, so a later Load runs the
        // builder afresh.
        root.Detach();
        throw;
    }
    loaded_[std::string(path)] = NodeRef(root);
    return root;
}

}  // namespace eng
