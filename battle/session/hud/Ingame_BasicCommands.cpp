#include "battle/session/hud/Ingame_Basic.h"

void Ingame_Basic::BuildCommandWidgets(pf::SceneObject& /*root*/) {}
