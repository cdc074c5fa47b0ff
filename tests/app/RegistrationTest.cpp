/*
 * Registers the game's modules with various options and checks what the rest of the program then
 * sees: the REST root, the download root, the request headers, the roles and the stored shop
 * notice. Most results are read from static values or through role lookups, not from what the
 * registration returns. Registration may be repeated within one process: a named root replaces the
 * earlier one, and an empty option leaves it alone. Where a result contains the application
 * version, the tests set the version before registering.
 */
#include "app/Registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/facade/BattleTutorial.h"
#include "battle/session/hud/BattleKeyControl.h"
#include "core/Hooks.h"
#include "battle/session/state/Ingame.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuGameConfig.h"
#include "core/config/ZuUserConfig.h"
#include "data/model/MatchSideRecords.h"
#include "platform/lib/Json.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/BattleOptionParam.h"
#include "core/text/StringExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/api/NetBattleSocket.h"
#include "net/api/NetPlayerRecords.h"
#include "net/api/NetSessionData.h"
#include "net/api/ApiConstants.h"
#include "net/api/CheckHeader.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "startup/ZuDownloadManager.h"
#include "tests/support/RecordingMessageBox.h"
#include "core/app/CoreBattleSockets.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreServer.h"

namespace {

// The REST root, the header list and the refresh flag are static and would outlive a test, so
// TearDown puts them back. The engine member lives as long as the test.
class RegistrationTest : public ::testing::Test {
protected:
    // The hook slots go with the engine's static reset.
    void TearDown() override {
        ApiConstants::apiRoot.clear();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        CheckHeader::p_forceRefresh = true;
        pf::Application::Reset();
    }

    pf::Engine engine;
};

} // namespace

TEST_F(RegistrationTest, TheServerAddressBecomesTheRestRootWithOneSlash) {
    struct Case {
        const char* server;
        const char* url;
    };
    // No slash, one slash and two slashes at the end. The root is stored with exactly one, and
    // Url() does not double it with the leading slash of "/serverCheck".
    const Case cases[] = {
        {"http://127.0.0.1:9", "http://127.0.0.1:9/serverCheck"},
        {"http://127.0.0.1:9/", "http://127.0.0.1:9/serverCheck"},
        {"http://127.0.0.1:9/api//", "http://127.0.0.1:9/api/serverCheck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        app::RegisterGameModules({.showGameLog = false, .apiRoot = c.server, .contentRoot = {}});
        EXPECT_EQ(ApiConstants::Url("/serverCheck"), c.url);
    }
    // No address keeps the root already configured.
    app::RegisterGameModules({});
    // This is what the last case left behind, its two closing slashes cut to one, so the check
    // depends on the order of the cases.
    EXPECT_EQ(ApiConstants::apiRoot, "http://127.0.0.1:9/api/");
}

TEST_F(RegistrationTest, TheContentRootHoldsTheVersionFolderOfTheDownloads) {
    // The version becomes a folder of the download path, so it has to be set before the modules
    // are registered.
    pf::Application::SetVersion("1.2.3");
    struct Case {
        const char* root;
        const char* manifest;
    };
    const Case cases[] = {
        {"http://127.0.0.1:9/cdn/game", "http://127.0.0.1:9/cdn/game/1.2.3/Android/Android.txt"},
        {"http://127.0.0.1:9/cdn/game//", "http://127.0.0.1:9/cdn/game/1.2.3/Android/Android.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        app::RegistrationOptions options;
        options.contentRoot = c.root;
        app::RegisterGameModules(options);
        // "Android.txt" is appended directly, so DownloadPath() must itself end in a slash.
        EXPECT_EQ(ZuDownloadManager::DownloadPath() + "Android.txt", c.manifest);
    }
    // No root keeps the one already configured.
    app::RegisterGameModules({});
    // CDN_URL stops at the version folder; the platform folder appears in DownloadPath().
    EXPECT_EQ(ZuDownloadManager::CDN_URL, "http://127.0.0.1:9/cdn/game/1.2.3/");
    // The named root is kept over the one the version check chooses.
    ZuDownloadManager::Create()->SetCDNPath("https://cdn.duskwarden.net/base");
    EXPECT_EQ(ZuDownloadManager::CDN_URL, "http://127.0.0.1:9/cdn/game/1.2.3/");
    // TearDown does not touch these two. A pinned root left behind would still win over SetCDNPath
    // in a later test.
    ZuDownloadManager::CDN_URL.clear();
    ZuDownloadManager::pinnedContentRoot.clear();
}

TEST_F(RegistrationTest, JoinsTheCoreAndTheNetworkLibrary) {
    pf::Application::SetVersion("1.2.3");
    app::RegisterGameModules({.showGameLog = false, .apiRoot = "http://127.0.0.1:9", .contentRoot = {}});

    for (const char* type : {"LocalizationData", "ZuGlobalObject", "ZuFirebase", "ZuUIG_Door"})
        EXPECT_NE(pf::TypeRegistry::Find(type), nullptr) << type;

    bool accept = false;
    // The results are OR-ed over all headers, so the position of the user agent does not matter,
    // but its name and value must match exactly.
    for (const auto& header : Tolvane::Http::HttpRequestFactory::Headers()) accept |= header.headerName == "User-Agent" && header.headerValue == "Duskwarden/1.2.3";
    EXPECT_TRUE(accept) << "the user agent carries the application version";

    // The flag is true after a reset, so it is lowered first; otherwise the check below would pass
    // even if losing focus did nothing.
    CheckHeader::p_forceRefresh = false;
    ASSERT_NE(dw::RoleOf<dw::CoreServer>(), nullptr);
    dw::RoleOf<dw::CoreServer>()->ApplicationFocusLost();
    EXPECT_TRUE(CheckHeader::p_forceRefresh);

    // The promotion images' downloads and their root are the network layer's.
    ASSERT_NE(dw::RoleOf<dw::CoreServer>(), nullptr);
    EXPECT_EQ(dw::RoleOf<dw::CoreServer>()->WebResourceUrl(), ApiConstants::GetWebResourceURL());

    // The signed-in player, seen by the header checks and the nickname test.
    EXPECT_FALSE(dw::RoleOf<dw::NetSessionData>()->IsSignedIn());
    EXPECT_FALSE(StringExtension::IsMine("Rook"));
    ZuPlayerInfo::User user;
    user.userNum = 7;
    user.nickname = "Rook";
    ZuPlayerInfo::Create().Initialize({}, user);
    EXPECT_TRUE(dw::RoleOf<dw::NetSessionData>()->IsSignedIn());
    EXPECT_TRUE(StringExtension::IsMine("Rook"));
    // The nickname comparison is case-sensitive.
    EXPECT_FALSE(StringExtension::IsMine("rook"));
}

TEST_F(RegistrationTest, EveryNetworkSessionSlotIsFilled) {
    app::RegisterGameModules({});
    // EXPECT instead of ASSERT, so one run reports every empty slot; the short message tells which
    // one it was.
    EXPECT_NE(dw::RoleOf<dw::CoreServer>(), nullptr) << "net";
    EXPECT_NE(dw::RoleOf<dw::CorePlayerData>(), nullptr)
        << "data";
    EXPECT_NE(dw::RoleOf<dw::CoreBattleSockets>(), nullptr)
        << "battle connection";
    EXPECT_TRUE(dw::RoleOf<dw::NetPlayerRecords>() && dw::RoleOf<dw::NetBattleSocket>());
    EXPECT_NE(ZuNetworkManager::Instance().GetBattleOption(), nullptr);
}

// Every role a module names in its registration has a player once the
// application has registered every module: a call up through a role never
// finds it empty in the application.
TEST_F(RegistrationTest, EveryRoleTheModulesExpectHasAPlayer) {
    app::RegisterGameModules({});
    const std::vector<std::string> unset = dw::UnsetRoles();
    std::string names;
    // The names are joined into the failure message, so one run lists every role left unset.
    for (const std::string& name : unset) names += " " + name;
    EXPECT_TRUE(unset.empty()) << "roles without a player:" << names;
}

// The shop notice's flag holds the application's version, which the network
// layer knows once the application set it.
TEST_F(RegistrationTest, TheShopNoticeIsReadForThisVersionOnly) {
    pf::Application::SetVersion("1.2.3");
    app::RegisterGameModules({.showGameLog = false, .apiRoot = "http://127.0.0.1:9", .contentRoot = {}});
    ZuUserConfig& config = ZuUserConfig::Instance();
    EXPECT_FALSE(config.IsReadNewShop());
    // What gets stored is the version string "1.2.3", not a true or false, as the raw read below
    // shows.
    config.SaveNewShop(true);
    EXPECT_TRUE(config.IsReadNewShop());
    std::string stored;
    ASSERT_TRUE(ZuGameConfig::Get("ReadNewShop", stored));
    EXPECT_EQ(stored, "1.2.3");
    // Writes the older version past ZuUserConfig. "1.2.2" is not the running "1.2.3", so the
    // notice counts as unread again, as it would after an update.
    ZuGameConfig::Set("ReadNewShop", std::string("1.2.2"));
    EXPECT_FALSE(config.IsReadNewShop()) << "read for an earlier version";
}
