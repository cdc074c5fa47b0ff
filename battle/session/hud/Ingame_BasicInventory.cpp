#include "battle/session/hud/Ingame_Basic.h"

void Ingame_Basic::BuildInventoryWidgets(pf::SceneObject& /*root*/) {}
