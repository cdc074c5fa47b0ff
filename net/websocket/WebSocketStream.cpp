#include "net/websocket/WebSocketStream.h"

namespace Tolvane::WebSocket {

WebSocketStream::~WebSocketStream() = default;

namespace {

class TcpStream final : public WebSocketStream {
public:
    explicit TcpStream(std::unique_ptr<pf::TcpClient> client) : client_(std::move(client)) {}

    pf::TcpRead Read(std::uint8_t* buffer, std::size_t size) override { return client_->read(buffer, size); }
    void Write(const std::uint8_t* data, std::size_t size) override { client_->write(data, size); }
    void Close() override { client_->close(); }

private:
    std::unique_ptr<pf::TcpClient> client_;
};

} // namespace

std::unique_ptr<WebSocketStream> MakeTcpStream(std::unique_ptr<pf::TcpClient> client) {
    return std::make_unique<TcpStream>(std::move(client));
}

} // namespace Tolvane::WebSocket
