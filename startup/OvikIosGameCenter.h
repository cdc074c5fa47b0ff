#pragma once
// The phone game service's bridge: the tracking-permission request and the
// identity signature the Apple token carries. This platform has no such
// service: the request goes to the kit stand-in (pf::kits::GameCenter),
// whose default ignores it.
#include <cstdint>
#include <string>

#ifndef DW_APPLICATION_BUNDLE_ID
#define DW_APPLICATION_BUNDLE_ID "net.duskwarden.client"
#endif

class OvikIosGameCenter {
public:
    OvikIosGameCenter() = delete;

    struct VerificationSignature {
        VerificationSignature() = default;
        VerificationSignature(std::string publicKeyUrl, std::string signature, std::string salt, std::int64_t timestamp,
                              std::string playerId)
            : publicKeyUrl(std::move(publicKeyUrl)), signature(std::move(signature)), salt(std::move(salt)),
              playerId(std::move(playerId)), timestamp(timestamp), bundleId(DW_APPLICATION_BUNDLE_ID) {}

        std::string publicKeyUrl;
        std::string signature;
        std::string salt;
        std::string playerId;
        std::int64_t timestamp = 0;
        // The application's own bundle identifier (a build setting).
        std::string bundleId;
    };

    static void RequestTrackingAuth();
};
