#pragma once
// One avatar slot of the room: the avatar's row, the lab it stands in and
// its walking character. A slot is made once per avatar code and reused; its
// lab number is 0 once the avatar was taken out.
#include <cstdint>

#include "data/tables/CosmeticCatalogues.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace pf {
class SceneObject;
}
class SDCharacter;

class AvatarInfo {
public:
    AvatarInfo() = default;
    AvatarInfo(std::int64_t labNum, const AvatarType& avatar, pf::Transform* transform, SDCharacter* character,
               bool foundResource);

    std::int64_t labNum = 0;
    AvatarType avatar;
    pf::Ref<pf::Transform> transform;
    pf::Ref<SDCharacter> character;
    bool foundResource = false;

    // The slot's object; none once it is gone.
    pf::SceneObject* gameObject() const;
    // In the lab: its number matches and the slot shows.
    bool IsIn(std::int64_t lab) const;
    void Clear() { labNum = 0; }
};
