// The scenario's game hooks on the manual game clock: the skip button and
// its question (by click and by the back key), the back key switch, the
// title card started and waited for, the battle's end and the analytics
// milestones.
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <deque>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/DoorAnimationManager.h"
#include "battle/presentation/IntroEffect.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPluginLogManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioRegistration.h"
#include "tutorial/scenario/intro/IntroUI.h"
#include "tutorial/scenario/intro/SkipUI.h"
#include "ui/UiRegistration.h"
#include "ui/popup/PopUpControl.h"
#include "ui/popup/PopupBlocks.h"

namespace {

using Scenario::IntroUI;
using Scenario::JobQueue;
using Scenario::ScenarioManager;
using Scenario::SkipUI;

// Builds by hand the objects that the scenario's hooks reach for: a camera with the popup below
// it, the back key control, the battle's door, and the scenario root with the title card and the
// skip button. Tests play one-line scripts, then act as the player would (a click, a popup button,
// the Escape key) and check the line's state with Running() together with the widgets. Several of
// these parts are reached through process-wide instances, so SetUp installs them and TearDown puts
// back the ones that would leak into other tests.
class ScenarioHookMethodsTest : public ScenarioStage {
protected:
    void SetUp() override {
        ScenarioStage::SetUp();
        // Scenes with empty builders: loading one changes the current scene number and creates no
        // objects of its own.
        for (int index : {0, 1, 2, 4})
            pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        // Drops an instance left from an earlier test, so that the door built below is the one in
        // use.
        DoorAnimationManager::set_inst(nullptr);
        RegisterUi();
        RegisterScenario();
        // Takes the templates from the registry, so it has to follow both registrations; the popup
        // is loaded from them a few lines on.
        dwtest::LoadTemplateAssetsFromRegistry();

        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        popup =
            pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"), camera)->GetComponent<PopUpControl>();
        popup->gameObject()->SetName("PopUp");
        // Connected before it is published as the shared instance, so that nobody gets hold of it
        // half set up.
        popup->InitConnectObject();
        PopUpControl::SetInstance(popup);
        BackKeyControl::SetPopup(popup->gameObject(), popup);
        backKey = pf::SceneObject::Create("BackKeyControl")->AddComponent<BackKeyControl>();

        pf::SceneObject* battle = pf::SceneObject::Create("Battle");
        pf::SceneObject* doorObject = pf::CreateChild(*battle, "Ingame_Door", pf::TemplateRoot::UI);
        DoorAnimationManager::BuildTemplate(*doorObject);
        door = doorObject->GetComponent<DoorAnimationManager>();
        root = pf::CreateChild(*battle, "Scenario");
        // The title card and the skip button are children of the scenario root and are complete
        // before the interpreter is added to it.
        pf::SceneObject* card = pf::CreateChild(*root, "Intro", pf::TemplateRoot::UI);
        IntroUI::BuildTemplate(*card);
        intro = card->GetComponent<IntroUI>();
        pf::SceneObject* skipObject = pf::CreateChild(*root, "SkipUI", pf::TemplateRoot::UI);
        SkipUI::BuildTemplate(*skipObject);
        skip = skipObject->GetComponent<SkipUI>();
        manager = root->AddComponent<ScenarioManager>();
        // One frame for the new components to start before a test touches them.
        Frames(1);
    }
    void TearDown() override {
        // Taken back because the roles are shared by all tests of the process.
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        DoorAnimationManager::set_inst(nullptr);
        // Tests leave the mode at SCENARIO or PLAYEND.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        LocalizationDB::localData.clear();
        ScenarioStage::TearDown();
    }

    // Lets a popup finish fading in, so its buttons take a click.
    void Settle() { Frames(4); }
    // Collects the texts of all labels in the popup, the buttons' included, and leaves out the
    // empty ones.
    std::vector<std::string> PopupTexts() const {
        std::vector<std::string> texts;
        for (pf::ui::Label* label : popup->gameObject()->GetComponentsInChildren<pf::ui::Label>())
            if (!label->Text().empty()) texts.push_back(label->Text());
        return texts;
    }
    // Compares whole labels; a text that only contains the wanted one does not count.
    bool PopupShows(const std::string& text) const {
        for (const std::string& shown : PopupTexts())
            if (shown == text) return true;
        return false;
    }
    // Finds the button by its label as a player would, clicks the first match and runs a frame so
    // that the answer takes effect. The popup must have faded in before, hence the Settle() in
    // front of each call.
    void Press(const std::string& buttonText) {
        for (Popup_Button* button : popup->gameObject()->GetComponentsInChildren<Popup_Button>())
            if (button->buttonLabel && button->buttonLabel->Text() == buttonText) {
                button->Click();
                Frames(1);
                return;
            }
        // Not fatal: the test goes on, but the failure names the button that was not found.
        ADD_FAILURE() << "no popup button " << buttonText;
    }

    PopUpControl* popup = nullptr;
    BackKeyControl* backKey = nullptr;
    DoorAnimationManager* door = nullptr;
    pf::SceneObject* root = nullptr;
    IntroUI* intro = nullptr;
    SkipUI* skip = nullptr;
};

// --- skip ---

TEST_F(ScenarioHookMethodsTest, ShowAsksItsQuestionAndHoldsItsLineUntilTheSkipIsConfirmed) {
    LocalizationDB::localData["intro_skip_q"] = "Skip the intro?";
    Play("<skip type='show' desc='intro_skip_q'/><wait ms='0'/>");
    Frames(1);
    EXPECT_TRUE(skip->IsSkipable());
    EXPECT_EQ(skip->desc(), "Skip the intro?");
    EXPECT_FLOAT_EQ(skip->uiPanel->Alpha(), 1.f);

    // A click only asks. The skip flag is not set until the question is answered with yes.
    skip->OnClick();
    Settle();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(PopupShows("Skip the intro?"));
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::QUIT) << "the back key's next press closes the question";
    // The label is the Korean word for no; the one pressed further down means yes.
    Press("아니오");
    Frames(4);
    EXPECT_TRUE(Running()) << "no leaves the line waiting";

    skip->OnClick();
    Settle();
    Press("예");
    EXPECT_TRUE(skip->GetSkipFlag());
    Frames(1);
    EXPECT_FALSE(Running()) << "the frame after yes ends the line";
    EXPECT_TRUE(skip->IsSkipable()) << "the button stays until hidden";

    // Confirmed once stays confirmed: a later show ends at once; hide hides.
    Play("<skip type='show' desc='missing_key'/>");
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(skip->desc(), "missing_key") << "a key without a text shows as itself";
    Play("<skip type='hide'/>");
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(skip->IsSkipable());
}

TEST_F(ScenarioHookMethodsTest, AHiddenButtonAsksNothingAndAStoppedShowResetsTheButton) {
    // Called while the button is hidden: no question opens and the back key's state is left alone.
    skip->OnClick();
    Settle();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(skip->IsSkipable());
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::NONE);

    Play("<skip type='show' desc='q'/>");
    Frames(2);
    ASSERT_TRUE(Running());
    // Sets the flag directly, without the question, and no frame follows. The job is thus stopped
    // with a skip pending, and the reset must clear that too.
    skip->DoSkip();
    manager->ClearContext(); // the interpreter stops the job before its next update
    EXPECT_FALSE(skip->GetSkipFlag()) << "released: the button is reset";
    EXPECT_FALSE(skip->IsSkipable());
    EXPECT_EQ(skip->desc(), "");

    Play("<skip type='blink'/>");
    Frames(3);
    EXPECT_TRUE(Running()) << "an unknown type changes nothing and waits for a skip like show";
    EXPECT_FALSE(skip->IsSkipable());
}

TEST_F(ScenarioHookMethodsTest, TheBackKeyAsksTheSkipQuestionWhileTheButtonShows) {
    // The back key belongs to the whole game; this test sets the mode to SCENARIO before pressing
    // it.
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::SCENARIO);
    LocalizationDB::localData["intro_skip_q"] = "Skip the intro?";
    Play("<skip type='show' desc='intro_skip_q'/>");
    Frames(1);
    pf::Input::Driver().TapKey(pf::KeyCode::Escape);
    // Frames for the key press to be noticed, before Settle() gives the popup time to fade in.
    Frames(2);
    Settle();
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_TRUE(PopupShows("Skip the intro?"));
    Press("예");
    Frames(1);
    EXPECT_FALSE(Running());
}

// --- the back key switch ---

TEST_F(ScenarioHookMethodsTest, KeyControlSwitchesOnlyTheBackKey) {
    struct Case {
        const char* attributes;
        bool before;
        bool after;
        bool logged;
    };
    // `ignoreBackKey` is the reverse of `enable`: only enable='true' makes it false, and a missing
    // or differently written value makes it true. In the refused rows the value before is the one
    // a wrongly accepted step would change: 'menu' with enable='true' would turn true into false.
    const Case cases[] = {
        {"key='back'", false, true, false},
        {"key='back' enable='true'", true, false, false},
        {"key='back' enable='True'", false, true, false}, // only the exact word lets the key act
        {"key='back' enable='false'", false, true, false},
        {"key='menu' enable='true'", true, true, true},
        {"", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Set for each row, so that the result does not depend on the row before.
        backKey->ignoreBackKey = c.before;
        Play(std::string("<keyControl ") + c.attributes + "/>");
        Frames(1);
        EXPECT_FALSE(Running());
        EXPECT_EQ(backKey->ignoreBackKey, c.after);
        EXPECT_EQ(Logged("[IngameUIContext] 적합하지 않은 key"), c.logged);
    }
}

// --- the title card ---

TEST_F(ScenarioHookMethodsTest, TheTitleCardPlaysItsTimelineAndWaitEndsWithIt) {
    LocalizationDB::localData["intro_title"] = "DAY 1";
    Play("<introControl type='start' text='intro_title'/><introControl type='wait'/>");
    // A frame of zero length starts the card without moving its clock, so the times below count
    // from exactly 0.
    engine.Step(0.f);
    EXPECT_TRUE(intro->isDoingDirection);
    EXPECT_EQ(door->doorLabel->Text(), "DAY 1");
    EXPECT_FLOAT_EQ(intro->GetComponent<pf::ui::Panel>()->Alpha(), 1.f);
    EXPECT_TRUE(intro->objIntroText->ActiveSelf());
    EXPECT_FALSE(intro->objIntro_Blood->ActiveSelf());
    EXPECT_FALSE(intro->sprIntro_Blood_2->gameObject()->ActiveSelf());
    EXPECT_EQ(intro->sprIntro_Blood_3->transform()->LocalPosition().x, -61.f);
    EXPECT_EQ(intro->sprIntro_Blood_3->Width(), 147);
    EXPECT_FLOAT_EQ(intro->sprIntro_Blood_3->Alpha(), 0.7f);

    Frames(4, 0.125f); // 0.5 s
    // Puts the clock at 0.5625 s, between two frames of 0.125 s, so no check falls on the very
    // moment a splash appears. Both steps are exact binary fractions and add up without rounding.
    Frames(1, 0.0625f);
    EXPECT_TRUE(intro->objIntro_Blood->ActiveSelf());
    // The splashes come one after the other: the second is there at 0.5625 s, the third by 1.0625
    // s and the first by 1.1875 s.
    EXPECT_TRUE(intro->sprIntro_Blood_2->gameObject()->ActiveSelf());
    EXPECT_FALSE(intro->sprIntro_Blood_3->gameObject()->ActiveSelf());
    Frames(4, 0.125f); // 1.0625 s
    EXPECT_TRUE(intro->sprIntro_Blood_3->gameObject()->ActiveSelf());
    EXPECT_FALSE(intro->sprIntro_Blood_1->gameObject()->ActiveSelf());
    Frames(1, 0.125f);
    EXPECT_TRUE(intro->sprIntro_Blood_1->gameObject()->ActiveSelf());

    // 38 x 0.125 = 4.75 s on top of 1.1875 s.
    Frames(38, 0.125f); // 5.9375 s: still playing
    const pf::Color red = intro->lbIntro_Title->GetColor();
    EXPECT_NEAR(red.g, 65.f / 255.f, 1e-3f) << "the title has turned red";
    EXPECT_NEAR(red.r, 236.f / 255.f, 1e-3f);
    EXPECT_TRUE(intro->isDoingDirection);
    EXPECT_TRUE(Running());
    // Brings the clock to 6.1875 s.
    Frames(2, 0.125f); // past 6.1 s
    EXPECT_FALSE(intro->isDoingDirection);
    // The card finishes first, and the waiting step sees it in the following frame.
    Frames(1);
    EXPECT_FALSE(Running()) << "wait ends with the card";
    // 1.75 s, a little more than the fade needs. The card grows to 1.2 times its size while it
    // disappears.
    Frames(14, 0.125f); // the 1.5 s of the disappearing
    EXPECT_NEAR(intro->GetComponent<pf::ui::Panel>()->Alpha(), 0.f, 1e-3f);
    EXPECT_NEAR(intro->transform()->LocalScale().x, 1.2f, 1e-3f);
}

TEST_F(ScenarioHookMethodsTest, ASecondStartPlaysTheCardAgainFromItsBeginning) {
    Play("<introControl type='start' text='a'/>");
    Frames(24); // 3 s into the first run
    ASSERT_TRUE(intro->isDoingDirection);
    Play("<introControl type='start' text='b'/><introControl type='wait'/>");
    Frames(1);
    EXPECT_FALSE(intro->objIntro_Blood->ActiveSelf()) << "the splashes start over";
    // 3.5 s more. The first run would now be about 6.5 s old and over, while the second is only
    // 3.5 s old; an end still scheduled by the first run would stop the card here.
    Frames(28); // past the first run's 6.1 s
    EXPECT_TRUE(intro->isDoingDirection) << "the first run's end does not cut the second short";
    EXPECT_FLOAT_EQ(intro->GetComponent<pf::ui::Panel>()->Alpha(), 1.f);
    EXPECT_TRUE(Running());
    // 28 + 22 frames make 6.25 s, past the second run's own end.
    Frames(22); // 6.25 s into the second run
    EXPECT_FALSE(intro->isDoingDirection);
    Frames(1);
    EXPECT_FALSE(Running());
}

TEST_F(ScenarioHookMethodsTest, IntroControlEndsOnAnUnknownTypeAndWaitsForTheBattlesOpening) {
    // Refused types end their step, so a misspelt one cannot block the script.
    Play("<introControl type='begin'/>");
    Frames(1);
    EXPECT_FALSE(Running()) << "an unknown type would hold its line for good";
    EXPECT_TRUE(Logged("[IntroControl] 적합하지 않은 type : begin"));
    EXPECT_FALSE(intro->isDoingDirection);

    Play("<introControl type='wait'/>");
    Frames(1);
    EXPECT_FALSE(Running()) << "nothing plays, nothing to wait for";

    // Unlike `wait`, which ends when there is nothing to wait for, this type treats an absent
    // battle opening as not yet come and holds its line.
    Play("<introControl type='waitNormalGame'/>");
    Frames(3);
    EXPECT_TRUE(Running()) << "no battle opening yet";
    // The new effect is not playing, which counts as an opening that is over.
    pf::SceneObject::Create("IntroEffect")->AddComponent<IntroEffect>();
    Frames(1);
    EXPECT_FALSE(Running()) << "the opening exists and does not play";
}

// --- the battle's end ---

TEST_F(ScenarioHookMethodsTest, GameResultEndsTheBattleAndShowsNothingForAnUnknownResult) {
    struct Case {
        const char* result;
        const char* log;
    };
    // The fixture has neither result nor defeat screen, so win and lose each log that. The unknown
    // word is logged as well, and the battle is ended in all three rows.
    const Case cases[] = {
        {"draw", "[GameResult] 적합하지 않은 result"},
        {"win", "[GameResult] the battle has no result screen"},
        {"lose", "[GameResult] the battle has no defeat screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Set again for each row, because the step leaves PLAYEND behind and the check would
        // otherwise pass on the old value.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::SCENARIO);
        Play(std::string("<gameResult result='") + c.result + "'/>");
        Frames(1);
        EXPECT_FALSE(Running());
        EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
        EXPECT_TRUE(Logged(c.log));
    }
}

// --- analytics ---

TEST_F(ScenarioHookMethodsTest, TrackingEventSendsATokenOrAKnownMilestone) {
    struct Case {
        const char* attributes;
        const char* line;
        const char* tracked; // what reaches the analytics manager; none when empty
    };
    // A token that is not empty is sent whatever the name is. Without a token attribute only the
    // known names send something, namely their milestone. An empty token counts as given:
    // tutorialGetWater with token='' sends nothing, although the same name alone sends
    // TutorialGetWater.
    const Case cases[] = {
        {"name='tutorialGetWater'", "send event log = TutorialGetWater / token = ", "TutorialGetWater"},
        {"name='tutorialGetLighter'", "send event log = TutorialGetLighter / token = ", "TutorialGetLighter"},
        {"name='tutorialCraftBoilingWater'", "send event log = TutorialCraftBoilingWater", "TutorialCraftBoilingWater"},
        {"name='tutorialGetWater' token='tok9'", "send event name = tutorialGetWater / token = tok9", "tok9"},
        {"name='anything' token='tok1'", "send event name = anything / token = tok1", "tok1"},
        {"name='anything'", "evenToken is null / eventName = anything / eventLog = None", ""},
        {"name='tutorialGetWater' token=''", "evenToken is null / eventName = tutorialGetWater / eventLog = None", ""},
        {"name=''", "eventName is null", ""},
        {"token='tok1'", "eventName is not found", ""},
    };
    // A reference to the manager's live list, which grows as events are sent.
    const auto& tracked = ZuPluginLogManager::Instance().p_trackedEvents();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // A copy, taken before the step, for the rows that must send nothing.
        const std::deque<std::string> before = tracked;
        Play(std::string("<trackingEvent ") + c.attributes + "/>");
        Frames(1);
        EXPECT_FALSE(Running());
        EXPECT_TRUE(Logged(std::string("[ScenarioMethod.EventTracker] ") + c.line));
        // An empty text marks a row in which nothing may be sent.
        if (*c.tracked) {
            // Reading back() of an empty list would be undefined, so this check is fatal.
            ASSERT_FALSE(tracked.empty());
            EXPECT_EQ(tracked.back(), c.tracked);
        } else {
            // Comparing the whole list catches an added entry as well as a changed one.
            EXPECT_EQ(tracked, before) << "nothing is sent";
        }
    }
}

} // namespace
