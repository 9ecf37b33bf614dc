// The hub's screens that the fight scenes borrow. The fight and run screens sit in folders
// below this one and cannot name these screens, so each placement also installs the hooks
// through which they open them.
#pragma once

#include "engine/Node.h"

// Scene "Fire": the single-item picker behind the battle's scroll button, and the read-only
// item detail its rows open over it.
void PlaceBorrowedFireScreens(eng::Node& canvas);
// Scene "Fire_TanSuo": the follower sheet that the settlement's monsters open read-only, and
// the single-item picker behind the run screen's potion button, beside its item detail.
void PlaceBorrowedTanSuoScreens(eng::Node& canvas);
