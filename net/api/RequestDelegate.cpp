/*
 * Holds the parts of the request runner that do not depend on the reply's type: the round-trip
 * statistics, the check of a reply's shape, the decoding of results kept as text, and the logging.
 * The waiting routines in the header log the send, wait, take a sample if the exchange succeeded,
 * log the result and then decode. CheckReply runs before any decoding, and what it throws reaches
 * the caller's callback as an error.
 */
#include "net/api/RequestDelegate.h"

#include <cmath>
#include <string_view>

#include "net/api/ApiConstants.h"
#include "platform/lib/Exceptions.h"

using Tolvane::Http::HttpRequest;

namespace {

std::int32_t Milliseconds(float seconds) {
    // Halves go to the even neighbour in the default rounding mode: 0.0625 s is 62.5 and gives 62,
    // 0.1875 s is 187.5 and gives 188.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(seconds * 1000.0f)));
}

// Blank text counts as null too. Only the view is trimmed, so " null\r\n" matches, while the JSON
// string "null" keeps its quotes and does not.
bool IsJsonNull(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text.empty() || text == "null";
}

} // namespace

std::int32_t RequestDelegate::GetMax() const { return Milliseconds(max); }
std::int32_t RequestDelegate::GetMin() const { return Milliseconds(min); }
std::int32_t RequestDelegate::GetAvg() const { return Milliseconds(avg); }

void RequestDelegate::Clear() {
    count = 0;
    max = 0;
    // Starts high so that the first ordinary sample replaces it. Until then GetMin gives 10000000,
    // so look at GetCount first.
    min = 10000;
    avg = 0;
    total = 0;
}

void RequestDelegate::UpdateRTT(std::int64_t ticks) {
    const float s = static_cast<float>(static_cast<double>(ticks) / 10000000.0);
    if (!(s > 0)) return;
    if (s > max) max = s;
    if (s < min) min = s;
    total += s;
    count += 1;
    // total and count are both updated before the division: samples of 0.02 s and 0.04 s give 0.06
    // / 2 = 0.03 s.
    avg = total / static_cast<float>(count);
}

std::int64_t RequestDelegate::TicksSince(std::chrono::steady_clock::time_point start) {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The tick must stay 1/10000000 s, the divisor in UpdateRTT; 25 ms becomes 250000 ticks here
    // and 0.025 s there.
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(elapsed).count();
}

RequestDelegate::ReplyShape RequestDelegate::CheckReply(HttpRequest& req) {
    std::shared_ptr<Tolvane::Http::HttpResponseBody> body = req.ResponseBody();
    if (!body) return ReplyShape::Empty;
    // Stays true when WithText has no text to hand over, so that case also counts as Empty.
    bool isNull = true;
    if (!body->WithText([&](std::string_view text) { isNull = IsJsonNull(text); }) || isNull)
        return ReplyShape::Empty;
    const std::optional<std::string>& contentType = body->ContentType();
    // A substring search, so that "application/json; charset=utf-8" passes. It comes after the
    // null test, so an empty body is accepted whatever its type.
    if (!contentType || contentType->find("application/json") == std::string::npos)
        throw pf::FormatException("[RequestDelegate] the reply is not JSON: Content-Type=" +
                                  contentType.value_or(std::string()));
    return ReplyShape::Json;
}

std::optional<ApiResultContainer<pf::JsonText>> RequestDelegate::DecodeTextEnvelope(HttpRequest& req) {
    const std::optional<ApiResultContainer<pf::JsonSpan>> located = req.ResponseJson<ApiResultContainer<pf::JsonSpan>>();
    if (!located) return std::nullopt;
    ApiResultContainer<pf::JsonText> envelope;
    // The code is set only when the reply had one; waitingResponse relies on HasCode to reject a
    // reply without it.
    if (located->HasCode()) envelope.SetCode(located->code);
    envelope.msg = located->msg;
    envelope.errorAction = located->errorAction;
    if (!located->results || located->results->size == 0) return envelope;
    // The text is taken last, once the other fields are copied. From here on the response body
    // should not be read for its text again.
    std::optional<std::string> text = req.ResponseBody()->TakeText();
    if (!text) return envelope;
    // A byte-order mark stands before the offsets the reading gives.
    const pf::JsonSpan span = *located->results;
    // With a mark, a span at 20 of size 100 starts at byte 23 of the text.
    const std::size_t at = span.at + (text->starts_with("\xEF\xBB\xBF") ? 3 : 0);
    // The tail is cut first, because erasing the front would shift the offsets. In the example,
    // everything from byte 123 goes, then the first 23 bytes, which leaves the 100 of the results.
    text->erase(at + span.size);
    text->erase(0, at);
    envelope.results = pf::JsonText{std::move(*text)};
    return envelope;
}

// The address goes through LoggableUrl: one server path carries the room
// password, and the log may be mirrored to the console.
void RequestDelegate::LogSend(const HttpRequest& req) {
    ZuLogger::Log("[RequestDelegate] SEND: " + ApiConstants::LoggableUrl(req.Url()));
}

void RequestDelegate::LogResult(HttpRequest& req) {
    std::shared_ptr<Tolvane::Http::HttpResponseBody> body = req.ResponseBody();
    const std::int64_t length = body ? body->DownloadedLength() : 0;
    ZuLogger::Log("[RequestDelegate] RESULT: status=" + std::to_string(req.StatusCode()) + ", " +
                  std::to_string(length) + " bytes");
}

void RequestDelegate::LogHttpFailure(HttpRequest& req, bool isHandleHttpError) {
    // The formatted warning keeps no line; the response text is not formatted into it.
    ZuLogger::LogWarning("HttpRequest Error [" + std::to_string(req.StatusCode()) +
                             "] : method={0}, url={1}, statusCode={2}",
                         req.Method(), ApiConstants::LoggableUrl(req.Url()), req.StatusCode());
    ZuLogger::LogError("isHandleHttpError : {0}", isHandleHttpError);
}
