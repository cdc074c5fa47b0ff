/*
 * Turns a playable class into its number or into a text database key that LocalizationDB::Dynamic
 * looks up.
 */
#include "core/config/CharacterClassExtension.h"

#include "core/text/LocalizationDB.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"

namespace Duskwarden::Model {

std::int32_t CharacterClassExtension::GetCode(ZuE_CharacterClass characterClass) {
    // An undefined value gives the same 0 as None, so callers cannot tell the two apart.
    return PfEnumTable(characterClass).IsDefined(characterClass) ? static_cast<std::int32_t>(characterClass) : 0;
}

std::string CharacterClassExtension::GetName(ZuE_CharacterClass characterClass) {
    // Padded to three digits: 7 asks for "Character/Name/007". The number skips GetCode's check,
    // so an undefined value still forms a key.
    return LocalizationDB::Dynamic(pf::Format("Character/Name/{0:000}", static_cast<std::int32_t>(characterClass)));
}

std::string CharacterClassExtension::GetInvalidStartSetAlert(ZuE_CharacterClass characterClass) {
    if (characterClass != ZuE_CharacterClass::Vivodu && characterClass != ZuE_CharacterClass::Cathy) return {};
    return LocalizationDB::Dynamic("YV_RENEWAL_START_ITEM_EXCEPTION_" +
                                   pf::ToUpperInvariant(PfEnumTable(characterClass).ToString(characterClass)));
}

} // namespace Duskwarden::Model
