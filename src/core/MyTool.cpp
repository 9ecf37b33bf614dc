#include "core/MyTool.h"

#include <climits>

int MyTool::RollDianOne(int minNum, int maxNum) {
    // maxNum + 1 would overflow at INT_MAX; the stream's upper bound is exclusive.
    const int upper = maxNum == INT_MAX ? INT_MAX : maxNum + 1;
    return eng::GameRandom().Range(minNum, upper);
}

float MyTool::RollDianOne(float minNum, float maxNum) { return eng::GameRandom().RangeF(minNum, maxNum); }
