// The HUD's inventory ring and command buttons: their component types.
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/ButtonCoolDownControl.h"
#include "battle/session/skills/SkillButton.h"
#include "platform/engine/TypeRegistry.h"

// Each type goes in under its own class name with no base type given, and no methods or templates
// are bound with it.
void RegisterHudCommands() {
    pf::TypeRegistry::Register<SkillButton>("SkillButton");
    pf::TypeRegistry::Register<ButtonCoolDownControl>("ButtonCoolDownControl");
    pf::TypeRegistry::Register<InventoryRotate>("InventoryRotate");
}
