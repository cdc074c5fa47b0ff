// The IP locator against the development server's geolocation paths
// (devserver/routes/geolocation.py), with a hand-moved wall clock: the saved
// code within its day, a new lookup after it, and the language-derived code
// when the service is down, answers with an error or with text that is not
// JSON, none of which is saved.
#include "startup/OvikIpLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "net/api/NetStartScene.h"
#include "core/app/Roles.h"
#include "data/records/LatencyModel.h"
#include "data/records/RecordDeviceNetwork.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "startup/StartupRegistration.h"
#include "startup/TimedWebClient.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// Each test starts with nothing saved, a device set to Korean and a service that answers "JP". In
// the tests below, "JP" therefore means that the service was heard and "ko" that the locator fell
// back to the language.
class OvikIpLocatorTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::Application::Reset();
        pf::PlayerPrefs::Reset();
        dwtest::StartInEmptyScene();
        pf::Application::SetSystemLanguage(pf::SystemLanguage::Korean);
        UseService("/geo/JP");
    }
    void TearDown() override {
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        pf::SceneManager::ClearBuildList();
    }

    void UseService(const std::string& path) {
        // The settings are static and read at each lookup, so a test can switch the service while
        // the locator lives on. SetUp writes all three again, so one test's changes do not reach
        // the next.
        OvikIpLocator::Settings& settings = OvikIpLocator::p_settings();
        settings.serviceUrl = server->url(path);
        settings.accessKey = kKey;
        settings.allowPlainHttp = true; // the development server speaks plain http on loopback
    }
    // The development server counts the requests per path. The locator adds "/check" to its base
    // address, so a lookup at "/geo/JP" is counted under "/geo/JP/check". Several tests use that
    // path, so its count is compared with an earlier reading.
    static int Hits(const std::string& path) {
        const pf::HttpResult r = pf::HttpGetSync(server->url("/_dev/geo/hits?path=" + path));
        return static_cast<int>(pf::JsonValue::Parse(r.body).Get("hits").AsInt64());
    }
    static OvikIpLocator& locator() { return *OvikIpLocator::Instance(); }

    dw::test::CapturedLog log;
    // Time stands still unless a test advances it, so the age of a saved code is exact to the
    // minute.
    pf::ManualWallClock clock{pf::DateTime(2026, 3, 1, 9, 0, 0, pf::DateTimeKind::Utc)};
};

TEST_F(OvikIpLocatorTest, AnAnswerIsSavedWithItsAddressAndProviderAndKeptForLessThanADay) {
    const int before = Hits("/geo/JP/check");
    EXPECT_EQ(locator().GetLocationCode(), "JP");
    EXPECT_EQ(Hits("/geo/JP/check"), before + 1);
    EXPECT_EQ(locator().ip, "127.0.0.1");
    EXPECT_EQ(locator().isp, "Loopback Networks");

    const auto saved = ZuUserConfig::Instance().GetIpLocation();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->locationCode, "JP");
    const auto additional = ZuUserConfig::Instance().GetIpAdditionalData();
    ASSERT_TRUE(additional.has_value());
    EXPECT_EQ(additional->ip, "127.0.0.1");
    EXPECT_EQ(additional->isp, "Loopback Networks");

    // Another country from now on: only a new lookup would tell it.
    UseService("/geo/CN");
    // The age is now 1439 minutes, one short of a day, and the saved code still answers without a
    // request.
    clock.Advance(pf::TimeSpan::FromHours(23) + pf::TimeSpan::FromMinutes(59));
    EXPECT_EQ(locator().GetLocationCode(), "JP") << "23 h 59 min after the save: the saved code";
    EXPECT_EQ(Hits("/geo/CN/check"), 0);

    // One more minute makes the age exactly 24 hours. That already counts as expired, so the limit
    // itself is not part of the period in which the code is kept.
    clock.Advance(pf::TimeSpan::FromMinutes(1));
    EXPECT_EQ(locator().GetLocationCode(), "CN") << "24 h after the save: asked again";
    EXPECT_EQ(Hits("/geo/CN/check"), 1);
    EXPECT_EQ(ZuUserConfig::Instance().GetIpLocation()->locationCode, "CN");
}

TEST_F(OvikIpLocatorTest, TheSavedAddressAndProviderComeBackWithTheSavedCodeInANewRun) {
    EXPECT_EQ(locator().GetLocationCode(), "JP");
    // A new run: a new locator object reads what the last one saved.
    pf::Destroy(locator().gameObject());
    // The old object goes away during this step; before it, Instance() could still return the old
    // locator.
    pf::Engine::Require().Step(0.016f);
    // "Unknown" is the value a new locator starts with, so this proves that the old object and its
    // findings are gone before the saved ones are read.
    ASSERT_EQ(locator().ip, "Unknown");
    EXPECT_EQ(locator().GetLocationCode(), "JP");
    EXPECT_EQ(locator().ip, "127.0.0.1");
    EXPECT_EQ(locator().isp, "Loopback Networks");
}

TEST_F(OvikIpLocatorTest, AFailedLookupGivesTheDeviceLanguagesCodeAndIsNotSaved) {
    struct Case {
        const char* path;
        pf::SystemLanguage language;
        const char* code;
    };
    // The fallback codes do not share one form: simplified Chinese gives the country code "CN",
    // traditional Chinese gives "zh_TW", and Korean and English give the bare language.
    const Case cases[] = {
        {"/geo-fault/notjson/check", pf::SystemLanguage::Korean, "ko"},
        {"/geo-fault/status/503/check", pf::SystemLanguage::ChineseSimplified, "CN"},
        {"/geo-fault/status/404/check", pf::SystemLanguage::ChineseTraditional, "zh_TW"},
        {"/no-such-service/check", pf::SystemLanguage::English, "en"},
    };
    for (const Case& c : cases) {
        // Clears what is saved before each row, so that no stored code can answer in place of the
        // failing lookup.
        pf::PlayerPrefs::Reset();
        // The fault paths answer for <base>/check.
        std::string base = c.path;
        // Removes the six characters of "/check", which the locator adds itself:
        // "/geo-fault/notjson/check" becomes "/geo-fault/notjson".
        base.resize(base.size() - std::string("/check").size());
        UseService(base);
        pf::Application::SetSystemLanguage(c.language);
        log.Clear();
        EXPECT_EQ(locator().GetLocationCode(), c.code) << c.path;
        EXPECT_FALSE(ZuUserConfig::Instance().GetIpLocation().has_value()) << c.path << ": a guess is not saved";
        EXPECT_FALSE(log.Errors().empty()) << c.path << ": the failure is logged";
    }
}

TEST_F(OvikIpLocatorTest, AServiceThatIsDownGivesTheFallbackAndTheNextStartAsksAgain) {
    // A port nobody listens on: the connection is refused at once.
    OvikIpLocator::p_settings().serviceUrl = "http://127.0.0.1:1";
    pf::Application::SetSystemLanguage(pf::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(locator().GetLocationCode(), "CN");
    // The clock has not moved, so a saved fallback would still be fresh and would come back here
    // as "CN".
    UseService("/geo/KR");
    EXPECT_EQ(locator().GetLocationCode(), "KR") << "the failure was not cached";
}

TEST_F(OvikIpLocatorTest, AReplyWithoutACountryCodeGivesAnEmptyCodeThatIsNotSaved) {
    UseService("/geo-fault/nocode");
    // The reply was readable, so this is not treated as a failed lookup: the result is empty and
    // not the "ko" of the device language.
    EXPECT_EQ(locator().GetLocationCode(), "");
    EXPECT_FALSE(ZuUserConfig::Instance().GetIpLocation().has_value());
}

TEST_F(OvikIpLocatorTest, ThePlainHttpServiceIsRefusedOutsideTests) {
    // The service address set in SetUp is plain http, so the lookup stops before a request is sent
    // and the language code is used.
    OvikIpLocator::p_settings().allowPlainHttp = false;
    const int before = Hits("/geo/JP/check");
    EXPECT_EQ(locator().GetLocationCode(), "ko");
    EXPECT_EQ(Hits("/geo/JP/check"), before) << "no request went out";
    OvikIpLocator::ResetSettings();
    EXPECT_EQ(OvikIpLocator::p_settings().serviceUrl.rfind("https://", 0), 0u) << "the built-in address is https";
}

TEST_F(OvikIpLocatorTest, TheAccessKeyTravelsAndTheReplyIsNotLogged) {
    OvikIpLocator::p_settings().accessKey.clear();
    EXPECT_EQ(locator().GetLocationCode(), "ko") << "the service refuses a request without its key";
    // The refused lookup saved nothing, so the next call asks the service again, this time with
    // the key.
    OvikIpLocator::p_settings().accessKey = kKey;
    log.Clear();
    EXPECT_EQ(locator().GetLocationCode(), "JP");
    // Every captured line is searched, not just the errors, since the address and provider must
    // not appear at any log level.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        EXPECT_EQ(line.find("Loopback Networks"), std::string::npos) << line;
    }
}

TEST_F(OvikIpLocatorTest, ASaveTimeInTheFutureIsNotTrusted) {
    ZuUserConfig::Instance().SaveIpLocationCode(
        {"US", pf::DateTime::UtcNow().ToLocalTime() + pf::TimeSpan::FromHours(2)});
    EXPECT_EQ(locator().GetLocationCode(), "JP");
}

TEST_F(OvikIpLocatorTest, AddressAndProviderOfAReplyThatIsNotJsonAreNotSaved) {
    // Feeds a reply straight into the step that stores address and provider. Unreadable and empty
    // text both leave the saved data missing and the locator's own fields as they were.
    locator().SetAddtionalInfo("not json");
    EXPECT_FALSE(ZuUserConfig::Instance().GetIpAdditionalData().has_value());
    EXPECT_EQ(locator().ip, "Unknown");
    locator().SetAddtionalInfo("");
    EXPECT_FALSE(ZuUserConfig::Instance().GetIpAdditionalData().has_value());
    EXPECT_FALSE(log.Errors().empty());
}

TEST_F(OvikIpLocatorTest, TheTestCodeIsSavedAndBecomesTheRestLayersCode) {
    // The REST layer's code is a global value, so it is remembered here and put back at the end
    // for the tests that follow.
    const std::string before = ApiConstants::locationCode;
    locator().SetTestLocationCode("TH");
    EXPECT_EQ(ApiConstants::locationCode, "TH");
    // The service would answer "JP", so getting "TH" shows that the test code was saved like a
    // looked-up one and is returned without a new lookup.
    EXPECT_EQ(locator().GetLocationCode(), "TH");
    ApiConstants::locationCode = before;
}

TEST_F(OvikIpLocatorTest, TheServerSelectionAsksTheLocatorThroughItsHook) {
    RegisterStartup();
    // The registration has to run first, because the networking code reaches the locator through
    // this role and not by its class.
    ASSERT_NE(dw::RoleOf<dw::NetStartScene>(), nullptr);
    EXPECT_EQ(dw::RoleOf<dw::NetStartScene>()->IpLocationCode(), "JP");
}

// The latency reports read the locator's findings and the server the
// selection chose through the start-up's registration.
TEST_F(OvikIpLocatorTest, TheLatencyReportNamesTheLocatorsAddressAndProviderAndTheChosenServer) {
    RegisterStartup();
    ASSERT_NE(dw::RoleOf<dw::RecordDeviceNetwork>(), nullptr);
    const std::string beforeRoot = ApiConstants::RootHttpsUrl;
    const std::string beforeCode = ApiConstants::locationCode;
    ApiConstants::RootHttpsUrl = "https://api.test/";
    // The lookup has to come before the report is built: it fills the locator's address and
    // provider, which the report reads.
    ApiConstants::locationCode = locator().GetLocationCode();

    // The constructor receives numbers alone; the four texts checked below come from the
    // registered role and the REST layer's global values.
    const Duskwarden::Model::LatencyHttpModel report(42, 250, 10, 80, 9, 60, 20, 40, 3);
    EXPECT_EQ(report.clientIp, "127.0.0.1");
    EXPECT_EQ(report.isp, "Loopback Networks");
    EXPECT_EQ(report.serverIp, "https://api.test/");
    EXPECT_EQ(report.locationCode, "JP");
    ApiConstants::RootHttpsUrl = beforeRoot;
    ApiConstants::locationCode = beforeCode;
}

TEST_F(OvikIpLocatorTest, TheDiagnosticLookupOfAnotherAddressEscapesItAndFailsToEmpty) {
    const std::string reply = OvikIpLocator::checkIpStack("10.0.0.7");
    EXPECT_EQ(pf::JsonValue::Parse(reply).Get("ip").AsString(), "10.0.0.7");
    // The address takes the place of "check" as the last part of the path, so this lookup has a
    // counter of its own.
    EXPECT_EQ(Hits("/geo/JP/10.0.0.7"), 1);
    UseService("/geo-fault/status/500");
    EXPECT_EQ(OvikIpLocator::checkIpStack("10.0.0.7"), "");
}

// The web client's time limit ends a stalled reply.
TEST_F(OvikIpLocatorTest, TheTimedClientGivesUpAfterItsTimeout) {
    TimedWebClient client;
    // The server is told to wait 5000 ms, so the limit of 300 runs out long before a reply could
    // arrive.
    client.Timeout = 300;
    EXPECT_THROW(client.DownloadString(server->url("/test/slow?ms=5000")), pf::WebException);
    // The limit belongs to each client object, so a new one has the default and not the 300 set
    // above.
    EXPECT_EQ(TimedWebClient().Timeout, 10000);
}

// --- getDomainResult and getIpHost ---

// The host of a WebSocket address, the service's reply about it and its
// addresses, each logged at error level.
TEST_F(OvikIpLocatorTest, ADomainResultIsTheHostItsServiceReplyAndItsAddresses) {
    // The scheme is cut from the front and the port from the end, which leaves "localhost" for
    // both the service request and the name lookup.
    const CommunityApi::DomainResult result = OvikIpLocator::getDomainResult("ws://localhost:9001");
    EXPECT_EQ(result.url, "localhost");
    EXPECT_EQ(pf::JsonValue::Parse(result.ipStack).Get("ip").AsString(), "localhost");
    EXPECT_EQ(result.dnsHost, OvikIpLocator::getIpHost("localhost"));
    // The exact list fixes the order of the entries: host, service reply, addresses. It also shows
    // that a name lookup that succeeds logs no error of its own, since one has just run above.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[Original] localhost", "[ipStack] " + result.ipStack,
                                                      "[DnsHost] " + result.dnsHost}));
    // Without a port the host runs to the end.
    EXPECT_EQ(OvikIpLocator::getDomainResult("ws://localhost").url, "localhost");
}

TEST_F(OvikIpLocatorTest, AnAddressShorterThanItsSchemeGivesAnEmptyRecordWithoutARequest) {
    for (const char* domain : {"", "ws:/", "ws://", "ws://:9001"}) {
        const CommunityApi::DomainResult result = OvikIpLocator::getDomainResult(domain);
        EXPECT_EQ(result.url, "") << domain;
        EXPECT_EQ(result.ipStack, "") << domain;
        EXPECT_EQ(result.dnsHost, "") << domain;
    }
}

TEST_F(OvikIpLocatorTest, TheIpHostTextHasTheLastAddressOfEachFamily) {
    const std::string text = OvikIpLocator::getIpHost("localhost");
    // The IPv4 part is fixed, so it is compared as a prefix; what follows depends on how the
    // machine resolves the name and is checked separately.
    const std::string v4 = "[Ipv4] 127.0.0.1 | [Ipv6] ";
    ASSERT_EQ(text.substr(0, v4.size()), v4) << text;
    const std::string v6 = text.substr(v4.size());
    EXPECT_TRUE(v6.empty() || v6 == "::1") << "the loopback's IPv6 address when the hosts file gives one: " << v6;
    // A literal address resolves to itself and leaves the other family empty.
    EXPECT_EQ(OvikIpLocator::getIpHost("127.0.0.1"), "[Ipv4] 127.0.0.1 | [Ipv6] ");
}

TEST_F(OvikIpLocatorTest, ANameThatDoesNotResolveGivesEmptyAddressesAndNoThrow) {
    std::string text;
    // ".invalid" never resolves (RFC 6761).
    EXPECT_NO_THROW(text = OvikIpLocator::getIpHost("no-such-host.invalid"));
    // Both labels remain when no address is found, so the text keeps its shape. The two spaces
    // after "[Ipv4]" are the one behind the label and the one before the bar, with an empty
    // address between them.
    EXPECT_EQ(text, "[Ipv4]  | [Ipv6] ");
    ASSERT_FALSE(log.Errors().empty());
    // Just the beginning of the entry is compared, because the rest is the resolver's own message,
    // which differs between systems.
    EXPECT_EQ(log.Errors().back().rfind("[OvikIpLocator] Fail | ", 0), 0u) << log.Errors().back();
}

} // namespace
