#include <gtest/gtest.h>

#include "net/Hooks.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/lib/Base64.h"
#include "platform/lib/OrderedMap.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

PF_ENUM(TestMode, int, (SOLO, 10), (TEAM, 40));

class ApiConstantsTest : public ::testing::Test {
protected:
    void SetUp() override { saved = ApiConstants::apiRoot; }
    void TearDown() override { ApiConstants::apiRoot = saved; }
    std::string saved;
};

TEST_F(ApiConstantsTest, UrlJoinsRootAndFormattedPath) {
    struct Case {
        const char* root;
        std::string url;
        const char* expected;
    };
    ApiConstants::apiRoot = "http://api.test/";
    const std::string slashRoot[] = {
        ApiConstants::Url("/lobby"),
        ApiConstants::Url("/users/{0}/changePotentialSkill/{1}", std::int64_t{9007199254740993}, 12),
        ApiConstants::Url("/characters/mode/{0}", TestMode::TEAM),
        ApiConstants::Url("/ranking/{0}", static_cast<TestMode>(3)),  // no name: digits
        ApiConstants::Url("lobby"),                                   // no leading slash keeps its letters
        ApiConstants::Url("/notice/{{0}}"),                           // no arguments: the path as it stands
    };
    ApiConstants::apiRoot = "http://api.test";
    const std::string bareRoot = ApiConstants::Url("/lobby/{0}", -1);
    const Case cases[] = {
        {"/", slashRoot[0], "http://api.test/lobby"},
        {"/", slashRoot[1], "http://api.test/users/9007199254740993/changePotentialSkill/12"},
        {"/", slashRoot[2], "http://api.test/characters/mode/TEAM"},
        {"/", slashRoot[3], "http://api.test/ranking/3"},
        {"/", slashRoot[4], "http://api.test/lobby"},
        {"/", slashRoot[5], "http://api.test/notice/{{0}}"},
        {"", bareRoot, "http://api.test/lobby/-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.url, c.expected);
}

TEST_F(ApiConstantsTest, UrlWithTooFewArgumentsIsAFormatError) {
    ApiConstants::apiRoot = "http://api.test/";
    EXPECT_THROW(ApiConstants::Url("/users/{0}/{1}", 5), pf::FormatException);
}

TEST_F(ApiConstantsTest, WebResourceRootFallsBackToTheDefault) {
    ApiConstants::webResourceUrl.clear();
    EXPECT_EQ(ApiConstants::GetWebResourceURL(), ApiConstants::DefaultWebResourceUrl);
    ApiConstants::webResourceUrl = "http://cdn.test/";
    EXPECT_EQ(ApiConstants::GetWebResourceURL(), "http://cdn.test/");
    ApiConstants::webResourceUrl.clear();
}

TEST_F(ApiConstantsTest, SessionHeaderGoesToTheRestHostAndPortOnly) {
    HttpRequestFactory::ResetForTests();
    pf::Application::SetVersion("1.2.3");
    ApiConstants::apiRoot = "http://api.test:8080/";
    std::optional<std::string> session = R"({"userNum":7,"token":"한"})";
    dw::NetHooks::Get().sessionJson = [&] { return session; };
    ApiRequestHandler::Init();

    auto headersFor = [](const char* address) {
        pf::OrderedMap<std::string, std::string> table;
        HttpRequestFactory::GetHeaders(address, table);
        return table;
    };
    auto rest = headersFor("http://api.test:8080/lobby");
    EXPECT_EQ(rest["Accept"], "*/*");
    EXPECT_EQ(rest["User-Agent"], "Duskwarden/1.2.3");
    ASSERT_TRUE(rest.ContainsKey("X-Yv-Session"));
    EXPECT_EQ(pf::Base64::DecodeToString(rest["X-Yv-Session"]), *session);

    for (const char* other : {"ws://api.test:9000/battle", "http://cdn.test:8080/a.png"}) {
        SCOPED_TRACE(other);
        auto table = headersFor(other);
        EXPECT_EQ(table["User-Agent"], "Duskwarden/1.2.3");
        EXPECT_FALSE(table.ContainsKey("X-Yv-Session"));
    }

    // A new session replaces the rule; no session removes it.
    session = R"({"userNum":8})";
    ApiRequestHandler::InitSessionHeader();
    EXPECT_EQ(pf::Base64::DecodeToString(headersFor("http://api.test:8080/")["X-Yv-Session"]), *session);
    session.reset();
    ApiRequestHandler::InitSessionHeader();
    EXPECT_FALSE(headersFor("http://api.test:8080/").ContainsKey("X-Yv-Session"));

    dw::NetHooks::Get() = {}; // no engine here to reset them
    HttpRequestFactory::ResetForTests();
}

} // namespace
