#pragma once
// Marks a place of the battle map; its button's property object carries the
// option text and numbers the place's click handler reads.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/base/ButtonProperty.h"

class IngameMapPlace : public pf::ScriptBehaviour {
public:
    pf::Ref<ButtonProperty> property;
};
