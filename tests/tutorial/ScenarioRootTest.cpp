// The interpreter's object as the scenario battle builds it: every screen
// its methods drive is there, so a dialogue is clicked through, a choice
// picked into its switch, a fade played and a picture shown without a
// missing-screen line.
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioRoot.h"
#include "tutorial/scenario/UITexturePool.h"
#include "tutorial/scenario/methods/DialogueMethods.h"

namespace {

using Scenario::ScenarioManager;

// Builds the interpreter through BuildScenarioRoot on an otherwise bare object in place of the
// battle's, so whatever screen the scenario finds was made by that call.
class ScenarioRootTest : public ScenarioStage {
protected:
    void SetUp() override {
        ScenarioStage::SetUp();
        // 15 frames are then 1.5 s. 0.1 is not a binary fraction, but nothing here compares exact
        // times.
        frameStep = 0.1f;
        pf::SceneManager::RegisterScene(1, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        pf::ui::RegisterUiTypes();
        RegisterTutorial();
        LocalizationDB::localData.Set("Line_One", "Hello.");
        LocalizationDB::localData.Set("Answer_Yes", "Yes");
        LocalizationDB::localData.Set("Answer_No", "No");
        picture = pf::Texture2D::Create(64, 32);
        // Whatever name is asked for, the same 64 by 32 picture comes back, so 'Logo_Main' needs
        // no asset. The hook is in place before the root is built, and it captures this fixture,
        // so TearDown has to remove it.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string&, bool) -> pf::Texture* {
            return picture;
        };
        battle = pf::SceneObject::Create("Main Camera");
        manager = Scenario::BuildScenarioRoot(*battle);
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        LocalizationDB::localData.clear();
        ScenarioStage::TearDown();
    }
    // The path is relative to the interpreter's object. A missing part gives null, so that the
    // test can report it by name.
    pf::SceneObject* Part(std::string_view path) const {
        pf::Transform* found = manager->transform()->Find(path);
        return found ? found->gameObject() : nullptr;
    }

    pf::SceneObject* battle = nullptr;
    pf::Texture2D* picture = nullptr;
};

// First looks for every screen by name, then plays one scenario through four of the methods, since
// a screen may exist and still lack what its method needs.
TEST_F(ScenarioRootTest, EveryScreenIsThereForItsMethods) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->Name(), "Scenario");
    EXPECT_EQ(manager->transform()->parent(), battle->transform()) << "beside the battle's door";
    for (const char* screen : {"Intro", "SkipUI", "Fade", "Fog", "ImgPool", "Dialogue", "Conversation", "Choices"})
        EXPECT_NE(Part(screen), nullptr) << screen;
    manager->BindQueue(std::make_shared<Scenario::JobQueue>(
        "<contents><fadeIn type='nomal' ms='200'/>"
        "<img id='logo' src='Logo_Main' absolute='true' width='64' height='32' a='1' ms='0'/>"
        "<dialogue text='Line_One'/><choice id1='yes' text1='Answer_Yes' id2='no' text2='Answer_No'/>"
        "</contents>"));
    Frames(15); // the fade, the picture, and the line typed out
    auto* dialogue = Part("Dialogue")->GetComponent<Scenario::DialogueUI>();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(dialogue->GetState(), Scenario::DialogueUI::State::TypeFinished);
    // The line has to be clicked away before the choice appears; until then the queue waits at the
    // dialogue.
    dialogue->OnClick();
    Frames(3);
    // The second button belongs to id2, so it must carry the text of text2 and set the switch
    // named 'no'.
    pf::SceneObject* no = Part("Choices/Select_02");
    ASSERT_TRUE(no && no->ActiveInHierarchy()) << "the choice follows the dialogue";
    EXPECT_EQ(no->transform()->Find("Label_Name")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "No");
    // Runs the button's own click list, which needs no pointer input or hit test.
    pf::ui::EventDelegate::Execute(no->GetComponent<pf::ui::Button>()->onClick);
    Frames(2);
    EXPECT_EQ(manager->GetSwitch("no"), "true");
    EXPECT_NE(Scenario::UITexturePool::Instance()->GetTexture("logo"), nullptr) << "the picture has a widget";
    // The queue was bound directly and not through Play, so the list also holds errors logged
    // while the root was built. The streamed front() is evaluated only when the check fails, and
    // then the list is not empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
