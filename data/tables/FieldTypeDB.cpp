/*
 * Builds the area table from the server's rows and answers questions about it: where items are
 * placed, which areas suit a list of needed items, how long restriction steps last. Rows are
 * filtered once, in the constructor, and stay fixed afterwards, so lookups hand out plain pointers
 * into that storage, good only while the table lives. Item searches collect matching rows into a
 * shared list that sorts itself by count on the first indexed access. Ranking areas runs each
 * candidate row through the row's own value calculation, which reads the running match, then sums
 * and sorts the results.
 */
#include "data/tables/FieldTypeDB.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/text/LocalizationDB.h"
#include "data/model/DataBattleSession.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"

using namespace Duskwarden::Model;

namespace {

constexpr std::int32_t kLaboratory = 11;
constexpr std::int32_t kRizErad = 23;
constexpr int kMissingStepSeconds = 120;

// A number cast to an enum type need not match any named value, so the enum's own table is asked.
template <class E>
bool Defined(E value) {
    return PfEnumTable(value).IsDefined(value);
}

// Without a CoreResources instance the result is null, so callers must cope with a missing picture
// even for a valid name.
pf::Texture2D* LoadTexture2D(const std::string& name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture2D(name, false) : nullptr;
}

// A null list holds nothing, which lets callers pass an optional exclusion list straight through.
bool Contains(const std::vector<std::int32_t>* list, std::int32_t code) {
    return list && std::find(list->begin(), list->end(), code) != list->end();
}

} // namespace

// ---- FieldTypeData ----

std::string FieldTypeData::Name() const {
    if (code == 0) return std::string();
    return LocalizationDB::FieldName(static_cast<FieldType>(code));
}

std::string FieldTypeData::NaviName() const {
    if (code == 0) return std::string();
    return LocalizationDB::NaviFieldName(static_cast<FieldType>(code));
}

std::string FieldTypeData::MapCode() const {
    // The island's areas and their expedition copies (code + 200) share a picture.
    static const char* const island[] = {"A1", "A3", "A4", "B2", "B3", "B5", "B6", "B8", "C1", "C2", "C4", "C6",
                                         "C7", "D1", "D3", "D5", "E2", "E3", "E5", "E7", "F4", "F8", "S1"};
    // Both ranges index the same 23 names: codes 1 and 201 give "A1", codes 23 and 223 give "S1".
    // Changing the length of the array means changing both upper bounds, or the index runs past
    // its end.
    if (code >= 1 && code <= 23) return island[code - 1];
    if (code >= 201 && code <= 223) return island[code - 201];
    switch (code) {
    case 24: return "SR2";
    case 101: return "SS4";
    case 102: return "SM1";
    case 103: return "SM2";
    case 104: return "SL1";
    case 105: return "SB7";
    case 106: return "SF1";
    case 107: return "SL2";
    case 108: return "SA5";
    case 109: return "SS3";
    case 110: return "SB9";
    case 111: return "SC8";
    case 112: return "SP1";
    case 114: return "SR3";
    // Codes in the gaps, such as 113, end up here, as do 0 and negative codes.
    default: return std::string();
    }
}

pf::Texture2D* FieldTypeData::Background() const {
    if (code == 0) return nullptr;
    return LoadTexture2D(MapCode());
}

pf::Texture2D* FieldTypeData::NightBackground() const {
    if (code == 0) return nullptr;
    // This test must precede the map test: these two areas show their day picture whatever map
    // their row names. Area 11 gives "C4", while area 1 outside the second map gives "A1N".
    if (code == kLaboratory || code == kRizErad) return Background();
    if (mapType == MapType::SEOUL) return nullptr;
    return LoadTexture2D(MapCode() + "N");
}

bool FieldTypeData::IsRizErad() const { return code == kRizErad; }

bool FieldTypeData::IsHavingNight() const { return code != kLaboratory && code != kRizErad; }

bool FieldTypeData::HaveMinimap() const { return code != kRizErad && code != 0; }

bool FieldTypeData::EnableSwim() const {
    return std::find(fieldProperties.begin(), fieldProperties.end(), FieldProperty::SWIM_ABLE) !=
           fieldProperties.end();
}

bool FieldTypeData::EnableFishing() const {
    return std::find(fieldProperties.begin(), fieldProperties.end(), FieldProperty::FISH_ABLE) !=
           fieldProperties.end();
}

NeedItemMap FieldTypeData::getCanFoundItemList(std::int32_t, const NeedItemMap& needItems) const {
    NeedItemMap found;
    for (const auto& [item, needed] : needItems) {
        if (!item) continue;
        // With 5 placed and 3 needed the entry is 3; with 2 placed it is 2. An item the area does
        // not list gets no entry at all, rather than a 0.
        if (const std::int32_t* placed = fixedItems.Find(item->code)) found.Set(item, std::min(*placed, needed));
    }
    return found;
}

// With 4 placed, 2 needed and a value of 10, the needed copies give 20 and the two spare ones 20 /
// 3 = 6, so the entry is 26. With only 1 placed it is 10.
NeedItemMap FieldTypeData::getValueFoundItemList(std::int32_t, const NeedItemMap& needItems,
                                                 const NeedItemMap& itemValues) const {
    // Map and step come from the running match and not from this row, so the rare-item rule below
    // follows the match even when the row belongs to another map.
    const bool secondMap = dw::RunningBattle::MapType() == MapType::SEOUL;
    const int step = dw::RunningBattle::RestrictionFieldStep();
    NeedItemMap values;
    for (const auto& [item, needed] : needItems) {
        if (!item) continue;
        // On the second map the rare materials only count once the third step begins.
        if (secondMap && step < 3 && (item->itemGrade == ItemGrade::EPIC || item->itemGrade == ItemGrade::LEGEND))
            continue;
        const std::int32_t* placed = fixedItems.Find(item->code);
        if (!placed) continue;
        // 64-bit products, so odd counts or values cannot overflow.
        const std::int64_t c = *placed;
        const std::int64_t f = needed;
        const std::int32_t* value = itemValues.Find(item);
        // An item without a given value still gets an entry, worth 0, so a present key does not
        // mean that the area scores.
        const std::int64_t d = value ? *value : 0;
        // Surplus copies count a third (C++ division truncates toward zero, as wanted).
        values.Set(item, static_cast<std::int32_t>(c < f ? c * d : d * f + (d * (c - f)) / 3));
    }
    return values;
}

// ---- PlacedItemData ----

std::string PlacedItemData::Entry::GetFieldName() const {
    // Goes by the copied code and not by the row pointer, so the name can be had without touching
    // the table.
    return LocalizationDB::FieldName(static_cast<FieldType>(fieldTypeCode));
}

// Keeps the address of the row, not a copy, so the row must outlive this list.
void PlacedItemData::Add(const FieldTypeData& fieldTypeData, std::int32_t count) {
    entries.push_back(Entry{&fieldTypeData, fieldTypeData.code, count});
}

void PlacedItemData::Sort() {
    if (isSorted) return;
    // The sort is stable, so areas with equal counts stay in the order they were added and the
    // first entry is the same on every run.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.count > b.count; });
    isSorted = true;
}

const PlacedItemData::Entry* PlacedItemData::AtIndex(int index) {
    // Sorting has to come before an address is taken, since it moves entries around. The returned
    // pointer is into the vector, so a later Add can invalidate it.
    Sort();
    if (index < 0 || index >= Count()) return nullptr;
    return &entries[static_cast<std::size_t>(index)];
}

const PlacedItemData::Entry* PlacedItemData::AtIndexExclude(int index, const std::vector<std::int32_t>& excludeFields) {
    Sort();
    // This compares with the full count; the exclusions are left to the loop. With areas 5, 8, 3
    // in sorted order and 8 excluded, index 1 gives area 3, and index 2 passes this test but runs
    // off the loop to null.
    if (index < 0 || index >= Count()) return nullptr;
    int remaining = 0;
    for (const Entry& entry : entries) {
        if (Contains(&excludeFields, entry.fieldTypeCode)) continue;
        if (remaining == index) return &entry;
        ++remaining;
    }
    return nullptr;
}

// The result holds copies, so it is independent of later changes to this list, though its entries
// still point at the table's rows.
std::vector<PlacedItemData::Entry> PlacedItemData::GetExclude(const std::vector<std::int32_t>& excludeFields) {
    Sort();
    std::vector<Entry> kept;
    for (const Entry& entry : entries)
        if (!Contains(&excludeFields, entry.fieldTypeCode)) kept.push_back(entry);
    return kept;
}

// ---- FieldTypeDB ----

namespace {

// The first field of the row that is not a defined value, or none.
const char* UndefinedField(const FieldTypeData& row) {
    if (!Defined(static_cast<FieldType>(row.code))) return "code";
    if (!Defined(row.mapType)) return "mapType";
    for (FieldProperty property : row.fieldProperties)
        if (!Defined(property)) return "fieldProperties";
    return nullptr;
}

// The first failed check ends a row, so a dropped row logs one line. Survivors keep their order,
// which the first-match lookups and the tie-breaking of the sorts rely on.
std::vector<FieldTypeData> CheckedFields(std::vector<FieldTypeData> rows, const ItemDB* items) {
    std::unordered_set<std::int32_t> codes;
    // All codes are gathered before any row is dropped. A kept row can therefore name a neighbour
    // that was itself dropped, and looking that code up with Find gives null.
    for (const FieldTypeData& row : rows) codes.insert(row.code);
    std::vector<FieldTypeData> kept;
    kept.reserve(rows.size());
    for (FieldTypeData& row : rows) {
        const std::string key = "[FieldTypeDB] row cod " + std::to_string(row.code) + " skipped: ";
        if (const char* field = UndefinedField(row)) {
            ZuLogger::LogError(key + "undefined " + field);
            continue;
        }
        const auto missing = std::find_if(row.nearField.begin(), row.nearField.end(),
                                          [&](std::int32_t near) { return !codes.count(near); });
        if (missing != row.nearField.end()) {
            ZuLogger::LogError(key + "neighbour " + std::to_string(*missing) + " has no row");
            continue;
        }
        if (items) {
            // Only receives the lookup's output; the returned bool is what decides.
            const ItemData* found = nullptr;
            const auto unknown = std::find_if(row.fixedItems.begin(), row.fixedItems.end(), [&](const auto& placed) {
                return !items->TryFindFast(placed.first, found);
            });
            if (unknown != row.fixedItems.end()) {
                ZuLogger::LogError(key + "item " + std::to_string(unknown->first) + " has no row");
                continue;
            }
        }
        // Moving comes last because the checks above still read the row's lists.
        kept.push_back(std::move(row));
    }
    return kept;
}

} // namespace

// The item table is fetched at this moment; the rows are not checked again if one arrives later.
FieldTypeDB::FieldTypeDB(Model model) : FieldTypeDB(std::move(model), GameDB::item()) {}

// Both vectors are const members, so the filtering has to happen here in the initialiser list.
FieldTypeDB::FieldTypeDB(Model model, const ItemDB* items)
    : fields_(CheckedFields(std::move(model.fields), items)),
      restrictFieldTimes_(std::move(model.restrictFieldTimes)) {}

// Repeated codes are not removed when the table is built; the first row with the code wins.
const FieldTypeData* FieldTypeDB::Find(std::int32_t code) const {
    for (const FieldTypeData& row : fields_)
        if (row.code == code) return &row;
    return nullptr;
}

std::vector<const FieldTypeData*> FieldTypeDB::FindAllByMapType(MapType mapType, bool isExceptRizErad) const {
    std::vector<const FieldTypeData*> found;
    for (const FieldTypeData& row : fields_)
        if (row.mapType == mapType) found.push_back(&row);
    // Looked up by code alone, so the row's own map does not matter here.
    if (!isExceptRizErad)
        if (const FieldTypeData* rizErad = Find(kRizErad)) found.push_back(rizErad);
    return found;
}

std::vector<const FieldTypeData*> FieldTypeDB::FindAll(MapType mapType, bool isExceptRizErad) const {
    return FindAllByMapType(mapType, isExceptRizErad);
}

std::string FieldTypeDB::GetFieldName(std::int32_t code) const {
    const FieldTypeData* row = Find(code);
    return row ? row->Name() : std::string();
}

std::string FieldTypeDB::GetMapCode(std::int32_t code) const {
    const FieldTypeData* row = Find(code);
    return row ? row->MapCode() : std::string();
}

bool FieldTypeDB::HaveMinimap(std::int32_t code) const {
    const FieldTypeData* row = Find(code);
    return row && row->HaveMinimap();
}

std::shared_ptr<PlacedItemData> FieldTypeDB::FindPlacedItemData(MapType mapType, std::int32_t itemCode) const {
    // One answer is kept per item code, and the second container notes which map it was built for.
    // Asking for the same item on alternating maps therefore rebuilds it each time.
    const auto cached = placedItemDataCache.find(itemCode);
    if (cached != placedItemDataCache.end()) {
        const auto map = cachedItemMapType.find(itemCode);
        if (map != cachedItemMapType.end() && map->second == mapType) return cached->second;
    }
    // The object is shared with the cache, so one holder's Sort reorders the entries for all. An
    // item placed nowhere gets an empty list, which is cached too.
    auto answer = std::make_shared<PlacedItemData>();
    for (const FieldTypeData& row : fields_) {
        if (row.mapType != mapType) continue;
        if (const std::int32_t* count = row.fixedItems.Find(itemCode)) answer->Add(row, *count);
    }
    placedItemDataCache[itemCode] = answer;
    cachedItemMapType[itemCode] = mapType;
    return answer;
}

bool FieldTypeDB::TryFindPlacedItemData(MapType mapType, std::int32_t itemCode,
                                        std::shared_ptr<PlacedItemData>& answer) const {
    answer = FindPlacedItemData(mapType, itemCode);
    return true;
}

std::shared_ptr<PlacedItemData> FieldTypeDB::FindPlacedItemDataExceptList(
    std::int32_t itemCode, const std::vector<std::int32_t>* exceptList) const {
    // A fresh object on each call, so sorting it affects no other caller.
    auto answer = std::make_shared<PlacedItemData>();
    for (const FieldTypeData& row : fields_) {
        if (Contains(exceptList, row.code)) continue;
        if (const std::int32_t* count = row.fixedItems.Find(itemCode)) answer->Add(row, *count);
    }
    return answer;
}

const FieldTypeData* FieldTypeDB::GetMostAcquiarableFieldData(MapType mapType, std::int32_t itemCode,
                                                              const std::vector<std::int32_t>* exceptList) const {
    // With a list, even an empty one, mapType plays no part and areas of all maps compete.
    const std::shared_ptr<PlacedItemData> answer =
        exceptList ? FindPlacedItemDataExceptList(itemCode, exceptList) : FindPlacedItemData(mapType, itemCode);
    const PlacedItemData::Entry* most = answer->AtIndex(0);
    // The row belongs to the table and not to the answer, so the pointer outlives the local list.
    return most ? most->fieldTypeData : nullptr;
}

// Stays silent on a missing step; the callers choose between logging with a default and returning
// 0.
const RestrictFieldTime* FieldTypeDB::FindStep(int step) const {
    for (const RestrictFieldTime& row : restrictFieldTimes_)
        if (row.step == step) return &row;
    return nullptr;
}

int FieldTypeDB::GetRestrcitFieldDuration(PlayMode playMode, int step) const {
    const RestrictFieldTime* row = FindStep(step);
    if (!row) {
        ZuLogger::LogError("[FieldTypeDB.GetRestrcitFieldDuration] not found step");
        return kMissingStepSeconds;
    }
    return PlayModeExtension::IsTeamMode(playMode) ? row->seoulDuration : row->tarselDuration;
}

// If a mode's durations are 150 for step 2 and 120 for step 3, step 2 gives 30. A longer next step
// gives a negative number.
int FieldTypeDB::GetNextReducedTime(PlayMode playMode, int currentStep) const {
    const RestrictFieldTime* current = FindStep(currentStep);
    const RestrictFieldTime* next = FindStep(currentStep + 1);
    if (!current || !next) return 0;
    if (PlayModeExtension::IsTeamMode(playMode)) return current->seoulDuration - next->seoulDuration;
    return current->tarselDuration - next->tarselDuration;
}


bool FieldTypeDB::isDropItem(MapType mapType, const ItemData& item) const {
    return std::any_of(fields_.begin(), fields_.end(), [&](const FieldTypeData& row) {
        return row.mapType == mapType && row.fixedItems.ContainsKey(item.code);
    });
}

std::vector<std::int32_t> FieldTypeDB::getDropFields(MapType mapType, const ItemData& item) const {
    std::vector<std::int32_t> codes;
    for (const FieldTypeData& row : fields_)
        if (row.mapType == mapType && row.fixedItems.ContainsKey(item.code)) codes.push_back(row.code);
    return codes;
}

std::optional<NeedItemMap> FieldTypeDB::getCanFoundItemList(std::int32_t fieldType,
                                                            const NeedItemMap& needItems) const {
    const FieldTypeData* row = Find(fieldType);
    // No value means an unknown area; an empty map means a known area that holds none of the
    // items.
    if (!row) return std::nullopt;
    return row->getCanFoundItemList(fieldType, needItems);
}

pf::OrderedMap<std::int32_t, std::int32_t> FieldTypeDB::getRecommandFieldDic(MapType mapType,
                                                                            std::int32_t exceptfieldType,
                                                                            const NeedItemMap& needItems,
                                                                            const NeedItemMap& itemValues) const {
    // Scores are gathered in a vector first because the ordered map keeps the order it is filled
    // in, so sorting must be finished before filling it.
    std::vector<std::pair<std::int32_t, std::int32_t>> scored;
    for (const FieldTypeData& row : fields_) {
        if (row.mapType != mapType || row.code == exceptfieldType) continue;
        std::int64_t score = 0;
        for (const auto& entry : row.getValueFoundItemList(row.code, needItems, itemValues)) score += entry.second;
        // Areas without any needed item sum to 0 and drop out, so an empty needItems gives an
        // empty result.
        if (score > 0) scored.emplace_back(row.code, static_cast<std::int32_t>(score));
    }
    // Equal scores keep table order: the navigator lists them as the map does.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    pf::OrderedMap<std::int32_t, std::int32_t> ordered;
    for (const auto& [code, score] : scored) ordered.Set(code, score);
    return ordered;
}
