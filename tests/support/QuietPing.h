#pragma once
#include <memory>
#include <string>

#include "battle/connection/client/OvikPingChecker.h"

namespace dwtest {

// Tests against the battle peer count its requests: the ping check answers at
// once so that no echo traffic reaches the peer.
inline void AnswerPingsAtOnce() {
    class NoEcho : public OvikPingChecker::Echo {
    public:
        bool isDone() override { return true; }
        int time() const override { return -1; }
    };
    OvikPingChecker::SetEchoSender([](const std::string&) { return std::make_unique<NoEcho>(); });
}

} // namespace dwtest
