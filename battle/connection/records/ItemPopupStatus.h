#pragma once
// The hand-shake between the item popup and the facade: the popup sets CALL
// when it asks for an item action, the facade answers SUCCESS or FAILED,
// or OPENED when more found items remain in the popup's hand. PopupType
// chooses the popup's buttons.
#include <cstdint>

#include "platform/lib/EnumTable.h"

PF_ENUM(ItemPopupStatus, std::int32_t, (NONE, 0), (OPENED, 1), (CALL, 2), (SUCCESS, 3), (FAILED, 4));
PF_ENUM(PopupType, std::int32_t, (NONE, 0), (FindItem, 1), (FindMultipleItem, 2), (Inventory, 3),
        // --- the team box and the character panel's equipment ---
        (TeamInventory, 4), (CharacterEquipment, 5));
