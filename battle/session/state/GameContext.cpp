/*
 * Keeps the client's picture of the match in step with the server's reports and tells the hub when
 * views should read it again. A join or rejoin record passes through Update into ApplyRecord,
 * which fills the enemy book, resets the areas and then lays the restriction schedule over them.
 * Later reports change one part at a time: the schedule, the enemy book or the marks on the map.
 * The two restriction lists are the source from which SetFieldInfo derives each area's status, so
 * lists and statuses have to change together. Area codes in a report that have no map record are
 * skipped.
 */
#include "battle/session/state/GameContext.h"

#include <algorithm>

#include "battle/panels/Ingame_MiniMap.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/config/ModelEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "data/model/MatchSideRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "platform/lib/EnumTable.h"

using namespace Duskwarden::Model;

namespace {

constexpr std::int32_t kLaboratory = 11;

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The skill of that id when the enumeration defines it.
std::optional<Skill> DefinedSkill(std::int32_t id) {
    const auto skill = static_cast<Skill>(id);
    // The cast accepts whatever number the server sent, so this check is what keeps undefined ids
    // from being used as skills.
    if (!PfEnumTable(skill).IsDefined(skill)) return std::nullopt;
    return skill;
}

} // namespace

// Only a reference to the hub is kept, so the hub must outlive this object.
GameContext::GameContext(IngameEventManager& hub) : eventManager(hub) {}
GameContext::~GameContext() = default;

int GameContext::GetReopenFieldStep() const { return mapType == MapType::SEOUL ? 4 : 6; }

// ---- virtual operations ----

void GameContext::Update(const MyInfoData& myInfoData) { ApplyRecord(myInfoData, myInfoData.isNight, MapType::TARSEL); }

// The map has to be stored before the areas are reset, because ResetFieldInformation picks its
// table rows by mapType.
void GameContext::ApplyRecord(const MyInfoData& info, bool night, MapType map) {
    isNight = night;
    mode = info.mode;
    MaxMemoryItemCount = info.memoryItemSize;
    isChatRestricted = info.GetChatRestricted();
    restrictionFieldStep = info.restrictionFieldStep;
    ExistObserver = info.observerRoom;
    mapType = map;

    // The book is not emptied: on a rejoin players the new list leaves out
    // keep their records.
    for (const EnemyInfomation& enemy : info.allInformations) {
        allEnemyInfos.SetEnemyInfomation(enemy);
        // Raised once per record here, unlike EnemyUpdated: three enemies give three events, an
        // empty list gives none.
        eventManager.EnemyUpdated();
    }

    // The reset comes first so that a list missing from the record ends up empty; SetFieldInfo
    // alone would keep the one held from before.
    ResetFieldInformation();
    SetFieldInfo(info.restrictedFieldTypes ? &*info.restrictedFieldTypes : nullptr,
                 info.willRestrictFieldTypes ? &*info.willRestrictFieldTypes : nullptr, &info.remainRestrictionCounts,
                 info.restrictionFieldStep);
    // The status sets belong to the one area named by the record's fieldType; without a map record
    // for it they are dropped.
    if (MiniMapData* here = fieldInformation.GetFieldData(info.fieldType))
        for (const FieldStatusSet& set : info.fieldStatusSet) here->InitFieldStatusSet(set);

    // Set directly, so joining does not play the announcer line that SetIsOpenLab would. Both
    // lists must be present, otherwise the laboratory counts as closed. Restricted {11} with
    // warning {3} gives closed; restricted {11} with warning {11} gives open, and so does a
    // restricted list without 11.
    isOpenLab = false;
    if (info.willRestrictFieldTypes && info.restrictedFieldTypes)
        isOpenLab = Contains(*info.willRestrictFieldTypes, kLaboratory) ||
                    !Contains(*info.restrictedFieldTypes, kLaboratory);
}

void GameContext::SetFieldInfo(std::int32_t /*type*/, FieldStatus /*status*/) {}

void GameContext::UpdateMe(const FieldCharacter& /*fieldCharacter*/) {}

void GameContext::EnemyUpdated(const std::vector<EnemyInfomation>& enemyInfos) {
    for (const EnemyInfomation& enemy : enemyInfos) allEnemyInfos.SetEnemyInfomation(enemy);
    eventManager.EnemyUpdated();
}

// ---- world state ----

void GameContext::SetNight(bool night) {
    isNight = night;
    eventManager.DayAndNightUpdated(isNight);
}

void GameContext::SetIsOpenLab(bool isOpen) {
    isOpenLab = isOpen;
    ZuSoundManager::Instance().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_lab, isOpen ? 0 : 1);
}

int GameContext::GetRestrictFieldDuration() const {
    const FieldTypeDB* table = GameDB::fieldType();
    // This fallback covers a table that is not loaded; when there is one, its answer is returned
    // unchanged.
    if (!table) return 120;
    return table->GetRestrcitFieldDuration(static_cast<Duskwarden::Model::PlayMode>(mode), restrictionFieldStep);
}

void GameContext::SetFieldInfo(const std::vector<std::int32_t>* restricted, const std::vector<std::int32_t>* warning,
                               const std::map<std::int32_t, std::int32_t>* remainRestrictionCounts, int step) {
    restrictionFieldStep = step;
    if (restricted) restrictedFieldTypes = *restricted;
    if (warning) reservedRestrictFieldTypes = *warning;
    // Sends the held lists rather than the arguments, so an absent list still reaches the hub with
    // its last content. The area statuses are not rewritten yet at this point; OnFieldUpdate below
    // follows once lists and statuses agree.
    eventManager.UpdateRestrictedField(restrictedFieldTypes, reservedRestrictFieldTypes);

    // The codes are copied first so that the loop does not walk the container it is writing to.
    std::vector<std::int32_t> areas;
    for (const auto& [area, data] : fieldInformation.fieldInfos()) areas.push_back(area);
    for (std::int32_t area : areas) {
        std::int32_t count = 0;
        if (remainRestrictionCounts) {
            auto found = remainRestrictionCounts->find(area);
            if (found != remainRestrictionCounts->end()) count = found->second;
        }
        // Ban wins over PreBan: with restricted {3} and warning {3, 5}, area 3 becomes Ban, area 5
        // PreBan and area 7 stays Normal.
        FieldStatus status = FieldStatus::Normal;
        if (Contains(restrictedFieldTypes, area))
            status = FieldStatus::Ban;
        else if (Contains(reservedRestrictFieldTypes, area))
            status = FieldStatus::PreBan;
        fieldInformation.SetFieldInfo(area, status, count);
    }
    eventManager.UpdateField();
}

void GameContext::ResetFieldInformation() {
    // Cleared ahead of the table check, so both lists are empty even when the table is missing;
    // the area records then keep their old status.
    restrictedFieldTypes.clear();
    reservedRestrictFieldTypes.clear();
    const FieldTypeDB* table = GameDB::fieldType();
    if (!table) {
        ZuLogger::LogError("[GameContext.ResetFieldInformation] the area table is not loaded");
        return;
    }
    for (const FieldTypeData* row : table->FindAll(mapType, false))
        if (row) fieldInformation.SetFieldInfo(row->code, FieldStatus::Normal, 0);
}

bool GameContext::IsRestrictedField(std::int32_t area) const { return Contains(restrictedFieldTypes, area); }
bool GameContext::IsWarningField(std::int32_t area) const { return Contains(reservedRestrictFieldTypes, area); }

bool GameContext::IsSameFieldStatus(std::int32_t area, FieldStatus status) const {
    const MiniMapData* data = fieldInformation.GetFieldData(area);
    // An area without a record matches no status, not even Normal.
    return data && data->status == status;
}

bool GameContext::IsForeverRestriction(std::int32_t area) const { return fieldInformation.IsForeverRestriction(area); }
bool GameContext::IsReservedForeverRestriction(std::int32_t area) const {
    return fieldInformation.IsReservedForeverRestriction(area);
}

MiniMapData* GameContext::GetCurrentFieldData() {
    Ingame* session = Ingame::inst();
    if (!session || !session->player) return nullptr;
    return fieldInformation.GetFieldData(session->player->currentFieldType);
}

std::optional<std::map<std::int32_t, FieldStatus>> GameContext::GetPlacedFields(MapType type,
                                                                                const ItemData& itemData) const {
    const FieldTypeDB* table = GameDB::fieldType();
    if (!table) return std::nullopt;
    const std::shared_ptr<PlacedItemData> placed = table->FindPlacedItemData(type, itemData.code);
    // No placement is answered with none, so a caller that gets a map can rely on it holding at
    // least one area.
    if (!placed || placed->entries.empty()) return std::nullopt;
    std::map<std::int32_t, FieldStatus> answer;
    // The reserved list is asked first here, the reverse of SetFieldInfo: an
    // area in both reads PreBan to the crafting navigator.
    for (const PlacedItemData::Entry& entry : placed->entries) {
        FieldStatus status = FieldStatus::Normal;
        if (IsWarningField(entry.fieldTypeCode))
            status = FieldStatus::PreBan;
        else if (IsRestrictedField(entry.fieldTypeCode))
            status = FieldStatus::Ban;
        // Keyed by area, so several entries for the same area give one result.
        answer[entry.fieldTypeCode] = status;
    }
    return answer;
}

// ---- the enemy book ----

void GameContext::EnemyFindUpdated(const EnemyInfomation& enemyInfo) {
    allEnemyInfos.SetEnemyInfomation(enemyInfo);
    eventManager.EnemyUpdated();
}

void GameContext::EnemyUpdatedbyRecon(const std::vector<EnemyInfomation>& enemyInfos) {
    for (const EnemyInfomation& enemy : enemyInfos) {
        if (enemy.userNickname.empty() || !allEnemyInfos.enemyInfos().ContainsKey(enemy.userNickname)) continue;
        allEnemyInfos.SetEnemyInfoExceptLastEncount(enemy);
    }
    // Raised even when every record was dropped as unknown.
    eventManager.EnemyUpdated();
}

void GameContext::SetEnemyDie(const std::string& nickname) {
    auto found = allEnemyInfos.enemyInfos().find(nickname);
    if (found == allEnemyInfos.enemyInfos().end()) {
        ZuLogger::LogError("[GameContext.SetEnemyDie] enemy is not exist :: " + nickname);
        return;
    }
    // A copy is flagged and stored again, so the change goes through the same setter as the
    // server's records and the other values stay as held. An unknown nickname has already returned
    // above without an event.
    EnemyInfomation dead = found->second;
    dead.Dead = true;
    allEnemyInfos.SetEnemyInfomation(dead);
    eventManager.EnemyUpdated();
}

const EnemyInfomation* GameContext::GetEnemyInfomation(const std::string& nickname) const {
    return allEnemyInfos.GetEnemyInfomation(nickname);
}

int GameContext::GetAliveCount() const {
    // Counts the book alone: a player without a record in it is not included.
    int alive = 0;
    for (const auto& [name, enemy] : allEnemyInfos.enemyInfos())
        if (!enemy.Dead) ++alive;
    return alive;
}

int GameContext::GetEnemySkinType(const std::string& nickname) const {
    if (nickname == LocalNickname()) return 0;
    auto found = allEnemyInfos.enemyInfos().find(nickname);
    return found == allEnemyInfos.enemyInfos().end() ? 0 : found->second.activeCharacterSkinType;
}

std::string GameContext::LocalNickname() const {
    Ingame* session = Ingame::inst();
    if (!session || !session->player) return {};
    return session->player->GetMyNickname();
}

// ---- map marks ----

void GameContext::UpdateEverythingLocations(const EverythingLocation& location) {
    // Area codes are gathered once and each record is fetched again by code, because the marks
    // need records that can be changed.
    std::vector<std::int32_t> areas;
    for (const auto& [area, data] : fieldInformation.fieldInfos()) areas.push_back(area);
    auto each = [&](auto&& visit) {
        for (std::int32_t area : areas)
            if (MiniMapData* data = fieldInformation.GetFieldData(area)) visit(*data);
    };

    // The record's lists and maps carry no "absent" apart from "empty": an
    // empty part is taken as absent, so a reply that does not carry a kind of
    // mark never wipes it.
    if (!location.publicLocation.empty()) {
        // A list that is present replaces the old marks in all areas, so a zone missing from it
        // goes out. Marks with an undefined skill id are skipped after this clearing.
        each([](MiniMapData& data) { data.ClearActiveFieldSkill(); });
        for (const FieldTypeStatus& mark : location.publicLocation) {
            MiniMapData* data = fieldInformation.GetFieldData(mark.fieldType);
            const std::optional<Skill> skill = DefinedSkill(mark.skillId);
            if (data && skill) data->SetActiveFieldSkill(*skill, true);
        }
    }
    // Corpses add up instead of being replaced: id 7 reported twice for area 3 is stored there
    // once, and an id left out of a later reply stays.
    for (const auto& [id, area] : location.corpseLocation) {
        MiniMapData* data = fieldInformation.GetFieldData(area);
        if (data && std::find(data->corpse.begin(), data->corpse.end(), id) == data->corpse.end())
            data->corpse.push_back(id);
    }
    if (!location.monsterLocation.empty()) {
        each([](MiniMapData& data) { data.mob.clear(); });
        for (const auto& [monster, area] : location.monsterLocation)
            if (MiniMapData* data = fieldInformation.GetFieldData(area)) data->mob.push_back(monster);
    }
    // The computer players of enemyInformations are placed by the mini-map
    // panel, which counts them through UseFieldRader.
    for (const auto& [area, trail] : location.fieldTypeAndTimeTrailStatus)
        if (MiniMapData* data = fieldInformation.GetFieldData(area)) data->trailStatus = trail;
    // The empty check matters because UseFieldRader goes by the pointer: an empty map would switch
    // the radar on and set all counts to 0. The call also raises OnFieldUpdate before the icon
    // event at the end.
    if (!location.fieldTypeAndCharacterCount.empty()) UseFieldRader(&location.fieldTypeAndCharacterCount);
    if (!location.monsterClassAndFieldType.empty()) {
        each([](MiniMapData& data) { data.mob_team = 0; });
        // An area holds a single class, so when two classes share an area the one visited last
        // stays.
        for (const auto& [monsterClass, area] : location.monsterClassAndFieldType)
            if (MiniMapData* data = fieldInformation.GetFieldData(area)) data->mob_team = monsterClass;
    }
    if (!location.artisticMaterial.empty()) {
        each([](MiniMapData& data) { data.torsoPlace = false; });
        for (std::int32_t area : location.artisticMaterial)
            if (MiniMapData* data = fieldInformation.GetFieldData(area)) data->torsoPlace = true;
    }
    // Only ever raised here; RemoveMapskill lowers it again, as it does for dolls.
    for (std::int32_t area : location.hideAndSeekPlaces)
        if (MiniMapData* data = fieldInformation.GetFieldData(area)) data->seekPlace = true;
    if (!location.installedDoll.empty()) {
        const std::string me = LocalNickname();
        for (const auto& [area, doll] : location.installedDoll) {
            MiniMapData* data = fieldInformation.GetFieldData(area);
            // Only dolls installed by the local player are marked; those of others leave the flag
            // untouched.
            if (data && doll.installerNickname == me) data->dolls = true;
        }
    }
    eventManager.UpdateFieldIcons(0);
}

void GameContext::EnableMinimapAzaelTeam(const std::map<std::int64_t, std::int32_t>* slayers) {
    // Ids are added to those already held, and RemoveMapskill empties the lists. With a null map
    // only the icon event is raised.
    if (slayers)
        for (const auto& [id, area] : *slayers)
            if (MiniMapData* data = fieldInformation.GetFieldData(area)) data->slayers.push_back(id);
    eventManager.UpdateFieldIcons(0);
}

void GameContext::EnableMonsterObserve(const std::map<std::int32_t, std::int32_t>& monsterAreas) {
    std::vector<std::int32_t> areas;
    for (const auto& [area, data] : fieldInformation.fieldInfos()) areas.push_back(area);
    // The result is complete, so an empty map clears the animals everywhere, unlike an empty
    // monster part in UpdateEverythingLocations. No null check is needed, as the codes come from
    // the records themselves.
    for (std::int32_t area : areas) fieldInformation.GetFieldData(area)->mob.clear();
    for (const auto& [monster, area] : monsterAreas)
        if (MiniMapData* data = fieldInformation.GetFieldData(area)) data->mob.push_back(monster);
    eventManager.UpdateFieldIcons(0);

    // With animals 1 and 2 in area 3 and animal 4 in area 9, this becomes {3, 9}: each area
    // appears once however many animals it holds.
    std::vector<std::int32_t> alive;
    for (std::int32_t area : areas)
        if (!fieldInformation.GetFieldData(area)->mob.empty()) alive.push_back(area);
    // The panel may not exist, and the list is a local whose address is good only during this
    // call.
    if (Ingame_MiniMap* map = Ingame_MiniMap::inst()) map->SetGrayScaleDeadMonster(&alive);
}

void GameContext::UseFieldRader(const std::map<std::int32_t, std::int32_t>* counts) {
    fieldInformation.UseRadar(counts != nullptr);
    std::vector<std::int32_t> areas;
    for (const auto& [area, data] : fieldInformation.fieldInfos()) areas.push_back(area);
    // Zeroed before the new counts go in, so an area the report leaves out shows 0 rather than its
    // previous number.
    for (std::int32_t area : areas) fieldInformation.GetFieldData(area)->userCount = 0;
    if (counts)
        for (const auto& [area, count] : *counts)
            if (MiniMapData* data = fieldInformation.GetFieldData(area)) data->userCount = count;
    eventManager.UpdateField();
}

// Takes back only the hide-and-seek, doll and slayer marks; corpses, animals, trails and field
// skills stay. No event is raised, so views learn of it with the next icon update.
void GameContext::RemoveMapskill() {
    std::vector<std::int32_t> areas;
    for (const auto& [area, data] : fieldInformation.fieldInfos()) areas.push_back(area);
    for (std::int32_t area : areas) {
        MiniMapData* data = fieldInformation.GetFieldData(area);
        data->seekPlace = false;
        data->dolls = false;
        data->slayers.clear();
    }
}

bool GameContext::IsEnableIcon(MapIconType type, const MiniMapData* data) const {
    if (!data) {
        ZuLogger::LogError("[GameContext.IsEnableIcon] MiniMapData is NULL!!");
        return false;
    }
    switch (type) {
    // Reads the class kept per area in mob_team, whereas SuperEye below looks at the list of
    // single animals in mob.
    case MapIconType::TEAM_Monster: return data->mob_team != 0;
    // The corpse list drives this icon and the slayer list the team one; they are filled by
    // different methods.
    case MapIconType::Azael: return !data->corpse.empty();
    case MapIconType::Azael_Team: return !data->slayers.empty();
    case MapIconType::PeaceZone: return data->IsActiveFieldSkill(Skill::PEACEMAKER_E);
    case MapIconType::NoItemSearchZone: return data->IsActiveFieldSkill(Skill::NO_EXCAVATION_E);
    case MapIconType::BurnZone: return data->IsActiveFieldSkill(Skill::ARSON_E);
    case MapIconType::HieAndSeek: return data->seekPlace;
    case MapIconType::SuperEye: return !data->mob.empty();
    case MapIconType::TimeTrail: return data->trailStatus != TimeTrailStatus::NONE;
    case MapIconType::Torso: return data->torsoPlace;
    case MapIconType::Octagon: return data->IsActiveFieldSkill(Skill::OCTAGON_E);
    case MapIconType::Marionette: return data->dolls;
    case MapIconType::ShrineOfCorruption: return data->IsActiveFieldSkill(Skill::SHRINE_OF_CORRUPTION_E);
    case MapIconType::ElenaRink: return data->IsActiveFieldSkill(Skill::ELENA_RINK_E);
    case MapIconType::EnhancedElenaRink: return data->IsActiveFieldSkill(Skill::ENHANCED_ELENA_RINK_E);
    // A type without a case of its own is never shown as enabled.
    default: return false;
    }
}
