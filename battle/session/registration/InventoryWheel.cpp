#include "battle/session/hud/EquipmentSlotType.h"
#include "battle/session/hud/LabelEffector.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/hud/MiniMapDesc.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "platform/engine/TypeRegistry.h"

// The small widgets the battle, spectator and result screens put together:
// the floating texts, the mastery badge's particles, the map's note and the
// equipment slot marker. The ring itself and the badge are registered with
// the inventory slots and the status bars.
void RegisterInventoryWheel() {
    pf::TypeRegistry::Register<LabelEffector, pf::ScriptBehaviour>("LabelEffector");
    pf::TypeRegistry::Register<LabelEffectorEntry, pf::ScriptBehaviour>("LabelEffectorEntry");
    pf::TypeRegistry::Register<MasteryEffect, pf::ScriptBehaviour>("MasteryEffect");
    pf::TypeRegistry::Register<MiniMapDesc, pf::ScriptBehaviour>("MiniMapDesc");
    pf::TypeRegistry::Register<EquipmentSlotType, pf::ScriptBehaviour>("EquipmentSlotType");
}
