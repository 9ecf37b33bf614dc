// The part row of the main scene, "Prefabs/Main/one_bujian_prefab": a button with the part type
// in the label "Text_up" and the fused part in "Text_down". Screens that pool it register it
// through here, once per engine.
#pragma once

inline constexpr const char* kOneBuJianPrefab = "Prefabs/Main/one_bujian_prefab";

void RegisterOne_bujian_prefab();
