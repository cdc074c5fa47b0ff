// The DMM launcher's session: the values read from the launcher's arguments,
// the acquirer that needs both, and the session check against the
// development server, which calls back whether or not the server accepts.
#include "startup/ZuDmmManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/Json.h"
#include "startup/AuthTokenAcquirer.h"
#include "tests/support/DevServer.h"

namespace {

TEST(DmmLauncherArguments, TheKeysGiveTheirTrimmedValuesTheLaterWins) {
    pf::Engine engine;
    // One row per set of arguments. An empty string stands for a value that was not given, and the
    // token error is expected whenever either value is empty. A key repeated inside one argument
    // leaves no trace: "/viewer_id=/viewer_id=9" gives "9".
    struct Case {
        std::vector<std::string> arguments;
        const char* viewerId;
        const char* onetimeToken;
        const char* tokenError; // the DMM acquirer's answer, "" for a token
    };
    const Case cases[] = {
        {{"/viewer_id=   4711  ", "/onetime_token=abc"}, "4711", "abc", ""},
        {{"/viewer_id= 4711 "}, "4711", "", "DMM args err"},
        {{"game.exe", "/viewer_id=1", "/viewer_id=2", "/onetime_token=x"}, "2", "x", ""},
        {{"/viewer_id=/viewer_id=9", "/onetime_token= t "}, "9", "t", ""},
        {{}, "", "", "DMM args err"},
    };
    for (const Case& c : cases) {
        // Each row starts from a new manager; otherwise the last row, which has no arguments,
        // could still show the "9" and "t" of the row before it.
        ZuDmmManager::ResetInstanceForTests();
        ZuDmmManager& dmm = ZuDmmManager::Instance();
        dmm.Init(c.arguments);
        EXPECT_EQ(dmm.GetViewerId(), c.viewerId);
        EXPECT_EQ(dmm.GetOnetimeToken(), c.onetimeToken);
        // The starting text tells a callback that never came from one that came with "", which
        // means a token. It is compared right after FetchToken with no frame between, so the
        // answer has to come within the call.
        std::string error = "<no answer>";
        AuthTokenAcquirer::Create(Duskwarden::Model::AuthProvider::DMM)
            ->FetchToken([&](const std::string& e, pf::kits::AuthProvider, pf::kits::TokenPtr) { error = e; });
        EXPECT_EQ(error, c.tokenError);
    }
}

// Runs the session check on the fixture's own engine. Replies are handled in frames, so each wait
// here steps the engine.
class DmmSessionCheckTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        ApiErrorHandler::ResetForTests();
        ApiConstants::SetServerUrl(server->url("/"));
    }
    void TearDown() override {
        ApiErrorHandler::ResetForTests();
        pf::SetLogEcho(true);
    }
    bool StepUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Steps before it looks, so at least one frame passes even when the condition already
        // holds. The limit is 10 s of real time.
        while (std::chrono::steady_clock::now() < until) {
            engine.Step(0.016f);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Asks through the game's own request classes and so needs frames. Later matches overwrite
    // earlier ones: the list still holds the first row's request when the second is read.
    pf::JsonValue LastSent() {
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        const pf::JsonValue all = pf::JsonValue::Parse(request->ResponseText().value_or("[]"));
        pf::JsonValue found;
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == "/dmm/sessionCheck")
                found = all.At(i).Get("body");
        return found;
    }
    pf::Engine engine;
};

TEST_F(DmmSessionCheckTest, TheCheckSendsBothValuesAndCallsBackAcceptedOrNot) {
    struct Case {
        std::vector<std::string> arguments;
        const char* viewerId;
        const char* onetimeToken;
    };
    const Case cases[] = {
        {{"/viewer_id=4711", "/onetime_token=abc"}, "4711", "abc"},
        {{"/viewer_id=4711"}, "4711", ""}, // refused by the server: the callback still comes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onetimeToken);
        // The manager is not replaced between rows: the second Init has to clear the token "abc"
        // left by the first, since an empty one is expected in the body.
        ZuDmmManager::Instance().Init(c.arguments);
        int calls = 0;
        ZuDmmManager::Instance().LoginCheck([&] { ++calls; });
        ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
        // Ten further frames give a second, unwanted callback the chance to show itself.
        for (int i = 0; i < 10; ++i) engine.Step(0.016f);
        EXPECT_EQ(calls, 1);
        const pf::JsonValue body = LastSent();
        EXPECT_EQ(body.Get("viewer_id").AsString(), c.viewerId);
        EXPECT_EQ(body.Get("onetime_token").AsString(), c.onetimeToken);
    }
    // A missing callback must be accepted by the call itself; no reply is waited for.
    EXPECT_NO_THROW(ZuDmmManager::Instance().LoginCheck(nullptr));
}

} // namespace
