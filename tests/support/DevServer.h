#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace dwtest {

// The development server on a free loopback port, for the life of this object.
// It watches the pipe on its standard input, so it also stops if the test dies.
class DevServer {
public:
    explicit DevServer(const std::string& scenario = {}, std::vector<std::string> extraArgs = {});
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const;   // http://127.0.0.1:PORT/path
    std::string wsUrl(const std::string& path) const;       // ws://127.0.0.1:PORT/path

private:
    void stop();

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
};

// The python interpreter that has Debian's aiohttp (not whatever python3 comes first on PATH).
std::string SystemPython();

} // namespace dwtest
