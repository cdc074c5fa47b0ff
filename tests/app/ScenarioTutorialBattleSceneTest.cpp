// The battle scene entered on a scenario's session, as a scenario's scene
// change enters it: the HUD without a battle intro, the interpreter beside
// the door under the UI camera, and the loader's scenario played on it from
// the first frame, so the first tutorial battle builds its state itself.
#include "app/GameScenes.h"
#include "app/Registration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/presentation/IntroEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "core/app/CoreBattleSession.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/GameDB.h"
#include "data/tables/ScenarioDB.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/SampleTables.h"
#include "tests/support/TempDir.h"
#include "tutorial/scenario/ScenarioLoader.h"
#include "ui/widgets/TouchGesture.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/methods/DialogueMethods.h"

namespace {

class ScenarioTutorialBattleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::SetDataFolder(dir.path());
        pf::Application::SetPersistentDataPath(dir.path());
        dwtest::StartInEmptyScene();
        app::RegisterGameModules({});
        app::RegisterGameScenes();
        DecodeSampleTables({"item", "character", "field", "skill", "perk"});
        Duskwarden::Model::User user;
        user.nickname = "Wren";
        ZuPlayerInfo::Create().UpdateUserData(user);
    }
    void TearDown() override {
        Scenario::ScenarioLoader::Instance().Clear();
        if (Ingame::inst()) Ingame::Destroy();
        // The scenario locks swipes for the whole process; the lobby's start
        // would lift the lock, and no lobby starts here.
        TouchGesture::gestureLock = false;
        ZuPlayerInfo::Clear();
        GameDB::Clear();
        pf::SceneManager::ClearBuildList();
        pf::Application::Reset();
    }

    dwtest::TempDir dir;
    pf::Engine engine;
};

TEST_F(ScenarioTutorialBattleSceneTest, TheFirstTutorialBattlePlaysOnTheBattleSceneOfItsSession) {
    Scenario::ScenarioLoader::Instance().AddScenario(
        ScenarioDB::Parse(dwtest::ReadBundleFile("scenario/Tutorial_1.xml")));
    dw::RoleOf<dw::CoreBattleSession>()->InitScenarioSession();
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
    for (int frame = 0; frame < 100 && !(Ingame_Basic::inst() && Ingame_Basic::inst()->p_wasStartGame()); ++frame)
        engine.Step(0.05f);
    ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame));
    ASSERT_NE(Ingame_Basic::inst(), nullptr);
    EXPECT_TRUE(Ingame_Basic::inst()->p_wasStartGame()) << "the scenario's first lesson started the screen";

    // The interpreter sits beside the door, under the UI camera; no intro waits.
    Scenario::ScenarioManager* interpreter = Scenario::ScenarioManager::Instance();
    ASSERT_NE(interpreter, nullptr);
    EXPECT_EQ(interpreter->gameObject()->Name(), "Scenario");
    EXPECT_EQ(interpreter->transform()->parent(), pf::Camera::Main()->transform());
    EXPECT_TRUE(interpreter->IsRegistered("ingameLoad")) << "the scenario loaded its group";
    EXPECT_EQ(pf::FindObjectOfType<IntroEffect>(true), nullptr);
    EXPECT_EQ(Ingame::LivePlayer()->currentFieldType, 23);
    EXPECT_EQ(Ingame::LivePlayer()->GetMyNickname(), "Wren");

    // The camera reads touches, so the pointer's passed tap reaches the HUD:
    // no message shade over it, and the controls the pointer taps at their
    // markers' places, each the top hit there once the pointer is out of the way.
    pf::Camera* camera = pf::Camera::Main();
    EXPECT_NE(camera->GetComponent<pf::ui::UiCamera>(), nullptr);
    EXPECT_TRUE(camera->Orthographic());
    ASSERT_NE(camera->transform()->Find("PopUp"), nullptr);
    EXPECT_FALSE(camera->transform()->Find("PopUp")->gameObject()->ActiveSelf()) << "no message is up";
    if (pf::Transform* pointer = interpreter->transform()->Find("Cursor")) pointer->gameObject()->SetActive(false);
    struct Placed {
        const char* marker;
        const char* control;
    };
    for (const Placed& placed : {Placed{"fieldBtn1", "FieldCommand/Button_01"}, Placed{"rest", "FieldCommand/Button_02"}}) {
        SCOPED_TRACE(placed.control);
        pf::Transform* marker = interpreter->transform()->Find(std::string("ObjectPosition/") + placed.marker);
        pf::Transform* control = Ingame_Basic::inst()->transform()->Find(placed.control);
        ASSERT_NE(marker, nullptr);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Position(), marker->Position());
        const pf::Vector3 at = camera->WorldToScreenPoint(control->Position());
        EXPECT_EQ(pf::ui::UiCamera::Raycast({at.x, at.y}), control->gameObject());
    }
    if (pf::Transform* pointer = interpreter->transform()->Find("Cursor")) pointer->gameObject()->SetActive(true);

    // The guide's first line comes once the fade-in and the pause are over.
    pf::Transform* box = interpreter->transform()->Find("Dialogue");
    ASSERT_NE(box, nullptr);
    auto* dialogue = box->gameObject()->GetComponent<Scenario::DialogueUI>();
    ASSERT_NE(dialogue, nullptr);
    ASSERT_NE(interpreter->transform()->Find("Fade"), nullptr);
    for (int frame = 0; frame < 100 && dialogue->GetState() == Scenario::DialogueUI::State::Disable; ++frame)
        engine.Step(0.05f);
    EXPECT_NE(dialogue->GetState(), Scenario::DialogueUI::State::Disable);
    for (int frame = 0; frame < 100 && dialogue->GetState() == Scenario::DialogueUI::State::Typing; ++frame)
        engine.Step(0.05f);
    EXPECT_EQ(dialogue->textLabel->Text(), "scenario_tutorial_talk_001") << "the key, without a text database";
}

TEST_F(ScenarioTutorialBattleSceneTest, AServersBattleKeepsItsIntroTakesFingersAndHasNoInterpreter) {
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::Ingame);
    for (int frame = 0; frame < 20; ++frame) engine.Step(0.05f);
    ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame));
    EXPECT_NE(pf::FindObjectOfType<IntroEffect>(true), nullptr);
    EXPECT_EQ(Scenario::ScenarioManager::Instance(), nullptr);
    EXPECT_NE(pf::Camera::Main()->GetComponent<pf::ui::UiCamera>(), nullptr) << "its screens take the player's touches";
}

} // namespace
