// The battle's pooled templates: the combatant card and its pop-ups (floating text, skill
// banner, hurt/heal/buff image, shield badge). Each pop-up is a node with a Text that carries
// what it shows; the battle visuals give them their looks and animation.
#pragma once

namespace eng {
class Resources;
}

namespace fire {

// Registers every battle template that is not registered yet; a template registered by the
// visuals stays as it is.
void RegisterFireTemplates(eng::Resources& resources);

}  // namespace fire
