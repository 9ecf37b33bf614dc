// The battle's pooled templates: the combatant card and its pop-ups (floating text, skill
// banner, hurt/heal/buff image, shield badge). Each marker has one Text that carries what it
// shows and its marker component for placing and rising.
#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace eng {
class Resources;
}

namespace fire {

// The combatant card's size, and the distance from one card's top to the next one's in a side
// list (the lunge places a card by the same pitch).
inline constexpr float kCardWidth = 408.f;
inline constexpr float kCardHeight = 210.f;
inline constexpr float kCardPitch = 220.f;

// A bar without a handle that the player cannot drag: the fill grows from the left edge with
// the value (0 to 100).
eng::Node& Bar(eng::Node& parent, const char* name, float x, float y, float w, float h, eng::Color fill);

// Registers every battle template that is not registered yet; a template registered by the
// visuals stays as it is.
void RegisterFireTemplates(eng::Resources& resources);

}  // namespace fire
