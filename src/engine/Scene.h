// A scene: the top-level nodes of one screenful of game, built by a named builder. The engine
// keeps the running scene, the persistent set that survives scene changes, and the resource
// templates (a scene that never runs).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace eng {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Whether the scene runs: its nodes get hooks, are drawn and take pointer presses.
    bool live() const { return live_; }

    Node& CreateRoot(std::string name);
    Node& AddRoot(std::unique_ptr<Node> node);
    // The first top-level node of that name, or null.
    Node* FindRoot(std::string_view name) const;
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }

private:
    friend class Node;
    friend class Engine;

    std::string name_;
    bool live_ = false;
    std::vector<std::unique_ptr<Node>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// A background scene load. While allowSceneActivation is false nothing of the new scene is
// built; once it is set the switch happens at the end of that frame.
struct AsyncOperation {
    std::string sceneName;
    bool allowSceneActivation = true;
    bool isDone = false;
    bool failed = false;       // the name is not registered; nothing will happen
    bool superseded = false;   // another load was asked before this one switched
    float progress = 0.f;      // 0.9 while held, 1 when done
};

}  // namespace eng
