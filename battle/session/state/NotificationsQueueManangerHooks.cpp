/*
 * Gives access to the shared hooks object, fetched through ResetWithEngineInstance on each call.
 */
#include "battle/session/state/NotificationsQueueManangerHooks.h"

#include "core/app/EngineReset.h"

dw::NotificationsQueueManangerHooks& dw::NotificationsQueueManangerHooks::Get() {
    return dw::ResetWithEngineInstance<NotificationsQueueManangerHooks>();
}
