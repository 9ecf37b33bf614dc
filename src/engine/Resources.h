// Templates by resource path ("Prefabs/Main/one_obj_prefab"). A template is built the first time
// it is asked for and kept outside every running scene, so its hooks never run; copies are made
// with Engine::Instantiate.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

namespace eng {

// Fills the template's top node, which is already named after the last step of the path.
using TemplateBuilder = std::function<void(Node& root)>;

class Resources {
public:
    // A later registration of the same path replaces the earlier one (and its built template).
    void Register(std::string path, TemplateBuilder builder);
    bool Has(std::string_view path) const;
    std::vector<std::string> Paths() const;
    // The template; an unknown path or a failing builder throws std::runtime_error.
    Node& Load(std::string_view path);

private:
    std::map<std::string, TemplateBuilder, std::less<>> builders_;
    std::map<std::string, NodeRef, std::less<>> loaded_;
    Scene templates_{"(resources)"};
};

}  // namespace eng
