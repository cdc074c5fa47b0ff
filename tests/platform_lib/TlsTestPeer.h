#pragma once
// A local TLS peer for the transport tests: `openssl s_server` with a self-signed
// certificate for localhost and 127.0.0.1, made fresh in a temporary folder.
#include "platform/lib/TcpClient.h"
#include "platform/lib/TcpListener.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace dwtest {

inline bool HaveOpensslTool() { return access("/usr/bin/openssl", X_OK) == 0; }

class TlsTestPeer {
public:
    // mode: "-rev" (each line comes back reversed) or "-www" (an HTTP status page).
    explicit TlsTestPeer(const std::string& mode) {
        const std::string gen = "/usr/bin/openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost"
                                " -addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
                                dir_ / "key.pem" + "' -out '" + certFile() + "' >/dev/null 2>&1";
        if (std::system(gen.c_str()) != 0) return;
        // The port is chosen free, then handed to s_server: another test may take
        // it in between, and then s_server cannot bind. Only a TLS handshake that
        // verifies against our own certificate proves the port is ours; otherwise
        // the next try takes another port.
        for (int attempt = 0; attempt < 3 && !ready_; ++attempt) {
            Spawn(mode);
            if (pid_ < 0) return;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!ready_ && std::chrono::steady_clock::now() < until && Running()) {
                pf::TcpClient c;
                c.enableTls({certFile(), {}});
                c.beginConnect("127.0.0.1", port_);
                if (c.waitConnected(2000) == pf::TcpState::Connected) ready_ = true;
                else usleep(20000);  // the server process is still starting; nothing to poll on yet
            }
            if (!ready_) Stop();
        }
    }
    ~TlsTestPeer() { Stop(); }
    TlsTestPeer(const TlsTestPeer&) = delete;
    TlsTestPeer& operator=(const TlsTestPeer&) = delete;

    bool ready() const { return ready_; }
    int port() const { return port_; }
    std::string certFile() const { return dir_ / "cert.pem"; }

private:
    void Spawn(const std::string& mode) {
        {
            pf::TcpListener probe;  // a port that is free right now
            probe.start("127.0.0.1", 0);
            port_ = probe.port();
        }
        std::vector<std::string> args = {"/usr/bin/openssl", "s_server", "-accept", std::to_string(port_),
                                         "-cert", certFile(), "-key", dir_ / "key.pem", mode, "-quiet"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
    }
    bool Running() {
        int st = 0;
        if (pid_ <= 0) return false;
        if (waitpid(pid_, &st, WNOHANG) == 0) return true;
        pid_ = -1;  // it exited (the port was taken) and is reaped now
        return false;
    }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int st = 0;
            waitpid(pid_, &st, 0);
        }
        pid_ = -1;
    }

    TempDir dir_;
    pid_t pid_ = -1;
    int port_ = 0;
    bool ready_ = false;
};

} // namespace dwtest
