#pragma once
// The byte stream a WebSocket speaks over once it is connected: reads that
// never wait (what has arrived, or the end of the stream), writes of whole
// buffers, and one close. Every real socket runs over its TCP connection (with
// TLS for "wss://"); a stream of scripted bytes lets the fuzz target drive the
// client's receive path without a network.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/lib/TcpClient.h"

namespace Tolvane::WebSocket {

class WebSocketStream {
public:
    virtual ~WebSocketStream();
    // At most `size` bytes of what has arrived; never waits. Failures throw.
    virtual pf::TcpRead Read(std::uint8_t* buffer, std::size_t size) = 0;
    // The whole buffer, or an exception.
    virtual void Write(const std::uint8_t* data, std::size_t size) = 0;
    virtual void Close() = 0;
    // True when a read that returned fewer bytes than asked left nothing that a
    // read right after it could take, so the next read may wait for the next
    // frame. Plain TCP tells; TLS hands out a record a read, and a stream that
    // cannot tell keeps false: it is read until a read returns nothing.
    virtual bool ShortReadDrains() const;
};

// The stream of a connected TCP client, which it then owns. `plain`: the
// client speaks no TLS, so a short read drained the socket.
std::unique_ptr<WebSocketStream> MakeTcpStream(std::unique_ptr<pf::TcpClient> client, bool plain = false);

} // namespace Tolvane::WebSocket
