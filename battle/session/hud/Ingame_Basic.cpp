#include "battle/session/hud/Ingame_Basic.h"

#include "platform/engine/SceneObject.h"

void Ingame_Basic::BuildTemplate(pf::SceneObject& root) {
    BuildStatusWidgets(root);
    BuildInventoryWidgets(root);
    BuildCommandWidgets(root);
}
