#pragma once
// The whole state of one expedition run as the server stores it: uploaded as
// JSON with every upload and handed back inside the saved-run reply, from
// which the run manager rebuilds the run. A new run starts from a record made
// here from the entering unit.
//
// Decided:
// - The server's record is outside input. Reading it never throws
//   (FromServerJson); the rebuild takes its units through CheckedTeam and its
//   bag and storage through StoredItems, which log and skip what a run cannot
//   hold (a slot outside 0-2 or taken twice, a unit class without a unit row,
//   a null entry, more items than the capacity).
// - A new run without an equipment template is a plain check that logs and
//   gives none; nothing is thrown to be caught.
// - Map keys of enumerations are written with the enumerator's name; maps keep
//   insertion order, so a record read and written again gives the same text.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ModelEnums.h"
#include "expedition/session/record/PvECharacterData.h"
#include "expedition/session/record/PvERunLog.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"

namespace Duskwarden::PvE {
class ZuPvECharacter;
class ZuPvEGameManager;
}

namespace Duskwarden::Model {

struct Inventory;
struct Equipments;

// Kills by unit type, then by grade.
using ZuPvEKillCounts = pf::OrderedMap<ZuE_UNIT_TYPE, pf::OrderedMap<ZuE_UNIT_GRADE, std::int32_t>>;

// The entering unit's row, as far as a new run reads it.
struct ZuPvENewRunUnit {
    std::int32_t unitClass = 0;
    std::int32_t unitGrade = 0;
    float health = 0;
    float stamina = 0;
    std::vector<std::int32_t> masteryList; // codes: kind * 100 + rank digits
};

// Who enters a new run.
struct ZuPvENewRunPlayer {
    bool signedIn = false;
    // The entering character's class and active skin; none without one.
    std::optional<std::int32_t> characterClass;
    std::optional<std::int32_t> activeSkin;
};

// What a new run reads from the unit, mastery, enemy-group and constant
// tables. Each slot answers for its table; an empty slot reads as 0 or none.
struct ZuPvENewRunSources {
    // Experience of a mastery rank of a kind.
    std::function<float(ZuE_MASTERY_TYPE kind, std::int32_t rank)> masteryRankExp;
    // The rank a mastery code names.
    std::function<std::int32_t(std::int32_t masteryCode)> masteryRankType;
    // The weapon kind of a mastery kind (they correspond by name).
    std::function<ZuE_WEAPON_TYPE(ZuE_MASTERY_TYPE kind)> weaponType;
    // The item ids of an equipment template; none when there is no template.
    std::function<std::optional<std::vector<std::int32_t>>(ZuE_WEAPON_TYPE weapon, std::int32_t index)>
        equipTemplate;
    // A value of the expedition constant table by its id.
    std::function<float(std::int32_t constantId)> constant;
    // A random skin of a unit class.
    std::function<std::int32_t(std::int32_t unitClass)> randomSkinCode;
    // Called when making the record failed while a player is signed in (the
    // run returns to the lobby).
    std::function<void()> leaveToLobby;
};

struct ZuPvEGameData {
    // The item a new run's bag starts with, and how many.
    static constexpr std::int32_t kStartBagItem = 32004;
    static constexpr std::int32_t kStartBagQuantity = 10;
    // The mastery rank every kind starts at (rank F).
    static constexpr std::int32_t kStartMasteryRank = 10;
    // Constant ids of the first equipment template index per difficulty.
    static constexpr std::int32_t kEquipIdxEasyStart = 67;
    static constexpr std::int32_t kEquipIdxNormalStart = 68;
    static constexpr std::int32_t kEquipIdxHardStart = 69;
    static constexpr std::int32_t kTeamSlots = 3;

    std::int32_t startCharacterClass = 0;
    std::int32_t startCharacterSkinCode = 0;
    ZuE_EXPEDITION_DIFFICULTY difficulty = ZuE_EXPEDITION_DIFFICULTY::None;
    std::int64_t userNum = 0;
    std::string roomKey;
    std::int64_t startDtm = 0; // as the server issued it; carried unchanged
    float globalExp = 0;
    std::int32_t survivalDay = 0;
    ZuPvEKillCounts enemyKD;
    std::int32_t continueCount = 0;
    std::vector<PvECharacterData> characters; // team order
    PvEItemList bag = std::vector<PvEFieldItemData>{};
    PvEItemList warehouse = std::vector<PvEFieldItemData>{};
    std::optional<Duskwarden::PvE::Log::DamageLog> atkDamageLog;
    std::optional<Duskwarden::PvE::Log::DamageLog> defDamageLog;
    std::optional<std::vector<Duskwarden::PvE::Log::FieldItemLog>> takenItems;
    std::int32_t lastArea = 0;
    std::int32_t lastDist = 0;

    // The record in the server's text; none (and an error line) when the text
    // is not one.
    static std::optional<ZuPvEGameData> FromServerJson(std::string_view json);

    // The units a rebuild may place, in record order. `isKnownUnit` tells
    // whether a class and grade have a unit row.
    std::vector<const PvECharacterData*> CheckedTeam(
        const std::function<bool(std::int32_t unitClass, std::int32_t unitGrade)>& isKnownUnit) const;

    // The stored items a rebuild puts into a bag or storage of `capacity`
    // slots, in list order; `where` names the list in the log lines.
    static std::vector<const PvEFieldItemData*> StoredItems(const PvEItemList& items, std::int32_t capacity,
                                                             std::string_view where);

    // The items of a bag or of an equipment set; none for a missing one or one
    // without items.
    static PvEItemList GetFieldItemDatas(const Inventory* inventory);
    static PvEItemList GetEquipItemDatas(const Equipments* equipments);

    // The record of a new run entered with `unit`; none on failure (logged).
    static std::optional<ZuPvEGameData> CreateNewGameData(std::int64_t userNum, const ZuPvENewRunUnit& unit,
                                                          ZuE_EXPEDITION_DIFFICULTY difficulty,
                                                          const ZuPvENewRunPlayer& player,
                                                          const ZuPvENewRunSources& sources);

    // ---- a new run of the signed-in player ----
    // The record of a new run of the signed-in player at `difficulty`, from
    // the expedition unit row of the entering character; none (logged) when
    // there is no player, no entering character or no unit row, or when the
    // record cannot be made.
    static std::optional<ZuPvEGameData> CreateNewGameData(ZuE_EXPEDITION_DIFFICULTY difficulty);
    // The tables a new run reads: the mastery table, the unit kinds and the
    // constant table. No equipment template is known yet, so a new run made
    // from these alone is refused as one without a template.
    static ZuPvENewRunSources DefaultNewRunSources();
    // ---- end of a new run of the signed-in player ----

    // The record of the live run held by `gameManager`, its user team's
    // units in team order. The hit logs and the taken items are left for the
    // upload to copy.
    static ZuPvEGameData CreateGameData(std::int64_t userNum, std::string roomKey, std::int64_t startDtm,
                                        const Duskwarden::PvE::ZuPvEGameManager& gameManager);
    // A live unit as the record stores it (also the run logs' snapshot); none
    // (logged) without a unit.
    static std::optional<PvECharacterData> GetCharacterData(const Duskwarden::PvE::ZuPvECharacter* character);

    // The best mastery kind: the first strictly greatest value in map order,
    // starting from PUNCH at 0.
    static ZuE_MASTERY_TYPE BestMastery(const pf::OrderedMap<ZuE_MASTERY_TYPE, float>& mastery);
};
PF_JSON_FIELDS(ZuPvEGameData, PF_JSON_KEY(startCharacterClass, "scc"), PF_JSON_KEY(startCharacterSkinCode, "scsc"),
               PF_JSON_KEY(difficulty, "df"), PF_JSON_KEY(userNum, "un"), PF_JSON_KEY(roomKey, "rky"),
               PF_JSON_KEY(startDtm, "sdt"), PF_JSON_KEY(globalExp, "ge"), PF_JSON_KEY(survivalDay, "sd"),
               PF_JSON_KEY(enemyKD, "ekcd"), PF_JSON_KEY(continueCount, "cc"), PF_JSON_KEY(characters, "lcr"),
               PF_JSON_KEY(bag, "ib"), PF_JSON_KEY(warehouse, "iw"), PF_JSON_KEY(atkDamageLog, "adl"),
               PF_JSON_KEY(defDamageLog, "ddl"), PF_JSON_KEY(takenItems, "tis"), PF_JSON_KEY(lastArea, "la"),
               PF_JSON_KEY(lastDist, "ld"));

} // namespace Duskwarden::Model
