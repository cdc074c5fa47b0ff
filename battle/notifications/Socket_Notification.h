#pragma once
// The base notification receiver: a component of the battle socket object
// that drains the battle client's queue once a frame and delivers each
// notification by handler name to the socket object's answering components
// (NotificationDelivery.h). "Dead" and "Win" go to the held queue instead
// (NotificationsQueueMananger), which delivers them at once unless a search
// or a fight is on screen.
//
// The solo, team and observer receivers derive from it, each answering
// through its own notification table and deciding its params
// (DeserializeParam).
//
// Decided:
// - A notification that fails (its param, the hand-over, any handler) is
//   logged at debug level and the frame goes on with the next one.
#include <cstddef>
#include <string>

#include "battle/connection/client/IngameClientReceiver.h"
#include "battle/notifications/NotificationDelivery.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class IngameClient;
struct WebSocketMessage;

// What the facade holds of its receiver; the client reaches it for the
// released socket's queue when no facade is there.
class ISocketNotification : public dw::IngameClientReceiver {
public:
    // Delivers one notification at once by name, never through the held queue.
    void EndSocketMessage(const WebSocketMessage& webSocketMsg) override = 0;
    // The pump routine, to be started on a component of the socket object.
    virtual pf::Routine Notification() = 0;
};

class Socket_Notification : public pf::ScriptBehaviour, public ISocketNotification, public NotificationAnswerer {
public:
    // Looks up the battle client of the same object; a derived receiver that
    // overrides Awake calls this first.
    void Awake() override;

    void EndSocketMessage(const WebSocketMessage& webSocketMsg) override;
    // First run: a client that is not Connected logs "[Notification] Invalid
    // statement :" and the state's name, and the routine ends. Every frame:
    // ends when this receiver or the client is gone or the client is Closed;
    // else delivers everything queued (DeliverQueued).
    pf::Routine Notification() override;

    // The param a notification carries to its handler, as JSON text (empty:
    // none). The base carries none; a receiver decides by the method.
    virtual std::string DeserializeParam(const WebSocketMessage& webSocketMsg);
    // The base answers no name.
    bool AnswerNotification(std::string_view handlerName, std::string_view paramJson) override;

    // One pump frame: takes every notification queued at the client, oldest
    // first, and hands each to the held queue or delivers it by name; the
    // count taken. Without a client: 0.
    std::size_t DeliverQueued();

    // The "prm" of the message's text as JSON text; empty when the message
    // has none (or null), or when its text does not parse (logged with
    // ZuLogger::LogException). A decoded message gives what its decode took
    // out; one made otherwise has its text read here.
    static std::string GetNotificationParam(const WebSocketMessage& webSocketMsg);

    IngameClient* IngameClientComp() const { return ingameClientComp.Get(); }

protected:
    pf::Ref<IngameClient> ingameClientComp;

private:
    void Deliver(const WebSocketMessage& webSocketMsg);
};
