// Looking up a dialog's or control's widgets by their fixed paths. A missing widget is a fault
// of the screen's layout: it throws with the path, which the hook guard logs.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Handles.h"
#include "engine/Node.h"

namespace uifind {

inline eng::Node& NodeAt(const eng::Node& root, std::string_view path) {
    eng::Node* n = root.Find(path);
    if (!n) throw std::runtime_error(root.name() + ": no widget at \"" + std::string(path) + "\"");
    return *n;
}

template <class T>
T& Need(const eng::Node& root, std::string_view path) {
    eng::Node& n = NodeAt(root, path);
    T* c = n.GetComponent<T>();
    if (!c) throw std::runtime_error(root.name() + ": the widget \"" + std::string(path) + "\" is of another kind");
    return *c;
}

template <class T>
eng::ComponentRef<T> Ref(const eng::Node& root, std::string_view path) {
    return eng::ComponentRef<T>(&Need<T>(root, path));
}

}  // namespace uifind
