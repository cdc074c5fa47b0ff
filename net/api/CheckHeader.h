#pragma once
// The reply-header checks of the REST client: currency changes that the
// server reports in "X-Yv-<AssetType>" headers, and the server time from the
// "Date" header. The HTTP request runs CheckHeaders on each reply's headers.
// The player state is reached through its role (dw::NetSessionData), the
// server clock through the core's ZuTimer. Header names are compared
// exactly, as the HTTP client reports them.
//
// The headers are read on the thread that calls CheckHeaders (the request's
// worker, or its per-frame routine); what they change is applied on the main
// thread: at once when called there, else posted to the main-thread queue
// (pf::TaskQueue). The main thread is the one that ran Install.
//
// Decided:
// - A currency header whose value is not a 32-bit decimal integer is logged
//   as an error and skipped: these checks run inside the HTTP request's
//   handling, which must not fail on one bad header.
// - The "Date" header is taken when the forced-refresh flag is set or the
//   stored server time is at least 5 s away from the device's UTC clock, in
//   either direction. Measuring only "device minus server" would never
//   refresh a device whose clock is behind the server's (the difference
//   stays negative), leaving the server time of the first reply for the
//   rest of the run.
// - Not due: nothing changes, with or without a "Date". Due and no (or an
//   empty) "Date": the server time is the device's UTC clock and the flag
//   stays set, so the next reply that carries the header still counts.
// - Called off the main thread with no main-thread queue set, the changes
//   are dropped with a warning (the next reply reports the balances again)
//   rather than written from the wrong thread.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/AssetType.h"
#include "net/http/HttpRequest.h"

class CheckHeader {
public:
    CheckHeader() = delete;
    // True at start-up; set again whenever the application loses focus.
    static bool p_forceRefresh;

    // What one reply's headers say, read without touching any state.
    struct Reading {
        // In ascending order of the currency's value.
        std::vector<std::pair<AssetType, std::int32_t>> currencies;
        // Currency headers whose value is no 32-bit integer: name and value.
        std::vector<std::pair<std::string, std::string>> unreadable;
        // The "Date" header; none when it is missing.
        std::optional<std::string> date;
    };
    static Reading Read(const Tolvane::Http::HeaderTable& headers);
    // On the main thread: the balances, then the server time.
    static void Apply(const Reading& reading);

    // Read here, applied on the main thread.
    static void CheckHeaders(const Tolvane::Http::HeaderTable& headers);
    static void CheckChangeCurrency(const Tolvane::Http::HeaderTable& headers);
    static void CheckServerTime(const Tolvane::Http::HeaderTable& headers);
    // Takes the calling thread as the main thread.
    static void Install();

private:
    static void ApplyCurrencies(const Reading& reading);
    static void ApplyServerTime(const Reading& reading);
};
