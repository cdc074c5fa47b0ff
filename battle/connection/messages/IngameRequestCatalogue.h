#pragma once
// Every request the battle client sends: the operation, the method name on
// the wire, its parameter keys in the order the operation gives their values,
// and whether sending it covers the screen with the battle loading overlay
// until the next reply. IngameClient's typed operations are built on this one
// table, so a method name or a key is written once.
//
// "StartMatching" is the only method that begins with a capital letter;
// "search" (a plain search and an item search), "attackFieldCharacter" (by
// nickname and by user number) and "freeControlBrokenWeapon" (five weapon
// changes) serve more than one operation.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

enum class IngameOperation {
    // Rooms, entry and match flow.
    CreateRoom,
    CreateTutorialRoom,
    JoinRoom,
    JoinMatchedRoom,
    CreateReadyRoom,
    JoinReadyRoom,
    ChangeTeam,
    ReloadMatchingTeamCharacters,
    ChangeEnterCharacter,
    StartRoom,
    StartMatching,
    JoinAI,
    TeamReady,
    TeamReadyStatus,
    Ready,
    ReJoinRoom,
    RejoinSupply,
    LeftRoom,
    UserBan,
    GameExit,
    RequestObserverLog,
    SaveTutorialStep,
    Ready2Find,
    UseSiren,
    unknownTest,
    // Movement, search and rest.
    MoveMap,
    StartSearch,
    StartItemSearch,
    GetRestInfomation,
    StartRest,
    EndRest,
    CheckNoMove,
    Reconnoiter,
    EverythingLocation,
    UseRadar,
    // Fights and corpses.
    AttackByNick,
    AttackByNum,
    AttackMonster,
    ChangeStance,
    TargetingEnemy,
    KillEnemy,
    Runaway,
    TakeEnemyItem,
    TakeMonsterItem,
    AbandonDeadEnemy,
    AbandonDeadMonster,
    ShowBattleStatus,
    // Items.
    TakeFindItem,
    TakeSupplyItem,
    DumpFindItem,
    UseMyItem,
    DropMyItem,
    UnEquip,
    MakeNewItem,
    UploadTeamItem,
    DownloadTeamItem,
    ChangeStartWeapon,
    ChangeStartItem,
    TakeStartEquip,
    CheckEvolutionCondition,
    EvolutionFiledItem,
    SelectUseItemForSkill,
    CheckTransmogItemList,
    TransmogItem,
    RequestSupply,
    SelectPaintItem,
    // Skills, hacking and the map.
    UseFieldSkill,
    FinishSkillDuration,
    PotentialDeactivate,
    SelectRobotField,
    CheckHackStatus,
    CancelHackingProgress,
    EnterPassCode,
    UnlockMap,
    // Chat and team.
    SendChatMessage,
    MuteChat,
    SendTeamAlert,
    ReviveTeam,
    ReviveTeamProgress,
    UpdateTeamStatus,
    ReviveForPractice,
    // Debug admin operations (the live server refuses them: NO_ADMIN, 4100).
    AdminFamiliarity,
    AdminLevel,
    AdminHp,
    AdminExp,
    AdminResetCoolTime,
    AdminResetStatusEffectDuration,
    AdminStamina,
    AdminSkillStack,
    AdminHalfBrokenWeapon,
    AdminRemoveHalfBrokenWeapon,
    AdminBrokenWeapon,
    AdminEnchantWeapon,
    AdminWeakenWeapon,
    Count
};

struct IngameRequestEntry {
    static constexpr std::size_t MaxKeys = 8;

    IngameOperation operation;
    std::string_view name;                        // the operation's name ("MoveMap")
    std::string_view method;                      // "mtd" ("shiftField")
    std::array<std::string_view, MaxKeys> keys{}; // the "prm" keys, in order; the rest empty
    bool overlay = true;

    std::size_t KeyCount() const;
};

class IngameRequestCatalogue {
public:
    IngameRequestCatalogue() = delete;
    // The row of an operation (Count is not one: pf::ArgumentOutOfRangeException).
    static const IngameRequestEntry& Of(IngameOperation operation);
    // Every row, in the order of IngameOperation.
    static std::span<const IngameRequestEntry> All();

    // The keep-alive request: no parameters, no callback.
    static constexpr std::string_view PingMethod = "ping";
};
