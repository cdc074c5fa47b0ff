// The road from the sign-in into the lobby, end to end: the client binary on
// a fresh data folder against the development server on loopback, read
// through its output and through what the server saw.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

const char* const kLobbyComplete = "LobbyData Request - Complete";

// The fourteen paths of the lobby's start-up, as the server sees them.
const std::vector<std::string> kStartUpPaths = {
    R"(^/lobby$)", R"(^/users/\d+$)", R"(^/characters/skins$)", R"(^/characters$)", R"(^/inven$)",
    R"(^/users/\d+/potentialSkillList$)", R"(^/zovuza/pass/progress/all/\d+$)", R"(^/miniLeague/current$)",
    R"(^/tutorial/list$)", R"(^/colletions/list$)", R"(^/broadcast/getInfo/\d+$)", R"(^/broadcast/getAllRoom$)",
    R"(^/vote/phase$)", R"(^/dailyProduct/all/\d+$)"};

struct Seen {
    std::string path;
    long arrivedMs = 0;
    long repliedMs = -1; // -1: not replied yet
};

class LobbyRoad : public e2e::RoadTest {
protected:
    LobbyRoad() { StartServer(); }

    std::vector<Seen> StartUpSeen() const {
        const pf::HttpResult r = pf::HttpGetSync(server->url("/_dev/lobby/seen"));
        EXPECT_TRUE(r.ok()) << r.error;
        const pf::JsonValue list = pf::JsonValue::Parse(r.body).Get("seen");
        std::vector<Seen> out;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const pf::JsonValue e = list.At(i);
            const pf::JsonValue replied = e.Get("repliedMs");
            out.push_back({e.Get("path").AsString(), static_cast<long>(e.Get("arrivedMs").As<double>()),
                           replied.IsNull() ? -1 : static_cast<long>(replied.As<double>())});
        }
        return out;
    }
    // A paced run (game time at four times real time, so a held reply is
    // not minutes of game time), with the client's log on its output.
    std::vector<std::string> PacedArgs() const {
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--speed", "4",
                                         "--steps", "--log-stderr", "--frames", "100000"};
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        return args;
    }
};

TEST_F(LobbyRoad, TheServerSeesEveryStartUpRequestBeforeItsFirstReplyAndTheLobbyOpens) {
    dwtest::DevControl(*server, "/_dev/lobby/hold", R"({"ms": 200})");
    e2e::ClientProcess client(PacedArgs());
    ASSERT_TRUE(client.WaitFor(kLobbyComplete, 90)) << client.out();
    ASSERT_TRUE(client.WaitFor("LobbyData Request - RequestAllDailyProduct", 1)) << client.out();

    // The lobby's batch: the last request of each start-up path (the start
    // scene may have sent the settings request before).
    const std::vector<Seen> seen = StartUpSeen();
    std::map<std::string, Seen> last;
    for (const Seen& s : seen)
        for (const std::string& pattern : kStartUpPaths)
            if (std::regex_match(s.path, std::regex(pattern))) last[pattern] = s;
    ASSERT_EQ(last.size(), kStartUpPaths.size()) << "a start-up path was never asked";
    long lastArrival = 0;
    long firstReply = -1;
    for (const auto& [pattern, s] : last) {
        SCOPED_TRACE(s.path);
        lastArrival = std::max(lastArrival, s.arrivedMs);
        ASSERT_GE(s.repliedMs, 0);
        firstReply = firstReply < 0 ? s.repliedMs : std::min(firstReply, s.repliedMs);
    }
    EXPECT_LT(lastArrival, firstReply) << "every request was in flight before the first reply";
    EXPECT_EQ(e2e::CountOf(client.out(), kLobbyComplete), 1) << client.out();
    EXPECT_EQ(e2e::CountOf(client.out(), "scene LobbyScene #1"), 1) << client.out();
}

} // namespace
