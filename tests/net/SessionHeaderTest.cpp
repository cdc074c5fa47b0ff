#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/Session.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"
#include "platform/lib/Base64.h"
#include "platform/lib/OrderedMap.h"

using Duskwarden::Model::AuthProvider;
using Tolvane::Http::HttpRequestFactory;

namespace {

class SessionHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        HttpRequestFactory::ResetForTests();
        savedRoot = ApiConstants::RootHttpsUrl;
        savedOs = pf::SystemInfo::OperatingSystem();
        ApiConstants::RootHttpsUrl = "https://live.test:10443/api";
        ApiConstants::AppClientVersion = "1.2.3";
        ApiConstants::locationCode = "KR";
        LocalizationDB::language = SupportLanguage::Korean;
        pf::Application::SetSystemLanguage(pf::SystemLanguage::Japanese);
        pf::SystemInfo::SetOperatingSystem("Android OS 13 / API-33");
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        ApiRequestHandler::InitAuthProvider();
        ZuNetworkManager::Instance().set_p_mobteckProvider(AuthProvider::NONE);
        ApiConstants::RootHttpsUrl = savedRoot;
        ApiConstants::AppClientVersion.clear();
        ApiConstants::locationCode.clear();
        pf::SystemInfo::SetOperatingSystem(savedOs);
        pf::Application::Reset();
        LocalizationDB::ResetForTests();
        dwtest::NetRoles().Reset(); // no engine here to reset them
        HttpRequestFactory::ResetForTests();
    }
    static pf::OrderedMap<std::string, std::string> HeadersFor(const char* address) {
        pf::OrderedMap<std::string, std::string> table;
        HttpRequestFactory::GetHeaders(address, table);
        return table;
    }

    std::string savedRoot;
    std::string savedOs;
    std::vector<std::string> lines;
};

TEST_F(SessionHeaderTest, BeforeLogInTheHeaderIsTheBase64OfTheSessionInItsKeyOrder) {
    ApiRequestHandler::SetAuthProvider(AuthProvider::GUEST);
    auto rest = HeadersFor("https://live.test:10443/api/init");
    // {"snm":0,"atp":20,"bpf":3,"otp":1,"ovs":"13","avs":"1.2.3","gst":false,"snk":null,
    //  "dlc":"ja","alc":"ko","mkt":10,"atb":"XSOLLA","dloc":"KR"}
    EXPECT_EQ(rest["X-Yv-Session"],
              "eyJzbm0iOjAsImF0cCI6MjAsImJwZiI6Mywib3RwIjoxLCJvdnMiOiIxMyIsImF2cyI6IjEuMi4zIiwiZ3N0IjpmYWxzZSwic25rIjpu"
              "dWxsLCJkbGMiOiJqYSIsImFsYyI6ImtvIiwibWt0IjoxMCwiYXRiIjoiWFNPTExBIiwiZGxvYyI6IktSIn0=");
    EXPECT_EQ(rest["User-Agent"], "Duskwarden/1.2.3");
    // Another host gets the user agent but never the session.
    auto other = HeadersFor("https://live.test:9443/battle");
    EXPECT_EQ(other["User-Agent"], "Duskwarden/1.2.3");
    EXPECT_FALSE(other.ContainsKey("X-Yv-Session"));
}

TEST_F(SessionHeaderTest, AfterLogInTheShardAndKeyTravelAndTheSmsLoginProviderStandsInForNone) {
    pf::SystemInfo::SetOperatingSystem("Android 13"); // two words: the version stays "1.0.0"
    ZuNetworkManager::Instance().set_p_mobteckProvider(AuthProvider::QQ);
    ApiRequestHandler::InitAuthProvider();
    ApiRequestHandler::InitSessionHeader(7, std::string("k-9"));
    // {"snm":7,"atp":13,"bpf":3,"otp":1,"ovs":"1.0.0","avs":"1.2.3","gst":false,"snk":"k-9",
    //  "dlc":"ja","alc":"ko","mkt":10,"atb":"XSOLLA","dloc":"KR"}
    EXPECT_EQ(HeadersFor("https://live.test:10443/api/lobby")["X-Yv-Session"],
              "eyJzbm0iOjcsImF0cCI6MTMsImJwZiI6Mywib3RwIjoxLCJvdnMiOiIxLjAuMCIsImF2cyI6IjEuMi4zIiwiZ3N0IjpmYWxzZSwic25r"
              "Ijoiay05IiwiZGxjIjoiamEiLCJhbGMiOiJrbyIsIm1rdCI6MTAsImF0YiI6IlhTT0xMQSIsImRsb2MiOiJLUiJ9");

    // The logs name the provider but never carry the key.
    for (const std::string& line : lines) EXPECT_EQ(line.find("k-9"), std::string::npos) << line;
    bool masked = false;
    for (const std::string& line : lines) masked |= line.rfind("Session => ", 0) == 0 && line.find(R"("snk":"***")") != std::string::npos;
    EXPECT_TRUE(masked);
    EXPECT_EQ(lines.back(), "<====================== Now Session authProvider ===> QQ");
}

TEST_F(SessionHeaderTest, OperatingSystemVersionIsTheThirdWordOfTheDescription) {
    struct Case {
        const char* description;
        const char* version;
    };
    const Case cases[] = {
        {"", "1.0.0"}, {"Android", "1.0.0"}, {"Android OS", "1.0.0"}, {"Android OS 14", "14"},
        {"Android  14 x", "14"}, // split at single spaces: the empty word counts
        {"iPhone OS 17.2 beta", "17.2"},
    };
    for (const Case& c : cases) {
        pf::SystemInfo::SetOperatingSystem(c.description);
        EXPECT_EQ(Session::Create(0, std::nullopt).osVersion, c.version) << '"' << c.description << '"';
    }
}

TEST_F(SessionHeaderTest, ProvidersThatBuyThroughXsolla) {
    for (AuthProvider provider : {AuthProvider::QQ, AuthProvider::WECHAT, AuthProvider::GOOGLE, AuthProvider::NONE}) {
        Session session;
        session.market = Market::NONE;
        session.setAuthProvider(provider);
        EXPECT_EQ(session.authProvider, provider);
        const bool xsolla = provider == AuthProvider::QQ || provider == AuthProvider::WECHAT;
        EXPECT_EQ(session.market, xsolla ? Market::XSOLLA : Market::NONE) << PfEnumTable(provider).ToString(provider);
    }
    // A created session already buys through XSOLLA; the provider keeps it.
    Session created = Session::Create(0, std::nullopt);
    created.setAuthProvider(AuthProvider::QQ);
    EXPECT_EQ(created.market, Market::XSOLLA);
}

TEST_F(SessionHeaderTest, ARootThatIsNoAddressLeavesNoSessionRule) {
    ApiRequestHandler::InitSessionHeader(0, std::nullopt);
    ASSERT_TRUE(HeadersFor("https://live.test:10443/api/init").ContainsKey("X-Yv-Session"));
    ApiConstants::RootHttpsUrl = "not an address";
    ApiRequestHandler::InitSessionHeader(0, std::nullopt);
    EXPECT_FALSE(HeadersFor("https://live.test:10443/api/init").ContainsKey("X-Yv-Session"))
        << "the old host's rule is gone with the old root";
}

} // namespace
