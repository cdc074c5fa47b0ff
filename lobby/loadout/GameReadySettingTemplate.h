#pragma once
// The children of the loadout panel that ZuUIL_GameReadySetting binds by
// name, laid out under its host's "UIL_GameReadySetting" object. The game-ready
// screen's panel carries the help button, the tournament screen's the close
// button.
#include "core/ui/ZuUITypes.h"

namespace pf {
class SceneObject;
}

void BuildGameReadySettingTemplate(pf::SceneObject& panel, ZuE_UI_SCENE host);
