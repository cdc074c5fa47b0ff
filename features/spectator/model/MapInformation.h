#pragma once
// One area of the spectated island: its restriction state, the wild-animal
// classes seen there (each once) and the traps set there by item code.
#include <cstdint>
#include <map>
#include <vector>

#include "data/model/WorldRecords.h"

class MapInformation {
public:
    std::map<std::int32_t, std::int32_t> traps; // item code -> how many
    std::vector<std::int32_t> monsters;
    Duskwarden::Model::FieldStatus fieldStatus = Duskwarden::Model::FieldStatus::None;
    // About to be restricted, and restricted for the rest of the match then.
    bool isWillForever = false;

    const std::vector<std::int32_t>& Monsters() const { return monsters; }
    int MonsterCount() const { return static_cast<int>(monsters.size()); }

    void AddMonster(std::int32_t monsterClass);
    void RemoveMonster(std::int32_t monsterClass);
    // A restricted area loses its wild animals, all but the mage.
    void RemoveMonsterAll();
    void AddTrap(std::int32_t itemCode);
    // A code the area does not hold is logged and changes nothing.
    void RemoveTrap(std::int32_t itemCode);
    // The trap the minimap shows: the lowest item grade, then the lowest
    // code (a code without item row ranks as no grade); 0 without traps.
    std::int32_t GetHighGradeTrap() const;
};
