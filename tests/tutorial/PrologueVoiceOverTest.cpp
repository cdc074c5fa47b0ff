/*
 * Plays the prologue's voice-over on a hand-built object and reads back its scene number, labels
 * and dontstop flag. Make() fills the component's fields while the object sleeps, Show() wakes it,
 * and then StartScene() or a message begins a line. From there only frames and taps move it on, so
 * timing is checked by stepping to just before a deadline and then just past it. Make() must come
 * before Show(), and both before any helper that reads the labels.
 */
#include "tests/support/InputFixture.h"
#include "tutorial/prologue/Tutorial_Voice_Manager.h"

#include <cmath>
#include <string>

#include "battle/presentation/effects/TextureAnimators.h"
#include "core/ui/ZuUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/ZuUIG_MessageBox.h"

namespace {

class PrologueVoiceOverTest : public uiinput::InputFixture {
protected:
    void SetUp() override { RegisterTutorial(); }
    // Both values live in the shared ZuUIManager, which outlasts a test. Left set, they would give
    // the next test a pad screen, or a pointer to a message box from this one.
    void TearDown() override {
        ZuUIManager::Instance().set_p_isPadScreen(false);
        ZuUIManager::Instance().set_p_s_messageBox(nullptr);
    }

    // The conversation's object as the cut-scene's template lays it out; it
    // stays inactive until Show(), so its fields are in place when it wakes.
    Tutorial_Voice_Manager* Make(const char* name = "Tutorial_Scene02") {
        scene = pf::SceneObject::Create(name);
        scene->SetActive(false);
        scene->transform()->SetParent(root->transform(), false);
        voice = scene->AddComponent<Tutorial_Voice_Manager>();
        // Added to a line's 5 s, this gives the 5.5 s deadline that the 5.4 s and 0.15 s waits
        // below straddle.
        voice->talk_delay = 0.5f;
        voice->_cha_name = Child("Name")->AddComponent<pf::ui::Label>();
        voice->talk = Child("Talk")->AddComponent<pf::ui::Label>();
        // Speaker numbers index these arrays directly. Slot 0 stays unfilled because speaker 0,
        // the announcer, has no portrait.
        for (int i = 1; i <= 4; ++i) {
            voice->talk_fx[i] = Child(("Fx" + std::to_string(i)).c_str());
            voice->cha_tex[i] = Child(("Portrait" + std::to_string(i)).c_str());
            voice->cha_tex[i]->AddComponent<TextureColorAnimation>();
        }
        for (int i = 0; i < 7; ++i)
            voice->scenelabel[i] = Child(("Title" + std::to_string(i)).c_str())->AddComponent<pf::ui::Label>();
        return voice;
    }
    pf::SceneObject* Child(const char* name) {
        pf::SceneObject* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(scene->transform(), false);
        return o;
    }
    void Show() {
        scene->SetActive(true);
        Step();
    }
    // Counts on a frame being a sixtieth of a second. Rounding matters: 0.15 s must be 9 frames,
    // and a float product just under 9 would be cut to 8.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.f))); }
    // Press and release need a frame each to be seen as separate events, so a tap also uses up two
    // frames of any running wait.
    void Tap(pf::Vector2 at = {20, 20}) {
        pf::Input::Driver().MovePointer(at);
        pf::Input::Driver().PressMouseButton(0);
        Step();
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    std::string Text() const { return voice->talk->Text(); }
    std::string Speaker() const { return voice->_cha_name->Text(); }

    pf::SceneObject* scene = nullptr;
    Tutorial_Voice_Manager* voice = nullptr;
};

TEST_F(PrologueVoiceOverTest, ALineWaitsItsLengthPlusThePauseAndAnUnreadableLengthCountsAsFiveSeconds) {
    Make();
    Show();
    EXPECT_TRUE(voice->dontstop);
    scene->SendMessage("scene01_announce"); // as the scene's animation event does
    EXPECT_EQ(voice->scene_number, 1);
    EXPECT_EQ(Text(), "prologue_talk_001");
    EXPECT_EQ(Speaker(), "prologue_cha_announce");
    // The tests' sound service has no story player: no length, so 5 s.
    EXPECT_EQ(voice->voicetime, Tutorial_Voice_Manager::kMissingVoiceSeconds);
    EXPECT_FALSE(voice->dontstop);
    Wait(5.4f);
    EXPECT_EQ(voice->scene_number, 1);
    Wait(0.15f);
    EXPECT_EQ(voice->scene_number, 2);
    EXPECT_EQ(Text(), "prologue_talk_002");
}

TEST_F(PrologueVoiceOverTest, ATapCutsTheLineAtOnceButAPressOnAButtonIsTheButtons) {
    Make();
    Show();
    pf::ui::Panel* panel = MakePanel("Skip", 10);
    MakeHit(("SkipButton"), panel->gameObject(), -300, 200, 5)->gameObject()->AddComponent<pf::ui::Button>();
    // The global message box, with a plain (button-less) area of its own.
    pf::ui::Panel* boxPanel = MakePanel("MessageBox", 20);
    auto* box = boxPanel->gameObject()->AddComponent<ZuUIG_MessageBox>();
    MakeHit("BoxBody", boxPanel->gameObject(), 300, 200, 5);
    boxPanel->gameObject()->SetActive(true); // shown, as while it asks something
    ZuUIManager::Instance().set_p_s_messageBox(box);
    Step();
    voice->StartScene(1);
    Wait(1.0f);

    // The first point lies on a Button, the second on the message box's bare body, and neither may
    // cut the line. Only about 1.07 s have passed after both taps, so the line cannot have ended
    // by itself.
    for (const pf::Vector2 control : {Screen(-300, 200), Screen(300, 200)}) {
        Tap(control);
        EXPECT_EQ(voice->scene_number, 1) << control.x;
        EXPECT_EQ(Text(), "prologue_talk_001") << control.x;
    }

    Tap(Screen(200, -200));
    EXPECT_EQ(voice->scene_number, 2); // the next scene, in the tap's own frame
    EXPECT_EQ(Text(), "prologue_talk_002");
    // The cut line's wait is gone: only the new line's 5.5 s count.
    Wait(5.4f);
    // Had the first line's wait survived, it would have run out about 4.4 s after the tap and
    // moved the scene on by now.
    EXPECT_EQ(voice->scene_number, 2);
    Wait(0.15f);
    EXPECT_EQ(voice->scene_number, 3);
}

TEST_F(PrologueVoiceOverTest, TheScriptedTableGivesEachSceneItsVoiceAndSpeaker) {
    Make();
    Show();
    // The voice number cannot be computed from the scene number: it trails by 1 at scene 6 (005)
    // and by 14 at scene 120 (106). Each row therefore has to be stated.
    struct Case {
        int scene;
        const char* voice;
        const char* speaker;
    } cases[] = {
        {6, "005", "prologue_cha_dovadovu"},  {12, "010", "prologue_cha_dovadovu"},
        {16, "014", "prologue_cha_dovadovu"}, {24, "022", "prologue_cha_meiji"},
        {31, "028", "prologue_cha_dovadovu"}, {35, "029", "prologue_cha_maxime"},
        {37, "030", "prologue_cha_ersha"},    {41, "032", "prologue_cha_meiji"},
        {68, "059", "prologue_cha_ersha"},    {77, "068", "prologue_cha_maxime"},
        {80, "069", "prologue_cha_dovadovu"}, {112, "100", "prologue_cha_dovadovu"},
        {114, "101", "prologue_cha_meiji"},   {120, "106", "prologue_cha_dovadovu"},
    };
    for (const Case& c : cases) {
        // Drops the wait that the previous case started. No frame passes in this loop, so the
        // labels must be set within StartScene() itself.
        voice->StopAllRoutines();
        voice->StartScene(c.scene);
        EXPECT_EQ(voice->scene_number, c.scene);
        EXPECT_EQ(Text(), std::string("prologue_talk_") + c.voice) << c.scene;
        EXPECT_EQ(Speaker(), c.speaker) << c.scene;
    }
}

TEST_F(PrologueVoiceOverTest, TapsAreOffInTheShakeAndTheAnimationScenesAndSceneFourHasNoPause) {
    Make();
    Show();
    voice->StartScene(4);
    Wait(4.7f); // 5 s less 0.25 s, and no pause
    EXPECT_EQ(voice->scene_number, 4);
    // Brings the total to 4.8 s, past the 4.75 s deadline but short of the 5.25 s it would be with
    // the pause added.
    Wait(0.1f);
    EXPECT_EQ(voice->scene_number, 5);
    EXPECT_TRUE(voice->dontstop);
    const pf::Vector3 origin = voice->originPos;
    Tap();
    EXPECT_EQ(voice->scene_number, 5);
    // The shake and its tail take 1.6 s. The remaining 0.4 s shows that the object is back at its
    // origin and that the clock does not start scene 6.
    Wait(2.0f); // the shake's second, then 0.6 s
    EXPECT_EQ(scene->transform()->LocalPosition(), origin);
    EXPECT_EQ(voice->scene_number, 5);

    for (const int animation : {7, 25, 36, 78, 121}) {
        voice->StartScene(animation);
        EXPECT_TRUE(voice->dontstop) << animation;
        Tap();
        Wait(1.0f);
        EXPECT_EQ(voice->scene_number, animation) << "a tap or the clock moved on from " << animation;
    }
    // The loop's last pass left 121 in place, so an unchanged number shows that the call was
    // dropped.
    voice->StartScene(122); // past the last scene: nothing
    EXPECT_EQ(voice->scene_number, 121);
}

TEST_F(PrologueVoiceOverTest, SceneThirtyThreeWaitsForATapAndSceneThirtyTwoEndsWhenTheEndStepIsSet) {
    Make();
    Show();
    voice->StartScene(32);
    EXPECT_EQ(voice->scene_number, 32); // an animation scene without the end step
    voice->StartScene(33);
    // Far longer than the 5.5 s of an ordinary line, so a timed advance would show.
    Wait(30.f);
    EXPECT_EQ(voice->scene_number, 33);
    Tap();
    EXPECT_EQ(voice->scene_number, 34);
    EXPECT_TRUE(voice->dontstop);

    int ended = 0;
    // With the callback set, the end of scene 31 calls it instead of entering scene 32, and the
    // scene number stays at 31. The later 5 s wait checks that it is not called again.
    voice->SetEndStep_32([&ended] { ++ended; });
    voice->StartScene(31);
    Wait(5.6f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(voice->scene_number, 31);
    EXPECT_TRUE(voice->dontstop);
    Wait(5.f);
    EXPECT_EQ(ended, 1);
}

TEST_F(PrologueVoiceOverTest, TheSilentLineShowsDotsForThePreviousVoicesLengthPlusOneSecond) {
    Make();
    Show();
    // Stands for the length of the voice played before. Scene 79 has no voice to measure and
    // reuses it: 2 s plus 1 s ends at 3 s, and talk_delay is not added, or the scene would still
    // be 79 at 3.05 s.
    voice->voicetime = 2.0f;
    voice->StartScene(79);
    EXPECT_EQ(Speaker(), "prologue_cha_dovadovu");
    EXPECT_EQ(Text(), "......");
    EXPECT_FALSE(voice->dontstop);
    Wait(2.9f);
    EXPECT_EQ(voice->scene_number, 79);
    Wait(0.15f);
    EXPECT_EQ(voice->scene_number, 80);
}

TEST_F(PrologueVoiceOverTest, TheSpeakerIsLitAndTheAnnouncerLeavesThePortraitsAsTheyWere) {
    Make();
    Show();
    const auto tint = [this](int i) { return voice->cha_tex[i]->GetComponent<TextureColorAnimation>()->color; };
    voice->voicetext(3, "030");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(voice->talk_fx[i]->ActiveSelf(), i == 3) << i;
        EXPECT_EQ(tint(i), i == 3 ? pf::Color(1, 1, 1, 1) : pf::Color(0.5f, 0.5f, 0.5f, 1)) << i;
    }
    voice->voicetext(0, "001");
    EXPECT_EQ(Speaker(), "prologue_cha_announce");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(voice->talk_fx[i]->ActiveSelf(), i == 3) << i;
        EXPECT_EQ(tint(i), i == 3 ? pf::Color(1, 1, 1, 1) : pf::Color(0.5f, 0.5f, 0.5f, 1)) << i;
    }
    voice->voicetext(9, "001"); // no such speaker: an empty name, nothing lit
    EXPECT_EQ(Speaker(), "");
    EXPECT_TRUE(voice->talk_fx[3]->ActiveSelf());
}

TEST_F(PrologueVoiceOverTest, HidingTheObjectCutsTheLineAndResets) {
    Make();
    Show();
    voice->StartScene(6);
    EXPECT_FALSE(voice->dontstop);
    scene->SetActive(false);
    EXPECT_EQ(voice->scene_number, 1);
    EXPECT_TRUE(voice->dontstop);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Speaker(), "");
    scene->SetActive(true);
    // Longer than a whole line, so a wait that survived the hiding would have changed the number.
    // The 1 here is the reset value, not scene 1 being played.
    Wait(10.f);
    EXPECT_EQ(voice->scene_number, 1);
}

TEST_F(PrologueVoiceOverTest, APadScreenShrinksTheTalkEffectsAndTheOpeningSceneFillsItsTitles) {
    ZuUIManager::Instance().set_p_isPadScreen(true);
    Make("Tutorial_Scene01");
    pf::SceneObject* inner = pf::SceneObject::Create("Inner");
    inner->transform()->SetParent(voice->talk_fx[1]->transform(), false);
    pf::SceneObject* hidden = pf::SceneObject::Create("Hidden");
    hidden->transform()->SetParent(voice->talk_fx[1]->transform(), false);
    hidden->SetActive(false);
    Show();
    EXPECT_EQ(voice->talk_fx[2]->transform()->LocalScale(), pf::Vector3(0.75f, 0.75f, 1));
    EXPECT_EQ(inner->transform()->LocalScale(), pf::Vector3(0.75f, 0.75f, 1));
    // The shrink reaches active descendants only. Inner gets its own 0.75 on top of its parent's,
    // while an inactive child keeps its scale.
    EXPECT_EQ(hidden->transform()->LocalScale(), pf::Vector3(1, 1, 1));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(voice->scenelabel[i]->Text(), "prologue_op_00" + std::to_string(i + 1));
}

} // namespace
