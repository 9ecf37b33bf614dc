// The battle's pooled templates: the combatant card and its pop-ups (floating text, skill
// banner, hurt/heal/buff image, shield badge). Each marker has one Text that carries what it
// shows and its marker component for placing and rising.
#pragma once

namespace eng {
class Resources;
}

namespace fire {

// Registers every battle template that is not registered yet; a template registered by the
// visuals stays as it is.
void RegisterFireTemplates(eng::Resources& resources);

}  // namespace fire
