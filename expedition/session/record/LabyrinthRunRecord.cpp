/*
 * Answers questions about a stored run from the JSON text in run.data. The getters take the record
 * from p_pveGameData, which returns the cached record or has DeserializePvEGameData build it. A
 * failed parse caches nothing, so the next getter call parses and logs again.
 */
#include "expedition/session/record/LabyrinthRunRecord.h"

#include <optional>
#include <string_view>
#include <utility>

#include "core/log/ZuLogger.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"

using Duskwarden::Model::LabyrinthData;
using Duskwarden::Model::ZuPvEGameData;

namespace {

// Blank text is not null here and goes on to the parser. For " null\n", first is 1 and last is 4,
// so the four characters between them are compared.
bool IsJsonNull(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return false;
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1) == "null";
}

} // namespace

std::shared_ptr<ZuPvEGameData> LabyrinthRunRecord::p_pveGameData(LabyrinthData& run) {
    // The cache is not compared with run.data, so code that replaces the text must also reset
    // pveGameData.
    if (!run.pveGameData) run.pveGameData = DeserializePvEGameData(run);
    return run.pveGameData;
}

std::shared_ptr<ZuPvEGameData> LabyrinthRunRecord::DeserializePvEGameData(const LabyrinthData& run) {
    if (run.data.empty()) {
        ZuLogger::SimpleTraceError("data is Null or Empty");
        return nullptr;
    }
    // A JSON null is no record, as .NET's reader answers it, although our
    // reader would give a record of defaults for it.
    auto record = IsJsonNull(run.data) ? std::nullopt : ZuPvEGameData::FromServerJson(run.data);
    if (!record) {
        ZuLogger::SimpleTraceError("pveGameData is Null");
        return nullptr;
    }
    return std::make_shared<ZuPvEGameData>(std::move(*record));
}

ZuE_EXPEDITION_DIFFICULTY LabyrinthRunRecord::GetExpeditionDifficulty(LabyrinthData& run) {
    const auto record = p_pveGameData(run);
    return record ? record->difficulty : ZuE_EXPEDITION_DIFFICULTY::None;
}

std::int32_t LabyrinthRunRecord::GetExpeditionDateCount(LabyrinthData& run) {
    const auto record = p_pveGameData(run);
    return record ? record->survivalDay : 0;
}

const CharacterClassData* LabyrinthRunRecord::GetEnterCharacter(LabyrinthData& run) {
    const auto record = p_pveGameData(run);
    if (!record) return nullptr;
    for (const auto& unit : record->characters) {
        // The first living unit decides: if its class has no row, the result is null and later
        // units are not tried.
        if (unit.curHp <= 0) continue;
        const CharacterDB* characters = GameDB::character();
        return characters ? characters->Find(unit.unitClass) : nullptr;
    }
    return nullptr;
}
