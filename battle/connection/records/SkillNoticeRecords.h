#pragma once
// Params of the solo receiver's notices that the data model's records do
// not read as the receiver needs them.
//
// Decided:
// - "characterAbilityUpdated" is read with each part optional: a part the
//   server left out must leave the player's values as they are, and the data
//   model's record cannot tell a missing part from one of zeros.
#include <cstdint>
#include <optional>

#include "core/config/ModelEnums.h"
#include "data/model/CharacterAbility.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// "characterAbilityUpdated", under the keys of CharacterAbilityUpdated.
struct CharacterAbilityUpdateNoti {
    std::optional<CharacterAbility> characterAbility;       // "setCharacterAbility": values to set
    std::optional<CharacterStatUpdate> characterStatUpdate; // "setCharacterStatUpdate": amounts to add
};
PF_JSON_FIELDS(CharacterAbilityUpdateNoti, PF_JSON_KEY(characterAbility, "setCharacterAbility"),
               PF_JSON_KEY(characterStatUpdate, "setCharacterStatUpdate"));

} // namespace Duskwarden::Model
