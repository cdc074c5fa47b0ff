#pragma once
// The expedition's unit table ("expeditionUnit"): every unit class at every
// grade with its level-1 statistics, growth, cards and search values, every
// class with its weapon kinds, and the pictures of monsters. Built once per
// load and only read afterwards.
//
// Decided: the unit rows travel in the list "expeditionUnit" (the table's
// key), the class rows in "unitClass".
#include <cstdint>
#include <functional>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/tables/ExpeditionUnitEnums.h"
#include "platform/lib/Json.h"

namespace pf {
class Texture;
} // namespace pf

// One class at one grade.
struct ExpeditionUnitData {
    std::int32_t unitClass = 0;      // a ZuE_UNIT_CLASS value
    std::int32_t unitGrade = 0;      // a ZuE_UNIT_GRADE value
    std::int32_t expeditionType = 0; // carried, not read
    std::vector<std::int32_t> cardIdList;
    float health = 0, stamina = 0, offence = 0, defence = 0; // at level 1
    float incrHealth = 0, incrStamina = 0, incrOffence = 0, incrDefence = 0; // per level above 1
    std::vector<std::int32_t> mastery; // mastery codes: kind x 100 + rank code
    std::int32_t killExp = 0;
    float searchTimeNormal = 0; // seconds of one move of a team it leads
    float searchTimeFast = 0;   // carried, not read
    std::int32_t noiseLevel = 0; // from 1
    bool playable = false;
    std::int32_t bossSkinType = 0;
};
PF_JSON_FIELDS(ExpeditionUnitData, PF_JSON_KEY(unitClass, "uc"), PF_JSON_KEY(unitGrade, "ug"),
               PF_JSON_KEY(expeditionType, "ext"), PF_JSON_KEY(cardIdList, "cdl"), PF_JSON_KEY(health, "ht"),
               PF_JSON_KEY(stamina, "st"), PF_JSON_KEY(offence, "of"), PF_JSON_KEY(defence, "df"),
               PF_JSON_KEY(incrHealth, "iht"), PF_JSON_KEY(incrStamina, "ist"), PF_JSON_KEY(incrOffence, "iof"),
               PF_JSON_KEY(incrDefence, "idf"), PF_JSON_KEY(mastery, "mr"), PF_JSON_KEY(killExp, "kxp"),
               PF_JSON_KEY(searchTimeNormal, "stn"), PF_JSON_KEY(searchTimeFast, "stf"),
               PF_JSON_KEY(noiseLevel, "nl"), PF_JSON_KEY(playable, "pab"), PF_JSON_KEY(bossSkinType, "bst"));

// One class.
struct ExpeditionUnitClass {
    std::int32_t code = 0;           // the ZuE_UNIT_CLASS value
    std::int32_t characterClass = 0; // carried, not read
    std::int32_t monsterClass = 0;   // carried, not read
    std::vector<std::int32_t> weaponTypes; // ZuE_WEAPON_TYPE values; the first is the class's own
};
PF_JSON_FIELDS(ExpeditionUnitClass, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(characterClass, "ccs"),
               PF_JSON_KEY(monsterClass, "mcs"), PF_JSON_KEY(weaponTypes, "wtpl"));

class ExpeditionUnitDB {
public:
    using ZuE_UNIT_CLASS = Duskwarden::PvE::ZuE_UNIT_CLASS;
        using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;

    struct Model {
        std::vector<ExpeditionUnitData> expeditionUnit;
        std::vector<ExpeditionUnitClass> unitClass;
    };

    ExpeditionUnitDB() = default;
    explicit ExpeditionUnitDB(Model model);

    const std::vector<ExpeditionUnitData>& p_expeditionUnit() const { return units; }
    const std::vector<ExpeditionUnitClass>& p_expeditionUnitClass() const { return classes; }
    // The classes whose first row is playable, in order of first appearance.
    const std::vector<std::int32_t>& p_playableCharacterList() const { return playable; }

    // The first row, in table order, for which the test holds; none when
    // there is none.
    const ExpeditionUnitData* Find(const std::function<bool(const ExpeditionUnitData&)>& match) const;
    const ExpeditionUnitData* Find(std::int32_t unitClass, std::int32_t unitGrade) const;
    const ExpeditionUnitData* Find(ZuE_UNIT_CLASS unitClass, ZuE_UNIT_GRADE unitGrade) const {
        return Find(static_cast<std::int32_t>(unitClass), static_cast<std::int32_t>(unitGrade));
    }
    const ExpeditionUnitClass* FindClass(std::int32_t unitClass) const;

    // The ally groups fix the weapon kind; any other group takes the class's
    // first. Without a class row: an error line and PUNCH.
    ZuE_WEAPON_TYPE GetUnitWeaponType(std::int32_t groupCode, std::int32_t unitClass) const;
    // NONE below the boss classes; else as GetUnitWeaponType for a plain group.
    ZuE_WEAPON_TYPE GetBossWeaponType(std::int32_t unitClass) const;

    // "MobFull_{0:000}" / "MobProfile_{0:000}" of the class (dummies by their
    // whole class, others modulo 10000); none without a GRADE_COMMON row or
    // when the picture does not load.
    pf::Texture* GetMonsterTexture(std::int32_t unitClass) const;
    pf::Texture* GetMonsterProfileTexture(std::int32_t unitClass) const;

    const std::vector<ExpeditionUnitData> units{};
    const std::vector<ExpeditionUnitClass> classes{};
    const std::vector<std::int32_t> playable{};

private:
    ZuE_WEAPON_TYPE ClassWeaponType(std::int32_t unitClass) const;
    pf::Texture* MonsterPicture(const char* format, std::int32_t unitClass) const;
};
PF_JSON_FIELDS(ExpeditionUnitDB::Model, expeditionUnit, unitClass);
