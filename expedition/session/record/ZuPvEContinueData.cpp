/*
 * Converts the continue-save records to JSON text and back, using the key lists declared beside
 * the types. ToJson writes the record directly, while FromJson goes through TakeOverFromJson,
 * which touches the target only after the whole text has parsed.
 */
#include "expedition/session/record/ZuPvEContinueData.h"

namespace Duskwarden::PvE::Continue {

namespace {

// Parsed into a fresh record first, so a text that fails leaves the target
// as it was.
template <class Record>
void TakeOverFromJson(Record& target, std::string_view json) {
    Record parsed = pf::FromJson<Record>(json);
    // The assignment replaces the whole record, so a key absent from the text ends up at its
    // declared default and not at the value target held before.
    target = std::move(parsed);
}

} // namespace

std::string SelectedDistrictData::ToJson() const { return pf::ToJson(*this); }
void SelectedDistrictData::FromJson(std::string_view json) { TakeOverFromJson(*this, json); }
std::string TeamData::ToJson() const { return pf::ToJson(*this); }
void TeamData::FromJson(std::string_view json) { TakeOverFromJson(*this, json); }
std::string InventoryData::ToJson() const { return pf::ToJson(*this); }
void InventoryData::FromJson(std::string_view json) { TakeOverFromJson(*this, json); }
std::string EnemiesData::ToJson() const { return pf::ToJson(*this); }
void EnemiesData::FromJson(std::string_view json) { TakeOverFromJson(*this, json); }
std::string DropItemsData::ToJson() const { return pf::ToJson(*this); }
void DropItemsData::FromJson(std::string_view json) { TakeOverFromJson(*this, json); }
std::string KillCountData::ToJson() const { return pf::ToJson(*this); }
void KillCountData::FromJson(std::string_view json) { TakeOverFromJson(*this, json); }
std::string LogData::ToJson() const { return pf::ToJson(*this); }
void LogData::FromJson(std::string_view json) { TakeOverFromJson(*this, json); }

} // namespace Duskwarden::PvE::Continue
