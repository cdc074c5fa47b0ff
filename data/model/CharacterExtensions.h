#pragma once
// Small helpers on character classes, promotion grades and battle stances.
#include <cstdint>
#include <string>

#include "core/config/CharacterClassExtension.h"
#include "core/config/ModelEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/records/Character.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

struct ExtensionCharacterGrade {
    // True when the grade's number plus 200 is the unit grade (ONE_STAR is
    // GRADE_COMMON 201 ... FIVE_STAR is GRADE_LEGEND 205).
    static bool EqualExpeditionGrade(CharacterGrade characterGrade, ZuE_UNIT_GRADE unitGrade);
    static bool EqualExpeditionGrade(CharacterGrade characterGrade, std::int32_t unitGrade);
};

// A stance's name, change log and icon; empty for NONE and undefined values.
struct CharacterStanceExtension {
    static std::string GetName(CharacterStance stance);
    static std::string GetLog(CharacterStance stance);
    static std::string GetSpriteName(CharacterStance stance);
};

} // namespace Duskwarden::Model
