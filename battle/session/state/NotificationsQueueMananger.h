#pragma once
// The held queue of "Dead" and "Win": while the battle scene shows a search
// or the fighting of a fight (or a surprise attack), they wait in arrival
// order; the code that ends the search or fight releases them
// (ExecuteNotification), and they are delivered one per fixed-step tick.
// Everywhere else they are delivered at once. One per loaded scene
// (SingletonComponent): a scene change drops it with what it holds.
//
// Decided: draining is its routine running. A delivery that fails (a target
// gone, a failing handler) is logged and the draining goes on with the rest
// still marked as draining, so a release during it starts no second drain
// and the one-per-tick spacing holds.
#include <deque>
#include <string>

#include "core/app/SingletonComponent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf {
class SceneObject;
}

// One notification handed to the held queue.
struct HeldNotification {
    pf::Ref<pf::SceneObject> target; // the socket object whose components answer it
    std::string method;              // the handler name, "Dead" or "Win"
    std::string param;               // the param as JSON text; empty for none
};

class NotificationsQueueMananger : public SingletonComponent<NotificationsQueueMananger> {
public:
    using Model = HeldNotification;

    // Holds the model when the battle scene is loaded and the game status is
    // Searching, or Battle with a surprise attack or the Fighting sequence;
    // else delivers it at once by name to its target (a target gone throws
    // pf::Exception, for the pump to log).
    void EnqueueNoti(Model model);
    // Starts the draining routine unless it is running.
    void ExecuteNotification();
    // The queue holds at least one notification.
    bool IsRemainQue() const { return !notiQue.empty(); }
    bool IsRunningDeque() const { return drain_.IsRunning(); }
    std::size_t HeldCount() const { return notiQue.size(); }
    const std::deque<Model>& Held() const { return notiQue; }

    // The live one, never made here; none when the scene has none.
    static NotificationsQueueMananger* Live();

    // Whether a notification arriving now waits.
    static bool ShouldHold();

private:
    static pf::Routine DequeueNoti(NotificationsQueueMananger* self);

    std::deque<Model> notiQue;
    pf::RoutineHandle drain_;
};
