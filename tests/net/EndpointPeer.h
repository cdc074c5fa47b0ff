#pragma once
// The endpoint tests' REST peer (tests/net/endpoint_peer.py, Python's aiohttp)
// on a free loopback port, for the life of this object: it answers every
// path with an envelope that tells what it received (see the script).
#include <string>

#include "tests/support/PeerProcess.h"

namespace dwtest {

class EndpointPeer {
public:
    EndpointPeer();

    // http://127.0.0.1:PORT followed by the path.
    std::string url(const std::string& path) const;

private:
    PeerProcess process_;
};

} // namespace dwtest
