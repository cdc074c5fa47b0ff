/*
 * Holds the monster rows that survive a check at construction and serves their texts, textures and
 * lookups. CheckedMonsters tests each row's enumerations first and then its area and item
 * references, the latter only against tables that exist by then. MonsterDB finds rows by class and
 * map type, while MonsterData builds the names and images of a single row, mostly from its class.
 * The action log helper stands apart and uses no monster row.
 */
#include "data/tables/MonsterDB.h"

#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"

using namespace Duskwarden::Model;

namespace {

constexpr int kIntervalSeconds = 180;

template <class E>
bool MonsterEnumDefined(E value) {
    return PfEnumTable(value).IsDefined(value);
}

// Gives null when no CoreResources role is present, so callers must accept a monster without an
// image.
pf::Texture* LoadTexture(const std::string& name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture(name, false) : nullptr;
}

// Empty parts keep their separator: "A", "" and "B" join to "A, , B".
std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += ", ";
        out += parts[i];
    }
    return out;
}

// Names the first of the checked fields that holds an undefined value, or gives null when there is
// none. The names are string literals, so the pointer does not depend on the row.
const char* UndefinedField(const MonsterData& row) {
    if (!MonsterEnumDefined(static_cast<MonsterClass>(row.monsterClass))) return "monsterClass";
    if (!MonsterEnumDefined(row.mapType)) return "mapType";
    if (!MonsterEnumDefined(row.monsterWeaponType)) return "monsterWeaponType";
    for (SupplyBoxType kind : row.supplyBoxTypes)
        if (!MonsterEnumDefined(kind)) return "supplyBoxTypes";
    return nullptr;
}

// Either table may be null, which leaves out its check and keeps rows with unknown areas or items.
// One bad reference drops the whole row, not just the entry.
std::vector<MonsterData> CheckedMonsters(std::vector<MonsterData> rows, const FieldTypeDB* fields,
                                         const ItemDB* items) {
    std::vector<MonsterData> kept;
    kept.reserve(rows.size());
    for (MonsterData& row : rows) {
        const std::string key = "[MonsterDB] row cod " + std::to_string(row.code) + " skipped: ";
        if (const char* field = UndefinedField(row)) {
            ZuLogger::LogError(key + "undefined " + field);
            continue;
        }
        bool missing = false;
        if (fields) {
            for (std::int32_t area : row.appearFieldTypes) {
                if (fields->Find(area)) continue;
                ZuLogger::LogError(key + "area " + std::to_string(area) + " has no row");
                missing = true;
                break;
            }
        }
        // Items are not looked at once an area has failed, which keeps it to one log line per row.
        if (items && !missing) {
            const ItemData* found = nullptr;
            for (std::int32_t item : row.fixedDropItem) {
                if (items->TryFindFast(item, found)) continue;
                ZuLogger::LogError(key + "item " + std::to_string(item) + " has no row");
                missing = true;
                break;
            }
        }
        if (!missing) kept.push_back(std::move(row));
    }
    return kept;
}

} // namespace

// ---- MonsterActionLog ----

std::string MonsterActionLog::GetMonsterGenActionLog(MonsterClass monster) {
    // Drawn before the class is known to have a log, so a call that returns empty text uses up a
    // random number too.
    const int n = pf::EngineRandom::Range(1, 3);
    const char* group = nullptr;
    switch (monster) {
    case MonsterClass::CROW:
    case MonsterClass::OSPREY:
    case MonsterClass::BAT: group = "birds"; break;
    case MonsterClass::HUNTING_DOG:
    case MonsterClass::BLOOD_HOUND:
    case MonsterClass::GORILLA:
    case MonsterClass::BEAR: group = "mammals"; break;
    default: return std::string();
    }
    // A bat with a draw of 1 asks for actionlog/notice/wild_animal_appearance/birds_1.
    return LocalizationDB::IgnoreDynamic(
        pf::Format("actionlog/notice/wild_animal_appearance/{0}_{1}", std::string(group), n));
}

// ---- MonsterData ----

std::string MonsterData::GetName() const {
    return LocalizationDB::MonsterName(static_cast<MonsterClass>(monsterClass));
}

std::string MonsterData::GetDesc() const {
    return LocalizationDB::Monster("Monster_Desc", static_cast<MonsterClass>(monsterClass));
}

std::string MonsterData::GetWatchword() const {
    return LocalizationDB::MonsterWatchEvent(static_cast<MonsterClass>(monsterClass));
}

std::string MonsterData::GetWeaponName() const { return LocalizationDB::MonsterWeaponName(monsterWeaponType); }

std::string MonsterData::monsterPlaceDesc() const {
    // No listed areas is a normal case: the text then says that the monster moves to a random
    // place at intervals after it appears.
    if (appearFieldTypes.empty()) return LocalizationDB::Dynamic("등장후 일정 시간마다 랜덤한 위치로 이동");
    const FieldTypeDB* fields = GameDB::fieldType();
    std::vector<std::string> names;
    for (std::int32_t area : appearFieldTypes) names.push_back(fields ? fields->GetFieldName(area) : std::string());
    return Joined(names);
}

std::string MonsterData::GetRandomItemDesc() const {
    std::vector<std::string> names;
    // The value's text in its enumeration table becomes part of the text key, so changing it
    // changes which text is looked up.
    for (SupplyBoxType kind : supplyBoxTypes)
        names.push_back(LocalizationDB::Dynamic("MonsterView/Item/" + PfEnumTable(kind).ToString(kind)));
    return Joined(names);
}

// A class outside the enumeration keeps its raw number, so a row that never went through
// CheckedMonsters still yields a texture name.
std::int32_t MonsterData::TextureCode() const {
    const auto monster = static_cast<MonsterClass>(monsterClass);
    return MonsterEnumDefined(monster) ? MonsterClassExtension::GetMonsterCode(monster) : monsterClass;
}

pf::Texture* MonsterData::GetProfileTexture() const {
    // Padded to three digits: code 7 asks for MobProfile_007.
    return LoadTexture(pf::Format("MobProfile_{0:000}", TextureCode()));
}

pf::Texture* MonsterData::GetFullTexture() const {
    return LoadTexture(pf::Format("MobFull_{0:000}", TextureCode()));
}

pf::Texture* MonsterData::GetEventStatTexture() const {
    return LoadTexture(pf::Format("Fx_Event_Attack_MobProfile_{0:000}", TextureCode()));
}

pf::Rect MonsterData::GetTextureUVRect() const {
    // Classes not listed get a rectangle of zeros, so a new class needs its own case to have a
    // real cutout.
    switch (static_cast<MonsterClass>(monsterClass)) {
    case MonsterClass::CROW: return {0.21f, 0.24f, 0.576f, 0.7f};
    case MonsterClass::OSPREY: return {0.25f, 0.28f, 0.576f, 0.7f};
    case MonsterClass::BAT: return {0.24f, 0.2f, 0.576f, 0.7f};
    case MonsterClass::HUNTING_DOG: return {0.21f, 0.28f, 0.576f, 0.7f};
    case MonsterClass::BLOOD_HOUND: return {0.1f, 0.1f, 0.776f, 0.9f};
    case MonsterClass::GORILLA: return {0.27f, 0.26f, 0.576f, 0.7f};
    case MonsterClass::BEAR: return {0.1f, 0.2f, 0.676f, 0.8f};
    case MonsterClass::RERIZAZID: return {0.26f, 0.24f, 0.576f, 0.7f};
    case MonsterClass::MAGE: return {0.21f, 0.3f, 0.576f, 0.7f};
    default: return {0.f, 0.f, 0.f, 0.f};
    }
}

// ---- MonsterDB ----

MonsterDB::MonsterDB(Model model) : MonsterDB(std::move(model), GameDB::fieldType(), GameDB::item()) {}

// The other constructor passes the tables GameDB holds at that moment; ones loaded later do not
// recheck these rows.
MonsterDB::MonsterDB(Model model, const FieldTypeDB* fields, const ItemDB* items)
    : monsters_(CheckedMonsters(std::move(model.monsters), fields, items)) {}

const MonsterData* MonsterDB::Find(std::int32_t monsterClass, MapType mapType) const {
    for (const MonsterData& row : monsters_)
        if (row.monsterClass == monsterClass && row.mapType == mapType) return &row;
    return nullptr;
}

const MonsterData* MonsterDB::Find(std::int32_t monsterClass, PlayMode playMode) const {
    // Team modes read the SEOUL rows and the other modes the TARSEL ones; a class with rows only
    // on another map gives null.
    return Find(monsterClass, PlayModeExtension::IsTeamMode(playMode) ? MapType::SEOUL : MapType::TARSEL);
}

std::vector<const MonsterData*> MonsterDB::FindClass(std::int32_t monsterClass) const {
    std::vector<const MonsterData*> found;
    for (const MonsterData& row : monsters_)
        if (row.monsterClass == monsterClass) found.push_back(&row);
    return found;
}

std::vector<const MonsterData*> MonsterDB::FindClassAll(MapType mapType) const {
    std::vector<const MonsterData*> found;
    for (const MonsterData& row : monsters_)
        if (row.mapType == mapType) found.push_back(&row);
    return found;
}

// Ignores the map type. For names, descriptions and textures this makes no difference, as they
// come from the class alone, but GetInitialIntervalCount takes the seconds of whichever row stands
// first.
const MonsterData* MonsterDB::FirstOfClass(std::int32_t monsterClass) const {
    for (const MonsterData& row : monsters_)
        if (row.monsterClass == monsterClass) return &row;
    return nullptr;
}

std::string MonsterDB::GetName(std::int32_t monsterClass) const {
    const MonsterData* row = FirstOfClass(monsterClass);
    return row ? row->GetName() : std::string();
}

std::string MonsterDB::GetDesc(std::int32_t monsterClass) const {
    const MonsterData* row = FirstOfClass(monsterClass);
    return row ? row->GetDesc() : std::string();
}

pf::Texture* MonsterDB::GetProfileTexture(std::int32_t monsterClass) const {
    const MonsterData* row = FirstOfClass(monsterClass);
    return row ? row->GetProfileTexture() : nullptr;
}

pf::Texture* MonsterDB::GetFullTexture(std::int32_t monsterClass) const {
    const MonsterData* row = FirstOfClass(monsterClass);
    return row ? row->GetFullTexture() : nullptr;
}

int MonsterDB::GetInitialIntervalCount(std::int32_t monsterClass) const {
    const MonsterData* row = FirstOfClass(monsterClass);
    // Whole intervals only: 400 seconds give 2 and 179 give 0, the same answer as for a class
    // without a row.
    return row ? row->initialIntervalSeconds / kIntervalSeconds : 0;
}
