#pragma once
// What the avatar room's interaction spots (features_codex) are to the
// interaction test of the developers' test scenes: the room sits above the
// settings, so the application plays this role.
#include "data/tables/CosmeticCatalogues.h"
#include "platform/engine/Vector.h"

namespace pf {
class Component;
class SceneObject;
} // namespace pf

namespace dw {

class SettingsRoomInteractions {
public:
    virtual ~SettingsRoomInteractions() = default;
    // The behaviour of that interact type added to the spot's object, placed
    // at position; none for a type without one.
    virtual pf::Component* AddInteraction(pf::SceneObject& object, Duskwarden::Model::InteractType type,
                                          pf::Vector2 position) = 0;
};

} // namespace dw
