#pragma once
// The spectated island: one MapInformation per area of the map, the night
// flag and the seconds to the next restriction. A start record refills it
// (areas keep their wild animals and traps; states are set again); the
// released actions change it. Every area operation ignores an unknown area.
#include <cstdint>
#include <map>

#include "core/config/ModelEnums.h"
#include "features/spectator/model/MapInformation.h"

namespace Duskwarden::Model {
class MyInfoData;
struct BattleActionSet;
} // namespace Duskwarden::Model

class AllMapInformation {
public:
    std::map<std::int32_t, MapInformation> mapIconList; // by area code

    std::int64_t FieldRestrictRemainSec() const { return fieldRestrictRemainSec; }
    bool Night() const { return isNight; }

    // The areas of the map type (the prison camp included) in table order.
    void InitMap(const Duskwarden::Model::MyInfoData& record, Duskwarden::Model::MapType mapType);
    void UpdateMap(const Duskwarden::Model::BattleActionSet* action);
    // Sets the area's state, making the area when it is new.
    void SetFieldInfo(std::int32_t fieldType, bool willBan, bool ban, bool forever);
    static Duskwarden::Model::FieldStatus GetFieldStatus(bool willBan, bool ban, bool forever);
    // Wild-animal class -> area.
    void SetMonsterInfo(const std::map<std::int32_t, std::int32_t>& monsters);
    void AddMonster(std::int32_t fieldType, std::int32_t monsterClass);
    // From every area.
    void RemoveMonster(std::int32_t monsterClass);
    void RemoveMonster(std::int32_t fieldType, std::int32_t monsterClass);
    void AddTrap(std::int32_t fieldType, std::int32_t itemCode);
    void RemoveTrap(std::int32_t fieldType, std::int32_t itemCode);
    MapInformation* GetFieldInformation(std::int32_t fieldType);
    const MapInformation* GetFieldInformation(std::int32_t fieldType) const;
    bool ExistMonster(std::int32_t fieldType) const;
    // The area's shown trap; 0 for an unknown area or one without traps.
    std::int32_t FindTrap(std::int32_t fieldType) const;

private:
    // The area, or none with a warning naming the operation.
    MapInformation* KnownArea(std::int32_t fieldType, const char* operation);

    std::int64_t fieldRestrictRemainSec = 0;
    bool isNight = false;
};
