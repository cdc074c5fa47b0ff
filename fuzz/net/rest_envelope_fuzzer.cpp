// A reply body from arbitrary bytes, read as the REST envelope around a
// session record: it either decodes or raises the JSON reader's error; an
// envelope that carries its code writes back to the same envelope, and the
// session inside it gives the same header text (Base64) after a round trip.
#include "net/api/ApiRequestHandler.h"
#include "net/api/ApiResultContainer.h"
#include "net/api/Session.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 8192) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    using Envelope = ApiResultContainer<Session>;
    Envelope envelope;
    try {
        envelope = pf::FromJson<Envelope>(text);
    } catch (const pf::JsonException&) {
        return 0;
    }
    if (!envelope.HasCode()) return 0;
    const std::string written = pf::ToJson(envelope);
    const Envelope again = pf::FromJson<Envelope>(written);
    if (!again.HasCode() || again.code != envelope.code || again.msg != envelope.msg ||
        again.errorAction != envelope.errorAction || again.results.has_value() != envelope.results.has_value())
        __builtin_trap();
    if (pf::ToJson(again) != written) __builtin_trap();
    if (envelope.results) {
        const std::string header = ApiRequestHandler::EncodeSession(pf::ToJson(*envelope.results));
        if (header != ApiRequestHandler::EncodeSession(pf::ToJson(*again.results))) __builtin_trap();
    }
    return 0;
}
