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

namespace {

class ZuResourceManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
    }
    void TearDown() override {
        ZuPlayerInfo::Clear();
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    ZuResourceManager& resources() { return ZuResourceManager::Instance(); }

    pf::Engine engine;
    std::vector<std::string> lines;
};

TEST_F(ZuResourceManagerTest, LoadTakesTheKindTheExtensionNamesAndRecordsThePreload) {
    pf::Texture2D* picture = pf::Texture2D::Create(2, 2);
    pf::TextAsset* text = pf::TextAsset::Create("Hero", "hello");
    pf::Resources::Register("Icons/Hero", text);
    pf::Resources::Register("Icons/Hero", picture);

    EXPECT_EQ(resources().Load("Icons/Hero.png", PreloadType::Texture, true), picture);
    EXPECT_EQ(resources().Load("Icons/Hero.bytes", PreloadType::None, false), text);
    EXPECT_EQ(resources().Load("Icons/Hero", PreloadType::None, false), text) << "no extension: the first of any kind";
    EXPECT_EQ(resources().p_preloads()[PreloadType::Texture], (std::vector<std::string>{"Icons/Hero.png"}));
    EXPECT_TRUE(resources().p_preloads()[PreloadType::None].empty());

    EXPECT_EQ(resources().Load("", PreloadType::None, true), nullptr);
    EXPECT_EQ(resources().Load("Icons/Villain.png", PreloadType::None, true), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Resource is null - Icons/Villain.png");
    EXPECT_EQ(resources().Load("Icons/Hero.mat", PreloadType::None, true), nullptr) << "no material of that name";
}

TEST_F(ZuResourceManagerTest, TemplatesLoadWithOrWithoutTheTemplateExtension) {
    pf::RegisterTemplate("UIL_Lobby", [](pf::SceneObject&) {});
    pf::Resources::Register("UIL_Text", pf::TextAsset::Create("UIL_Text", "not a template"));
    pf::Template* lobby = resources().LoadTemplate("UIL_Lobby", PreloadType::None);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(resources().LoadTemplate("UIL_Lobby.prefab", PreloadType::None), lobby);
    EXPECT_EQ(resources().LoadTemplate("UIL_Text", PreloadType::None), nullptr);
    EXPECT_EQ(resources().LoadTemplate("", PreloadType::None), nullptr);

    pf::SceneObject* plain = resources().LoadInstantiate("UIL_Lobby");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), "UIL_Lobby(Clone)");
    pf::SceneObject* global = resources().LoadGlobalInstantiate("UIL_Lobby");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->Name(), "UIL_Lobby");
    ASSERT_EQ(resources().p_globalInstances().size(), 1u);
    EXPECT_EQ(resources().p_globalInstances()[0].Get(), global);
    EXPECT_EQ(resources().LoadInstantiate("UIL_Missing"), nullptr);
    EXPECT_EQ(resources().LoadGlobalInstantiate("UIL_Missing"), nullptr);
}

// The UI manager's global screens, through the start-up flow's resource
// manager and the UI framework's templates, as the application wires them.
TEST_F(ZuResourceManagerTest, TheUIManagerLoadsTheGlobalScreensThroughIt) {
    RegisterUi();
    RegisterStartup();
    pf::RegisterTemplate("UI_Global", [](pf::SceneObject&) {});
    ZuUIManager& ui = ZuUIManager::Instance();
    EXPECT_EQ(ui.p_door(), nullptr) << "no UI_Global yet";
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
    const auto& inRoom = dw::CoreHooks::Get().teamRoomHoldsSignedInUser;
    ASSERT_TRUE(inRoom);
    auto& list = ZuNetworkManager::Instance().p_teamRoomUserList();
    list.push_back(nullptr);
    list.push_back(std::make_shared<MatchingUser>(MatchingUser{8, "Ash"}));
    EXPECT_FALSE(inRoom()) << "nobody signed in";
    ZuPlayerInfo::User user;
    user.userNum = 7;
    user.nickname = "Rook";
    ZuPlayerInfo::Create().Initialize({}, user);
    EXPECT_FALSE(inRoom());
    list.push_back(std::make_shared<MatchingUser>(MatchingUser{7, "Rook"}));
    EXPECT_TRUE(inRoom());
}

} // namespace
