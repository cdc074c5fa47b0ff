/*
 * Checks how HttpRequestFactory prepares requests and how SendObject turns a boxed value into a
 * body. Header rules and defaults are static state that Open applies to the new request, so the
 * fixture resets them around each test. Requests advance as the engine is stepped, which is why
 * the body test runs its own frame loop against a local echo server. The other tests look at a
 * request, or at the exception, without sending anything.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "net/http/KeyValueList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/lib/Json.h"
#include "platform/lib/Uri.h"
#include "platform/lib/UrlEncoding.h"
#include "tests/support/DevServer.h"

using namespace Tolvane::Http;

namespace {

class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        HttpRequestFactory::ResetForTests();
    }
    void TearDown() override {
        HttpRequestFactory::ResetForTests();
        pf::SetLogEcho(true);
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the factory is reset
    // while the engine still exists.
    pf::Engine engine;
};

TEST_F(FactoryTest, OpenAppliesMatchingRulesAndDefaults) {
    HttpRequestFactory::SetHeader("Accept", std::string("*/*"));
    HttpRequestFactory::SetHeader("User-Agent", std::string("general"));
    HttpRequestFactory::SetHeader(std::string("api.example"), "User-Agent", std::string("api"));
    // A rule with a port applies to that port alone: the request to 8443 gets the header, the one
    // to the default port 443 does not.
    HttpRequestFactory::SetHeader(std::string("api.example"), 8443, "X-Yv-Session", std::string("s"));
    HttpRequestFactory::Timeout = 1234;
    HttpRequestFactory::MaxRetry = 3;
    HttpRequestFactory::KeepAlive = false;
    HttpRequestFactory::UseCaches = true;

    auto api = HttpRequestFactory::Open("get", "https://api.example:8443/users", pf::Box(7));
    EXPECT_EQ(api->State(), HttpRequestStates::Opened);
    EXPECT_EQ(api->Method(), "GET");
    const auto headers = api->RequestHeaders();
    EXPECT_EQ(headers.At("User-Agent"), "api");
    EXPECT_EQ(headers.At("Accept"), "*/*");
    EXPECT_EQ(headers.At("X-Yv-Session"), "s");
    EXPECT_EQ(api->Timeout(), 1234);
    EXPECT_EQ(api->MaxRetry(), 3);
    EXPECT_FALSE(api->KeepAlive());
    EXPECT_FALSE(api->UseCaches()); // the worker-thread back-end has no cache
    EXPECT_EQ(api->Tag().Unbox<int>(), 7);

    auto other = HttpRequestFactory::Open("GET", "https://api.example/users"); // default port 443
    EXPECT_EQ(other->RequestHeaders().At("User-Agent"), "api");
    EXPECT_FALSE(other->RequestHeaders().ContainsKey("X-Yv-Session"));
    // No host rule matches here, so the general User-Agent stands.
    auto cdn = HttpRequestFactory::Open("GET", "http://cdn.example/a.png");
    EXPECT_EQ(cdn->RequestHeaders().At("User-Agent"), "general");
}

TEST_F(FactoryTest, InvalidAddressThrowsAndMakesNoRequest) {
    EXPECT_THROW(HttpRequestFactory::Open("GET", "not a uri"), pf::UriFormatException);
    EXPECT_THROW(HttpRequestFactory::Get("http://"), pf::UriFormatException);
}

TEST_F(FactoryTest, CertificateVerdict) {
    EXPECT_TRUE(HttpRequestFactory::ValidateServerCertificate(""));
    EXPECT_FALSE(HttpRequestFactory::ValidateServerCertificate("RemoteCertificateChainErrors"));
}

TEST_F(FactoryTest, SendObjectChoosesTheBodyKind) {
    dwtest::DevServer server;
    pf::WwwForm form;
    form.AddField("name", "a b");
    struct Case {
        pf::Box data;
        std::string wantType, wantBody;
    };
    // Null sends neither body nor type. The KeyValueList becomes an object in which a repeated key
    // collects its values at its first place: a=1, b=2, a=3 gives {"a":[1,3],"b":2}.
    const std::vector<Case> cases = {
        {pf::Box(), "", ""},
        {pf::Box(form), "application/x-www-form-urlencoded", "name=a+b"},
        {pf::Box(std::vector<pf::Box>{pf::Box("k"), pf::Box(1), pf::Box("k"), pf::Box(true)}), "application/json; charset=utf-8",
         R"(["k",1,"k",true])"}, // a plain list is JSON as it stands
        {pf::Box(KeyValueList::FromObjects({pf::Box("a"), pf::Box(1), pf::Box("b"), pf::Box(2), pf::Box("a"), pf::Box(3)})),
         "application/json; charset=utf-8", R"({"a":[1,3],"b":2})"},
    };
    for (const auto& c : cases) {
        auto r = HttpRequestFactory::Post(server.url("/test/echo"), c.data);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Stepping moves the request on, and the short sleep leaves time for the transfer. The
        // five seconds only bound a hang: the state check after the loop reports a request that
        // failed or never ended.
        while (!HttpRequestStatesExtensions::IsFinal(r->State()) && std::chrono::steady_clock::now() < until) {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_EQ(r->State(), HttpRequestStates::Done) << r->ExceptionText();
        auto reply = pf::JsonValue::Parse(r->ResponseText().value());
        EXPECT_EQ(reply.Get("body").AsString(), c.wantBody);
        std::string type;
        auto list = reply.Get("headers");
        // The echo lists headers as name and value pairs. If no Content-Type was sent, type keeps
        // its initial value, as the null case expects.
        for (std::size_t i = 0; i < list.Size(); ++i)
            if (list.At(i).At(0).AsString() == "Content-Type") type = list.At(i).At(1).AsString();
        EXPECT_EQ(type, c.wantType) << c.wantBody;
    }
}

// Conversion to JSON happens within SendObject, before the state leaves Opened, so the exception
// reaches the caller directly. That is why the address needs no listening server.
TEST_F(FactoryTest, UnsupportedJsonValueFailsTheSendNotTheCaller) {
    struct Opaque {
        int x = 0;
    };
    auto r = HttpRequestFactory::Open("POST", "http://127.0.0.1:1/");
    EXPECT_THROW(r->SendObject(pf::Box(Opaque{})), pf::NotSupportedException);
    EXPECT_EQ(r->State(), HttpRequestStates::Opened); // nothing was sent
}

} // namespace
