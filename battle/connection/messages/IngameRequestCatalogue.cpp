/*
 * Holds one compile-time table that maps each battle operation to its wire method, parameter keys
 * and overlay flag. A row sits at the index equal to its operation's enum value, so Of is a bounds
 * check and an array access, not a search. InOrder proves that match while compiling, and the
 * build stops if the enum and the table drift apart. KeyCount recovers how many of a row's fixed
 * key slots are used. The rows are constants with static lifetime, so references, spans and string
 * views taken from them stay valid for the whole run.
 */
#include "battle/connection/messages/IngameRequestCatalogue.h"

#include <string>

#include "platform/lib/Exceptions.h"

namespace {

using Op = IngameOperation;
using Keys = std::array<std::string_view, IngameRequestEntry::MaxKeys>;
// Fills a row's fifth field, overlay; a row that leaves it out gets the default, true. The flag
// belongs to the operation and not to the wire method: StartSearch and StartItemSearch both send
// "search", but only the first is Free.
constexpr bool Free = false; // sending leaves the screen free (no loading overlay)

// One row per operation, in the order of IngameOperation.
constexpr IngameRequestEntry Table[] = {
    // Rooms, entry and match flow.
    {Op::CreateRoom, "CreateRoom", "createRoom", Keys{"battleSeatKey", "battleMode"}},
    {Op::CreateTutorialRoom, "CreateTutorialRoom", "createTutorialRoom", Keys{"battleSeatKey", "battleMode"}},
    {Op::JoinRoom, "JoinRoom", "joinRoom", Keys{"roomKey", "battleSeatKey"}},
    {Op::JoinMatchedRoom, "JoinMatchedRoom", "joinMatchedRoom", Keys{"userNum", "roomKey", "battleSeatKey"}},
    {Op::CreateReadyRoom, "CreateReadyRoom", "createOpenRoom", Keys{"battleSeatKey", "openRoomInfo"}},
    {Op::JoinReadyRoom, "JoinReadyRoom", "joinOpenRoom", Keys{"battleSeatKey", "roomKey"}},
    {Op::ChangeTeam, "ChangeTeam", "changeTeam", Keys{"teamFormationInfo"}},
    {Op::ReloadMatchingTeamCharacters, "ReloadMatchingTeamCharacters", "reloadMatchingTeams", Keys{}},
    {Op::ChangeEnterCharacter, "ChangeEnterCharacter", "changeCharacter",
     Keys{"characterClass", "skinType", "grade", "potentialSkillId", "isActiveLive2d", "perkMain", "perkFirst",
          "perkSecond"}},
    {Op::StartRoom, "StartRoom", "startRoom", Keys{"roomKey"}},
    {Op::StartMatching, "StartMatching", "StartMatching", Keys{"roomKey"}},
    {Op::JoinAI, "JoinAI", "requestAi", Keys{}},
    {Op::TeamReady, "TeamReady", "ready2Start", Keys{}},
    {Op::TeamReadyStatus, "TeamReadyStatus", "teamReadyStatus", Keys{}},
    {Op::Ready, "Ready", "ready2Move", Keys{}},
    {Op::ReJoinRoom, "ReJoinRoom", "reJoinRoom", Keys{"userNum"}},
    {Op::RejoinSupply, "RejoinSupply", "getInGameSupplies", Keys{}},
    {Op::LeftRoom, "LeftRoom", "leftRoom", Keys{"waiting"}},
    {Op::UserBan, "UserBan", "userBan", Keys{"banUserNick"}},
    {Op::GameExit, "GameExit", "gameExit", Keys{}},
    {Op::RequestObserverLog, "RequestObserverLog", "observerInfo", Keys{}},
    {Op::SaveTutorialStep, "SaveTutorialStep", "saveTutorialStep", Keys{"tutorialNum", "tutorialStep"}},
    {Op::Ready2Find, "Ready2Find", "ready2Find", Keys{"userNum"}},
    {Op::UseSiren, "UseSiren", "useSiren", Keys{"userNum"}},
    {Op::unknownTest, "unknownTest", "unknownError", Keys{}},
    // Movement, search and rest.
    {Op::MoveMap, "MoveMap", "shiftField", Keys{"typeCode"}},
    {Op::StartSearch, "StartSearch", "search", Keys{}, Free},
    {Op::StartItemSearch, "StartItemSearch", "search", Keys{"itemCode", "fieldItemCode"}},
    {Op::GetRestInfomation, "GetRestInfomation", "restInfo", Keys{}},
    {Op::StartRest, "StartRest", "beginRest", Keys{"restTypeCode"}},
    {Op::EndRest, "EndRest", "suspendRest", Keys{}},
    {Op::CheckNoMove, "CheckNoMove", "checkNoMove", Keys{}},
    {Op::Reconnoiter, "Reconnoiter", "reconnoiter", Keys{}},
    {Op::EverythingLocation, "EverythingLocation", "everythingLocation", Keys{"varietyLocation"}},
    {Op::UseRadar, "UseRadar", "useRadar", Keys{}},
    // Fights and corpses.
    {Op::AttackByNick, "Attack", "attackFieldCharacter", Keys{"attackType", "skillId", "enemyUserNick"}},
    {Op::AttackByNum, "Attack", "attackFieldCharacter", Keys{"attackType", "enemyUserNum"}},
    {Op::AttackMonster, "AttackMonster", "attackMonster", Keys{"attackType", "skillId", "monster"}},
    {Op::ChangeStance, "ChangeStance", "changeStance", Keys{"stanceCode"}},
    {Op::TargetingEnemy, "TargetingEnemy", "targetingEnemy", Keys{"enemyNickname"}},
    {Op::KillEnemy, "KillEnemy", "killEnemy", Keys{}},
    {Op::Runaway, "Runaway", "runaway", Keys{}},
    {Op::TakeEnemyItem, "TakeEnemyItem", "takeEnemyItem", Keys{"fieldItemCode"}},
    {Op::TakeMonsterItem, "TakeMonsterItem", "takeMonsterItem", Keys{"fieldItemCode"}},
    {Op::AbandonDeadEnemy, "AbandonDeadEnemy", "abandonDeadEnemy", Keys{}},
    {Op::AbandonDeadMonster, "AbandonDeadMonster", "abandonDeadMonster", Keys{}},
    {Op::ShowBattleStatus, "ShowBattleStatus", "playerStatus", Keys{}},
    // Items.
    {Op::TakeFindItem, "TakeFindItem", "takeFieldItem", Keys{"fieldItemCode"}, Free},
    {Op::TakeSupplyItem, "TakeSupplyItem", "takeSupplyItem", Keys{"fieldItemCode"}, Free},
    {Op::DumpFindItem, "DumpFindItem", "abandonFieldItem", Keys{"fieldItemCode"}, Free},
    {Op::UseMyItem, "UseMyItem", "useInventoryItem", Keys{"fieldItemCode"}},
    {Op::DropMyItem, "DropMyItem", "discardInventoryItem", Keys{"fieldItemCode"}, Free},
    {Op::UnEquip, "UnEquip", "unequip", Keys{"fieldItemCode"}, Free},
    {Op::MakeNewItem, "MakeNewItem", "makeNewItem", Keys{"materialItemCodeA", "materialItemCodeB", "targetItemCode"}},
    {Op::UploadTeamItem, "UploadTeamItem", "uploadTeamItem", Keys{"fieldItemCode"}, Free},
    {Op::DownloadTeamItem, "DownloadTeamItem", "downloadTeamItem", Keys{"fieldItemCode"}, Free},
    {Op::ChangeStartWeapon, "ChangeStartWeapon", "changeStartWeapon", Keys{"weaponType"}},
    {Op::ChangeStartItem, "ChangeStartItem", "changeStartItem", Keys{"itemId"}},
    {Op::TakeStartEquip, "TakeStartEquip", "takeStartEquip", Keys{"startFlag"}},
    {Op::CheckEvolutionCondition, "CheckEvolutionCondition", "checkEvolutionCondition",
     Keys{"motherItemCode", "childItemCode"}},
    {Op::EvolutionFiledItem, "EvolutionFiledItem", "evolutionFieldItem", Keys{"motherItemCode", "childItemCode"}},
    {Op::SelectUseItemForSkill, "SelectUseItemForSkill", "selectUseItemForSkill",
     Keys{"typeCode", "skillCode", "itemCode"}},
    {Op::CheckTransmogItemList, "CheckTransmogItemList", "checkTransmogItemList", Keys{}},
    {Op::TransmogItem, "TransmogItem", "transmogItem", Keys{"transTargetItemCode"}},
    {Op::RequestSupply, "RequestSupply", "takeInGameSuppliesItem", Keys{"inGameSuppliesCode", "step"}},
    {Op::SelectPaintItem, "SelectPaintItem", "selectPaintItem", Keys{"selectItemId"}},
    // Skills, hacking and the map.
    {Op::UseFieldSkill, "UseFieldSkill", "useFieldSkill", Keys{"skillId"}},
    {Op::FinishSkillDuration, "FinishSkillDuration", "finishSkillDuration", Keys{"skillId"}},
    {Op::PotentialDeactivate, "PotentialDeactivate", "potentialDeactivate", Keys{}},
    {Op::SelectRobotField, "SelectRobotField", "selectRobotField", Keys{"typeCode", "itemCode"}},
    {Op::CheckHackStatus, "CheckHackStatus", "checkHackingStatus", Keys{}},
    {Op::CancelHackingProgress, "CancelHackingProgress", "cancelHacking", Keys{}},
    {Op::EnterPassCode, "EnterPassCode", "enterPasscode", Keys{}},
    {Op::UnlockMap, "UnlockMap", "unlockMap", Keys{}},
    // Chat and team.
    {Op::SendChatMessage, "SendChatMessage", "chat", Keys{"message", "chatType", "chatSubType"}},
    {Op::MuteChat, "MuteChat", "silenceChat", Keys{"enemyNick", "silenceType"}},
    {Op::SendTeamAlert, "SendTeamAlert", "alertTeam", Keys{"alertType", "option1", "option2"}},
    {Op::ReviveTeam, "ReviveTeam", "reviveTeamPlayer", Keys{"teamPlayerNumber"}},
    {Op::ReviveTeamProgress, "ReviveTeamProgress", "reviveTeamPlayerProgress", Keys{"teamPlayerNumber", "progress"}},
    {Op::UpdateTeamStatus, "UpdateTeamStatus", "updateTeamStatus", Keys{}},
    {Op::ReviveForPractice, "ReviveForPractice", "reviveForPractice", Keys{}},
    // Debug admin operations.
    {Op::AdminFamiliarity, "AdminFamiliarity", "freeFamiliarity", Keys{"weaponType", "incrPt"}},
    {Op::AdminLevel, "AdminLevel", "freeControlLevel", Keys{"changePoint"}},
    {Op::AdminHp, "AdminHp", "freeControlHealth", Keys{"changePoint"}},
    {Op::AdminExp, "AdminExp", "freeControlExp", Keys{"changePoint"}},
    {Op::AdminResetCoolTime, "AdminResetCoolTime", "freeControlCooltime", Keys{"changePoint"}},
    {Op::AdminResetStatusEffectDuration, "AdminResetStatusEffectDuration", "freeControlStatusEffectDuration",
     Keys{"changePoint"}},
    {Op::AdminStamina, "AdminStamina", "freeControlStamina", Keys{"changePoint"}},
    {Op::AdminSkillStack, "AdminSkillStack", "freeControlSkillStack", Keys{"changePoint"}},
    {Op::AdminHalfBrokenWeapon, "AdminHalfBrokenWeapon", "freeControlBrokenWeapon", Keys{"changeWeapon"}},
    {Op::AdminRemoveHalfBrokenWeapon, "AdminRemoveHalfBrokenWeapon", "freeControlBrokenWeapon", Keys{"changeWeapon"}},
    {Op::AdminBrokenWeapon, "AdminBrokenWeapon", "freeControlBrokenWeapon", Keys{"changeWeapon"}},
    {Op::AdminEnchantWeapon, "AdminEnchantWeapon", "freeControlBrokenWeapon", Keys{"changeWeapon"}},
    {Op::AdminWeakenWeapon, "AdminWeakenWeapon", "freeControlBrokenWeapon", Keys{"changeWeapon"}},
};

// Checks that every row stands at its operation's enum value. MoveMap has 25 enumerators before
// it, so its row must be Table[25]. A new enumerator put in the middle without a row shifts the
// later values, and the first row after the gap then no longer matches its index.
constexpr bool InOrder() {
    for (std::size_t i = 0; i < std::size(Table); ++i)
        if (static_cast<std::size_t>(Table[i].operation) != i) return false;
    // The loop cannot notice rows missing from the end, because it runs only over rows that exist.
    // Comparing the number of rows with Count, the enumerator after the last operation, catches an
    // operation appended to the enum without a row.
    return std::size(Table) == static_cast<std::size_t>(Op::Count);
}
// Of does not compare the operation in the row it finds, so a misplaced row would hand out another
// operation's method and keys. A new operation therefore needs its enumerator before Count and its
// row at the same position in the table.
static_assert(InOrder(), "one row per operation, in the order of IngameOperation");

} // namespace

// Counts the leading non-empty keys. The names given in a row fill the array from the front and
// the remaining slots are empty views, so the first empty one marks the end: JoinRoom lists
// "roomKey" and "battleSeatKey" and counts 2, while TeamReady, with Keys{}, counts 0. An empty
// name between two others would hide those after it.
std::size_t IngameRequestEntry::KeyCount() const {
    // The size test has to come before the read: ChangeEnterCharacter fills all 8 slots, so no
    // empty slot stops the loop and keys[8] would lie past the end.
    std::size_t count = 0;
    while (count < keys.size() && !keys[count].empty()) ++count;
    return count;
}

// Returns a reference to the table's own row, not a copy, so a caller may keep it. The operation
// is the key because neither text is unique: AttackByNick and AttackByNum share the name "Attack"
// and the method "attackFieldCharacter".
const IngameRequestEntry& IngameRequestCatalogue::Of(IngameOperation operation) {
    const auto index = static_cast<std::size_t>(operation);
    // Count converts to exactly the number of rows, so it is the first value refused. A negative
    // number cast into the enum becomes a very large std::size_t and fails the same test, which is
    // why there is no separate lower bound.
    if (index >= std::size(Table))
        throw pf::ArgumentOutOfRangeException("[IngameRequestCatalogue] no such operation: " + std::to_string(index));
    return Table[index];
}

// The span views the whole table without copying it. Thanks to the order check, All()[i] is the
// row of the operation whose value is i; Count has no row and so does not appear.
std::span<const IngameRequestEntry> IngameRequestCatalogue::All() { return Table; }
