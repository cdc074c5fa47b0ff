/*
 * Keeps restriction states by area number, creating an entry on the first SetFieldInfo, while
 * lookups leave the map unchanged.
 */
#include "features/spectator/model/AllMapInformation.h"

#include "data/model/MatchSideRecords.h"

using Duskwarden::Model::FieldStatus;

void AllMapInformation::InitMap(const Duskwarden::Model::MyInfoData& record) {
    isNight = record.isNight;
    fieldRestrictRemainSec = record.fieldRestrictRemainSec;
}

// A ban in force outranks an announced one. willBan with forever still gives PreBan; SetFieldInfo
// keeps the "forever" part in isWillForever.
FieldStatus AllMapInformation::GetFieldStatus(bool willBan, bool ban, bool forever) {
    if (ban) return forever ? FieldStatus::ForeverBan : FieldStatus::Ban;
    return willBan ? FieldStatus::PreBan : FieldStatus::Normal;
}

void AllMapInformation::SetFieldInfo(std::int32_t area, bool willBan, bool ban, bool forever) {
    MapInformation& info = mapIconList[area];
    info.fieldStatus = GetFieldStatus(willBan, ban, forever);
    info.isWillForever = willBan && forever;
}

const MapInformation* AllMapInformation::GetFieldInformation(std::int32_t area) const {
    const auto found = mapIconList.find(area);
    return found == mapIconList.end() ? nullptr : &found->second;
}
