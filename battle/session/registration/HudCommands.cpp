// The HUD's inventory slots and command panels: their component types, and
// the slots of the facade that lead to them.
#include <string>

#include "battle/facade/IngameSocketHooks.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/ButtonCoolDownControl.h"
#include "battle/session/skills/SkillButton.h"
#include "platform/engine/TypeRegistry.h"

void RegisterHudCommands() {
    pf::TypeRegistry::Register<SkillButton>("SkillButton");
    pf::TypeRegistry::Register<ButtonCoolDownControl>("ButtonCoolDownControl");
    pf::TypeRegistry::Register<InventoryRotate>("InventoryRotate");

    // --- Ingame_Basic ---
    auto& socket = dw::IngameSocketHooks::Get();
    socket.activeSearchCollider = [](bool active) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ActiveSearchCollider(active);
    };
    socket.hudStartItemChangeButton = [](bool active) {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->SetActiveStartItemChangeButton(active);
    };
}
