/*
 * Reads and builds signature entries that live as raw JSON: an accessor looks its key up in json
 * when called, and Make writes the same four keys. IntField does the reading and turns unusable
 * input into an empty value.
 */
#include <limits>

#include "data/records/ModelRecords.h"
#include "platform/lib/Exceptions.h"

namespace Duskwarden::Model {

namespace {

std::optional<std::int32_t> IntField(const pf::JsonValue& record, const char* key) {
    if (!record.IsObject()) return std::nullopt;
    const pf::JsonValue value = record.Get(key);
    if (!value.IsNumber() || !value.IsInteger()) return std::nullopt;
    try {
        const std::int64_t wide = value.AsInt64();
        // Checked while still 64 bits wide: 2147483648 is one above the limit and gives nothing,
        // where the cast alone would change its value.
        if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(wide);
    } catch (const pf::JsonException&) {
        // A failed conversion counts as an absent field, so the accessors do not pass this
        // exception on.
        return std::nullopt;
    }
}

} // namespace

std::optional<std::int32_t> CharacterSignature::characterClass() const { return IntField(json, "characterClass"); }
std::optional<std::int32_t> CharacterSignature::state() const { return IntField(json, "state"); }
std::optional<std::int32_t> CharacterSignature::type() const { return IntField(json, "type"); }
// Unlike the other three, the level has no empty state: an unreadable one and a stored 0 both give
// 0.
std::int32_t CharacterSignature::level() const { return IntField(json, "level").value_or(0); }

CharacterSignature CharacterSignature::Make(std::int32_t characterClass, std::int32_t state, std::int32_t type,
                                            std::int32_t level) {
    CharacterSignature made;
    made.json = pf::JsonValue::Object();
    made.json.Set("characterClass", pf::JsonValue::From(characterClass));
    made.json.Set("state", pf::JsonValue::From(state));
    made.json.Set("type", pf::JsonValue::From(type));
    made.json.Set("level", pf::JsonValue::From(level));
    return made;
}

} // namespace Duskwarden::Model
