/*
 * Hands the peer script to PeerProcess and builds URLs on the port it reports.
 */
#include "tests/net/EndpointPeer.h"

namespace dwtest {

EndpointPeer::EndpointPeer()
    : process_({SystemPython(), std::string(DW_SOURCE_DIR) + "/tests/net/endpoint_peer.py"}, "endpoint peer") {}

// The path must start with a slash, since none is added after the port.
std::string EndpointPeer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(process_.port()) + path;
}

} // namespace dwtest
