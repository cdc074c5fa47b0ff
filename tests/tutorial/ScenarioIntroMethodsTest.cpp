// The intro's presentation methods on the manual game clock: the caption
// with its echo and its one fade-out, the map, the supporter's slide and the
// shake of the scenario screen; and the intro's scenario files played to the
// battle, straight through and through a confirmed skip.
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/DoorAnimationManager.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ScenarioDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioLoader.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioRegistration.h"
#include "tutorial/scenario/intro/IntroMethods.h"
#include "tutorial/scenario/intro/IntroUI.h"
#include "tutorial/scenario/intro/SkipUI.h"
#include "tutorial/scenario/methods/EffectMethods.h"

namespace {

using Scenario::JobQueue;
using Scenario::ScenarioManager;
using Scenario::ScenarioMethods::EffectText;
using Scenario::ScenarioMethods::MiniMap;
using Scenario::ScenarioMethods::SupporterZuzed;

// Returns the text of a scenario file from the bundle. An empty result is what IntroContentTest's
// resource hook takes to mean that there is no such file.
std::string ReadScenario(const std::string& file) { return dwtest::ReadBundleFile("scenario/" + file); }

class ScenarioIntroMethodsTest : public ScenarioStage {
protected:
    // Builds the scenario screen by hand. Both scenes are registered with empty builders, so
    // loading one changes the current scene and constructs nothing. The door manager's static
    // instance is reset before a new door is built, so no door from an earlier test is picked up.
    // ScenarioManager goes on last, when the Intro, SkipUI and Fade children are already under the
    // same root, and one frame then runs with the whole tree in place.
    void SetUp() override {
        ScenarioStage::SetUp();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(2, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        DoorAnimationManager::set_inst(nullptr);
        RegisterScenario();

        pf::SceneObject* battle = pf::SceneObject::Create("Battle");
        pf::SceneObject* doorObject = pf::CreateChild(*battle, "Ingame_Door", pf::TemplateRoot::UI);
        DoorAnimationManager::BuildTemplate(*doorObject);
        root = pf::CreateChild(*battle, "Scenario");
        Scenario::IntroUI::BuildTemplate(*pf::CreateChild(*root, "Intro", pf::TemplateRoot::UI));
        Scenario::SkipUI::BuildTemplate(*pf::CreateChild(*root, "SkipUI", pf::TemplateRoot::UI));
        pf::SceneObject* fade = pf::CreateChild(*root, "Fade", pf::TemplateRoot::UI);
        // The three named sprites exist before FadeUI is added to their parent; keep that order
        // when adding parts.
        for (const char* part : {"Spr_Fade", "Spr_EyeUpper", "Spr_EyeLower"})
            pf::CreateChild(*fade, part, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        fade->AddComponent<Scenario::FadeUI>();
        manager = root->AddComponent<ScenarioManager>();
        Frames(1);
    }
    // What is cleared here is static and would otherwise leak into the next test. The text hook is
    // set by IntroContentTest, yet dropped here, so the derived fixture needs no TearDown of its
    // own. The base stage goes down last.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        DoorAnimationManager::set_inst(nullptr);
        ZuPlayerInfo::Clear();
        LocalizationDB::localData.clear();
        ScenarioStage::TearDown();
    }

    // Loads the Intro namespace ahead of the given body. Once per test is enough: later Play calls
    // use effectText, miniMap or supporterZuzed without it, even after ClearContext. An empty body
    // just loads the namespace.
    void PlayIntro(const std::string& body) { Play("<methodLoader namespace='Intro'/>" + body); }
    // Counts direct children of the scenario root. A destroyed object can still be listed while it
    // is dying, so those are left out; otherwise a released caption could be counted beside its
    // replacement.
    int ChildrenNamed(const std::string& name) const {
        int count = 0;
        for (int i = 0; i < root->transform()->ChildCount(); ++i)
            if (root->transform()->GetChild(i)->gameObject()->Name() == name &&
                !root->transform()->GetChild(i)->gameObject()->IsDying())
                ++count;
        return count;
    }

    // The scenario screen: parent of the caption and the map, and the object whose local y the
    // shake moves. The scene owns it; this is a plain pointer.
    pf::SceneObject* root = nullptr;
};

// --- effectText ---

TEST_F(ScenarioIntroMethodsTest, TheCaptionLastsTwiceItsFadePlusItsDelayAndItsEchoRunsFiftyFrames) {
    // In these steps the 500 ms fade is 64 frames and the 1000 ms delay 128, so the job should
    // last 2 x 64 + 128 = 256 frames.
    constexpr float kStep = 1.f / 128.f; // exact in binary, so the clock adds up
    LocalizationDB::localData["cap"] = "The island wakes.";
    PlayIntro("<effectText text='cap' ms='500' delay='1000'/>");
    Frames(1, kStep); // the loader's batch; the caption starts in the next frame
    Frames(1, kStep);
    ASSERT_TRUE(EffectText::effectLabel);
    // The pointers stay good to the end of the test, because a finished job leaves the caption and
    // its echo in place; ClearContext is what releases them.
    pf::ui::Label* caption = EffectText::effectLabel.Get();
    pf::ui::Label* echo = EffectText::shadowLabel.Get();
    EXPECT_EQ(caption->Text(), "The island wakes.");
    EXPECT_EQ(echo->Text(), "The island wakes.");

    // Fifty frames after the start show 49 steps of the echo: the scale is 1 + 0.02 x 49 = 1.98
    // and the alpha 200 - 4 x 49 = 4 of 255.
    Frames(50, kStep);
    EXPECT_NEAR(echo->transform()->LocalScale().x, 1.f + 0.02f * 49, 1e-4f);
    EXPECT_NEAR(echo->Alpha(), 4.f / 255.f, 1e-4f) << "4 of 255 less each frame from 200";
    // An echo still running would have grown to about 2.18 by now.
    Frames(10, kStep);
    EXPECT_NEAR(echo->transform()->LocalScale().x, 1.f + 0.02f * 49, 1e-4f) << "used up: the echo stops";

    // The caption has faded out again before the job ends, so its peak is tracked frame by frame;
    // a single reading at the end would miss it. 50 + 10 + 195 makes 255 frames, one short of the
    // end.
    float brightest = caption->Alpha();
    for (int i = 0; i < 195; ++i) { // to 255 frames after the start
        Frames(1, kStep);
        brightest = std::max(brightest, caption->Alpha());
        ASSERT_TRUE(Running()) << "frame " << i;
    }
    EXPECT_NEAR(brightest, 1.f, 1e-3f) << "faded in";
    // Frame 256 lands exactly on 256 / 128 = 2 s. A step that rounds in binary could end the job a
    // frame early or late.
    Frames(1, kStep);
    EXPECT_FALSE(Running()) << "2 x 0.5 s + 1 s after the start";
    // At its end the job puts the echo back to its starting scale and alpha. The caption's own
    // fades took 0.5 s + 1 s, so it has been dark for half a second.
    EXPECT_FLOAT_EQ(echo->transform()->LocalScale().x, 1.f);
    EXPECT_NEAR(echo->Alpha(), 200.f / 255.f, 1e-4f);
    EXPECT_NEAR(caption->Alpha(), 0.f, 1e-3f) << "the 1 s fade-out after the fade-in";
}

TEST_F(ScenarioIntroMethodsTest, TheCaptionFadesOutOnceAfterEachFadeInHoweverManyJobsPlayedIt) {
    PlayIntro("<effectText text='a' ms='250' delay='0'/><effectText text='b' ms='250' delay='0'/>"
              "<effectText text='c' ms='250' delay='0'/>");
    // A default frame is an eighth of a second, so this is 2.5 s. Each job lasts 2 x 250 ms, so
    // even end to end the three take 1.5 s.
    Frames(20);
    EXPECT_FALSE(Running());
    EXPECT_EQ(ChildrenNamed("EffectLabel"), 1) << "one shared caption";
    pf::ui::Label* caption = EffectText::effectLabel.Get();
    ASSERT_NE(caption, nullptr);
    auto* tween = caption->GetComponent<pf::ui::TweenAlpha>();
    ASSERT_NE(tween, nullptr);
    // Three jobs have used this tween. A handler added by each would make the size 3 and start as
    // many fade-outs.
    EXPECT_EQ(tween->onFinished.size(), 1u) << "the handler is set, not added by every job";
    // Two seconds, longer than the 1 s fade-out, so a tween still playing here would have to
    // belong to a new fade.
    Frames(16);
    EXPECT_NEAR(caption->Alpha(), 0.f, 1e-3f);
    EXPECT_FALSE(tween->IsPlaying()) << "the fade-out's end starts no further fade";
    Frames(16);
    EXPECT_FALSE(tween->IsPlaying());
}

TEST_F(ScenarioIntroMethodsTest, AReleasedCaptionGoesAndTheNextJobMakesItAgain) {
    PlayIntro("<effectText text='a' ms='500' delay='500'/>");
    Frames(3);
    ASSERT_TRUE(Running());
    // Released in mid-play, with the job still running. The next frame lets the destruction go
    // through, after which the static reference tests as empty instead of dangling.
    manager->ClearContext();
    Frames(1);
    EXPECT_EQ(ChildrenNamed("EffectLabel"), 0);
    EXPECT_FALSE(EffectText::effectLabel);

    // 2 x 0 ms + 0 ms gives an end time equal to the start. The caption is still created, which
    // shows that the job does not rely on the released one.
    Play("<effectText text='b' ms='0' delay='0'/>");
    Frames(2);
    EXPECT_EQ(ChildrenNamed("EffectLabel"), 1);
    EXPECT_FALSE(Running()) << "a zero fade with no delay ends at once";

    // 'fast' does not parse as a number. The failed start is logged and the job ends, so a mistake
    // in a scenario file cannot leave the queue waiting.
    Play("<effectText text='b' ms='fast'/>");
    Frames(1);
    EXPECT_TRUE(LoggedError("effectText failed to start"));
    EXPECT_FALSE(Running()) << "a bad number: no end time, done at its first update";
}

// --- miniMap ---

TEST_F(ScenarioIntroMethodsTest, TheMapFadesBesideTheLineAndGoesWithTheScenario) {
    PlayIntro("<miniMap ms='0' a='1'/>");
    Frames(2);
    EXPECT_FALSE(Running());
    ASSERT_TRUE(MiniMap::mapPanel);
    EXPECT_FLOAT_EQ(MiniMap::mapPanel->Alpha(), 1.f) << "a zero-length fade leaves the map shown";
    EXPECT_EQ(ChildrenNamed("MiniMap"), 1);

    // The fade is 8 frames long and the wait 2. The checks fall after 2 frames, after 5, when the
    // wait is over but the fade is not, and after 11, when both are.
    Play("<miniMap ms='1000' a='0'/><wait ms='250'/>");
    Frames(2);
    EXPECT_TRUE(Running());
    const float during = MiniMap::mapPanel->Alpha();
    EXPECT_GT(during, 0.f);
    Frames(3);
    EXPECT_LT(MiniMap::mapPanel->Alpha(), during);
    EXPECT_TRUE(Running()) << "the map's own job lasts its ms, the wait beside it is done";
    Frames(6);
    EXPECT_FALSE(Running());

    // The finished job left the panel behind at alpha 0; clearing the context is what removes it.
    manager->ClearContext();
    Frames(1);
    EXPECT_EQ(ChildrenNamed("MiniMap"), 0) << "one of the interpreter's display objects";
}

// --- supporterZuzed ---

TEST_F(ScenarioIntroMethodsTest, ZuzedSlidesToItsPlaceByPosition) {
    struct Case {
        const char* position;
        float x, y;
    };
    PlayIntro("");
    Frames(1);
    // A and F have places of their own; an unknown letter and an empty position both end at the
    // origin.
    for (const Case& c : {Case{"A", 350.f, -50.f}, Case{"F", 1000.f, -50.f}, Case{"X", 0.f, 0.f}, Case{"", 0.f, 0.f}}) {
        SCOPED_TRACE(c.position);
        Play(std::string("<supporterZuzed position='") + c.position + "' ms='500' a='1' level='0'/>");
        // Six frames are 0.75 s, enough for the 500 ms slide to finish.
        Frames(6);
        EXPECT_FALSE(Running());
        const pf::Vector3 at = SupporterZuzed::zuzedPanel->transform()->LocalPosition();
        EXPECT_NEAR(at.x, c.x, 1e-2f);
        EXPECT_NEAR(at.y, c.y, 1e-2f);
        EXPECT_NEAR(SupporterZuzed::zuzedPanel->Alpha(), 1.f, 1e-3f);
    }
}

TEST_F(ScenarioIntroMethodsTest, TheShakeFollowsItsOscillationAndStaysWhereItEnded) {
    PlayIntro("");
    Frames(1);
    struct Case {
        float speed;
    };
    for (const Case& c : {Case{0.f}, Case{1.f}}) {
        SCOPED_TRACE(c.speed);
        // startTime is given in seconds on the game clock, so the oscillation's phase comes from
        // that value.
        const double start = pf::Time::TimeAsDouble();
        Play("<supporterZuzed position='A' ms='2000' a='1' fq='3' level='2' startTime='" + std::to_string(start) +
             "' speed='" + std::to_string(c.speed) + "'/>");
        Frames(8); // 1 s in
        // The expected offset is level x sin(t x fq) x 0.5^(t x speed) x 10, so a speed of 1
        // halves the height every second. At t = 1 that is 20 x sin(3) = 2.8 without decay and 1.4
        // with it.
        const float t = static_cast<float>(pf::Time::TimeAsDouble() - start);
        const float expected = 2.f * std::sin(t * 3.f) * std::pow(0.5f, t * c.speed) * 10.f;
        EXPECT_NEAR(root->transform()->LocalPosition().y, expected, 1e-2f);
        // Twenty frames in all, 2.5 s, take the job past its 2 s. Near t = 2 the sine is about
        // -0.28, so the offset left behind is well away from zero.
        Frames(12);
        EXPECT_FALSE(Running());
        EXPECT_NE(root->transform()->LocalPosition().y, 0.f) << "the offset is not reset at the end";
    }
    // A shake that does not decay keeps its full height: level x 10 at the peaks.
    const double start = pf::Time::TimeAsDouble();
    // A startTime half a second in the past moves the phase ahead of the job: 2 s into it, t is
    // already 2.5.
    Play("<supporterZuzed position='A' ms='4000' a='1' fq='3.14159265' level='1' speed='0' startTime='" +
         std::to_string(start - 0.5) + "'/>");
    Frames(16); // t = 2.5: sin(2.5 pi) = 1
    EXPECT_NEAR(root->transform()->LocalPosition().y, 10.f, 0.05f);
    // 36 frames, 4.5 s, let the 4 s job run out before the next one is played.
    Frames(20);

    Play("<supporterZuzed position='A' ms='500' fq='often'/>");
    Frames(1);
    EXPECT_TRUE(LoggedError("supporterZuzed failed to start"));
    EXPECT_FALSE(Running()) << "no end time: done at its first update";
}

// --- the scenario files ---

class IntroContentTest : public ScenarioIntroMethodsTest {
protected:
    // Serves the bundle's real scenario files through the resource hook, which has to be in place
    // before anything is played. An empty read becomes nullopt, so a missing file is reported as
    // missing and not as an empty scenario.
    void SetUp() override {
        ScenarioIntroMethodsTest::SetUp();
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const std::string text = ReadScenario(name);
            if (text.empty()) return std::nullopt;
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        GameDB::LoadScenario();
        UserApi::UserIdentity identity;
        identity.userNum = 7;
        Duskwarden::Model::User user;
        user.userNum = 7;
        user.nickname = "Rook"; // named already: the nickname step passes
        ZuPlayerInfo::Create().Initialize(identity, user);
        ZuPlayerInfo::Get().isNewUser = true; // the first-time flow keeps its next scenario
    }
    // Starts one scenario from a clean state. With the error list and the loader emptied first,
    // later LoggedError and GetScenarioData checks speak of this play alone.
    void PlayFile(const std::string& id) {
        errors.clear();
        Scenario::ScenarioLoader::Instance().Clear();
        manager->ReloadScenarios({GameDB::scenario()->GetScenario(id)});
    }
    // Frames of a quarter second until the battle scene is loaded (at most a minute).
    bool UntilTheBattle() {
        for (int i = 0; i < 240; ++i) {
            if (ZuGameManager::Instance().p_currentGameScene() == ZuE_GAMESCENE_TYPE::Ingame) return true;
            Frames(2);
        }
        return false;
    }
    // Both ways through the intro must leave exactly one scenario in the loader, 10101. The size
    // is asserted first because indexing an empty result would be undefined.
    void ExpectTheBattlesScenario() {
        const auto played = Scenario::ScenarioLoader::Instance().GetScenarioData();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0]->id, "10101");
    }
};

TEST_F(IntroContentTest, TheIntroPlaysThroughToTheFirstBattle) {
    PlayFile("10001");
    Frames(4);
    ASSERT_NE(Scenario::SkipUI::Instance(), nullptr);
    EXPECT_TRUE(Scenario::SkipUI::Instance()->IsSkipable()) << "the intro can be skipped from its start";
    // The title card's flag is true just while the card plays, so it is sampled every quarter
    // second on the way. That is why this loop is written out instead of calling UntilTheBattle.
    bool sawCard = false;
    for (int i = 0; i < 240 && ZuGameManager::Instance().p_currentGameScene() != ZuE_GAMESCENE_TYPE::Ingame; ++i) {
        if (auto* card = root->transform()->Find("Intro"))
            sawCard = sawCard || card->gameObject()->GetComponent<Scenario::IntroUI>()->isDoingDirection;
        Frames(2);
    }
    EXPECT_EQ(ZuGameManager::Instance().p_currentGameScene(), ZuE_GAMESCENE_TYPE::Ingame)
        << ::testing::PrintToString(errors);
    EXPECT_TRUE(sawCard) << "the title card played before the battle";
    ExpectTheBattlesScenario();
    // A step that fails to start is logged and passed over, so the battle could be reached with
    // steps lost. The log has to be checked as well as the scene.
    EXPECT_FALSE(LoggedError("Not registered type")) << ::testing::PrintToString(errors);
    EXPECT_FALSE(LoggedError("failed to start")) << ::testing::PrintToString(errors);
}

TEST_F(IntroContentTest, AConfirmedSkipGoesOnWithTheSkipPathToTheFirstBattle) {
    PlayFile("10001");
    Frames(8);
    Scenario::SkipUI* skip = Scenario::SkipUI::Instance();
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->IsSkipable());
    // Called directly, this stands for the player's confirmation; no dialog is tapped here.
    skip->DoSkip();
    Frames(6);
    EXPECT_FALSE(skip->IsSkipable()) << "the skip path starts by hiding the button";
    EXPECT_TRUE(UntilTheBattle()) << ::testing::PrintToString(errors);
    ExpectTheBattlesScenario();
    EXPECT_FALSE(LoggedError("Not registered type")) << ::testing::PrintToString(errors);
    EXPECT_FALSE(LoggedError("failed to start")) << ::testing::PrintToString(errors);
}

} // namespace
