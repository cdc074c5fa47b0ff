#include "battle/session/hud/Ingame_Basic.h"

void Ingame_Basic::BuildStatusWidgets(pf::SceneObject& /*root*/) {}
