// The region-style list row of the main scene, "Prefabs/Main/one_area_prefab": a button whose
// label is the child "comText". Screens that pool it register it through here, once per engine.
#pragma once

inline constexpr const char* kOneAreaPrefab = "Prefabs/Main/one_area_prefab";

void RegisterOne_area_prefab();
