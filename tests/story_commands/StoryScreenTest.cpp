// The story screen on the whole engine: the story UI's template below the
// engine root, its four buttons with their click block, the guards of the
// backlog and of a choice, double speed and the speed it gives back, the
// auto-play highlight, the skip confirmation cancelled and confirmed, the
// back key, and a screen set up on an engine that lacks services.
#include "tests/story_commands/StoryModeRun.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/ui/DefaultUITemplates.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/UIManager.h"
#include "story/commands/mode/KestoCustomPopup.h"
#include "story/commands/mode/KestoCustomUIButton.h"
#include "story/commands/mode/KestoCustomUIController.h"
#include "tests/story_commands/StoryNicknamesDouble.h"
#include "tests/support/RecordingMessageBox.h"

namespace storymode_test {

namespace {

using ZovuzaPass::Story::KestoCustomPopup;
using ZovuzaPass::Story::KestoCustomUIButton;
using ZovuzaPass::Story::KestoCustomUIController;

// Three lines to print and then the end. Play returns at the first wait, so a test has a story
// still under way while it presses buttons.
constexpr const char* kTwoLines = "Guide: one.\nGuide: two.\nGuide: three.\n@endStory";

// Polled as a ready condition while the engine is still starting, so an absent service or handler
// counts as no choice yet rather than an error.
bool ChoiceShows() {
    auto* choices = Kestrova::Engine::GetService<Kestrova::ChoiceHandlerManager>();
    Kestrova::IChoiceHandlerActor* handler = choices ? choices->GetActiveHandler() : nullptr;
    return handler && handler->IsVisible();
}

} // namespace

// Part, Button, Skin, Focused and SkipPopup all go through controller without checking it. A test
// has to call Play or FindScreen first, or set controller itself as the missing-services test
// does.
class StoryScreenTest : public StoryModeTest {
protected:
    void SetUp() override {
        StoryModeTest::SetUp();
        // The stock panels (the backlog among them) and the canvas types they
        // copy, as the application registers them.
        pf::canvas::RegisterCanvasTypes();
        Kestrova::RegisterDefaultUITemplates();
        UseClientUIConfiguration();
        // The skip popup takes its question and its two button labels from these entries. The
        // tests compare what is shown with the right-hand values, so a change here has to be made
        // there too.
        LocalizationDB::localData.Set("SB_APS_3", "Leave the story?");
        LocalizationDB::localData.Set("확인", "OK");
        LocalizationDB::localData.Set("취소", "Cancel");
        // One texture per name, made on the first load and handed out again afterwards. That lets
        // a test tell skins apart by pointer: the log button shows textures["ZovuzaStory_Log"] or
        // textures["ZovuzaStory_Close"], two different objects.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            pf::Texture2D*& texture = textures[name];
            if (!texture) texture = pf::Texture2D::Create(4, 4);
            return texture;
        };
    }

    // Plays the script as a story and waits until `ready` holds.
    void Play(const std::string& text, const std::string& name = "Screen",
              const std::function<bool()>& ready = Waiting) {
        // The true before the last argument makes the engine go down with the story. The
        // kept-engine test passes false there and finds the engine still initialized after the
        // end, which is why it cannot start its stories through Play.
        ZuKestrovaManager::Instance().StartStory(std::make_shared<const Kestrova::Script>(name, text, nullptr, false),
                                                 ZuE_StoryType::LABYRINTH_STORY, &story, nullptr, true, {});
        // A fatal assertion returns from the function it stands in, which is why Play and
        // FindScreen return void. On a timeout FindScreen is not reached.
        ASSERT_TRUE(Until(ready));
        FindScreen();
    }
    // Kept apart from Play for stories started another way, by the kept-engine and season-pass
    // tests. It also demands that the screen's own set-up has finished.
    void FindScreen() {
        controller = ZuKestrovaManager::Instance().p_customUIController();
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->p_isCreated());
    }
    pf::SceneObject* Part(const char* name) const { return ZuObjectFinder::FindChild(controller->gameObject(), name); }
    // Gives null both for a missing object and for an object without the component; the first test
    // asserts on this before it looks closer.
    KestoCustomUIButton* Button(const char* name) const {
        pf::SceneObject* object = Part(name);
        return object ? object->GetComponent<KestoCustomUIButton>() : nullptr;
    }
    KestoCustomPopup* SkipPopup() const { return Part("Popup")->GetComponent<KestoCustomPopup>(); }
    // A click on the button, then a short frame.
    void Tap(const char* name) {
        Button(name)->Press();
        // Kept to 0.01 s so that a tap uses up next to nothing of the one-second click block the
        // tests measure.
        engine.Step(0.01f);
    }
    // Frames of game time.
    void Pass(float seconds) {
        // Adding 0.5 before the cut rounds to the nearest frame, so a product a hair below a whole
        // number loses none: 0.9 s gives 9.5, cut to 9 frames of 0.1 s.
        for (int i = 0; i < static_cast<int>(seconds * 10.f + 0.5f); ++i) engine.Step(0.1f);
    }
    pf::Texture* Skin(const char* name) const { return Button(name)->rawImage ? Button(name)->rawImage->texture() : nullptr; }
    bool Focused(const char* name) const { return Button(name)->IsFocusActive(); }
    static Kestrova::IBacklogUI* Backlog() {
        auto* ui = Kestrova::Engine::GetService<Kestrova::UIManager>();
        return ui ? ui->GetUI<Kestrova::IBacklogUI>() : nullptr;
    }
    static Kestrova::TextPrinterManager* Printers() { return Kestrova::Engine::GetService<Kestrova::TextPrinterManager>(); }
    // Looked up afresh on each call, because the service belongs to the engine now running. It can
    // be null while the engine starts, so a ready condition has to test it before use.
    static Kestrova::ScriptPlayer* Player() { return Kestrova::Engine::GetService<Kestrova::ScriptPlayer>(); }

    // Speed, auto-play and skip pressed: nothing changes.
    void ExpectSpeedAutoAndSkipIgnored() {
        // Read rather than assumed, so the check holds whatever speed the calling test has set.
        const float speed = Printers()->PrintSpeed();
        for (const char* name : {"X2Button", "AutoPlayButton", "SkipButton"}) {
            SCOPED_TRACE(name);
            Tap(name);
            EXPECT_FALSE(Focused(name));
        }
        EXPECT_FLOAT_EQ(Printers()->PrintSpeed(), speed);
        EXPECT_FALSE(Player()->IsAutoPlayActive);
        EXPECT_FALSE(Part("Popup")->ActiveSelf());
        EXPECT_FALSE(controller->p_isSkip());
    }

    // Handed to StartStory by address, so it has to outlive that call; as a member it lasts for
    // the whole test. Its finished count tells how many stories have ended.
    CountingStoryManager story;
    // Not owned: the screen hangs below the engine root and goes with it. Once a story has taken
    // the engine down, the helpers that use this pointer are out of bounds.
    KestoCustomUIController* controller = nullptr;
    // Reading a name that was not loaded yet adds a null entry; loadTexture replaces such an entry
    // when the name is asked for.
    std::map<std::string, pf::Texture2D*> textures;
};

// --- the screen ---

TEST_F(StoryScreenTest, TheStoryUIShowsTheFourSkinnedButtonsBelowTheEngineRoot) {
    Play(kTwoLines);
    EXPECT_EQ(controller->gameObject()->Name(), "UIContent");
    EXPECT_EQ(controller->gameObject()->Parent(), Kestrova::Engine::RootObject());
    const struct {
        const char* button;
        const char* skin;
    } buttons[] = {{"LogButton", "ZovuzaStory_Log"},
                   {"X2Button", "ZovuzaStory_Speed"},
                   {"AutoPlayButton", "ZovuzaStory_Auto"},
                   {"SkipButton", "ZovuzaStory_Skip"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        ASSERT_NE(Button(b.button), nullptr);
        // ActiveInHierarchy also covers the parents, so the button is really on show and not just
        // switched on below a hidden object.
        EXPECT_TRUE(Button(b.button)->gameObject()->ActiveInHierarchy());
        EXPECT_EQ(Skin(b.button), textures[b.skin]);
        ASSERT_TRUE(Button(b.button)->focusObject);
        EXPECT_EQ(Button(b.button)->focusObject->texture(), textures["ZovuzaStory_Button_Active"]);
        EXPECT_FALSE(Focused(b.button));
    }
    // ActiveSelf asks for the object's own switch: each of these is turned off itself, not merely
    // hidden by a parent.
    for (const char* hidden : {"Popup", "BackPanel", "UIT_SimplePopup", "UIT_NickChangePopup"}) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(Part(hidden)->ActiveSelf());
    }
    KestoCustomPopup* popup = SkipPopup();
    EXPECT_EQ(popup->backgroundImage->texture(), textures["ZovuzaStory_SkipPopUp"]);
    EXPECT_EQ(popup->okButtonImage->texture(), textures["ZovuzaStory_BTN_OK"]);
    EXPECT_EQ(popup->cancelButtonImage->texture(), textures["ZovuzaStory_BTN_Cancel"]);
    EXPECT_EQ(popup->closeButtonImage->texture(), textures["ZovuzaStory_Btn_X"]);
    EXPECT_EQ(popup->applyLabel->text(), "OK");
    EXPECT_EQ(popup->cancelLabel->text(), "Cancel");
    EXPECT_FLOAT_EQ(controller->p_defaultTextSpeed(), 0.5f) << "taken once the settings were loaded";
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// --- the log button ---

TEST_F(StoryScreenTest, TheLogButtonOpensAndClosesTheBacklogOnceASecond) {
    Play(kTwoLines);
    Kestrova::IBacklogUI* backlog = Backlog();
    ASSERT_NE(backlog, nullptr);
    Tap("LogButton");
    EXPECT_TRUE(backlog->IsVisible());
    EXPECT_EQ(Skin("LogButton"), textures["ZovuzaStory_Close"]);
    EXPECT_TRUE(Focused("LogButton"));
    Pass(0.9f);
    Tap("LogButton");
    EXPECT_TRUE(backlog->IsVisible()) << "a second click within the second is not received";
    // The block started with the first tap. The frames since then add up to 0.01 + 0.9 + 0.01 +
    // 0.1 = 1.02 s, just past the second, while the refused tap came at 0.91 s. The refused tap
    // therefore must not start the block again.
    Pass(0.1f);
    Tap("LogButton");
    EXPECT_FALSE(backlog->IsVisible());
    EXPECT_EQ(Skin("LogButton"), textures["ZovuzaStory_Log"]);
    EXPECT_FALSE(Focused("LogButton"));

    // Opened and closed another way (its key, its own close button), the
    // backlog still takes the log button along.
    backlog->Show();
    // No frame runs between Show and this check, so the button has to be told of the change at
    // once; looking at the backlog once a frame would be too late.
    EXPECT_TRUE(Focused("LogButton"));
    EXPECT_EQ(Skin("LogButton"), textures["ZovuzaStory_Close"]);
    backlog->Hide();
    EXPECT_FALSE(Focused("LogButton"));
    EXPECT_EQ(Skin("LogButton"), textures["ZovuzaStory_Log"]);
}

// The click block runs in game time: at a time scale of 10 it lasts a tenth.
TEST_F(StoryScreenTest, TheClickBlockRunsInGameTime) {
    Play(kTwoLines);
    Tap("LogButton");
    pf::Time::SetTimeScale(10);
    // 0.1 s at scale 10 counts as 1 s. With the short frames before and after it, 1.02 s of game
    // time have passed, though the frames themselves add up to 0.12 s.
    engine.Step(0.1f);
    // The scale is global, so it is set back before the next steps are measured.
    pf::Time::SetTimeScale(1);
    engine.Step(0.01f);
    Tap("LogButton");
    EXPECT_FALSE(Backlog()->IsVisible());
}

// --- the guards ---

TEST_F(StoryScreenTest, WhileTheBacklogShowsSpeedAutoPlayAndSkipDoNothing) {
    Play(kTwoLines);
    Tap("LogButton");
    // Fatal, because with no backlog on screen the presses below would be ordinary ones and prove
    // nothing about the guard.
    ASSERT_TRUE(Backlog()->IsVisible());
    ExpectSpeedAutoAndSkipIgnored();
}

TEST_F(StoryScreenTest, WhileAChoiceIsOnScreenSpeedAutoPlayAndSkipDoNothingButTheLogOpens) {
    // The script stops with the two choices up, so the test waits for the choice handler to be
    // visible instead of for a printed line.
    Play("@choice \"Stay\"\n@choice \"Go\"\n@stop", "Screen", ChoiceShows);
    ExpectSpeedAutoAndSkipIgnored();
    // Comes right after the three refused presses with no pause, so those must not hold up the log
    // button.
    Tap("LogButton");
    EXPECT_TRUE(Backlog()->IsVisible());
}

// --- double speed ---

TEST_F(StoryScreenTest, DoubleSpeedGivesBackTheSpeedItFound) {
    Play(kTwoLines);
    const struct {
        const char* what;
        float before;
        float doubled;
    } cases[] = {
        {"the settings' speed", 0.5f, 0.75f},
        {"a tutorial's speed set after the screen", 0.8f, 1.f},
        {"a speed of 0 speeds up from the default", 0.f, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set after the screen took its default of 0.5, so the speed given back has to be the one
        // found at the press. For 0 the doubling starts from the default and gives 0.75, yet
        // switching off returns 0 and not 0.5.
        ZuKestrovaManager::Instance().SetPrintSpeed(c.before);
        Tap("X2Button");
        EXPECT_FLOAT_EQ(Printers()->PrintSpeed(), c.doubled);
        EXPECT_TRUE(Focused("X2Button"));
        Tap("X2Button");
        EXPECT_FLOAT_EQ(Printers()->PrintSpeed(), c.doubled) << "refused within the second";
        Pass(1.f);
        Tap("X2Button");
        EXPECT_FLOAT_EQ(Printers()->PrintSpeed(), c.before);
        EXPECT_FALSE(Focused("X2Button"));
        // Lets the block of the last press run out; otherwise the first tap of the next case would
        // be refused.
        Pass(1.f);
    }
}

TEST_F(StoryScreenTest, DoubleSpeedSwitchedOffLeavesASpeedSetWhileItWasOn) {
    Play(kTwoLines);
    Tap("X2Button");
    // The press found 0.5 and set 0.75. Simply restoring the found speed would end at 0.5, while
    // the 0.3 set in between has to stand.
    ZuKestrovaManager::Instance().SetPrintSpeed(0.3f);
    Pass(1.f);
    Tap("X2Button");
    EXPECT_FLOAT_EQ(Printers()->PrintSpeed(), 0.3f);
    EXPECT_FALSE(Focused("X2Button"));
}

// --- auto play ---

TEST_F(StoryScreenTest, TheAutoPlayHighlightFollowsThePlayer) {
    Play(kTwoLines);
    Kestrova::ScriptPlayer* player = Player();
    Tap("AutoPlayButton");
    EXPECT_TRUE(player->IsAutoPlayActive);
    EXPECT_TRUE(Focused("AutoPlayButton"));
    Tap("AutoPlayButton");
    EXPECT_TRUE(player->IsAutoPlayActive) << "refused within the second";
    // Switched by a script or by the engine's own input.
    player->DisableAutoPlay();
    // The player is switched directly, within the button's blocked second and with no frame in
    // between. The highlight must follow the player's own change, not the click.
    EXPECT_FALSE(Focused("AutoPlayButton"));
    player->EnableAutoPlay();
    EXPECT_TRUE(Focused("AutoPlayButton"));
    Pass(1.f);
    Tap("AutoPlayButton");
    EXPECT_FALSE(player->IsAutoPlayActive);
    EXPECT_FALSE(Focused("AutoPlayButton"));
}

// --- skip ---

TEST_F(StoryScreenTest, TheSkipConfirmationClosedAnyWayLeavesTheStoryPlaying) {
    Play(kTwoLines);
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"cancel", [this] { SkipPopup()->cancelButton->Press(); }},
        {"close", [this] { SkipPopup()->closeButton->Press(); }},
        {"back panel", [this] { Part("BackPanel")->GetComponent<pf::canvas::Button>()->Press(); }},
    };
    // The rounds follow each other after a few hundredths of a second with no Pass between them,
    // so a closed confirmation must open again without a second's wait.
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        Tap("SkipButton");
        ASSERT_TRUE(Part("Popup")->ActiveSelf());
        EXPECT_EQ(SkipPopup()->label->text(), "Leave the story?");
        EXPECT_TRUE(Part("BackPanel")->ActiveSelf());
        EXPECT_TRUE(Focused("SkipButton"));
        EXPECT_TRUE(controller->p_isSkip());
        Tap("SkipButton");
        EXPECT_TRUE(Focused("SkipButton")) << "a second skip does nothing";
        w.close();
        engine.Step(0.01f);
        EXPECT_FALSE(Part("Popup")->ActiveSelf());
        EXPECT_FALSE(Part("BackPanel")->ActiveSelf());
        EXPECT_FALSE(Focused("SkipButton"));
        EXPECT_FALSE(controller->p_isSkip());
    }
    // After three closings the story still stands at its wait and has not been reported as
    // finished.
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(story.finished, 0);
}

TEST_F(StoryScreenTest, AConfirmedSkipWithNothingOnScreenEndsTheStoryAtOnce) {
    // No line is printed, so the usual wait would not come. IsPlaying is false before the start as
    // well as after the stop; a PlayedIndex above 0 tells the two apart.
    Play("@set a=1\n@stop", "Screen", [] { return Player() && Player()->PlayedIndex > 0 && !Player()->IsPlaying(); });
    Tap("SkipButton");
    SkipPopup()->applyButton->Press();
    EXPECT_TRUE(Part("Popup")->ActiveSelf()) << "the story ends under it";
    // Three frames make 0.03 s, far less than the 3 s fade of a story with its printer on screen,
    // so an end that waited for a fade would fail here.
    for (int i = 0; i < 3; ++i) engine.Step(0.01f);
    EXPECT_EQ(story.finished, 1);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
}

// A kept engine keeps its screen: after a skip the confirmation is closed
// and the next story still answers the continue input.
TEST_F(StoryScreenTest, AfterASkipAKeptEngineShowsTheScreenAgainAndTheNextStoryTakesInput) {
    // Passes false where Play passes true, so the engine and its screen stay up for the second
    // story.
    const auto start = [this](const char* name, const char* text) {
        ZuKestrovaManager::Instance().StartStory(std::make_shared<const Kestrova::Script>(name, text, nullptr, false),
                                                 ZuE_StoryType::LABYRINTH_STORY, &story, nullptr, false, {});
    };
    start("First", kTwoLines);
    ASSERT_TRUE(Until(Waiting));
    FindScreen();
    Tap("SkipButton");
    SkipPopup()->applyButton->Press();
    ASSERT_TRUE(Until([this] { return story.finished == 1; }));
    EXPECT_TRUE(Kestrova::Engine::IsInitialized());
    // The same pointer shows that the screen was kept and not built anew, so what the skip left
    // open or raised has to be put back on this very object.
    EXPECT_EQ(ZuKestrovaManager::Instance().p_customUIController(), controller);
    EXPECT_FALSE(Part("Popup")->ActiveSelf());
    EXPECT_FALSE(Part("BackPanel")->ActiveSelf());
    EXPECT_FALSE(Focused("SkipButton"));
    // A confirmed skip raises this flag, and the next story runs on the same controller, so it has
    // to be down again.
    EXPECT_FALSE(controller->p_isEnding());

    start("Second", "Guide: again.\nGuide: and on.\n@endStory");
    // Asks for the text as well as the wait, so that it is the second story's own first line that
    // is met.
    ASSERT_TRUE(Until([] { return Waiting() && Printed() == Strings{"again."}; }));
    ASSERT_TRUE(PlayUntil([] { return Printed() == Strings{"again.", "and on."}; }));
    Tap("SkipButton");
    EXPECT_TRUE(Part("Popup")->ActiveSelf());
    SkipPopup()->cancelButton->Press();
    // The count runs over both stories: the skip made it 1, and after the cancelled confirmation
    // the second story plays to its written end and makes it 2.
    ASSERT_TRUE(PlayUntil([this] { return story.finished == 2; }));
}

TEST_F(StoryScreenTest, TheTutorialThreeCannotBeSkipped) {
    // The text is the usual one; the script's name alone makes the difference.
    Play(kTwoLines, "Tutorial_3");
    Tap("SkipButton");
    // The back key is tried too, because it opens the same confirmation without going through the
    // button.
    controller->OnClickBackKey();
    EXPECT_FALSE(Part("Popup")->ActiveSelf());
    EXPECT_FALSE(controller->p_isSkip());
    EXPECT_FALSE(Focused("SkipButton"));
    EXPECT_TRUE(Logged(infos, "Current Scrip is Tutotirla_3. Disable Skip Button."));
}

// --- the back key ---

TEST_F(StoryScreenTest, TheBackKeyClosesTheBacklogElseAsksToSkipEvenWithTheSkipButtonHidden) {
    Play(kTwoLines);
    Tap("LogButton");
    // Comes 0.01 s after the tap that opened the backlog, so the key is not held back by the log
    // button's block.
    controller->OnClickBackKey();
    EXPECT_FALSE(Backlog()->IsVisible());
    EXPECT_FALSE(Focused("LogButton"));
    // One press does one thing: the key that closed the backlog must not go on to ask about
    // skipping.
    EXPECT_FALSE(Part("Popup")->ActiveSelf());

    ZuKestrovaManager::Instance().ActiveSkipButton(false);
    EXPECT_FALSE(Part("SkipButton")->ActiveSelf());
    controller->OnClickBackKey();
    EXPECT_TRUE(Part("Popup")->ActiveSelf());
    EXPECT_TRUE(controller->p_isSkip());
}

// --- the popups the story mode opens ---

TEST_F(StoryScreenTest, TheSimplePopupRunsOneStepAndTheNicknamePopupShows) {
    Play(kTwoLines);
    int applied = 0, cancelled = 0;
    // The doubled backslash puts a backslash and an n into the text, two characters, and the popup
    // has to turn them into a line break.
    ZuKestrovaManager::Instance().ShowPopup("Line one\\nline two", [&] { ++applied; }, [&] { ++cancelled; });
    pf::SceneObject* simple = Part("UIT_SimplePopup");
    ASSERT_TRUE(simple->ActiveSelf());
    EXPECT_EQ(Part("TextLabel")->GetComponent<pf::canvas::Text>()->text(), "Line one\nline two");
    // Searched below this popup and not the whole screen, so a button of the same name in another
    // popup cannot be taken by mistake.
    ZuObjectFinder::FindChild(simple, "ConfirmButton")->GetComponent<pf::canvas::Button>()->Press();
    EXPECT_FALSE(simple->ActiveSelf());
    ZuKestrovaManager::Instance().ShowPopup("Again?", [&] { ++applied; }, [&] { ++cancelled; });
    ZuObjectFinder::FindChild(simple, "Button_Close")->GetComponent<pf::canvas::Button>()->Press();
    EXPECT_FALSE(simple->ActiveSelf());
    // Both openings use the same popup object. One of each shows that the second opening ran its
    // own cancel step and did not run the first one's confirm step again.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(cancelled, 1);

    StoryNicknamesDouble newPlayer;
    dw::SetRole<dw::StoryNicknames>(&newPlayer);
    ZuKestrovaManager::Instance().ShowNickChangePopup();
    EXPECT_TRUE(Part("UIT_NickChangePopup")->ActiveSelf());
    // The role points at a local object, so it is cleared before that object goes. The cast gives
    // the null the role's pointer type.
    dw::SetRole<dw::StoryNicknames>(static_cast<dw::StoryNicknames*>(nullptr));
}

// --- missing services ---

// On an engine of the core alone the screen names every missing service,
// sets itself up to the end, and only then goes to the lobby, once.
TEST_F(StoryScreenTest, MissingServicesAreNamedAndTheLobbyLoadsOnceTheScreenIsSetUp) {
    int lobbyLoads = 0;
    pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "LobbyScene",
                                    [&](pf::Scene&) { ++lobbyLoads; });
    // Emptied first, so that the services the set-up registered do not start along with the core.
    Kestrova::ServiceTable::Clear();
    RegisterStoryEngine();
    bool started = false;
    // The flag comes in as a parameter, not a capture: a coroutine keeps its parameters in its own
    // frame, whereas captures live in the lambda object, a temporary that is gone once this
    // statement ends.
    [](bool& done) -> pf::Task<void> {
        co_await Kestrova::RuntimeInitializer::InitializeAsync();
        done = true;
    }(started)
                          .Forget();
    ASSERT_TRUE(Until([&] { return started; }));
    // No story is started here; the template is built by hand below the engine root, and
    // controller is set from it so that the helpers work.
    pf::SceneObject* screen = pf::BuildTemplate(pf::Resources::Load<pf::Template>(KestoCustomUIController::TEMPLATE_PATH),
                                                Kestrova::Engine::RootObject());
    controller = screen->GetComponent<KestoCustomUIController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->p_isCreated());
    EXPECT_EQ(lobbyLoads, 0) << "no scene change while the screen sets itself up";
    for (const char* missing :
         {"UIManager", "TextPrinterManager", "CharacterManager", "BackgroundManager", "ChoiceHandlerManager"}) {
        SCOPED_TRACE(missing);
        EXPECT_TRUE(Logged(errors, std::string("[ZovuzaUIButtonController.LoadService] <") + missing + "> is Null"));
    }
    // The player is part of the core, so it must not be named among the missing.
    EXPECT_FALSE(Logged(errors, "<ScriptPlayer> is Null"));
    EXPECT_TRUE(Logged(errors, "[ZovuzaUIButtonController.OnCreate] logUI is Null"));
    // The closed popup and panel and the skinned skip button show that set-up went on past the
    // missing services instead of breaking off at the first.
    EXPECT_FALSE(Part("Popup")->ActiveSelf());
    EXPECT_FALSE(Part("BackPanel")->ActiveSelf());
    EXPECT_EQ(Skin("SkipButton"), textures["ZovuzaStory_Skip"]);
    // What needs a missing service does nothing (pressed before any frame:
    // the lobby's load takes the screen away).
    Button("LogButton")->Press();
    Button("X2Button")->Press();
    EXPECT_FALSE(Focused("LogButton"));
    EXPECT_FALSE(Focused("X2Button"));

    ASSERT_TRUE(Until([&] { return lobbyLoads > 0; }));
    // Half a second more, in which a second request for the lobby would show up in the count.
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(lobbyLoads, 1);
}

// --- the confirmed skip of a season-pass story ---

class StoryScreenPassTest : public StoryScreenTest {
protected:
    void SetUp() override {
        StoryScreenTest::SetUp();
        box = StartSeasonPassRoad();
        AddStory("E01S01", "A: one\nB: two\n@endStory", "Guide: The gate opens.\nGuide: It closes.", "Ismpass/Desc/1/1");
    }
    static ZuE_GAMESCENE_TYPE Scene() { return ZuGameManager::Instance().p_currentGameScene(); }

    // Set by StartSeasonPassRoad. A story on this road asks for confirmation before it starts, and
    // the test answers through this box.
    dwtest::RecordingMessageBox* box = nullptr;
};

TEST_F(StoryScreenPassTest, AConfirmedSkipFadesThePrinterOutAndReturnsToTheLobbyOnce) {
    ZuZovuzaStoryManager::Instance().StartStory(std::make_shared<ZuZovuzaStoryInfo>(1, 1), nullptr, true, {});
    box->AnswerLast(Confirm::OK);
    ASSERT_TRUE(Until([] { return Scene() == ZuE_GAMESCENE_TYPE::ZovuzaStory; }));
    ASSERT_TRUE(Until(Waiting));
    FindScreen();
    // The lobby may have been loaded on the way here, so the test counts from this point on.
    const int loadsBefore = lobbyLoads;
    Tap("SkipButton");
    KestoCustomPopup* popup = SkipPopup();
    popup->applyButton->Press();
    // A second press while the first is being carried out; it must not lead to a second end or
    // another lobby load.
    popup->applyButton->Press();
    EXPECT_TRUE(controller->p_isEnding());
    // Read before the next frame, so the stop has to happen within the press itself and not wait
    // for the fade.
    EXPECT_FALSE(Player()->IsPlaying()) << "the script player stops at once";
    // The printer fades for 3 s before the story ends.
    Pass(1.f);
    EXPECT_EQ(Scene(), ZuE_GAMESCENE_TYPE::ZovuzaStory);
    ASSERT_TRUE(Until([] { return Scene() == ZuE_GAMESCENE_TYPE::LobbyScene; }));
    // One more second in the lobby, so that a late second load would still be counted.
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_EQ(lobbyLoads - loadsBefore, 1);
    EXPECT_EQ(pf::SceneObject::Find("Kestrova<Runtime>"), nullptr);
    EXPECT_FALSE(Kestrova::Engine::IsInitialized());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace storymode_test
