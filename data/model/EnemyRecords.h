#pragma once
// What the local player knows of another player (or of itself), and the
// battle's enemy book that keeps one such record per nickname. The battle
// server sends the records in replies and notifications (searches, fights,
// reconnaissance, team notifications); the game context keeps the book, and
// the map, the enemy panel and the area counts read it.
//
// Decided: texts and lists the message leaves out (or sends as null) are
// empty rather than "none": every rule reads an absent list as an empty one
// (no team buff, no perk), and a nickname is never told apart from "".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/Inventory.h"
#include "data/model/SurvivorEnums.h"
#include "data/records/VeteranGrade.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class Texture;
} // namespace pf

class PerkData;

namespace Duskwarden::Model {

class EnemyInfomation {
public:
    // When the local player last met this player, held as local time; none
    // before any meeting.
    std::optional<pf::DateTime> lastEncounteredAt;
    std::int32_t lastEncounteredFieldType = 0; // area code of that meeting
    std::int32_t activeCharacterSkinType = 0;
    std::string userNickname; // the book's key
    std::int64_t userNumber = 0;
    std::vector<WoundType> woundedTypes;
    std::string userLastword;
    std::string userWatchword;
    std::optional<Equipments> equipments;
    std::int32_t characterKillCount = 0;
    bool Dead = false;
    std::int32_t level = 0;
    bool mute = false; // the local player muted this player's chat
    std::int32_t potentialCode = 0;
    float health = 0;
    float signedHealth = 0; // health after the last exchange (the damage gauge)
    float maxHealth = 0;
    std::int32_t weaponType = 0; // a ZuE_WEAPON_TYPE value
    VeteranGrade veteranGrade = VeteranGrade::NONE;
    bool isAi = false;
    std::int32_t deadCount = 0;
    std::int32_t teamNumber = 0; // a TeamNumber value
    std::int32_t currentFildType = 0;
    float exp = 0;
    bool isSlayer = false;
    std::int32_t assistKillCount = 0;
    std::vector<std::int32_t> teamBuffList; // skill ids
    bool activeLive2D = false;
    bool transformMode = false;
    std::vector<std::int32_t> perkIdList; // main perk, then the two achievement perks
    std::int32_t researcherTitleCode = 0;

    // Whole seconds since the last meeting (device clock), truncated toward
    // zero; 0 when there was none.
    std::int64_t GetLastTime() const;
    // The item code in the weapon slot; 0 when bare-handed or unknown.
    std::int32_t GetWeaponItem() const;
    // The icon of the potential skill; empty when it has no row.
    std::string GetPotentialSprite() const;
    static std::string GetNameColor() { return "FEE3AC"; }
    std::string GetCircleSpriteName() const;
    // The full-body skin texture; none without one.
    pf::Texture* GetTexture() const;
    bool IsHaveTeamBuff() const { return !teamBuffList.empty(); }
    // The perk rows of the first, second and third perk id; none when the
    // list is shorter or the row is unknown.
    const PerkData* GetPerkData() const;
    const PerkData* GetFirstAchievementPerkData() const;
    const PerkData* GetSecondAchievementPerkData() const;
};
PF_JSON_FIELDS(EnemyInfomation, PF_JSON_WITH(lastEncounteredAt, "lea", pf::JsonEpochMs),
               PF_JSON_KEY(lastEncounteredFieldType, "lef"), PF_JSON_KEY(activeCharacterSkinType, "ast"),
               PF_JSON_KEY(userNickname, "unn"), PF_JSON_KEY(userNumber, "unb"), PF_JSON_KEY(woundedTypes, "wtp"),
               PF_JSON_KEY(userLastword, "lwd"), PF_JSON_KEY(userWatchword, "wwd"), PF_JSON_KEY(equipments, "eqp"),
               PF_JSON_KEY(characterKillCount, "ckc"), PF_JSON_KEY(Dead, "ded"), PF_JSON_KEY(level, "lvl"),
               PF_JSON_KEY(mute, "sil"), PF_JSON_KEY(potentialCode, "ptc"), PF_JSON_KEY(health, "hea"),
               PF_JSON_KEY(signedHealth, "sht"), PF_JSON_KEY(maxHealth, "mha"), PF_JSON_KEY(weaponType, "wpt"),
               PF_JSON_KEY(veteranGrade, "vgr"), PF_JSON_KEY(isAi, "ai"), PF_JSON_KEY(deadCount, "ddc"),
               PF_JSON_KEY(teamNumber, "tnb"), PF_JSON_KEY(currentFildType, "ctf"), PF_JSON_KEY(exp, "exp"),
               PF_JSON_KEY(isSlayer, "sly"), PF_JSON_KEY(assistKillCount, "asc"), PF_JSON_KEY(teamBuffList, "tbl"),
               PF_JSON_KEY(activeLive2D, "l2d"), PF_JSON_KEY(transformMode, "tfm"),
               PF_JSON_KEY(perkIdList, "pkl"), PF_JSON_KEY(researcherTitleCode, "rtc"));

// The enemy book: one record per nickname, in the order the nicknames first
// arrived. Entries are replaced whole and never removed.
class AllEnemyInfomation {
public:
    using Map = pf::OrderedMap<std::string, EnemyInfomation>;

    const Map& enemyInfos() const { return enemyInfos_; }

    // None for an empty name and (with a warning) for an unknown one.
    const EnemyInfomation* GetEnemyInfomation(std::string_view name) const;
    // The first entry with that user number; none with a warning.
    const EnemyInfomation* GetEnemyInfomation(std::int64_t userNumber) const;
    // Stores the record under its nickname, replacing an entry there.
    void SetEnemyInfomation(const EnemyInfomation& info);
    // As SetEnemyInfomation, but a known nickname keeps the time and area of
    // the last meeting (a reconnaissance is no meeting).
    void SetEnemyInfoExceptLastEncount(EnemyInfomation info);
    void SetMyInfomation(const EnemyInfomation& info);
    void SetEnemyDie(std::string_view name);
    void SetEnemyMute(std::string_view name, bool isEnabled);
    // Living entries last met in the area.
    int GetCurrentFieldEnemyCount(std::int32_t fieldType) const;
    // Those entries (the book's own), in book order; none when there is none.
    std::optional<std::vector<const EnemyInfomation*>> GetFieldEnemies(std::int32_t fieldType) const;
    // All entries (the book's own) in book order; exceptMe leaves out the
    // local player's own.
    std::vector<const EnemyInfomation*> GetEnemies(bool exceptMe) const;

private:
    Map enemyInfos_;
};

} // namespace Duskwarden::Model
