#pragma once
// A suite whose tests talk to the development server's REST side through the
// game's own request runner: each test gets a fresh engine, request factory
// and error handler, the data model's slots registered, and the REST root
// pointed at the server. SignInFreshUser signs a new user in with the device
// log-in, so tests do not see each other's saves.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/BackgroundWork.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/DevServer.h"
#include "tests/support/RealTimeSteps.h"

namespace dwtest {

class RestSessionTest : public DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        savedRoot = ApiConstants::apiRoot;
        ApiConstants::SetServerUrl(server->url("/"));
        RegisterData();
    }
    void TearDown() override {
        ZuPlayerInfo::Clear();
        ApiConstants::apiRoot = savedRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::SetLogEcho(true);
    }

    // A user number no other test of the run has used; its session becomes
    // the session header and its record the signed-in player.
    void SignInFreshUser() {
        userNum = nextUser++;
        std::optional<UserApi::LoginResult> login;
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-" + std::to_string(userNum)), false,
            [&](std::optional<RequestDelegateError>, std::optional<UserApi::LoginResult> r) { login = r; });
        ASSERT_TRUE(StepUntil([&] { return login.has_value(); }));
        ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
        ZuPlayerInfo::Create().Initialize(login->userIdentity, login->user);
    }

    // Real sockets need real time: steps frames until the condition holds.
    // A frame of 0 s holds the game clock while a reply is awaited, for a
    // test that counts game time from a request.
    bool StepUntil(const std::function<bool()>& done, float frameSeconds = 0.016f) {
        return dwtest::StepUntilReal(engine, done, 10, frameSeconds);
    }

    // Steps until every request handed out so far has ended, and one frame
    // more to hand the last reply to its caller: a screen that fetches in
    // parallel, some requests without the loading overlay, has then had
    // every answer.
    bool StepUntilAnswered() {
        const bool idle = StepUntil([] { return pf::BackgroundWork::InFlight() == 0; });
        engine.Step(0.016f);
        return idle;
    }

    // The server's log holds every test's requests: Received counts those
    // after the last MarkRequests (all of them without one).
    void MarkRequests() {
        firstRequest = pf::JsonValue::Parse(DevControl(*server, "/_dev/requests")).Size();
    }
    int Received(const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(DevControl(*server, "/_dev/requests"));
        int count = 0;
        for (std::size_t i = firstRequest; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) ++count;
        return count;
    }

    pf::Engine engine; // its static reset empties the slots, the tables and the player
    std::string savedRoot;
    std::int64_t userNum = 0;
    std::size_t firstRequest = 0;

private:
    static inline std::int64_t nextUser = 62000;
};

} // namespace dwtest
