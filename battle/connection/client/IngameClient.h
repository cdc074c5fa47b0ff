#pragma once
// The battle server's socket client, a component of the battle socket object
// beside the request facade (Ingame_Socket), its only sender.
//
// - Ids count 1, 2, 3 ... per client and never reset, not even by a
//   reconnect; "ping" shares the sequence.
// - A reply is matched to its request by "rid"; the request's callback runs
//   once, on the main thread, with a null result unless the reply had code
//   200 and its "rst" decoded (operations without a typed result get an empty
//   object then). A request made while the socket is not open calls back at
//   once with a null result and a request still Unsent.
// - Requests still pending when the socket is released fail (Error, or
//   TimedOut for a release without a socket) and their callbacks run with a
//   null result, except when the client itself is destroyed; a late reply
//   to one is dropped as a reply to an unknown id.
// - Notifications are queued in arrival order for the notification pump, at
//   most MaxQueuedNotices of them.
// - Every reply closes the battle loading overlay, whichever request it
//   answers; a reply to an id never sent still moves the clock.
//
// Decided:
// - Received text that is not a JSON envelope, a binary frame that is not
//   gzip, and one that inflates past MaxMessageBytes are logged and dropped;
//   the connection goes on.
// - Log lines never carry the seat key, the room keys or a room password:
//   request and notification texts are logged with those values redacted
//   (WebSocketLogText).
// - A reply to an id no pending request has is logged and dropped without
//   counting as the last one answered, which an unclean close reads to name
//   the request that was in flight.
// - An out-of-order reply takes its id out of RequestIdQueue wherever it
//   stands, and the queue keeps at most MaxQueuedIds ids, so it does not grow
//   for the whole run.
// - Until the pump runs (after the join's reply) nothing takes from the
//   queue: a notification arriving at a full queue is dropped with an error
//   line (one a second, dw::LogThrottle) and the connection goes on. The
//   queued ones are kept: they came first and the match is built on them in
//   order.
// - The socket is never destroyed inside one of its own handlers: a released
//   socket is kept until it has closed, then freed on a later frame.
// - Connect over a socket that is still there releases it first.
// - A stamp that is not a time (before 1970 or past the year 9999) is logged
//   and leaves the clock alone.
// - The connection watch and the reconnect cycle are IngameConnectionWatch
//   (Watch()).
// - A close that the client did not ask for and that did not end cleanly, in
//   the battle scene, starts a reconnect: otherwise a connection lost that way
//   stays lost, with the watch stopped, for the rest of the battle.
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "battle/connection/client/IngameTimeSync.h"
#include "battle/connection/messages/IngameRequestCatalogue.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"

class IngameConnectionWatch;
class IngameRequest;
namespace dw {
class IngameClientOwner;
}
struct WebSocketMessage;
struct WebSocketRequest;
namespace pf {
class JsonValue;
}
namespace Tolvane::WebSocket {
class WebSocket;
}
namespace Duskwarden::Model {
enum class PlayMode : std::int32_t;
enum class FieldType : std::int32_t;
enum class CastingType : std::int32_t;
enum class CharacterStance : std::int32_t;
enum class ChatType : std::int32_t;
enum class TeamAlertType : std::int32_t;
enum class ZuE_WEAPON_TYPE : std::int32_t;
enum class AttackType : std::int32_t;
struct ActionResult;
struct BattleStatusResult;
struct BroadcastReadyRoom;
struct ChangeEnterCharacter;
struct ChangeTeamResult;
struct CheckNoMoveResult;
struct CheckTransmogItemListResult;
struct CreatePrivateRoomResult;
struct CreateReadyRoomResult;
struct EverythingLocation;
struct EvolutionFieldItemResult;
struct FieldItem;
struct FinishSkillDuration;
struct JoinMatchedRoomResult;
struct JoinPrivateRoomResult;
struct JoinReadyRoomResult;
class MyInfoData;
struct ObserverActionResult;
struct ReadyResult;
struct ReadyStatusResult;
struct ReconResult;
struct RejoinRequestSupplyResult;
struct ReloadTeamResult;
struct RequestSupplyResult;
struct RestResult;
struct ReviveForPracticeResult;
struct ReviveTeamPlayerReusult;
struct SearchResult;
struct SelectPaintItemResult;
struct SelectRobotFieldResult;
struct TeamFormationInfo;
struct TransmogItemResult;
struct UseFieldSkillResult;
struct UseInventoryItemResult;
struct UseItemForSkillResult;
} // namespace Duskwarden::Model

PF_ENUM(IngameClientStates, std::int32_t, (Unconnected, 0), (Connecting, 1), (ConnectingIpv6, 2), (Connected, 3),
        (Closing, 4), (Closed, 5));

struct IngameClientStatesExtensions {
    static bool IsConnecting(IngameClientStates state) { return state == IngameClientStates::Connecting; }
    static bool IsClosed(IngameClientStates state) { return state == IngameClientStates::Closed; }
};

// A request that was pending when the socket was released.
struct CanceledRequest {
    std::int64_t rid = 0;
    std::string method;
};

class IngameClient : public pf::ScriptBehaviour {
public:
    // The caller's callback: the request and its decoded result, or null.
    template <class T>
    using Response = std::function<void(const std::shared_ptr<IngameRequest>&, std::shared_ptr<T>)>;
    // Operations without a typed result: an empty JSON object on success.
    using Untyped = Response<pf::JsonValue>;

    // Limits of the oldest pending reply, in ms: in battle, and while the
    // lobby scene is loaded (500 s).
    static constexpr std::int32_t IngameRequestTimeout = 2000;
    static constexpr std::int32_t LobbyRequestTimeout = 500000;
    // Seconds handed to the reconnect overlays.
    static constexpr std::int32_t RECONNECT_TIMEOUT = 20;
    // Most bytes a received message may have, as text or inflated.
    static inline std::size_t MaxMessageBytes = std::size_t{8} << 20;
    static constexpr std::size_t MaxQueuedIds = 1024;
    // Most notifications waiting for the pump.
    static inline std::size_t MaxQueuedNotices = 4096;

    IngameClient();
    ~IngameClient() override;
    IngameClient(const IngameClient&) = delete;
    IngameClient& operator=(const IngameClient&) = delete;

    // Connect time-out, seconds of frame time (checked every second frame).
    float connectionTimeOut = 5.0f;

    // Opens the socket to `url` and calls onConnect once connecting has
    // ended without a time-out, whether the socket opened or failed (State
    // tells). On a time-out: closes, destroys the socket object after 1 s and
    // shows "서버에 접속할 수 없습니다" / "알림", whose OK goes to the start scene.
    void Connect(const std::string& url, std::function<void()> onConnect = {});
    // Unconnected, Closing: nothing. Closed: starts a reconnect. Otherwise
    // asks the socket to close (or, without one, becomes Closed).
    void Close();

    // The untyped path ("ping"): no callback; a refused request is Error
    // ("WebSocket is not open").
    std::shared_ptr<IngameRequest> Send(const std::string& method, const pf::JsonValue& param);

    IngameClientStates State() const { return state_; }
    const std::exception_ptr& Exception() const { return exception_; }
    bool IsReconnecting() const { return isReconnecting; }
    void SetIsReconnecting(bool value) { isReconnecting = value; }
    // timeSync.delay in seconds.
    float getLatency() const { return static_cast<float>(timeSync.delay) / 1000.0f; }
    const IngameTimeSync& TimeSync() const { return timeSync; }
    std::int64_t LastRequestId() const { return lastRequestId_; }
    std::int32_t ReconnectTryCount = 0;
    bool isReconnecting = false;

    // Notifications.
    void CheckAndAddNotiSocket();
    // Takes the oldest queued notification; false (and none) when empty.
    bool TryGetNextNotification(std::shared_ptr<WebSocketMessage>& webSocketMsg);
    // "Que" for "Dead" and "Win" (exact case), else empty.
    std::string GetExecuteType(std::string_view method) const;
    std::size_t GetNoticeCount() const { return notifications_.size(); }
    // Notifications dropped at a full queue since the client was made.
    std::size_t DroppedNoticeCount() const { return droppedNotices_; }
    std::size_t GetQueueCount() const { return requestIdQueue_.size(); }
    // The oldest id in RequestIdQueue, or -1.
    std::int64_t GetIdNumber() const { return requestIdQueue_.empty() ? -1 : requestIdQueue_.front(); }
    // The requests sent and not answered, oldest first.
    const std::deque<std::shared_ptr<IngameRequest>>& PendingRequests() const { return requests_; }
    const std::vector<CanceledRequest>& CanceledRequests() const { return canceledRequests_; }

    // The overdue-reply watch: on or off.
    void EnableInternetCheck(bool enable);
    bool InternetCheckEnabled() const;
    // The watch and the reconnect cycle of this client.
    IngameConnectionWatch& Watch();

    // --- The requests (one row each of IngameRequestCatalogue) ---
    using PlayMode = Duskwarden::Model::PlayMode;
    using FieldType = Duskwarden::Model::FieldType;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;
    // Rooms, entry and match flow.
    void CreateRoom(const std::string& battleSeatKey, PlayMode playMode,
                    Response<Duskwarden::Model::CreatePrivateRoomResult> callback);
    void CreateTutorialRoom(const std::string& battleSeatKey, PlayMode playMode,
                            Response<Duskwarden::Model::CreatePrivateRoomResult> callback);
    void JoinRoom(const std::string& roomKey, const std::string& battleSeatKey,
                  Response<Duskwarden::Model::JoinPrivateRoomResult> callback);
    void JoinMatchedRoom(std::int64_t userNum, const std::string& roomKey, const std::string& battleSeatKey,
                         Response<Duskwarden::Model::JoinMatchedRoomResult> callback);
    void CreateReadyRoom(const std::string& battleSeatKey, const Duskwarden::Model::BroadcastReadyRoom& readyRoom,
                         Response<Duskwarden::Model::CreateReadyRoomResult> callback);
    void JoinReadyRoom(const std::string& battleSeatKey, const std::string& roomKey,
                       Response<Duskwarden::Model::JoinReadyRoomResult> callback);
    void ChangeTeam(const Duskwarden::Model::TeamFormationInfo& teamFormationInfo,
                    Response<Duskwarden::Model::ChangeTeamResult> callback);
    void ReloadMatchingTeamCharacters(Response<Duskwarden::Model::ReloadTeamResult> callback);
    void ChangeEnterCharacter(int characterClass, int skinType, int grade, int potentialSkillId, bool isActiveLive2d,
                              int perkMain, int perkFirst, int perkSecond,
                              Response<Duskwarden::Model::ChangeEnterCharacter> callback);
    void StartRoom(const std::string& roomKey, Untyped callback);
    void StartMatching(const std::string& roomKey, Untyped callback);
    void JoinAI(Untyped callback);
    void TeamReady(Response<Duskwarden::Model::ReadyResult> callback);
    void TeamReadyStatus(Response<Duskwarden::Model::ReadyStatusResult> callback);
    void Ready(Response<Duskwarden::Model::ReadyResult> callback);
    // A result sets ReconnectTryCount back to 0 before the caller's callback.
    void ReJoinRoom(std::int64_t userNum, Response<Duskwarden::Model::MyInfoData> callback);
    void RejoinSupply(Response<Duskwarden::Model::RejoinRequestSupplyResult> callback);
    // Becomes Unconnected first, so a later Close does nothing.
    void LeftRoom(Untyped callback, bool isWaitRoom);
    void UserBan(Untyped callback, const std::string& nick);
    void GameExit(Untyped callback);
    void RequestObserverLog(Response<Duskwarden::Model::ObserverActionResult> callback);
    // Only the tutorial codes AT_First (201) and AT_Second (202); any other
    // sends nothing, calls nothing back and logs "Invalid tutorial code : {0}".
    void SaveTutorialStep(int tutorialNum, int tutorialStep, Untyped callback);
    void Ready2Find(std::int64_t aiUserNum, Untyped callback);
    void UseSiren(std::int64_t aiUserNum, Untyped callback);
    void unknownTest(Untyped callback);
    // Movement, search and rest.
    void MoveMap(FieldType fieldType, Response<Duskwarden::Model::ActionResult> callback);
    void StartSearch(Response<Duskwarden::Model::SearchResult> callback);
    void StartItemSearch(const Duskwarden::Model::FieldItem& fieldItem,
                         Response<Duskwarden::Model::SearchResult> callback);
    void GetRestInfomation(Response<Duskwarden::Model::RestResult> callback);
    void StartRest(Duskwarden::Model::CastingType restTypeCode, Response<Duskwarden::Model::RestResult> callback);
    void EndRest(Response<Duskwarden::Model::ActionResult> callback);
    void CheckNoMove(Response<Duskwarden::Model::CheckNoMoveResult> callback);
    void Reconnoiter(Response<Duskwarden::Model::ReconResult> callback);
    void EverythingLocation(int varietyLocation, Response<Duskwarden::Model::EverythingLocation> callback);
    void UseRadar(Response<Duskwarden::Model::ActionResult> callback);
    // Fights and corpses.
    // SPECIALTY (3) with a skill other than 0; else BLADE for a blade, STAB
    // for a stabbing weapon, NONE for every other weapon.
    static Duskwarden::Model::AttackType WeaponTypeToAttackType(WeaponType weaponType, int skillId);
    void Attack(const std::string& enemyUserNick, WeaponType weaponType, int skillId,
                Response<Duskwarden::Model::ActionResult> callback);
    void Attack(std::int64_t enemyUserNum, WeaponType weaponType, Response<Duskwarden::Model::ActionResult> callback);
    void AttackMonster(WeaponType weaponType, int skillId, int monster,
                       Response<Duskwarden::Model::ActionResult> callback);
    void ChangeStance(Duskwarden::Model::CharacterStance stanceCode,
                      Response<Duskwarden::Model::ActionResult> callback);
    void TargetingEnemy(const std::string& nickname, Response<Duskwarden::Model::ActionResult> callback);
    void KillEnemy(Response<Duskwarden::Model::ActionResult> callback);
    void Runaway(Untyped callback);
    void TakeEnemyItem(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void TakeMonsterItem(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void AbandonDeadEnemy(Response<Duskwarden::Model::ActionResult> callback);
    void AbandonDeadMonster(Response<Duskwarden::Model::ActionResult> callback);
    void ShowBattleStatus(Response<Duskwarden::Model::BattleStatusResult> callback);
    // Items.
    void TakeFindItem(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void TakeSupplyItem(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void DumpFindItem(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void UseMyItem(const Duskwarden::Model::FieldItem& item,
                   Response<Duskwarden::Model::UseInventoryItemResult> callback);
    void DropMyItem(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void UnEquip(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void MakeNewItem(int materialItemCodeA, int materialItemCodeB, int targetItemCode,
                     Response<Duskwarden::Model::ActionResult> callback);
    void UploadTeamItem(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void DownloadTeamItem(const std::string& fieldItemCode, Response<Duskwarden::Model::ActionResult> callback);
    void ChangeStartWeapon(WeaponType weaponType, Response<Duskwarden::Model::ActionResult> callback);
    void ChangeStartItem(int itemCode, Response<Duskwarden::Model::ActionResult> callback);
    void TakeStartEquip(int startFlag, Response<Duskwarden::Model::ActionResult> callback);
    void CheckEvolutionCondition(int motherItemCode, int childItemCode,
                                 Response<Duskwarden::Model::EvolutionFieldItemResult> callback);
    void EvolutionFiledItem(int motherItemCode, int childItemCode,
                            Response<Duskwarden::Model::EvolutionFieldItemResult> callback);
    void SelectUseItemForSkill(int typeCode, int skillCode, const std::string& itemCode,
                               Response<Duskwarden::Model::UseItemForSkillResult> callback);
    void CheckTransmogItemList(Response<Duskwarden::Model::CheckTransmogItemListResult> callback);
    void TransmogItem(int transmogTarget, Response<Duskwarden::Model::TransmogItemResult> callback);
    void RequestSupply(int code, int step, Response<Duskwarden::Model::RequestSupplyResult> callback);
    void SelectPaintItem(int itemId, Response<Duskwarden::Model::SelectPaintItemResult> callback);
    // Skills, hacking and the map.
    void UseFieldSkill(int fieldSkillId, Response<Duskwarden::Model::UseFieldSkillResult> callback);
    void FinishSkillDuration(int skillId, Response<Duskwarden::Model::FinishSkillDuration> callback);
    void PotentialDeactivate(Response<Duskwarden::Model::ActionResult> callback);
    void SelectRobotField(FieldType fieldType, const std::string& itemCode,
                          Response<Duskwarden::Model::SelectRobotFieldResult> callback);
    void CheckHackStatus(Response<Duskwarden::Model::ActionResult> callback);
    void CancelHackingProgress(Untyped callback);
    void EnterPassCode(Response<Duskwarden::Model::ActionResult> callback);
    void UnlockMap(Response<Duskwarden::Model::ActionResult> callback);
    // Chat and team.
    void SendChatMessage(const std::string& message, Duskwarden::Model::ChatType chatType, int chatSubType,
                         Untyped callback);
    void MuteChat(const std::string& userName, int type, Response<Duskwarden::Model::ActionResult> callback);
    void SendTeamAlert(Duskwarden::Model::TeamAlertType alertType, int option1, const std::string& option2,
                       Untyped callback);
    void ReviveTeam(int teamUserNumber, Response<Duskwarden::Model::ReviveTeamPlayerReusult> callback);
    void ReviveTeamProgress(int teamUserNumber, int progress, Untyped callback);
    void UpdateTeamStatus(Untyped callback);
    void ReviveForPractice(Response<Duskwarden::Model::ReviveForPracticeResult> callback);
    // Debug admin operations.
    void AdminFamiliarity(WeaponType weaponType, int addPoint, Response<Duskwarden::Model::ActionResult> callback);
    void AdminLevel(int addPoint, Response<Duskwarden::Model::ActionResult> callback);
    void AdminHp(int addPoint, Response<Duskwarden::Model::ActionResult> callback);
    void AdminExp(int addPoint, Response<Duskwarden::Model::ActionResult> callback);
    void AdminResetCoolTime(int addPoint, Response<Duskwarden::Model::ActionResult> callback);
    void AdminResetStatusEffectDuration(int addPoint, Response<Duskwarden::Model::ActionResult> callback);
    void AdminStamina(int setPoint, Response<Duskwarden::Model::ActionResult> callback);
    void AdminSkillStack(int setPoint, Response<Duskwarden::Model::ActionResult> callback);
    void AdminHalfBrokenWeapon(Response<Duskwarden::Model::ActionResult> callback);
    void AdminRemoveHalfBrokenWeapon(Response<Duskwarden::Model::ActionResult> callback);
    void AdminBrokenWeapon(Response<Duskwarden::Model::ActionResult> callback);
    void AdminEnchantWeapon(Response<Duskwarden::Model::ActionResult> callback);
    void AdminWeakenWeapon(Response<Duskwarden::Model::ActionResult> callback);
    // Send nothing and never call back.
    void FreeFieldItem(int itemCode, Response<Duskwarden::Model::ActionResult> callback);
    void MakeWound(Response<Duskwarden::Model::ActionResult> callback);

    // What the socket's message event runs with each received text: a reply
    // goes to its request, a notification to the queue; text that is not an
    // envelope is logged and dropped.
    void OnMessage(const std::string& text);

    void Update() override;
    void OnDestroy() override;

private:
    friend class IngameConnectionWatch;
    struct IResponse;
    template <class T>
    struct ResponseEntry;
    struct Subscriptions;

    // Builds and sends the operation's request with its values, in the
    // order of its keys.
    template <class T>
    void Request(IngameOperation operation, Response<T> callback, std::vector<pf::JsonValue> values);
    WebSocketRequest req(std::string_view method, const std::vector<pf::JsonValue>& nameValues);
    // The typed path: sends, or calls the entry back at once with none.
    void SendTyped(const WebSocketRequest& request, const std::type_info& resultType, std::unique_ptr<IResponse> entry,
                   bool isBlockTouch);
    bool SocketOpen() const;
    void QueueId(std::int64_t id);
    void DropQueuedId(std::int64_t id);

    static pf::Routine WaitingConnect(IngameClient* self, std::string url, std::function<void()> onConnect);
    void OpenSocket(const std::string& url);
    void OnOpen();
    void OnBinary(std::string_view bytes);
    void OnClose(bool wasClean, int code, const std::string& reason);
    void OnError(const std::exception& error);
    void OnResponse(const std::shared_ptr<WebSocketMessage>& reply);
    // Unsubscribes the socket's handlers and keeps it until it has closed.
    void DetachSocket();
    // Pending requests fail; their callbacks run with none when callBack.
    void ReleaseWebSocket(bool close, bool callBack = true);
    // Fails every pending request; the entries that were waiting on them.
    std::vector<std::unique_ptr<IResponse>> CancelRequests(std::exception_ptr error);
    void BlockControl(bool open);
    void Reconnect();
    // The owner component of this object, or none.
    dw::IngameClientOwner* Owner();

    std::exception_ptr exception_;
    std::int64_t lastRequestId_ = 0;
    IngameClientStates state_ = IngameClientStates::Unconnected;
    std::unique_ptr<Tolvane::WebSocket::WebSocket> ws_;
    std::unique_ptr<Subscriptions> subscriptions_;
    // Released sockets, freed once closed (never inside their own handler).
    std::vector<std::unique_ptr<Tolvane::WebSocket::WebSocket>> released_;
    std::deque<std::shared_ptr<IngameRequest>> requests_;
    std::deque<std::shared_ptr<WebSocketMessage>> notifications_;
    std::size_t droppedNotices_ = 0;
    IngameTimeSync timeSync;
    std::unique_ptr<IngameConnectionWatch> watch_;
    bool closeAsked_ = false; // Close() asked the socket to close
    std::vector<std::unique_ptr<IResponse>> responseList_;
    pf::DateTime lastPingTime_;
    std::vector<CanceledRequest> canceledRequests_;
    std::int64_t lastResponseRid_ = 0;
    std::deque<std::int64_t> requestIdQueue_;
    pf::RoutineHandle connecting_;
    bool socketOpened_ = false; // the connect step has opened the socket
    // Owner()'s last finding, for the component list of that version.
    dw::IngameClientOwner* owner_ = nullptr;
    pf::Component* ownerComponent_ = nullptr;
    std::uint64_t ownerVersion_ = 0;
    bool ownerLooked_ = false;
};
