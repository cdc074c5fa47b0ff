#pragma once
// Helpers on the playable classes. They live in the core because the sound
// system needs the class codes too; the data model and the screens use this
// one definition.
#include <cstdint>
#include <string>

#include "core/config/ModelEnums.h"

namespace Duskwarden::Model {

class CharacterClassExtension {
public:
    CharacterClassExtension() = delete;
    // The class's number when it is a defined class, else 0.
    static std::int32_t GetCode(ZuE_CharacterClass characterClass);
    // The text of "Character/Name/{0:000}" (the key itself when missing).
    static std::string GetName(ZuE_CharacterClass characterClass);
    // For Vivodu and Cathy the text of "YV_RENEWAL_START_ITEM_EXCEPTION_"
    // and the class name upper-cased (the key itself when missing); empty
    // for every other class. The starting-set screens show it when the set
    // cannot be used.
    static std::string GetInvalidStartSetAlert(ZuE_CharacterClass characterClass);
};

} // namespace Duskwarden::Model
