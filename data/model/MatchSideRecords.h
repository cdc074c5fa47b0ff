#pragma once
// Records the battle side of the client exchanges or keeps during a match:
// the full state of the user's own survivor and its surroundings
// (MyInfoData), a chat line, the red and blue team formation of a team room,
// and the kinds of the player's own battle events that the in-game monologue
// shows. A missing key or a null keeps the default.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/model/ItemBaseStat.h"
#include "data/model/SurvivorEnums.h"
#include "data/model/WorldRecords.h"
#include "data/records/ModelRecords.h"
#include "data/records/VeteranGrade.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

class PerkData;

namespace Duskwarden::Model {

// A player as an observer sees it: the start record's list of every player
// of the watched match. The weapon type and its grade are the observer's own
// (set when the player is added and by later state updates) and never travel.
struct PlayerInformation {
    std::int64_t userNum = 0;                                // "unm": the player's key
    std::string userNickname;                                // "unn"
    std::int32_t characterClass = 0;                         // "cls"
    std::int32_t skinType = 0;                               // "ast"
    std::int32_t teamNumber = 0;                             // "tnm"
    bool activeLive2D = false;                               // "l2d"
    std::optional<CharacterAbility> characterAbility;        // "cha"
    std::optional<Inventory> inventory;                      // "ivn"
    std::optional<Equipments> equipments;                    // "eqp"
    std::vector<WoundType> woundTypes;                       // "wdt": wounds at the start record
    float CharacterOffence = 0;                              // "cto"
    float CharacterDefence = 0;                              // "ctd"
    CharacterStance characterStance = CharacterStance::NONE; // "chs"
    std::int32_t currentFieldType = 0;                       // "cft": area code where it stands
    HealthStatus characterHealthStatus = HealthStatus::NONE; // "cht"
    std::vector<SkillStatus> skillStatusList;                // "sbl"
    // "wvg": per weapon type; a null makes it absent, which the grade lookup
    // reports apart from a missing type.
    std::optional<std::vector<FamiliarityStatus>> weaponVeteranGrades;
    bool isDead = false;                                // "ded"
    std::int32_t characterKillCount = 0;                // "ckc"
    std::int32_t monsterKillCount = 0;                  // "mkc"
    std::int32_t assistKillCount = 0;                   // "asc"
    std::int32_t deadCount = 0;                         // "ddc"
    bool isSlayer = false;                              // "isl"
    std::vector<ItemBaseStat> properties;               // "aep": stat bonuses
    std::string announceSubtype;                        // "ant"
    std::string lanternSubtype;                         // "ltt"
    std::string voiceName;                              // "cvt"
    std::vector<std::int32_t> perkIdList;               // "pkl": main perk, then the two achievement perks
    std::int32_t researcherTitleCode = 0;               // "rtc"
    ZuE_WEAPON_TYPE weaponType = ZuE_WEAPON_TYPE::NONE; // the weapon type of its mastery
    VeteranGrade veteranGrade = VeteranGrade::NONE;     // the mastery grade of that weapon

    // The row of the main perk; none without perks or a row.
    const PerkData* GetPerkData() const;
    // The mastery grade of weaponType; NONE when unknown.
    VeteranGrade GetVeteranGradeByWeaponType() const;
    // The icon of the first potential skill of skillStatusList;
    // "SkillIcon_6001" when it holds none.
    std::string GetPotentialSprite() const;
};
PF_JSON_FIELDS(PlayerInformation, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(userNickname, "unn"),
               PF_JSON_KEY(characterClass, "cls"), PF_JSON_KEY(skinType, "ast"), PF_JSON_KEY(teamNumber, "tnm"),
               PF_JSON_KEY(activeLive2D, "l2d"), PF_JSON_KEY(characterAbility, "cha"), PF_JSON_KEY(inventory, "ivn"),
               PF_JSON_KEY(equipments, "eqp"), PF_JSON_KEY(woundTypes, "wdt"), PF_JSON_KEY(CharacterOffence, "cto"),
               PF_JSON_KEY(CharacterDefence, "ctd"), PF_JSON_KEY(characterStance, "chs"),
               PF_JSON_KEY(currentFieldType, "cft"), PF_JSON_KEY(characterHealthStatus, "cht"),
               PF_JSON_KEY(skillStatusList, "sbl"), PF_JSON_KEY(weaponVeteranGrades, "wvg"), PF_JSON_KEY(isDead, "ded"),
               PF_JSON_KEY(characterKillCount, "ckc"), PF_JSON_KEY(monsterKillCount, "mkc"),
               PF_JSON_KEY(assistKillCount, "asc"), PF_JSON_KEY(deadCount, "ddc"), PF_JSON_KEY(isSlayer, "isl"),
               PF_JSON_KEY(properties, "aep"), PF_JSON_KEY(announceSubtype, "ant"), PF_JSON_KEY(lanternSubtype, "ltt"),
               PF_JSON_KEY(voiceName, "cvt"), PF_JSON_KEY(perkIdList, "pkl"), PF_JSON_KEY(researcherTitleCode, "rtc"));

// The full state of the user's own survivor and its surroundings, as the game
// server sends it on entry ("startGame") and on rejoin; the tutorial's
// prologue builds one of its own.
class MyInfoData {
public:
    League avgLeague = League::NONE;                       // "averageLeague"
    std::int32_t userNum = 0;
    std::vector<EnemyInfomation> allInformations;          // every other player as known to the user
    std::string userNick;
    std::optional<FieldCharacter> fieldCharacter;          // the user's survivor
    std::int32_t fieldType = 0;                            // current area
    std::int64_t fieldRestrictRemainSec = 0;               // seconds until the next area closing
    // Closed areas and areas closing next; none when the message leaves the
    // list out, which the laboratory rule tells apart from an empty list.
    std::optional<std::vector<std::int32_t>> restrictedFieldTypes;
    std::optional<std::vector<std::int32_t>> willRestrictFieldTypes;
    std::map<std::int32_t, std::int32_t> remainRestrictionCounts; // area -> restrictions left
    std::optional<SupplyInfo> inGameSupplies;
    std::vector<StatusEffect> statusEffects;               // "skillEffects"
    std::vector<FieldStatusSet> fieldStatusSet;            // area states
    std::map<std::int32_t, std::int32_t> monsterLocation;  // wild animals by area
    std::int32_t restrictionFieldStep = 0;
    bool isNight = false;
    std::int32_t mode = 0;                                 // a PlayMode value
    std::int32_t memoryItemSize = 0;
    std::int32_t maxTeamReviveCount = 0;
    bool isObserverMode = false;                           // "observer": the user watches
    bool observerRoom = false;
    std::vector<PlayerInformation> observerPlayers;
    std::int32_t teamNumber = 0;
    std::optional<TeamInventory> teamInventory;            // "teamInven"
    std::int32_t scoreRed = 0;
    std::int32_t scoreBlue = 0;
    std::map<std::int32_t, std::int32_t> prizeMap;         // "pzm": prize per rank
    std::int32_t tutorialNum = 0;
    bool tutorialCleared = false;
    std::int32_t tutorialStep = 0;
    bool startInstant = false;                             // the match starts at once
    pf::DateTime startAfterWaiting;                        // epoch milliseconds

    // The chat flag is the client's own: it never travels, and a state read
    // from the server leaves it false. Both calls log the flag.
    void SetChatRestricted(bool restricted);
    bool GetChatRestricted() const;

private:
    bool isChatRestricted = false;
};
PF_JSON_FIELDS(MyInfoData, PF_JSON_KEY(avgLeague, "averageLeague"), userNum, allInformations, userNick,
               fieldCharacter, fieldType, fieldRestrictRemainSec, restrictedFieldTypes, willRestrictFieldTypes,
               remainRestrictionCounts, inGameSupplies, PF_JSON_KEY(statusEffects, "skillEffects"), fieldStatusSet,
               monsterLocation, restrictionFieldStep, isNight, mode, memoryItemSize, maxTeamReviveCount,
               PF_JSON_KEY(isObserverMode, "observer"), observerRoom, observerPlayers, teamNumber,
               PF_JSON_KEY(teamInventory, "teamInven"), scoreRed, scoreBlue, PF_JSON_KEY(prizeMap, "pzm"),
               tutorialNum, tutorialCleared, tutorialStep, startInstant,
               PF_JSON_WITH(startAfterWaiting, "startAfterWaiting", pf::JsonEpochMs));

PF_ENUM(ChatType, std::int32_t, (NONE, 0), (NOTICE, 1), (FIGHT, 2), (SHOUT, 3), (TEAM, 4), (WHISPER, 5),
        (DEADWORD, 6), (Hacking, 7), (Public, 8), (Observer, 9), (Emoji, 10));

// A chat line (notification "userChat").
struct ChatModel {
    std::string message;
    std::string userNick;
    std::int32_t chatType = 0; // a ChatType number
    std::int32_t chatSubType = 0;
};
PF_JSON_FIELDS(ChatModel, message, userNick, chatType, chatSubType);

// Sent when the host swaps team members: the user numbers of each side.
struct TeamFormationInfo {
    std::vector<std::int64_t> redUserNum;
    std::vector<std::int64_t> blueUserNum;
};
PF_JSON_FIELDS(TeamFormationInfo, PF_JSON_KEY(redUserNum, "runm"), PF_JSON_KEY(blueUserNum, "bunm"));

// The player's own battle events for the monologue.
PF_ENUM(UserEventType, std::int32_t, (NONE, 0), (Search_Item, 1), (Search_Trap, 2), (Search_Exp, 3),
        (Search_Nothing, 4), (Char_Equip, 5), (Char_Exhaust, 6), (Char_Stamina, 7), (Char_HealthPoint, 8),
        (Char_LevelUp, 10), (ChangeStance_Normal, 11), (ChangeStance_Attack, 12), (ChangeStance_Hide, 13),
        (ChangeStance_Search, 14), (Rest_Sleep, 15), (Rest_Cure, 16), (Rest_FirstAid, 17), (MakeItem, 18),
        (Item_Silencer, 20), (Item_BlackIron_Ok, 21), (Item_BlackIron_Blunt, 22), (Item_BlackIron_Fail, 23),
        (Item_Stone_Ok, 24), (Item_Stone_Blunt, 25), (Item_Stone_Fail, 26), (Item_InstallTrap, 27),
        (Item_Reload, 28), (Fight_Wound, 91), (Fight_Blunt, 92), (Fight_Broken, 93), (HackingMap_Ok, 101),
        (HackingMap_Fail, 102), (HackingMap_Nothing, 103));

} // namespace Duskwarden::Model
