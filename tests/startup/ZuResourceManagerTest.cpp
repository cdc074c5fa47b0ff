/*
 * Checks the resource manager together with code that leans on it: template lookup and copies, the
 * UI manager's global screens, and the player data's answer about the team room. The template
 * tests share one order of steps: the registrations and Init come first, then a builder is
 * registered under a name and a bundle listing that name is opened, and after that a load can find
 * it. Much of the state is reached through static calls and outlasts a single test, so the fixture
 * sets up log, clock and scene beforehand and clears player, log, scene list, bundles and clock
 * afterwards.
 */
#include "startup/ZuResourceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/DataRegistration.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/MatchingUser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "startup/StartupRegistration.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_Door.h"
#include "ui/ZuUIG_Loading.h"
#include "tests/startup/ResourceBundles.h"
#include "tests/support/TempDir.h"
#include "core/app/Roles.h"
#include "core/app/CorePlayerData.h"

namespace {

class ZuResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // The view captures this fixture and writes into lines, so it must not be called once the
        // test object is gone; TearDown resets the log while lines still exists.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::SceneManager::ClearBuildList();
        // The scene has to be registered under index 1 before it can be loaded by that index. Its
        // builder adds nothing, so the test starts from an empty scene.
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
    }
    void TearDown() override {
        ZuPlayerInfo::Clear();
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::AssetBundle::UnloadAllAssetBundles(true);
        pf::Time::Reset();
    }
    ZuResourceManager& resources() { return ZuResourceManager::Instance(); }

    // Members are destroyed in reverse order, so the engine outlives the temporary directory and
    // the recorded lines.
    pf::Engine engine;
    dwtest::TempDir dir;
    std::vector<std::string> lines;
};

TEST_F(ZuResourceManagerTest, TemplatesLoadByFileNameWithOrWithoutTheTemplateExtension) {
    RegisterStartup();
    resources().Init();
    pf::RegisterTemplate("UIL_Lobby", [](pf::SceneObject&) {});
    // The second entry carries the template extension but is listed as a TextAsset, so a lookup by
    // name can find it and must still refuse it by type.
    dwtest::OpenAndRegister(dir, "ui", {{"Assets/UI/UIL_Lobby.prefab", "Template", ""},
                                        {"Assets/UI/UIL_Text.prefab", "TextAsset", "not a template"}});
    pf::Template* lobby = resources().LoadTemplate("UIL_Lobby", ZuE_PRELOAD_TYPE::None);
    ASSERT_NE(lobby, nullptr);
    // Folder, letter case and extension play no part in the match: "Screens/uil_lobby.PREFAB" and
    // "uil_lobby.png" both come down to the same name. The comparison is by address, so a second
    // copy of the template would fail.
    for (const char* name : {"UIL_Lobby.prefab", "Screens/uil_lobby.PREFAB", "uil_lobby.png"})
        EXPECT_EQ(resources().LoadTemplate(name, ZuE_PRELOAD_TYPE::None), lobby) << name;
    EXPECT_EQ(resources().LoadTemplate("UIL_Text", ZuE_PRELOAD_TYPE::None), nullptr) << "a text asset";
    EXPECT_EQ(resources().LoadTemplate("", ZuE_PRELOAD_TYPE::None), nullptr);

    pf::SceneObject* pooled = resources().LoadInstantiate("UIL_Lobby");
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->Name(), "UIL_Lobby") << "copies keep the template's name";
    pf::SceneObject* global = resources().LoadGlobalInstantiate("UIL_Lobby");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->Name(), "UIL_Lobby");
    // Two copies exist by now, one from each call, but only the one from LoadGlobalInstantiate is
    // on the list of global instances.
    ASSERT_EQ(resources().p_globalInstances().size(), 1u);
    EXPECT_EQ(resources().p_globalInstances()[0].Get(), global);
    EXPECT_EQ(resources().LoadInstantiate("UIL_Missing"), nullptr);
    EXPECT_EQ(resources().LoadGlobalInstantiate("UIL_Missing"), nullptr);
}

// The UI manager's global screens, through the start-up flow's resource
// manager and the UI framework's templates, as the application wires them:
// the bundles list the templates, the code builds them.
TEST_F(ZuResourceManagerTest, TheUIManagerLoadsTheGlobalScreensThroughIt) {
    RegisterUi();
    RegisterStartup();
    resources().Init();
    pf::RegisterTemplate("UI_Global", [](pf::SceneObject&) {});
    ZuUIManager& ui = ZuUIManager::Instance();
    // A registered builder is not enough by itself: UI_Global has one here, yet no bundle lists
    // it. The same call works after the bundle is opened, so a failed attempt must not block a
    // later one.
    ui.CreateGlobalUI();
    EXPECT_EQ(ui.p_door(), nullptr) << "no bundle lists UI_Global yet";
    // The test registers a builder for UI_Global alone; those for the door and the overlay have to
    // come from the registration calls at the top.
    dwtest::OpenAndRegister(dir, "global", {{"Assets/UI/UI_Global.prefab", "Template", ""},
                                            {"Assets/UI/UIG_Door.prefab", "Template", ""},
                                            {"Assets/UI/UIG_Loading.prefab", "Template", ""}});
    ui.CreateGlobalUI();
    ZuUIG_Door* door = ui.p_door();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->gameObject()->Name(), "UIG_Door");
    ZuUIG_Loading* loading = ui.p_loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(resources().p_globalInstances().size(), 3u) << "UI_Global, the door and the overlay";
    EXPECT_EQ(ui.p_tooltipBox<dw::IUIGlobal>(), nullptr) << "no template for it";
}

TEST_F(ZuResourceManagerTest, TheDataModelTellsWhetherThePlayerSitsInTheTeamRoom) {
    RegisterData();
    dw::CorePlayerData* data = dw::RoleOf<dw::CorePlayerData>();
    ASSERT_NE(data, nullptr);
    // This is a reference to the network manager's own list, so each push_back below is visible to
    // the data role without any further call.
    auto& list = ZuNetworkManager::Instance().p_teamRoomUserList();
    // The empty pointer stands in front of the real entries, so a scan has to step over it instead
    // of reading through it.
    list.push_back(nullptr);
    list.push_back(std::make_shared<MatchingUser>(MatchingUser{8, "Ash"}));
    EXPECT_FALSE(data->TeamRoomHoldsSignedInUser()) << "nobody signed in";
    ZuPlayerInfo::User user;
    user.userNum = 7;
    user.nickname = "Rook";
    // Signing in as user 7 does not change the answer while the list holds just user 8; adding
    // user 7 does. TearDown clears the player so that the sign-in does not reach the next test.
    ZuPlayerInfo::Create().Initialize({}, user);
    EXPECT_FALSE(data->TeamRoomHoldsSignedInUser());
    list.push_back(std::make_shared<MatchingUser>(MatchingUser{7, "Rook"}));
    EXPECT_TRUE(data->TeamRoomHoldsSignedInUser());
}

} // namespace
