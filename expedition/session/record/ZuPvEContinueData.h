#pragma once
// The records of the continue save: what a district search keeps on the
// device so that an interrupted run resumes where it stopped. Each is one
// compact JSON object, members in declared order under their short keys; a
// member without a value is null; float members always carry a fraction;
// maps keyed by an enumeration use its names. Unknown keys are skipped and
// missing ones keep the defaults below.
//
// The saved text is outside input (anyone can edit the preferences file):
// FromJson throws on text that is not one of these records, and the run
// manager's loaders check every slot, class, count and length before a
// value reaches the run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/session/record/PvECharacterData.h"
#include "expedition/session/record/PvERunLog.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "platform/lib/Json.h"

namespace Duskwarden::PvE {

// A record that writes itself as JSON text and takes over all its members
// from one.
class IJsonObject {
public:
    virtual ~IJsonObject() = default;
    virtual std::string ToJson() const = 0;
    // Malformed text or a member of the wrong kind is a pf::JsonException;
    // the record is then unchanged.
    virtual void FromJson(std::string_view json) = 0;

protected:
    IJsonObject() = default;
    IJsonObject(const IJsonObject&) = default;
    IJsonObject& operator=(const IJsonObject&) = default;
};

} // namespace Duskwarden::PvE

namespace Duskwarden::PvE::Continue {

// The district a search was entered in.
struct SelectedDistrictData final : IJsonObject {
    std::string roomkey;
    std::int32_t survivalDay = 0;
    std::int32_t fieldType = 0;
    std::int32_t districtIdx = 0;
    std::int32_t status = 0; // GameStatus; the scene writes Search (3)

    std::string ToJson() const override;
    void FromJson(std::string_view json) override;
};
PF_JSON_FIELDS(SelectedDistrictData, PF_JSON_KEY(roomkey, "rk"), PF_JSON_KEY(survivalDay, "sd"),
               PF_JSON_KEY(fieldType, "ft"), PF_JSON_KEY(districtIdx, "di"), PF_JSON_KEY(status, "gs"));

// One team on the search track (the user team, a battle side, or one of the
// computer teams).
struct TeamData final : IJsonObject {
    float position = 0;
    std::int32_t groupCode = 0; // 0 for the user team
    std::optional<std::vector<Duskwarden::Model::PvECharacterData>> characters =
        std::vector<Duskwarden::Model::PvECharacterData>{};

    std::string ToJson() const override;
    void FromJson(std::string_view json) override;
};
PF_JSON_FIELDS(TeamData, PF_JSON_KEY(position, "pos"), PF_JSON_KEY(groupCode, "gc"), PF_JSON_KEY(characters, "lcr"));

// The bag or the storage.
struct InventoryData final : IJsonObject {
    std::int32_t capacity = 0;
    // Null when the inventory is empty.
    Duskwarden::Model::PvEItemList fieldItems = std::vector<Duskwarden::Model::PvEFieldItemData>{};

    std::string ToJson() const override;
    void FromJson(std::string_view json) override;
};
PF_JSON_FIELDS(InventoryData, PF_JSON_KEY(capacity, "cpt"), PF_JSON_KEY(fieldItems, "fis"));

// Every computer team of the track, in the run manager's order.
struct EnemiesData final : IJsonObject {
    std::optional<std::vector<TeamData>> teamDatas = std::vector<TeamData>{};

    std::string ToJson() const override;
    void FromJson(std::string_view json) override;
};
PF_JSON_FIELDS(EnemiesData, PF_JSON_KEY(teamDatas, "tds"));

// The district's remaining drops: item code to remaining number.
struct DropItemsData final : IJsonObject {
    std::optional<ExpeditionAreaDB::DropItems> dropItems = ExpeditionAreaDB::DropItems{};

    std::string ToJson() const override;
    void FromJson(std::string_view json) override;
};
PF_JSON_FIELDS(DropItemsData, PF_JSON_KEY(dropItems, "dis"));

// Kills by unit type, then by grade.
struct KillCountData final : IJsonObject {
    std::optional<Duskwarden::Model::ZuPvEKillCounts> killCount = Duskwarden::Model::ZuPvEKillCounts{};

    std::string ToJson() const override;
    void FromJson(std::string_view json) override;
};
PF_JSON_FIELDS(KillCountData, PF_JSON_KEY(killCount, "killCount"));

// The run logs: the strongest hit dealt, the weakest taken, the items taken.
struct LogData final : IJsonObject {
    std::optional<Duskwarden::PvE::Log::DamageLog> atkDamageLog;
    std::optional<Duskwarden::PvE::Log::DamageLog> defDamageLog;
    std::optional<std::vector<Duskwarden::PvE::Log::FieldItemLog>> takenItems;

    std::string ToJson() const override;
    void FromJson(std::string_view json) override;
};
PF_JSON_FIELDS(LogData, PF_JSON_KEY(atkDamageLog, "atkDamageLog"), PF_JSON_KEY(defDamageLog, "defDamageLog"),
               PF_JSON_KEY(takenItems, "takenItems"));

} // namespace Duskwarden::PvE::Continue
