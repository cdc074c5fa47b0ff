// The typed requests: each names its row of IngameRequestCatalogue and gives
// the values of its keys.
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/connection/client/IngameClientResponse.h"
#include "core/app/Roles.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "data/model/ActionResultEnums.h"
#include "data/model/ActionResults.h"
#include "data/model/BattleEnums.h"
#include "data/model/CharacterAbility.h"
#include "data/model/Inventory.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "data/model/SpectatorRecords.h"
#include "data/model/SurvivorEnums.h"
#include "data/model/WorldRecords.h"
#include "data/records/BroadcastRecords.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;
using Op = IngameOperation;

namespace {

// Turns an enum into the plain number that is sent for it, so WeaponChange::Broken becomes 3. The
// cast has to be explicit, since a scoped enum does not convert to a number by itself.
template <class E>
pf::JsonValue Number(E value) {
    return pf::JsonValue(static_cast<std::int32_t>(value));
}

// The two tutorials whose steps the server keeps.
constexpr int AtFirst = 201;
// SaveTutorialStep sends nothing for a number other than these two, so a further tutorial needs
// both a constant here and a place in that method's test.
constexpr int AtSecond = 202;

// The weapon-change codes of "freeControlBrokenWeapon".
enum class WeaponChange { HalfBroken = 1, RemoveHalfBroken = 2, Broken = 3, Enchant = 4, Weaken = 5 };

} // namespace

// Rooms, entry and match flow.
void IngameClient::CreateRoom(const std::string& battleSeatKey, PlayMode playMode,
                              Response<CreatePrivateRoomResult> callback) {
    // The pattern of the sends below: the callback's type fixes the result type, the operation
    // picks the catalogue row, and the braces give one value for each key in the row's order.
    // Request checks only how many values there are, so two values in the wrong order would go out
    // under each other's keys.
    Request(Op::CreateRoom, std::move(callback), {battleSeatKey, Number(playMode)});
}
void IngameClient::CreateTutorialRoom(const std::string& battleSeatKey, PlayMode playMode,
                                      Response<CreatePrivateRoomResult> callback) {
    // The values match those of CreateRoom, but they are checked against this operation's own row,
    // so a key added to one row leaves the other method working.
    Request(Op::CreateTutorialRoom, std::move(callback), {battleSeatKey, Number(playMode)});
}
void IngameClient::JoinRoom(const std::string& roomKey, const std::string& battleSeatKey,
                            Response<JoinPrivateRoomResult> callback) {
    // The room key comes before the seat key here, while JoinReadyRoom has them the other way
    // round. Both are strings, so neither the types nor the count would reveal a swap.
    Request(Op::JoinRoom, std::move(callback), {roomKey, battleSeatKey});
}
void IngameClient::JoinMatchedRoom(std::int64_t userNum, const std::string& roomKey, const std::string& battleSeatKey,
                                   Response<JoinMatchedRoomResult> callback) {
    // userNum is passed as it is, in 64 bits; Number would cut it down to 32.
    Request(Op::JoinMatchedRoom, std::move(callback), {userNum, roomKey, battleSeatKey});
}
void IngameClient::CreateReadyRoom(const std::string& battleSeatKey, const BroadcastReadyRoom& readyRoom,
                                   Response<CreateReadyRoomResult> callback) {
    // The whole record becomes a single JSON value under one key, so its own fields do not add to
    // the count that Request checks.
    Request(Op::CreateReadyRoom, std::move(callback), {battleSeatKey, pf::ToJsonValue(readyRoom)});
}
void IngameClient::JoinReadyRoom(const std::string& battleSeatKey, const std::string& roomKey,
                                 Response<JoinReadyRoomResult> callback) {
    Request(Op::JoinReadyRoom, std::move(callback), {battleSeatKey, roomKey});
}
void IngameClient::ChangeTeam(const TeamFormationInfo& teamFormationInfo, Response<ChangeTeamResult> callback) {
    Request(Op::ChangeTeam, std::move(callback), {pf::ToJsonValue(teamFormationInfo)});
}
void IngameClient::ReloadMatchingTeamCharacters(Response<ReloadTeamResult> callback) {
    // An empty list fits only a row without keys. If the row gains a key, this call throws until a
    // value is added here.
    Request(Op::ReloadMatchingTeamCharacters, std::move(callback), {});
}
// The result type is written with its namespace because within the class the bare name means this
// method. EverythingLocation and FinishSkillDuration have the same clash.
void IngameClient::ChangeEnterCharacter(int characterClass, int skinType, int grade, int potentialSkillId,
                                        bool isActiveLive2d, int perkMain, int perkFirst, int perkSecond,
                                        Response<Duskwarden::Model::ChangeEnterCharacter> callback) {
    // Seven of the eight values are ints, so a mix-up among them would still compile and pass the
    // count check; keep them in the order of the row's keys.
    Request(Op::ChangeEnterCharacter, std::move(callback),
            {characterClass, skinType, grade, potentialSkillId, isActiveLive2d, perkMain, perkFirst, perkSecond});
}
void IngameClient::StartRoom(const std::string& roomKey, Untyped callback) {
    Request(Op::StartRoom, std::move(callback), {roomKey});
}
void IngameClient::StartMatching(const std::string& roomKey, Untyped callback) {
    Request(Op::StartMatching, std::move(callback), {roomKey});
}
void IngameClient::JoinAI(Untyped callback) { Request(Op::JoinAI, std::move(callback), {}); }
void IngameClient::TeamReady(Response<ReadyResult> callback) { Request(Op::TeamReady, std::move(callback), {}); }
void IngameClient::TeamReadyStatus(Response<ReadyStatusResult> callback) {
    Request(Op::TeamReadyStatus, std::move(callback), {});
}
void IngameClient::Ready(Response<ReadyResult> callback) { Request(Op::Ready, std::move(callback), {}); }
void IngameClient::ReJoinRoom(std::int64_t userNum, Response<MyInfoData> callback) {
    // The wrapper's type is spelled out because Request works out the result type from a Response
    // and could not do so from a bare lambda. It holds a plain pointer to the client, which must
    // still exist when the reply is handled.
    Response<MyInfoData> wrapped = [this, callback = std::move(callback)](const std::shared_ptr<IngameRequest>& request,
                                                                          std::shared_ptr<MyInfoData> result) {
        // Only a real result clears the count. A refused or failed rejoin arrives as null and
        // leaves it as it was, so the tries go on adding up. The reset comes first, so the
        // caller's callback already sees zero.
        if (result) ReconnectTryCount = 0;
        // The test is needed here although the response entry makes one too: the entry sees the
        // wrapper, which is never empty, even when the caller gave no callback.
        if (callback) callback(request, std::move(result));
    };
    Request(Op::ReJoinRoom, std::move(wrapped), {userNum});
}
void IngameClient::RejoinSupply(Response<RejoinRequestSupplyResult> callback) {
    Request(Op::RejoinSupply, std::move(callback), {});
}
void IngameClient::LeftRoom(Untyped callback, bool isWaitRoom) {
    // The state changes without waiting for the reply, and this method does not put it back if the
    // request is refused or fails.
    state_ = IngameClientStates::Unconnected;
    // The flag goes out as the number 1 or 0, not as a JSON boolean. The braces make a list
    // holding that one number, not a list of that size.
    Request(Op::LeftRoom, std::move(callback), {isWaitRoom ? 1 : 0});
}
void IngameClient::UserBan(Untyped callback, const std::string& nick) {
    Request(Op::UserBan, std::move(callback), {nick});
}
void IngameClient::GameExit(Untyped callback) { Request(Op::GameExit, std::move(callback), {}); }
void IngameClient::RequestObserverLog(Response<ObserverActionResult> callback) {
    Request(Op::RequestObserverLog, std::move(callback), {});
}
void IngameClient::SaveTutorialStep(int tutorialNum, int tutorialStep, Untyped callback) {
    // Any number but 201 and 202 is logged and dropped. The callback is not called in that case,
    // so a caller must not wait for it to carry on.
    if (tutorialNum != AtFirst && tutorialNum != AtSecond) {
        auto* tutorial = dw::RoleOf<dw::ConnectionTutorial>();
        // The name serves only the log line. With no tutorial role present, or no name for the
        // code, the number stands in: 203 then logs "Invalid tutorial code : 203".
        std::string name = tutorial ? tutorial->CodeName(tutorialNum) : std::string();
        if (name.empty()) name = std::to_string(tutorialNum);
        ZuLogger::LogError(pf::Format("Invalid tutorial code : {0}", name));
        return;
    }
    Request(Op::SaveTutorialStep, std::move(callback), {tutorialNum, tutorialStep});
}
void IngameClient::Ready2Find(std::int64_t aiUserNum, Untyped callback) {
    Request(Op::Ready2Find, std::move(callback), {aiUserNum});
}
void IngameClient::UseSiren(std::int64_t aiUserNum, Untyped callback) {
    Request(Op::UseSiren, std::move(callback), {aiUserNum});
}
void IngameClient::unknownTest(Untyped callback) { Request(Op::unknownTest, std::move(callback), {}); }

// Movement, search and rest.
void IngameClient::MoveMap(FieldType fieldType, Response<ActionResult> callback) {
    Request(Op::MoveMap, std::move(callback), {Number(fieldType)});
}
void IngameClient::StartSearch(Response<SearchResult> callback) { Request(Op::StartSearch, std::move(callback), {}); }
void IngameClient::StartItemSearch(const FieldItem& fieldItem, Response<SearchResult> callback) {
    // Two fields of the record are sent as separate values, unlike CreateReadyRoom, which sends
    // its record whole. Other fields of the item do not reach the server through this call.
    Request(Op::StartItemSearch, std::move(callback), {fieldItem.item, fieldItem.fieldItemCode});
}
void IngameClient::GetRestInfomation(Response<RestResult> callback) {
    Request(Op::GetRestInfomation, std::move(callback), {});
}
void IngameClient::StartRest(CastingType restTypeCode, Response<RestResult> callback) {
    Request(Op::StartRest, std::move(callback), {Number(restTypeCode)});
}
void IngameClient::EndRest(Response<ActionResult> callback) { Request(Op::EndRest, std::move(callback), {}); }
void IngameClient::CheckNoMove(Response<CheckNoMoveResult> callback) {
    Request(Op::CheckNoMove, std::move(callback), {});
}
void IngameClient::Reconnoiter(Response<ReconResult> callback) { Request(Op::Reconnoiter, std::move(callback), {}); }
void IngameClient::EverythingLocation(int varietyLocation, Response<Duskwarden::Model::EverythingLocation> callback) {
    Request(Op::EverythingLocation, std::move(callback), {varietyLocation});
}
void IngameClient::UseRadar(Response<ActionResult> callback) { Request(Op::UseRadar, std::move(callback), {}); }

// Fights and corpses.
AttackType IngameClient::WeaponTypeToAttackType(WeaponType weaponType, int skillId) {
    // A skill outweighs the weapon: BLADE with skill 0 gives AttackType::BLADE, while BLADE with
    // skill 7 gives SPECIALTY. The test is for non-zero, so a negative id counts as a skill as
    // well.
    if (skillId != 0) return AttackType::SPECIALTY;
    switch (weaponType) {
    case ZuE_WEAPON_TYPE::BLADE: return AttackType::BLADE;
    case ZuE_WEAPON_TYPE::STAB: return AttackType::STAB;
    // Weapons other than BLADE and STAB map to NONE when no skill is used. The attack methods do
    // not stop on NONE; they send it like any other type.
    default: return AttackType::NONE;
    }
}
void IngameClient::Attack(const std::string& enemyUserNick, WeaponType weaponType, int skillId,
                          Response<ActionResult> callback) {
    // The skill id is used twice: it decides the attack type and is also sent itself. Both uses
    // must get the same id, or the type would contradict the skill. The target's name comes last.
    Request(Op::AttackByNick, std::move(callback),
            {Number(WeaponTypeToAttackType(weaponType, skillId)), skillId, enemyUserNick});
}
void IngameClient::Attack(std::int64_t enemyUserNum, WeaponType weaponType, Response<ActionResult> callback) {
    // This overload has no skill, so it passes 0 and the type can be BLADE, STAB or NONE but never
    // SPECIALTY. It needs an operation of its own because it sends two values where the attack by
    // name sends three.
    Request(Op::AttackByNum, std::move(callback), {Number(WeaponTypeToAttackType(weaponType, 0)), enemyUserNum});
}
void IngameClient::AttackMonster(WeaponType weaponType, int skillId, int monster, Response<ActionResult> callback) {
    // Laid out like the attack by name, with the monster's number in place of the nickname; skill
    // id and monster are both ints, so their order matters.
    Request(Op::AttackMonster, std::move(callback),
            {Number(WeaponTypeToAttackType(weaponType, skillId)), skillId, monster});
}
void IngameClient::ChangeStance(CharacterStance stanceCode, Response<ActionResult> callback) {
    Request(Op::ChangeStance, std::move(callback), {Number(stanceCode)});
}
void IngameClient::TargetingEnemy(const std::string& nickname, Response<ActionResult> callback) {
    Request(Op::TargetingEnemy, std::move(callback), {nickname});
}
void IngameClient::KillEnemy(Response<ActionResult> callback) { Request(Op::KillEnemy, std::move(callback), {}); }
void IngameClient::Runaway(Untyped callback) { Request(Op::Runaway, std::move(callback), {}); }
void IngameClient::TakeEnemyItem(const std::string& fieldItemCode, Response<ActionResult> callback) {
    Request(Op::TakeEnemyItem, std::move(callback), {fieldItemCode});
}
void IngameClient::TakeMonsterItem(const std::string& fieldItemCode, Response<ActionResult> callback) {
    // TakeEnemyItem and TakeMonsterItem have the same signature and value, and only the operation
    // tells them apart. The caller has to know which kind of corpse is open.
    Request(Op::TakeMonsterItem, std::move(callback), {fieldItemCode});
}
void IngameClient::AbandonDeadEnemy(Response<ActionResult> callback) {
    Request(Op::AbandonDeadEnemy, std::move(callback), {});
}
void IngameClient::AbandonDeadMonster(Response<ActionResult> callback) {
    Request(Op::AbandonDeadMonster, std::move(callback), {});
}
void IngameClient::ShowBattleStatus(Response<BattleStatusResult> callback) {
    Request(Op::ShowBattleStatus, std::move(callback), {});
}

// Items.
void IngameClient::TakeFindItem(const std::string& fieldItemCode, Response<ActionResult> callback) {
    Request(Op::TakeFindItem, std::move(callback), {fieldItemCode});
}
void IngameClient::TakeSupplyItem(const std::string& fieldItemCode, Response<ActionResult> callback) {
    // Differs from TakeFindItem in the operation alone, so the compiler cannot notice when a
    // caller picks the wrong one of the two.
    Request(Op::TakeSupplyItem, std::move(callback), {fieldItemCode});
}
void IngameClient::DumpFindItem(const std::string& fieldItemCode, Response<ActionResult> callback) {
    Request(Op::DumpFindItem, std::move(callback), {fieldItemCode});
}
void IngameClient::UseMyItem(const FieldItem& item, Response<UseInventoryItemResult> callback) {
    // Only the item's fieldItemCode is sent. The method takes the whole record, but a change to
    // its other fields has no effect on the request.
    Request(Op::UseMyItem, std::move(callback), {item.fieldItemCode});
}
void IngameClient::DropMyItem(const std::string& fieldItemCode, Response<ActionResult> callback) {
    Request(Op::DropMyItem, std::move(callback), {fieldItemCode});
}
void IngameClient::UnEquip(const std::string& fieldItemCode, Response<ActionResult> callback) {
    Request(Op::UnEquip, std::move(callback), {fieldItemCode});
}
void IngameClient::MakeNewItem(int materialItemCodeA, int materialItemCodeB, int targetItemCode,
                               Response<ActionResult> callback) {
    // The two materials come first and the item to be made last. All three are ints, so a target
    // put in front would be sent as a material.
    Request(Op::MakeNewItem, std::move(callback), {materialItemCodeA, materialItemCodeB, targetItemCode});
}
void IngameClient::UploadTeamItem(const std::string& fieldItemCode, Response<ActionResult> callback) {
    Request(Op::UploadTeamItem, std::move(callback), {fieldItemCode});
}
void IngameClient::DownloadTeamItem(const std::string& fieldItemCode, Response<ActionResult> callback) {
    Request(Op::DownloadTeamItem, std::move(callback), {fieldItemCode});
}
void IngameClient::ChangeStartWeapon(WeaponType weaponType, Response<ActionResult> callback) {
    // The weapon type is sent as its own number here, not turned into an attack type as the attack
    // methods do.
    Request(Op::ChangeStartWeapon, std::move(callback), {Number(weaponType)});
}
void IngameClient::ChangeStartItem(int itemCode, Response<ActionResult> callback) {
    Request(Op::ChangeStartItem, std::move(callback), {itemCode});
}
void IngameClient::TakeStartEquip(int startFlag, Response<ActionResult> callback) {
    Request(Op::TakeStartEquip, std::move(callback), {startFlag});
}
void IngameClient::CheckEvolutionCondition(int motherItemCode, int childItemCode,
                                           Response<EvolutionFieldItemResult> callback) {
    // The mother item precedes the child item, as in EvolutionFiledItem. The two methods share
    // values and result type, so only the operation separates the check from the evolution itself.
    Request(Op::CheckEvolutionCondition, std::move(callback), {motherItemCode, childItemCode});
}
void IngameClient::EvolutionFiledItem(int motherItemCode, int childItemCode,
                                      Response<EvolutionFieldItemResult> callback) {
    Request(Op::EvolutionFiledItem, std::move(callback), {motherItemCode, childItemCode});
}
void IngameClient::SelectUseItemForSkill(int typeCode, int skillCode, const std::string& itemCode,
                                         Response<UseItemForSkillResult> callback) {
    // The type and skill codes are numbers but the item code is a string, unlike the int item
    // codes of MakeNewItem and ChangeStartItem.
    Request(Op::SelectUseItemForSkill, std::move(callback), {typeCode, skillCode, itemCode});
}
void IngameClient::CheckTransmogItemList(Response<CheckTransmogItemListResult> callback) {
    Request(Op::CheckTransmogItemList, std::move(callback), {});
}
void IngameClient::TransmogItem(int transmogTarget, Response<TransmogItemResult> callback) {
    Request(Op::TransmogItem, std::move(callback), {transmogTarget});
}
void IngameClient::RequestSupply(int code, int step, Response<RequestSupplyResult> callback) {
    // Two ints in braces are two list elements here: code 3 and step 1 send 3 and 1, not three
    // copies of 1. Writing the list with parentheses would change that meaning.
    Request(Op::RequestSupply, std::move(callback), {code, step});
}
void IngameClient::SelectPaintItem(int itemId, Response<SelectPaintItemResult> callback) {
    Request(Op::SelectPaintItem, std::move(callback), {itemId});
}

// Skills, hacking and the map.
void IngameClient::UseFieldSkill(int fieldSkillId, Response<UseFieldSkillResult> callback) {
    Request(Op::UseFieldSkill, std::move(callback), {fieldSkillId});
}
void IngameClient::FinishSkillDuration(int skillId, Response<Duskwarden::Model::FinishSkillDuration> callback) {
    Request(Op::FinishSkillDuration, std::move(callback), {skillId});
}
void IngameClient::PotentialDeactivate(Response<ActionResult> callback) {
    Request(Op::PotentialDeactivate, std::move(callback), {});
}
void IngameClient::SelectRobotField(FieldType fieldType, const std::string& itemCode,
                                    Response<SelectRobotFieldResult> callback) {
    // The field is turned into its number, while the item code stays a string and follows it.
    Request(Op::SelectRobotField, std::move(callback), {Number(fieldType), itemCode});
}
void IngameClient::CheckHackStatus(Response<ActionResult> callback) {
    Request(Op::CheckHackStatus, std::move(callback), {});
}
void IngameClient::CancelHackingProgress(Untyped callback) {
    Request(Op::CancelHackingProgress, std::move(callback), {});
}
void IngameClient::EnterPassCode(Response<ActionResult> callback) {
    Request(Op::EnterPassCode, std::move(callback), {});
}
void IngameClient::UnlockMap(Response<ActionResult> callback) { Request(Op::UnlockMap, std::move(callback), {}); }

// Chat and team.
void IngameClient::SendChatMessage(const std::string& message, ChatType chatType, int chatSubType, Untyped callback) {
    // The text comes first, then the chat type as a number, then the sub type. An empty message is
    // not held back here; a caller that wants none sent must check beforehand.
    Request(Op::SendChatMessage, std::move(callback), {message, Number(chatType), chatSubType});
}
void IngameClient::MuteChat(const std::string& userName, int type, Response<ActionResult> callback) {
    Request(Op::MuteChat, std::move(callback), {userName, type});
}
void IngameClient::SendTeamAlert(TeamAlertType alertType, int option1, const std::string& option2, Untyped callback) {
    // option1 is a number and option2 a string, and both are always sent. An alert that needs
    // neither still has to fill them, since the row's count must be met.
    Request(Op::SendTeamAlert, std::move(callback), {Number(alertType), option1, option2});
}
void IngameClient::ReviveTeam(int teamUserNumber, Response<ReviveTeamPlayerReusult> callback) {
    Request(Op::ReviveTeam, std::move(callback), {teamUserNumber});
}
void IngameClient::ReviveTeamProgress(int teamUserNumber, int progress, Untyped callback) {
    // Sends one progress value for each call, as given. Nothing here spaces the calls out or
    // limits the range, so both are up to the caller.
    Request(Op::ReviveTeamProgress, std::move(callback), {teamUserNumber, progress});
}
void IngameClient::UpdateTeamStatus(Untyped callback) { Request(Op::UpdateTeamStatus, std::move(callback), {}); }
void IngameClient::ReviveForPractice(Response<ReviveForPracticeResult> callback) {
    Request(Op::ReviveForPractice, std::move(callback), {});
}

// Debug admin operations.
void IngameClient::AdminFamiliarity(WeaponType weaponType, int addPoint, Response<ActionResult> callback) {
    // The points go out unchanged, zero and negative numbers included; no limit is applied on this
    // side. The same holds for the other admin methods that take points.
    Request(Op::AdminFamiliarity, std::move(callback), {Number(weaponType), addPoint});
}
void IngameClient::AdminLevel(int addPoint, Response<ActionResult> callback) {
    Request(Op::AdminLevel, std::move(callback), {addPoint});
}
void IngameClient::AdminHp(int addPoint, Response<ActionResult> callback) {
    Request(Op::AdminHp, std::move(callback), {addPoint});
}
void IngameClient::AdminExp(int addPoint, Response<ActionResult> callback) {
    Request(Op::AdminExp, std::move(callback), {addPoint});
}
void IngameClient::AdminResetCoolTime(int addPoint, Response<ActionResult> callback) {
    // Although this is a reset, the operation still carries a number, and leaving it out would
    // make Request throw.
    Request(Op::AdminResetCoolTime, std::move(callback), {addPoint});
}
void IngameClient::AdminResetStatusEffectDuration(int addPoint, Response<ActionResult> callback) {
    Request(Op::AdminResetStatusEffectDuration, std::move(callback), {addPoint});
}
void IngameClient::AdminStamina(int setPoint, Response<ActionResult> callback) {
    // Here and in AdminSkillStack the parameter is named as a value to set, while the methods
    // above name theirs as an amount to add. Nothing is converted on this side, so the caller's
    // number must already have the right meaning.
    Request(Op::AdminStamina, std::move(callback), {setPoint});
}
void IngameClient::AdminSkillStack(int setPoint, Response<ActionResult> callback) {
    Request(Op::AdminSkillStack, std::move(callback), {setPoint});
}
void IngameClient::AdminHalfBrokenWeapon(Response<ActionResult> callback) {
    // The five weapon methods take no number from the caller; each sends a fixed change code under
    // an operation of its own. Operation and code have to agree: this one sends 1, while
    // AdminEnchantWeapon sends 4.
    Request(Op::AdminHalfBrokenWeapon, std::move(callback), {Number(WeaponChange::HalfBroken)});
}
void IngameClient::AdminRemoveHalfBrokenWeapon(Response<ActionResult> callback) {
    Request(Op::AdminRemoveHalfBrokenWeapon, std::move(callback), {Number(WeaponChange::RemoveHalfBroken)});
}
void IngameClient::AdminBrokenWeapon(Response<ActionResult> callback) {
    Request(Op::AdminBrokenWeapon, std::move(callback), {Number(WeaponChange::Broken)});
}
void IngameClient::AdminEnchantWeapon(Response<ActionResult> callback) {
    Request(Op::AdminEnchantWeapon, std::move(callback), {Number(WeaponChange::Enchant)});
}
void IngameClient::AdminWeakenWeapon(Response<ActionResult> callback) {
    Request(Op::AdminWeakenWeapon, std::move(callback), {Number(WeaponChange::Weaken)});
}

void IngameClient::FreeFieldItem(int /*itemCode*/, Response<ActionResult> /*callback*/) {}
void IngameClient::MakeWound(Response<ActionResult> /*callback*/) {}
