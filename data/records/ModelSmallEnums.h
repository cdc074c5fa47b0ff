#pragma once
// Small enumerations of the data model that records, popups and logs share.
// They carry no functions: their values are stored in records and client
// tables and travel as numbers in JSON, and what they mean is decided by their
// users. Those marked "shared with the server" are read and written by no
// code of the client.
#include <cstdint>

#include "core/ui/PopupStyles.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

// The kind of a killer in a battle history.
PF_ENUM(UnitType, std::int32_t, (NONE, 0), (CHARACTER, 1), (MONSTER, 2), (EVENT_OBJECT, 3));

// The colour class of a fragment of the battle log; each class has its own
// colour tag.
PF_ENUM(ColorType, std::int32_t, (Normal, 0), (UserNickname, 1), (CharacterSkillName, 2), (ItemSkillName, 3),
        (MonsterName, 4), (Noun, 5));

// Whether a goods or product picture is an atlas sprite or a texture.
PF_ENUM(ArtResourceType, std::int32_t, (Sprite, 0), (Texture, 1));

// PopupButtonStyle and PopupTitleType are in core/ui/PopupStyles.h, where
// the popup (ui) reaches them too.

// Shared with the server.
PF_ENUM(AssetBundleName, std::int32_t, (NONE, 0), (SOUND, 1), (FIELD, 2), (CHARACTER, 3), (EFFECT, 4), (ITEMICON, 5),
        (MONSTER, 6), (MINIMAP, 7));
PF_ENUM(InputType, std::int32_t, (Title, 0), (Platform, 1), (Address, 2), (Language, 3), (Concept, 4));
PF_ENUM(Reward, std::int32_t, (None, 0), (Gem, 1));
PF_ENUM(OpenType, std::int32_t, (Public, 0), (Private, 1));
// There is no 0: a record field of this type that the JSON lacks holds 0,
// which is no declared value.
PF_ENUM(Language, std::int32_t, (ko, 1), (ja, 2), (zh_CN, 3), (zh_TW, 4), (en, 5), (th, 6), (vi, 7), (etc, 8));

} // namespace Duskwarden::Model
