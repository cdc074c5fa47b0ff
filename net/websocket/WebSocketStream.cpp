/*
 * Supplies the default short-read answer and a stream that forwards reads, writes and close to the
 * TCP client it owns, with the plain flag fixing its own answer.
 */
#include "net/websocket/WebSocketStream.h"

namespace Tolvane::WebSocket {

WebSocketStream::~WebSocketStream() = default;

// False costs an extra read; a wrong true would leave bytes that had already arrived waiting for
// the next frame.
bool WebSocketStream::ShortReadDrains() const { return false; }

namespace {

class TcpStream final : public WebSocketStream {
public:
    TcpStream(std::unique_ptr<pf::TcpClient> client, bool plain) : client_(std::move(client)), plain_(plain) {}

    pf::TcpRead Read(std::uint8_t* buffer, std::size_t size) override { return client_->read(buffer, size); }
    void Write(const std::uint8_t* data, std::size_t size) override { client_->write(data, size); }
    void Close() override { client_->close(); }
    // A recv that returned less than asked emptied the socket's receive queue.
    bool ShortReadDrains() const override { return plain_; }

private:
    std::unique_ptr<pf::TcpClient> client_;
    bool plain_;
};

} // namespace

std::unique_ptr<WebSocketStream> MakeTcpStream(std::unique_ptr<pf::TcpClient> client, bool plain) {
    return std::make_unique<TcpStream>(std::move(client), plain);
}

} // namespace Tolvane::WebSocket
