/*
 * Rebuilds a live expedition run from its stored record and keeps the run's shared state while it
 * is played. Initialize copies the plain values, then makes the bag and storage, the area states,
 * the state machines and the user team; the tuning constants have to be loaded before it, because
 * the two capacities come from them. The Update methods then step the search, battle, command and
 * enemy AI machines. Area progress is kept in one list, from which the exploration count and the
 * survival day are summed, and EndPvE uploads the run before leaving.
 */
#include "expedition/session/run/ZuPvEGameManager.h"

#include <algorithm>

#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/search/ZuSearchController.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::Inventory;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::PvEFieldItemData;
using Duskwarden::Model::ZuPvEGameData;

ZuPvEGameManager::ZuPvEGameManager()
    : leaveToLobby([] { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene); }) {
    ResetLogs();
}

void ZuPvEGameManager::ResetLogs() {
    atkDamageLog = {};
    defDamageLog = {};
    // The log keeps the weakest hit, and a start of 0 could not be undercut; below 0 counts as
    // empty, so the first hit is taken whatever its damage.
    defDamageLog.damage = -1; // no hit taken yet
}

void ZuPvEGameManager::Initialize_ConstantData(const std::function<float(std::int32_t)>& constant) {
    const auto real = [&](std::int32_t id) { return constant ? constant(id) : 0.f; };
    const auto whole = [&](std::int32_t id) { return static_cast<std::int32_t>(real(id)); };
    MAX_WILD_ANIMAL = whole(kMaxWildAnimal);
    NOISE_VALUE_NORMAL = real(kNoiseValueNormal);
    NOISE_VALUE_FAST = real(kNoiseValueFast);
    // The four levels of a value sit on consecutive ids: level 1 of the normal extra noise is id
    // 29 and level 4, with lv 3, is id 32. Raising kNoiseLevels would run into the next group's
    // ids.
    for (int lv = 0; lv < kNoiseLevels; ++lv) {
        ADD_NOISE_VALUE_NORMAL_LV[lv] = real(kAddNoiseValueNormalLv1 + lv);
        ADD_NOISE_VALUE_FAST_LV[lv] = real(kAddNoiseValueFastLv1 + lv);
        RESTING_NOISE_VALUE_LV[lv] = real(kRestingNoiseValueLv1 + lv);
    }
    ADD_WILD_ANIMAL_LV = whole(kAddWildAnimalLv);
    ADD_SUBJECT_LV = whole(kAddSubjectLv);
    ADD_WILD_ANIMAL_TIME = whole(kAddWildAnimalTime);
    PREPARATION_TIME_DEFAULT = real(kPreparationTimeDefault);
    PREPARATION_TIME_GLOBAL_LV_RATE = real(kPreparationTimeGlobalLvRate);
    PREPARATION_NORMAL_TIME = real(kPreparationNormalTime);
    PREPARATION_HARD_TIME = real(kPreparationHardTime);
    PREPARATION_TIME_MIN = real(kPreparationTimeMin);
    INVENTORY_BAG_CAPACITY = whole(kInventoryBagCapacity);
    INVENTORY_WAREHOUSE_CAPACITY = whole(kInventoryWarehouseCapacity);
}

namespace {

// A live item from its stored form, its skill state included.
FieldItem ToFieldItem(const PvEFieldItemData& data) {
    FieldItem item;
    item.fieldItemCode = data.fieldItemCode;
    item.item = data.itemCode;
    item.quantity = data.quantity;
    item.loadingQuantity = data.loadingQuantity;
    item.p_pveItemSkillData().offenceAdd = data.itemSkillData.offenceAdd;
    item.p_pveItemSkillData().cumulativeDamage = data.itemSkillData.cumulativeDamage;
    return item;
}

} // namespace

Duskwarden::Model::Equipments ZuPvEGameManager::CreateEquipments(const Duskwarden::Model::PvEItemList& equipDatas) {
    Duskwarden::Model::Equipments equipments;
    if (!equipDatas) return equipments;
    for (const PvEFieldItemData& data : *equipDatas) {
        FieldItem item = ToFieldItem(data);
        if (!item.GetItemData()) {
            ZuLogger::LogError(pf::Format("[ZuPvEGameManager.CreateEquipments] no item row for {0}; left out",
                                          data.itemCode));
            continue;
        }
        equipments.EquipFieldItem(std::move(item));
    }
    return equipments;
}

Inventory ZuPvEGameManager::CreateInventory(const Duskwarden::Model::PvEItemList& items, std::int32_t capacity,
                                            std::string_view where) {
    Inventory inventory;
    inventory.capacity = capacity;
    for (const PvEFieldItemData* data : ZuPvEGameData::StoredItems(items, capacity, where)) {
        FieldItem item = ToFieldItem(*data);
        // An item without a row is still kept, only without offence and defence being set here,
        // whereas CreateEquipments drops it. When a row lists the same ability twice, the later
        // value wins.
        if (const ItemData* row = item.GetItemData()) {
            for (const ItemBaseStat& stat : row->properties) {
                if (stat.baseAbility == ItemBaseAbility::ITEM_AP) item.offence = stat.value;
                if (stat.baseAbility == ItemBaseAbility::ITEM_DP) item.defence = stat.value;
            }
        }
        inventory.FieldItems.push_back(std::move(item));
    }
    return inventory;
}

void ZuPvEGameManager::Initialize(const ZuPvEGameData* gameData) {
    if (!gameData) {
        ZuLogger::LogError("[ZuPvEGameManager.Initialize] no run record");
        if (leaveToLobby) leaveToLobby();
        return;
    }
    roomKey = gameData->roomKey;
    difficulty = gameData->difficulty;
    // With 0 as the first argument std::max also turns a stored NaN into 0, since a comparison
    // with NaN is false; swapping the arguments would let it through.
    globalExp = std::max(0.f, gameData->globalExp);
    p_killCountDic = gameData->enemyKD;
    continueCount = gameData->continueCount;

    // Needs Initialize_ConstantData to have run: until then both capacities are 0 and the stored
    // items find no room.
    p_Bag = CreateInventory(gameData->bag, INVENTORY_BAG_CAPACITY, "bag");
    p_Warehouse = CreateInventory(gameData->warehouse, INVENTORY_WAREHOUSE_CAPACITY, "storage");

    // Throws away the area states of an earlier run and sets the survival day to 0, so area
    // progress can be put back only after this call.
    Initialzise_Expedition();

    p_searchController = Search::ZuSearchController::Create();
    p_Stance = Stance::Normal;

    // The stored units are outside input: only those the record's checks let
    // through (a free slot of the three, a class and grade with a unit row).
    const ExpeditionUnitDB* unitTable = GameDB::expeditionUnit();
    std::vector<Duskwarden::Model::PvECharacterData> team;
    for (const Duskwarden::Model::PvECharacterData* unit :
         gameData->CheckedTeam([unitTable](std::int32_t unitClass, std::int32_t unitGrade) {
             return unitTable && unitTable->Find(unitClass, unitGrade);
         }))
        team.push_back(*unit);
    Initialize_Team(team);

    if (!p_battleController) p_battleController = ZuPvEBattleController::Create();
    p_commandController = ZuPvECommandController::Create();

    ResetLogs();
    takenItems = gameData->takenItems.value_or(std::vector<Duskwarden::PvE::Log::FieldItemLog>{});

    lastArea = gameData->lastArea;
    lastDist = gameData->lastDist;
    startCharacterClass = gameData->startCharacterClass;
    startCharacterSkinCode = gameData->startCharacterSkinCode;
}

void ZuPvEGameManager::Update_Search() {
    // The timer is checked even when there is no search machine, and before the machine's step, so
    // a step already sees what an expiry changed.
    CheckNoiseTimer();
    if (p_searchController) p_searchController->Execute();
}

void ZuPvEGameManager::Update_Battle() {
    if (p_battleController) p_battleController->Execute();
}

void ZuPvEGameManager::Update_Command() {
    if (p_commandController) p_commandController->Execute();
}

void ZuPvEGameManager::ChangeState_Search(const std::string& searchStateKey) {
    if (p_searchController) p_searchController->ChangeState(searchStateKey, false);
}

bool ZuPvEGameManager::IsSearchState(const std::string& stateKey) const {
    return p_searchController && p_searchController->IsState(stateKey);
}

std::string ZuPvEGameManager::p_CurSearchStateKey() const {
    return p_searchController ? p_searchController->CurrentStateKey() : std::string();
}

std::string ZuPvEGameManager::GetAreaFieldName() const {
    // Uses p_SelectedFieldType and not the district row, so a field selected without a district
    // still has its name.
    return LocalizationDB::FieldName(static_cast<Duskwarden::Model::FieldType>(p_SelectedFieldType));
}

std::int32_t ZuPvEGameManager::GetFieldSoundCode(std::int32_t fieldType) {
    // 201 gives 1 and 222 gives 22; 200 and lower give 0, so the number is never negative.
    return fieldType < 201 ? 0 : fieldType - 200;
}

// --- teams ---
void ZuPvEGameManager::Initialize_Team(const std::vector<Duskwarden::Model::PvECharacterData>& characterDatas) {
    // The new team is filled apart and put into myTeam at the end, so a holder of the old shared
    // pointer keeps the old team unchanged.
    auto team = std::make_shared<ZuPvETeam>();
    team->SetTeam(true);
    for (const Duskwarden::Model::PvECharacterData& data : characterDatas) {
        // The stored index is outside input: only the three slots take a unit.
        const auto slot = static_cast<ZuPvETeam::CharacterID>(data.teamIdx);
        if (data.teamIdx < 0 || data.teamIdx > 2) {
            ZuLogger::LogError(pf::Format("[ZuPvEGameManager.Initialize_Team] team index {0} names no slot; "
                                          "unit class {1} left out",
                                          data.teamIdx, data.unitClass));
            continue;
        }
        std::shared_ptr<ZuPvECharacter> unit =
            ZuPvECharacter::BuildCharacter(0, data.unitClass, data.unitGrade, data.exp, false);
        if (!unit) continue; // the builder has logged why
        unit->SetHP(data.curHp);
        unit->SetStamina(data.curSp);
        for (const auto& [kind, exp] : data.mastery) unit->SetMastery(kind, exp);
        unit->SetEquipments(CreateEquipments(data.equipments));
        // Comes after mastery and equipment are set, so it works on the unit as stored and not on
        // the bare one just built.
        unit->UpdateMaxActionCost();
        unit->SetSkinCode(data.skinCode);
        team->AddCharacter(slot, std::move(unit));
    }
    myTeam = std::move(team);
}

void ZuPvEGameManager::AddEnemyTeam(std::shared_ptr<ZuPvETeam> team) {
    if (!team) return;
    team->SetTeam(false);
    // The list shares ownership and does not look for duplicates: a team added twice is stepped
    // twice per Update_Enemies, and RemoveEnemyTeam takes off one entry at a time.
    enemies.push_back(std::move(team));
}

void ZuPvEGameManager::RemoveEnemyTeam(const std::shared_ptr<ZuPvETeam>& team) {
    const auto found = std::find(enemies.begin(), enemies.end(), team);
    if (found != enemies.end()) enemies.erase(found);
}

void ZuPvEGameManager::Update_Enemies() {
    // A step may add or drop teams; the teams of this frame are those at its start.
    const std::vector<std::shared_ptr<ZuPvETeam>> teams = enemies;
    // The copy also owns the teams, so one removed during the loop stays alive and still gets its
    // step, while one added waits for the next call.
    for (const auto& team : teams)
        if (team && team->p_AIConteoller) team->p_AIConteoller->Execute();
}

void ZuPvEGameManager::BattleStart(std::shared_ptr<ZuPvETeam> enemy, bool isEnemyAttack) {
    // The cast gives null for a missing machine as well as for one of another class, and either
    // skips this part alone. The teams go in before the input contexts switch, so Battle input
    // begins with its teams set.
    if (auto* battle = dynamic_cast<ZuPvEBattleController*>(p_battleController.get()))
        battle->SetBattleTeam(myTeam, std::move(enemy), isEnemyAttack);
    if (auto* commands = dynamic_cast<ZuPvECommandController*>(p_commandController.get()))
        commands->ChangeState(ZuE_PVE_COMMAND_STATE::Battle);
}

void ZuPvEGameManager::BattleStart() {
    auto enemy = ZuPvETeam::BuildTeam(ZuPvECharacter::BuildCharacter(0, kTestEnemyClass, kTestEnemyGrade, 0, false));
    if (auto* battle = dynamic_cast<ZuPvEBattleController*>(p_battleController.get()))
        battle->SetBattleTeam(myTeam, std::move(enemy), false);
}
// ---- area progress, district and run end ----

void ZuPvEGameManager::Initialize_ConstantData() {
    ZuPvEGlobalConstantDB& table = ZuPvEGlobalConstantDB::Instance();
    // Load comes first because the values are copied into members: a later reload of the table has
    // no effect on the run until this method is called again.
    table.Load();
    Initialize_ConstantData([&table](std::int32_t id) {
        return table.FindContantData(static_cast<ZuPvEGlobalConstantDB::ZuE_PVE_CONSTANT>(id));
    });
}

void ZuPvEGameManager::Initialzise_Expedition() {
    p_SurvivalDay = 0;
    const ExpeditionAreaDB* areas = GameDB::expeditionArea();
    const std::int32_t maxClear = areas ? areas->p_expeditionAreaMaxClear() : 0;
    // AddExpeditionData refuses a field type it already holds, so without this clear a restart
    // would log 22 errors and keep the old progress.
    p_ExpeditionDatas.clear();
    for (std::int32_t field = kFirstExpeditionField; field <= kLastExpeditionField; ++field)
        AddExpeditionData(ExpeditionData(field, 0, maxClear));
}

void ZuPvEGameManager::AddExpeditionData(ExpeditionData data) {
    if (GetField(data.fieldType)) {
        ZuLogger::LogError(pf::Format("Already contains field. [ {0} ]", data.fieldType));
        return;
    }
    p_ExpeditionDatas.push_back(std::move(data));
}

// The pointer leads into p_ExpeditionDatas and is valid until that list grows or is cleared; do
// not keep it across AddExpeditionData or Initialzise_Expedition. It is null for a field type
// without a state.
ExpeditionData* ZuPvEGameManager::GetField(std::int32_t field) {
    return FindExpeditionData([field](const ExpeditionData& data) { return data.fieldType == field; });
}

const ExpeditionData* ZuPvEGameManager::GetField(std::int32_t field) const {
    return const_cast<ZuPvEGameManager*>(this)->GetField(field);
}

ExpeditionData* ZuPvEGameManager::FindExpeditionData(const std::function<bool(const ExpeditionData&)>& match) {
    // Calling an empty std::function would throw, so no predicate counts as no match.
    if (!match) return nullptr;
    for (ExpeditionData& data : p_ExpeditionDatas)
        if (match(data)) return &data;
    return nullptr;
}

std::int32_t ZuPvEGameManager::GetExpeditionCount() const {
    std::int32_t count = 0;
    for (const ExpeditionData& data : p_ExpeditionDatas)
        if (data.p_IsOpen) count += data.p_ExpeditionCount;
    return count;
}

void ZuPvEGameManager::RefreshSurvivalDay() {
    std::int32_t day = 0;
    // Summed afresh, so a repeated call gives the same day, but p_SurvivalDay stays behind until a
    // call follows a changed count. With 3 explorations in an open area and 2 in a closed one the
    // day is 5, while GetExpeditionCount gives 3.
    for (const ExpeditionData& data : p_ExpeditionDatas) day += data.p_ExpeditionCount;
    p_SurvivalDay = day;
    ZuLogger::Debug(pf::Format("SurvivalDay[{0}]", p_SurvivalDay));
}

void ZuPvEGameManager::SetSelectedFieldData(std::int32_t fieldType, std::optional<ExpeditionAreaData> areaData) {
    p_SelectedFieldType = fieldType;
    p_AreaData = std::move(areaData);
}

std::int32_t ZuPvEGameManager::GetFieldSoundCode() const { return p_AreaData ? p_AreaData->fieldType - 200 : 0; }

void ZuPvEGameManager::EndPvE() {
    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();
    if (!protocol) {
        if (leaveToLobby) leaveToLobby();
        return;
    }
    // The callback holds its own copy of leaveToLobby, so it still works when the manager is gone
    // before the protocol answers.
    protocol->OnSend_Update([leave = leaveToLobby] {
        if (leave) leave();
    });
}

void ZuPvEGameManager::AddGlobalExp(float exp) { globalExp = std::max(0.f, globalExp + exp); }

std::vector<LabyrinthCharInfo> ZuPvEGameManager::GetLabyrinthCharaInfo() const {
    std::vector<LabyrinthCharInfo> infos;
    if (!myTeam) return infos;
    for (const std::shared_ptr<ZuPvECharacter>& unit : myTeam->GetCharacters()) {
        // Empty entries are skipped, so the result can be shorter than the team's list and its
        // index is not a slot number.
        if (!unit) continue;
        LabyrinthCharInfo info;
        info.unitClass = static_cast<std::int32_t>(unit->p_Class);
        info.level = unit->p_Level;
        info.masteryTypeCode = static_cast<std::int32_t>(unit->GetCurMasteryType());
        if (const ExpeditionMasteryData* rank = unit->GetCurMasteryData())
            info.masteryGrade = static_cast<std::int32_t>(rank->masteryGrade);
        // std::map walks the slots in ascending item type, the order the record lists them.
        for (const auto& [slot, item] : unit->p_Equipments.equips)
            info.equipItems[static_cast<Duskwarden::Model::ItemType>(slot)] = item.item;
        infos.push_back(std::move(info));
    }
    return infos;
}

// ---- end of area progress ----

} // namespace Duskwarden::PvE
