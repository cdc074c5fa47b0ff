#pragma once
// Marks an equipment slot of a character panel with the kind of equipment it
// shows; the panels read it to place each worn item.
#include "core/config/ModelEnums.h"
#include "platform/engine/ScriptBehaviour.h"

class EquipmentSlotType : public pf::ScriptBehaviour {
public:
    Duskwarden::Model::ItemType SlotType = Duskwarden::Model::ItemType::NONE;
};
