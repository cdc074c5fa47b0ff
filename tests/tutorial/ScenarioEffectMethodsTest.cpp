// The scenario staging methods on the manual game clock: the plain and the
// eyelid fades both ways, the fog, the shake of the interpreter's screen,
// the door beside the interpreter, and which music and effects the sound
// methods ask for.
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/DoorAnimationManager.h"
#include "core/log/ZuFirebase.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectBase.h"
#include "platform/ui/Sprite.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioRegistration.h"
#include "tutorial/scenario/methods/EffectMethods.h"

namespace {

using Scenario::JobQueue;
using Scenario::ScenarioManager;

// Sets up a small battle with a door and, beside it, the interpreter with its fade and fog
// screens. Each test puts the widgets into a known state, plays a script and samples them while it
// runs and after it ends.
class ScenarioEffectMethodsTest : public ScenarioStage {
protected:
    void SetUp() override {
        ScenarioStage::SetUp();
        pf::SceneManager::RegisterScene(1, "Scenario", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        // The sound manager must begin each test without Init, because the sound test reads the
        // lines it logs in that state.
        ZuSoundManager::ResetInstanceForTests();
        // The door instance is static and outlives a test. It is cleared here so that the door
        // built below can become the one inst() returns, and again in TearDown so that no later
        // test meets a destroyed door.
        DoorAnimationManager::set_inst(nullptr);
        RegisterScenario();

        // The battle's object: the door beside the interpreter, whose
        // children are the fade and fog screens.
        pf::SceneObject* battle = pf::SceneObject::Create("Battle");
        pf::SceneObject* doorObject = pf::CreateChild(*battle, "Ingame_Door", pf::TemplateRoot::UI);
        DoorAnimationManager::BuildTemplate(*doorObject);
        door = doorObject->GetComponent<DoorAnimationManager>();
        // Known start values: the door test relies on "old" to see that the label was left alone,
        // and on alpha 0 to see that the panel waits for the delay.
        door->ChangeLabel("old");
        door->animPanel->SetAlpha(0.f);

        root = pf::CreateChild(*battle, "Scenario");
        pf::SceneObject* fade = pf::CreateChild(*root, "Fade");
        blackness = pf::CreateChild(*fade, "Spr_Fade")->AddComponent<pf::ui::Sprite>();
        upper = pf::CreateChild(*fade, "Spr_EyeUpper")->AddComponent<pf::ui::Sprite>();
        lower = pf::CreateChild(*fade, "Spr_EyeLower")->AddComponent<pf::ui::Sprite>();
        // Added after its three sprites, as FogUI is after its panel and sprite, so that the parts
        // are already there to be found.
        fade->AddComponent<Scenario::FadeUI>();
        pf::SceneObject* fog = pf::CreateChild(*root, "Fog");
        fogPanel = fog->AddComponent<pf::ui::Panel>();
        fogSprite = pf::CreateChild(*fog, "Spr_Fog")->AddComponent<pf::ui::Sprite>();
        fog->AddComponent<Scenario::FogUI>();
        manager = root->AddComponent<ScenarioManager>();
        // Lets one frame pass, so that a test's script does not begin in the frame in which the
        // stage was built.
        Frames(1);
    }
    void TearDown() override {
        DoorAnimationManager::set_inst(nullptr);
        ZuSoundManager::ResetInstanceForTests();
        // The text table is static too; the door test's entry would otherwise reach later tests.
        LocalizationDB::localData.clear();
        ScenarioStage::TearDown();
    }

    // Local height of an eyelid. Open, the upper lid is at 350 and the lower at -350; closed, they
    // are at -200 and 200, so each travels 550 and passes the middle.
    static float Y(const pf::ui::Sprite* sprite) { return sprite->transform()->LocalPosition().y; }

    pf::SceneObject* root = nullptr;
    DoorAnimationManager* door = nullptr;
    pf::ui::Sprite* blackness = nullptr;
    pf::ui::Sprite* upper = nullptr;
    pf::ui::Sprite* lower = nullptr;
    pf::ui::Panel* fogPanel = nullptr;
    pf::ui::Sprite* fogSprite = nullptr;
};

// Both kinds end alike, with closed lids and full black, and differ only in what moves during the
// time: the lids for the eye kind, the blackness for the plain one.
TEST_F(ScenarioEffectMethodsTest, AnEyeFadeOutClosesTheLidsOverItsTimeAndLeavesTheScreenBlack) {
    blackness->SetAlpha(0.f);
    upper->transform()->SetLocalPosition({0.f, 350.f, 0.f});
    lower->transform()->SetLocalPosition({0.f, -350.f, 0.f});
    Play("<fadeOut type='eye' ms='1000'/>");
    Frames(5);
    EXPECT_LT(Y(upper), 350.f);
    EXPECT_GT(Y(upper), -200.f) << "closing, not closed";
    EXPECT_GT(Y(lower), -350.f);
    EXPECT_LT(Y(lower), 200.f);
    EXPECT_FLOAT_EQ(blackness->Alpha(), 0.f) << "the eye kind leaves the black alone while it runs";
    EXPECT_TRUE(Running());
    Frames(4);
    EXPECT_FALSE(Running());
    EXPECT_NEAR(Y(upper), -200.f, 1e-3f);
    EXPECT_NEAR(Y(lower), 200.f, 1e-3f);
    EXPECT_FLOAT_EQ(blackness->Alpha(), 1.f) << "after any fade-out the screen is black";

    // The plain kind darkens over its time and closes the lids at its end.
    blackness->SetAlpha(0.f);
    // The eye fade left black at 1 and the lids closed, so both are set back; otherwise the plain
    // fade would have nothing to show.
    upper->transform()->SetLocalPosition({0.f, 350.f, 0.f});
    Play("<fadeOut type='nomal' ms='500'/>");
    Frames(3);
    EXPECT_GT(blackness->Alpha(), 0.f);
    EXPECT_LT(blackness->Alpha(), 1.f);
    // Still exactly at its open height, so the lid jumps at the end instead of sliding.
    EXPECT_FLOAT_EQ(Y(upper), 350.f);
    Frames(2);
    EXPECT_FALSE(Running());
    EXPECT_FLOAT_EQ(blackness->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(Y(upper), -200.f);
}

// Mirrors the fade-out: the plain kind opens the lids at once and lets the black fade, the eye
// kind drops the black at once and lets the lids slide. Both end with open lids and no black.
TEST_F(ScenarioEffectMethodsTest, AFadeInOpensTheLidsAtOnceOrOverItsTimeByKind) {
    struct Case {
        const char* type;
        bool eye;
    };
    // Only the exact word "eye" selects the eyelids. An empty type and "Eye" with a capital are
    // handled as the plain kind.
    for (const Case& c : {Case{"nomal", false}, Case{"", false}, Case{"Eye", false}, Case{"eye", true}}) {
        SCOPED_TRACE(c.type);
        // Every round starts from the state a finished fade-out leaves: full black and closed
        // lids.
        blackness->SetAlpha(1.f);
        upper->transform()->SetLocalPosition({0.f, -200.f, 0.f});
        lower->transform()->SetLocalPosition({0.f, 200.f, 0.f});
        Play(std::string("<fadeIn type='") + c.type + "' ms='500'/>");
        Frames(1);
        if (c.eye) {
            EXPECT_FLOAT_EQ(blackness->Alpha(), 0.f) << "black removed at once";
        } else {
            EXPECT_FLOAT_EQ(Y(upper), 350.f) << "the lids jump open";
            EXPECT_FLOAT_EQ(Y(lower), -350.f);
        }
        Frames(2);
        if (c.eye) {
            EXPECT_GT(Y(upper), -200.f);
            EXPECT_LT(Y(upper), 350.f) << "the eyes open over the time";
            EXPECT_FLOAT_EQ(blackness->Alpha(), 0.f);
        } else {
            EXPECT_GT(blackness->Alpha(), 0.f);
            EXPECT_LT(blackness->Alpha(), 1.f) << "the black fades out over the time";
        }
        EXPECT_TRUE(Running());
        Frames(2);
        EXPECT_FALSE(Running()) << "done after its ms";
        Frames(1); // the widget tweens sample from the frame after they begin
        EXPECT_NEAR(blackness->Alpha(), 0.f, 1e-4f);
        EXPECT_NEAR(Y(upper), 350.f, 1e-3f);
        EXPECT_NEAR(Y(lower), -350.f, 1e-3f);
    }
}

TEST_F(ScenarioEffectMethodsTest, TheFogTakesItsStrengthAndTint) {
    fogPanel->SetAlpha(0.f);
    fogSprite->SetColor(pf::Color(1.f, 1.f, 1.f, 1.f));
    // Strength goes to the panel's alpha and tint to the sprite's colour. The two run side by
    // side: both are over after five frames, the time a single 500 ms fade takes in the tests
    // above.
    Play("<fogAlpha a='0.6' ms='500'/><fogColor r='51' g='102' b='255' ms='500'/>");
    Frames(3);
    EXPECT_GT(fogPanel->Alpha(), 0.f);
    EXPECT_LT(fogPanel->Alpha(), 0.6f);
    Frames(2);
    EXPECT_FALSE(Running());
    Frames(1);
    EXPECT_NEAR(fogPanel->Alpha(), 0.6f, 1e-4f);
    const pf::Color tint = fogSprite->GetColor();
    // Colour parts are given from 0 to 255 and divided by 255: 51 gives 0.2, 102 gives 0.4 and 255
    // gives 1. The sprite's own alpha stays as it was.
    EXPECT_NEAR(tint.r, 0.2f, 1e-4f);
    EXPECT_NEAR(tint.g, 0.4f, 1e-4f);
    EXPECT_NEAR(tint.b, 1.f, 1e-4f);
    EXPECT_NEAR(tint.a, 1.f, 1e-4f);

    Play("<fogAlpha a='0' ms='0'/>");
    Frames(1);
    EXPECT_FLOAT_EQ(fogPanel->Alpha(), 0.f) << "no time: at once";
}

TEST_F(ScenarioEffectMethodsTest, AShakeSwingsTheScreenInADecayingWaveAndKeepsItsLastStep) {
    Play("<shake ms='1000' fq='30' speed='2' level='3'/>");
    // A frame of zero length lets the shake begin without moving the clock, so that t in the loop
    // below matches the job's own time.
    Frames(1, 0.f);
    EXPECT_FLOAT_EQ(root->transform()->LocalPosition().y, 0.f) << "starts at rest";
    float peak = 0.f;
    float last = 0.f;
    for (int step = 1; step < 20; ++step) {
        Frames(1, 0.05f);
        const float t = 0.05f * static_cast<float>(step);
        // The first 30 is the fq of the script, the last the height reached with level 3, and
        // speed 2 sets the decay. At t 0.05 this is sin(1.5) * 0.5^0.1 * 30, about 27.9.
        const float expected = std::sin(t * 30.f) * std::pow(0.5f, t * 2.f) * 30.f;
        last = root->transform()->LocalPosition().y;
        EXPECT_NEAR(last, expected, 0.05f) << "t " << t;
        EXPECT_LE(std::abs(last), 30.f * std::pow(0.5f, t * 2.f) + 0.05f) << "the envelope halves every 0.5 s";
        peak = std::max(peak, std::abs(last));
    }
    EXPECT_GT(peak, 20.f) << "swings up to about 30";
    EXPECT_FLOAT_EQ(root->transform()->LocalPosition().x, 0.f);
    // The loop stopped at 0.95 s; these frames pass the end at 1 s. The ending frame writes no
    // position, so the screen rests at the 0.95 s value, about -1.8, and not at 0.
    Frames(2, 0.05f);
    EXPECT_FALSE(Running());
    EXPECT_FLOAT_EQ(root->transform()->LocalPosition().y, last) << "the last step's offset stays";
}

TEST_F(ScenarioEffectMethodsTest, TheDoorShowsItsTextWhenGivenAndPlaysItsStateAfterTheDelay) {
    // The script names no door, so the checks below mean something only if the shared instance is
    // the one built in SetUp.
    ASSERT_EQ(DoorAnimationManager::inst(), door);
    LocalizationDB::localData.Set("Door_Round1", "Round 1");

    Play("<door type='close' ms='300'/>");
    Frames(1);
    EXPECT_FALSE(Running()) << "does not wait for the animation";
    EXPECT_EQ(door->doorLabel->Text(), "old") << "no text: labels unchanged";
    EXPECT_FLOAT_EQ(door->animPanel->Alpha(), 0.f) << "before the delay";
    Frames(3);
    EXPECT_FLOAT_EQ(door->animPanel->Alpha(), 1.f);
    // The type of the element is also the name of the animator state that is played.
    EXPECT_TRUE(door->animator->GetCurrentAnimatorStateInfo(0).IsName("close"));

    // The text is a key of the text table, and its entry goes to both the label and the effect
    // label.
    Play("<door text='Door_Round1' type='open' ms='0'/>");
    Frames(2);
    EXPECT_EQ(door->doorLabel->Text(), "Round 1");
    EXPECT_EQ(door->doorEffectLabel->Text(), "Round 1");
    EXPECT_TRUE(door->animator->GetCurrentAnimatorStateInfo(0).IsName("open"));
}

TEST_F(ScenarioEffectMethodsTest, TheSoundMethodsAskForTheNamedMusicAndEffects) {
    // Before the sound manager's Init every request names the player it went
    // to; that line shows a request was made.
    struct Case {
        std::string element;
        const char* player; // nullptr: nothing played
        const char* error;  // a line that must be logged, or nullptr
    };
    // A name after Map_ and a name without a prefix are both turned into enum values, in exact
    // case. A failed conversion is logged but music is still requested, whereas the prefix Lobby_
    // is refused before any request.
    const Case cases[] = {
        {"<bgm src='LOBBY'/>", "_soundBgm is Null", nullptr},
        {"<bgm src='Map_HARBOR'/>", "_soundBgm is Null", nullptr},
        {"<bgm src='Map_Nowhere'/>", "_soundBgm is Null", "Fail the Enum Convert"},
        {"<bgm src='Lobby_HARBOR'/>", nullptr, "[ScenarioMethod.Bgm] Src 파라미터에 문제가 있습니다."},
        {"<bgm src='lobby'/>", "_soundBgm is Null", "Fail the Enum Convert"},
        {"<bgmOff/>", "_soundBgm is Null", nullptr},
        {"<se src='UI_BTN'/>", "_soundFx is Null", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Play(c.element);
        Frames(1);
        EXPECT_FALSE(Running()) << "done at once";
        if (c.player) {
            EXPECT_TRUE(Logged(c.player));
        } else {
            // Rounds before this one did log such a line, so the check needs a log that starts
            // empty with each Play. The short text covers both players.
            EXPECT_FALSE(Logged("is Null"));
        }
        if (c.error) {
            EXPECT_TRUE(Logged(c.error));
        }
    }

    // se blocks: the element after it starts a frame later.
    Play("<se src='UI_BTN'/><bgmOff/>");
    Frames(1);
    EXPECT_TRUE(Logged("_soundFx is Null"));
    EXPECT_FALSE(Logged("_soundBgm is Null"));
    Frames(1);
    EXPECT_TRUE(Logged("_soundBgm is Null"));
}

} // namespace
