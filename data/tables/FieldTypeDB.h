#pragma once
// The area table: the areas of every map (code, map, the items placed in it
// with their counts, its neighbours, its properties and the point the field-
// skill panel's map centres on), and the durations of the restricted-area
// steps. It answers where an item can be found (cached per item code), how
// long a restricted-area step lasts, which areas are worth visiting for a
// list of needed items (the crafting navigator), and each area's texts and
// pictures. The game-data loader fills it from the server table "field"
// (GameDB::fieldType); apart from the placed-item cache it never changes.
//
// Decided:
// - A row is left out when the table is built, with one log line
//   "[FieldTypeDB] ..." naming its code, when its code, map or a property is
//   a value the client does not define, when it names a neighbour that no
//   row of the server's list has, or when it places an item that the item
//   table (as it stands when this table is built) has no row for. A
//   neighbour is checked against every row the server sent, so one bad row
//   does not take every area that borders it along.
// - Without an item table at build time the placed items are not checked:
//   the loader builds tables in whatever order their replies come, and
//   refusing every row would lose the whole map.
// - The placed-item answers are shared: a cached answer that a later call
//   for another map replaces stays valid for whoever still holds it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/MapType.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"

class ItemDB;
class ItemData;
namespace pf {
class Texture2D;
} // namespace pf

namespace Duskwarden::Model {
// --- FieldTypeDB: area properties ---
PF_ENUM(FieldProperty, std::int32_t, (NONE, 0), (NOT_EXIST_FIELD, 1), (RESTRICT_ABLE, 2), (SWIM_ABLE, 3),
        (FISH_ABLE, 4), (MOUNTAIN, 6));
} // namespace Duskwarden::Model

// Needed items (item row -> how many are needed), and item values (item row
// -> value of one), walked in the order they were filled.
using NeedItemMap = pf::OrderedMap<const ItemData*, std::int32_t>;

struct FieldTypeData {
    using MapType = Duskwarden::Model::MapType;
    using FieldProperty = Duskwarden::Model::FieldProperty;

    std::int32_t code = 0; // a FieldType value; 0 means no area
    MapType mapType = MapType::NONE;
    pf::OrderedMap<std::int32_t, std::int32_t> fixedItems; // item code -> how many are placed
    std::vector<std::int32_t> nearField;                   // codes of the neighbouring areas
    std::vector<FieldProperty> fieldProperties;
    float SkillPanelPositionX = 0.f;
    float SkillPanelPositionY = 0.f;

    // The area name text ("Concept/Map_Name/<FieldType name>"); empty for code 0.
    std::string Name() const;
    // The navigator name text ("Concept/Navi_Name/<FieldType name>"); empty for code 0.
    std::string NaviName() const;
    // The picture code ("A1", "SS4" ...); empty for codes without one.
    std::string MapCode() const;
    // The 2D texture named by MapCode; none for code 0.
    pf::Texture2D* Background() const;
    // None for code 0 and for the second map's areas; the day picture for the
    // laboratory (11) and the prison camp (23); else MapCode + "N".
    pf::Texture2D* NightBackground() const;
    bool IsRizErad() const;     // code 23
    bool IsHavingNight() const; // code neither 11 nor 23
    bool HaveMinimap() const;   // code neither 23 nor 0
    bool EnableSwim() const;    // fieldProperties holds SWIM_ABLE
    bool EnableFishing() const; // fieldProperties holds FISH_ABLE

    // For every needed item, in the order of needItems, that the area holds:
    // the smaller of its placed count and the needed count. fieldType is not
    // used.
    NeedItemMap getCanFoundItemList(std::int32_t fieldType, const NeedItemMap& needItems) const;
    // The area's value of each needed item it holds, during a running match:
    // c x d when the area holds fewer (c) than needed (f), else d x f plus a
    // third of the surplus's value (integer division); on the second map
    // before restricted-area step 3 epic and legend items count nothing.
    NeedItemMap getValueFoundItemList(std::int32_t fieldType, const NeedItemMap& needItems,
                                      const NeedItemMap& itemValues) const;
};
PF_JSON_FIELDS(FieldTypeData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(mapType, "mtp"), PF_JSON_KEY(fixedItems, "fit"),
               PF_JSON_KEY(nearField, "nfd"), PF_JSON_KEY(fieldProperties, "fpr"),
               PF_JSON_KEY(SkillPanelPositionX, "cntx"), PF_JSON_KEY(SkillPanelPositionY, "cnty"));

// One restricted-area step.
struct RestrictFieldTime {
    std::int32_t step = 0;
    std::int32_t tarselDuration = 0; // seconds, outside the team modes
    std::int32_t seoulDuration = 0;  // seconds, in the team modes
};
PF_JSON_FIELDS(RestrictFieldTime, PF_JSON_KEY(step, "stp"), PF_JSON_KEY(tarselDuration, "ldu"),
               PF_JSON_KEY(seoulDuration, "sdu"));

// The neighbour list of one area as a record of its own.
struct NearField {
    std::int32_t code = 0;
    std::vector<std::int32_t> nearField;
};
PF_JSON_FIELDS(NearField, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(nearField, "nfd"));

// Where an item is placed: an entry per area with its count.
class PlacedItemData {
public:
    struct Entry {
        const FieldTypeData* fieldTypeData = nullptr;
        std::int32_t fieldTypeCode = 0; // copied from the row when the entry is made
        std::int32_t count = 0;
        // The area name text of fieldTypeCode.
        std::string GetFieldName() const;
    };

    std::vector<Entry> entries;

    void Add(const FieldTypeData& fieldTypeData, std::int32_t count);
    // Once per object: orders the entries by count, largest first (ties keep
    // their order); entries added afterwards are not sorted in.
    void Sort();
    int Count() const { return static_cast<int>(entries.size()); }
    // Sorts, then the entry at index; none when index is not below Count.
    const Entry* AtIndex(int index);
    // Sorts, then the index-th entry (from 0) of those whose area code is
    // not in excludeFields; none when index is not below Count or fewer remain.
    const Entry* AtIndexExclude(int index, const std::vector<std::int32_t>& excludeFields);
    // Sorts, then the entries whose area code is not in the list, in order.
    std::vector<Entry> GetExclude(const std::vector<std::int32_t>& excludeFields);

private:
    bool isSorted = false;
};

class FieldTypeDB {
public:
    using MapType = Duskwarden::Model::MapType;
    using PlayMode = Duskwarden::Model::PlayMode;

    struct Model {
        std::vector<FieldTypeData> fields;
        std::vector<RestrictFieldTime> restrictFieldTimes;
    };

    FieldTypeDB() = default;
    // Checks placed items against GameDB's item table as it stands.
    explicit FieldTypeDB(Model model);
    // Checks placed items against the given item table (none: not checked).
    FieldTypeDB(Model model, const ItemDB* items);

    // ---- areas ----
    const FieldTypeData* Find(std::int32_t code) const;
    // The areas of that map in table order; unless isExceptRizErad, the
    // prison camp (23) is appended when the table has it (also when it is
    // already listed).
    std::vector<const FieldTypeData*> FindAllByMapType(MapType mapType, bool isExceptRizErad) const;
    std::vector<const FieldTypeData*> FindAll(MapType mapType, bool isExceptRizErad) const;
    std::string GetFieldName(std::int32_t code) const; // empty without area
    std::string GetMapCode(std::int32_t code) const;   // empty without area
    bool HaveMinimap(std::int32_t code) const;         // false without area

    // ---- placed items ----
    // The areas of that map (table order) that hold the item, with counts;
    // the cached answer while it was built for the same map. Never none.
    std::shared_ptr<PlacedItemData> FindPlacedItemData(MapType mapType, std::int32_t itemCode) const;
    // The answer above; always true.
    bool TryFindPlacedItemData(MapType mapType, std::int32_t itemCode, std::shared_ptr<PlacedItemData>& answer) const;
    // The areas of every map, in table order, that hold the item and whose
    // code is not in the list (none excludes nothing); not cached.
    std::shared_ptr<PlacedItemData> FindPlacedItemDataExceptList(std::int32_t itemCode,
                                                                 const std::vector<std::int32_t>* exceptList) const;
    // The area holding the most of the item (the first after sorting); none
    // when no area holds it. With a list, the areas in it are left out.
    const FieldTypeData* GetMostAcquiarableFieldData(MapType mapType, std::int32_t itemCode,
                                                     const std::vector<std::int32_t>* exceptList) const;
    // Some area of that map holds the item.
    bool isDropItem(MapType mapType, const ItemData& item) const;
    // Codes of the areas of that map that hold the item, in table order.
    std::vector<std::int32_t> getDropFields(MapType mapType, const ItemData& item) const;

    // ---- restricted-area steps ----
    // The first row of the step: its seoulDuration in the team modes, else
    // its tarselDuration; 120 and a logged error without such a row.
    int GetRestrcitFieldDuration(PlayMode playMode, int step) const;
    // The step's duration minus the next step's; 0 when either is missing.
    int GetNextReducedTime(PlayMode playMode, int currentStep) const;

    // ---- crafting navigator ----
    // The first area with that code answers; none without one.
    std::optional<NeedItemMap> getCanFoundItemList(std::int32_t fieldType, const NeedItemMap& needItems) const;
    // Area code -> score (the sum of getValueFoundItemList) of the areas of
    // that map other than exceptfieldType that score above 0, highest score
    // first, equal scores in table order. Needs a running match.
    pf::OrderedMap<std::int32_t, std::int32_t> getRecommandFieldDic(MapType mapType, std::int32_t exceptfieldType,
                                                                    const NeedItemMap& needItems,
                                                                    const NeedItemMap& itemValues) const;

    const std::vector<FieldTypeData>& fields() const { return fields_; }
    const std::vector<RestrictFieldTime>& restrictFieldTimes() const { return restrictFieldTimes_; }

private:
    const RestrictFieldTime* FindStep(int step) const;

    const std::vector<FieldTypeData> fields_{};
    const std::vector<RestrictFieldTime> restrictFieldTimes_{};
    mutable std::unordered_map<std::int32_t, std::shared_ptr<PlacedItemData>> placedItemDataCache;
    mutable std::unordered_map<std::int32_t, MapType> cachedItemMapType;
};
PF_JSON_FIELDS(FieldTypeDB::Model, fields, restrictFieldTimes);
