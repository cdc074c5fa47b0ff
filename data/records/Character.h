#pragma once
// A character as a player holds it: class, grade, skin, promotion experience,
// league, play counts, death and revival, the owner's words and its place in
// a match. The REST replies and the room notifications carry it under short
// keys; members a body lacks keep the defaults below.
//
// What the record reads of the game-data tables (its class row, skin
// picture, potential skill, expedition unit and starting items) goes through
// the role dw::RecordGameTables (data/records/RecordGameTables.h), which the
// data model plays; without a player the answer is none, 0 or false.
#include <cstdint>
#include <string>
#include <utility>

#include "core/config/ModelEnums.h"
#include "data/records/ModelRecords.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

class CharacterClassData;  // a row of the character table (data/tables/CharacterDB.h)
struct SkillData;          // a row of the skill table (data/tables/SkillDB.h)
struct ExpeditionUnitData; // a row of the expedition unit table (data/tables/ExpeditionTables.h)
struct StartingItemData;   // a starting-set row of the item table
namespace pf {
class Texture;
} // namespace pf

namespace Duskwarden::Model {

// A character's promotion grade; its number also picks the stat block of a
// class row (one star is level 1).
PF_ENUM(CharacterGrade, std::int32_t, (NONE, 0), (ONE_STAR, 1), (TWO_STAR, 2), (THREE_STAR, 3), (FOUR_STAR, 4),
        (FIVE_STAR, 5));
// How the player holds a character.
PF_ENUM(CharacterPurchaseType, std::int32_t, (NONE, 0), (TRIAL, 1), (FREE, 2), (PURCHASED, 3));

struct Character {
    // (weapon item code, armour item code); 0 stands for no item.
    using StartingSet = std::pair<std::int32_t, std::int32_t>;

    std::int64_t characterNum = 0; // "cnm": the character's own number on the server
    std::int64_t userNum = 0;      // "unm"
    std::int32_t characterClass = 0; // "cls": a ZuE_CharacterClass value
    CharacterGrade characterGrade = CharacterGrade::NONE; // "crd"
    std::int32_t activeCharacterSkinType = 0;              // "ast": the skin code in use
    std::int32_t enhanceExp = 0;                           // "ehx": promotion experience at the current grade
    CharacterPurchaseType characterPurchaseType = CharacterPurchaseType::NONE; // "cpt"
    std::string userNickname;  // "unn"
    std::string userLastword;  // "lwd"
    std::string userWatchword; // "wwd"
    pf::DateTime deadTime;     // "ddm": epoch milliseconds, held in local time
    CharacterStatus characterStatus = CharacterStatus::NONE; // "ctt"
    League league = League::NONE;                              // "leg"
    std::int64_t toNormalRemainSeconds = 0;                    // "nrs"
    std::int32_t rankPlayCount = 0;    // "rpc"
    std::int32_t rankWinCount = 0;     // "rwc"
    std::int32_t normalPlayCount = 0;  // "npc"
    std::int32_t normalWinCount = 0;   // "nwc"
    std::int32_t leagueBorder = 0;     // "gbd"
    std::int32_t potentialSkillId = 0; // "psi": a row id of the skill table
    std::int32_t teamNumber = 0;       // "tnm"
    bool activeLive2D = false;         // "l2d": the skin is shown with its animated rig
    bool host = false;                 // "hst": the owner hosts the room
    std::int32_t researcherTitleCode = 0; // "rtc"
    std::int32_t matchingCardCode = 0;    // "mcc"

    // The class row of the character table; none without one (the table logs it).
    const CharacterClassData* CharData() const;
    // The full-body picture of the skin in use (the placeholder when missing).
    pf::Texture* FullTexture() const;
    // The skill row of the potential skill; none when the skill table lacks it.
    const SkillData* p_potentialData() const;

    bool IsDead() const { return characterStatus == CharacterStatus::DEAD; }
    // The death time plus 60 minutes, in universal time.
    pf::DateTime GetFinishRevivalUTCTime() const;
    // The class; a number that is no defined class gives None.
    ZuE_CharacterClass GetCharacterClassType() const;
    // The class above; true when it is not None.
    bool TryGetCharacterClassType(ZuE_CharacterClass& type) const;
    // The first expedition unit row of this class whose grade is this
    // character's grade plus 200; none without one.
    const ExpeditionUnitData* GetExpeditionUnitData() const;

    // The default starting weapon and chest armour of the class on the map
    // of the player's current play mode; (0, 0) without a class row or
    // starting items, and never a weapon for Vivodu.
    StartingSet GetDefaultStartingItem() const;
    // The set above; true when either code is not 0.
    bool TryGetDefaultStartingItem(StartingSet& startingSet) const;
    // False only for Eva and a ranged weapon row (bow, gun or throw).
    bool IsValidStartingSetItemType(const StartingItemData& itemData) const;
    // True for every class but Vivodu; Vivodu takes no weapon set: in a
    // match every set type but WEAPON, outside a match only ARMOR.
    bool IsValidStartingSetCharacter(ZuE_StartingSetType setType, bool isIngame) const;
};
PF_JSON_FIELDS(Character, PF_JSON_KEY(characterNum, "cnm"), PF_JSON_KEY(userNum, "unm"),
               PF_JSON_KEY(characterClass, "cls"), PF_JSON_KEY(characterGrade, "crd"),
               PF_JSON_KEY(activeCharacterSkinType, "ast"), PF_JSON_KEY(enhanceExp, "ehx"),
               PF_JSON_KEY(characterPurchaseType, "cpt"), PF_JSON_KEY(userNickname, "unn"),
               PF_JSON_KEY(userLastword, "lwd"), PF_JSON_KEY(userWatchword, "wwd"),
               PF_JSON_WITH(deadTime, "ddm", pf::JsonEpochMs), PF_JSON_KEY(characterStatus, "ctt"),
               PF_JSON_KEY(league, "leg"), PF_JSON_KEY(toNormalRemainSeconds, "nrs"),
               PF_JSON_KEY(rankPlayCount, "rpc"), PF_JSON_KEY(rankWinCount, "rwc"),
               PF_JSON_KEY(normalPlayCount, "npc"), PF_JSON_KEY(normalWinCount, "nwc"),
               PF_JSON_KEY(leagueBorder, "gbd"), PF_JSON_KEY(potentialSkillId, "psi"),
               PF_JSON_KEY(teamNumber, "tnm"), PF_JSON_KEY(activeLive2D, "l2d"), PF_JSON_KEY(host, "hst"),
               PF_JSON_KEY(researcherTitleCode, "rtc"), PF_JSON_KEY(matchingCardCode, "mcc"));

} // namespace Duskwarden::Model
