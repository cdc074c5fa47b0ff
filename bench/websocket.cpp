// WebSocket frames and the client on loopback.
//
// Encode/Decode: one frame of 125 B, 64 KiB and 1 MiB; bytes/s is payload bytes.
// Encoding a client frame includes drawing its mask key and masking; decoding
// reads an unmasked server frame in place, the way the receive buffer is read.
//
// EchoRoundTrip: our client against the development server's echo peer, one
// text message of 125 B or 64 KiB out and back per iteration, the engine
// stepped until the reply arrives (yielding the core between steps, as the
// server may share it). Two other clients make the same number of round trips
// of the same message against the same server in the same run:
// - Boost.Beast's synchronous client on a blocking socket, with TCP_NODELAY,
//   strong mask keys and one frame a message as ours, in blocks between ours,
//   so a load change on a shared machine meets both: counter beast_ratio =
//   ours / Beast. Both first make untimed trips that warm the server up.
// - python3-websockets' client, afterwards: counter ratio = ours / Python.
// Below 1 ours is faster.
// Per round trip at 125 B, pinned to one core with the server: ours writes the
// masked frame in one send; the server's wake-up takes the core when that send
// returns, answers and sleeps in its event loop; then one engine step reads the
// reply (one recv: a read shorter than asked ends the frame's reading), checks
// it and raises OnMessage. sched_yield runs only when a step finds no reply.
// Beast writes in one send and blocks in one recv: it sleeps instead of the
// server, and the reply's wake-up hands it the core before the server's loop
// sleeps. So both make two socket calls a trip, and the one sleep a trip falls
// on the server for ours and on the client for Beast.
// Without the server the benchmark is skipped with the
// reason; without the Python client or Boost the label names the missing
// comparison. Numbers from a sanitizer build say little: compare in a
// RelWithDebInfo build without DW_SANITIZE.
#include <benchmark/benchmark.h>

#if DW_BENCH_BEAST
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <sched.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "net/websocket/WebSocket.h"
#include "net/websocket/WebSocketFrame.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tests/support/DevServer.h"

using namespace Tolvane::WebSocket;

namespace {

Bytes Pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(i % 251);
    return b;
}

// Printable ASCII, so the text path never has to replace anything.
std::string TextPattern(std::size_t n) {
    std::string s(n, ' ');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

void SizeArgs(benchmark::internal::Benchmark* b) { b->Arg(125)->Arg(64 << 10)->Arg(1 << 20); }

void EncodeBinary(benchmark::State& state) {
    const Bytes payload = Pattern(static_cast<std::size_t>(state.range(0)));
    Bytes wire;
    for (auto _ : state) {
        wire.clear();
        WebSocketBinaryFrame frame(payload);
        frame.WriteTo(wire);
        benchmark::DoNotOptimize(wire.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EncodeBinary)->Apply(SizeArgs);

void EncodeText(benchmark::State& state) {
    const std::string text = TextPattern(static_cast<std::size_t>(state.range(0)));
    Bytes wire;
    for (auto _ : state) {
        wire.clear();
        WebSocketTextFrame frame(text);
        frame.WriteTo(wire);
        benchmark::DoNotOptimize(wire.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EncodeText)->Apply(SizeArgs);

// A server frame as it sits in the receive buffer.
Bytes ServerWire(WebSocketOpcodes opcode, const Bytes& payload) {
    WebSocketFrameHeader header(true, opcode, static_cast<std::int64_t>(payload.size()), std::nullopt);
    Bytes wire = header.RawHeader();
    wire.insert(wire.end(), payload.begin(), payload.end());
    return wire;
}

void DecodeFrames(benchmark::State& state, WebSocketOpcodes opcode) {
    const Bytes payload = opcode == WebSocketOpcodes::Text
                              ? [&] {
                                    const std::string t = TextPattern(static_cast<std::size_t>(state.range(0)));
                                    return Bytes(t.begin(), t.end());
                                }()
                              : Pattern(static_cast<std::size_t>(state.range(0)));
    // Unmasked, so reading in place leaves the buffer as it was for the next round.
    Bytes wire = ServerWire(opcode, payload);
    for (auto _ : state) {
        auto header = WebSocketFrameHeader::TryGet(wire, 0, wire.size());
        auto frame = WebSocketFrame::Create(*header, wire, static_cast<std::size_t>(header->Length()));
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
void DecodeBinary(benchmark::State& state) { DecodeFrames(state, WebSocketOpcodes::Binary); }
void DecodeText(benchmark::State& state) { DecodeFrames(state, WebSocketOpcodes::Text); }
BENCHMARK(DecodeBinary)->Apply(SizeArgs);
BENCHMARK(DecodeText)->Apply(SizeArgs);

// --- loopback echo ---

// argv: url, round trips, message length. Prints the seconds the round trips took.
constexpr const char* kPythonClient = R"PY(
import asyncio, sys, time
import websockets

async def main(url, n, size):
    msg = "".join(chr(ord("a") + i % 26) for i in range(size))
    async with websockets.connect(url, compression=None, max_size=None) as ws:
        await ws.recv()  # the peer's greeting: the handshake headers
        start = time.perf_counter()
        for _ in range(n):
            await ws.send(msg)
            if await ws.recv() != msg:
                raise SystemExit("echo differs")
        print(time.perf_counter() - start)

asyncio.run(main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3])))
)PY";

// Seconds the Python client took, or a negative number with `why` filled in.
double RunPythonClient(const std::string& url, std::int64_t trips, std::int64_t size, std::string& why) {
    char path[] = "/tmp/dw_ws_bench_XXXXXX.py";
    const int fd = mkstemps(path, 3);
    if (fd < 0) {
        why = "cannot write the Python client script";
        return -1;
    }
    const std::string script = kPythonClient;
    const bool written = write(fd, script.data(), script.size()) == static_cast<ssize_t>(script.size());
    close(fd);
    double seconds = -1;
    if (written) {
        // Every part is ours: the interpreter path, a temp name, a loopback URL and two numbers.
        const std::string command = dwtest::SystemPython() + " " + path + " " + url + " " + std::to_string(trips) +
                                    " " + std::to_string(size) + " 2>&1";
        if (FILE* out = popen(command.c_str(), "r")) {
            std::string text;
            char buf[512];
            while (std::fgets(buf, sizeof buf, out)) text += buf;
            const int status = pclose(out);
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (status == 0 && end != text.c_str() && value > 0) seconds = value;
            else why = "python3-websockets client failed: " + text.substr(0, 300);
        } else {
            why = "cannot start the Python client";
        }
    } else {
        why = "cannot write the Python client script";
    }
    unlink(path);
    return seconds;
}

// Boost.Beast's synchronous client on a blocking socket, with TCP_NODELAY,
// strong mask keys and one frame a message (no automatic fragments) as ours.
// Any failure is kept in `why` and ends its part.
class BeastEchoClient {
public:
    bool Open(int port, const std::string& target) {
#if DW_BENCH_BEAST
        try {
            ws_.emplace(io_);
            ws_->next_layer().connect({boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
            ws_->next_layer().set_option(boost::asio::ip::tcp::no_delay(true));
            ws_->secure_prng(true);
            ws_->auto_fragment(false);
            ws_->handshake("127.0.0.1:" + std::to_string(port), target);
            ws_->read(in_); // the peer's greeting: the handshake headers
            in_.clear();
            ws_->text(true);
            return true;
        } catch (const std::exception& e) {
            return Fail(std::string("Boost.Beast client failed: ") + e.what());
        }
#else
        (void)port, (void)target;
        return Fail("Boost was not found when the benchmark was built");
#endif
    }

    // Seconds that `trips` round trips of `message` took; negative once anything failed.
    double RoundTrips(const std::string& message, std::int64_t trips) {
        if (!why.empty()) return -1;
#if DW_BENCH_BEAST
        try {
            const auto start = std::chrono::steady_clock::now();
            for (std::int64_t i = 0; i < trips; ++i) {
                ws_->write(boost::asio::buffer(message));
                ws_->read(in_);
                if (in_.size() != message.size() ||
                    std::memcmp(in_.data().data(), message.data(), message.size()) != 0) {
                    Fail("Boost.Beast client: the echo differs");
                    return -1;
                }
                in_.clear();
            }
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        } catch (const std::exception& e) {
            Fail(std::string("Boost.Beast client failed: ") + e.what());
            return -1;
        }
#else
        (void)message, (void)trips;
        return -1;
#endif
    }

    ~BeastEchoClient() {
#if DW_BENCH_BEAST
        if (ws_ && why.empty()) {
            boost::beast::error_code ignored;
            ws_->close(boost::beast::websocket::close_code::normal, ignored);
        }
#endif
    }

    std::string why;

private:
    bool Fail(std::string text) {
        if (why.empty()) why = std::move(text);
        return false;
    }
#if DW_BENCH_BEAST
    boost::asio::io_context io_;
    std::optional<boost::beast::websocket::stream<boost::asio::ip::tcp::socket>> ws_;
    boost::beast::flat_buffer in_;
#endif
};

constexpr int kEchoWarmUpTrips = 200;
// Beast takes its turn after every block of ours, so a load change on a shared
// machine hits both clients alike instead of only the one that ran then.
constexpr std::int64_t kEchoBlockTrips = 100;

void EchoRoundTrip(benchmark::State& state) {
    pf::SetLogEcho(false);
    const auto size = static_cast<std::size_t>(state.range(0));
    std::unique_ptr<dwtest::DevServer> server;
    try {
        server = std::make_unique<dwtest::DevServer>();
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("echo skipped: the development server did not start: ") + e.what()).c_str());
        for (auto _ : state) {
        }
        return;
    }
    const std::string url = server->wsUrl("/wspeer/echo");

    pf::Engine engine;
    auto ws = std::make_unique<WebSocket>();
    std::size_t received = 0;
    bool closed = false;
    // Compared where it arrives, as Beast's is: no copy of the reply on our side only.
    const std::string* expected = nullptr;
    bool matched = false;
    ws->OnMessage.Add([&](WebSocket*, const std::string& m) {
        ++received;
        matched = expected && m == *expected;
    });
    ws->OnClose.Add([&](WebSocket*, bool, WebSocketStatusCodes, const std::string&) { closed = true; });
    // Steps until `done`, capped so a dead peer ends the run instead of hanging it. A step that
    // leaves the reply still missing yields the core: pinned, the server runs on the same one,
    // and spinning on would only hold off its answer until the scheduler preempts us.
    auto stepUntil = [&](auto done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && !closed && std::chrono::steady_clock::now() < until) {
            engine.Step(0.016f);
            if (!done()) sched_yield();
        }
        return done();
    };
    if (!ws->Open(url) || !stepUntil([&] { return received == 1; })) {
        state.SkipWithError("echo skipped: our client could not open the echo peer");
        for (auto _ : state) {
        }
        return;
    }

    BeastEchoClient beast;
    beast.Open(server->port(), "/wspeer/echo");
    const std::string message = TextPattern(size);
    expected = &message;
    // One echo and back, true when the reply matches.
    auto roundTrip = [&] {
        const std::size_t want = received + 1;
        ws->Send(message);
        return stepUntil([&] { return received == want; }) && matched;
    };
    // The server's first answers are slower; untimed, so every client meets it warm.
    for (int i = 0; i < kEchoWarmUpTrips; ++i) {
        if (!roundTrip()) {
            state.SkipWithError("echo failed: no matching reply from the peer");
            for (auto _ : state) {
            }
            return;
        }
    }
    beast.RoundTrips(message, kEchoWarmUpTrips);
    double ours = 0, beastSeconds = 0;
    std::int64_t inBlock = 0;
    auto blockStart = std::chrono::steady_clock::now();
    // Ends a block of ours and gives Beast as many trips, outside the benchmark's timing.
    auto endBlock = [&] {
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - blockStart).count();
        const double s = beast.RoundTrips(message, inBlock);
        beastSeconds = s < 0 || beastSeconds < 0 ? -1 : beastSeconds + s;
        inBlock = 0;
        blockStart = std::chrono::steady_clock::now();
    };
    for (auto _ : state) {
        if (!roundTrip()) {
            state.SkipWithError("echo failed: no matching reply from the peer");
            break;
        }
        if (++inBlock == kEchoBlockTrips) {
            state.PauseTiming();
            endBlock();
            state.ResumeTiming();
        }
    }
    if (inBlock > 0) endBlock();
    ws->Close();
    stepUntil([&] { return false; });  // lets the closing handshake finish (ends at OnClose or the cap)
    ws.reset();
    if (state.error_occurred()) return;

    const auto trips = static_cast<std::int64_t>(state.iterations());
    std::string why;
    const double theirs = RunPythonClient(url, trips, static_cast<std::int64_t>(size), why);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(2 * size));
    state.counters["ours_us"] = 1e6 * ours / static_cast<double>(trips);
    std::string label;
    if (theirs > 0) {
        state.counters["python_us"] = 1e6 * theirs / static_cast<double>(trips);
        state.counters["ratio"] = ours / theirs;
    } else {
        label = "no Python comparison: " + why;
    }
    if (beastSeconds > 0) {
        state.counters["beast_us"] = 1e6 * beastSeconds / static_cast<double>(trips);
        state.counters["beast_ratio"] = ours / beastSeconds;
    } else {
        label += (label.empty() ? "" : "; ") + std::string("no Beast comparison: ") + beast.why;
    }
    if (!label.empty()) state.SetLabel(label);
}
BENCHMARK(EchoRoundTrip)->Arg(125)->Arg(64 << 10)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
