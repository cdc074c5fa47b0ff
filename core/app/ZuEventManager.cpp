#include "core/app/ZuEventManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Time.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Event {

namespace {

// The engine's monotonic clock in 100 ns ticks, rounded so that frame times
// summed in floating point land on the tick they mean.
std::int64_t RealtimeTicks() {
    return std::llround(pf::Time::RealtimeSinceStartupAsDouble() * static_cast<double>(pf::TimeSpan::TicksPerSecond));
}

} // namespace

bool ZuEventMessage::IsExpiredDelayTime() const {
    if (dueRealtimeTicks)
        return RealtimeTicks() >= *dueRealtimeTicks;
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

void LogNotDefinedEvent(const ZuEventMessage& message) {
    ZuLogger::LogWarning("Not defined event.\n[EventMessage]\n" + message.ToString());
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

void ZuEventManager::Regist(const ZuEventMessage& eventMessage) {
    ZuEventMessage& queued = eventMessages.emplace_back(eventMessage);
    // What is left of the delay on the local clock, counted from now on the
    // monotonic one. A delay near the span's end saturates, so such a message
    // is never due rather than due at once.
    const std::int64_t age = pf::DateTime::Now().Ticks() - eventMessage.eventTime.Ticks();
    const auto due = static_cast<__int128>(RealtimeTicks()) + eventMessage.delayTime.Ticks() - age;
    queued.dueRealtimeTicks = static_cast<std::int64_t>(
        std::clamp<__int128>(due, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()));
}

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
