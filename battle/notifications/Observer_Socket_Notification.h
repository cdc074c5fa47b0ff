#pragma once
// The notification receiver of a player who watches a custom room's match.
// The watcher does not play: the match itself is followed from the observer
// log that the spectator view polls. Of the room's notifications this
// receiver answers the start of the watch, the countdown, the waiting room's
// users and chat and server errors; deaths, hacking and shutdowns change
// nothing for a watcher.
//
// Decided:
// - Only the names of its own list carry a param. Every other name is
//   delivered without one and logs nothing here, so a solo handler of that
//   name meets no param and changes nothing beyond its own missing-param line.
// - Chat and departures change the waiting room only; nothing shows of them
//   during the watched match.
#include <string>
#include <string_view>

#include "battle/notifications/Ingame_Socket_Notification.h"

class Observer_Socket_Notification : public Ingame_Socket_Notification {
public:
    static const NotificationTable<Observer_Socket_Notification>& ObserverTable();
    // The names whose param this receiver decodes.
    static bool IsObserverName(std::string_view method);

    std::string DeserializeParam(const WebSocketMessage& webSocketMsg) override;
    bool AnswerNotification(std::string_view handlerName, std::string_view paramJson) override;

    // The watched match starts or is rejoined: the spectator takes the data,
    // then the waiting room counts down or the observer scene loads.
    void StartObserve(const Duskwarden::Model::MyInfoData* data);
    // The spectator's countdown starts; the notice carries no param here.
    void ReadyGame(const Duskwarden::Model::StartWaitngTime* time) override;
    void UserLeft(const Duskwarden::Model::ChangeCharacter* user) override;
    void UserChat(const Duskwarden::Model::ChatModel* chat) override;
    // Nothing for a watcher.
    void Dead(const Duskwarden::Model::DeathInfoClass* info) override;
    void Hacked(const Duskwarden::Model::RestrictFieldInfo* info);
    void SystemShutdown(const Duskwarden::Model::SystemShutDownInfo* info);
};
