// The plain list row of the main scene, "Prefabs/Main/one_obj_prefab": a button whose label is
// the child "comText". Screens that pool it register it through here, once per engine.
#pragma once

inline constexpr const char* kOneObjPrefab = "Prefabs/Main/one_obj_prefab";

void RegisterOne_obj_prefab();
