// Pointer presses: the top-most pointer target under a point gets the click. Targets are nodes
// with an enabled Selectable and blocking panels (Node::blocksPointer), which take the press
// and do nothing with it, so nothing under an open dialog is reached.
#pragma once

#include <vector>

#include "engine/Handles.h"

namespace eng {

class Node;
class Selectable;

struct PointerHit {
    Node* node = nullptr;
    Selectable* target = nullptr;  // null on a blocking panel
};

class PointerRouter {
public:
    // Among `roots` (in drawing order, so later ones lie on top).
    static PointerHit HitTest(const std::vector<Node*>& roots, float x, float y);

    void Press(const std::vector<Node*>& roots, float x, float y);
    // A click when released over the node that was pressed and it takes clicks.
    PointerHit Release(const std::vector<Node*>& roots, float x, float y);
    // A press and a release at once.
    PointerHit Click(const std::vector<Node*>& roots, float x, float y);
    // Forgets the press, so its release clicks nothing (a drag began from it).
    void CancelPress() { pressed_.Reset(); }

private:
    NodeRef pressed_;
};

}  // namespace eng
