#pragma once
// The error of a failed battle reply: its code ("cod"), the same number read
// as a battle action error, and the server's text ("msg"). Making one logs
// "[ERROR] <code> || <name of the code>" (the bare number when the code has
// no name).
#include <cstdint>

#include "platform/lib/Exceptions.h"

struct WebSocketMessage;
enum class BattleActionErrorType : std::int32_t;

class IngameException : public pf::Exception {
public:
    explicit IngameException(const WebSocketMessage& reply);

    std::int32_t Code = 0;
    BattleActionErrorType ErrorType{};
};
