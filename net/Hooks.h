#pragma once
// The one call of the HTTP library into the REST layer above it in this
// module: the reply-header check, so the library stands on its own and its
// tests run without the REST layer. Filled by CheckHeader::Install (RegisterNet);
// empty: no check. The calls into modules above the network layer are roles
// (core/app/Roles.h) declared beside their callers in net/api (NetSessionData,
// NetGameTables, ...). The slot returns to empty at every engine static
// reset (a test's engine teardown).
#include <functional>
#include <string>

#include "platform/lib/OrderedMap.h"

namespace dw {

struct NetHooks {
    // CheckHeader.CheckHeaders, run on the main thread.
    std::function<void(const pf::OrderedMap<std::string, std::string>& headers)> replyHeaders;

    static NetHooks& Get();
};

} // namespace dw
