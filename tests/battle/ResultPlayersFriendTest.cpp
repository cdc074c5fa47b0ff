// The players list's friend requests against the development server: one
// request per player, naming the signed-in player, with the overlay shown
// meanwhile; the server's refusals as boxes; and the server refusing a
// request that names another user than the session's.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/IngameLoading.h"
#include "core/app/GameSceneTypes.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneManager.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/CommunityApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/battle/ResultPlayersFixture.h"
#include "tests/support/DevControl.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Scene = dwtest::ResultPlayersScene;
using nlohmann::json;

constexpr std::int64_t kSeededFriend = 7001; // every player starts as this one's friend

class ResultPlayersFriend : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        // The battle scene: the message box there is the global one.
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(0.016f);
        SignInFreshUser();
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        scene.Build(*Ingame::InitScenario());
        ASSERT_NE(scene.list, nullptr);
        BuildLoading();
        scene.MakeTeamGame(1);
        scene.list->UpdatePlayerStatus({Scene::Status("Wren", 0, userNum, 1), Scene::Status("Fox", 0, target, 2),
                                        Scene::Status("Kit", 0, kSeededFriend, 2)});
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        RestSessionTest::TearDown();
    }
    // The friend requests the server was sent, as paths.
    std::vector<std::string> FriendRequests() const {
        std::vector<std::string> paths;
        for (const json& entry : json::parse(dwtest::DevControl(*server, "/_dev/requests")))
            if (entry["path"].get<std::string>().rfind("/community/friend/add/", 0) == 0) paths.push_back(entry["path"]);
        return paths;
    }
    std::string PathTo(std::int64_t other) const {
        return "/community/friend/add/" + std::to_string(userNum) + "/" + std::to_string(other);
    }
    ResultPlayerItem& RowOf(const std::string& nick) const {
        for (int i = 0; i < Ingame_Result_Players::RowCount; ++i)
            if (scene.Row(i).GetNickName() == nick) return scene.Row(i);
        ADD_FAILURE() << nick << " has no row";
        return scene.Row(0);
    }
    // The battle scene's manager and its loading overlay, opened and closed
    // once: a later opening shows at once.
    void BuildLoading() {
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"));
        ASSERT_NE(IngameUIManager::Instance(), nullptr);
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameLoading"), pf::Camera::Main()->gameObject());
        loading = IngameLoading::inst();
        ASSERT_NE(loading, nullptr);
        IngameUIManager::Instance()->OpenLoading();
        ASSERT_TRUE(StepUntil([&] { return loading->IsOpened(); }));
        IngameUIManager::Instance()->CloseLoading();
        ASSERT_TRUE(StepUntil([&] { return !loading->IsOpened(); }));
    }
    // Notes each change of the overlay.
    void Note() {
        const bool open = loading->IsOpened();
        if (overlay.empty() ? open : overlay.back() != open) overlay.push_back(open);
    }
    bool Answered() {
        Note();
        return overlay.size() >= 2 && !overlay.back();
    }

    Scene scene;
    const std::int64_t target = 7100;
    IngameLoading* loading = nullptr;
    std::vector<bool> overlay; // the battle screen's loading overlay: opened, closed
    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(ResultPlayersFriend, ARequestGoesOutOnceWithTheSignedInPlayerAndGreysTheButton) {
    OvikTweenButton& button = *RowOf("Fox").addButton;
    button.Tap();
    button.Tap(); // while the first is on its way
    Note();
    ASSERT_TRUE(StepUntil([&] { return Answered(); }));
    EXPECT_EQ(overlay, (std::vector<bool>{true, false}));
    EXPECT_EQ(FriendRequests(), std::vector<std::string>{PathTo(target)});
    EXPECT_FALSE(button.isColliderEnabled());
    EXPECT_TRUE(box->shown.empty());

    // The next refill puts Fox on another row: his button stays off there.
    scene.list->UpdatePlayerStatus({Scene::Status("Fox", 0, target, 2), Scene::Status("Kit", 0, kSeededFriend, 2)});
    EXPECT_FALSE(RowOf("Fox").addButton->isColliderEnabled());
    EXPECT_TRUE(RowOf("Kit").addButton->isColliderEnabled());
    RowOf("Fox").OnClickAdd();
    engine.Step(0.016f);
    EXPECT_EQ(FriendRequests().size(), 1u) << "a player asked once is not asked again";
}

TEST_F(ResultPlayersFriend, TheServersRefusalsShowTheirBoxesAndLeaveTheButtonOn) {
    // A request sent already elsewhere, and one to the player's own number.
    std::optional<bool> earlier;
    RequestDelegate::request<CommunityApi::RequestListResult>(
        CommunityApi::RequestAddFriend(userNum, target), [&](auto error, auto) { earlier = !error; });
    ASSERT_TRUE(StepUntil([&] { return earlier.has_value(); }));
    ASSERT_TRUE(*earlier);
    struct Case {
        std::string nick;
        std::int64_t other;
        std::string key;
    };
    const Case cases[] = {{"Kit", kSeededFriend, "SB_CM_059"}, {"Fox", target, "SB_CM_043"}, {"Wren", userNum, "SB_CM_058"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nick);
        overlay.clear();
        ResultPlayerItem& row = RowOf(c.nick);
        row.property->optionLongNumber = c.other; // the local player's own row has no button to tap
        row.OnClickAdd();
        Note();
        ASSERT_TRUE(StepUntil([&] { return Answered(); }));
        ASSERT_FALSE(box->shown.empty());
        EXPECT_EQ(box->Last().message, c.key);
        EXPECT_EQ(box->Last().form(), "key");
        if (c.nick != "Wren") {
            EXPECT_TRUE(row.addButton->isColliderEnabled());
        }
    }
}

TEST_F(ResultPlayersFriend, TheServerRefusesARequestNamingAnotherUser) {
    RequestDelegate::request<CommunityApi::RequestListResult>(CommunityApi::RequestAddFriend(userNum + 1, target),
                                                              [](auto, auto) {});
    ASSERT_TRUE(StepUntil([&] { return ApiErrorHandler::BoxCount() > 0; }));
    ASSERT_TRUE(ApiErrorHandler::LastBox());
    EXPECT_EQ(ApiErrorHandler::LastBox()->code, 9014);
}

} // namespace
