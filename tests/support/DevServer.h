#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/PeerProcess.h"

namespace dwtest {

// The development server on a free loopback port, for the life of this object.
// It watches the pipe on its standard input, so it also stops if the test dies.
// A server that does not start is started again, twice at most; each failed
// start is written to stderr with why, and the last one is thrown.
class DevServer {
public:
    explicit DevServer(const std::string& scenario = {}, std::vector<std::string> extraArgs = {});

    int port() const { return process_->port(); }
    std::string url(const std::string& path = "/") const;   // http://127.0.0.1:PORT/path
    std::string wsUrl(const std::string& path) const;       // ws://127.0.0.1:PORT/path

private:
    std::unique_ptr<PeerProcess> process_;
};

// A suite that shares one development server: started before its first test,
// stopped after its last.
class DevServerSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new DevServer(); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static inline DevServer* server = nullptr;
};

} // namespace dwtest
