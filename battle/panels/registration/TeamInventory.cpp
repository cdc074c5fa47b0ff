/*
 * Registers the team inventory and its entry under their class names, and binds the entry's click
 * handler by name.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/TeamInventory.h"
#include "platform/engine/TypeRegistry.h"

void RegisterTeamInventory() {
    pf::TypeRegistry::Register<TeamInventoryEntry>("TeamInventoryEntry")
        .Method("OnClickItem", &TeamInventoryEntry::OnClickItem);
    pf::TypeRegistry::Register<TeamInventory>("TeamInventory");
}
