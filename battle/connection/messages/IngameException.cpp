/*
 * Turns a reply into an exception and logs it in this constructor, so copies made when it is
 * stored or rethrown log nothing more.
 */
#include "battle/connection/messages/IngameException.h"

#include <string>

#include "battle/connection/records/BattleActionErrorType.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "core/log/ZuLogger.h"

IngameException::IngameException(const WebSocketMessage& reply)
    : pf::Exception(reply.msg), Code(reply.code), ErrorType(static_cast<BattleActionErrorType>(reply.code)) {
    ZuLogger::LogError("[ERROR] " + std::to_string(Code) + " || " + BattleActionErrorName(Code));
}
