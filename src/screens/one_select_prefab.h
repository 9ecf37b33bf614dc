// The choosing row of the main-scene pickers, "Prefabs/Main/one_select_prefab": the row itself a
// button, a caption "comText", and the choose button "Image_doSelect".
#pragma once

inline constexpr const char* kOneSelectPrefab = "Prefabs/Main/one_select_prefab";

// Registers the row once per engine; a screen that registered its own look first keeps it.
void RegisterOne_select_prefab();
