/*
 * Checks how request addresses are built, how a server root is picked from server type and
 * location, and which addresses receive the session header. The code under test keeps its settings
 * in static members, so the tests write those directly, call one function and read the result or
 * the statics it changed. Header rules live in the request factory and player data comes from the
 * role doubles, both shared by the whole process. The fixture therefore puts the shared state back
 * after each of its tests, while the plain tests call functions that need only their arguments or
 * a seeded random generator.
 */
#include <gtest/gtest.h>

#include "tests/support/NetRoleDoubles.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/lib/Base64.h"
#include "platform/lib/Files.h"
#include "platform/lib/OrderedMap.h"
#include "platform/lib/Random.h"

#include <unistd.h>

using Tolvane::Http::HttpRequestFactory;

namespace {

// The names and the values differ on purpose: TEAM must appear in a path as "TEAM", not as 40. The
// value 3 belongs to neither name and drives the fallback to digits.
PF_ENUM(TestMode, int, (SOLO, 10), (TEAM, 40));

// The root is the one value saved and restored; the other statics in TearDown go back to fixed
// defaults. A test that changes anything else, such as the debug email flag or the data folder,
// has to restore it itself.
class ApiConstantsTest : public ::testing::Test {
protected:
    void SetUp() override { saved = ApiConstants::apiRoot; }
    void TearDown() override {
        ApiConstants::apiRoot = saved;
        ApiConstants::isMetaUrl = false;
        ApiConstants::isChinaVPN = false;
        ApiConstants::locationCode.clear();
        ApiConstants::eServerType = ServerType::REAL;
        ApiConstants::WebResourceUrl.clear();
        ApiConstants::AppClientVersion.clear();
        dwtest::NetRoles().Reset(); // no engine here to reset them
        HttpRequestFactory::ResetForTests();
    }
    std::string saved;
};

TEST_F(ApiConstantsTest, UrlJoinsRootAndFormattedPath) {
    struct Case {
        const char* root;
        std::string url;
        const char* expected;
    };
    ApiConstants::apiRoot = "http://api.test/";
    // These strings are built while the root ends in a slash, so the array has to be filled before
    // the root changes below. The slash of the root and that of the path must merge into one.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so a detour through
    // floating point would change its last digit.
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

// Argument 5 fills {0} and nothing is left for {1}, so the call throws instead of returning an
// address with a hole in it.
TEST_F(ApiConstantsTest, UrlWithTooFewArgumentsIsAFormatError) {
    ApiConstants::apiRoot = "http://api.test/";
    EXPECT_THROW(ApiConstants::Url("/users/{0}/{1}", 5), pf::FormatException);
}

// An empty override means that the default is used. Assigning the member directly skips the cut
// made by SetWebResourceURL, which is why the final slash is still there in the second check.
TEST_F(ApiConstantsTest, WebResourceRootFallsBackToTheDefault) {
    ApiConstants::WebResourceUrl.clear();
    EXPECT_EQ(ApiConstants::GetWebResourceURL(), ApiConstants::DefaultWebResourceUrl);
    ApiConstants::WebResourceUrl = "http://cdn.test/";
    EXPECT_EQ(ApiConstants::GetWebResourceURL(), "http://cdn.test/");
    ApiConstants::WebResourceUrl.clear();
}

// Init registers the header rules, and GetHeaders then fills a table for one address. The root,
// the version and the session source are all in place before Init, because the session rule is
// tied to the host and port of the root.
TEST_F(ApiConstantsTest, SessionHeaderGoesToTheRestHostAndPortOnly) {
    HttpRequestFactory::ResetForTests();
    ApiConstants::AppClientVersion = "1.2.3";
    ApiConstants::apiRoot = "http://api.test:8080/";
    // The token holds a character outside ASCII, so the decoded header equals the input only if
    // its UTF-8 bytes pass through Base64 unchanged.
    std::optional<std::string> session = R"({"userNum":7,"token":"한"})";
    // The lambda refers to the local variable, so assigning a new session below changes what the
    // next InitSessionHeader call finds.
    dwtest::NetRoles().Session().sessionJson = [&] { return session; };
    ApiRequestHandler::Init();

    // Each call starts with an empty table, so a header found for one address cannot be left over
    // from another.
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

    // The first address shares the host with the root but not the port, the second shares the port
    // but not the host. Neither match is enough for the session, while the User-Agent goes to
    // both.
    for (const char* other : {"ws://api.test:9000/battle", "http://cdn.test:8080/a.png"}) {
        SCOPED_TRACE(other);
        auto table = headersFor(other);
        EXPECT_EQ(table["User-Agent"], "Duskwarden/1.2.3");
        EXPECT_FALSE(table.ContainsKey("X-Yv-Session"));
    }

    // A new session replaces the rule; without the player's session the
    // header carries the session before log-in (shard 0, no key).
    session = R"({"userNum":8})";
    ApiRequestHandler::InitSessionHeader();
    EXPECT_EQ(pf::Base64::DecodeToString(headersFor("http://api.test:8080/")["X-Yv-Session"]), *session);
    session.reset();
    ApiRequestHandler::InitSessionHeader();
    const std::string before = pf::Base64::DecodeToString(headersFor("http://api.test:8080/")["X-Yv-Session"]);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(before.rfind(R"({"snm":0,)", 0), 0u) << before;
    EXPECT_NE(before.find(R"("snk":null)"), std::string::npos) << before;

    // The session lambda refers to a local that ends with this body, before TearDown runs, so the
    // doubles let go of it here.
    dwtest::NetRoles().Reset(); // no engine here to reset them
    HttpRequestFactory::ResetForTests();
}

// The location matters for only some of the types. LOCAL gives the same root for KR and CN, and
// STAGE, STEAM, PD_QA and PD_REAL keep a root without a China host even for CN. REAL, DEV, ALPHA,
// GAMMA and OMBREL switch to one, with ALPHA and GAMMA sharing port 12080.
TEST(ServerTypeExtansionTest, RootByServerTypeAndLocation) {
    struct Case {
        ServerType type;
        const char* location;
        const char* root;
    };
    const Case cases[] = {
        {ServerType::LOCAL, "KR", "http://127.0.0.1:8080/api"},
        {ServerType::LOCAL, "CN", "http://127.0.0.1:8080/api"},
        {ServerType::REAL, "KR", "https://live.duskwarden.net:10443/api"},
        {ServerType::REAL, "CN", "https://cn-access.duskwarden.net:10443/api"},
        {ServerType::REAL, "cn", "https://live.duskwarden.net:10443/api"}, // only the exact code is China
        {ServerType::STAGE, "CN", "http://stage.duskwarden.net:10080/api"},
        {ServerType::DEV, "KR", "http://dev.duskwarden.net:10080/api"},
        {ServerType::DEV, "CN", "http://cn-access.duskwarden.net:11080/api"},
        {ServerType::ALPHA, "US", "http://alpha.duskwarden.net:10080/api"},
        {ServerType::ALPHA, "CN", "http://cn-access.duskwarden.net:12080/api"},
        {ServerType::GAMMA, "", "http://gamma.duskwarden.net:10080/api"},
        {ServerType::GAMMA, "CN", "http://cn-access.duskwarden.net:12080/api"},
        // The editions' live servers receive the session: never in clear text.
        {ServerType::OMBREL, "JP", "https://ombrel.duskwarden.net:10080/api"},
        {ServerType::OMBREL, "CN", "https://cn.ombrel.duskwarden.net:10080/api"},
        {ServerType::STEAM, "CN", "https://desktop.duskwarden.net:10080/api"},
        {ServerType::PD_QA, "CN", "http://pd-qa.duskwarden.net:10080/api"},
        {ServerType::PD_REAL, "CN", "https://pd-live-lb.duskwarden.net:10443/api"},
        {static_cast<ServerType>(42), "CN", "http://:10080/api"},
    };
    // The type and location are added to the failure text because the expected root alone does not
    // tell which row failed: several rows share one.
    for (const Case& c : cases)
        EXPECT_EQ(ServerTypeExtansion::GetServerURL(c.type, c.location), c.root)
            << ServerTypeExtansion::GetServerText(c.type) << " " << c.location;
}

// A value without a name is turned into its digits, so 10 gives "10". For crash reports REAL has a
// host of its own, while DEV stays on the local machine.
TEST(ServerTypeExtansionTest, NamesAndCrashServer) {
    EXPECT_EQ(ServerTypeExtansion::GetServerText(ServerType::PD_QA), "PD_QA");
    EXPECT_EQ(ServerTypeExtansion::GetServerText(static_cast<ServerType>(10)), "10");
    EXPECT_EQ(ServerTypeExtansion::GetCrashServerURL(ServerType::REAL), "http://crash-admin.duskwarden.net:8091");
    EXPECT_EQ(ServerTypeExtansion::GetCrashServerURL(ServerType::DEV), "http://127.0.0.1:8091");
}

// Init asks the start role for the location code and derives the rest from it: the live server
// type, the root, the crash address and whether game data comes from the mirror. An empty code is
// treated like a place outside China.
TEST_F(ApiConstantsTest, InitChoosesTheLiveRootForTheLocationAndTheMirrorOutsideChina) {
    struct Case {
        const char* location;
        const char* root;
        bool mirror;
    };
    const Case cases[] = {
        {"KR", "https://live.duskwarden.net:10443/api", true},
        {"CN", "https://cn-access.duskwarden.net:10443/api", false},
        {"", "https://live.duskwarden.net:10443/api", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        dwtest::NetRoles().Start().ipLocationCode = [&] { return std::string(c.location); };
        // Starting from DEV shows that Init itself sets REAL, rather than finding it there
        // already.
        ApiConstants::eServerType = ServerType::DEV;
        // Init takes effect once a run, so without this reset the second row would still see the
        // root of the first.
        ApiConstants::ResetForTests();
        ApiConstants::Init();
        EXPECT_EQ(ApiConstants::GetServerType(), ServerType::REAL);
        EXPECT_EQ(ApiConstants::locationCode, c.location);
        EXPECT_EQ(ApiConstants::RootHttpsUrl, c.root);
        EXPECT_EQ(ApiConstants::CrashlyticsUrl, "http://crash-admin.duskwarden.net:8091");
        EXPECT_EQ(ApiConstants::isMetaUrl, c.mirror);
        EXPECT_EQ(ApiConstants::MetaUrl("/metaData/{0}/", "item"),
                  std::string(c.mirror ? ApiConstants::MetaHttpsUrl : ApiConstants::RootHttpsUrl) + "/metaData/item/");
    }
    // Once a run: the server set since stays.
    ApiConstants::SetServerUrl("http://127.0.0.1:8080/api/");
    ApiConstants::Init();
    EXPECT_EQ(ApiConstants::RootHttpsUrl, "http://127.0.0.1:8080/api/");
    ApiConstants::ResetForTests();
}

// One call has three effects: the mirror is switched off, the root changes, and the session header
// moves to the new host. The test never calls ApiRequestHandler, so the header found below was
// registered by SetServerUrl.
TEST_F(ApiConstantsTest, SetServerUrlSendsGameDataToTheNewRootAndRebindsTheSession) {
    HttpRequestFactory::ResetForTests();
    dwtest::NetRoles().Session().sessionJson = [] { return std::optional<std::string>("{}"); };
    ApiConstants::isMetaUrl = true;
    ApiConstants::RootHttpsUrl = "https://old.test:10443/api";
    EXPECT_EQ(ApiConstants::MetaUrl("/metaData/hash/"), ApiConstants::MetaHttpsUrl + "/metaData/hash/");
    ApiConstants::SetServerUrl("http://127.0.0.1:8080/api/");
    EXPECT_FALSE(ApiConstants::isMetaUrl);
    EXPECT_EQ(ApiConstants::MetaUrl("/metaData/hash/"), "http://127.0.0.1:8080/api/metaData/hash/");
    EXPECT_EQ(ApiConstants::Url("/init"), "http://127.0.0.1:8080/api/init");
    pf::OrderedMap<std::string, std::string> table;
    HttpRequestFactory::GetHeaders("http://127.0.0.1:8080/api/init", table);
    EXPECT_TRUE(table.ContainsKey("X-Yv-Session")) << "bound to the new root's host";
    // Emptied first, so that the session header of the previous lookup cannot be taken for one
    // given to the old host.
    table = {};
    HttpRequestFactory::GetHeaders("https://old.test:10443/api/init", table);
    EXPECT_FALSE(table.ContainsKey("X-Yv-Session"));
}

// Writing RootHttpsUrl steers Url just as writing apiRoot does in the first test. Both spellings
// of the root must give the same address, with a single slash at the join.
TEST_F(ApiConstantsTest, UrlUnderARootWithoutFinalSlash) {
    ApiConstants::RootHttpsUrl = "https://live.test:10443/api";
    EXPECT_EQ(ApiConstants::Url("/init"), "https://live.test:10443/api/init");
    ApiConstants::RootHttpsUrl = "https://live.test:10443/api/";
    EXPECT_EQ(ApiConstants::Url("/init"), "https://live.test:10443/api/init");
}

// A type outside the known range is ignored at either end: after 10 and -1 the stored type is
// still PD_QA. The server code is the name of the stored type.
TEST_F(ApiConstantsTest, ServerTypeLocationAndMatchingCode) {
    ApiConstants::SetServerType(ServerType::PD_QA);
    EXPECT_EQ(ApiConstants::GetServerType(), ServerType::PD_QA);
    EXPECT_EQ(ApiConstants::GetServerCode(), "PD_QA");
    ApiConstants::SetServerType(static_cast<ServerType>(10)); // one past the last
    ApiConstants::SetServerType(static_cast<ServerType>(-1));
    EXPECT_EQ(ApiConstants::GetServerType(), ServerType::PD_QA);

    ApiConstants::setLocationType(LocationType::SG);
    EXPECT_EQ(ApiConstants::getLocationType(), LocationType::SG);
    // TearDown leaves the location type alone, so it is set to GO here.
    ApiConstants::setLocationType(LocationType::GO);

    ApiConstants::locationCode = "KR";
    EXPECT_FALSE(ApiConstants::IsLocationChina());
    EXPECT_EQ(ApiConstants::GetMatchingLocationCode(), "KR");
    // The VPN flag takes precedence over the location code when a matching code is chosen: with
    // "KR" still stored, the result becomes "RCN".
    ApiConstants::isChinaVPN = true;
    EXPECT_EQ(ApiConstants::GetMatchingLocationCode(), "RCN");
    ApiConstants::locationCode = "CN";
    EXPECT_TRUE(ApiConstants::IsLocationChina());
}

TEST_F(ApiConstantsTest, SetWebResourceUrlCutsFromTheLastSlash) {
    struct Case {
        const char* given;
        const char* stored;
    };
    const Case cases[] = {
        {"https://cdn.test/bundles/", "https://cdn.test/bundles"},
        {"https://cdn.test/bundles/index.json", "https://cdn.test/bundles"},
        {"no-slash", "no-slash"},
        {"/", ""},
    };
    for (const Case& c : cases) {
        ApiConstants::SetWebResourceURL(c.given);
        EXPECT_EQ(ApiConstants::WebResourceUrl, c.stored) << c.given;
    }
    // Cut down to nothing: the default root serves.
    EXPECT_EQ(ApiConstants::GetWebResourceURL(), ApiConstants::DefaultWebResourceUrl);
}

// The address is read from DebugEmail.dat under the data folder, and only while the flag allows
// it. The three reads cover no file, file with the flag on, and the same file with the flag off.
TEST_F(ApiConstantsTest, DebugEmailFileIsReadOnlyWhereAllowed) {
    const std::string savedData = pf::Application::DataPath();
    const bool savedAllow = ApiConstants::allowDebugEmailFile;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const std::string root = ::testing::TempDir() + "debug-email-" + std::to_string(::getpid());
    pf::Application::SetDataFolder(root);
    EXPECT_EQ(ApiConstants::connectEmail(), "") << "no account is built in";
    pf::Files::CreateDirectory(root + "/ResourcesExternal");
    pf::Files::WriteAllText(root + "/ResourcesExternal/DebugEmail.dat", "tester@dev.test");
    ApiConstants::allowDebugEmailFile = true;
    EXPECT_EQ(ApiConstants::connectEmail(), "tester@dev.test");
    // The file still exists at this point, so the empty result can come only from the flag.
    ApiConstants::allowDebugEmailFile = false;
    EXPECT_EQ(ApiConstants::connectEmail(), "") << "a release build ignores the file";
    ApiConstants::allowDebugEmailFile = savedAllow;
    pf::Files::DeleteDirectory(root, true);
    pf::Application::SetDataFolder(savedData);
}

// The length counts the characters before the domain. With zero or a negative length the whole
// result is empty, domain included.
TEST(ApiConstantsRandomEmail, LengthAndAlphabet) {
    EXPECT_EQ(ApiConstants::CreateRandomEmail(0), "");
    EXPECT_EQ(ApiConstants::CreateRandomEmail(-3), "");
    // A fixed seed makes the 2000 draws repeatable, so the check on both ends of the pool does not
    // depend on luck.
    pf::EngineRandom::InitState(7);
    const std::string one = ApiConstants::CreateRandomEmail(1);
    const std::string many = ApiConstants::CreateRandomEmail(2000);
    const std::string domain = "@guest.duskwarden.net";
    ASSERT_EQ(one.size(), 1 + domain.size());
    ASSERT_EQ(many.size(), 2000 + domain.size());
    EXPECT_EQ(many.substr(2000), domain);
    bool sawFirst = false, sawLast = false;
    for (char c : many.substr(0, 2000)) {
        EXPECT_NE(ApiConstants::pool.find(c), std::string_view::npos) << c;
        // 'A' and '9' are the two ends of the 62-character pool. An index range that is one short
        // would never draw one of them, although every character drawn would still pass the check
        // above.
        sawFirst = sawFirst || c == 'A';
        sawLast = sawLast || c == '9';
    }
    EXPECT_EQ(ApiConstants::pool.size(), 62u);
    EXPECT_TRUE(sawFirst && sawLast) << "both ends of the pool are drawn";
}

} // namespace
