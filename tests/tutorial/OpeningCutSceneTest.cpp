/*
 * Runs the opening cut-scene with its real templates, pointer input, in-memory sound banks and a
 * manual clock, and checks which scene shows, which music sounds and when a run ends. SetUp
 * registers the templates and scenes, enters the prologue scene and installs hooks for sounds,
 * assets and log lines. A test then makes an opening with Make, starts it with Data and moves game
 * time on with Wait or Step. Data's callback raises the shared counter ended, which is how the
 * tests see a run end. Taps travel through screen positions to the skip button and the global
 * message box, which outlives a single opening.
 */
#include "tests/support/InputFixture.h"
#include "tutorial/ZuTutorialOpening.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/sound/ZuSoundManager.h"
#include "core/sound/ZuSoundStory.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/audio/EventDescription.h"
#include "platform/audio/RuntimeManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/TempDir.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/prologue/Tutorial_Voice_Manager.h"
#include "tutorial/prologue/ZuOpeningSceneEvent.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_MessageBox.h"
#include "ui/base/UiSound.h"

namespace {

using PlayType = ZuTutorialOpening::ZuE_PLAY_TYPE;
using pf::audio::EventInstance;

// These strings both name the events in the bank written by SetUp and serve as the expected path
// of the playing instance. Scene 1 is expected to play the first and scene 3 the second; scene 2
// plays neither.
constexpr const char* kBgm1 = "event:/Story/Opening/Bgm/Opening_Bgm_01";
constexpr const char* kBgm2 = "event:/Story/Opening/Bgm/Opening_Bgm_02";

// The opening in the prologue scene, made from its template under the UI
// root, with the real global message box, the story music played through
// sound banks served from memory (the scene-1 music fades out over 1 s),
// frames of 1/60 s on the manual clock and the logger's lines kept.
class OpeningCutSceneTest : public uiinput::InputFixture {
protected:
    OpeningCutSceneTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {}

    // The order counts. Templates are registered before anything is made from them, the prologue
    // scene is entered before the UI root is made, and the asset loader is in place before the
    // sound manager's Init, which needs the banks.
    void SetUp() override {
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        // Button sounds are collected in a list instead of being played, so a test can count
        // presses by them.
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        LocalizationDB::localData.clear();
        // The text language is global state that the tests change, so its earlier value is kept
        // for TearDown to put back.
        savedLanguage = LocalizationDB::language;
        RegisterUi();
        RegisterTutorial();
        dwtest::InstantiateGlobalsFromRegisteredTemplates();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // Two scene loads follow, and a load drops the objects of the scene before it. The camera
        // and root that taps depend on must therefore be kept across them.
        pf::DontDestroyOnLoad(cam->gameObject());
        pf::DontDestroyOnLoad(root);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(6, "PrologueTutorial", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::PrologueTutorial);
        // A scene change takes several frames. The loop allows up to 50 and leaves early on
        // arrival; the assertion after it turns a change that never completes into a failure
        // rather than a hang.
        for (int i = 0; i < 50 && ZuGameManager::Instance().p_currentGameScene() !=
                                      ZuE_GAMESCENE_TYPE::PrologueTutorial;
             ++i)
            Step();
        ASSERT_EQ(ZuGameManager::Instance().p_currentGameScene(), ZuE_GAMESCENE_TYPE::PrologueTutorial);

        LocalizationDB::voiceLanguage = SupportLanguage::Korean;
        // The bank names contain the voice language, so they have to agree with the Korean set on
        // the line above.
        assets["Duskwarden_Sound_Korean_Master.strings.bytes"] = R"({"events": []})";
        assets["SoundTypeData.xml"] = R"(<SoundTypeData><Entry SoundType="SFX"/></SoundTypeData>)";
        // Times are in milliseconds: both events last 60 s, far longer than the waits of a few
        // seconds in the music checks, so a silence there means the music was stopped and did not
        // run out. The first has a fade of 1 s; the second names none.
        assets["Duskwarden_Sound_Korean_SFX.bytes"] = std::string(R"({"events": [)") + R"({"path": ")" + kBgm1 +
                                                       R"(", "length": 60000, "fadeOut": 1000},)" +
                                                       R"({"path": ")" + kBgm2 + R"(", "length": 60000}]})";
        // The map is searched at the moment of each request, and a name it lacks gives nullopt,
        // the answer for a missing asset.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            auto it = assets.find(name);
            if (it == assets.end()) return std::nullopt;
            return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
        };
        ZuSoundManager::Instance().Init();
        // Attached after the sound manager's Init, so the kept lines begin with what the test
        // itself causes.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });

        // Made after the scene change because this root is not marked to survive a load. A test
        // that changes scene again has to make and set a new one.
        uiRoot = pf::SceneObject::Create("UI_Root");
        ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
    }
    // The log view and the sound hook capture this fixture, so they are taken off before it is
    // gone. The remaining calls clear process-wide values that would otherwise reach the next
    // test.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        dw::SetUiSoundPlayerForTests({});
        LocalizationDB::localData.clear();
        LocalizationDB::language = savedLanguage;
        LocalizationDB::voiceLanguage = SupportLanguage{};
        pf::SceneManager::ClearBuildList();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
    }

    // A fresh opening from the template, as a caller makes one.
    ZuTutorialOpening* Make() {
        return ZuUIManager::Instance().CreateUI<ZuTutorialOpening>(uiRoot, "Tutorial_Opening");
    }
    // The callback captures the fixture and counts an end in ended. A test that needs other
    // behaviour at the end replaces bindCallback on the returned data before starting.
    ZuTutorialOpening::PlayData Data(int scene, PlayType type = PlayType::TutorialOpening, bool record = true) {
        ZuTutorialOpening::PlayData data;
        data.playType = type;
        data.openSceneNum = scene;
        data.wantRecordEventLog = record;
        data.bindCallback = [this] { ++ended; };
        return data;
    }
    // Seconds are rounded to whole frames: 2.9 s gives 174 and 0.15 s gives 9. A plain cast would
    // lose a frame whenever the float product fell just under a whole number.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * 60.f))); }

    // The name may be a path with slashes below the opening. An unknown path gives null.
    static pf::SceneObject* Scene(ZuTutorialOpening* opening, const std::string& name) {
        pf::Transform* t = opening->transform()->Find(name);
        return t ? t->gameObject() : nullptr;
    }
    // Asks for visibility through all parents, so a scene that is switched on under a hidden
    // opening does not count. A name that is not found also reads as not shown.
    static bool Shown(ZuTutorialOpening* opening, const std::string& name) {
        pf::SceneObject* scene = Scene(opening, name);
        return scene && scene->ActiveInHierarchy();
    }
    // Which of the three scenes show, as "1", "2", "3" joined ("" for none).
    static std::string ShownScenes(ZuTutorialOpening* opening) {
        // Two scenes showing together would give a string such as "12", so comparing with "1" also
        // proves that the other two are hidden.
        std::string shown;
        for (const char* n : {"1", "2", "3"})
            if (Shown(opening, std::string("Tutorial_Scene0") + n)) shown += n;
        return shown;
    }

    // Gives the instance the story player holds now. A test that wants to follow one piece of
    // music past a scene change must copy it first.
    static const EventInstance& StoryMusic() { return ZuSoundManager::Instance().p_soundStory()->p_bgm(); }
    static std::string PathOf(const EventInstance& instance) {
        pf::audio::EventDescription description;
        instance.GetDescription(description);
        return description.Path();
    }
    // Whatever is not fully stopped counts as sounding, which includes music that is still fading
    // out. An invalid handle counts as silent and is never asked for its state.
    static bool Sounding(const EventInstance& instance) {
        pf::audio::PlaybackState state{};
        return instance.IsValid() && instance.GetPlaybackState(state) == pf::audio::Result::OK &&
               state != pf::audio::PlaybackState::Stopped;
    }
    // Searches the event's whole instance list, so it also finds music that the story player no
    // longer holds.
    static bool SoundingAny(const char* path) {
        std::vector<EventInstance> list;
        pf::audio::RuntimeManager::GetEventDescription(path).GetInstanceList(list);
        for (const EventInstance& instance : list)
            if (Sounding(instance)) return true;
        return false;
    }

    ZuUIG_MessageBox* Box() { return ZuUIManager::Instance().p_messageBox(); }
    // Press and release fall in separate frames so that the input sees both changes. A tap
    // therefore also spends two frames, about 0.03 s, of game time. The assertion leaves just this
    // helper, not the calling test.
    void Tap(pf::SceneObject* target) {
        ASSERT_NE(target, nullptr);
        wall.Advance(pf::TimeSpan::FromSeconds(1.0)); // past the buttons' double-click guard
        const pf::Vector3 at = target->transform()->Position();
        pf::Input::Driver().MovePointer(Screen(at.x, at.y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    // The skip button, moved inside the test's 1000 x 600 screen, tapped.
    void TapSkip(ZuTutorialOpening* opening) {
        pf::SceneObject* skip = Scene(opening, "SkipButton");
        ASSERT_NE(skip, nullptr);
        skip->transform()->SetLocalPosition(pf::Vector3(400.f, 250.f, 0.f));
        Tap(skip);
    }
    // Goes through the real buttons of the box, so the box must be on screen; the callback is
    // never called directly.
    void Answer(bool yes) {
        ASSERT_NE(Box(), nullptr);
        Tap(BoxButton(yes ? "BTN_OK" : "BTN_Cancel"));
    }
    pf::SceneObject* BoxButton(const char* name) {
        pf::Transform* t = Box()->transform()->Find(std::string("Button/") + name);
        return t ? t->gameObject() : nullptr;
    }
    // Compares whole lines; a logged line that merely contains the text does not match.
    bool Logged(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }

    pf::ManualWallClock wall;
    dwtest::TempDir dir;
    std::map<std::string, std::string> assets;
    std::vector<std::string> lines;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
    SupportLanguage savedLanguage{};
    pf::SceneObject* uiRoot = nullptr;
    // Ends counted by Data's callback. Tests that loop over cases with differing ends set it back
    // to 0 at the start of a pass.
    int ended = 0;
};

// Looks at the opening the UI manager already holds after SetUp, before any run, so the scene
// references checked here come from the template and not from StartOpening.
TEST_F(OpeningCutSceneTest, TheTemplateMakesAHiddenOpeningThatFindsItsPartsAndTheGlobalUI) {
    ZuTutorialOpening* opening = ZuUIManager::Instance().p_cutScene();
    ASSERT_NE(opening, nullptr);
    EXPECT_FALSE(opening->gameObject()->ActiveSelf());
    ASSERT_TRUE(opening->_scene_1);
    EXPECT_EQ(opening->_scene_1->Name(), "Tutorial_Scene01");
    ASSERT_TRUE(opening->_scene_2);
    EXPECT_EQ(opening->_scene_2->gameObject()->Name(), "Tutorial_Scene02");
    ASSERT_TRUE(opening->_scene_3);
    EXPECT_EQ(opening->_scene_3->Name(), "Tutorial_Scene03");
    EXPECT_FALSE(opening->p_isRunning());
    // Outside the lobby the opening makes sure the skip box has its global UI.
    EXPECT_NE(ZuUIManager::Instance().p_goUIGlobal(), nullptr);

    // Showing the root starts nothing: the three scenes stay hidden until StartOpening picks one.
    opening->SetActive(true);
    EXPECT_TRUE(opening->gameObject()->ActiveSelf());
    EXPECT_EQ(ShownScenes(opening), "");
    opening->SetActive(false);
    EXPECT_FALSE(opening->gameObject()->ActiveSelf());
}

// Japanese and Korean have their own animator states. Thai, Simplified Chinese and Polish stand
// for the languages without one, which fall back to the english state.
TEST_F(OpeningCutSceneTest, SceneOnePlaysTheStateOfTheTextLanguageWithItsMusic) {
    struct Case {
        SupportLanguage language;
        const char* state;
    } cases[] = {
        {SupportLanguage::Japanese, "japanese"},        {SupportLanguage::Korean, "korean"},
        {SupportLanguage::English, "english"},          {SupportLanguage::Thai, "english"},
        {SupportLanguage::ChineseSimplified, "english"}, {SupportLanguage::Polish, "english"},
    };
    // One opening serves all six cases, so a start must also replace the state and logo left by
    // the case before.
    ZuTutorialOpening* opening = Make();
    ASSERT_NE(opening, nullptr);
    auto* animator = opening->_scene_1->GetComponent<pf::Animator>();
    ASSERT_NE(animator, nullptr);
    for (const Case& c : cases) {
        LocalizationDB::language = c.language;
        opening->StartOpening(Data(1));
        EXPECT_EQ(ShownScenes(opening), "1") << c.state;
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.state;
        // The animator state is already right before a frame passes, but the logos are checked
        // after one frame, which gives the animation time to switch them.
        Step();
        for (const char* logo : {"korean", "japanese", "english"})
            EXPECT_EQ(Shown(opening, std::string("Tutorial_Scene01/Logo_") + logo), std::string(logo) == c.state)
                << c.state << " shows the logo " << logo;
        EXPECT_EQ(PathOf(StoryMusic()), kBgm1) << c.state;
        EXPECT_TRUE(Sounding(StoryMusic())) << c.state;
        opening->SetActive(false);
    }
    // Six runs were started and hidden before they finished. Hiding an opening is not an end and
    // must not call the callback.
    EXPECT_EQ(ended, 0);
}

TEST_F(OpeningCutSceneTest, SceneOneHandsOverToTheConversationWhoseMusicIsNotTheOpenings) {
    // Only this key gets a text, so the other five warnings and the first line of talk must show
    // their keys.
    LocalizationDB::localData["prologue_warning_003"] = "Fiction";
    ZuTutorialOpening* opening = Make();
    opening->StartOpening(Data(1));
    Tutorial_Voice_Manager* voice = opening->_scene_2.Get();
    ASSERT_NE(voice, nullptr);

    // Other targets only write the trace: scene 1 and its music go on.
    opening->NextScene(1);
    opening->NextScene(3);
    // A copy of the handle, needed because the checks below follow this same music after scene 1
    // has given way to scene 2.
    const EventInstance music = StoryMusic();
    EXPECT_EQ(ShownScenes(opening), "1");
    EXPECT_TRUE(Sounding(music));

    // The two waits put the hand-over between frame 174 (2.9 s) and frame 183 (3.05 s), so an
    // animation of 3 s passes and one noticeably shorter or longer fails.
    Wait(2.9f);
    EXPECT_EQ(ShownScenes(opening), "1");
    Wait(0.15f); // the language state's end calls NextStep(2)
    EXPECT_EQ(ShownScenes(opening), "2");
    EXPECT_TRUE(Sounding(music)) << "the music fades out";
    // Slightly longer than the 1000 ms fade in the bank, so the fade is over even if the hand-over
    // came on the last frame of the wait before.
    Wait(1.1f);
    EXPECT_FALSE(Sounding(music));
    // The copied handle covers just one instance; these two checks make sure scene 2 has not
    // started opening music of its own.
    EXPECT_FALSE(SoundingAny(kBgm1));
    EXPECT_FALSE(SoundingAny(kBgm2));

    // The scene's entry animation starts the conversation.
    EXPECT_EQ(voice->scene_number, 1);
    EXPECT_EQ(voice->talk->Text(), "prologue_talk_001");
    // The warnings: a text of the database, or the key where it has none.
    pf::SceneObject* warning = Scene(opening, "Tutorial_Scene02/Warning");
    ASSERT_NE(warning, nullptr);
    const auto label = [warning](const char* name) {
        return warning->transform()->Find(name)->gameObject()->GetComponent<pf::ui::Label>()->Text();
    };
    EXPECT_EQ(label("Label01"), "Fiction");
    // The label numbers do not follow the key numbers: the plain label takes warning 003 and the
    // one marked (3) takes 001. Renaming either side by its number would break the pairing.
    EXPECT_EQ(label("Label01 (1)"), "prologue_warning_002");
    EXPECT_EQ(label("Label01 (3)"), "prologue_warning_001");
    EXPECT_EQ(label("Label01 (2)"), "prologue_warning_004");
    EXPECT_EQ(label("Label01 (4)"), "prologue_warning_005");
    EXPECT_EQ(label("Label01 (5)"), "prologue_warning_006");
    EXPECT_EQ(ended, 0);
}

// For the 200811 play type the request for voice scene 32 ends the run, so scene_number stays at
// 31. The other two types go on through 32 to 33 without an end.
TEST_F(OpeningCutSceneTest, SceneTwoEndsAtTheVoiceOversSceneThirtyTwoOnlyAfterAnIssue200811Run) {
    for (const PlayType type :
         {PlayType::TutorialOpening, PlayType::Codex_TimeLine_Issue_201404, PlayType::Codex_TimeLine_Issue_200811}) {
        const std::string name = PfEnumTable(type).ToString(type);
        ended = 0;
        ZuTutorialOpening* opening = Make();
        opening->StartOpening(Data(2, type));
        EXPECT_EQ(ShownScenes(opening), "2") << name;
        EXPECT_FALSE(SoundingAny(kBgm1)) << name;
        Tutorial_Voice_Manager* voice = opening->_scene_2.Get();
        // Past the entry animation's first line, straight to the line before 32.
        const auto toSceneThirtyOne = [this, voice] {
            Wait(0.6f);
            ASSERT_EQ(voice->scene_number, 1);
            // The first line's routine is still running here. Left alive, it would later advance
            // the conversation by itself and disturb the jump to 31.
            voice->StopAllRoutines();
            voice->StartScene(31);
        };
        toSceneThirtyOne();
        Wait(5.6f); // the line's 5 s and the pause: scene 32
        if (type == PlayType::Codex_TimeLine_Issue_200811) {
            EXPECT_EQ(ended, 1) << name;
            EXPECT_EQ(voice->scene_number, 31) << name;
            // The end step stays: a later run of this opening at scene 2 ends
            // there too, whatever its play type.
            opening->SetActive(false);
            opening->StartOpening(Data(2, PlayType::TutorialOpening));
            // This second run is a plain tutorial run, yet it is expected to stop at 32 as well,
            // bringing the count from 1 to 2.
            toSceneThirtyOne();
            Wait(5.6f);
            EXPECT_EQ(ended, 2) << name;
        } else {
            EXPECT_EQ(ended, 0) << name;
            EXPECT_EQ(voice->scene_number, 32) << name;
            Wait(1.05f); // the scene-32 animation starts the next scene at its end
            EXPECT_EQ(voice->scene_number, 33) << name;
            EXPECT_EQ(ended, 0) << name;
        }
        // The step lets the destruction take effect before the next pass makes its own opening.
        pf::Destroy(opening->gameObject());
        Step();
    }
}

// Plays the whole conversation without jumps. A missing or doubled animation event would show up
// as a gap, a repeat or a run that never ends.
TEST_F(OpeningCutSceneTest, TheConversationsAnimationsChainEveryAnimationSceneAndTheLastEndsTheCutScene) {
    std::vector<std::string> warnings;
    // Keeps just the warnings that mention the Animator. The handler holds a reference to a local
    // list, so it is removed before the test returns.
    const pf::LogHandlerId id = pf::AddLogHandler([&warnings](const std::string& text, const std::string&,
                                                               pf::LogType type) {
        if (type == pf::LogType::Warning && text.find("Animator") != std::string::npos) warnings.push_back(text);
    });
    ZuTutorialOpening* opening = Make();
    opening->StartOpening(Data(2));
    Tutorial_Voice_Manager* voice = opening->_scene_2.Get();
    std::vector<int> seen;
    // Ten frames a second; scene 33 waits for a tap, which the test gives.
    for (int frame = 0; frame < 20000 && ended == 0; ++frame) {
        // A number is noted when it changes, and the first reading comes before any frame. As the
        // expected list begins with 1, StartOpening must already have brought the conversation to
        // scene 1.
        if (seen.empty() || seen.back() != voice->scene_number) seen.push_back(voice->scene_number);
        // Scene 33 is tapped once dontstop is off, when the conversation is waiting for the
        // player.
        const bool tap = voice->scene_number == 33 && !voice->dontstop;
        if (tap) {
            pf::Input::Driver().MovePointer(Screen(0.f, 0.f));
            // The button goes down before the step and up after it, so the frame in between sees
            // it pressed.
            pf::Input::Driver().PressMouseButton(0);
        }
        engine->Step(0.1f);
        if (tap) pf::Input::Driver().ReleaseMouseButton(0);
    }
    pf::RemoveLogHandler(id);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(voice->scene_number, Tutorial_Voice_Manager::kLastScene);
    std::vector<int> expected;
    for (int n = 1; n <= Tutorial_Voice_Manager::kLastScene; ++n) expected.push_back(n);
    EXPECT_EQ(seen, expected) << "every scene once, in order";
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

// The values 0 and 4 lie just outside the valid range of 1 to 3. They are accepted without an
// error, but no scene, music or end follows.
TEST_F(OpeningCutSceneTest, ScenesOutsideOneToThreeShowTheRootAloneAndSceneThreeEndsWithItsAnimation) {
    for (const int scene : {0, 4}) {
        ZuTutorialOpening* opening = Make();
        opening->StartOpening(Data(scene));
        EXPECT_TRUE(opening->gameObject()->ActiveSelf()) << scene;
        EXPECT_EQ(ShownScenes(opening), "") << scene;
        EXPECT_FALSE(StoryMusic().IsValid() && Sounding(StoryMusic())) << scene;
        // Longer than the roughly 3 s that scenes 1 and 3 take, so an end by animation would have
        // come by now.
        Wait(5.f);
        EXPECT_EQ(ended, 0) << scene;
        pf::Destroy(opening->gameObject());
        Step();
    }

    ZuTutorialOpening* opening = Make();
    opening->StartOpening(Data(3));
    EXPECT_EQ(ShownScenes(opening), "3");
    const EventInstance music = StoryMusic();
    EXPECT_EQ(PathOf(music), kBgm2);
    EXPECT_TRUE(Sounding(music));
    // The end is bracketed like scene 1's hand-over: not yet after 174 frames, done after 183.
    Wait(2.9f);
    EXPECT_EQ(ended, 0);
    Wait(0.15f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Sounding(music)) << "every story sound stops at once";
    EXPECT_FALSE(opening->p_isRunning());
    EXPECT_TRUE(opening->gameObject()->ActiveSelf()) << "the caller hides it";
}

// The skip must behave alike with event recording on and off, so the whole exchange is run for
// both values.
TEST_F(OpeningCutSceneTest, TheSkipButtonAsksOnTopAndOnlyYesEndsTheRunWithOrWithoutAnalytics) {
    LocalizationDB::localData["SB_APS_3"] = "Skip the opening?";
    for (const bool record : {true, false}) {
        ended = 0;
        sounds.clear();
        ZuTutorialOpening* opening = Make();
        opening->StartOpening(Data(1, PlayType::TutorialOpening, record));
        TapSkip(opening);
        // Exactly one button sound shows that the tap reached the skip button and was taken once.
        EXPECT_EQ(sounds, std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_BTN}) << record;
        ZuUIG_MessageBox* box = Box();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->p_current(), nullptr) << record;
        EXPECT_EQ(box->p_current()->message, "Skip the opening?");
        EXPECT_EQ(box->p_current()->type, ZuE_MESSAGE_BOX_TYPE::YES_NO);
        // The depth is checked twice: here as requested with the message, and below on the panel,
        // where it takes effect.
        EXPECT_EQ(box->p_current()->customDepth, 4000);
        EXPECT_EQ(box->p_current()->customSortingLayer, "Top");
        auto* panel = box->GetComponent<pf::ui::Panel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Depth(), 4000);

        // The cut-scene is not paused while the box asks; "no" changes nothing.
        Wait(3.1f);
        EXPECT_EQ(ShownScenes(opening), "2") << record;
        Answer(false);
        EXPECT_FALSE(box->p_isShowing());
        EXPECT_EQ(ended, 0) << record;
        EXPECT_TRUE(opening->p_isRunning());

        // Asking again after a "no" must work, so the refusal may not use up the button or the
        // run.
        TapSkip(opening);
        Answer(true);
        EXPECT_EQ(ended, 1) << record;
        EXPECT_FALSE(opening->p_isRunning());
        pf::Destroy(opening->gameObject());
        Step();
    }
}

// An end can come from the animation, a direct call or the skip box, and they can overlap.
// Whichever comes first calls the callback; later ones for the same run are logged and dropped.
TEST_F(OpeningCutSceneTest, ARunEndsOnceAndOnlyANewRunEndsAgain) {
    ZuTutorialOpening* opening = Make();
    opening->StartOpening(Data(3));
    TapSkip(opening);
    ASSERT_TRUE(Box()->p_isShowing());
    Wait(3.1f); // the animation ends the run while the box still asks
    EXPECT_EQ(ended, 1);
    // Emptied so that the line looked for below can only come from this late answer.
    lines.clear();
    Answer(true);
    EXPECT_EQ(ended, 1) << "a skip confirmed after the end starts nothing twice";
    EXPECT_TRUE(Logged("[ZuTutorialOpening] a skip confirmed after its run ended is ignored"));
    auto* relay = opening->_scene_3->GetComponent<ZuOpeningSceneEvent>();
    ASSERT_NE(relay, nullptr);
    // Two further ways to end, the relay on scene 3 and the opening's own method, are both refused
    // once the run is over.
    relay->EndOpening();
    opening->EndStoryScene();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Logged("[ZuTutorialOpening] the run has already ended; this end request is ignored"));

    // A new run ends again; a box asked in the run before it does not end it.
    TapSkip(opening);
    opening->SetActive(false);
    opening->StartOpening(Data(3));
    Answer(true);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(opening->p_isRunning());
    // The new run was left untouched by the old answer and still ends normally, which raises the
    // count to 2.
    relay->EndOpening();
    EXPECT_EQ(ended, 2);

    // The callback may start the next run itself, with new play data.
    int chained = 0;
    ZuTutorialOpening::PlayData first = Data(3);
    // StartOpening is called here from inside the end of the previous run. That end must clear its
    // running mark before calling back; clearing it afterwards would stop the run just started.
    first.bindCallback = [this, opening, &chained] {
        ++chained;
        ZuTutorialOpening::PlayData next = Data(2, PlayType::Codex_TimeLine_Issue_201404);
        opening->SetActive(false);
        opening->StartOpening(next);
    };
    // The first run's callback raises chained and leaves ended at 2. The second run carries Data's
    // callback, so its end brings ended to 3 while chained stays at 1.
    opening->StartOpening(first);
    relay->EndOpening();
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(opening->p_isRunning());
    EXPECT_EQ(opening->_data.openSceneNum, 2);
    EXPECT_EQ(ShownScenes(opening), "2");
    opening->EndStoryScene();
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(ended, 3);
}

// The message box is global and outlives the opening that asked, so its stored answer can arrive
// when the opening no longer exists.
TEST_F(OpeningCutSceneTest, ASkipAnsweredAfterTheOpeningIsGoneDoesNothing) {
    ZuTutorialOpening* opening = Make();
    opening->StartOpening(Data(1));
    TapSkip(opening);
    ASSERT_TRUE(Box()->p_isShowing());
    pf::Destroy(opening->gameObject());
    Step();
    Answer(true);
    EXPECT_EQ(ended, 0);
}

TEST_F(OpeningCutSceneTest, InTheLobbyTheOpeningLeavesTheGlobalScreensAsTheyAre) {
    ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene);
    for (int i = 0; i < 50 && ZuGameManager::Instance().p_currentGameScene() != ZuE_GAMESCENE_TYPE::LobbyScene; ++i)
        Step();
    ASSERT_EQ(ZuGameManager::Instance().p_currentGameScene(), ZuE_GAMESCENE_TYPE::LobbyScene);
    // The lobby load took the root made by SetUp with it, so a new one is needed before any UI can
    // be made.
    uiRoot = pf::SceneObject::Create("UI_Root");
    ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
    ZuUIManager::Instance().CreateGlobalUI();
    // The pointer is kept to be compared later: a rebuilt global UI would come with a different
    // box.
    ZuUIG_MessageBox* box = Box();
    ASSERT_NE(box, nullptr);
    box->ShowMessage("A question of the lobby", ZuE_MESSAGE_BOX_TYPE::OK, {});
    ZuTutorialOpening* opening = Make();
    ASSERT_NE(opening, nullptr);
    // One frame passes so that work the opening puts off until its first frame is covered too.
    Step();
    // Asking for the global UI in the lobby would rebuild its screens and
    // drop the question on screen.
    EXPECT_EQ(Box(), box);
    ASSERT_TRUE(box->p_isShowing());
    EXPECT_EQ(box->p_current()->message, "A question of the lobby");
}

} // namespace
