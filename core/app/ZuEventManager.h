#pragma once
// The expedition's queued event bus: producers register messages, each for
// one receiver (by object id) or for every receiver (id 0), optionally
// delayed; the owner calls Dispatch on its fixed-step tick and every message
// whose time has come reaches the receivers' OnEvent inside that call.
// Nothing is delivered during Regist. Main thread only, no locks: a producer
// on another thread hands its message to the main thread first.
//
// Dispatch looks at as many messages as were queued when it began, once each
// from the head: a due one is delivered, one not yet due goes back to the
// tail. Messages registered during the pass (by receivers, say) wait for the
// next Dispatch. A delivery that raises is logged (exception level) and ends
// the pass at once: that message is dropped, the ones not yet looked at stay
// queued in their order. A Dispatch called from inside a delivery runs its
// own pass over what is queued then; the outer pass stops early when the
// queue runs dry.
//
// A broadcast walks the live receiver list: a handler that adds or removes a
// receiver makes the walk raise at its next step, which ends the delivery
// (later receivers miss the message) and the pass. A message to one id first
// collects the receivers carrying that id, so changes of the list made by
// their handlers do not touch that delivery.
//
// Decided:
// - Receivers are held by plain pointer: the bus owns none of them, and each
//   removes itself (RemoveReceiver or RemoveAll of its id) before it goes.
// - A message is due when delayTime has passed since eventTime. The bus
//   measures that on the engine's monotonic clock from the moment it queues
//   the message (less whatever age eventTime already gave it on the local
//   clock), so setting the device clock back while messages wait cannot hold
//   a battle still. A message never queued falls back to the local clock.
//   Both are computed in ticks, so a delay that would carry the due time past
//   the calendar's end never becomes due instead of raising.
// - The lines with placeholders ("Could not found receiver. ObjId : {0}",
//   "Already contained receiver. ...") go to the formatted logger forms,
//   which keep nothing; the plain "IEventReceiver is null." error and the
//   exception of a failed delivery are kept.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/lib/Box.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/VersionedList.h"

namespace Duskwarden::Event {

// One event, copied at every hand-over.
struct ZuEventMessage {
    std::int32_t eventId = 0;    // what happened; the producer gives the numbers their meaning
    std::int32_t senderId = 0;   // object id of the sender
    std::int32_t receiverId = 0; // object id of the one receiver; 0 is every receiver
    pf::DateTime eventTime;      // when it was registered (or what the producer gave)
    pf::TimeSpan delayTime;      // due this long after eventTime; zero is at once
    std::vector<pf::Box> param;  // the producer's arguments, handed through untouched (absent reads as empty)
    // Monotonic tick at which a queued message falls due; set by the bus.
    std::optional<std::int64_t> dueRealtimeTicks;

    // delayTime has passed since eventTime (see the header's note).
    bool IsExpiredDelayTime() const;
    // "[EventMessage] eventId:{0}, senderId:{1}, receiverId:{2}, eventTime:{3}, delayTime:{4}"
    // in the device culture.
    std::string ToString() const;
};

// What a receiver logs for an event it does not handle: the warning
// "Not defined event." above the message's text.
void LogNotDefinedEvent(const ZuEventMessage& message);

class IObjectId {
public:
    virtual ~IObjectId() = default;
    virtual std::int32_t objId() const = 0;
};

class IEventReceiver : public IObjectId {
public:
    virtual void OnEvent(ZuEventMessage eventMessage) = 0;
};

class ZuEventManager {
public:
    // eventTime = now, zero delay.
    void Regist(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId, std::vector<pf::Box> param = {});
    // eventTime = now.
    void Regist(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId, pf::TimeSpan delayTime,
                std::vector<pf::Box> param = {});
    void Regist(std::int32_t eventId, std::int32_t senderId, std::int32_t receiverId, pf::DateTime eventTime,
                pf::TimeSpan delayTime, std::vector<pf::Box> param = {});
    // Appends a copy to the tail; every other form ends here.
    void Regist(const ZuEventMessage& eventMessage);

    // Refuses a null receiver (error "IEventReceiver is null.") and one already
    // in the list (a warning); otherwise appends it.
    void AddReceiver(IEventReceiver* receiver);
    // Its first occurrence.
    void RemoveReceiver(IEventReceiver* receiver);
    // Every receiver whose objId equals the id.
    void RemoveAll(std::int32_t objId);

    void Dispatch();

    std::size_t Count() const { return eventMessages.size(); }
    const std::deque<ZuEventMessage>& EventMessages() const { return eventMessages; }
    const pf::VersionedList<IEventReceiver*>& EventReceivers() const { return eventReceivers; }

private:
    void Deliver(const ZuEventMessage& message);

    std::deque<ZuEventMessage> eventMessages;
    pf::VersionedList<IEventReceiver*> eventReceivers;
};

} // namespace Duskwarden::Event
