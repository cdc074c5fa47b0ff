#pragma once
// Fixtures of the endpoint tests against the development server: the server
// once per suite (beside the endpoint peer of EndpointTest), its root as the
// REST root and the runner driven to its answer; for the tests that change
// the server's state, a device log-in of a fresh player per test whose
// session becomes the session header.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Json.h"
#include "tests/net/EndpointTest.h"
#include "tests/support/DevServer.h"

namespace dwtest {

class DevServerEndpointTest : public EndpointTest {
protected:
    static void SetUpTestSuite() {
        EndpointTest::SetUpTestSuite();
        server = new DevServer();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
        EndpointTest::TearDownTestSuite();
    }
    void SetUp() override {
        EndpointTest::SetUp();
        // As the start-up sets the server: the session header follows the root.
        ApiConstants::SetServerUrl(server->url("/"));
    }

    // Runs the request without the retry dialog and returns what the runner delivered.
    template <class T>
    std::pair<std::optional<RequestDelegateError>, std::optional<T>> Run(UserApi::RequestPtr req) {
        std::pair<std::optional<RequestDelegateError>, std::optional<T>> out;
        bool done = false;
        RequestDelegate::request<T>(std::move(req), false,
                                    [&](std::optional<RequestDelegateError> e, std::optional<T> r) {
                                        out = {std::move(e), std::move(r)};
                                        done = true;
                                    });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return out;
    }
    // The success's result; fails the test on an error.
    template <class T>
    T Ok(UserApi::RequestPtr req) {
        auto [error, result] = Run<T>(std::move(req));
        EXPECT_FALSE(error) << (error ? error->message : "");
        EXPECT_TRUE(result);
        return result.value_or(T{});
    }

    static inline DevServer* server = nullptr;
};

class SignedInDevServerTest : public DevServerEndpointTest {
protected:
    void SetUp() override {
        DevServerEndpointTest::SetUp();
        // A player of its own per test: the server's state starts fresh for it.
        userNum = nextUser++;
        const auto [error, login] = Run<UserApi::LoginResult>(UserApi::login("ENC-" + std::to_string(userNum)));
        ASSERT_FALSE(error) << error->message;
        ASSERT_TRUE(login);
        ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
        dwtest::NetRoles().Session().signedInUserNum = [this]() -> std::optional<std::int64_t> { return userNum; };
    }

    static inline std::int64_t nextUser = 61000;
    std::int64_t userNum = 0;
};

} // namespace dwtest
