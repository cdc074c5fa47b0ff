#pragma once
// The transfer counters of one attempt and the clock of its last progress,
// from which the request judges its no-progress time-out.
//
// Written by the worker thread and read by the main thread during the
// transfer: every field is an atomic (relaxed), so a reading is at most
// slightly stale, never torn. The clock is pf::DateTime::UtcNow, so tests
// move it with a pf::ManualWallClock.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/lib/DateTime.h"

namespace Tolvane::Http {

class HttpResponseProgress {
public:
    HttpResponseProgress();

    bool Loading() const { return loading_.load(std::memory_order_relaxed); }
    bool Loaded() const { return loaded_.load(std::memory_order_relaxed); } // never set by the library
    std::int64_t ContentLength() const { return contentLength_.load(std::memory_order_relaxed); }
    std::int64_t ExpectedLength() const { return expectedLength_.load(std::memory_order_relaxed); }
    std::int64_t TotalRead() const { return totalRead_.load(std::memory_order_relaxed); }
    std::int64_t TotalWrite() const { return totalWrite_.load(std::memory_order_relaxed); }
    int Timeout() const { return timeout_.load(std::memory_order_relaxed); }
    pf::DateTime LastDateTime() const;

    void UpdateDateTime();
    void OnBegin(int timeoutMs);
    void OnSent();
    // The encoding is taken in lower case; none counts as "identity".
    void OnHeader(std::int64_t contentLength, std::int64_t expectedLength,
                  std::optional<std::string_view> contentEncoding);
    void OnRead(std::int64_t count);
    void OnWrite(std::int64_t count);
    void OnReadTotal(std::int64_t total);
    void OnWriteTotal(std::int64_t total);
    void OnComplete();
    // Time-out above 0, loading, and at least that many milliseconds since the last event.
    bool IsTimedOut() const;

private:
    std::atomic<bool> loading_{false};
    std::atomic<bool> loaded_{false};
    std::atomic<std::int64_t> contentLength_{-1};
    std::atomic<std::int64_t> expectedLength_{-1};
    std::atomic<std::int64_t> totalRead_{0};
    std::atomic<std::int64_t> totalWrite_{0};
    std::atomic<int> timeout_{0};
    std::atomic<std::int64_t> lastTicks_{0};
};

} // namespace Tolvane::Http
