#pragma once
// A lobby suite against the development server: a fresh signed-in player per
// test, and what the server received read back by path.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Box.h"
#include "platform/lib/Json.h"
#include "tests/support/RestSessionTest.h"

namespace lobbytest {

class LobbyServerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        firstRequest = Requests().Size();
    }

    pf::JsonValue Fetch(std::shared_ptr<Tolvane::Http::HttpRequest> request) {
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        return pf::JsonValue::Parse(request->ResponseText().value_or("null"));
    }
    pf::JsonValue Post(const std::string& path, pf::JsonValue body) {
        return Fetch(Tolvane::Http::HttpRequestFactory::Post(server->url(path), pf::Box(std::move(body))));
    }
    pf::JsonValue Requests() { return Fetch(Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"))); }
    // How many requests of this test went to the path.
    int Sent(const std::string& path) {
        const pf::JsonValue all = Requests();
        int count = 0;
        for (std::size_t i = firstRequest; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) ++count;
        return count;
    }
    // Real frames for a while, to see that nothing more arrives.
    void Linger() {
        dwtest::StepUntilReal(
            engine, [] { return false; }, 0.3);
    }

    std::size_t firstRequest = 0;
};

} // namespace lobbytest
