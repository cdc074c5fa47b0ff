#include "tests/support/DevServer.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct ClientResult {
    int exitCode;
    std::string out;
};

ClientResult RunClient(const std::string& args) {
    std::string cmd = std::string(DW_CLIENT_EXE) + " " + args + " 2>&1";
    ClientResult r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

TEST(ClientRun, ReportsTheServersHealth) {
    dwtest::DevServer server;
    ClientResult r = RunClient("--server " + server.url("") + " --frames 1");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("Duskwarden "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("frames=1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("status 200"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"ok\""), std::string::npos) << r.out;
}

TEST(ClientRun, FailsClearlyWhenNoServerAnswers) {
    // Port 1 on loopback: nothing listens there, so the connection is refused at once.
    ClientResult r = RunClient("--server http://127.0.0.1:1");
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("no answer"), std::string::npos) << r.out;
}

TEST(ClientRun, BadOptionExitsWithUsageError) {
    ClientResult r = RunClient("--frames soon");
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find("--frames"), std::string::npos) << r.out;
}
