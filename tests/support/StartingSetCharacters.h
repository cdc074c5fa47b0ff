#pragma once
// A character table for the starting-set screens' tests: each class given
// one stat block (one star) that knows, from the most familiar down, gun,
// stab, bow, blade, throw, punch and blunt. Classes not named have no row.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/config/ModelEnums.h"
#include "data/tables/CharacterDB.h"

namespace dwtest {

inline std::shared_ptr<CharacterDB>
StartingSetCharacters(std::initializer_list<Duskwarden::Model::ZuE_CharacterClass> classes) {
    Duskwarden::Model::CharacterStat stat;
    stat.level = 1;
    stat.gunFamiliarity = 60;
    stat.stabFamiliarity = 50;
    stat.bowFamiliarity = 40;
    stat.bladeFamiliarity = 30;
    stat.throwFamiliarity = 20;
    stat.punchFamiliarity = 10;
    CharacterDB::Model model;
    for (Duskwarden::Model::ZuE_CharacterClass c : classes) {
        CharacterClassData row;
        row.characterNum = static_cast<std::int32_t>(c);
        row.ability = {stat};
        model.characters.push_back(row);
    }
    return std::make_shared<CharacterDB>(std::move(model));
}

} // namespace dwtest
