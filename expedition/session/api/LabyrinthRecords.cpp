/*
 * Gives a new ranking line its owner's nickname and reads worn items entry by entry, so one
 * unusable entry costs only itself.
 */
#include "expedition/session/api/LabyrinthRecords.h"

#include <limits>

#include "data/player/ZuPlayerInfo.h"

LabyrinthRankInfoSimple::LabyrinthRankInfoSimple() {
    // Without a player or a user the nickname stays empty, so lines can be built before sign-in.
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (player && player->p_user()) nickName = player->p_user()->nickname;
}

// --- worn items read as far as they go ---
void EquipItemsConverter::Read(pf::JsonReader& reader, Map& value) {
    value.clear();
    if (reader.Type() != pf::JsonType::Object) {
        reader.Skip();
        return;
    }
    reader.ReadObject([&value](std::string_view key, pf::JsonReader& member) {
        const auto slot = PfEnumTable(Duskwarden::Model::ItemType{}).TryParse(key, true);
        if (!slot || member.Type() != pf::JsonType::Number || !member.NumberIsInteger()) {
            // The value must still be consumed, or the reader would not stand at the next member.
            member.Skip();
            return;
        }
        const std::int64_t code = member.ReadInt64(std::numeric_limits<std::int64_t>::min(),
                                                   std::numeric_limits<std::int64_t>::max(), "Int64");
        // No Skip is needed, as ReadInt64 has consumed the value; 2147483648, for example, is
        // dropped instead of wrapping.
        if (code < std::numeric_limits<std::int32_t>::min() || code > std::numeric_limits<std::int32_t>::max()) return;
        value[*slot] = static_cast<std::int32_t>(code);
    });
}

void EquipItemsConverter::Write(pf::JsonWriter& writer, const Map& value) { pf::JsonWrite(writer, value); }
