/*
 * Gives callers one shared hook set, obtained through the engine-instance reset helper.
 */
#include "battle/notifications/NotificationPumpHooks.h"

#include "core/app/EngineReset.h"

dw::NotificationPumpHooks& dw::NotificationPumpHooks::Get() {
    return dw::ResetWithEngineInstance<NotificationPumpHooks>();
}
