/*
 * Drives pf::TcpClient and pf::TcpListener over loopback sockets and checks the bytes, states and
 * error kinds that result. A client calls beginConnect, then waitConnected, then reads and writes;
 * enableTls comes before beginConnect. A failed connect shows as a state with an error kind, while
 * reading or writing on such a client throws pf::SocketException. Listeners start on port 0 and
 * report the port the system picked, so tests need no fixed numbers. ReadSome is the shared
 * receive loop, and the TLS tests talk to an openssl peer that sends lines back reversed.
 */
#include "platform/lib/Exceptions.h"
#include "platform/lib/TcpClient.h"
#include "platform/lib/TcpListener.h"
#include "tests/platform_lib/TlsTestPeer.h"
#include "tests/support/DevServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Reads until `want` bytes, the end of the stream, or the time limit.
std::string ReadSome(pf::TcpClient& c, size_t want, int timeoutMs, bool* closed = nullptr) {
    std::string got;
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buf[4096];
    // want is a threshold, not a cap: each read may take up to 4096 bytes, so the result can be
    // longer.
    while (got.size() < want && Clock::now() < until) {
        const pf::TcpRead r = c.read(buf, sizeof buf);
        // Appended before the closed check, so bytes that arrive together with the end are kept.
        got.append(buf, r.bytes);
        if (r.closed) {
            // Only ever set to true, so the caller has to start it at false.
            if (closed) *closed = true;
            break;
        }
        // read returns at once when nothing is there; without this wait the loop would spin. The
        // time limit can be overrun by about one such wait.
        if (r.bytes == 0) c.waitReadable(50);
    }
    return got;
}

// Callers check the result for null before they use it.
std::unique_ptr<pf::TcpClient> AcceptWithin(pf::TcpListener& l, int ms) { return l.accept(ms); }

// A port with nobody listening: bound a moment ago, then released.
int ClosedPort() {
    pf::TcpListener l;
    l.start("127.0.0.1", 0);
    // The number is read while l is still bound; its destructor then gives the port up.
    return l.port();
}

TEST(TcpTest, ClientAndListenerExchangeBytesBothWays) {
    pf::TcpListener listener;
    listener.start("127.0.0.1", 0);
    ASSERT_GT(listener.port(), 0);
    EXPECT_EQ(listener.accept(), nullptr);  // nothing waiting: no block

    pf::TcpClient client;
    client.beginConnect("localhost", listener.port());
    // This succeeds before accept is called, because the kernel completes the handshake for a
    // connection still in the listen queue.
    ASSERT_EQ(client.waitConnected(5000), pf::TcpState::Connected) << client.errorMessage();
    EXPECT_EQ(client.remoteAddress(), "127.0.0.1");
    EXPECT_EQ(client.remotePort(), listener.port());

    auto server = AcceptWithin(listener, 5000);
    ASSERT_NE(server, nullptr);
    EXPECT_TRUE(server->connected());
    // Matching ports show that the accepted socket is the other end of this client.
    EXPECT_EQ(server->remotePort(), client.localPort());

    char buf[16];
    const pf::TcpRead none = client.read(buf, sizeof buf);  // nothing sent yet: returns at once
    EXPECT_EQ(none.bytes, 0u);
    EXPECT_FALSE(none.closed);

    // Larger than the socket buffers, so the write has to wait for the reader.
    std::string big(4 * 1024 * 1024, '\0');
    // 251 does not divide the chunk size: 262144 % 251 is 100, so each chunk starts 100 steps
    // further in the pattern. A lost or swapped chunk therefore changes the data.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 251);
    std::string received;
    {
        // Read on this thread between write chunks: the writer must not need a second thread.
        size_t sent = 0;
        while (sent < big.size()) {
            const size_t n = std::min<size_t>(256 * 1024, big.size() - sent);
            client.write(big.data() + sent, n);
            sent += n;
            // Asks for everything sent but not yet received, so a shortfall from one round is
            // asked for again in the next. received cannot exceed sent, so the subtraction does
            // not wrap.
            received += ReadSome(*server, sent - received.size(), 5000);
        }
    }
    EXPECT_EQ(received.size(), big.size());
    // Compared inside EXPECT_TRUE so that a mismatch does not print 4 MiB of data.
    EXPECT_TRUE(received == big);

    server->write(std::string("pong"));
    EXPECT_EQ(ReadSome(client, 4, 5000), "pong");

    server->close();
    bool closed = false;
    // A timeout would also return an empty string; only the closed flag tells the end of the
    // stream from silence.
    EXPECT_EQ(ReadSome(client, 1, 5000, &closed), "");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(client.read(buf, sizeof buf).closed);  // stays at the end
}

TEST(TcpTest, WritingToAClosedPeerFailsWithoutSigpipe) {
    pf::TcpListener listener;
    listener.start("127.0.0.1", 0);
    pf::TcpClient client;
    client.beginConnect("127.0.0.1", listener.port());
    ASSERT_EQ(client.waitConnected(5000), pf::TcpState::Connected);
    auto server = AcceptWithin(listener, 5000);
    ASSERT_NE(server, nullptr);
    // Destroying the accepted client closes its socket, which leaves this side writing to nobody.
    server.reset();

    // The first write may still be taken by the kernel; later ones meet the reset.
    const std::string chunk(64 * 1024, 'x');
    bool threw = false;
    const auto until = Clock::now() + std::chrono::seconds(5);
    while (!threw && Clock::now() < until) {
        try {
            client.write(chunk, 1000);
        } catch (const pf::SocketException& e) {
            threw = true;
            EXPECT_NE(std::string(e.what()).find("write to"), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(client.state(), pf::TcpState::Failed);
    EXPECT_EQ(client.errorKind(), pf::TcpError::Reset);
    char buf[8];
    // After a reset, read throws instead of reporting an orderly end through closed.
    EXPECT_THROW(client.read(buf, sizeof buf), pf::SocketException);
}

TEST(TcpTest, ConnectFailuresArriveAsStates) {
    struct Case { const char* host; int port; pf::TcpError kind; };
    // Names under .invalid are reserved and do not resolve, so that row needs no particular
    // network. The empty host is expected to fail as a name error too, not as a bad argument.
    const Case cases[] = {
        {"127.0.0.1", ClosedPort(), pf::TcpError::Refused},
        {"no-such-host.invalid", 80, pf::TcpError::Dns},
        {"", 80, pf::TcpError::Dns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        pf::TcpClient client;
        client.beginConnect(c.host, c.port);
        EXPECT_EQ(client.waitConnected(5000), pf::TcpState::Failed);
        EXPECT_EQ(client.errorKind(), c.kind);
        EXPECT_FALSE(client.errorMessage().empty());
        char buf[4];
        EXPECT_THROW(client.read(buf, sizeof buf), pf::SocketException);
        EXPECT_THROW(client.write(std::string("x")), pf::SocketException);
        // A failed client can try again.
        EXPECT_NO_THROW(client.beginConnect(c.host, c.port));
    }
}

TEST(TcpTest, ConnectDeadlineEndsAPendingConnect) {
    // A listener that never accepts, with the smallest queue: once the queue is full
    // the kernel drops further handshakes, so the next connect hangs.
    pf::TcpListener listener;
    listener.start("127.0.0.1", 0, 0);
    // Keeps the connected clients alive so that their places in the queue stay taken.
    std::vector<std::unique_ptr<pf::TcpClient>> clients;
    // How many connects fit is up to the kernel, so the loop tries until one hangs, at most 16
    // times.
    for (int i = 0; i < 16; ++i) {
        auto c = std::make_unique<pf::TcpClient>();
        const auto start = Clock::now();
        // The 300 ms deadline belongs to the connect itself. The 5000 ms below only limits how
        // long the test waits, so the failure has to come from the deadline.
        c->beginConnect("127.0.0.1", listener.port(), 300);
        const pf::TcpState s = c->waitConnected(5000);
        if (s == pf::TcpState::Failed) {
            EXPECT_EQ(c->errorKind(), pf::TcpError::TimedOut) << c->errorMessage();
            // The lower bound leaves 10 ms of slack under the 300 ms deadline.
            EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(290));
            EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
            return;
        }
        ASSERT_EQ(s, pf::TcpState::Connected);
        clients.push_back(std::move(c));
    }
    GTEST_SKIP() << "the kernel kept accepting into a full queue; no hanging connect to time out";
}

TEST(TcpTest, MisuseIsRefused) {
    pf::TcpClient client;
    // 0 and 70000 lie on either side of the valid range 1 to 65535. A bad port throws at the call,
    // unlike a failed connect, which is reported as a state.
    EXPECT_THROW(client.beginConnect("127.0.0.1", 0), pf::ArgumentOutOfRangeException);
    EXPECT_THROW(client.beginConnect("127.0.0.1", 70000), pf::ArgumentOutOfRangeException);
    char buf[4];
    EXPECT_THROW(client.read(buf, sizeof buf), pf::SocketException);

    pf::TcpListener listener;
    EXPECT_THROW(listener.accept(), pf::InvalidOperationException);
    EXPECT_THROW(listener.start("not-an-address", 0), pf::SocketException);
    // The failed start above must leave the listener able to start; a second start while it is
    // listening is refused.
    listener.start("127.0.0.1", 0);
    EXPECT_THROW(listener.start("127.0.0.1", 0), pf::InvalidOperationException);
    pf::TcpListener second;
    EXPECT_THROW(second.start("127.0.0.1", listener.port()), pf::SocketException);  // in use
    listener.stop();
    EXPECT_FALSE(listener.listening());

    pf::TcpClient connecting;
    pf::TcpListener target;
    target.start("0.0.0.0", 0);  // every address, loopback included
    connecting.beginConnect("127.0.0.1", target.port());
    // The client has to be connected first, since the next line checks that a connected client
    // refuses another beginConnect.
    ASSERT_EQ(connecting.waitConnected(5000), pf::TcpState::Connected);
    EXPECT_THROW(connecting.beginConnect("127.0.0.1", target.port()), pf::InvalidOperationException);
}

TEST(TcpTest, ResolvesBothAddressLists) {
    // A literal address fills only the list of its own family.
    const pf::ResolvedAddresses a = pf::ResolveHost("127.0.0.1");
    ASSERT_EQ(a.ipv4.size(), 1u);
    EXPECT_EQ(a.ipv4[0], "127.0.0.1");
    EXPECT_TRUE(a.ipv6.empty());
    const pf::ResolvedAddresses six = pf::ResolveHost("::1");
    EXPECT_TRUE(six.ipv4.empty());
    ASSERT_EQ(six.ipv6.size(), 1u);
    EXPECT_EQ(six.ipv6[0], "::1");
    EXPECT_THROW(pf::ResolveHost("no-such-host.invalid"), pf::SocketException);

    // A host with only an IPv6 address cannot be reached by the IPv4 connect.
    pf::TcpClient client;
    client.beginConnect("::1", 80);
    // Read without waitConnected, so the missing IPv4 address must be settled inside beginConnect.
    EXPECT_EQ(client.state(), pf::TcpState::Failed);
    EXPECT_EQ(client.errorKind(), pf::TcpError::NoIpv4Address);
}

TEST(TcpTest, RawHttpRequestToTheDevelopmentServer) {
    dwtest::DevServer server;
    pf::TcpClient client;
    client.beginConnect("127.0.0.1", server.port());
    ASSERT_EQ(client.waitConnected(5000), pf::TcpState::Connected) << client.errorMessage();
    // "Connection: close" makes the server end the stream after its reply. ReadSome then stops at
    // that end rather than at its 1 MiB threshold or the time limit.
    client.write("GET /health HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
                 "\r\nConnection: close\r\n\r\n");
    bool closed = false;
    const std::string reply = ReadSome(client, 1 << 20, 10000, &closed);
    EXPECT_TRUE(closed);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    EXPECT_NE(reply.find("\"status\": \"ok\""), std::string::npos) << reply;
}

// Gives each TLS test its own openssl s_server. A skip in SetUp keeps the test body from running,
// so the bodies use peer_ without a null check.
class TcpTlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!dwtest::HaveOpensslTool()) GTEST_SKIP() << "openssl binary missing: TLS tests skipped";
        // With -rev the server sends each received line back reversed, so a right answer proves
        // that data went both ways through the TLS session.
        peer_ = std::make_unique<dwtest::TlsTestPeer>("-rev");
        if (!peer_->ready()) GTEST_SKIP() << "openssl s_server did not start: TLS tests skipped";
    }
    std::unique_ptr<dwtest::TlsTestPeer> peer_;
};

TEST_F(TcpTlsTest, VerifiedAgainstTheGivenAuthority) {
    for (const char* host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        pf::TcpClient client;
        // The first field is the file of trusted certificates, the second the list of hosts exempt
        // from verification, empty here.
        client.enableTls({peer_->certFile(), {}});
        client.beginConnect(host, peer_->port());
        ASSERT_EQ(client.waitConnected(10000), pf::TcpState::Connected) << client.errorMessage();
        client.write(std::string("hello tls\n"));
        // The newline stays last: "hello tls" comes back as "slt olleh" plus the newline, 10
        // bytes.
        EXPECT_EQ(ReadSome(client, 10, 10000), "slt olleh\n");
        client.close();
        EXPECT_EQ(client.state(), pf::TcpState::Closed);
    }
}

TEST_F(TcpTlsTest, UntrustedCertificateIsRefusedUnlessTheHostIsExempt) {
    pf::TcpClient strict;
    strict.enableTls();  // system store: the self-signed certificate is unknown
    strict.beginConnect("localhost", peer_->port());
    EXPECT_EQ(strict.waitConnected(10000), pf::TcpState::Failed);
    EXPECT_EQ(strict.errorKind(), pf::TcpError::Tls);
    // The text must name the certificate, which separates a failed verification from other TLS
    // errors.
    EXPECT_NE(strict.errorMessage().find("certificate"), std::string::npos) << strict.errorMessage();

    // Exempting another host does not exempt this one.
    pf::TcpClient otherExempt;
    otherExempt.enableTls({"", {"dev.example"}});
    otherExempt.beginConnect("localhost", peer_->port());
    EXPECT_EQ(otherExempt.waitConnected(10000), pf::TcpState::Failed);

    pf::TcpClient exempt;
    exempt.enableTls({"", {"localhost"}});
    exempt.beginConnect("localhost", peer_->port());
    ASSERT_EQ(exempt.waitConnected(10000), pf::TcpState::Connected) << exempt.errorMessage();
    exempt.write(std::string("ab\n"));
    EXPECT_EQ(ReadSome(exempt, 3, 10000), "ba\n");
}

TEST_F(TcpTlsTest, HostNameMismatchIsRefused) {
    // The certificate names localhost and 127.0.0.1, not 127.0.0.2 (also loopback).
    pf::TcpClient client;
    // The authority is the right one here, so the host name is the only thing left to fail.
    client.enableTls({peer_->certFile(), {}});
    client.beginConnect("127.0.0.2", peer_->port());
    EXPECT_EQ(client.waitConnected(10000), pf::TcpState::Failed);
    EXPECT_EQ(client.errorKind(), pf::TcpError::Tls);
}

TEST_F(TcpTlsTest, TlsToAPlainServerFails) {
    pf::TcpListener plain;
    plain.start("127.0.0.1", 0);
    pf::TcpClient client;
    client.enableTls({peer_->certFile(), {}});
    client.beginConnect("127.0.0.1", plain.port(), 2000);
    // The TCP connection is accepted before the client waits, so the plain text is on its way when
    // the client expects the server's part of the TLS handshake.
    auto accepted = plain.accept(5000);
    ASSERT_NE(accepted, nullptr);
    accepted->write(std::string("HTTP/1.1 400 Bad Request\r\n\r\n"));
    accepted->close();
    EXPECT_EQ(client.waitConnected(5000), pf::TcpState::Failed);
    // Tls rather than TimedOut shows that the reply ended the attempt, not the 2000 ms deadline.
    EXPECT_EQ(client.errorKind(), pf::TcpError::Tls);
}

} // namespace
