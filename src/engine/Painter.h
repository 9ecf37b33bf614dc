// Paints the active tree through a renderer: nodes in child order, parents under their
// children, each enabled Graphic of a node in component order.
#pragma once

#include <vector>

#include "engine/Renderer.h"

namespace eng {

class Node;

void PaintTree(const std::vector<Node*>& roots, Renderer& r);

}  // namespace eng
