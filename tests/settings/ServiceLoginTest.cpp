// The customer-service web login against the development server's
// customer-service peer: the password of a known token, the address the
// browser opens (accepted by the peer, the nickname as typed), a blank
// token or key told in the failure box, and a service that never answers
// given up at the time limit on the manual clock.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/ui/ZuUIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/WallClock.h"
#include "settings/bridges/MorvashService.h"
#include "settings/bridges/OmbrelCustomerSupport.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

// Drives the customer-service login through OmbrelCustomerSupport and MorvashService against the
// fixture's server, and judges it by what the player would see: the recorded box, the loading
// overlay and the list of opened addresses. A test that opens a page sets the peer's behaviour
// with Scenario, notes the number of opened addresses, calls OpenWebPage and then steps the engine
// until an outcome shows. The service address and the secret are static values shared by all
// tests, so SetUp redirects the address and TearDown puts both back.
class ServiceLoginTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<dwtest::LoadingStandIn>();
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuUIManager::Instance().set_p_s_loading(loading);
        // Read before the next line replaces it; in the other order TearDown would put back the
        // test server's address.
        savedBase = MorvashService::BaseUrl();
        MorvashService::SetBaseUrl(server->url("/"));
        SignInFreshUser();
        Scenario(R"({})");
    }
    void TearDown() override {
        MorvashService::SetBaseUrl(savedBase);
        // The failure table changes the secret per row, and the static would carry the last row's
        // value into later tests.
        OmbrelCustomerSupport::SetSecret(OmbrelCustomerSupport::DefaultSecret);
        dwtest::RestSessionTest::TearDown();
    }
    void Scenario(const std::string& json) { dwtest::DevControl(*server, "/_dev/customer_service/scenario", json); }
    // True once the overlay is gone and either a box is recorded or more addresses are open than
    // the noted count. With opened at 3, a fourth address ends the wait. A stale count or an
    // uncleared box would end it on an earlier outcome.
    bool Answered() {
        return StepUntil([&] { return !loading->showing && (!box->shown.empty() || Opened() > opened); });
    }
    std::size_t Opened() const { return pf::Application::OpenedUrls().size(); }

    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::LoadingStandIn* loading = nullptr;
    std::string savedBase;
    std::size_t opened = 0;
};

TEST_F(ServiceLoginTest, ThePasswordIsTheUpperHexDigestOfTokenDashKey) {
    // CreatePassword gives upper-case hex digits, while MD5Hash below gives lower-case ones, so
    // the two results cannot be compared as they stand.
    EXPECT_EQ(MorvashService::CreatePassword("known-token", "a9K3"), "DF28B1D7D7538131E516E616C7FD068F");
    const std::string other = MorvashService::CreatePassword("한글 토큰", "k");
    ASSERT_EQ(other.size(), 32u);
    // The cast matters because isdigit is undefined for negative char values. Lower-case a to f
    // fail the check.
    for (char c : other) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << other;
    EXPECT_EQ(MorvashService::MD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Empty input yields no value instead of the digest of an empty text.
    EXPECT_EQ(MorvashService::MD5Hash(""), std::nullopt);
    EXPECT_EQ(std::string(OmbrelCustomerSupport::DefaultSecret).size(), 4u);
}

TEST_F(ServiceLoginTest, TheOpenedAddressSignsInWithTheNicknameAsTyped) {
    // The token comes wrapped in blanks and a line end, yet the password expected below is the one
    // for the bare known-token, so the reply must be trimmed before hashing.
    Scenario(R"({"tokenText": "  known-token \r\n"})");
    opened = Opened();
    // The space, &, = and the Korean letter all need escaping in a query. A raw & would cut the
    // nickname short after "Pat ".
    const std::string nickname = "Pat & Co=1 한";
    OmbrelCustomerSupport::Instance()->OpenWebPage(nickname, userNum);
    EXPECT_TRUE(loading->showing) << "the overlay shows while the token is fetched";
    ASSERT_TRUE(Answered());
    // The streamed text is evaluated only when the check fails, so shown[0] is not read from an
    // empty list.
    EXPECT_TRUE(box->shown.empty()) << box->shown[0].message;
    ASSERT_EQ(Opened(), opened + 1);
    const std::string url = pf::Application::LastOpenedUrl();
    EXPECT_NE(url.find("pamfwfye=LM219ZP1PNEJ3NK8M38L4G3B194U5N63"), std::string::npos) << url;

    // The browser's visit, to the peer that checks it.
    pf::HttpRequest visit;
    visit.url = url;
    visit.totalTimeoutMs = 10'000;
    const pf::HttpResult page = pf::HttpTransportPool::Perform(visit);
    EXPECT_EQ(page.status, 200) << url;
    // The peer writes back the nickname it decoded, so a match proves the escaping survives the
    // round trip.
    EXPECT_NE(page.body.find("signed in: " + nickname), std::string::npos) << page.body;

    const pf::JsonValue log = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/customer_service/log"));
    // Two entries in order: the token request made by the client, then the visit made just above.
    ASSERT_EQ(log.Get("requests").Size(), 2u);
    const pf::JsonValue token = log.Get("requests").At(0);
    EXPECT_EQ(token.Get("path").AsString(), MorvashService::TOKEN_PATH);
    // Query entries are name and value pairs read by position, so reordering the parameters in the
    // request breaks these checks.
    EXPECT_EQ(token.Get("query").At(0).At(1).AsString(), std::to_string(userNum));
    EXPECT_EQ(token.Get("query").At(1).At(1).AsString(), "11");
}

TEST_F(ServiceLoginTest, ABlankTokenOrKeyIsToldInTheFailureBox) {
    struct Case {
        const char* name;
        const char* scenario;
        const char* secret;
        const char* message;
    };
    // Each row stops the login at a different check, and the message tells which one. Blank text
    // gives the same message as an empty token because trimming comes first.
    const Case cases[] = {
        {"empty token", R"({"tokenText": ""})", "a9K3", "token error"},
        {"white space only", R"({"tokenText": " \r\n\t"})", "a9K3", "token error"},
        {"no key", R"({"tokenText": "known-token"})", "", "secretkey error"},
        {"a refused request", R"({})", "a9K3", "token request error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario(c.scenario);
        OmbrelCustomerSupport::SetSecret(c.secret);
        // Without this the previous row's box would satisfy Answered at once and break the count
        // of one below.
        box->shown.clear();
        opened = Opened();
        // The last case asks for another user's token, which the peer refuses.
        OmbrelCustomerSupport::Instance()->OpenWebPage("Pat", std::string(c.name) == "a refused request" ? userNum + 1
                                                                                                       : userNum);
        ASSERT_TRUE(Answered());
        EXPECT_EQ(Opened(), opened) << "no page opens";
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].message, c.message);
        EXPECT_EQ(box->shown[0].title, "실패");
        EXPECT_EQ(box->shown[0].type, ZuE_MESSAGE_BOX_TYPE::ERROR_OK);
        EXPECT_FALSE(loading->showing);
    }
}

TEST_F(ServiceLoginTest, AServiceThatNeverAnswersIsGivenUpAtTheTimeLimit) {
    Scenario(R"({"stall": true})");
    opened = Opened();
    OmbrelCustomerSupport::Instance()->OpenWebPage("Pat", userNum);
    // 19 steps of 0.5 s make 9.5 s, still inside the limit. The two steps further down reach 10.5
    // s, so the limit has to fall between those two times.
    for (int i = 0; i < 19; ++i) engine.Step(0.5f); // 9.5 s of frames
    EXPECT_TRUE(box->shown.empty());
    EXPECT_TRUE(loading->showing);
    for (int i = 0; i < 2; ++i) engine.Step(0.5f);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, MorvashService::REQUEST_ERROR);
    EXPECT_FALSE(loading->showing);
    EXPECT_EQ(Opened(), opened);
    Scenario(R"({})"); // lets the stalled reply go
}

TEST_F(ServiceLoginTest, TheRoleRecordsCarryTheConstructionSecond) {
    // Must be built before the login info, which takes its roleCTTime from the clock: second 100
    // becomes the text "100". The dump is compared literally, so key order and the quoting of
    // numbers count too.
    pf::ManualWallClock clock(pf::DateTime::FromUnixTimeSeconds(100));
    const MorvashLoginInfo info(42, "Pat");
    EXPECT_EQ(info.GetJsonData().Dump(), R"({"areaId":"1","roleId":"42","roleCTTime":"100","roleName":"Pat"})");
}

} // namespace
