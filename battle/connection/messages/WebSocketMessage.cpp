#include "battle/connection/messages/WebSocketMessage.h"

#include <algorithm>
#include <cstring>

#include "platform/lib/Gzip.h"

namespace {

// "prm" alone, read from the whole text as a raw JSON member.
struct EnvelopeParamText {
    pf::JsonText prm;
};
PF_JSON_FIELDS(EnvelopeParamText, prm);

bool EnvelopeScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t EnvelopeScanSkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && EnvelopeScanSpace(text[at])) ++at;
    return at;
}

// The index just past the string that opens at `at`: its closing quote is
// the first one after an even run of backslashes.
std::size_t EnvelopeScanStringEnd(std::string_view text, std::size_t at) {
    for (++at; at < text.size();) {
        const void* quote = std::memchr(text.data() + at, '"', text.size() - at);
        if (!quote) return text.size();
        const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data());
        std::size_t slashes = 0;
        while (end - slashes > at && text[end - slashes - 1] == '\\') ++slashes;
        if (slashes % 2 == 0) return end + 1;
        at = end + 1;
    }
    return text.size();
}

// Where "prm" stands in an envelope text that has been read whole without a
// fault, so the scan needs no checks of its own: the span of its value as a
// raw JSON member holds it (a container up to the next token, with the space
// before it; any other value as its token). Found: the last "prm", as the
// reading keeps the last of a repeated key; absent: an empty span. False when
// the scan cannot tell, for a top-level key written with an escape.
bool FindEnvelopeParam(std::string_view text, std::string_view& param) {
    param = {};
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::size_t at = EnvelopeScanSkipSpace(text, 0);
    if (at >= text.size() || text[at] != '{') return false;
    at = EnvelopeScanSkipSpace(text, at + 1);
    while (at < text.size() && text[at] == '"') {
        const std::size_t keyEnd = EnvelopeScanStringEnd(text, at);
        const std::string_view key = text.substr(at + 1, keyEnd - at - 2);
        if (key.find('\\') != std::string_view::npos) return false;
        at = EnvelopeScanSkipSpace(text, EnvelopeScanSkipSpace(text, keyEnd) + 1); // past ':'
        const std::size_t valueStart = at;
        std::size_t valueEnd = at;
        if (at < text.size() && (text[at] == '{' || text[at] == '[')) {
            int depth = 0;
            while (at < text.size()) {
                const char c = text[at];
                if (c == '"') {
                    at = EnvelopeScanStringEnd(text, at);
                    continue;
                }
                ++at;
                if (c == '{' || c == '[') {
                    ++depth;
                } else if ((c == '}' || c == ']') && --depth == 0) {
                    break;
                }
            }
            at = EnvelopeScanSkipSpace(text, at);
            valueEnd = at;
        } else if (at < text.size() && text[at] == '"') {
            at = EnvelopeScanStringEnd(text, at);
            valueEnd = at;
            at = EnvelopeScanSkipSpace(text, at);
        } else {
            while (at < text.size() && text[at] != ',' && text[at] != '}' && !EnvelopeScanSpace(text[at])) ++at;
            valueEnd = at;
            at = EnvelopeScanSkipSpace(text, at);
        }
        if (key == "prm") param = text.substr(valueStart, valueEnd - valueStart);
        if (at >= text.size() || text[at] != ',') break;
        at = EnvelopeScanSkipSpace(text, at + 1);
    }
    if (param == "null") param = {};
    return true;
}

// A surrogate escape ("\ud83d"): the raw member's own check of the text and
// the reading of the whole envelope may judge a lone one differently.
bool HasSurrogateEscape(std::string_view text) {
    for (std::size_t at = text.find("\\u"); at != std::string_view::npos; at = text.find("\\u", at + 2)) {
        if (at + 3 >= text.size() || (text[at + 2] != 'd' && text[at + 2] != 'D')) continue;
        const char next = text[at + 3];
        if ((next >= '8' && next <= '9') || (next >= 'a' && next <= 'f') || (next >= 'A' && next <= 'F')) return true;
    }
    return false;
}

} // namespace

WebSocketMessage WebSocketMessage::Decode(std::string_view text) {
    WebSocketMessage message = pf::FromJson<WebSocketMessage>(text);
    // The reading above has walked and checked every value, "prm" too: its
    // text is found by a scan rather than by reading the text again.
    std::string_view found;
    if (FindEnvelopeParam(text, found) && !HasSurrogateEscape(found)) {
        message.paramAt = found.empty() ? 0 : static_cast<std::size_t>(found.data() - text.data());
        message.paramSize = found.size();
    } else {
        try {
            message.paramApart = pf::FromJson<EnvelopeParamText>(text).prm.text;
        } catch (const std::exception&) {
            message.paramError = std::current_exception();
        }
    }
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
