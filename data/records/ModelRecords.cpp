#include "data/records/ModelRecords.h"

#include <cstdint>

#include "core/text/LocalizationDB.h"

namespace Duskwarden::Model {

std::string LeagueBorderExtension::GetName(LeagueBorder border) {
    return LocalizationDB::LoadText("Lobby_LUI/League/" + PfEnumTable(border).ToString(border));
}

std::int32_t Character::characterClass() const {
    const pf::JsonValue value = json.IsObject() ? json.Get("cls") : pf::JsonValue();
    if (!value.IsInteger()) return 0;
    std::int64_t code = 0;
    try {
        code = value.AsInt64();
    } catch (const pf::JsonException&) {
        return 0; // an unsigned number past the 64-bit range
    }
    return code < INT32_MIN || code > INT32_MAX ? 0 : static_cast<std::int32_t>(code);
}

ZuE_CharacterClass Character::GetCharacterClassType() const {
    const auto type = static_cast<ZuE_CharacterClass>(characterClass());
    return PfEnumTable(type).IsDefined(type) ? type : ZuE_CharacterClass::None;
}

} // namespace Duskwarden::Model
