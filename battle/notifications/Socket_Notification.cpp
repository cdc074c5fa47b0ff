/*
 * Takes queued messages from the battle client and hands them over by handler name. Awake finds
 * the client, the pump routine calls DeliverQueued once a frame, and each message goes to the held
 * queue or through DeliverNotification, which calls AnswerNotification on the object's components.
 * The param stays JSON text until then.
 */
#include "battle/notifications/Socket_Notification.h"

#include <exception>
#include <memory>
#include <utility>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/notifications/NotificationTable.h"
#include "battle/session/state/NotificationsQueueMananger.h"
#include "core/log/LogThrottle.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"

namespace {

// The notification's param kept as its JSON text, for the handler's row to
// decode into its own record.
struct ParamText {
    pf::JsonText prm;
};
PF_JSON_FIELDS(ParamText, prm);

std::string StateName(IngameClientStates state) { return PfEnumTable(state).ToString(state); }

// Runs while the receiver and its client live and the client is not closed;
// the first run also needs a connected client.
pf::Routine Pump(pf::Ref<Socket_Notification> self, pf::Ref<IngameClient> client) {
    // Tested once, before the first delivery. A missing client skips this branch and ends silently
    // in the loop.
    if (client && client->State() != IngameClientStates::Connected) {
        ZuLogger::Log("[Notification] Invalid statement :" + StateName(client->State()));
        co_return;
    }
    for (;;) {
        // Repeated after every yield, since either object may have gone between frames. A client
        // that is no longer Connected but not yet Closed is still drained.
        if (!self || !client || IngameClientStatesExtensions::IsClosed(client->State())) co_return;
        self->DeliverQueued();
        co_yield nullptr;
    }
}

} // namespace

void Socket_Notification::Awake() { ingameClientComp = pf::Ref<IngameClient>(GetComponent<IngameClient>()); }

std::string Socket_Notification::DeserializeParam(const WebSocketMessage&) { return {}; }

bool Socket_Notification::AnswerNotification(std::string_view, std::string_view) { return false; }

pf::Routine Socket_Notification::Notification() {
    return Pump(pf::Ref<Socket_Notification>(this), ingameClientComp);
}

void Socket_Notification::EndSocketMessage(const WebSocketMessage& webSocketMsg) {
    DeliverNotification(*gameObject(), NotificationHandlerName(webSocketMsg.method), DeserializeParam(webSocketMsg));
}

std::size_t Socket_Notification::DeliverQueued() {
    // A handler may destroy this receiver, so the loop tests local refs and reads no member
    // afterwards.
    const pf::Ref<Socket_Notification> self(this);
    const pf::Ref<IngameClient> client = ingameClientComp;
    std::size_t taken = 0;
    std::shared_ptr<WebSocketMessage> message;
    // A handler may end the receiver or the client (a shutdown, a leave):
    // what is left stays queued for them.
    while (self && client && client->TryGetNextNotification(message)) {
        // Counted before delivery, so a message whose handler throws is counted too.
        ++taken;
        try {
            Deliver(*message);
        } catch (const std::exception& error) {
            ZuLogger::Debug(
                pf::Format("[Notification] {0} failed: {1}", dw::ClipForLog(message->method), error.what()));
        } catch (...) {
            ZuLogger::Debug(pf::Format("[Notification] {0} failed", dw::ClipForLog(message->method)));
        }
    }
    return taken;
}

void Socket_Notification::Deliver(const WebSocketMessage& webSocketMsg) {
    std::string handlerName = NotificationHandlerName(webSocketMsg.method);
    // The execute type is looked up by the upper-cased handler name, not by the raw method.
    if (ingameClientComp && ingameClientComp->GetExecuteType(handlerName) == "Que") {
        HeldNotification held{pf::Ref<pf::SceneObject>(gameObject()), std::move(handlerName),
                              DeserializeParam(webSocketMsg)};
        NotificationsQueueMananger::Instance()->EnqueueNoti(std::move(held));
        return;
    }
    const std::string param = DeserializeParam(webSocketMsg);
    // An exception from one component's handler leaves this call, so the components after it do
    // not get this notification.
    DeliverNotification(*gameObject(), handlerName, param);
}

std::string Socket_Notification::GetNotificationParam(const WebSocketMessage& webSocketMsg) {
    try {
        // A message whose decode already took the param out is not parsed a second time.
        if (webSocketMsg.paramRead) return std::string(webSocketMsg.Param());
        return pf::FromJson<ParamText>(webSocketMsg.json).prm.text;
    } catch (const std::exception& error) {
        ZuLogger::LogException(error);
        return {};
    }
}
