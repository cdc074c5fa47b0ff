#include "data/model/CharacterExtensions.h"

#include "core/text/LocalizationDB.h"

namespace Duskwarden::Model {

bool ExtensionCharacterGrade::EqualExpeditionGrade(CharacterGrade characterGrade, ZuE_UNIT_GRADE unitGrade) {
    return EqualExpeditionGrade(characterGrade, static_cast<std::int32_t>(unitGrade));
}

bool ExtensionCharacterGrade::EqualExpeditionGrade(CharacterGrade characterGrade, std::int32_t unitGrade) {
    return static_cast<std::int32_t>(characterGrade) + 200 == unitGrade;
}

std::string CharacterStanceExtension::GetName(CharacterStance stance) {
    switch (stance) {
    case CharacterStance::BATTLE: return LocalizationDB::Dynamic("전투");
    case CharacterStance::AVOID: return LocalizationDB::Dynamic("회피");
    default: return {};
    }
}

std::string CharacterStanceExtension::GetLog(CharacterStance stance) {
    switch (stance) {
    case CharacterStance::BATTLE: return LocalizationDB::Dynamic("공격태세로 변경!");
    case CharacterStance::AVOID: return LocalizationDB::Dynamic("회피태세로 변경!");
    default: return {};
    }
}

std::string CharacterStanceExtension::GetSpriteName(CharacterStance stance) {
    switch (stance) {
    case CharacterStance::BATTLE: return "Ingame_Main_Icon_Stance_Attack";
    case CharacterStance::AVOID: return "Ingame_Main_Icon_Stance_Evasion";
    default: return {};
    }
}

} // namespace Duskwarden::Model
