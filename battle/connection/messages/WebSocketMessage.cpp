#include "battle/connection/messages/WebSocketMessage.h"

#include <algorithm>

#include "platform/lib/Gzip.h"

WebSocketMessage WebSocketMessage::Decode(std::string_view text) {
    WebSocketMessage message = pf::FromJson<WebSocketMessage>(text);
    message.json = std::string(text);
    return message;
}

std::string WebSocketMessage::Inflate(std::string_view frame, std::size_t maxBytes) {
    // Read in socket-sized chunks, so the cap stops a bomb before it grows.
    constexpr std::size_t Chunk = 8192;
    pf::GzipInflater inflater;
    inflater.SetOutputLimit(maxBytes);
    std::string text;
    std::size_t at = 0;
    while (at < frame.size()) {
        const std::size_t size = std::min(Chunk, frame.size() - at);
        const pf::GzipInflater::Step step = inflater.Feed(frame.substr(at, size), text);
        at += step.consumed;
        if (step.consumed == 0 && !step.memberEnded) break;
    }
    inflater.Finish();
    return text;
}
