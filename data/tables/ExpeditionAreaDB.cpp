/*
 * Sorts the district rows into groups by field type once, at construction, and then answers each
 * lookup by a linear scan. A district lookup picks the group first and the row second, and the
 * drop query builds on it before choosing between the row's own items and those of the field type
 * table. Rows are handed out as pointers into this table's storage, so they must not outlive it. A
 * failed lookup gives null, nullopt or 0, and some of them also log.
 */
#include "data/tables/ExpeditionAreaDB.h"

#include <utility>

#include "core/config/ZuTryParse.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/lib/Format.h"

using Duskwarden::PvE::ZuE_EXPEDITION_EVENT_ID;

namespace {

// The category a drop-rate event scales; NONE for every other event.
ZuE_PROBABILITY_CATEGORY RateCategory(std::int32_t eventId) {
    switch (static_cast<ZuE_EXPEDITION_EVENT_ID>(eventId)) {
        case ZuE_EXPEDITION_EVENT_ID::FOUND_ITEM_WEAPON: return ZuE_PROBABILITY_CATEGORY::WEAPON;
        case ZuE_EXPEDITION_EVENT_ID::FOUND_ITEM_PROTECTOR: return ZuE_PROBABILITY_CATEGORY::PROTECTOR;
        case ZuE_EXPEDITION_EVENT_ID::FOUND_ITEM_FOOD: return ZuE_PROBABILITY_CATEGORY::FOOD;
        case ZuE_EXPEDITION_EVENT_ID::FOUND_ITEM_MATERIAL: return ZuE_PROBABILITY_CATEGORY::MATERIAL;
        default: return ZuE_PROBABILITY_CATEGORY::NONE;
    }
}

} // namespace

std::string ExpeditionAreaData::GetFieldName() const {
    return LocalizationDB::Dynamic(pf::Format("PVE_EXPEDITION_{0}_{1}_TITLE", code, district));
}

ExpeditionAreaDB::ExpeditionAreaDB(Model model)
    : expeditionAreaMaxClear(model.expeditionAreaMaxClear), globalInfos(std::move(model.expeditionGlobalInfo)) {
    // The model is taken by value, so its rows can be moved instead of copied. Rows with field
    // types 5, 2, 5 give group 5 with two rows, then group 2 with one, each group in document
    // order.
    for (ExpeditionAreaData& row : model.expeditionArea) areas[row.fieldType].push_back(std::move(row));
}

// The argument is matched against the rows' fieldType, the key of the groups, and not against
// their own code.
const ExpeditionAreaDB::Districts* ExpeditionAreaDB::FindArea(std::int32_t code) const {
    const Districts* found = areas.Find(code);
    if (!found) ZuLogger::LogError(pf::Format("ArgumentException. fieldType[{0}]", code));
    return found;
}

const ExpeditionAreaData* ExpeditionAreaDB::FindAreaData(std::int32_t code, std::int32_t district) const {
    return FindAreaData(FindArea(code), district);
}

const ExpeditionAreaData* ExpeditionAreaDB::FindAreaData(const Districts* list, std::int32_t district) {
    if (!list) return nullptr;
    for (const ExpeditionAreaData& row : *list)
        if (row.district == district) return &row;
    return nullptr;
}

// Goes through the groups directly instead of through FindArea, so a district that exists nowhere
// gives null without a log entry.
const ExpeditionAreaData* ExpeditionAreaDB::FindSpecialArea(std::int32_t district) const {
    for (const auto& [fieldType, list] : areas)
        if (const ExpeditionAreaData* row = FindAreaData(&list, district)) return row;
    return nullptr;
}

const ExpeditionGlobalInfo* ExpeditionAreaDB::FindGlobalInfo(std::int32_t difficult) const {
    for (const ExpeditionGlobalInfo& info : globalInfos)
        if (info.code == difficult) return &info;
    return nullptr;
}

std::int32_t ExpeditionAreaDB::GetOpenLabDay(std::int32_t difficult) const {
    const ExpeditionGlobalInfo* info = FindGlobalInfo(difficult);
    // A stored 0 and a missing row look the same to the caller.
    return info ? info->openLaboCount : 0;
}

std::int32_t ExpeditionAreaDB::GetLabDefeatDay(std::int32_t difficult) const {
    const ExpeditionGlobalInfo* info = FindGlobalInfo(difficult);
    return info ? info->afterLaboCount : 0;
}

std::optional<ExpeditionAreaDB::DropItems> ExpeditionAreaDB::GetDropItems(
    std::int32_t fieldType, std::int32_t code, std::int32_t district, std::optional<DropRates>& additionalRate) const {
    // Cleared before any exit, so a rate map left from an earlier call cannot survive into a
    // result that has none.
    additionalRate.reset();
    // Here code selects the group of districts, while fieldType is used only further down, for the
    // field type table. An unknown group is logged twice, once by FindArea and once below.
    const ExpeditionAreaData* row = FindAreaData(code, district);
    if (!row) {
        ZuLogger::LogError(pf::Format("Failed to find ExpeditionAreaData[{0} - {1}].", code, district));
        return std::nullopt;
    }
    if (row->districtType == ZuE_AREA_FIELD_TYPE::PATH) return std::nullopt;
    if (!row->sameFieldInfo) return row->fixedItems;

    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* field = fields ? fields->Find(fieldType) : nullptr;
    if (!field || field->IsRizErad()) {
        ZuLogger::LogError(pf::Format("Invalid FieldType Code. [{0}]", fieldType));
        return std::nullopt;
    }
    DropRates rates;
    for (const ExpeditionAreaEventData& event : row->eventList) {
        const ZuE_PROBABILITY_CATEGORY category = RateCategory(event.id);
        if (category == ZuE_PROBABILITY_CATEGORY::NONE) continue;
        if (!rates.TryAdd(category, ZuTryParse::AsFloat(std::string_view(event.subParam2))))
            ZuLogger::LogWarning(pf::Format("Duplicate drop rate event skipped. [{0} - {1}] eventID[{2}]", code,
                                            district, event.id));
    }
    // Set even when no event gave a rate: an empty map means shared drops without scaling, nullopt
    // means the rates do not apply.
    additionalRate = std::move(rates);
    return field->fixedItems;
}
