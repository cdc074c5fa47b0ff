#pragma once
// What the start-up is to the latency reports (data/records/LatencyModel.h):
// where the device stands on the network (its public address and internet
// provider as the IP locator found them) and which server it talks to (the
// REST root and the location code the server selection chose). The start-up
// module plays it; without a player the reports say "Unknown" for the
// address and provider and leave the server's fields empty.
#include <optional>
#include <string>

namespace dw {

class RecordDeviceNetwork {
public:
    struct IpLocation {
        std::string ip;
        std::string isp;
    };

    virtual ~RecordDeviceNetwork() = default;
    // The IP locator's lookup; none while no locator exists.
    virtual std::optional<IpLocation> LocatedAddress() const = 0;
    // ApiConstants.RootHttpsUrl: the REST root address as text.
    virtual std::string ServerRoot() const = 0;
    // ApiConstants.locationCode.
    virtual std::string LocationCode() const = 0;
};

} // namespace dw
