#pragma once
// Which REST server the client talks to, the device's region setting and the
// publishing edition of the build, and the root address of each server.
//
// Decided:
// - The hosts are deployment values: each is a build setting (a compile
//   definition, e.g. -DDW_HOST_REAL="\"api.example.net\""), with the
//   defaults below. The development server is reached by setting the root
//   (ApiConstants::SetServerUrl), not through this table.
// - The live servers of the publishing editions (OMBREL, STEAM) are reached
//   over https on their port: they receive the session header, which must
//   not cross the network in clear text. Plain http stays for the local
//   machine and the development and test servers (STAGE, DEV, ALPHA, GAMMA,
//   PD_QA) and for the China access ports of those. REAL and PD_REAL use
//   https on 10443.
#include <string>
#include <string_view>

#include "platform/lib/EnumTable.h"

PF_ENUM(ServerType, int, (LOCAL, 0), (REAL, 1), (STAGE, 2), (DEV, 3), (ALPHA, 4), (GAMMA, 5), (OMBREL, 6),
        (STEAM, 7), (PD_QA, 8), (PD_REAL, 9));
PF_ENUM(LocationType, int, (GO, 0), (CN, 1), (SG, 2), (OH, 3));
PF_ENUM(PublishingType, int, (CorvanTessel, 0), (Pandrel, 1), (Ombrel, 2), (Mobtech, 3));

// Stands beside the server types; it has no members and nothing uses it.
class ServerPromotionType {};

class ServerTypeExtansion {
public:
    ServerTypeExtansion() = delete;

    // The API root of a server type for the device's location code, e.g.
    // "https://host:10443/api" (no final "/"). Only the exact code "CN"
    // selects the China access hosts. Logs "[ConnectTo] <root>".
    static std::string GetServerURL(ServerType server, std::string_view locationCode);
    // The enumerator name, or the number in decimal for an undefined value.
    static std::string GetServerText(ServerType server);
    // "http://<host>:8091": the crash-report administration host for REAL,
    // the loopback address for every other type.
    static std::string GetCrashServerURL(ServerType server);
};
