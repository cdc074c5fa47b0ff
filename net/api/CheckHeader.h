#pragma once
// The reply-header checks of the REST client: currency changes that the
// server reports in "X-Yv-<AssetType>" headers, and the server time from the
// "Date" header. The player state is reached through the network hooks, the
// server clock through the core's (ZuTimer).
//
// Decided:
// - A currency header whose value is not a 32-bit decimal integer is logged
//   as an error and skipped: these checks run inside the HTTP request's
//   per-frame routine, which must not fail on one bad header.
// - The "Date" header is taken when the forced-refresh flag is set or at
//   least 5 s have passed between the stored server time and the device's
//   UTC clock. A reply without it (or with an empty one) sets the server time
//   from the device's UTC clock and leaves the flag set, so the next reply
//   that carries the header still counts.
#include <string>

#include "net/http/HttpRequest.h"

class CheckHeader {
public:
    CheckHeader() = delete;
    // True at start-up; set again whenever the application loses focus.
    static bool p_forceRefresh;

    static void CheckHeaders(const Tolvane::Http::HeaderTable& headers);
    static void CheckServerTime(const Tolvane::Http::HeaderTable& headers);
    // Binds CheckHeaders as the HTTP request's reply-header check.
    static void Install();
};
