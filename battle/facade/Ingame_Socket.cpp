/*
 * Runs the battle facade's lifetime, its two timed routines and the end-of-game result flow. Awake
 * makes the newest facade the shared instance, and a countdown loop whose facade has been replaced
 * ends itself on its next pass. The battle ping is a chain of routines, each starting its
 * successor, with pingSequence holding the link that is pending. GetGameResult leads to
 * BattleResult, which uses BanExitResult, keptResult_ and resultWaiters_ together so that several
 * callers share one reward request. ForgetBattleResult has to clear those three before the next
 * battle asks for its own result.
 */
#include "battle/facade/Ingame_Socket.h"

#include <cmath>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/connection/client/OvikLatencyLogger.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "battle/notifications/Observer_Socket_Notification.h"
#include "battle/notifications/Team_Socket_Notification.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/skills/SearchManager.h"
#include "core/app/EngineReset.h"
#include "core/app/ZuGameManager.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "data/model/DataBattleSession.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LatencyModel.h"
#include "data/records/ModelRecords.h"
#include "data/records/PlayModeExtension.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/BattleApi.h"
#include "net/http/HttpRequest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"
#include "ui/popup/PopUpControl.h"

using Duskwarden::Model::PlayMode;

namespace {

// ZuE_TUTORIAL_CODE.Combat: the combat tutorial's result shows its own page.
constexpr int CombatTutorialCode = 301;

bool SessionMode(PlayMode mode) {
    // Exists is tested first, so the mode is read only while a battle is running; without one no
    // mode matches.
    return dw::RunningBattle::Exists() && dw::RunningBattle::PlayMode() == static_cast<int>(mode);
}

int SessionModeValue() {
    return dw::RunningBattle::PlayMode();
}

} // namespace

dw::IngameSocketHooks& dw::IngameSocketHooks::Get() { return dw::ResetWithEngineInstance<IngameSocketHooks>(); }

Ingame_Socket::Ingame_Socket() = default;
Ingame_Socket::~Ingame_Socket() = default;

void Ingame_Socket::Awake() {
    instance_ = pf::Ref<Ingame_Socket>(this);
    dw::IngameClientOwner::SetNewest(this, this);
    TakeClient();
}

void Ingame_Socket::Start() {
    TakeClient();
    pf::DontDestroyOnLoad(gameObject());
    searchResults_ = std::make_unique<std::deque<std::shared_ptr<Duskwarden::Model::SearchResult>>>();
    StartRoutine(TimeProcess(), "TimeProcess");
    m_TimeProcessTick = pf::Time::RealtimeSinceStartup();
}

void Ingame_Socket::OnDestroy() {
    // Awake of a newer facade has already overwritten instance_ when the older one is destroyed,
    // so only the current holder may clear it. The life is compared as well because an address
    // alone could belong to a later object.
    if (instance_.Raw() == this && instance_.LifeOf() == Life()) instance_.Reset();
}

void Ingame_Socket::TakeClient() {
    // A lookup that finds nothing leaves the reference empty, so the call from Start tries again
    // after the one from Awake.
    if (clientClosed_ || ingameClient_) return;
    ingameClient_ = pf::Ref<IngameClient>(gameObject()->GetComponent<IngameClient>());
}

IngameClient* Ingame_Socket::ingameClientComp() const { return ingameClient_.Get(); }

Ingame_Socket_Notification* Ingame_Socket::notification() const { return notification_.Get(); }

// --- The restricted-area countdown ---

pf::Routine Ingame_Socket::TimeProcess() {
    for (;;) {
        // The routine may run on another host (the battle UI manager keeps
        // the clock going), which outlives this facade: once it was replaced
        // or destroyed, its members must not be touched again.
        if (instance() != this) co_return;
        ZuGameManager& game = ZuGameManager::Instance();
        if (!game.IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) {
            const float now = pf::Time::RealtimeSinceStartup();
            const float d = now - m_TimeProcessTick;
            if (d >= 1.0f) {
                const float n = std::floor(d);
                isTimerStart_ = true;
                // Keeps the unused fraction for the next tick. With a tick of 100.0 and now at
                // 102.7, d is 2.7 and n is 2; the tick becomes 102.0 and 90 seconds left become
                // 88. Storing now instead would lose 0.7 s here and make the countdown drift.
                m_TimeProcessTick = now - (d - n);
                const int whole = static_cast<int>(n);
                // A long frame can take off more seconds than are left: with 1 left and 2 elapsed,
                // the comparison fails and the value becomes 0 rather than -1.
                m_fieldRestrictRemainSec = m_fieldRestrictRemainSec > whole ? m_fieldRestrictRemainSec - whole : 0;
                if (dw::RunningBattle::Exists()) {
                    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ShowTime(m_fieldRestrictRemainSec);
                    if (Ingame_MiniMap* map = Ingame_MiniMap::inst()) map->Time = m_fieldRestrictRemainSec;
                }
            }
        }
        // BattleResult and the tutorial branch of GetGameResult set PLAYEND, which ends this loop
        // for good; counting again takes a new TimeProcess.
        if (game.p_modeStatus() == ZuE_GAME_MODE::PLAYEND || instance() != this) co_return;
        co_await pf::NextFrame{};
    }
}

void Ingame_Socket::SetLeftTime(int seconds) {
    if (seconds >= 0) m_fieldRestrictRemainSec = seconds;
}

// --- The battle ping ---

void Ingame_Socket::StartPing() { pingSequence = StartRoutine(SendPing(), "SendPing"); }

pf::Routine Ingame_Socket::SendPing() {
    // The first step runs inside StartRoutine, before the handle is stored:
    // a handle already held is the routine that scheduled this one.
    IngameClient* client = ingameClientComp();
    // Each ping is sent by the next link of the chain. StartPing at 0 s finds no handle and sends
    // nothing; at 30 s that routine starts its successor while its own handle is still held, so
    // the successor sends, and so on at 60 s. The handle cleared below is replaced when
    // StartRoutine returns the new one to the caller. Without a connection the handle is left
    // alone and simply overwritten.
    if (client && client->State() == IngameClientStates::Connected && pingSequence) {
        client->Send(std::string(IngameRequestCatalogue::PingMethod), pf::JsonValue::Object());
        StopRoutine(pingSequence);
        pingSequence = {};
    }
    co_await pf::WaitForSeconds(PING_INTERVAL);
    pingSequence = StartRoutine(SendPing(), "SendPing");
}

void Ingame_Socket::ResetPing() {
    // The pending link must be stopped before a new one starts, or two chains would run side by
    // side and ping twice per interval.
    if (pingSequence) StopRoutine(pingSequence);
    pingSequence = {};
    pingSequence = StartRoutine(RestartPing(), "RestartPing");
}

pf::Routine Ingame_Socket::RestartPing() {
    co_await pf::WaitForSeconds(PING_INTERVAL);
    // The handle stored by ResetPing is still held here, so the first step of SendPing sends at
    // once: the ping goes out 30 s after the reset, not 60.
    pingSequence = StartRoutine(SendPing(), "SendPing");
}

void Ingame_Socket::SetWarningWeaponMasteryCallback(std::function<void()> callback) {
    // In any other mode, or with no battle running, the new callback is dropped and one stored
    // earlier stays.
    if (SessionMode(PlayMode::TUTORIAL)) warningWeaponMastery_updateCallback = std::move(callback);
}

bool Ingame_Socket::isReconnecting() const {
    IngameClient* client = ingameClientComp();
    return client && client->IsReconnecting();
}

void Ingame_Socket::EndSocketMessage(const WebSocketMessage& message) {
    if (Ingame_Socket_Notification* receiver = notification()) receiver->EndSocketMessage(message);
}

void Ingame_Socket::CheckAndAddNotiSocket() {
    // Notification starts a pump on every call, even on a receiver it reuses, so returning here
    // keeps each arriving message from adding another.
    if (notification()) return;
    Notification(PlayMode::NONE, false);
}

void Ingame_Socket::CloseSocket() {
    ZuLogger::Log(pf::Format("[Ingame_Socket.CloseSocket]{0}", gameObject()->Name()));
    // An empty ingameClient_ alone would look like a client not found yet; this flag is what keeps
    // a later TakeClient from picking one up again.
    clientClosed_ = true;
    if (IngameClient* client = ingameClientComp()) pf::Destroy(client);
    ingameClient_.Reset();
}

void Ingame_Socket::DestroySocket(float delay) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.DestroySocket]-------Socket({0}) Destroy-------time({1}) ",
                             gameObject()->Name(), delay));
    pf::Destroy(gameObject(), delay);
}

float Ingame_Socket::GetLatency() const {
    IngameClient* client = ingameClientComp();
    return client ? client->getLatency() : 0.0f;
}

// --- The end of a game ---

void Ingame_Socket::GetGameResult(BattleResultCallback callback) {
    ZuLogger::Log("[Ingame_Socket.GetGameResult]");
    ZuLogger::Log("[GetGameResult]");
    if (dw::TutorialRunning()) {
        // BattleResult sets this status on the normal path; it does not run for a guided tutorial,
        // so it is set here.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
        if (Ingame_Result* screen = Ingame_Result::inst()) screen->SetResultSenario(false, false, nullptr);
        return;
    }
    // Logged on every call that gets here, even one later answered with the kept result. The
    // BattleEnd user event in BattleResult is logged only when a request is sent.
    EventLogger::Instance().LogBattleEnd(SessionModeValue(), false);
    StartRoutine(BattleResult(std::move(callback)), "BattleResult");
}

namespace {

// Whatever ends the routine (its end, its host's end), the request goes.
struct RequestRelease {
    BattleApi::RequestPtr request;
    ~RequestRelease() {
        if (request) request->Dispose();
    }
};

} // namespace

void Ingame_Socket::ForgetBattleResult() {
    // The three belong together: a flag left set without a kept result would make the next
    // battle's callers queue with no request to answer them. Callers still waiting are dropped
    // without being called.
    BanExitResult = false;
    keptResult_.reset();
    resultWaiters_.clear();
}

pf::Routine Ingame_Socket::BattleResult(BattleResultCallback callback) {
    co_await pf::WaitForSeconds(ResultDelay);
    // One request per battle: a later caller (the victory after the defeat
    // screen asked, a retry) is answered with that request's result.
    if (keptResult_) {
        if (callback) callback(keptResult_);
        co_return;
    }
    // Must come after the keptResult_ test, because the flag stays set after a success: tested
    // first, a late caller would join a queue that nobody empties any more.
    if (BanExitResult) {
        if (callback) resultWaiters_.push_back(std::move(callback));
        co_return;
    }
    // Nothing suspends between the test above and this line, so two calls made within the same 0.3
    // s cannot both send; the second one queues.
    BanExitResult = true;
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    EventLogger::Instance().NewUserEvent(EventLogger::NewUserEventType::BattleEnd);

    // held is a local of the coroutine, so stopping the routine during the wait loop destroys it
    // as well and disposes the request.
    RequestRelease held{BattleApi::BattleReward(GetLaytencyLog())};
    const BattleApi::RequestPtr request = held.request;
    while (request->KeepWaiting()) co_await pf::NextFrame{};
    OvikLatencyLogger::Clear();

    const std::optional<BattleApi::BattleRewardResult> reply =
        ApiRequestHandler::Process<BattleApi::BattleRewardResult>(*request);
    // The list is moved out before any callback runs, so a callback that calls ForgetBattleResult
    // cannot clear the vector being walked.
    std::vector<BattleResultCallback> waiting = std::exchange(resultWaiters_, {});
    // The caller that sent the request goes to the front, which keeps the answers in the order the
    // callers arrived.
    if (callback) waiting.insert(waiting.begin(), std::move(callback));
    if (reply) {
        auto battleResult = std::make_shared<Duskwarden::Model::BattleResult>(reply->battleResult);
        keptResult_ = battleResult;
        if (SessionMode(PlayMode::TUTORIAL)) {
            // The first flag is true only for rank 1, the second only for code 301: rank 1 with
            // code 301 gives true and true, rank 2 with another code gives false and false.
            const int code = dw::BattleTutorialCode();
            if (Ingame_Result* screen = Ingame_Result::inst())
                screen->SetResultSenario(battleResult->showRank == 1, code == CombatTutorialCode, battleResult.get());
        } else {
            if (ZuPlayerInfo* player = ZuPlayerInfo::Instance())
                player->p_carnivorousTenPlay = battleResult->carnivBattleTenCount;
            if (Ingame_Result* screen = Ingame_Result::inst()) screen->SetResult(*battleResult);
        }
        if (Ingame_Result* screen = Ingame_Result::inst())
            screen->SetServerClose(battleResult->serverCheckTime.value_or(false));
        for (const auto& waiter : waiting) waiter(battleResult);
    } else {
        // keptResult_ is still empty here, so with the flag cleared the next call passes both
        // early exits and sends a new request.
        BanExitResult = false;
        ZuLogger::LogError("[Ingame_Socket.BattleResult] NULL RESULT");
        if (PopUpControl* popup = PopUpControl::inst()) popup->Error("", "NULL RESULT", {});
        for (const auto& waiter : waiting) waiter(nullptr);
    }
}

Duskwarden::Model::LatencyBattleResultModel Ingame_Socket::GetLaytencyLog() const {
    std::int64_t userNum = 0;
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance())
        if (player->p_user()) userNum = player->p_user()->userNum;
    // Only a checker that exists reports: none is made for the report.
    OvikPingChecker* checker = pf::FindObjectOfType<OvikPingChecker>(true);
    // The arguments are positional: max, min, average and count of the latency log, its disconnect
    // count, then max, min, average and count of the ping checker. Without a checker its four
    // values are 0, and without a signed-in user the number is 0.
    return Duskwarden::Model::LatencyBattleResultModel(
        userNum, OvikLatencyLogger::GetMax(), OvikLatencyLogger::GetMin(), OvikLatencyLogger::GetAvg(),
        OvikLatencyLogger::GetCount(), OvikLatencyLogger::disconnectCount(), checker ? checker->GetMax() : 0,
        checker ? checker->GetMin() : 0, checker ? checker->GetAvg() : 0, checker ? checker->count : 0);
}

void Ingame_Socket::RestartUI() {
    if (SearchManager* search = SearchManager::Instance()) search->Ready();
    if (Ingame_Basic* hud = Ingame_Basic::inst()) {
        hud->ActiveSearchCollider(true);
        hud->SetBtnStatusBattle(false);
    }
    if (Ingame_ItemPopup* popup = Ingame_ItemPopup::inst()) popup->InitPopupStatus();
    IngamePanelManager::Instance().openAllStaticPanel();
    // Clears the flag on the current instance, which need not be the facade this was called on.
    if (Ingame_Socket* facade = instance()) facade->SetMovingMap(false);
}

void Ingame_Socket::Notification(PlayMode mode, bool observer) {
    if (!notification_) {
        pf::SceneObject& object = *gameObject();
        Ingame_Socket_Notification* receiver = nullptr;
        if (observer) receiver = object.AddComponent<Observer_Socket_Notification>();
        else if (Duskwarden::Model::PlayModeExtension::IsTeamMode(mode))
            receiver = object.AddComponent<Team_Socket_Notification>();
        else receiver = object.AddComponent<Ingame_Socket_Notification>();
        notification_ = pf::Ref<Ingame_Socket_Notification>(receiver);
    }
    // The pump is started on the receiver rather than on the facade, so the receiver is its host.
    if (Ingame_Socket_Notification* receiver = notification_.Get())
        receiver->StartRoutine(receiver->Notification(), "Notification");
}
