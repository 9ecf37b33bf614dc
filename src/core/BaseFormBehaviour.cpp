/*
 * Fills and clears the containers of a screen and finds the screens beside it by name. Rows come
 * either from a template or from PoolMgr, and each way has its matching clear: destroy or push
 * back. Opening a screen is a FindForm followed by activation, so a failed search changes nothing.
 */
#include "core/BaseFormBehaviour.h"

#include <stdexcept>

#include "core/PoolMgr.h"
#include "engine/Engine.h"

namespace {

// Puts a spawned row at the container's position with scale 1, whatever its last use left.
void PlaceInContainer(eng::Node& row, eng::Node& container) {
    row.rect().localScale = {1.f, 1.f};
    row.SetWorldPosition(container.WorldPosition());
}

eng::Node* ChildNamed(const std::vector<std::unique_ptr<eng::Node>>& nodes, std::string_view name) {
    for (const auto& n : nodes) {
        if (n->name() == name) return n.get();
    }
    return nullptr;
}

}  // namespace

void BaseFormBehaviour::XiaoHuiAllChildObj(eng::Node& tranContent) {
    for (int i = tranContent.ChildCount() - 1; i >= 0; --i) eng::Destroy(tranContent.GetChild(i));
}

void BaseFormBehaviour::XiaoHuiAllChildObj_fromPool(eng::Node& tranContent) {
    PoolMgr& pool = PoolMgr::GetInstrance();
    // Counting down keeps the remaining indexes valid when a pushed child leaves the container.
    for (int i = tranContent.ChildCount() - 1; i >= 0; --i) {
        if (eng::Node* child = tranContent.GetChild(i)) pool.PushObj(*child);
    }
}

eng::Node& BaseFormBehaviour::CreateGameObj(const eng::Node& tempObj, eng::Node& parentContent) {
    eng::Node& row = eng::Instantiate(tempObj, &parentContent, true);
    PlaceInContainer(row, parentContent);
    return row;
}

eng::Node& BaseFormBehaviour::CreateGameObj_fromPool(std::string_view path, eng::Node& parentContent) {
    eng::Node& row = PoolMgr::GetInstrance().GetObj(path);
    // The row is attached first and placed afterwards, so the reparenting cannot undo its position
    // and scale.
    row.SetParent(&parentContent, false);
    PlaceInContainer(row, parentContent);
    return row;
}

eng::Node* BaseFormBehaviour::FindForm(std::string_view formName) const {
    // Under a parent only its children are searched; the scene roots are not tried even when the
    // name is not found there.
    if (const eng::Node* parent = node().parent()) return ChildNamed(parent->children(), formName);
    // A screen at the top of its scene has the other top-level nodes for siblings.
    eng::Engine& e = eng::Engine::Current();
    eng::Node* form = e.ActiveScene().FindRoot(formName);
    return form ? form : e.PersistentScene().FindRoot(formName);
}

eng::Node* BaseFormBehaviour::OpenAndGetForm(std::string_view formName) {
    eng::Node* form = FindForm(formName);
    if (form) form->SetActive(true);
    return form;
}

void BaseFormBehaviour::FailOpen(std::string_view formName, std::string_view why) const {
    // The pointer is tested because the message must also be built for a screen without a node.
    const eng::Node* self = nodePtr();
    throw std::runtime_error("OpenAndGetFormClass(\"" + std::string(formName) + "\") from " +
                             (self ? self->Path() : std::string("a detached screen")) + ": " + std::string(why));
}
