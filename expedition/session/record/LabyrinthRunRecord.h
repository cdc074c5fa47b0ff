#pragma once
// What the session reads from a stored run's record (LabyrinthData::data):
// the parsed record, its difficulty and survival day, and the character the
// run is entered with.
//
// These are not members of LabyrinthData: the stored run lives in the data
// module, below the session, which cannot see the record's type
// (ZuPvEGameData) nor parse it. The session keeps the parsed record in the
// stored run's pveGameData, so a later call reads the cache.
//
// Decided: a stored run whose record cannot be read has no difficulty (None),
// no survival day (0) and no entering character; nothing is thrown.
#include <cstdint>
#include <memory>

#include "core/config/ModelEnums.h"
#include "data/records/LabyrinthData.h"
#include "expedition/session/record/ZuPvEGameData.h"

class CharacterClassData;

class LabyrinthRunRecord {
public:
    LabyrinthRunRecord() = delete;

    // The parsed record: the cache, or on first use the parse of `data`, kept
    // in the cache when it gave one.
    static std::shared_ptr<Duskwarden::Model::ZuPvEGameData> p_pveGameData(Duskwarden::Model::LabyrinthData& run);

    // A new parse of the record text; none (and an error line) for an empty
    // text or a text that gives no record.
    static std::shared_ptr<Duskwarden::Model::ZuPvEGameData>
    DeserializePvEGameData(const Duskwarden::Model::LabyrinthData& run);

    static ZuE_EXPEDITION_DIFFICULTY GetExpeditionDifficulty(Duskwarden::Model::LabyrinthData& run);
    static std::int32_t GetExpeditionDateCount(Duskwarden::Model::LabyrinthData& run);

    // The character table's row of the record's first unit whose current
    // health is above 0; none without a record, a unit alive or a row.
    static const CharacterClassData* GetEnterCharacter(Duskwarden::Model::LabyrinthData& run);
};
