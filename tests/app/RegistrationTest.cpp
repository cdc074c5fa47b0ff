#include "app/Registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/facade/BattleTutorial.h"
#include "battle/session/hud/BattleKeyControl.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/BattleOptionParam.h"
#include "core/text/StringExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "net/Hooks.h"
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

namespace {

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
    EXPECT_EQ(ApiConstants::apiRoot, "http://127.0.0.1:9/api/");
}

TEST_F(RegistrationTest, TheContentRootHoldsTheVersionFolderOfTheDownloads) {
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
        EXPECT_EQ(ZuDownloadManager::DownloadPath() + "Android.txt", c.manifest);
    }
    // No root keeps the one already configured.
    app::RegisterGameModules({});
    EXPECT_EQ(ZuDownloadManager::CDN_URL, "http://127.0.0.1:9/cdn/game/1.2.3/");
    // The named root is kept over the one the version check chooses.
    ZuDownloadManager::Create()->SetCDNPath("https://cdn.duskwarden.net/base");
    EXPECT_EQ(ZuDownloadManager::CDN_URL, "http://127.0.0.1:9/cdn/game/1.2.3/");
    ZuDownloadManager::CDN_URL.clear();
    ZuDownloadManager::pinnedContentRoot.clear();
}

TEST_F(RegistrationTest, JoinsTheCoreAndTheNetworkLibrary) {
    pf::Application::SetVersion("1.2.3");
    app::RegisterGameModules({.showGameLog = false, .apiRoot = "http://127.0.0.1:9", .contentRoot = {}});

    for (const char* type : {"LocalizationData", "ZuGlobalObject", "ZuFirebase", "ZuUIG_Door"})
        EXPECT_NE(pf::TypeRegistry::Find(type), nullptr) << type;

    EXPECT_TRUE(dw::NetHooks::Get().replyHeaders) << "replies reach the header checks";
    bool accept = false;
    for (const auto& header : Tolvane::Http::HttpRequestFactory::Headers()) accept |= header.headerName == "User-Agent" && header.headerValue == "Duskwarden/1.2.3";
    EXPECT_TRUE(accept) << "the user agent carries the application version";

    CheckHeader::p_forceRefresh = false;
    ASSERT_TRUE(dw::CoreHooks::Get().applicationFocusLost);
    dw::CoreHooks::Get().applicationFocusLost();
    EXPECT_TRUE(CheckHeader::p_forceRefresh);

    // The promotion images' downloads and their root are the network layer's.
    EXPECT_TRUE(dw::CoreHooks::Get().openWebFileRequest);
    ASSERT_TRUE(dw::CoreHooks::Get().webResourceUrl);
    EXPECT_EQ(dw::CoreHooks::Get().webResourceUrl(), ApiConstants::GetWebResourceURL());

    // The signed-in player, seen by the header checks and the nickname test.
    EXPECT_FALSE(dw::NetHooks::Get().isSignedIn());
    EXPECT_FALSE(StringExtension::IsMine("Rook"));
    ZuPlayerInfo::User user;
    user.userNum = 7;
    user.nickname = "Rook";
    ZuPlayerInfo::Create().Initialize({}, user);
    EXPECT_TRUE(dw::NetHooks::Get().isSignedIn());
    EXPECT_TRUE(StringExtension::IsMine("Rook"));
    EXPECT_FALSE(StringExtension::IsMine("rook"));
}

namespace {

// Each box as "<call> <message> | [<title> | ]<type>": "plain" for a box of
// given text, "key" for a game-text box.
std::vector<std::string> Noted(const dwtest::RecordingMessageBox& box) {
    using Call = dwtest::RecordingMessageBox::Call;
    std::vector<std::string> out;
    for (const auto& s : box.shown) {
        std::string line = (s.call == Call::Message ? "plain " : s.fromGameText() ? "key " : "custom ") + s.message;
        if (s.call != Call::GameText) line += " | " + s.title;
        out.push_back(line + " | " + PfEnumTable(s.type).ToString(s.type));
    }
    return out;
}

} // namespace

TEST_F(RegistrationTest, TheRestWrappersBoxesAreTheUiManagersMessageBox) {
    app::RegisterGameModules({});
    const dw::NetHooks& net = dw::NetHooks::Get();
    // Without a box nothing shows, and nothing fails.
    net.showMessage("lost", "", dw::NetHooks::BoxType::OK);

    auto* box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
    // Both kinds: the start scene's own serves while no other scene is loaded.
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
    ZuUIManager::Instance().set_p_s_messageBox(box);
    net.showMessage("full", "title", dw::NetHooks::BoxType::ERROR_OK);
    net.showMessageFromGameText("KEY", dw::NetHooks::BoxType::OK);
    EXPECT_EQ(Noted(*box), (std::vector<std::string>{"plain full | title | ERROR_OK", "key KEY | OK"}));
}

TEST_F(RegistrationTest, EveryNetworkSessionSlotIsFilled) {
    app::RegisterGameModules({});
    const dw::CoreHooks& core = dw::CoreHooks::Get();
    EXPECT_TRUE(core.serverCheck && core.checkRunningBattle) << "net";
    EXPECT_TRUE(core.checkModeEnterable && core.selectedPotentialBattleMode && core.selectedPotentialSkill &&
                core.requestChangePotentialSkill)
        << "data";
    EXPECT_TRUE(core.liveMatchingSocket && core.addMatchingSocket && core.battleSocketOf && core.battleOption &&
                core.teamMatchingStarted)
        << "battle connection";
    EXPECT_TRUE(dw::NetHooks::Get().setActivatedPotentialSkillId && dw::NetHooks::Get().pingAndRecord);
    EXPECT_NE(ZuNetworkManager::Instance().GetBattleOption(), nullptr);
}

// Every role a module names in its registration has a player once the
// application has registered every module: a call up through a role never
// finds it empty in the application.
TEST_F(RegistrationTest, EveryRoleTheModulesExpectHasAPlayer) {
    app::RegisterGameModules({});
    const std::vector<std::string> unset = dw::UnsetRoles();
    std::string names;
    for (const std::string& name : unset) names += " " + name;
    EXPECT_TRUE(unset.empty()) << "roles without a player:" << names;
}
