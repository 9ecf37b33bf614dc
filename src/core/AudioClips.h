// The game's sounds when no clip file is given: a short tone of its own for each effect and a
// calm repeating chord progression for each music clip.
#pragma once

#include <string>

#include "engine/Audio.h"

// The made clip of a name; an unknown name gets a plain short beep.
eng::AudioClip MakeClipSound(const std::string& name);
// Makes the clip available to the audio back end: a file of that name in the assets folder,
// else the made clip.
void EnsureClipSound(const std::string& name);
