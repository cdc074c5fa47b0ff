#include "lobby/loadout/ZuUIL_GameReadySetting.h"

#include "platform/engine/SceneObject.h"

void ZuUIL_GameReadySetting::Show(bool show) { gameObject()->SetActive(show); }
