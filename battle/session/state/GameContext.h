#pragma once
// The battle world as the client knows it: play mode, day or night, the chat
// restriction, the map, the restricted areas and those announced next, the
// laboratory, the enemy book, the per-area mini-map data and the local
// action state that gates the player's commands. It stores what the server
// reports and announces each change on the session's hub.
//
// Decided: a list or map argument given as a pointer may be null, which
// stands for the part the server's record left out; an absent part leaves
// the held value as it is.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/connection/records/MapIconType.h"
#include "core/log/ZuLogger.h"
#include "data/model/EnemyRecords.h"
#include "data/model/WorldRecords.h"
#include "data/records/MapType.h"

class IngameEventManager;
class ItemData;

namespace Duskwarden::Model {
class MyInfoData;
struct FieldCharacter;
} // namespace Duskwarden::Model

class GameContext {
public:
    // The local action state; most commands are accepted only in Idle.
    enum class IngameStatus : std::int32_t { None = 0, Idle = 1, Searching = 2, Battle = 3, FieldCasting = 4,
                                             WaitingResponse = 5 };

    static constexpr const char* kClassName = "GameContext";

    // An empty world on that hub: no enemies, no areas, nothing restricted.
    // The session then applies its join record through Update.
    explicit GameContext(IngameEventManager& eventManager);
    virtual ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    IngameEventManager& eventManager;
    Duskwarden::Model::AllEnemyInfomation allEnemyInfos;
    Duskwarden::Model::FieldInformation fieldInformation;
    IngameStatus gameStatus = IngameStatus::None;
    std::vector<std::int32_t> restrictedFieldTypes;
    std::vector<std::int32_t> reservedRestrictFieldTypes; // the warning areas
    bool isNight = false;
    int mode = 9999; // a PlayMode value; NONE until a record is applied
    bool isChatRestricted = false;
    int restrictionFieldStep = 0;
    bool isOpenLab = false;
    Duskwarden::Model::MapType mapType = Duskwarden::Model::MapType::NONE;
    bool ExistObserver = false;
    int MaxMemoryItemCount = 15;

    // ---- virtual operations ----
    // Takes over the world state of a join or rejoin record.
    virtual void Update(const Duskwarden::Model::MyInfoData& myInfoData);
    // One area's status; nothing in the base.
    virtual void SetFieldInfo(std::int32_t type, Duskwarden::Model::FieldStatus status);
    // The player's own record in the enemy book; nothing in the base.
    virtual void UpdateMe(const Duskwarden::Model::FieldCharacter& fieldCharacter);
    // Stores every record under its nickname, then raises OnEnemyUpdated once.
    virtual void EnemyUpdated(const std::vector<Duskwarden::Model::EnemyInfomation>& enemyInfos);

    // ---- read-only views ----
    int PlayMode() const { return mode; }
    const Duskwarden::Model::AllEnemyInfomation& allEnemyInfomation() const { return allEnemyInfos; }
    Duskwarden::Model::FieldInformation& fieldInfo() { return fieldInformation; }
    bool IsChatRestricted() const { return isChatRestricted; }
    bool IsNight() const { return isNight; }
    int GetRestrictionFieldStep() const { return restrictionFieldStep; }
    bool IsOpenLab() const { return isOpenLab; }
    Duskwarden::Model::MapType GetMapType() const { return mapType; }
    // The step from which restricted areas stay restricted: 4 on SEOUL, else 6.
    int GetReopenFieldStep() const;

    // ---- world state ----
    // Raises OnDayAndNightUpdated even when unchanged.
    void SetNight(bool night);
    // Plays the laboratory announcer line (count 1 when it closes, 0 when it
    // opens).
    void SetIsOpenLab(bool isOpen);
    // Seconds of the current restriction step; 120 when the table lacks it.
    int GetRestrictFieldDuration() const;
    // The restriction schedule: the step, the lists that are present, every
    // area's status (Ban, else PreBan, else Normal) and remaining count (0
    // when the map is absent or lacks the area). Raises
    // OnUpdateRestrictedField, then OnFieldUpdate.
    void SetFieldInfo(const std::vector<std::int32_t>* restricted, const std::vector<std::int32_t>* warning,
                      const std::map<std::int32_t, std::int32_t>* remainRestrictionCounts, int step);
    // Empties both lists and sets every area of the map (and the prison camp)
    // to Normal with count 0; raises nothing.
    void ResetFieldInformation();
    bool IsRestrictedField(std::int32_t area) const;
    bool IsWarningField(std::int32_t area) const;
    bool IsSameFieldStatus(std::int32_t area, Duskwarden::Model::FieldStatus status) const;
    bool IsForeverRestriction(std::int32_t area) const;
    bool IsReservedForeverRestriction(std::int32_t area) const;
    // The record of the local player's area in the current session, or none.
    Duskwarden::Model::MiniMapData* GetCurrentFieldData();
    // The areas where the item is placed on that map, each PreBan when
    // reserved, else Ban when restricted, else Normal; none without any.
    std::optional<std::map<std::int32_t, Duskwarden::Model::FieldStatus>> GetPlacedFields(
        Duskwarden::Model::MapType type, const ItemData& itemData) const;

    // This context as that context class, or none with the warning
    // "Casting Context FAILED :: {class}". T names itself in kClassName.
    template <class T>
    T* Casting() {
        if (T* as = dynamic_cast<T*>(this)) return as;
        ZuLogger::LogWarning(std::string("Casting Context FAILED :: ") + T::kClassName);
        return nullptr;
    }

    // ---- the enemy book ----
    void EnemyFindUpdated(const Duskwarden::Model::EnemyInfomation& enemyInfo);
    // Known nicknames take the new record but keep their last meeting;
    // unknown ones are dropped. One OnEnemyUpdated.
    void EnemyUpdatedbyRecon(const std::vector<Duskwarden::Model::EnemyInfomation>& enemyInfos);
    void SetEnemyDie(const std::string& nickname);
    const Duskwarden::Model::EnemyInfomation* GetEnemyInfomation(const std::string& nickname) const;
    int GetAliveCount() const;
    // 0 for the local player's own nickname and for an unknown one.
    int GetEnemySkinType(const std::string& nickname) const;

    // ---- map marks ----
    void UpdateEverythingLocations(const Duskwarden::Model::EverythingLocation& location);
    void EnableMinimapAzaelTeam(const std::map<std::int64_t, std::int32_t>* slayers);
    // A monster-observe result (wild animal -> area): every area's monster
    // list is refilled from it, OnFieldUpdateIcons is raised and the island
    // map greys the animal icons of the areas left without a living one.
    void EnableMonsterObserve(const std::map<std::int32_t, std::int32_t>& monsterAreas);
    // With counts: radar on, counts set per area; none: radar off, counts 0.
    // Raises OnFieldUpdate in both cases.
    void UseFieldRader(const std::map<std::int32_t, std::int32_t>* counts);
    void RemoveMapskill();
    bool IsEnableIcon(Duskwarden::Model::MapIconType type, const Duskwarden::Model::MiniMapData* data) const;

protected:
    // The nickname of the session's local player; empty without a session.
    virtual std::string LocalNickname() const;
    // The world values, the enemy book and the areas of a record, with the
    // given night flag and map (the team context passes its own).
    void ApplyRecord(const Duskwarden::Model::MyInfoData& myInfoData, bool night, Duskwarden::Model::MapType map);
};
