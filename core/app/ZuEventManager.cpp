#include "core/app/ZuEventManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Event {

bool ZuEventMessage::IsExpiredDelayTime() const {
    // Both tick counts lie in [0, DateTime::MaxTicks], so their difference
    // cannot overflow, while eventTime + delayTime could.
    const std::int64_t elapsed = pf::DateTime::Now().Ticks() - eventTime.Ticks();
    return elapsed >= delayTime.Ticks();
}

std::string ZuEventMessage::ToString() const {
    return pf::Format(pf::Culture::Current(),
                      "[EventMessage] eventId:{0}, senderId:{1}, receiverId:{2}, eventTime:{3}, delayTime:{4}", eventId,
                      senderId, receiverId, eventTime, delayTime);
}

void ZuEventManager::Regist(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                            std::vector<pf::Box> param) {
    Regist(eventId, senderId, receiverId, pf::DateTime::Now(), pf::TimeSpan::Zero, std::move(param));
}

void ZuEventManager::Regist(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                            pf::TimeSpan delayTime, std::vector<pf::Box> param) {
    Regist(eventId, senderId, receiverId, pf::DateTime::Now(), delayTime, std::move(param));
}

void ZuEventManager::Regist(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId,
                            pf::DateTime eventTime, pf::TimeSpan delayTime, std::vector<pf::Box> param) {
    ZuEventMessage message;
    message.eventId = eventId;
    message.senderId = senderId;
    message.receiverId = receiverId;
    message.eventTime = eventTime;
    message.delayTime = delayTime;
    message.param = std::move(param);
    Regist(message);
}

void ZuEventManager::Regist(const ZuEventMessage& eventMessage) { eventMessages.push_back(eventMessage); }

void ZuEventManager::AddReceiver(IEventReceiver* receiver) {
    if (receiver == nullptr) {
        ZuLogger::LogError("IEventReceiver is null.");
        return;
    }
    if (eventReceivers.Contains(receiver)) {
        ZuLogger::LogWarning("Already contained receiver. [ Name: {0}, ID : {1} ]", "IEventReceiver",
                             receiver->objId());
        return;
    }
    eventReceivers.Add(receiver);
}

void ZuEventManager::RemoveReceiver(IEventReceiver* receiver) { eventReceivers.Remove(receiver); }

void ZuEventManager::RemoveAll(std::int32_t objId) {
    eventReceivers.RemoveAll([objId](IEventReceiver* r) { return r->objId() == objId; });
}

void ZuEventManager::Dispatch() {
    const std::size_t n = eventMessages.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < n; ++i) {
        // A receiver that dispatches from its OnEvent may have emptied the
        // queue under this pass.
        if (eventMessages.empty()) return;
        ZuEventMessage message = std::move(eventMessages.front());
        eventMessages.pop_front();
        if (!message.IsExpiredDelayTime()) {
            eventMessages.push_back(std::move(message));
            continue;
        }
        try {
            Deliver(message);
        } catch (const std::exception& error) {
            ZuLogger::LogException(error);
            return;
        } catch (...) {
            ZuLogger::LogException(pf::Exception("[ZuEventManager.Dispatch] a receiver raised a non-standard error"));
            return;
        }
    }
}

void ZuEventManager::Deliver(const ZuEventMessage& message) {
    if (message.receiverId == 0) {
        // The live list: a change made by a handler raises at the next step.
        for (IEventReceiver* receiver : eventReceivers) receiver->OnEvent(message);
        return;
    }
    std::vector<IEventReceiver*> targets;
    for (IEventReceiver* receiver : eventReceivers.Items())
        if (receiver->objId() == message.receiverId) targets.push_back(receiver);
    if (targets.empty()) {
        ZuLogger::LogError("Could not found receiver. ObjId : {0}", message.receiverId);
        return;
    }
    for (IEventReceiver* receiver : targets) receiver->OnEvent(message);
}

} // namespace Duskwarden::Event
