#include "net/http/HttpResponseProgress.h"

#include <string>

#include "platform/lib/TextUtil.h"

namespace Tolvane::Http {

namespace {
constexpr auto kRelaxed = std::memory_order_relaxed;
} // namespace

HttpResponseProgress::HttpResponseProgress() { UpdateDateTime(); }

pf::DateTime HttpResponseProgress::LastDateTime() const {
    return pf::DateTime(lastTicks_.load(kRelaxed), pf::DateTimeKind::Utc);
}

void HttpResponseProgress::UpdateDateTime() { lastTicks_.store(pf::DateTime::UtcNow().Ticks(), kRelaxed); }

void HttpResponseProgress::OnBegin(int timeoutMs) {
    timeout_.store(timeoutMs, kRelaxed);
    loading_.store(true, kRelaxed);
    UpdateDateTime();
}

void HttpResponseProgress::OnSent() { UpdateDateTime(); }

void HttpResponseProgress::OnHeader(std::int64_t contentLength, std::int64_t expectedLength,
                                    std::optional<std::string_view> contentEncoding) {
    const std::string encoding = contentEncoding ? pf::ToLowerAscii(*contentEncoding) : std::string("identity");
    if (encoding == "gzip" || encoding == "deflate")
        expectedLength_.store(contentLength < expectedLength || contentLength < 1 ? expectedLength : -1, kRelaxed);
    else
        expectedLength_.store(contentLength, kRelaxed);
    contentLength_.store(contentLength, kRelaxed);
    totalRead_.store(0, kRelaxed);
    totalWrite_.store(0, kRelaxed);
    UpdateDateTime();
}

void HttpResponseProgress::OnRead(std::int64_t count) {
    totalRead_.fetch_add(count, kRelaxed);
    UpdateDateTime();
}

void HttpResponseProgress::OnWrite(std::int64_t count) {
    totalWrite_.fetch_add(count, kRelaxed);
    UpdateDateTime();
}

void HttpResponseProgress::OnReadTotal(std::int64_t total) {
    if (totalRead_.load(kRelaxed) < total) {
        totalRead_.store(total, kRelaxed);
        UpdateDateTime();
    }
}

void HttpResponseProgress::OnWriteTotal(std::int64_t total) {
    if (totalWrite_.load(kRelaxed) < total) {
        totalWrite_.store(total, kRelaxed);
        UpdateDateTime();
    }
}

void HttpResponseProgress::OnComplete() {
    loading_.store(false, kRelaxed);
    UpdateDateTime();
}

bool HttpResponseProgress::IsTimedOut() const {
    const int limit = timeout_.load(kRelaxed);
    if (limit <= 0 || !loading_.load(kRelaxed)) return false;
    const std::int64_t elapsed = pf::DateTime::UtcNow().Ticks() - lastTicks_.load(kRelaxed);
    return elapsed >= static_cast<std::int64_t>(limit) * pf::DateTime::TicksPerMillisecond;
}

} // namespace Tolvane::Http
