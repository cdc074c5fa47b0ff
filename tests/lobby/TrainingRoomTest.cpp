// The training room, walked through the UI manager in the lobby scene: its
// texts from the text database, the back button to the home screen, and the
// back key, which the room leaves to the remembered screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_TrainingRoom.h"
#include "net/NetRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "tests/lobby/LobbyServerTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Against the development server, which the home screen asks as it opens.
class TrainingRoomTest : public lobbytest::LobbyServerTest {
protected:
    // The scene's builder does nothing, so the screens come from the registered templates alone.
    // The scene is loaded and stepped once before the registrations.
    void SetUp() override {
        LobbyServerTest::SetUp();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        RegisterUi();
        RegisterNet();
        RegisterLobbyNickname();
        // The home screen the back button returns to, as the client registers it.
        RegisterBattlePresentation();
        RegisterLobbyHome();
        // Comes after the registrations, whose templates it turns into loadable assets. A
        // registration added below this line would leave its screen out.
        dwtest::LoadTemplateAssetsFromRegistry();
        // Takes over how the core makes an object from a resource name: load the template, then
        // build an instance of it. A name with no template gives null.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        // Only these three keys get a text. The tutorial's description and the subtitle are left
        // out on purpose, since the first test reads them back as their own keys.
        LocalizationDB::localData["훈련장"] = "Training";
        LocalizationDB::localData["비공개대전"] = "Private";
        LocalizationDB::localData["뒤로가기"] = "Back";
    }
    void TearDown() override {
        // The table is static and outlives the fixture, so texts left here would show up in later
        // tests.
        LocalizationDB::localData.clear();
        LobbyServerTest::TearDown();
    }

    static ZuUIManager& ui() { return ZuUIManager::Instance(); }
    // Passes through the home screen first, which makes it the screen to go back to. Both back
    // tests end on L_Lobby because of this first change.
    ZuUIL_TrainingRoom* Show() {
        ui().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        ui().ChangeScene(ZuE_UI_SCENE::L_TrainingRoom, ZuE_UI_PART::None);
        engine.Step(0.016f);
        return ui().p_trainingRoomUI();
    }
    static std::string Text(pf::SceneObject* root, const char* child, const char* label) {
        pf::SceneObject* holder = ZuObjectFinder::FindChild(root, child);
        auto* found = holder ? ZuObjectFinder::FindComponent<pf::ui::Label>(holder, label, false) : nullptr;
        return found ? found->Text() : "<none>";
    }
    // Calls the button's click handler directly, with no pointer input, then runs one frame so
    // that the screen change can take effect. A failed ASSERT leaves only this helper; the calling
    // test goes on with its next line.
    void Tap(pf::SceneObject* root, const char* child) {
        pf::SceneObject* target = ZuObjectFinder::FindChild(root, child);
        ASSERT_NE(target, nullptr) << child;
        auto* button = target->GetComponent<ZuUIButton>();
        ASSERT_NE(button, nullptr) << child;
        button->OnClick();
        engine.Step(0.016f);
    }
};

TEST_F(TrainingRoomTest, ShowsItsTextsAndLeavesTheModesInert) {
    ZuUIL_TrainingRoom* room = Show();
    ASSERT_NE(room, nullptr);
    pf::SceneObject* root = room->gameObject();
    EXPECT_EQ(Text(root, "Label_Title", "Label_Title"), "Training");
    EXPECT_EQ(Text(root, "BTN_Back", "Label"), "Back");
    EXPECT_EQ(Text(root, "BTN_ModePrivate", "Label_Name"), "Private");
    // Keys the text database lacks show as themselves.
    EXPECT_EQ(Text(root, "BTN_ModeTutorial", "Label_Contents"), "혼자서 배경스토리를 즐기며 연습할 수 있습니다.");
    EXPECT_EQ(Text(root, "Label_SubTitle", "Label_SubTitle"), "(실험일지 조건 달성 불가능)");
    // The scene is checked after each tap, so a mode button that leads away is named in the
    // failure.
    for (const char* mode : {"BTN_ModeTutorial", "BTN_ModePractice", "BTN_ModeSingle", "BTN_ModePrivate"}) {
        Tap(root, mode);
        EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_TrainingRoom) << mode;
    }
}

TEST_F(TrainingRoomTest, BackButtonReturnsToTheHomeScreen) {
    ZuUIL_TrainingRoom* room = Show();
    ASSERT_NE(room, nullptr);
    Tap(room->gameObject(), "BTN_Back");
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
    ASSERT_NE(ui().p_lobbyUI(), nullptr);
    // Active in the hierarchy also requires every parent to be active, so a screen hidden through
    // its parent would count as hidden.
    EXPECT_TRUE(ui().p_lobbyUI()->gameObject()->ActiveInHierarchy()) << "the home screen shows again";
    EXPECT_FALSE(room->gameObject()->ActiveInHierarchy());
}

TEST_F(TrainingRoomTest, BackKeyGoesToTheRememberedScreen) {
    ASSERT_NE(Show(), nullptr);
    // The room is asked directly first. Its false means it has not used up the key, and the
    // manager's own OnBack below then makes the move to the home screen.
    EXPECT_FALSE(ui().p_trainingRoomUI()->OnBack()) << "the room does not keep the back key";
    ui().OnBack();
    engine.Step(0.016f);
    EXPECT_EQ(ui().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
}

} // namespace
