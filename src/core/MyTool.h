// The game's static utilities. Random rolls run on the engine's seeded game stream.
#pragma once

#include "engine/Random.h"

class MyTool {
public:
    // A random integer from minNum to maxNum, both included.
    static int RollDianOne(int minNum, int maxNum);
    // A random float from minNum to maxNum, both included.
    static float RollDianOne(float minNum, float maxNum);
};
