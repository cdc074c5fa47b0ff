/*
 * Logs the new value of the map-moving flag, then stores it, even when unchanged.
 */
#include "battle/connection/facade/Ingame_Socket.h"

#include "core/log/ZuLogger.h"
#include "platform/lib/Format.h"

void Ingame_Socket::SetMovingMap(bool moving) {
    ZuLogger::Log(pf::Format("[Ingame_Socket.SetMovingMap] flag = {0}", moving));
    isMovingMap = moving;
}
