#include "features/spectator/model/AllMapInformation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuLogger.h"
#include "data/model/ActionResultEnums.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "platform/lib/NumberParse.h"

using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::FieldStatus;

namespace {
bool AllMapListed(const std::optional<std::vector<std::int32_t>>& list, std::int32_t code) {
    return list && std::find(list->begin(), list->end(), code) != list->end();
}

template <class Map>
bool AllMapCountIsZero(const Map& counts, std::int32_t code) {
    const auto found = counts.find(code);
    return found != counts.end() && found->second == 0;
}

// A number parameter; a text parameter is read as a number, 0 when none.
std::int32_t AllMapIntOf(const Duskwarden::Model::BattleActionParam& param) {
    if (const auto* value = std::get_if<std::int32_t>(&param)) return *value;
    if (const auto* text = std::get_if<std::string>(&param)) {
        std::int32_t value = 0;
        return pf::TryParseInt32(*text, value) ? value : 0;
    }
    return 0;
}
// The search result named or numbered by the text. The feed numbers it;
// the shared name lookup reads names only.
Duskwarden::Model::BattleSearchResultType AllMapSearchResult(const std::string& text) {
    std::int32_t number = 0;
    if (pf::TryParseInt32(text, number)) return static_cast<Duskwarden::Model::BattleSearchResultType>(number);
    return Duskwarden::Model::BattleSearchResultTypeExtension::FindType(text);
}
} // namespace

FieldStatus AllMapInformation::GetFieldStatus(bool willBan, bool ban, bool forever) {
    if (ban) return forever ? FieldStatus::ForeverBan : FieldStatus::Ban;
    return willBan ? FieldStatus::PreBan : FieldStatus::Normal;
}

void AllMapInformation::SetFieldInfo(std::int32_t fieldType, bool willBan, bool ban, bool forever) {
    MapInformation& area = mapIconList[fieldType];
    area.fieldStatus = GetFieldStatus(willBan, ban, forever);
    area.isWillForever = willBan && forever;
}

void AllMapInformation::InitMap(const Duskwarden::Model::MyInfoData& record, Duskwarden::Model::MapType mapType) {
    isNight = record.isNight;
    fieldRestrictRemainSec = record.fieldRestrictRemainSec;
    if (const FieldTypeDB* fields = GameDB::fieldType()) {
        for (const FieldTypeData* row : fields->FindAll(mapType, false)) {
            if (!row) continue;
            SetFieldInfo(row->code, AllMapListed(record.willRestrictFieldTypes, row->code),
                         AllMapListed(record.restrictedFieldTypes, row->code),
                         AllMapCountIsZero(record.remainRestrictionCounts, row->code));
        }
    }
    SetMonsterInfo(record.monsterLocation);
}

void AllMapInformation::UpdateMap(const Duskwarden::Model::BattleActionSet* action) {
    if (!action) return;
    const BattleActionType type = action->battleActionType;
    if (type == BattleActionType::UNLOCK_MAP) {
        for (auto& [code, area] : mapIconList) SetFieldInfo(code, false, false, false);
    } else if (const auto& set = action->restrictInfoSet) {
        for (auto& [code, area] : mapIconList) {
            const bool forever = set->remainRestrictionCounts && AllMapCountIsZero(*set->remainRestrictionCounts, code);
            SetFieldInfo(code, AllMapListed(set->warnFieldList, code), AllMapListed(set->banFieldList, code), forever);
        }
        // A night flag that is no number keeps the flag as it was.
        std::int32_t night = 0;
        if (pf::TryParseInt32(action->subParam1, night))
            isNight = night > 0;
        else
            ZuLogger::LogWarning("[AllMapInformation.UpdateMap] \"po\" is no number (\"" + action->subParam1 +
                                 "\"); the night flag stays");
        fieldRestrictRemainSec = set->fieldRestrictRemainSec;
    }
    for (auto& [code, area] : mapIconList)
        if (area.fieldStatus == FieldStatus::Ban || area.fieldStatus == FieldStatus::ForeverBan)
            area.RemoveMonsterAll();

    if (type == BattleActionType::MONSTER_MOVE && action->myInfo) {
        RemoveMonster(action->myInfo->monsterClass);
        AddMonster(action->fieldType, action->myInfo->monsterClass);
    }
    if (type == BattleActionType::SEARCH &&
        AllMapSearchResult(action->subParam1) == Duskwarden::Model::BattleSearchResultType::TRAP) {
        if (const std::int32_t trap = AllMapIntOf(action->Param2()); trap != 0) RemoveTrap(action->fieldType, trap);
    }
    if (type == BattleActionType::KILL_CHARACTER || type == BattleActionType::KILL_MONSTER)
        for (const Duskwarden::Model::UnitInfo& unit : action->enemyInfoList)
            if (unit.monsterClass != 0) RemoveMonster(unit.monsterClass);
    if (type == BattleActionType::ITEM_USE) {
        const std::int32_t code = AllMapIntOf(action->Param1());
        const ItemDB* items = GameDB::item();
        const ItemData* row = nullptr;
        if (code != 0 && items && items->TryFind(code, row) && row->itemType() == Duskwarden::Model::ItemType::TRAP)
            AddTrap(action->fieldType, code);
    }
    SetMonsterInfo(action->monsterFieldTypeMap);
}

void AllMapInformation::SetMonsterInfo(const std::map<std::int32_t, std::int32_t>& monsters) {
    for (const auto& [monsterClass, fieldType] : monsters) AddMonster(fieldType, monsterClass);
}

void AllMapInformation::AddMonster(std::int32_t fieldType, std::int32_t monsterClass) {
    if (MapInformation* area = KnownArea(fieldType, "AddMonster")) area->AddMonster(monsterClass);
}

void AllMapInformation::RemoveMonster(std::int32_t monsterClass) {
    for (auto& [code, area] : mapIconList) area.RemoveMonster(monsterClass);
}

void AllMapInformation::RemoveMonster(std::int32_t fieldType, std::int32_t monsterClass) {
    if (MapInformation* area = KnownArea(fieldType, "RemoveMonster")) area->RemoveMonster(monsterClass);
}

void AllMapInformation::AddTrap(std::int32_t fieldType, std::int32_t itemCode) {
    if (MapInformation* area = KnownArea(fieldType, "AddTrap")) area->AddTrap(itemCode);
}

void AllMapInformation::RemoveTrap(std::int32_t fieldType, std::int32_t itemCode) {
    if (MapInformation* area = KnownArea(fieldType, "RemoveTrap")) area->RemoveTrap(itemCode);
}

MapInformation* AllMapInformation::KnownArea(std::int32_t fieldType, const char* operation) {
    MapInformation* area = GetFieldInformation(fieldType);
    if (!area)
        ZuLogger::LogWarning(std::string("[AllMapInformation.") + operation + "] area " + std::to_string(fieldType) +
                             " is not on the map; nothing changes");
    return area;
}

MapInformation* AllMapInformation::GetFieldInformation(std::int32_t fieldType) {
    const auto found = mapIconList.find(fieldType);
    return found == mapIconList.end() ? nullptr : &found->second;
}

const MapInformation* AllMapInformation::GetFieldInformation(std::int32_t fieldType) const {
    const auto found = mapIconList.find(fieldType);
    return found == mapIconList.end() ? nullptr : &found->second;
}

bool AllMapInformation::ExistMonster(std::int32_t fieldType) const {
    const MapInformation* area = GetFieldInformation(fieldType);
    return area && !area->monsters.empty();
}

std::int32_t AllMapInformation::FindTrap(std::int32_t fieldType) const {
    const MapInformation* area = GetFieldInformation(fieldType);
    return area ? area->GetHighGradeTrap() : 0;
}
