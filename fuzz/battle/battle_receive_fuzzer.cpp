// The battle client's receive path over bytes in memory: an IngameClient
// connects over a scripted stream, sends one request of each kind below (ids
// 1 to 8), and then reads the input as what the battle server sends. Each
// message becomes a text frame, so the envelope, its reply id against the
// pending requests, the typed result of a matched reply, the clock stamp and
// the notification queue all see the input as the client would see it from
// TCP. Every queued notification is then decoded into the record of each
// receiver's handler of that name (solo, team, observer), as the pump would
// hand it over.
//
// Input: byte 0 is the most one read hands over (0: as much as the client
// asks for); the rest is the messages, one a line.
//
// Checked beyond the sanitizers: every callback runs at most once and all of
// them have run once the stream has ended and the socket closed, and the
// queue never holds more than its cap.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "battle/notifications/NotificationTable.h"
#include "battle/notifications/Observer_Socket_Notification.h"
#include "battle/notifications/Team_Socket_Notification.h"
#include "fuzz/FuzzEngine.h"
#include "net/websocket/WebSocket.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "platform/lib/WallClock.h"

namespace {

using Tolvane::WebSocket::WebSocketStream;

// The reply to the handshake that a zero key (the strong random source gives
// zeros) asks for.
constexpr std::string_view kHandshakeReply =
    "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Accept: ICX+Yqv66kxgM0FcWaLWlFLwTAI=\r\n\r\n";

// The handshake reply at once; the frames only once the requests are out,
// so replies can answer them. Then the end of the stream.
class ScriptedStream final : public WebSocketStream {
public:
    ScriptedStream(std::string bytes, std::size_t chunk, const bool& released)
        : bytes_(std::move(bytes)), chunk_(chunk), released_(released) {}

    pf::TcpRead Read(std::uint8_t* buffer, std::size_t size) override {
        // Until the requests are out, the peer has sent the handshake reply
        // and nothing else, and has not hung up.
        const std::size_t available = released_ ? bytes_.size() : kHandshakeReply.size();
        if (pos_ == available) return {0, released_};
        const std::size_t n = std::min({size, available - pos_, chunk_});
        std::memcpy(buffer, bytes_.data() + pos_, n);
        pos_ += n;
        return {n, false};
    }
    void Write(const std::uint8_t*, std::size_t) override {}
    void Close() override {}

private:
    std::string bytes_;
    std::size_t chunk_;
    const bool& released_;
    std::size_t pos_ = 0;
};

void AppendTextFrame(std::string& out, std::string_view text) {
    out += static_cast<char>(0x81); // final text frame; a server's frames are not masked
    const std::uint64_t n = text.size();
    if (n < 126) {
        out += static_cast<char>(n);
    } else if (n <= 0xFFFF) {
        out += static_cast<char>(126);
        for (int shift = 8; shift >= 0; shift -= 8) out += static_cast<char>((n >> shift) & 0xFF);
    } else {
        out += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((n >> shift) & 0xFF);
    }
    out += text;
}

class NoEcho : public OvikPingChecker::Echo {
public:
    bool isDone() override { return true; }
    int time() const override { return -1; }
};

pf::Engine& Setup() {
    static pf::Engine* engine = [] {
        pf::StrongRandom::SetSourceForTesting([](std::span<std::uint8_t> out) { std::fill(out.begin(), out.end(), 0); });
        OvikPingChecker::SetEchoSender([](const std::string&) { return std::make_unique<NoEcho>(); });
        static pf::ManualWallClock clock(pf::WallClock::SystemUtcNowTicks());
        return &dwfuzz::EngineInEmptyScene();
    }();
    return *engine;
}

// Counts one callback's calls; a second call is a finding.
struct Calls {
    int count = 0;
    template <class T>
    IngameClient::Response<T> Callback() {
        return [this](const std::shared_ptr<IngameRequest>&, std::shared_ptr<T>) {
            if (++count > 1) __builtin_trap();
        };
    }
};

void DecodeForEveryReceiver(const WebSocketMessage& message) {
    const std::string handler = NotificationHandlerName(message.method);
    const std::string param = Socket_Notification::GetNotificationParam(message);
    Ingame_Socket_Notification::SoloTable().DecodeOnly(handler, param);
    Team_Socket_Notification::TeamTable().DecodeOnly(handler, param);
    Observer_Socket_Notification::ObserverTable().DecodeOnly(handler, param);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::Engine& engine = Setup();
    if (size == 0) return 0;
    const std::size_t chunk = data[0] != 0 ? data[0] : SIZE_MAX;
    std::string bytes(kHandshakeReply);
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        if (end > start) AppendTextFrame(bytes, input.substr(start, end - start));
        start = end + 1;
    }

    bool released = false;
    Tolvane::WebSocket::WebSocket::SetStreamSourceForTesting(
        [&](const std::string&) { return std::make_unique<ScriptedStream>(bytes, chunk, released); });
    pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
    IngameClient* client = object->AddComponent<IngameClient>();
    bool connected = false;
    client->Connect("ws://fuzz.invalid/battle", [&] { connected = true; });
    for (int frame = 0; frame < 8 && !connected; ++frame) engine.Step(0.016f);
    if (!connected || client->State() != IngameClientStates::Connected) __builtin_trap();

    using namespace Duskwarden::Model;
    std::array<Calls, 7> calls;
    client->Send("ping", pf::JsonValue::Object());
    client->ShowBattleStatus(calls[0].Callback<BattleStatusResult>());
    client->MoveMap(FieldType{}, calls[1].Callback<ActionResult>());
    client->StartSearch(calls[2].Callback<SearchResult>());
    client->ReJoinRoom(1, calls[3].Callback<MyInfoData>());
    client->JoinMatchedRoom(1, "room", "seat", calls[4].Callback<JoinMatchedRoomResult>());
    client->UseFieldSkill(1, calls[5].Callback<UseFieldSkillResult>());
    client->EndRest(calls[6].Callback<ActionResult>());
    released = true;

    // A frame takes at most MaxFramesPerUpdate frames, and the input is far
    // shorter than that many frames of the budget below.
    for (int frame = 0; frame < 64 && client->State() != IngameClientStates::Closed; ++frame) {
        engine.Step(0.016f);
        if (client->GetNoticeCount() > IngameClient::MaxQueuedNotices) __builtin_trap();
    }
    if (client->State() != IngameClientStates::Closed) __builtin_trap();
    for (const Calls& each : calls)
        if (each.count != 1) __builtin_trap();

    std::shared_ptr<WebSocketMessage> message;
    while (client->TryGetNextNotification(message)) DecodeForEveryReceiver(*message);

    pf::Destroy(object);
    engine.Step(0.016f);
    Tolvane::WebSocket::WebSocket::SetStreamSourceForTesting({});
    return 0;
}
