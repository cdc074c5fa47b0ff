#pragma once
// A character's live values in a match and the battle records around them:
// the ability, its update notification ("characterAbilityUpdated"), the
// familiarity with one weapon type, and the stance rows of the battle table.
// Decoded from the battle server's JSON under short keys.
#include <cstdint>

#include "core/config/ModelEnums.h"
#include "data/model/SurvivorEnums.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

// The spectator feed's state of a player (data/model/SpectatorRecords.h).
struct UpdateInfoSet;

// A battle stance.
PF_ENUM(CharacterStance, std::int32_t, (NONE, 0), (BATTLE, 1), (AVOID, 2));

struct CharacterAbility {
    float maxHealth = 0;          // "tmh": current maximum health
    float health = 0;             // "hea"
    float stamina = 0;            // "sta"
    float inherentMaxHealth = 0;  // "mht": the character's own maximum health
    float maxStamina = 0;         // "tms": current maximum stamina
    float inherentMaxStamina = 0; // "msm"
    float offence = 0;            // "off"
    float defence = 0;            // "def"
    std::int32_t level = 0;       // "lvl": in-match level
    float exp = 0;                // "exp": in-match experience
    HealthStatus healthStatus = HealthStatus::NONE; // "hst"
    bool isAlreadyUsed = false;   // "isAlreadyUsed": client-side flag

    // Dead unless the health is above 0.
    bool isDead() const { return !(health > 0); }

    // The spectator feed's state of a player (its current and maximum health
    // and stamina, and its level); nothing for a missing one. Every other
    // value stays.
    // Defined beside the feed's record (data/model/SpectatorRecords.cpp).
    void UpdateAbility(const UpdateInfoSet* info);
};
PF_JSON_FIELDS(CharacterAbility, PF_JSON_KEY(maxHealth, "tmh"), PF_JSON_KEY(health, "hea"),
               PF_JSON_KEY(stamina, "sta"), PF_JSON_KEY(inherentMaxHealth, "mht"), PF_JSON_KEY(maxStamina, "tms"),
               PF_JSON_KEY(inherentMaxStamina, "msm"), PF_JSON_KEY(offence, "off"), PF_JSON_KEY(defence, "def"),
               PF_JSON_KEY(level, "lvl"), PF_JSON_KEY(exp, "exp"), PF_JSON_KEY(healthStatus, "hst"),
               isAlreadyUsed);

struct CharacterStatUpdate {
    float health = 0;     // "hea"
    float maxHealth = 0;  // "mht"
    float stamina = 0;    // "sta"
    float maxStamina = 0; // "msm"
};
PF_JSON_FIELDS(CharacterStatUpdate, PF_JSON_KEY(health, "hea"), PF_JSON_KEY(maxHealth, "mht"),
               PF_JSON_KEY(stamina, "sta"), PF_JSON_KEY(maxStamina, "msm"));

// The parameter of the battle notification "characterAbilityUpdated".
struct CharacterAbilityUpdated {
    CharacterAbility characterAbility;       // "setCharacterAbility"
    CharacterStatUpdate characterStatUpdate; // "setCharacterStatUpdate"
};
PF_JSON_FIELDS(CharacterAbilityUpdated, PF_JSON_KEY(characterAbility, "setCharacterAbility"),
               PF_JSON_KEY(characterStatUpdate, "setCharacterStatUpdate"));

// A battle character's familiarity with one weapon type.
struct FamiliarityStatus {
    ZuE_WEAPON_TYPE weaponType = ZuE_WEAPON_TYPE::NONE; // "wtp"
    float baseFamiliarity = 0;                          // "bfy"
    float addFamiliarity = 0;                           // "afy"
    std::int32_t masteryRank = 0;                       // "mrk": the mastery rank row's masteryId

    float totalFamiliarity() const { return baseFamiliarity + addFamiliarity; }
};
PF_JSON_FIELDS(FamiliarityStatus, PF_JSON_KEY(weaponType, "wtp"), PF_JSON_KEY(baseFamiliarity, "bfy"),
               PF_JSON_KEY(addFamiliarity, "afy"), PF_JSON_KEY(masteryRank, "mrk"));

// A row of the battle table's stance list; the rates are fractions (0.1 is
// ten per cent).
struct CharacterStanceData {
    std::int32_t stanceType = 0; // "sst": a CharacterStance value
    float offenceRate = 0;       // "ofr"
    float deffenceRate = 0;      // "dfr"
    float findEnemyRate = 0;     // "fer"
    float befindEnemyRate = 0;   // "bfr"
    float itemFindRate = 0;      // "ifr"
};
PF_JSON_FIELDS(CharacterStanceData, PF_JSON_KEY(stanceType, "sst"), PF_JSON_KEY(offenceRate, "ofr"),
               PF_JSON_KEY(deffenceRate, "dfr"), PF_JSON_KEY(findEnemyRate, "fer"),
               PF_JSON_KEY(befindEnemyRate, "bfr"), PF_JSON_KEY(itemFindRate, "ifr"));

} // namespace Duskwarden::Model
