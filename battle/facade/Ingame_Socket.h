#pragma once
// The battle facade: the one entry through which the client talks to a
// battle server. A component of the battle socket object, beside the battle
// client IngameClient (its only sender) and, once attached, one notification
// receiver. The newest facade is the instance; an older one's routines end
// when it is replaced.
//
// What runs here of its own:
// - The restricted-area countdown: whole seconds of real time (unaffected by
//   time scaling), the fraction carried into the next tick, paused while the
//   lobby scene is loaded, never below 0; it ends once the game mode status
//   is PLAYEND or a newer facade exists.
// - The battle "ping": none when StartPing is called, then one every 30 s
//   while the client is connected (a tick while it is not sends nothing and
//   the chain goes on). ResetPing puts the next one 30 s later.
// - The end of a game: GetGameResult, 0.3 s later one POST "/battle/result"
//   with the latency report, then the reward on the result screen. The
//   battle's result is kept: a later call in the same battle sends nothing
//   and is called back with the kept result, or with the reply of the
//   request still under way when it comes. A missing result shows
//   "NULL RESULT", calls every waiting caller back with none and allows
//   another try.
//
// Decided:
// - The HUD, map, result screen and panels the facade reaches are called
//   directly; one that the scene does not have is skipped.
// - The client is taken from the object when the component wakes and again
//   when it starts (the socket template adds it after the facade), and never
//   again after CloseSocket.
// - The team and observer receivers come through their slots; without one,
//   the solo receiver is attached and the missing one is logged.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/connection/client/IngameClientOwner.h"
#include "battle/notifications/NotificationDelivery.h"
#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class IngameClient;
class IngameRequest;
class Ingame_Socket_Notification;
class ItemData;
enum class ItemPopupStatus : std::int32_t;
struct WebSocketMessage;
namespace Duskwarden::Model {
enum class PlayMode : std::int32_t;
enum class CastingType : std::int32_t;
enum class ZuE_WEAPON_TYPE : std::int32_t;
struct ActionResult;
class DamagedByUserAttack;
struct FieldItem;
struct RequestSupplyResult;
struct ReviveForPracticeResult;
struct UseInventoryItemResult;
struct BattleResult;
struct LatencyBattleResultModel;
struct SearchResult;
struct ActionResult;
struct UseFieldSkillResult;
struct FieldCharacter;
struct FieldItem;
struct RestResult;
} // namespace Duskwarden::Model

// The records of the chat, alerts and other battle requests.
namespace Duskwarden::Model {
enum class ChatType : std::int32_t;
enum class TeamAlertType : std::int32_t;
struct BattleStatusResult;
struct SilenceSet;
} // namespace Duskwarden::Model

// The records of the rooms, the rejoin and the leaving.
class IngameRequest;
namespace pf {
class DateTime;
}
namespace Tolvane::Http {
class HttpRequest;
}
namespace Duskwarden::Model {
struct BaseRoomResult;
struct BattleOptionParam;
struct BroadcastReadyRoom;
class DeadReasonResult;
struct IngameServerInfo;
class MyInfoData;
struct ObserverActionResult;
struct ReloadTeamResult;
struct TeamFormationInfo;
} // namespace Duskwarden::Model

// The records of the field skills and their item choices.
#include <vector>
struct SkillData;
namespace Duskwarden::Model {
enum class VarietyLocation : std::int32_t;
struct SelectPaintItemResult;
struct SkillStatus;
} // namespace Duskwarden::Model

class Ingame_Socket : public pf::ScriptBehaviour, public NotificationAnswerer, public dw::IngameClientOwner {
public:
    static constexpr float PING_INTERVAL = 30.0f;
    // The wait before the reward request.
    static constexpr float ResultDelay = 0.3f;

    using BattleResultCallback = std::function<void(std::shared_ptr<Duskwarden::Model::BattleResult>)>;

    // Who watches a custom room (the room operations read it).
    struct ObserverInfo {
        bool isObserver = false;
        std::string observerNick;
        std::int64_t observerUserNum = 0;
    };

    Ingame_Socket();
    ~Ingame_Socket() override;

    // The live facade, or none.
    static Ingame_Socket* instance() { return instance_.Get(); }
    static Ingame_Socket* Instance() { return instance(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The battle is entered from the lobby flow (the intro plays its door
    // animation and music only then).
    void SetStartAtLobby(bool value) { fStartGame = value; }
    bool IsStartedFromLobby() const { return fStartGame; }

    // --- The restricted-area countdown ---
    bool p_isTimerStart() const { return isTimerStart_; }
    void set_p_isTimerStart(bool value) { isTimerStart_ = value; }
    // The countdown routine; started when the component starts, and again by
    // the in-battle overlay while it has not ticked.
    pf::Routine TimeProcess();
    // A value of 0 or more becomes the seconds left; a negative one is ignored.
    void SetLeftTime(int seconds);
    int p_fieldRestrictRemainSec() const { return m_fieldRestrictRemainSec; }

    // --- The battle ping ---
    void StartPing();
    void ResetPing();
    // A ping routine is scheduled.
    bool p_isPingScheduled() const { return pingSequence.IsRunning(); }

    // Stores the callback only in the practice tutorial (game mode TUTORIAL).
    void SetWarningWeaponMasteryCallback(std::function<void()> callback);
    const std::function<void()>& warningWeaponMasteryCallback() const { return warningWeaponMastery_updateCallback; }

    // The battle client exists and reconnects.
    bool isReconnecting() const;
    // One queued notification delivered at once by the receiver, as the client
    // releases its socket.
    void EndSocketMessage(const WebSocketMessage& message) override;
    // A notification arrived: with no live receiver (none attached yet, as
    // after a failed room request) the solo receiver is attached and its pump
    // started, so what is queued is delivered.
    void CheckAndAddNotiSocket() override;
    // Logs and removes the battle client; the facade stays for the result
    // screens.
    void CloseSocket();
    // Logs the object's name and the delay, then destroys the socket's
    // object after `delay` seconds.
    void DestroySocket(float delay) override;
    // The client's round trip in seconds; 0 without a client.
    float GetLatency() const;

    // --- The end of a game ---
    // Logs, then in a guided tutorial shows the scenario result (no callback,
    // no request); otherwise starts BattleResult.
    void GetGameResult(BattleResultCallback callback);
    pf::Routine BattleResult(BattleResultCallback callback);
    // The latency report of this battle.
    Duskwarden::Model::LatencyBattleResultModel GetLaytencyLog() const;
    // The battle's result request has been sent (and not failed).
    bool BanExitResult = false;
    // A new battle starts: its result is still to be asked for.
    void ForgetBattleResult();

    // Puts the HUD back into its idle field state after a rejoin.
    void RestartUI();

    // Attaches the receiver once (observer, else team for a team mode, else
    // solo) and starts a pump on it; a later call reuses the receiver.
    void Notification(Duskwarden::Model::PlayMode mode, bool observer);
    Ingame_Socket_Notification* notification() const;

    // The battle client on this object; none after CloseSocket.
    IngameClient* ingameClientComp() const;

    // An area move is under way. Setting it logs the new value.
    void SetMovingMap(bool moving);
    bool GetMovingMap() const { return isMovingMap; }
    // Search results waiting to be shown; made when the component starts.
    std::deque<std::shared_ptr<Duskwarden::Model::SearchResult>>* SearchResultList() { return searchResults_.get(); }

    // --- Area moves, search and rest ---
    // Every operation sends one request; a reply without a result goes to
    // IngameRequestFailed with the operation's tag, and the caller's callback
    // is not called then.

    // Moves the player to another area. Area 0 is refused with an error log;
    // the current area only closes the tap-outside collider. A running cast
    // is ended first, even when the move is then dropped because another one
    // is under way. A failed move restores the moving flag and the search
    // touch area; a successful one leaves the flag set for the area
    // transition to clear.
    void StartMoveMap(int fieldType);
    // The area search and the search for one remembered item; the reply goes
    // to EnqueueSearchResult. A failure of either cancels the search sequence
    // (which empties the queue): otherwise its walk would wait for a reply
    // that never comes.
    void StartSearch();
    void StartItemSearch(const Duskwarden::Model::FieldItem& fieldItem);
    // Queues a search result for the search sequence. The first result of an
    // empty queue that is a trap, or an enemy encounter in which the enemy
    // struck first, cuts the walk short and is queued as it is; any other
    // result first settles what is still queued (trap and experience lines,
    // corpses abandoned), then previews its items, applies the abilities and
    // is queued. A null result is logged and dropped.
    void EnqueueSearchResult(std::shared_ptr<Duskwarden::Model::SearchResult> result);
    // The oldest queued result, removed; none when the queue is empty.
    std::shared_ptr<Duskwarden::Model::SearchResult> GetSearchResult();
    // Empties the queue, logging a warning for each result dropped.
    void RemoveSearchResult();
    // Whether the prison camp may be left: the server's remaining count.
    void SendCheckNoMove(std::function<void(int remainCount)> callback);
    // Nothing is sent, and the callback never runs, while something is cast.
    void GetRestInfomation(std::function<void(std::shared_ptr<Duskwarden::Model::RestResult>)> callback);
    void StartRest(int restTypeCode, std::function<void()> callback);
    // A rest kind of cast asks the server (RequestEndRest); any other ends
    // the casting bar on the client.
    void EndRest();
    // Like EndRest, but a cast that is not a rest kind is left running.
    void EndCast();
    // A potential's duration ends on the client alone; any other sends
    // "suspendRest", whose reply raises the "idle" trigger even on failure.
    void RequestEndRest();

    // The helpers with which every player action applies its reply: the
    // blackiron sound, exhaustion, the remembered items, the player's
    // character and equipment. The field-skill reply's form also locks the
    // inventory type when the reply carries no inventory. Null is ignored.
    void ProcessActionResult(const std::shared_ptr<Duskwarden::Model::ActionResult>& result);
    void ProcessActionResult(const std::shared_ptr<Duskwarden::Model::UseFieldSkillResult>& result);
    // Replaces the player's character (kept, not copied), except once the
    // game has ended; in the practice tutorial runs the mastery warning
    // first. None leaves the held character as it is.
    void UpdateMe(std::shared_ptr<Duskwarden::Model::FieldCharacter> me);
    // The reply's own character as a pointer into the reply (which it keeps
    // alive), so records applied once stay applied; none without one.
    template <class Reply>
    static std::shared_ptr<Duskwarden::Model::FieldCharacter> MeOf(const std::shared_ptr<Reply>& reply) {
        if (!reply || !reply->me) return nullptr;
        return std::shared_ptr<Duskwarden::Model::FieldCharacter>(reply, &*reply->me);
    }
    // An action-log line, only while the battle scene is loaded.
    void MakeActionLog(const std::string& message);

    // --- Fights ---
    // Every fight request covers the screen until its reply. A failure goes
    // to IngameRequestFailed with the tag named beside the request.

    // "changeStance" ("StartChangeStance"); ends a running cast first. The
    // callback is required: true after the reply is applied, false on a
    // failure (before the failure is shown).
    void SendChangeStance(int stance, std::function<void(bool)> callback);
    // A wild animal when monsterClass is not 0 (the nickname is ignored),
    // else the named survivor; UseCombatAbility passes a combat skill.
    void StartAttack(int monsterClass, const std::string& enemyUserNick, Duskwarden::Model::ZuE_WEAPON_TYPE weapon);
    void UseCombatAbility(int monsterClass, const std::string& enemyUserNick,
                          Duskwarden::Model::ZuE_WEAPON_TYPE weapon, int skillId);
    // "attackFieldCharacter" ("SendAttackEnemy") and "attackMonster"
    // ("SendAttackMonster"). The reply plays the fight, then refreshes and
    // activates the used skill's context from the reply's character.
    void SendAttackEnemy(const std::string& enemyUserNick, Duskwarden::Model::ZuE_WEAPON_TYPE weapon, int skillId);
    void SendAttackMonster(int monsterClass, Duskwarden::Model::ZuE_WEAPON_TYPE weapon, int skillId);
    // Hands the fight to the fight player; a fight that killed the player
    // ends the game (a practice match revives instead) and applies nothing
    // else; otherwise the reply is applied.
    void ProcessAttackResult(const std::shared_ptr<Duskwarden::Model::ActionResult>& result,
                             Duskwarden::Model::ZuE_WEAPON_TYPE weapon);
    // "targetingEnemy" ("TargetingEnemy") and "runaway" ("Runaway"): nothing
    // more on success (the fight's end comes as a notice).
    void TargetingEnemy(const std::string& nickname);
    void SendRunaway();
    // The corpse: a take applies the reply, then closes the tap-outside
    // collider and empties the corpse panel; leaving it only closes them.
    void TakeEnemyItem(const std::string& fieldItemCode);
    void AbandonDeadEnemy();
    void TakeMonsterItem(const std::string& fieldItemCode);
    void AbandonDeadMonster();
    // Another player hit the local player: the hit banner, the health state,
    // the hit voice, flash and shake. Ignored without the banner layer, the
    // attacker's record or a fight list.
    void ShowEventEffect(const Duskwarden::Model::DamagedByUserAttack& attack);
    // The player died: the game ends (PLAYEND) and the defeat screen takes
    // the reason (an empty one when the reply has none); outside team modes
    // the defeat starts.
    void DeadProcess(const Duskwarden::Model::ActionResult& result);
    // Practice match: back to life in the area the server names.
    void ReviveForPractice();
    // The player won: WinStart after 1.1 s.
    void StartWin(const std::string& userNick);
    pf::Routine WinStart(std::string userNick, float delay);

    // --- Items ---
    // The item popup learns each outcome through its status: SUCCESS or
    // FAILED, OPENED while found items remain in its hand. A refusal on the
    // client sends nothing.

    // "takeFieldItem" ("[TakeFindItem ERROR]"): from the list of found items
    // and the item just found.
    void GetItemInFoundItems(const Duskwarden::Model::FieldItem* targetItem);
    void GetFindItem(const Duskwarden::Model::FieldItem* targetItem);
    // "takeSupplyItem" ("[TakeSupplyItem ERROR]"), "downloadTeamItem"
    // ("[DownloadTeamItem ERROR]"), "abandonFieldItem" ("DumpFindItem").
    void GetSupplyItem(const Duskwarden::Model::FieldItem* supplyItem);
    void DownloadTeamItem(const Duskwarden::Model::FieldItem* targetItem);
    void DumpFindItem(const std::string& fieldItemCode);
    // Refuses what a recovery debuff blocks and ammunition that does not fit
    // the weapon, routes the hacking device into the hacking flow, casts
    // special items, traps and ammunition first, and uses the rest at once.
    void UseMyItem(const ItemData* itemData, const std::string& fieldItemCode);
    // Closes the item popup and runs the casting bar; its end puts a
    // FieldCasting status back to Idle and uses the item.
    void ShowCastingUI(Duskwarden::Model::CastingType type, float duration, const ItemData* itemData,
                       const std::string& fieldItemCode);
    // "useInventoryItem" ("[UseMyItem ERROR]").
    void RequestUseItem(const ItemData* itemData, const std::string& fieldItemCode);
    // "unequip" ("UnEquipMyItem"), "changeStartWeapon" ("ChangeStartWeapon"),
    // "changeStartItem" ("ChangeStartItem", only in the prison camp),
    // "takeStartEquip" ("TakeStartEquip").
    void UnEquipMyItem(const std::string& fieldItemCode);
    void ChangeStartWeapon(Duskwarden::Model::ZuE_WEAPON_TYPE weapon, std::function<void()> callback);
    void ChangeStartItem(int itemCode, std::function<void()> callback);
    void TakeStartEquip(int familiarity);
    // "discardInventoryItem" ("DropMyItem"): the slot leaves the HUD at once
    // and comes back when the drop fails.
    void DropMyItem(const Duskwarden::Model::FieldItem* targetItem);
    // "uploadTeamItem" ("UploadTeamItem").
    void UploadTeamItem(const Duskwarden::Model::FieldItem* targetItem);
    // "makeNewItem" ("MixMyItem"): the popup opens on the crafted item.
    void MixMyItem(int materialCode1, int materialCode2, int targetItemCode);
    // "takeInGameSuppliesItem": a code below 1 sends nothing; a refusal is
    // logged and the callback is not called.
    using SupplyCallback = std::function<void(std::shared_ptr<Duskwarden::Model::RequestSupplyResult>)>;
    void RequestSupply(int code, int step, SupplyCallback callback);
    // The match is played in teams.
    bool isTeamMode() const;

    // --- Rooms ---
    // Each runs on a fresh facade (ZuNetworkManager::CreateSocket): the REST
    // request where the room needs one, the connection to the battle server,
    // the room request, then the waiting room with the ping and the
    // notification pump. A REST error shows a box and leaves the facade idle;
    // a failed room request goes to the failed-reply handler and closes the
    // client; a battle server that cannot be reached shows the connect box
    // and destroys the socket object.
    //
    // Room keys, seat keys and passwords are never logged.
    using RoomResult = Duskwarden::Model::BaseRoomResult;
    void CreatePrivateRoom(const Duskwarden::Model::BattleOptionParam& battleOption,
                           Duskwarden::Model::PlayMode playMode);
    void CreateReadyRoom(const Duskwarden::Model::BroadcastReadyRoom& readyRoom,
                         const Duskwarden::Model::IngameServerInfo& serverInfo, Duskwarden::Model::PlayMode playMode,
                         bool isChatRestricted);
    // No server info: logged, nothing else. The reply goes straight to the
    // room's start, never to the waiting room.
    void CreateTutorialRoom(Duskwarden::Model::PlayMode playMode,
                            const std::optional<Duskwarden::Model::IngameServerInfo>& serverInfo);
    // The caller shows the loading overlay. A player who came through an
    // invitation joins in the region of the invitation.
    void JoinPrivateRoom(Duskwarden::Model::BattleOptionParam battleOption, const std::string& roomKey,
                         Duskwarden::Model::PlayMode playMode);
    void JoinReadyRoom(const Duskwarden::Model::IngameServerInfo& serverInfo, const std::string& roomKey,
                       Duskwarden::Model::PlayMode playMode, bool isChatRestricted);
    void JoinScenario(int taskNum, Duskwarden::Model::PlayMode playMode);
    // After matchmaking, and for a battle not yet started found at start-up
    // (fromTitle) or by the REST error action. A failed join leaves the
    // client open.
    void JoinMatchedRoom(bool fromTitle, std::int64_t userNum, const std::string& roomKey, const std::string& host,
                         const std::string& battleSeatKey);

    // Inside a room. A request while the client's socket is not open fails
    // without being sent.
    void ChangeTeam(const Duskwarden::Model::TeamFormationInfo& teamFormationInfo);
    void StartRoom(const std::string& roomKey);
    void StartMatching(const std::string& roomKey);
    void JoinAi(std::function<void(bool)> callback);
    // Only while Connected and with a nick.
    void UserBan(const std::string& nick);
    // The callback runs only on success; a refusal shows the failure box.
    void ChangeEnterCharacter(int characterClass, int skinType, int grade, int potentialSkillId, bool isActiveLive2d,
                              int perkMain, int perkFirst, int perkSecond, Callback callback);
    // The callback gets the reply, or none on failure.
    void ReloadMathingTeamCharacters(std::function<void(std::shared_ptr<Duskwarden::Model::ReloadTeamResult>)> callback);
    // Without a client nothing is sent; on failure there is no callback.
    void TeamReady(std::function<void(bool wasStarted)> callback);
    void TeamReadyStatus(std::function<void(const std::map<std::int64_t, bool>& teamReadyStatus)> callback);

    // The battle client's Connect.
    void ConnectBattle(const std::string& address, std::function<void()> onConnect);
    // The signed-in player is the room's observer: a non-empty nick and a
    // user number that is not 0 and is the player's own.
    static bool SetObserver(const std::string& nickname, std::int64_t userNum);
    // Enters the waiting room with the room's members.
    void HandlePrivateRoom(const RoomResult& room, const std::string& roomKey, Duskwarden::Model::PlayMode playMode,
                           const ObserverInfo& observerInfo);
    // The observer info a room reply names.
    static ObserverInfo ObserverOf(const std::string& observerNickName, std::int64_t observerUserNum);

    // --- Rejoin, leaving and exit ---
    // The player is ready to start ("ready2Move"); the callback gets
    // whether the game had already started. Without a battle client nothing
    // happens; a failure goes to the failed-reply handling and never calls back.
    void Ready(std::function<void(bool wasStarted)> callback);
    // The one notice the server may address to the facade by name:
    // "userBaned" (UserBaned); no other name reaches its operations.
    bool AnswerNotification(std::string_view handlerName, std::string_view paramJson) override;
    // Connects to host, then ReJoinRoom. A connection that does not open
    // hands the failure to the reconnect cycle while it reconnects, else
    // shows the connect box.
    void StartRejoinRoom(const std::string& host, bool isfromTitle, bool isChatRestricted) override;
    // "reJoinRoom": the reply builds or updates the session, then the scene
    // change (from the title) or the ready request (in the battle or
    // spectator scene), then the notification pump.
    //
    // Decided: a rejoin the reconnect cycle handed over that fails (no reply,
    // or the ready request refused) is the cycle's failed attempt
    // (IngameConnectionWatch::RejoinFailed), so the reconnecting flag never
    // stays set and the watch and later reconnects keep working.
    void ReJoinRoom(bool isfromTitle, bool isChatRestricted);
    // Waits for the battle scene, then starts the HUD's pre-start countdown.
    pf::Routine OnIngameSceneWadLoaded(pf::DateTime endTime);
    // Leaves the room or the finished battle, by the battle client's state.
    void LeftRoom(bool isWaitRoom);
    // The room's host banned the player or left: leaves, then says so.
    void UserBaned();
    // Gives up the battle; the callback runs on success only.
    void ExitGame(const Duskwarden::Model::DeadReasonResult& deadReasonResult, Callback callback);
    // Leaves the spectator view; the callback runs on success only.
    void ExitObserver(Callback callback);
    void ExitScenarioGame();
    void LeftScenarioRoom();
    void UpdateTeamStatus();
    void ReviveTeamPlayerProgress(int userNumber, int progress, Callback callback);
    // The callback runs with a record only; `settled`, when given, runs once
    // the request has ended either way (a poller keeping one request out).
    void RequestObserverLog(std::function<void(std::shared_ptr<Duskwarden::Model::ObserverActionResult>)> callback,
                            std::function<void()> settled = {});
    void Ready2Find(std::int64_t aiUserNum, Callback callback);
    void UseSiren(std::int64_t aiUserNum, Callback callback);
    // Only the two guided tutorials keep their steps on the server.
    void SaveTutorialStep(int tutorialNum, int tutorialStep, Callback callback);

    // --- Field skills and casting ---
    // Every request blocks input until its reply; a failure goes to
    // IngameRequestFailed with the tag named beside it.

    // The skill casting bar. A skill missing from the skill table does
    // nothing. With a casting time above 0 the bar runs (the status becomes
    // FieldCasting unless a fight is on) and its completion puts a
    // FieldCasting status back to Idle, then calls back; a cast cut short
    // never calls back. Without a casting time the callback runs at once.
    void StartCasting(int skillId, Callback callback, bool isActiveDelayCall);
    void StartCasting(const SkillData& data, Callback callback, bool isActiveDelayCall);
    // Refuses, with a warning and nothing sent, a missing row and a skill
    // that is neither a field nor a potential skill; a skill the player has
    // no context of does nothing; a context that shows its result in a panel
    // and whose block condition holds plays the cut-in and sends nothing.
    void RequestUseFieldSkill(const SkillData* data);
    // "useFieldSkill" ("UseFieldSkill") for the player's skill context of
    // that id: an Idle status waits (WaitingResponse) until the reply, which
    // puts it back to Idle also when it fails or never comes (the client
    // fails a request its socket drops). The reply shows what the skill did:
    // cut-in and duration bar, result panel, action-log lines, map marks,
    // radar, enemies, inventory, the skill's state, release damage, dress,
    // promotion, tracking, voice, then the common reply and a public mark.
    // A reply naming a skill missing from the table is logged and dropped.
    void UseFieldSkill(int skillId);
    // "selectRobotField" (no failure tag: a refusal is logged). A skill with a
    // casting time is then cast and requested.
    void UseRobotFieldSkill(const SkillData& skillData, int fieldType, const std::string& fieldItemCode);
    // The map view's marks: PublicMark is never asked for; None sends nothing.
    void ViewFieldSkill(Duskwarden::Model::VarietyLocation location);
    // "everythingLocation" ("EverythingLocation"): the game context takes the whole reply.
    void FindEverythingLocation(Duskwarden::Model::VarietyLocation varietyLocation);
    // "finishSkillDuration" ("FinishSkillDuration"): the callback gets the
    // skill's new state, or none when the request failed. Once the game has
    // ended or while the pass code is shown nothing is sent and the callback
    // never runs.
    void FinishSkillDuration(int skillId, std::function<void(const Duskwarden::Model::SkillStatus*)> callback);
    // "potentialDeactivate" ("potentialDeactivate"): a potential's duration ended early.
    void PotentialCancel();

    // --- Field-skill item choices ---
    // A reply saying the player is dead is logged and not applied; its
    // callback never runs. The others end by taking the reply's character.

    // "checkEvolutionCondition": only a child item in the mother item's child
    // list is asked for; the callback runs when the evolution is possible. A
    // refusal is logged.
    void CheckEvolutionCondition(int motherItemCode, int childItemCode, Callback callback);
    // "evolutionFieldItem" ("UseFieldSkill"). With skill data the skill is
    // cast first, the child list checked again when the cast completes, and
    // the callback runs after the reply; without it the request goes at once
    // and the callback is not called.
    void EvolutionFieldItem(int motherItemCode, int childItemCode, const SkillData* skillData, Callback callback);
    // Only for character class 48 wearing a gun. "checkTransmogItemList"
    // hands the choices to the callback; "transmogItem" is sent when the
    // skill's cast completes. A refusal is logged.
    using ItemCodesCallback = std::function<void(const std::vector<std::int32_t>& itemCodes)>;
    void CheckTransmogItemList(ItemCodesCallback callback);
    void TransmogItem(int skill, int transmogTarget, ItemCodesCallback callback);
    // "selectPaintItem" ("selectPaintItem"); an id of 0 or less sends nothing.
    void SelectPaintItem(int itemId, std::function<void(std::shared_ptr<Duskwarden::Model::SelectPaintItemResult>)> callback);
    // "selectUseItemForSkill" ("UseFieldSkill") when the skill's cast
    // completes; its reply requests the field skill itself.
    void SelectUseItemForSkill(int typeCode, int skillCode, const std::string& itemCode, Callback callback);

    // --- Debug admin operations ---
    // Development requests that change the local player's state; the server
    // refuses them where they are not allowed (NO_ADMIN, 4100), which is the
    // only access check. An accepted one writes its "[Admin]" line, then the
    // reply is applied; a refused one writes no "[Admin]" line.
    void SendAdminFamiliarty(Duskwarden::Model::ZuE_WEAPON_TYPE type, int addPonit);
    void SendAdminLevel(int addPoint);
    void SendAdminHp(int addPoint);
    void SendAdminResetCooltime(int setCooltime);
    void SendAdminStatusEffectDuration(int setDuration);
    void SendAdminSkillStack(int setPoint);
    void SendAdminExp(int addPoint);
    void SendAdminStamina(int setPoint);
    // The worn weapon: half-broken, repaired, broken, enchanted, weakened.
    void SendAdminHalfBrokenWeapon();
    void SendAdminRemoveHalfBrokenWeapon();
    void SendAdminBrokenWeapon();
    void SendAdminEnchantWeapon();
    void SendAdminWeakenWeapon();
    // The server has no such requests: nothing is sent, the callback never runs.
    void AdminAddWound();
    void FreeFieldItem(int itemCode, Callback callback);

    // --- Hacking and the pass code ---
    // The hacking device's outcome in the item-use reply: a SUCCESS starts
    // the hacking bar, whose end unlocks the map (solo) or activates the
    // team hacking skill (team); every other outcome writes its line (none
    // for DEAD and FAIL in team modes) and plays the failure sound. A reply
    // without an outcome changes nothing here.
    void ApplyHackResult(const Duskwarden::Model::UseInventoryItemResult& result);
    // "unlockMap" ("UnlockMap"): the reply resets the area restrictions.
    void UnLockMap();
    // "killEnemy" ("killEnemy"): the reply activates the team hacking skill
    // (1511) and sets the player's level and experience.
    void KillEnemy();
    // The new restriction countdown (below 1: the game context's restriction
    // duration), the area restrictions cleared and redrawn.
    void HackSuccessAction(int restrictRemainSec);
    // "cancelHacking" ("CancelHackingProgress"); the caller hides the bar.
    void CancelHackingProgress();

    // The pass-code scene: the mode status PASSCODE, the HUD closed, the
    // scene object "Hacking_Camera_Obj" made under "HackObject". Its
    // animation decides: AllKillPassCode when the player is alive, then
    // HackScene(true) at the entry.
    void ShowPassCodeEnter();
    // "enterPasscode" ("AllKillPassCode").
    void AllKillPassCode();
    // Removes the pass-code scene; with `flag` the win sequence follows,
    // unless the game is already won. Nothing without a scene.
    //
    // Decided: the win starts only once the server has accepted the pass
    // code. An entry reached before the reply waits for it; a refused (or
    // never sent) pass code shows no victory and brings the HUD back, so the
    // player plays on.
    void HackScene(bool flag);
    // The scene's CheckHackStatus component; none while no scene exists.
    pf::Component* CheckHackStatus() const { return checkHackStatus_.Get(); }
    // The server's answer to the pass code so far.
    enum class PassCodeReply { None, Sent, Accepted, Refused };
    PassCodeReply p_passCodeReply() const { return passCodeReply_; }

    // --- Chat, alerts and other battle requests ---
    // Each request blocks input until its reply; a reply without a result
    // goes to IngameRequestFailed with the tag named beside the request.

    // "chat" ("SendChatMessage"). Once the server accepts it, the sender's
    // own line shows in the waiting room (lobby scene, waiting room screen)
    // or else in the battle chat; a refused line shows nowhere.
    void SendChatMessage(const std::string& msg, Duskwarden::Model::ChatType chatType, int chatSubType);
    // "alertTeam" ("SendTeamAlert"), only in team modes; the team panel shows
    // the player's own alert once the server accepts it.
    void SendTeamAlert(Duskwarden::Model::TeamAlertType alertType, int option1, const std::string& option2);
    // "silenceChat" ("MuteChat"): type 1 mutes the player, any other unmutes.
    void MuteChat(const std::string& nickname, int type);
    // 2 s later, the player's last words as a DEADWORD chat line, when there
    // are any and the facade still exists.
    void ShoutDeadMessage();
    // The announcer's restriction line for steps 1 to 9; others play nothing.
    void PlayAnnounceBan(int step);
    // "reviveTeamPlayer" ("reviveTeamPlayer"); the callback only on success.
    void ReviveTeam(int teamPlayer, std::function<void(bool isSuccess)> callback);
    // "playerStatus" ("BattleStatus"): the result screen's player list takes
    // the statuses, then the callback; a failure calls back with none.
    using BattleStatusCallback = std::function<void(std::shared_ptr<Duskwarden::Model::BattleStatusResult>)>;
    void BattleStatus(BattleStatusCallback callback);
    void BattleStatusObserver(BattleStatusCallback callback);
    // "reconnoiter" (tag "Ready"): a reply with seen players updates the game
    // context and the mute list and calls back; one without calls nothing.
    void Reconnoiter(std::function<void(int reconCount, const std::vector<Duskwarden::Model::SilenceSet>& silenceSet)>
                         callback);
    // The main HUD's cut-in of that skill, when the HUD exists.
    void ShowSkillEffect(const std::string& skillName);

private:
    pf::Routine SendPing();
    pf::Routine RestartPing();
    void TakeClient();

    bool fStartGame = false;
    int m_fieldRestrictRemainSec = 0;
    float m_TimeProcessTick = 0;
    bool isTimerStart_ = false;
    pf::RoutineHandle pingSequence;
    pf::Ref<Ingame_Socket_Notification> notification_;
    pf::Ref<IngameClient> ingameClient_;
    bool clientClosed_ = false; // CloseSocket ran: the client is not taken again
    std::unique_ptr<std::deque<std::shared_ptr<Duskwarden::Model::SearchResult>>> searchResults_;
    std::function<void()> warningWeaponMastery_updateCallback;
    bool isMovingMap = false;

    // --- Area moves, search and rest ---
    void ApplyActionResult(const std::shared_ptr<Duskwarden::Model::ActionResult>& result, bool fieldSkillReply);
    void OnMoveMapReply(int fieldType, std::shared_ptr<Duskwarden::Model::ActionResult> result,
                        const std::shared_ptr<IngameRequest>& request);
    void OnSearchReply(std::shared_ptr<Duskwarden::Model::SearchResult> result,
                       const std::shared_ptr<IngameRequest>& request, bool itemSearch);
    // Settles one leftover search result by its kind.
    void SettleSearchResult(const Duskwarden::Model::SearchResult& result);
    // "abandonDeadEnemy" / "abandonDeadMonster" for a corpse left behind.
    void AbandonLeftoverCorpse(bool enemy);
    // "cancelHacking" for a move made while hacking.
    void CancelHackingForMove();

    // --- Fights ---
    void OnAttackReply(const std::shared_ptr<Duskwarden::Model::ActionResult>& result,
                       Duskwarden::Model::ZuE_WEAPON_TYPE weapon, int skillId);
    // A take applies the reply; both close the tap-outside collider and
    // empty the corpse panel.
    void OnCorpseReply(const std::shared_ptr<Duskwarden::Model::ActionResult>& result, bool apply);
    void OnRevivedForPractice(const std::shared_ptr<Duskwarden::Model::ReviveForPracticeResult>& result);

    // --- Items ---
    // The item popup's status, when the popup exists.
    void SetItemPopupStatus(ItemPopupStatus status);
    // The remembered-items box and the inventory turned to the item's slot.
    void ShowTakenItem(const Duskwarden::Model::FieldItem& item, const Duskwarden::Model::ActionResult& result);
    void UseHackingDevice(const ItemData* itemData, const std::string& fieldItemCode);
    // The end of an item cast: a FieldCasting status back to Idle, then the
    // use; ItemCastEnd is it as the casting bar's end callback.
    void EndItemCast(const ItemData* itemData, const std::string& fieldItemCode);
    std::function<void()> ItemCastEnd(const ItemData* itemData, const std::string& fieldItemCode);
    void OnItemCrafted(int targetItemCode, const std::shared_ptr<Duskwarden::Model::ActionResult>& result);
    // A running cast ends before the action (EndRest).
    void EndCastFirst();
    void OnItemUsed(const ItemData* itemData, const std::shared_ptr<Duskwarden::Model::UseInventoryItemResult>& result);

    // --- Rooms ---
    // Sends the room request on the open client with the seat key.
    using SendRoomRequest = std::function<void(IngameClient& client, const std::string& battleSeatKey)>;
    // A room request's reply: overlay off; none → failure handler under
    // `operation` and the client closed; else the observer and the waiting
    // room, under the key given or else the reply's.
    template <class Result>
    void OnRoomReply(const std::shared_ptr<IngameRequest>& request, const std::shared_ptr<Result>& result,
                     const std::string& operation, const std::optional<std::string>& roomKey,
                     Duskwarden::Model::PlayMode playMode, bool withObserver);
    template <class Result>
    std::function<void(const std::shared_ptr<IngameRequest>&, std::shared_ptr<Result>)> RoomReplyTo(
        std::string operation, std::optional<std::string> roomKey, Duskwarden::Model::PlayMode playMode,
        bool withObserver);
    // The REST request of a room, then the server it names and the room request.
    void EnterAfterRequest(std::shared_ptr<Tolvane::Http::HttpRequest> request, const std::string& operation,
                           bool join, bool blockChat, SendRoomRequest send);
    // An open room, whose server the broadcast directory already knows.
    void EnterReadyRoom(const Duskwarden::Model::IngameServerInfo& serverInfo, const std::string& operation,
                        bool isChatRestricted, SendRoomRequest send);
    // The connection did not open: the box, and the socket object goes.
    void ConnectFailed(const std::string& operation);
    // Connects, logs `connectedLine` and sends; a connection that did not
    // open goes to ConnectFailed. The seat key is never logged.
    void ConnectThen(const std::string& address, const std::string& operation, const std::string& connectedLine,
                     const std::string& battleSeatKey, SendRoomRequest send);
    void OnStartReply(const std::shared_ptr<IngameRequest>& request, bool success, const std::string& operation);

    // --- Rejoin, leaving and exit ---
    void OnRejoinReply(const std::shared_ptr<IngameRequest>& request,
                       const std::shared_ptr<Duskwarden::Model::MyInfoData>& reply, bool isfromTitle,
                       bool isChatRestricted);
    // The ready request after a rejoin in the battle or spectator scene.
    void SendRejoinReady(bool battleScene, const std::shared_ptr<Duskwarden::Model::MyInfoData>& reply);
    // A rejoin step failed: the reconnect cycle counts its next attempt when
    // it handed this rejoin over.
    void RejoinFailed(const std::string& why);
    void OnLeftRoomReply(const std::shared_ptr<IngameRequest>& request, bool success, bool isWaitRoom);

    inline static pf::Ref<Ingame_Socket> instance_;

    // --- Field skills and casting ---
    // The field skill's reply, with the weapon worn when it was sent.
    void OnUseFieldSkillReply(int skillId, std::optional<Duskwarden::Model::FieldItem> weaponBefore,
                              const std::shared_ptr<Duskwarden::Model::UseFieldSkillResult>& result);
    // The evolution's request and reply; the callback runs only when given.
    void SendEvolution(int motherItemCode, int childItemCode, Callback callback);
    // One admin request: on success the line, then the reply applied.
    template <class Send>
    void SendAdmin(const char* tag, std::string line, Send send);

    // --- Hacking and the pass code ---
    // The hacking bar's end action of this mode.
    std::function<void()> HackingEndAction();
    void OnPassCodeReply(bool accepted);
    // The win of an accepted pass code, once.
    void StartPassCodeWin();
    // The HUD closed for the pass-code scene comes back.
    void ReopenHudAfterPassCode();

    pf::Ref<pf::Component> checkHackStatus_;
    // --- The battle's result ---
    // The result of this battle once it arrived, and the callers waiting
    // while its request is under way.
    std::shared_ptr<Duskwarden::Model::BattleResult> keptResult_;
    std::vector<BattleResultCallback> resultWaiters_;
    PassCodeReply passCodeReply_ = PassCodeReply::None;
    // The scene reached its entry before the server's answer.
    bool winAwaitsPassCode_ = false;

    // --- Chat, alerts and other battle requests ---
    pf::Routine ShoutDeadMessageRoutine();
    void OnChatAccepted(const std::string& msg, Duskwarden::Model::ChatType chatType, int chatSubType);
    void SendBattleStatus(BattleStatusCallback callback, bool observer);
};
