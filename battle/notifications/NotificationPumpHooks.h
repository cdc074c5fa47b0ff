#pragma once
// What the notification pump reaches above the battle connection: the held
// queue of "Dead" and "Win" (the battle session's NotificationsQueueMananger).
// Filled by the session's registration; empty, the pump delivers them at once.
#include <functional>
#include <string>

#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
}

// One notification handed to the held queue.
struct HeldNotification {
    pf::Ref<pf::SceneObject> target; // the socket object whose components answer it
    std::string method;              // the handler name, "Dead" or "Win"
    std::string param;               // the param as JSON text; empty for none
};

namespace dw {

struct NotificationPumpHooks {
    // NotificationsQueueMananger.EnqueueNoti: holds it or delivers it at once.
    std::function<void(HeldNotification)> enqueueHeld;

    static NotificationPumpHooks& Get();
};

} // namespace dw
