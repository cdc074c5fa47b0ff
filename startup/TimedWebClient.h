#pragma once
// The platform's blocking web client with a time limit on each request it
// makes: the IP locator's one lookup must not hold the start-up longer than
// Timeout. Timeout 0 or below means no limit.
#include <cstdint>

#include "platform/lib/WebClient.h"

class TimedWebClient : public pf::WebClient {
public:
    // Milliseconds.
    std::int32_t Timeout = 10000;

protected:
    void GetWebRequest(pf::HttpRequest& request) override;
};
