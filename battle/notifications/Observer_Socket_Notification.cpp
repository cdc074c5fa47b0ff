/*
 * Answers the battle socket's notifications for a watcher. A table copied from the solo one, with
 * rows added or replaced, picks the handler, while a separate list of method names decides which
 * messages keep their param. The start of a watch hands its data to the spectator hook first and
 * then moves on the matching strip, the waiting room or the scene. The remaining handlers touch
 * the waiting room, call a hook or do nothing.
 */
#include "battle/notifications/Observer_Socket_Notification.h"

#include <memory>

#include "battle/facade/BattleTutorial.h"
#include "battle/facade/BattleWaitingRoom.h"
#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuGameManager.h"
#include "core/log/EventLogger.h"
#include "core/log/ZuLogger.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/BattleNotifications.h"
#include "data/model/FightRecords.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/RoomResults.h"
#include "data/player/ZuPlayerInfo.h"

using namespace Duskwarden::Model;
using dw::Ask;
using dw::Call;
using WaitState = dw::IGameWaitingScreen::ZuE_STATE;

namespace {

// Spelled as the message's method, before the first letter is upper-cased, because
// DeserializeParam tests the raw method. A name here keeps its param even without a row in this
// class: "userJoin" falls to whatever the solo table holds.
constexpr std::string_view ObserverNames[] = {"startObserve", "exception", "systemShutdown", "userChat", "userJoin",
                                              "userLeft", "dead", "hacked"};

bool ObserverSocketNotificationInLobby() { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); }

PlayMode ObserverSocketNotificationPlayerPlayMode() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_PlayMode : PlayMode::NONE;
}

// The modes in which the observer's room start locks the room's buttons.
bool LocksRoomButtons(PlayMode mode) {
    return mode == PlayMode::HIDDEN || mode == PlayMode::AI || mode == PlayMode::TEAM_PRIVATE ||
           mode == PlayMode::TUTORIAL;
}

} // namespace

const NotificationTable<Observer_Socket_Notification>& Observer_Socket_Notification::ObserverTable() {
    using R = Observer_Socket_Notification;
    static const NotificationTable<R> table = [] {
        // The solo rows are copied first, so that each On below overwrites the row of the same
        // name.
        NotificationTable<R> t(Ingame_Socket_Notification::SoloTable());
        t.On("StartObserve", &R::StartObserve)
            .On("ReadyGame", &R::ReadyGame)
            .On("UserLeft", &R::UserLeft)
            .On("UserChat", &R::UserChat)
            .On("Dead", &R::Dead)
            .On("Hacked", &R::Hacked)
            .On("SystemShutdown", &R::SystemShutdown);
        return t;
    }();
    return table;
}

bool Observer_Socket_Notification::IsObserverName(std::string_view method) {
    for (std::string_view name : ObserverNames)
        if (name == method) return true;
    return false;
}

std::string Observer_Socket_Notification::DeserializeParam(const WebSocketMessage& webSocketMsg) {
    // An empty text reaches the handler as a null record: "readyGame" is not listed, so ReadyGame
    // is called with null and ignores it.
    return IsObserverName(webSocketMsg.method) ? GetNotificationParam(webSocketMsg) : std::string();
}

bool Observer_Socket_Notification::AnswerNotification(std::string_view handlerName, std::string_view paramJson) {
    return ObserverTable().Deliver(*this, handlerName, paramJson);
}

void Observer_Socket_Notification::StartObserve(const MyInfoData* data) {
    if (!data) {
        ZuLogger::LogError("[StartObserve] ObserveInfoData is null");
        return;
    }
    ZuGameManager& game = ZuGameManager::Instance();
    const auto& hooks = dw::IngameSocketHooks::Get();
    // Outside the Ingame scene the player's own mode is logged; inside it the spectator's is, and
    // nothing is logged when the hook yields no mode.
    if (!game.IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame))
        EventLogger::Instance().LogBattleStart(static_cast<int>(ObserverSocketNotificationPlayerPlayMode()), true);
    else if (const std::optional<int> mode = Ask(hooks.spectatorPlayMode, std::optional<int>()))
        EventLogger::Instance().LogBattleStart(*mode, true);

    // The decoded record dies when this call ends, so the hook gets its own shared copy. This
    // comes before the early returns below, so each path has handed over the data.
    Call(dw::IngameActionHooks::Get().spectatorUpdate, std::make_shared<MyInfoData>(*data), false);

    dw::BattleMatchingStrip* strip = dw::RoleOf<dw::BattleMatchingStrip>();
    if (strip && strip->Exists()) {
        if (strip->Waiting()) {
            strip->MatchFound();
            return;
        }
        if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) room->SetStatus(WaitState::COUNT_DOWN);
        if (LocksRoomButtons(ObserverSocketNotificationPlayerPlayMode()))
            if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) room->EnableMatchingStart(true);
        return;
    }
    // When the observer scene is already loaded, it is not loaded again.
    if (!game.IsLoadedScene(ZuE_GAMESCENE_TYPE::Observer)) {
        if (auto* tutorial = dw::RoleOf<dw::BattleTutorial>()) tutorial->ClearRunning();
        game.ChangeScene(ZuE_GAMESCENE_TYPE::Observer);
    }
}

void Observer_Socket_Notification::ReadyGame(const StartWaitngTime*) {
    Call(dw::IngameSocketHooks::Get().spectatorLogProcessReadyGame);
}

void Observer_Socket_Notification::UserLeft(const ChangeCharacter* user) {
    if (!user) {
        ZuLogger::LogError("[Ingame_Socket.Notification.UserLeft] result is null");
        return;
    }
    if (!ObserverSocketNotificationInLobby()) return;
    if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) room->LeftUser(*user);
}

void Observer_Socket_Notification::UserChat(const ChatModel* chat) {
    if (!chat) return;
    // Copied because the notice is const and the filter rewrites the message.
    ChatModel line = *chat;
    // A watcher's filter spares no kind of line, emojis included.
    line.message = SwearWordManager::Instance()->CheckAndReplaceChat(line.message);
    if (ObserverSocketNotificationInLobby() && ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_GameWaiting)
        if (auto* room = dw::RoleOf<dw::BattleWaitingRoom>()) room->Chat(line.userNick, line.message);
}

// This and the two empty handlers below still need their rows: they take the place of any solo row
// of that name, and the name counts as answered.
void Observer_Socket_Notification::Dead(const DeathInfoClass*) {}

void Observer_Socket_Notification::Hacked(const RestrictFieldInfo*) {}

void Observer_Socket_Notification::SystemShutdown(const SystemShutDownInfo*) {}
