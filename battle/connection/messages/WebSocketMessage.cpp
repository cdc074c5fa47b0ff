#include "battle/connection/messages/WebSocketMessage.h"

#include <algorithm>

#include "platform/lib/Gzip.h"

namespace {

// The envelope with "prm" as a span of its text.
struct EnvelopeWithParam : WebSocketMessage {
    pf::JsonSpan prm;
};
PF_JSON_FIELDS(EnvelopeWithParam, PF_JSON_BASE(WebSocketMessage), prm);

} // namespace

WebSocketMessage WebSocketMessage::Decode(std::string_view text) {
    // One reading checks every value, "prm" too, and finds where "prm" stands
    // (the last one, as a repeated key keeps its last value).
    EnvelopeWithParam read = pf::FromJson<EnvelopeWithParam>(text);
    WebSocketMessage message = std::move(static_cast<WebSocketMessage&>(read));
    const std::size_t bom = text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    message.paramAt = read.prm.size == 0 ? 0 : bom + read.prm.at;
    message.paramSize = read.prm.size;
    message.paramRead = true;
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
