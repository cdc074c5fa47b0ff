/*
 * Turns a server type and the device's location code into the root address that requests are built
 * on. RootOf is the single table of prefix, host, port and scheme, and GetServerURL joins its
 * answer into one string. The crash-report address is made separately and doesn't consult that
 * table. Nothing is cached, so each call works the address out again.
 */
#include "net/api/ServerType.h"

#include "core/log/ZuLogger.h"

// The deployment's hosts; each may be replaced by a compile definition.
#ifndef DW_HOST_LOCAL
#define DW_HOST_LOCAL "127.0.0.1"
#endif
#ifndef DW_HOST_REAL
#define DW_HOST_REAL "live.duskwarden.net"
#endif
#ifndef DW_HOST_CHINA_ACCESS
// Shared by REAL, DEV, ALPHA and GAMMA when the location is China, so there the port has to tell
// the servers apart: 10443, 11080, and 12080 for both ALPHA and GAMMA.
#define DW_HOST_CHINA_ACCESS "cn-access.duskwarden.net"
#endif
#ifndef DW_HOST_STAGE
#define DW_HOST_STAGE "stage.duskwarden.net"
#endif
#ifndef DW_HOST_DEV
#define DW_HOST_DEV "dev.duskwarden.net"
#endif
#ifndef DW_HOST_ALPHA
#define DW_HOST_ALPHA "alpha.duskwarden.net"
#endif
#ifndef DW_HOST_GAMMA
#define DW_HOST_GAMMA "gamma.duskwarden.net"
#endif
#ifndef DW_HOST_OMBREL
#define DW_HOST_OMBREL "ombrel.duskwarden.net"
#endif
#ifndef DW_HOST_STEAM
#define DW_HOST_STEAM "desktop.duskwarden.net"
#endif
#ifndef DW_HOST_PD_QA
#define DW_HOST_PD_QA "pd-qa.duskwarden.net"
#endif
#ifndef DW_HOST_PD_REAL
#define DW_HOST_PD_REAL "pd-live-lb.duskwarden.net"
#endif
#ifndef DW_HOST_CRASH_REPORT
#define DW_HOST_CRASH_REPORT "crash-admin.duskwarden.net"
#endif

namespace {

// The views point at string literals, which live as long as the program, so a Root can be returned
// by value. The table fills it by position, so the member order must not change.
struct Root {
    std::string_view prefix;
    std::string_view host;
    int port = 10080;
    bool https = false;
};

Root RootOf(ServerType server, bool china) {
    switch (server) {
    case ServerType::LOCAL: return {"", DW_HOST_LOCAL, 8080, false};
    case ServerType::REAL: return {"", china ? DW_HOST_CHINA_ACCESS : DW_HOST_REAL, 10443, true};
    case ServerType::STAGE: return {"", DW_HOST_STAGE, 10080, false};
    // Root is spelled out in both branches because a bare braced list can't be an operand of the
    // conditional operator.
    case ServerType::DEV: return china ? Root{"", DW_HOST_CHINA_ACCESS, 11080, false} : Root{"", DW_HOST_DEV, 10080, false};
    case ServerType::ALPHA:
        return china ? Root{"", DW_HOST_CHINA_ACCESS, 12080, false} : Root{"", DW_HOST_ALPHA, 10080, false};
    case ServerType::GAMMA:
        return china ? Root{"", DW_HOST_CHINA_ACCESS, 12080, false} : Root{"", DW_HOST_GAMMA, 10080, false};
    // The only type that marks China by a prefix to its own host instead of switching to the
    // access host.
    case ServerType::OMBREL: return {china ? "cn." : "", DW_HOST_OMBREL, 10080, true};
    case ServerType::STEAM: return {"", DW_HOST_STEAM, 10080, true};
    case ServerType::PD_QA: return {"", DW_HOST_PD_QA, 10080, false};
    case ServerType::PD_REAL: return {"", DW_HOST_PD_REAL, 10443, true};
    }
    // Reached only by a value that is no enumerator, since each case returns.
    return {"", "", 10080, false};
}

} // namespace

std::string ServerTypeExtansion::GetServerURL(ServerType server, std::string_view locationCode) {
    const Root root = RootOf(server, locationCode == "CN");
    std::string url = root.https ? "https://" : "http://";
    url.append(root.prefix).append(root.host).append(":").append(std::to_string(root.port)).append("/api");
    ZuLogger::DebugHighlight("[ConnectTo] " + url);
    return url;
}

std::string ServerTypeExtansion::GetServerText(ServerType server) { return PfEnumTable(server).ToString(server); }

std::string ServerTypeExtansion::GetCrashServerURL(ServerType server) {
    // Any type but REAL gets the loopback address, whatever its API host is.
    const std::string_view host = server == ServerType::REAL ? DW_HOST_CRASH_REPORT : "127.0.0.1";
    return "http://" + std::string(host) + ":8091";
}
