#pragma once
// What the battle client asks of a notification receiver on its object when
// no facade is there: a notification still queued as the socket is released,
// delivered at once.
struct WebSocketMessage;

namespace dw {

class IngameClientReceiver {
public:
    virtual ~IngameClientReceiver() = default;
    virtual void EndSocketMessage(const WebSocketMessage& message) = 0;
};

} // namespace dw
