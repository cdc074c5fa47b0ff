#pragma once
// The one holder of an expedition run's state on the client, made by the
// expedition scene when it starts and dropped when it is left. The scene, its
// handlers, the battle and the screens read and change the run through it.
//
// Decided:
// - The run is rebuilt from the server's record only through the record's
//   checks (ZuPvEGameData::StoredItems): a stored bag never holds more than
//   its capacity, and null entries take no slot.
// - Leaving for the lobby goes through `leaveToLobby`, the scene change by
//   default, so a run without a record ends without touching the rest.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/ZuStateMachine.h"
#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/session/api/LabyrinthRecords.h"
#include "expedition/session/record/ZuPvEContinueData.h"
#include "expedition/session/record/ZuPvEGameData.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/EnumTable.h"

namespace Duskwarden::PvE {

PF_ENUM(Stance, std::int32_t, (Normal, 0), (Fast, 1));

class ZuPvEGameManager {
public:
    // Ids of the tuning constants in the expedition constant table.
    enum ConstantId : std::int32_t {
        kMaxWildAnimal = 25,
        kNoiseValueNormal = 27,
        kNoiseValueFast = 28,
        kAddNoiseValueNormalLv1 = 29,
        kAddNoiseValueFastLv1 = 33,
        kRestingNoiseValueLv1 = 37,
        kAddWildAnimalLv = 41,
        kAddSubjectLv = 42,
        kAddWildAnimalTime = 43,
        kPreparationTimeDefault = 44,
        kPreparationTimeGlobalLvRate = 45,
        kPreparationNormalTime = 46,
        kPreparationHardTime = 47,
        kPreparationTimeMin = 48,
        kInventoryBagCapacity = 62,
        kInventoryWarehouseCapacity = 63,
    };
    static constexpr int kNoiseLevels = 4;

    ZuPvEGameManager();

    // Copies the tuning constants from the constant table (`constant` reads a
    // value by id; a missing one reads 0). The int constants are truncated
    // toward zero.
    void Initialize_ConstantData(const std::function<float(std::int32_t constantId)>& constant);

    // Starts (or restarts) the run from its record; without one the run
    // leaves for the lobby and nothing else changes.
    void Initialize(const Duskwarden::Model::ZuPvEGameData* gameData);

    // The number that picks an area's background and sound: 0 below 201, else
    // the field type minus 200.
    static std::int32_t GetFieldSoundCode(std::int32_t fieldType);

    // One step of the search, battle or input-context machine; nothing while
    // that machine does not exist.
    void Update_Search();
    void Update_Battle();
    void Update_Command();

    // Switches the search machine to the state of that key, not forced: the
    // current state's key or an unknown key changes nothing.
    void ChangeState_Search(const std::string& searchStateKey);
    // False before the search machine exists.
    bool IsSearchState(const std::string& stateKey) const;
    // Empty while the search machine has no current state.
    std::string p_CurSearchStateKey() const;

    void SetIsPreparation(bool value) { p_IsPreparation = value; }
    // The localized name of the selected area.
    std::string GetAreaFieldName() const;

    // The bag or storage a record's list gives: up to `capacity` stacks in list
    // order, offence and defence again from the item table.
    static Duskwarden::Model::Inventory CreateInventory(const Duskwarden::Model::PvEItemList& items,
                                                        std::int32_t capacity, std::string_view where);

    // A unit's equipment from its stored items, equipped in list order (a
    // later item takes the slot of an earlier one of its kind); none gives
    // empty equipment, an item without an item row is logged and left out.
    static Duskwarden::Model::Equipments CreateEquipments(const Duskwarden::Model::PvEItemList& equipDatas);

    // Leaves the expedition for the lobby.
    std::function<void()> leaveToLobby;

    // --- teams ---
    // The enemy of the developer's test battle: one unit of this class and
    // grade.
    static constexpr std::int32_t kTestEnemyClass = 30021;
    static constexpr std::int32_t kTestEnemyGrade = 201;

    // A new user team from the record's units: each built from its class,
    // grade and experience (unequipped), then given its stored HP, stamina,
    // mastery, equipment and skin, in the slot of its team index. A unit
    // that cannot be built, or whose index names no slot, is logged and left
    // out.
    void Initialize_Team(const std::vector<Duskwarden::Model::PvECharacterData>& characterDatas);
    // Marks the team as a computer team and appends it to `enemies`; none is
    // ignored.
    void AddEnemyTeam(std::shared_ptr<ZuPvETeam> team);
    // Removes the first entry of that team.
    void RemoveEnemyTeam(const std::shared_ptr<ZuPvETeam>& team);
    // One step of the AI machine of every enemy team that has one, in list
    // order.
    void Update_Enemies();
    // Hands the battle machine the user team and `enemy` (the enemy acting
    // first when it attacked), then switches the input contexts to Battle.
    void BattleStart(std::shared_ptr<ZuPvETeam> enemy, bool isEnemyAttack);
    // A developer's battle against one unit of kTestEnemyClass; the input
    // contexts stay as they are.
    void BattleStart();

    std::shared_ptr<ZuPvETeam> myTeam;
    std::vector<std::shared_ptr<ZuPvETeam>> enemies;
    // ---- area progress, district and run end ----
    // The expedition area states run over these field types; the laboratory
    // is one of them.
    static constexpr std::int32_t kFirstExpeditionField = 201;
    static constexpr std::int32_t kLastExpeditionField = 222;
    static constexpr std::int32_t kLaboratoryField = 211;

    // Reads the constant table ("PvEGlobalConstantData.xml") afresh, then
    // copies its tuning constants as the form above does.
    void Initialize_ConstantData();

    // The 22 area states 201..222, closed, none explored, each completed by
    // the area table's expeditionAreaMaxClear explorations (0 without the
    // table); the survival day goes back to 0.
    void Initialzise_Expedition();
    // Adds an area state unless one of that field type is held already
    // (logged "Already contains field. [ {0} ]").
    void AddExpeditionData(ExpeditionData data);
    ExpeditionData* GetField(std::int32_t field);
    const ExpeditionData* GetField(std::int32_t field) const;
    ExpeditionData* FindExpeditionData(const std::function<bool(const ExpeditionData&)>& match);
    // The explorations of the open areas only (the run result's area count).
    std::int32_t GetExpeditionCount() const;
    // The survival day: the explorations of every area, open or not.
    void RefreshSurvivalDay();

    void SetSelectedFieldData(std::int32_t fieldType, std::optional<ExpeditionAreaData> areaData);
    // The selected district's row; 0 while none is selected.
    std::int32_t p_AreaCode() const { return p_AreaData ? p_AreaData->fieldType : 0; }
    std::int32_t p_SelectedDistrict() const { return p_AreaData ? p_AreaData->district : 0; }
    std::int32_t p_MaxDistance() const { return p_AreaData ? p_AreaData->maxDistance : 0; }
    std::int32_t p_Visibility() const { return p_AreaData ? p_AreaData->baseVisibility : 0; }
    // The selected district's background and sound number; 0 while none is
    // selected.
    std::int32_t GetFieldSoundCode() const;

    // Uploads the run, then leaves for the lobby. Without a protocol (no
    // scene ran) it leaves at once.
    void EndPvE();

    // globalExp grows by `exp` and never goes below 0.
    void AddGlobalExp(float exp);
    // The units of the user team for the run result, in team order: class,
    // level, current mastery kind and the rank its experience there reaches
    // (0 without a mastery row), and the item worn in each slot.
    std::vector<LabyrinthCharInfo> GetLabyrinthCharaInfo() const;

    // ---- continue save (ZuPvEGameManagerContinue.cpp) ----
    // The ten settings of the continue save (ZuPvEGameConfig); each setting
    // is named after its key.
    //
    // Decided:
    // - The saved text is outside input. A Load_ gives none (logged) for a
    //   setting that is missing, does not decipher, does not parse, or holds a
    //   slot, class, grade, count, capacity or list length the run cannot
    //   hold; it never gives a part of a record.
    // - The JSON of a setting reaches only a debug line the log sink never
    //   receives (the formatted Debug form): the save holds the run in the
    //   clear once deciphered.
    // - Every Set and Delete writes the preferences to storage at once: the
    //   save exists for an application that was killed, which never reaches
    //   the store's write at quit.
    // - The stored key is ZuGameConfig's decimal MD5 text, whose digests can
    //   meet ((1, 23) and (12, 3) both read "123"); saves on devices have that
    //   form, so it stays.
    enum class KEY : std::int32_t {
        SelectedDistrict = 0,
        UserTeam = 1,
        Inventory_Bag = 2,
        Inventory_Warehouse = 3,
        Enemies = 4,
        DropItems = 5,
        KillCount = 6,
        BattleUser = 7,
        BattleEnemy = 8,
        Log = 9,
    };
    using SelectedDistrictData = Continue::SelectedDistrictData;
    // Limits of a saved value; past them the setting reads as missing.
    static constexpr std::size_t kMaxSavedTeams = 64;
    static constexpr std::size_t kMaxSavedDrops = 256;
    static constexpr std::size_t kMaxSavedItems = 256;
    static constexpr std::size_t kMaxSavedTakenItems = 4096;
    static constexpr std::int32_t kMaxSavedCapacity = 1000;
    // Positions, vitals, experience and masteries stay well inside the
    // 32-bit integers they are truncated to.
    static constexpr float kMaxSavedAmount = 1.0e9f;

    static std::string_view KeyName(KEY key);
    static void Set(KEY key, const std::string& json);
    static bool Get(KEY key, std::string& json);
    static bool HasKey(KEY key);
    static void Delete(KEY key);
    // Delete for every key in ascending order.
    static void DeleteAll();
    static void Save_SelectDistrict(const std::string& roomkey, std::int32_t survivalDay, std::int32_t fieldType,
                                    std::int32_t districtIdx, std::int32_t gameStatus);
    // Position and the full record of every unit, in slot order.
    static void Save_UserTeam(const ZuPvETeam& team);
    // Slot, class, grade and masteries of every unit; position 0.
    static void Save_BattleUser(const ZuPvETeam& team);
    // The full record of every unit; position 0.
    static void Save_BattleEnemy(const ZuPvETeam& team);
    // Inventory_Bag or Inventory_Warehouse.
    static void Save_Inventory(KEY key, const Duskwarden::Model::Inventory& inventory);
    // None is logged and writes nothing.
    static void Save_Enemies(const std::vector<std::shared_ptr<ZuPvETeam>>* enemies);
    static void Save_DropItems(const ExpeditionAreaDB::DropItems* dropItems);
    static void Save_KillCount(const Duskwarden::Model::ZuPvEKillCounts& killCount);
    static void Save_Log(const Duskwarden::PvE::Log::DamageLog& atkLog, const Duskwarden::PvE::Log::DamageLog& defLog,
                         const std::vector<Duskwarden::PvE::Log::FieldItemLog>& takenItems);
    static std::optional<SelectedDistrictData> Load_SelectDistrict();
    // Empties `team` and adds the saved units (each rebuilt as
    // Initialize_Team builds one); its position becomes the saved one
    // rounded down. False with `team` unchanged when the save is unusable.
    static bool Load_UserTeam(ZuPvETeam& team);
    static std::optional<Continue::TeamData> Load_BattleUser();
    // A new team of the saved units, nothing else set; none when unusable.
    static std::shared_ptr<ZuPvETeam> Load_BattleEnemy();
    // A new inventory of the saved capacity and items (CreateInventory).
    static std::optional<Duskwarden::Model::Inventory> Load_Inventory(KEY key);
    // New computer teams, each with its group code and unrounded position.
    static std::optional<std::vector<std::shared_ptr<ZuPvETeam>>> Load_Enemies();
    static std::optional<ExpeditionAreaDB::DropItems> Load_DropItems();
    static std::optional<Continue::KillCountData> Load_KillCount();
    static std::optional<Continue::LogData> Load_Log();

    // ---- end of continue save ----

    std::vector<ExpeditionData> p_ExpeditionDatas;
    std::optional<ExpeditionAreaData> p_AreaData;
    std::optional<LabyrinthRewardResult> p_gameRewardResult;
    // ---- end of area progress ----

    // ---- run experience, preparation time, kills and reward estimate (ZuPvEGameManagerRewards.cpp) ----
    // Fixed parts of the reward estimate.
    static constexpr std::int32_t p_basicReward = 10;
    static constexpr std::int32_t p_winReward = 30;
    static constexpr std::int32_t kMaxGlobalLv = 100;

    // Experience for the user team's unit in that slot; nothing for an empty
    // slot or a missing team.
    void AddCharacterExp(ZuPvETeam::CharacterID id, float exp);
    // Nothing for a missing or fallen unit. A level gained (one or several at
    // once) adds the level-up global experience once.
    void AddCharacterExp(const std::shared_ptr<ZuPvECharacter>& target, float exp);
    // AddCharacterExp for every unit of the user team, in team order.
    void AddTeamExp(float exp);
    // The constant of that source truncated toward zero, times the rate of the
    // run's difficulty (1 for none), added as above; traced.
    void AddGlobalExp(ZuE_PVE_CONSTANT type);
    // The level the constant table gives for the whole part of globalExp,
    // clamped to 1..kMaxGlobalLv.
    std::int32_t p_globalLv() const;
    // Seconds of the battle preparation countdown: unlimited (+inf) on EASY;
    // never below PREPARATION_TIME_MIN.
    float GetPrepareTime() const;

    // Creates the kind's map and the grade's entry when missing.
    void AddKillCount(ZuE_UNIT_TYPE unitType, ZuE_UNIT_GRADE unitGrade, std::int32_t count);
    // Grade NONE sums every grade of the kind; 0 without an entry.
    std::int32_t GetKillCount(ZuE_UNIT_TYPE unitType, ZuE_UNIT_GRADE unitGrade) const;
    std::int32_t p_totalKillCount() const;
    void ClearKillCount() { p_killCountDic.clear(); }

    // 5 on HARD, 2 on NORMAL, 1 otherwise.
    std::int32_t p_DifficultyGoldRate() const;
    // 1 up to 4 continues, a tenth less for each further one, never below 0.1.
    float GetPenaltyRateForContinueCount() const;
    // The server's reward when its reply carries goods, else the estimate
    // from the survival day, the laboratory days of the difficulty and the
    // continues.
    std::int32_t GetTotalReward(bool isWin) const;
    // The total before the expedition booster's share (half with the booster).
    std::int32_t GetOriginTotalReward(bool isWin) const;
    // The parts the result screen shows; with the basic and win parts they
    // add up to the origin total.
    float GetDifficultyReward(bool isWin) const;
    float GetPenaltyReward(bool isWin) const;
    // ---- end of run experience and rewards ----

    // ---- run logs (ZuPvEGameManagerLogs.cpp) ----
    // The card of a logged hit: the hand card, whose row's id and level the
    // log keeps (card id 0 for a card without row).
    using ZuPvESimpleCardInfo = Duskwarden::PvE::ZuPvESimpleCardInfo;
    // Overwrite the strongest hit dealt / the weakest hit taken. Without the
    // hit, one of its units or the card, the error is logged and nothing
    // changes. The battle decides which hits come here (above maxDamage on
    // the user team's turn; below minDamage, or any while it is below 0, on
    // the enemy's).
    void SetAtkDamageLog(const ZuPvEDamageData* damageData, const ZuPvESimpleCardInfo* cardInfo);
    void SetDefDamageLog(const ZuPvEDamageData* damageData, const ZuPvESimpleCardInfo* cardInfo);
    // The group ids of the unit's effects in effect order; none (logged) for
    // no unit or no effects.
    static std::optional<std::vector<std::int32_t>> GetEffGroupIds(const ZuPvECharacter* character);
    // The damage of the attacker's first normal card at level 1 against the
    // target, its first skill's effect value as the rate; 0 without such a
    // card or skill, or while the battle formula's hook is empty.
    static float GetNormalLv1Damage(const ZuPvECharacter& attacker, const ZuPvECharacter& target);
    // Appends a taken item (its key kept even when empty); none is logged.
    void AddFieldItemLog(const Duskwarden::Model::FieldItem* fieldItem);
    // An empty attack log (0), an empty defence log (-1), no taken items.
    void ClearLog();
    float maxDamage() const { return atkDamageLog.damage; }
    float minDamage() const { return defDamageLog.damage; }
    // ---- end of run logs ----

    // ---- district search: noise, stance and drops (ZuPvEGameManagerSearch.cpp) ----
    // The highest noise; the noise stays within 0 and this.
    static constexpr float kMaxNoise = 100.f;

    // A new district search in the selected district: step count, noise and
    // counts 0, stance Normal, no wild-animal timer, resting; the district's
    // drops and category multipliers from the area table.
    void OnEnterSearching();
    // One step on the track (never past its end): the stance's noise (its
    // level extra only when not resting), then the wild-animal timer and a
    // subject each time the noise climbs into ADD_SUBJECT_LV.
    void AddSearchCount();
    // One resting tick: the current level's resting value (negative lowers
    // the noise), kept within 0..100.
    void Resting();
    // Sets the search stance; asking for the current one is logged as a
    // warning.
    void SetStance(Stance stance);
    // The wild-animal countdown of ADD_WILD_ANIMAL_TIME real seconds: started
    // only from ADD_WILD_ANIMAL_LV and below MAX_WILD_ANIMAL animals, a
    // running one is left as it is. Time scale does not stretch it.
    void StartTimer();
    // Stops a running countdown; the next StartTimer starts a full one.
    void StopTimer();
    // Leaves the district: the search machine stops, the district, field,
    // steps, timer, enemies and the user team's place are cleared, and the
    // input contexts go back to the map.
    void OnExitSearching();
    // A district search resumed from the continue save: the step count is
    // the position rounded half to even; the drops are those saved. The rest
    // stays as a freshly initialised run has it (no category multipliers).
    void OnContinueSearching(float position, ExpeditionAreaDB::DropItems dropItems);
    // The items of one find: none when nothing remains; one of every code
    // when fewer codes remain than `count`; otherwise up to `count` distinct
    // codes drawn by their share of what remains (times the district's
    // category multiplier). The drops do not change. A code without an item
    // row is logged and left out.
    std::optional<std::vector<Duskwarden::Model::FieldItem>> GetDropFieldItems(std::int32_t count) const;
    // One of the item is taken: its count falls by one, the last one takes
    // the code off the drops. A code not in the drops changes nothing.
    void DropFieldItem(std::int32_t itemCode);
    bool IsRemainItemInArea() const;
    // 1 below 30, 2 below 60, 3 below 90, 4 from 90.
    std::int32_t p_NoiseLv() const;
    static std::int32_t NoiseLevelOf(float noise);
    // Seconds and stamina of one step in the current stance.
    float p_searchingTime() const;
    float p_UseStamina() const;
    // The drop multiplier category of an item row's top category.
    static ZuE_PROBABILITY_CATEGORY ProbabilityCategoryOf(Duskwarden::Model::TopItemType topType);

    struct NoiseTimer {
        bool running = false;
        double dueAt = 0; // pf::Time::RealtimeSinceStartupAsDouble() seconds
    };
    std::optional<ExpeditionAreaDB::DropItems> p_DropItems;
    std::optional<ExpeditionAreaDB::DropRates> addProb;
    // Absent until first started in a district and after OnExitSearching.
    std::optional<NoiseTimer> noiseTimer;

private:
    // Runs the wild-animal expiry once its due time has passed; called first
    // in every Update_Search, so the bus is only written on the main thread.
    void CheckNoiseTimer();

public:
    // ---- end of district search ----

    // ---- bag, storage and crafting (ZuPvEGameManagerCraft.cpp) ----
    // Decided:
    // - A recipe may name one item as both materials; it then takes two
    //   copies, so the checks count what each holder has instead of asking
    //   only whether the item is held (one copy would make the item from
    //   half its materials).
    // - The unit craft works on copies of the bag and the storage: it uses
    //   the materials first, then adds the result, and changes the run only
    //   when both went through. A slot freed by a used material therefore
    //   takes the result, as IsAddableItem promises, and a refused result
    //   leaves every material where it was.
    PF_ENUM_IN_CLASS(ZuE_MAT_TYPE, std::int32_t, (None, 0), (Mat01, 1), (Mat02, 2));
    PF_ENUM_IN_CLASS(ZuE_INVEN_TYPE, std::int32_t, (Warehouse, 0), (Bag, 1));
    // Craft experience of every unit of the user team by the crafted grade.
    static constexpr float kCraftExpUncommon = 10;
    static constexpr float kCraftExpRare = 20;
    static constexpr float kCraftExpEpic = 40;
    static constexpr float kCraftExpLegend = 100;

    // The state of one possible craft; the inventories are the run's own
    // and last as long as the run manager.
    class CraftInfo {
    public:
        struct ZuPvEInventory {
            ZuE_INVEN_TYPE type = ZuE_INVEN_TYPE::Warehouse;
            Duskwarden::Model::Inventory* inventory = nullptr;
        };
        const ::ItemData* targetItem = nullptr;
        // Both material slots are always present: storage first, then bag;
        // the units in team order.
        std::map<ZuE_MAT_TYPE, std::vector<ZuPvEInventory>> hasMatInventoryDic;
        std::map<ZuE_MAT_TYPE, std::vector<std::shared_ptr<ZuPvECharacter>>> hasMatCharacterDic;

        // Each material is held by an inventory or a unit (two copies in all
        // when both materials are one item).
        bool IsCraftable() const;
        ZuE_MAT_TYPE GetExistMatTypeFromInven() const;
        ZuE_MAT_TYPE GetExistMatTypeFromCharacter(std::int32_t characterID) const;
    };

    // The bag's items usable in a battle, in bag order: health and stamina
    // food, ammunition and thrown weapons; an item without a row is left out.
    std::vector<Duskwarden::Model::FieldItem*> GetBattleItemListFromBag();
    // The unit (if given) wears it, or the bag or the storage holds it.
    bool IsHaveItem(std::int32_t itemCode, const ZuPvECharacter* character) const;
    // The bag, the storage or any unit of the user team holds it.
    bool IsHaveItemFromAll(std::int32_t itemCode) const;

    // From the unit's equipment, the storage and the bag (the equipment
    // first, then the storage, then the bag, material 1 first).
    bool IsCraftable(const ::ItemData* highRankItem, const ZuPvECharacter* character) const;
    // The crafted item's first storage stack; none when refused (nothing
    // changes then).
    Duskwarden::Model::FieldItem* CraftItem(const ::ItemData* targetItem, ZuPvECharacter* character);
    // From the equipment of two units; each used material's slot is taken
    // off whole.
    bool IsCraftable(const ::ItemData* highRankItem, const ZuPvECharacter* character01,
                     const ZuPvECharacter* character02) const;
    Duskwarden::Model::FieldItem* CraftItem(const ::ItemData* targetItem, ZuPvECharacter* character01,
                                            ZuPvECharacter* character02);
    std::optional<CraftInfo> GetCraftInfo(const ::ItemData* highRankItem);
    // Whether the crafted item will fit into the storage (an estimate for
    // the screens: it counts a storage stack of one of a material as freed).
    bool IsAddableItem(const ::ItemData* highRankItem) const;
    // The expedition items `itemData` is a material of: the craftable ones
    // (true) first, then the others (false), each part in table order.
    std::optional<std::vector<std::pair<const ::ItemData*, bool>>>
    GetHighRankItemsWithCraftCondition(const ::ItemData* itemData);
    // The craft experience of a crafted grade; 0 for the grades without one.
    static float CraftExpOf(Duskwarden::Model::ItemGrade grade);

private:
    // Steps 1 and 2 of the checks: a target with an expedition recipe or
    // without one (logged when its materials say otherwise).
    static bool IsCraftTarget(const ::ItemData* target);
    // The storage gets one new item of the target; its first stack, or none.
    Duskwarden::Model::FieldItem* SuccessCraftInto(Duskwarden::Model::Inventory& storage,
                                                   const ::ItemData& targetItem);
    void GiveCraftExp(const Duskwarden::Model::FieldItem& crafted);
    // Copies of the unit's worn item of that code (0 when none worn).
    static std::int32_t WornCount(const ZuPvECharacter* character, std::int32_t itemCode);

public:
    // ---- end of bag, storage and crafting ----

    // ---- state machines ----
    // The battle (ZuPvEBattleController), the input contexts
    // (ZuPvECommandController) and the search (Search::ZuSearchController),
    // made when a run starts.
    using RunMachine = Duskwarden::StateMachine::ZuStateMachine<Duskwarden::StateMachine::IState>;
    std::shared_ptr<RunMachine> p_battleController;
    std::shared_ptr<RunMachine> p_commandController;
    std::shared_ptr<RunMachine> p_searchController;

    // ---- run state ----
    std::int32_t p_SurvivalDay = 0;
    bool p_OpenLab = false;
    std::int32_t p_AutoOpenFieldType = 0;
    Duskwarden::Model::Inventory p_Bag;
    Duskwarden::Model::Inventory p_Warehouse;
    Duskwarden::PvE::Log::DamageLog atkDamageLog;
    Duskwarden::PvE::Log::DamageLog defDamageLog;
    std::vector<Duskwarden::PvE::Log::FieldItemLog> takenItems;
    bool p_IsPreparation = false;
    std::int32_t p_SelectedFieldType = 0;
    std::int32_t p_SearchCount = 0;
    float p_Noise = 0;
    bool p_IsResting = false;
    bool p_IsReady2Battle = false;
    Stance p_Stance = Stance::Normal;
    std::int32_t wildAnimalCount = 0;
    std::int32_t subjectCount = 0;
    float globalExp = 0;
    std::vector<std::int32_t> p_banUnitClasses;
    Duskwarden::Model::ZuPvEKillCounts p_killCountDic;
    std::int32_t continueCount = 0;
    std::int32_t lastArea = 0;
    std::int32_t lastDist = 0;
    ZuE_EXPEDITION_DIFFICULTY difficulty = ZuE_EXPEDITION_DIFFICULTY::None;
    bool p_InitComplete = false;
    std::string roomKey;
    std::int32_t startCharacterClass = 0;
    std::int32_t startCharacterSkinCode = 0;

    // ---- tuning constants ----
    std::int32_t MAX_WILD_ANIMAL = 0;
    float NOISE_VALUE_NORMAL = 0;
    float NOISE_VALUE_FAST = 0;
    float ADD_NOISE_VALUE_NORMAL_LV[kNoiseLevels] = {}; // levels 1 to 4
    float ADD_NOISE_VALUE_FAST_LV[kNoiseLevels] = {};
    float RESTING_NOISE_VALUE_LV[kNoiseLevels] = {};
    std::int32_t ADD_WILD_ANIMAL_LV = 0;
    std::int32_t ADD_SUBJECT_LV = 0;
    std::int32_t ADD_WILD_ANIMAL_TIME = 0;
    float PREPARATION_TIME_DEFAULT = 0;
    float PREPARATION_TIME_GLOBAL_LV_RATE = 0;
    float PREPARATION_NORMAL_TIME = 0;
    float PREPARATION_HARD_TIME = 0;
    float PREPARATION_TIME_MIN = 0;
    std::int32_t INVENTORY_BAG_CAPACITY = 0;
    std::int32_t INVENTORY_WAREHOUSE_CAPACITY = 0;

private:
    void ResetLogs();
};

} // namespace Duskwarden::PvE
