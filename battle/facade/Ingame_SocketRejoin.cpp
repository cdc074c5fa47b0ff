// Coming back into a running battle, leaving a room or a battle, giving up,
// and the short session requests of the team, the spectator and the guided
// tutorial.
#include "battle/facade/Ingame_Socket.h"

#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/IngameConnectionWatch.h"
#include "battle/facade/BattleTutorial.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/facade/IngameRequestFailedHooks.h"
#include "battle/panels/ZuSupplyService.h"
#include "battle/presentation/GameOverEffect.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/IngameUIManager.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/session/state/GameContext.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ActionResults.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/DataBattleSession.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Wait.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/Json.h"

using namespace Duskwarden::Model;

namespace {

// Used once, when OnLeftRoomReply hides the loading overlay on the way back to a lobby screen.
constexpr float LoadingCloseTime = 10.0f;

// Looked up afresh on each call. The callers test the pointer, so with no message box the notice
// is skipped and the rest of the method still runs.
dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Has the signature of a message box callback and ignores the answer, so whichever button closes
// the box, the start scene follows.
void ToStartScene(ZuE_MESSAGE_BOX_CONFIRM_TYPE) { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); }

bool SceneLoaded(ZuE_GAMESCENE_TYPE scene) { return ZuGameManager::Instance().IsLoadedScene(scene); }

// A hook may be unset, so callers test it before calling it.
const dw::IngameActionHooks& Actions() { return dw::IngameActionHooks::Get(); }

// A reply without a typed result: none goes to the failed-reply handler under
// `tag`; a result runs the callback.
IngameClient::Untyped Answer(const pf::Ref<Ingame_Socket>& self, std::string tag, Callback callback = {}) {
    // The reply arrives later, so the lambda holds a Ref and asks it for the facade then. With the
    // facade gone, a failure goes unreported, but a success still runs the callback, which must
    // therefore check whatever it uses itself.
    return [self, tag = std::move(tag), callback = std::move(callback)](const std::shared_ptr<IngameRequest>& request,
                                                                       std::shared_ptr<pf::JsonValue> result) {
        if (!result) {
            if (Ingame_Socket* facade = self.Get())
                IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), tag);
            return;
        }
        if (callback) callback();
    };
}

} // namespace

// --- The notices the facade answers itself ---

bool Ingame_Socket::AnswerNotification(std::string_view handlerName, std::string_view /*paramJson*/) {
    // The return value tells the caller whether the notice was used up here. UserBaned needs
    // nothing from the payload; for any other name the method has no effect and returns false.
    if (handlerName == "UserBaned") {
        UserBaned();
        return true;
    }
    return false;
}

// --- Rejoin ---

void Ingame_Socket::RejoinFailed(const std::string& why) {
    // While a reconnect is running, the failure belongs to the client's watch, which decides how
    // to go on. Outside a reconnect it is only logged here, and the player sees nothing from this
    // method.
    IngameClient* client = ingameClientComp();
    if (client && client->isReconnecting) {
        client->Watch().RejoinFailed(why);
        return;
    }
    ZuLogger::LogError(pf::Format("[Ingame_Socket.ReJoinRoom] {0}", why));
}

// First step of the rejoin: connect, then ReJoinRoom sends the request, then OnRejoinReply applies
// the answer. The two flags are not stored in the facade but travel through the captures of each
// step.
void Ingame_Socket::StartRejoinRoom(const std::string& host, bool isfromTitle, bool isChatRestricted) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.StartRejoinRoom] isfromTitle = {0}", isfromTitle));
    if (!ingameClientComp()) {
        ZuLogger::LogError("[Ingame_Socket.StartRejoinRoom] no battle client");
        return;
    }
    if (host.empty()) {
        // ConnectFailed destroys the socket and offers the start scene, which would cut across a
        // running reconnect cycle. So a reconnect reports to the cycle instead, here and again
        // after the connection attempt below.
        if (ingameClientComp()->isReconnecting) RejoinFailed("no battle host");
        else ConnectFailed("StartRejoinRoom");
        return;
    }
    const pf::Ref<Ingame_Socket> self(this);
    // This callback has to serve both outcomes: reaching it does not mean the connection stands,
    // so the state is asked before anything is sent.
    ConnectBattle(host, [self, isfromTitle, isChatRestricted] {
        Ingame_Socket* facade = self.Get();
        if (!facade) return;
        // Fetched again instead of captured, because the raw pointer from before the connection
        // attempt may no longer be the current client.
        IngameClient* client = facade->ingameClientComp();
        if (client && client->State() == IngameClientStates::Connected) {
            facade->ReJoinRoom(isfromTitle, isChatRestricted);
            return;
        }
        if (client && client->isReconnecting) facade->RejoinFailed("the battle server could not be reached");
        else facade->ConnectFailed("StartRejoinRoom");
    });
}

void Ingame_Socket::ReJoinRoom(bool isfromTitle, bool isChatRestricted) {
    IngameClient* client = ingameClientComp();
    if (!client) {
        ZuLogger::LogError("[Ingame_Socket.ReJoinRoom] no battle client");
        return;
    }
    // Stays 0 when there is no player info or no user in it. The request is still sent then, with
    // 0 as the user number.
    std::int64_t userNum = 0;
    if (const ZuPlayerInfo* player = ZuPlayerInfo::Instance())
        if (player->p_user()) userNum = player->p_user()->userNum;
    const pf::Ref<Ingame_Socket> self(this);
    client->ReJoinRoom(userNum, [self, isfromTitle, isChatRestricted](const std::shared_ptr<IngameRequest>& request,
                                                                     std::shared_ptr<MyInfoData> reply) {
        if (Ingame_Socket* facade = self.Get()) facade->OnRejoinReply(request, reply, isfromTitle, isChatRestricted);
    });
}

// Applies the server's view of the battle in a fixed order: tutorial and chat state, then the
// session, then the countdown and ping, and the scene last. A null reply returns before any of
// this, so a failed rejoin leaves the session data untouched here.
void Ingame_Socket::OnRejoinReply(const std::shared_ptr<IngameRequest>& request,
                                  const std::shared_ptr<MyInfoData>& reply, bool isfromTitle, bool isChatRestricted) {
    IngameClient* client = ingameClientComp();
    if (!reply) {
        // Closing first would clear nothing the reconnect cycle reads: the
        // flag is still set, so the cycle takes the failure over.
        const bool reconnecting = client && client->isReconnecting;
        if (client) client->Close();
        IngameRequestFailed::DebugIngameRequestFailed(this, request.get(), "RejoinRoom");
        if (reconnecting) RejoinFailed("the rejoin reply has no result");
        return;
    }

    ZuLogger::Log(pf::Format("[ReJoinRoom] tutorialNum[{0}]", reply->tutorialNum));
    const auto& actions = Actions();
    dw::BattleTutorial* tutorial = dw::RoleOf<dw::BattleTutorial>();
    // The tutorial role may have no holder, in which case the tutorial part of the reply is passed
    // over.
    if (tutorial) {
        tutorial->Set(reply->tutorialNum, reply->tutorialCleared);
        tutorial->SetTutorialStep(reply->tutorialStep);
    }
    // The restriction comes from the caller. It is written into the reply before the reply is
    // handed on, so the spectator hook, Update and Init all receive it with the rest.
    reply->SetChatRestricted(isChatRestricted);

    // One of three receivers takes the reply: the spectator hook, the battle already running, or a
    // new one made by Init. The observer test comes first, so an observer's reply never reaches
    // Ingame here.
    if (reply->isObserverMode) {
        if (actions.spectatorUpdate) actions.spectatorUpdate(reply, true);
    } else if (dw::RunningBattle::Exists()) {
        // Read before Update takes the reply in, so the old area is compared with the server's.
        // With the client in area 3 and a reply naming 5, StartMoveMap(5) runs; with 3 in both,
        // only Update does.
        const int current = dw::RunningBattle::CurrentFieldType();
        // The server has the player in another area: the client moves there.
        if (current != reply->fieldType) StartMoveMap(reply->fieldType);
        if (Ingame* session = Ingame::inst()) session->Update(reply);
    } else {
        Ingame::Init(reply);
    }

    // Taken as a 32-bit number, as the countdown holds it.
    m_fieldRestrictRemainSec = static_cast<int>(reply->fieldRestrictRemainSec);
    ResetPing();

    ZuGameManager& game = ZuGameManager::Instance();
    // Coming from the title, the scene still has to be loaded, so this branch changes scene and
    // sends no ready request. The branches below find the scene in place and send it at once.
    if (isfromTitle) {
        SetStartAtLobby(false);
        if (tutorial) tutorial->ClearRunning();
        if (reply->isObserverMode) {
            game.ChangeScene(ZuE_GAMESCENE_TYPE::Observer);
        } else {
            game.ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
            if (client)
                client->RejoinSupply(
                    [](const std::shared_ptr<IngameRequest>&, std::shared_ptr<RejoinRequestSupplyResult> supply) {
                        // A reply without supplies leaves the present schedule as it is. The
                        // rejoin does not depend on it, so nothing is reported.
                        if (!supply || !supply->inGameSupplies) return;
                        // The pointer refers to data inside the reply, so it is good only for as
                        // long as the reply is held.
                        if (ZuSupplyService* supplies = ZuSupplyService::Instance())
                            supplies->SetSupplySchedule(&*supply->inGameSupplies);
                    });
            // The scene change has only been requested at this point, so the delayed start is left
            // to a routine that waits for the battle scene. A battle marked startInstant has no
            // such wait.
            if (!reply->startInstant) StartRoutine(OnIngameSceneWadLoaded(reply->startAfterWaiting),
                                                   "OnIngameSceneWadLoaded");
        }
    } else if (SceneLoaded(ZuE_GAMESCENE_TYPE::Observer)) {
        // The first argument says whether a battle scene is up. An observer passes false, which
        // ends the work once the reconnect flag is cleared.
        SendRejoinReady(false, reply);
    } else if (SceneLoaded(ZuE_GAMESCENE_TYPE::Ingame)) {
        SendRejoinReady(true, reply);
    } else if (!SceneLoaded(ZuE_GAMESCENE_TYPE::StartScene)) {
        // A lobby screen is up: the battle can only be entered from the title.
        if (dw::IMessageBox* box = MessageBox())
            box->ShowMessageFromGameText("이미 방이 시작되었습니다.\\n접속을 위해 타이틀로 돌아갑니다.", "알림",
                                         ZuE_MESSAGE_BOX_TYPE::ERROR_OK, ToStartScene);
        // Leaves without the notification below, since no battle is entered from here. With the
        // start scene loaded and isfromTitle false, no branch applies and the notification does go
        // out.
        return;
    }
    Notification(static_cast<PlayMode>(reply->mode), reply->isObserverMode);
}

// Last step of a rejoin whose scene is already loaded. The reconnect counts as finished only when
// this request succeeds. The reply is captured as a shared pointer because its start time is
// needed after the server has answered.
void Ingame_Socket::SendRejoinReady(bool battleScene, const std::shared_ptr<MyInfoData>& reply) {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    const pf::Ref<Ingame_Socket> self(this);
    client->Ready([self, battleScene, reply](const std::shared_ptr<IngameRequest>& request,
                                             std::shared_ptr<ReadyResult> result) {
        Ingame_Socket* facade = self.Get();
        if (!facade) return;
        if (!result) {
            // A failed ready would leave the reconnect flag set for good: the
            // watch and every later reconnect would refuse. The cycle takes
            // it as a failed attempt instead.
            IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), "Ready");
            facade->RejoinFailed("the ready request failed");
            return;
        }
        ZuLogger::Log("Was Started");
        // The flag is cleared on the client that is current now, which need not be the one the
        // request went out on. It comes before the observer's return, so both kinds of rejoin end
        // the cycle.
        if (IngameClient* live = facade->ingameClientComp()) live->isReconnecting = false;
        if (!battleScene) return;

        IntroEffect* intro = IntroEffect::Instance();
        // wasStarted separates two cases. If the battle is running, the status goes to Idle, the
        // UI is restarted and an unfinished intro is cleared away. If not, the intro is told to
        // wait for the other players.
        if (result->wasStarted) {
            if (Ingame* session = Ingame::inst(); session && session->game)
                session->game->gameStatus = GameContext::IngameStatus::Idle;
            facade->RestartUI();
            if (intro && !intro->isEnd()) intro->Clear(true);
        } else if (intro) {
            intro->WaitOtherPlayers();
        } else {
            ZuLogger::Log("[rejoi] was not started : introEffect is null");
        }
        // Applies whether or not the battle had started. The scene is known to be loaded, so the
        // HUD is called directly, without the routine used on the way from the title.
        if (!reply->startInstant)
            if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->WaitForDelayedStart(reply->startAfterWaiting);
    });
}

// Polls once per frame until the battle scene is the active one, with no time limit of its own.
// The end time is taken by value, so it lives in the coroutine and outlasts the caller's reply.
pf::Routine Ingame_Socket::OnIngameSceneWadLoaded(pf::DateTime endTime) {
    const int battleScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
    for (;;) {
        const pf::Scene* active = pf::SceneManager::GetActiveScene();
        // The enum value doubles as the scene's build index, so the two numberings have to stay in
        // step. No active scene counts as not loaded yet.
        if (active && active->BuildIndex() == battleScene) break;
        // Hands the frame back to the engine. Without it the loop would spin and the scene it
        // waits for could never become active.
        co_await pf::NextFrame{};
    }
    // Looked up only after the wait, so the HUD found is the one that exists once the battle scene
    // is active.
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->WaitForDelayedStart(endTime);
}

// --- Leaving ---

void Ingame_Socket::LeftRoom(bool isWaitRoom) {
    // The client's state picks the way out. Connected asks the server first and leaves the rest to
    // OnLeftRoomReply. Closed, or no client at all, drops the socket. Any other state goes
    // straight to the lobby scene without sending a request.
    IngameClient* client = ingameClientComp();
    ZuGameManager& game = ZuGameManager::Instance();
    // Without a client there is nothing to leave through: as a closed one.
    const IngameClientStates state = client ? client->State() : IngameClientStates::Closed;
    if (state == IngameClientStates::Connected) {
        const pf::Ref<Ingame_Socket> self(this);
        // isWaitRoom is used twice: the request carries it, and the capture keeps it for choosing
        // the screen after the reply. Of the result only its presence matters, so it is reduced to
        // a bool.
        client->LeftRoom(
            [self, isWaitRoom](const std::shared_ptr<IngameRequest>& request, std::shared_ptr<pf::JsonValue> result) {
                if (Ingame_Socket* facade = self.Get()) facade->OnLeftRoomReply(request, result != nullptr, isWaitRoom);
            },
            isWaitRoom);
        return;
    }
    if (state == IngameClientStates::Closed) {
        DestroySocket(1.0f);
        // The player is already where leaving would lead, so the lobby scene is not loaded a
        // second time.
        if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) return;
    }
    game.ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
}

// On failure the player is told and sent to the start scene, and the socket is not torn down by
// this method. On success the socket goes first, then the screen is chosen by where the player
// stands.
void Ingame_Socket::OnLeftRoomReply(const std::shared_ptr<IngameRequest>& request, bool success, bool isWaitRoom) {
    if (!success) {
        if (IngameUIManager* manager = IngameUIManager::Instance()) manager->CloseLoading();
        if (dw::IMessageBox* box = MessageBox())
            box->ShowMessageFromGameText("방을 나가던중 에러가 발생했습니다", "나가기 실패",
                                         ZuE_MESSAGE_BOX_TYPE::ERROR_OK, ToStartScene);
        IngameRequestFailed::DebugIngameRequestFailed(this, request.get(), "SendLeftRoom");
        return;
    }
    DestroySocket(1.0f);
    CloseSocket();
    ZuGameManager& game = ZuGameManager::Instance();
    if (!game.IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) {
        // Outside the lobby scene, a result screen that notes a server close leads to the start
        // scene. Without that note, or without a result screen, the lobby scene follows.
        const Ingame_Result* result = Ingame_Result::inst();
        game.ChangeScene(result && result->GetServerClose() ? ZuE_GAMESCENE_TYPE::StartScene
                                                            : ZuE_GAMESCENE_TYPE::LobbyScene);
        return;
    }
    ZuUIManager& ui = ZuUIManager::Instance();
    // The lobby scene is already loaded, so only the UI screen changes. From a waiting room it
    // steps back to the previous screen and asks for the user status; otherwise it opens the lobby
    // screen.
    if (isWaitRoom) {
        if (const auto& clear = Actions().scenarioLoaderClear) clear();
        ui.MovePrevScene();
        ZuNetworkManager::Instance().CheckingUserStatus();
    } else {
        ui.ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    }
    // The waiting room outlives the visit, so its status is reset here; otherwise it would keep
    // the one set on entering.
    if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) room->SetStatus(dw::BattleWaitingRoom::State::NONE);
    if (auto* loading = ui.p_loading<dw::ILoadingOverlay>()) loading->Show(false, LoadingCloseTime);
}

// Leaves as from a waiting room. LeftRoom does not wait for the server's reply, so the notice does
// not depend on it, and its empty callback means closing the box triggers nothing further.
void Ingame_Socket::UserBaned() {
    LeftRoom(true);
    if (dw::IMessageBox* box = MessageBox())
        box->ShowMessageFromGameText("방장이 강퇴했거나 방장이 방에서 나갔습니다.", "알림", ZuE_MESSAGE_BOX_TYPE::OK,
                                     {});
}

// --- Giving up and the exits ---

void Ingame_Socket::ExitGame(const DeadReasonResult& deadReasonResult, Callback callback) {
    // Done before the client is checked, so the search collider goes off even when the exit
    // request cannot be sent.
    if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ActiveSearchCollider(false);
    IngameClient* client = ingameClientComp();
    if (!client) {
        ZuLogger::LogError("[Ingame_Socket.ExitGame] ExitGame failed: no battle client");
        return;
    }
    const pf::Ref<Ingame_Socket> self(this);
    // The reason is captured as a copy, because the parameter is a reference and the defeat effect
    // needs it only when the reply comes in.
    client->GameExit([self, deadReasonResult, callback = std::move(callback)](
                         const std::shared_ptr<IngameRequest>& request, std::shared_ptr<pf::JsonValue> result) {
        Ingame_Socket* facade = self.Get();
        if (!facade) return;
        // Neither the defeat effect nor the callback runs on a failed exit, and the mode status
        // stays as it was.
        if (!result) {
            IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), "ExitGame");
            return;
        }
        ZuLogger::Log("[ExitRoom SUCCESS]");
        // A rest still going on is ended and the main collider closed before the defeat effect
        // comes up.
        if (CastingUI* casting = CastingUI::Instance(); casting && casting->GetRestStatus(false))
            casting->OnEventEndRest();
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
        GameOverEffect::ShowDefeat(deadReasonResult);
        facade->SetStartAtLobby(false);
        // Set before the callback, so the callback already finds the mode at PLAYEND.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
        if (callback) callback();
    });
}

// The observer sends the same exit request as a player, but a success only sets the mode status
// and runs the callback: there is no defeat to show. Failures are reported under the same tag as
// ExitGame.
void Ingame_Socket::ExitObserver(Callback callback) {
    IngameClient* client = ingameClientComp();
    if (!client) {
        // Nothing to send the request on: it fails as a send without a client
        // would.
        ZuLogger::LogError("[Ingame_Socket.ExitObserver] ExitGame failed: no battle client");
        return;
    }
    client->GameExit(Answer(pf::Ref<Ingame_Socket>(this), "ExitGame", [callback = std::move(callback)] {
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
        if (callback) callback();
    }));
}

// Leaving a scenario takes two requests in sequence: the game exit here, then LeftScenarioRoom.
// The second is sent only when the first succeeds.
void Ingame_Socket::ExitScenarioGame() {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    const pf::Ref<Ingame_Socket> self(this);
    client->GameExit(Answer(self, "ExitScenarioGame", [self] {
        if (Ingame_Socket* facade = self.Get()) facade->LeftScenarioRoom();
    }));
}

// Second half of ExitScenarioGame. It does not go through OnLeftRoomReply, so no scene is changed
// here; the defeat effect takes over once the socket is closed.
void Ingame_Socket::LeftScenarioRoom() {
    IngameClient* client = ingameClientComp();
    if (!client) return;
    const pf::Ref<Ingame_Socket> self(this);
    client->LeftRoom(Answer(self, "LeftScenarioRoom",
                            [self] {
                                if (Ingame_Socket* facade = self.Get()) facade->CloseSocket();
                                // Not tied to the facade: GameLose runs even if the facade is gone
                                // by the time the reply arrives.
                                if (GameOverEffect* defeat = GameOverEffect::inst()) defeat->GameLose();
                            }),
                     false);
}

// --- The short session requests ---

void Ingame_Socket::UpdateTeamStatus() {
    // No callback is given, so a success has no effect here and only a failure is reported.
    ZuLogger::Log("[Ingame_Socket.UpdateTeamStatus]");
    if (IngameClient* client = ingameClientComp())
        client->UpdateTeamStatus(Answer(pf::Ref<Ingame_Socket>(this), "updateTeamStatus"));
}

// The callback runs only on a successful reply. Without a client nothing is sent and the callback
// is dropped, so a caller must not count on hearing back. The same holds for Ready2Find, UseSiren
// and SaveTutorialStep.
void Ingame_Socket::ReviveTeamPlayerProgress(int userNumber, int progress, Callback callback) {
    if (IngameClient* client = ingameClientComp())
        client->ReviveTeamProgress(userNumber, progress,
                                   Answer(pf::Ref<Ingame_Socket>(this), "reviveTeamPlayerProgress", std::move(callback)));
}

// The two callbacks have different promises. settled runs with no client, on a failed reply and on
// a good one, so a caller can use it to end its waiting state. callback runs only with a result.
void Ingame_Socket::RequestObserverLog(std::function<void(std::shared_ptr<ObserverActionResult>)> callback,
                                       std::function<void()> settled) {
    IngameClient* client = ingameClientComp();
    if (!client) {
        if (settled) settled();
        return;
    }
    client->RequestObserverLog([callback = std::move(callback), settled = std::move(settled)](
                                   const std::shared_ptr<IngameRequest>&, std::shared_ptr<ObserverActionResult> result) {
        // Comes before the result is looked at, so the caller's waiting state is over before
        // callback runs and a new request can be made from inside it.
        if (settled) settled();
        if (!result) {
            ZuLogger::LogError("[RequestObserverLog] Result is null");
            return;
        }
        if (callback) callback(std::move(result));
    });
}

// Sends the number on as it is; a failure is reported under this method's name through Answer.
void Ingame_Socket::Ready2Find(std::int64_t aiUserNum, Callback callback) {
    if (IngameClient* client = ingameClientComp())
        client->Ready2Find(aiUserNum, Answer(pf::Ref<Ingame_Socket>(this), "Ready2Find", std::move(callback)));
}

void Ingame_Socket::UseSiren(std::int64_t aiUserNum, Callback callback) {
    if (IngameClient* client = ingameClientComp())
        client->UseSiren(aiUserNum, Answer(pf::Ref<Ingame_Socket>(this), "UseSiren", std::move(callback)));
}

// Both numbers go to the server unchecked by the facade, and nothing is kept locally. The callback
// is the caller's only sign that the step was saved.
void Ingame_Socket::SaveTutorialStep(int tutorialNum, int tutorialStep, Callback callback) {
    if (IngameClient* client = ingameClientComp())
        client->SaveTutorialStep(tutorialNum, tutorialStep,
                                 Answer(pf::Ref<Ingame_Socket>(this), "SaveTutorialStep", std::move(callback)));
}

// The plain ready request, outside a rejoin. Unlike SendRejoinReady it leaves the reconnect flag,
// the intro and the HUD alone and just hands wasStarted to the caller.
void Ingame_Socket::Ready(std::function<void(bool wasStarted)> callback) {
    ZuLogger::Debug("send Ready");
    IngameClient* client = ingameClientComp();
    if (!client) return;
    const pf::Ref<Ingame_Socket> self(this);
    client->Ready([self, callback = std::move(callback)](const std::shared_ptr<IngameRequest>& request,
                                                          std::shared_ptr<ReadyResult> result) {
        Ingame_Socket* facade = self.Get();
        // With the facade gone the callback is dropped even on success, which differs from the
        // requests that go through Answer.
        if (!facade) return;
        if (!result) {
            IngameRequestFailed::DebugIngameRequestFailed(facade, request.get(), "Ready");
            return;
        }
        if (callback) callback(result->wasStarted);
    });
}
