#pragma once
// The island around the survivors: the state of each area on the mini-map
// (MiniMapData, kept per area code in FieldInformation, both client-only),
// area effects cast by skills, the restriction schedule, the location view of
// the map skills, objects installed on the island, the supplies of a match,
// wild animals, the island's announcements, the wait before a match starts
// and the system shutdown notice. Everything but MiniMapData and
// FieldInformation is decoded from the battle server's JSON.
//
// Areas are their area codes (FieldType values), wild animals their class
// codes (MonsterClass values).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "core/sound/SoundModelTypes.h"
#include "data/model/CharacterAbility.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/records/ModelRecords.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Color.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

class ItemData;

namespace Duskwarden::Model {

// The state of an area.
PF_ENUM(FieldStatus, std::int32_t, (None, 0), (Normal, 1), (Ban, 2), (PreBan, 3), (ForeverBan, 4));
// The kind of an area effect.
PF_ENUM(ZuE_FieldStatus, std::int32_t, (NONE, 0), (RESTRICT_AREA, 1), (PEACE_ZONE, 2), (SMOKE_SCREEN, 3),
        (NO_SEARCH_ITEM, 4), (BURN, 5), (FILMING, 6), (COMPLETE_FILIMING, 7), (ADAPTATION, 8), (OCTAGON, 9),
        (SHRINE_OF_CORRUPTION, 10), (ELENA_RINK_E, 11), (ENHANCED_ELENA_RINK_E, 12));
// Who an area effect hits.
PF_ENUM(ZuE_FieldEffectTarget, std::int32_t, (NONE, 0), (ALL_ENEMY, 1), (ALL_CHARACTER, 2), (ALL_MONSTER, 3),
        (TARGETING, 4), (CASTER_ONLY, 11), (CASTER_EXCEPT, 12));
// Who sees an area effect.
PF_ENUM(ZuE_FieldActiveTarget, std::int32_t, (NONE, 0), (ALL, 1), (CASTER_ONLY, 2), (TARGETING, 3),
        (CASTER_ONLY_INFO_BROADCAST, 4));
// The area properties (FieldProperty) stand with the area table (data/tables/FieldTypeDB.h).
// The filming event of an area.
PF_ENUM(TimeTrailStatus, std::int32_t, (NONE, 0), (FILMING, 1), (FILMING_READY, 2), (FILMING_COMPLETE, 3));
// The kind of location view asked with the request "everythingLocation".
PF_ENUM(VarietyLocation, std::int32_t, (None, 0), (InstalledRobot, 1), (Corpse, 2), (Monster, 3), (PublicMark, 4),
        (TimeTrail, 5), (ArtisticMaterial, 6), (AI, 10), (Seeker, 12), (Install_Doll, 13));
// The kind of an announcement of the island.
PF_ENUM(GameInfoType, std::int32_t, (NONE, 0), (RANDOM_ITEM_DROP, 11), (MONSTER_APPEAR, 21), (MONSTER_DEAD, 22),
        (MONSTER_REGEN, 23), (MASTERY_ARRIVE, 31), (ARRIVE_LEVEL, 32));

// An area effect cast by a skill. Read-only once decoded, except activeNow.
class FieldStatusSet {
public:
    bool activeNow = false; // set by the client when it shows the effect
    ZuE_FieldStatus EFieldType = ZuE_FieldStatus::NONE;
    std::int32_t skillId = 0;
    float duration = 0; // seconds
    std::string casterName;
    bool isShowSkillIcon = false;
    ZuE_FieldEffectTarget fieldEffectTarget = ZuE_FieldEffectTarget::NONE;
    ZuE_FieldActiveTarget fieldActiveTarget = ZuE_FieldActiveTarget::NONE;

    // The skill's row; none when the table lacks it.
    const SkillData* skillData() const;
    // The skill's icon and battle-mode texts; empty without a row.
    std::string GetIconSprite() const;
    std::string GetName() const;
    std::string GetDesc() const;
    // The broadcast description for an info-broadcast effect of another
    // player, else the extra description.
    std::string GetDescAdd() const;
    // The skill's action-log text; false with an empty text when it has none.
    bool TryGetActionLog(std::string& actionLog) const;
    // An effect that hits only its caster (fieldEffectTarget CASTER_ONLY)
    // shows its icon only to its caster; any other shows it as the message
    // says.
    bool IsShowSkillIcon() const;
    pf::Color GetFrameColor() const;
};
PF_JSON_FIELDS(FieldStatusSet, activeNow, PF_JSON_KEY(EFieldType, "ftp"), PF_JSON_KEY(skillId, "ski"),
               PF_JSON_KEY(duration, "tml"), PF_JSON_KEY(casterName, "cnm"), PF_JSON_KEY(isShowSkillIcon, "isi"),
               PF_JSON_KEY(fieldEffectTarget, "fet"), PF_JSON_KEY(fieldActiveTarget, "fat"));

// A public mark on an area.
struct FieldTypeStatus {
    std::int32_t fieldType = 0;
    std::int32_t skillId = 0;
};
PF_JSON_FIELDS(FieldTypeStatus, PF_JSON_KEY(fieldType, "ftp"), PF_JSON_KEY(skillId, "ski"));

// One area on the mini-map (client only).
class MiniMapData {
public:
    MiniMapData(FieldStatus status, std::int32_t restrictionRemainCount)
        : status(status), restrictionRemainCount_(restrictionRemainCount) {}

    FieldStatus status = FieldStatus::None;
    std::int32_t userCount = 0; // players counted there by the radar
    std::vector<std::int32_t> mob; // wild animals seen there
    std::int32_t mob_team = 0;     // wild-animal class shown in team view
    bool seekPlace = false;
    bool dolls = false; // a doll of the local player stands there
    std::vector<std::int64_t> corpse; // user numbers
    TimeTrailStatus trailStatus = TimeTrailStatus::NONE;
    std::vector<std::int64_t> slayers;
    bool torsoPlace = false; // an artistic-material place

    // Takes an area effect: the filming skills move the filming state, any
    // other skill is marked active; an undefined skill id changes nothing.
    void InitFieldStatusSet(const FieldStatusSet& statusSet);
    bool IsActiveFieldSkill(Skill skill) const;
    void SetActiveFieldSkill(Skill skill, bool isActive);
    // Empties the skill marks when one of them is on; otherwise leaves them.
    void ClearActiveFieldSkill();
    // Nothing at all is shown on the area.
    bool IsEmpty() const;
    void SetRestrictionRemainCount(std::int32_t count) { restrictionRemainCount_ = count; }
    // Restricted, or about to be, with no step left before it reopens.
    bool IsForeverRestriction() const;
    bool IsReservedForeverRestriction() const;

private:
    std::int32_t restrictionRemainCount_ = 0;
    std::map<Skill, bool> _activeSkillDic;
};

// The mini-map of the battle, area code to its data (client only).
class FieldInformation {
public:
    const std::map<std::int32_t, MiniMapData>& fieldInfos() const { return fieldInfos_; }
    std::int32_t remainSec() const { return remainSecond_; }
    bool isRader() const { return useRader_; }
    void UseRadar(bool isEnabled) { useRader_ = isEnabled; }

    // Creates the area's data, or sets both values on the existing one.
    void SetFieldInfo(std::int32_t type, FieldStatus status, std::int32_t restrictionRemainCount);
    MiniMapData* GetFieldData(std::int32_t fieldType);
    const MiniMapData* GetFieldData(std::int32_t fieldType) const;
    // The area's answer; false with a warning for an area not on the map.
    bool IsForeverRestriction(std::int32_t field) const;
    bool IsReservedForeverRestriction(std::int32_t field) const;

private:
    std::map<std::int32_t, MiniMapData> fieldInfos_;
    std::int32_t remainSecond_ = 180;
    bool useRader_ = false;
};

// The notifications "restrictField" and "hacked": the restriction schedule
// with the local player's state.
struct RestrictFieldInfo {
    std::vector<std::int32_t> restrictedFieldTypes;
    std::vector<std::int32_t> willRestrictFieldTypes; // restricted at the next step
    std::map<std::int32_t, std::int32_t> remainRestrictionCounts; // area: steps before it reopens
    std::int32_t randomBoxField = 0;
    std::optional<std::int32_t> ruvezazuField;
    std::int32_t fieldRestrictRemainSec = 0;
    std::int32_t restrictionFieldStep = 0;
    std::optional<CharacterAbility> characterAbility;
    std::optional<CharacterStatUpdate> characterStatUpdate;
    bool isNight = false;
    ZuE_WEAPON_TYPE weaponType = ZuE_WEAPON_TYPE::NONE; // whose familiarity changed
    float weaponIncreaseValue = 0;
    float weaponValue = 0;
    float characterOffence = 0;
    float characterDefence = 0;
};
PF_JSON_FIELDS(RestrictFieldInfo, restrictedFieldTypes, willRestrictFieldTypes, remainRestrictionCounts,
               randomBoxField, ruvezazuField, fieldRestrictRemainSec, restrictionFieldStep, characterAbility,
               characterStatUpdate, isNight, weaponType, weaponIncreaseValue, weaponValue, characterOffence,
               characterDefence);

// A trap on the island, with its installer.
class InstalledTrap {
public:
    std::string installerNickname;
    std::int32_t trap = 0; // the trap's item code
    std::int32_t installerSkinType = 0;

    // The trap's item row; none when the table lacks it.
    const ::ItemData* ItemData() const;
};
PF_JSON_FIELDS(InstalledTrap, PF_JSON_KEY(installerNickname, "isn"), PF_JSON_KEY(trap, "trp"),
               PF_JSON_KEY(installerSkinType, "ist"));

struct InstalledDoll {
    std::string installerNickname;
};
PF_JSON_FIELDS(InstalledDoll, PF_JSON_KEY(installerNickname, "isn"));

struct InstalledRobot {
    std::string installerNickname;
};
PF_JSON_FIELDS(InstalledRobot, PF_JSON_KEY(installerNickname, "isn"));

// The reply of "everythingLocation": what the map skills show.
struct EverythingLocation {
    std::optional<FieldCharacter> fieldCharacter;
    std::int64_t restrictRemainSec = 0;
    FieldType meLocation = FieldType::NONE;
    std::map<std::int32_t, std::int32_t> monsterLocation;  // wild animal: area
    std::map<std::int64_t, std::int32_t> corpseLocation;   // user number: area
    std::map<std::int32_t, InstalledRobot> installedRobots; // area: robot
    std::vector<FieldTypeStatus> publicLocation;
    std::map<std::int32_t, std::int32_t> fieldTypeAndCharacterCount; // area: players (radar)
    std::vector<EnemyInfomation> enemyInformations; // computer players
    std::map<std::int32_t, TimeTrailStatus> fieldTypeAndTimeTrailStatus;
    std::vector<std::int32_t> artisticMaterial;
    std::vector<std::int32_t> hideAndSeekPlaces;
    std::map<std::int32_t, InstalledDoll> installedDoll; // area: doll
    std::vector<std::int32_t> shrineOfCorruption;
    std::map<std::int32_t, std::int32_t> monsterClassAndFieldType; // class: area (team view)
};
PF_JSON_FIELDS(EverythingLocation, fieldCharacter, restrictRemainSec, meLocation, monsterLocation, corpseLocation,
               installedRobots, publicLocation, fieldTypeAndCharacterCount, enemyInformations,
               fieldTypeAndTimeTrailStatus, artisticMaterial, hideAndSeekPlaces, installedDoll, shrineOfCorruption,
               monsterClassAndFieldType);

// One supply window, in seconds of the match.
struct SupplyTime {
    float beginSec = 0;
    float durationSec = 0;
};
PF_JSON_FIELDS(SupplyTime, beginSec, durationSec);

struct SupplyItemData {
    std::int32_t code = 0;
    std::int32_t category = 0;
    std::int32_t itemId = 0;
    std::int32_t count = 0;
    std::int32_t step = 0;
};
PF_JSON_FIELDS(SupplyItemData, code, category, itemId, count, step);

// The notification "inGameSupplies" (also inside the full battle state and
// the reply of "getInGameSupplies").
struct SupplyInfo {
    std::vector<SupplyTime> timeList;
    std::vector<SupplyItemData> itemList;
};
PF_JSON_FIELDS(SupplyInfo, timeList, itemList);

// An entry of "monsterGen".
struct FieldMonster {
    float health = 0;
    MonsterClass monster = MonsterClass::NONE;
    std::vector<FieldItem> dropItems;
    CharacterStatus Status = CharacterStatus::NONE;
};
PF_JSON_FIELDS(FieldMonster, PF_JSON_KEY(health, "hel"), PF_JSON_KEY(monster, "mon"),
               PF_JSON_KEY(dropItems, "dis"), PF_JSON_KEY(Status, "stt"));

// A wild animal as the client builds it from a reply's wild-animal fields.
struct MonsterInfomation {
    std::int32_t monsterClass = 0;
    float health = 0;
    float sigendHealth = 0; // health after the last exchange (the damage gauge)
    float maxHealth = 0;
    std::optional<DropItemInfo> dropItemInfo;
};

// The team notification "monsterSkill".
class MonsterDebuffResult {
public:
    PF_ENUM_IN_CLASS(MonsterDebuff, std::int32_t, (NONE, 0), (GORILLA_70, 1), (GORILLA_30, 2), (BEAR_70, 3),
                     (BEAR_30, 4), (RUVEZAZU_70, 5), (RUVEZAZU_30, 6));

    std::int32_t index = 0; // a MonsterDebuff value
    std::int32_t damage = 0;
    std::vector<std::string> userList; // nicknames hit

    // index as a debuff; NONE outside the seven values.
    MonsterDebuff Index() const;
    // The local player was hit.
    bool isShowEffect() const;
};
PF_JSON_FIELDS(MonsterDebuffResult, index, damage, userList);

// The notification "gameInfo": an announcement of the island.
class GameInfoResult {
public:
    GameInfoType gameInfoType = GameInfoType::NONE;
    std::vector<std::int32_t> itemIDList;
    std::vector<std::int32_t> monsterList; // wild-animal classes
    VeteranGrade veteranGrade = VeteranGrade::NONE;
    std::int32_t level = 0;

    // The grade-coloured names of the items with a row, joined by ", ".
    std::string itemNameList() const;
    // The names of the wild animals of the battle's play mode, joined by ", ".
    std::string monsterNameList() const;
    // The announcement text; empty for kinds without one.
    std::string GetLabel() const;
};
PF_JSON_FIELDS(GameInfoResult, gameInfoType, itemIDList, monsterList, veteranGrade, level);

// The notification "readyGame".
struct StartWaitngTime {
    bool startInstant = false; // the match starts at once
    pf::DateTime startAfterWaiting; // local time
};
PF_JSON_FIELDS(StartWaitngTime, startInstant, PF_JSON_WITH(startAfterWaiting, "startAfterWaiting", pf::JsonEpochMs));

// The notification "systemShutdown".
struct SystemShutDownInfo {
    std::string enemyNickname;
    std::int32_t enemySkinType = 0;
};
PF_JSON_FIELDS(SystemShutDownInfo, enemyNickname, enemySkinType);

} // namespace Duskwarden::Model
