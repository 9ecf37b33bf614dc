/*
 * Owns a scene's top-level nodes and links each one to the scene before Lifecycle is told of it.
 */
#include "engine/Scene.h"

#include <stdexcept>

#include "engine/Lifecycle.h"

namespace eng {

Scene::~Scene() { roots_.clear(); }

Node& Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Node>(std::move(name))); }

Node& Scene::AddRoot(std::unique_ptr<Node> node) {
    if (!node) throw std::invalid_argument("AddRoot: no node given");
    // Taken before the move below empties `node`; the node itself stays at the same address.
    Node& ref = *node;
    node->parent_ = nullptr;
    node->scene_ = this;
    roots_.push_back(std::move(node));
    Lifecycle::TreeChanged();
    Lifecycle::RefreshSubtree(ref);
    return ref;
}

Node* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : roots_)
        if (r->name() == name) return r.get();
    return nullptr;
}

}  // namespace eng
