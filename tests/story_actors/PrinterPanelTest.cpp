// The stock printer panel: the author's name, avatar and colours, the
// waiting mark's placement and blink, and the panel's tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/AudioClip.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/printers/RevealableUIText.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/printers/TextPrinterPanels.h"
#include "story/actors/printers/UITextPrinter.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/state/StateMap.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::printerpaneltest {

// Starts the full story engine, adds a "Dialogue" printer and drives its panel directly. SetUp
// registers the sound clips and starts the engine; a test then gets the printer through Add and
// its panel through PanelOf. Changes are made by calling the panel or raising a manager's event,
// and checked on the panel's objects, on the playing audio or on the log lines kept in errors.
// Tests step frames themselves, so nothing that needs time moves on between two checks without a
// step.
class PrinterPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::SetPersistentDataPath(data.path());
        // Set before the engine starts, so errors logged during start-up are kept as well and
        // count in a test that compares the number of errors.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        // Long clips for the reveal sounds, under the built-in resources.
        std::vector<std::string> clips;
        // Tests name these without the folder, so "Tick" stands for Audio/Tick.
        for (const char* path : {"Audio/Tick", "Audio/Ask", "Audio/Chime"}) {
            pf::Resources::Register<pf::AudioClip>(
                path, [path] { return pf::AudioClip::Create(path, 10000, 1, 1000, false); });
            clips.push_back(path);
        }
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(clips));
        engine.Step(0.1f);
        RegisterStoryEngine();
        RegisterStoryActors();
        auto start = RuntimeInitializer::InitializeAsync();
        // A fatal failure in SetUp keeps the test body from running, so the tests may take the
        // engine as started.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(start.IsCompletedSuccessfully());
    }
    // The engine goes first and gets a few frames to wind down before the static state it used is
    // cleared for the next test.
    void TearDown() override {
        Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        // The line view captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Time::SetTimeScale(1);
    }

    static TextPrinterManager& Printers() { return *Engine::GetService<TextPrinterManager>(); }
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 60) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
    }
    // Gives null when the added actor is not a UITextPrinter.
    UITextPrinter* Add(const std::string& id) {
        auto added = Printers().AddActorAsync(id);
        Finish(added);
        return dynamic_cast<UITextPrinter*>(added.GetResult());
    }
    // The printer must not be null. The result is null when its panel is of another type, which
    // the tests assert against before using it.
    static RevealableTextPrinterPanel* PanelOf(UITextPrinter* printer) {
        return dynamic_cast<RevealableTextPrinterPanel*>(printer->PrinterPanel());
    }
    static RevealableUIText* TextOf(UITextPrinter* printer) {
        return dynamic_cast<RevealableUIText*>(PanelOf(printer)->RevealableText());
    }

    dwtest::TempDir data;
    pf::Engine engine;
    std::vector<std::string> errors, warnings;
};

TEST_F(PrinterPanelTest, ABlankNameHidesTheNamePanelAndKeepsItsOldText) {
    RevealableTextPrinterPanel* panel = PanelOf(Add("Dialogue"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->actorNamePanel->gameObject()->ActiveSelf()) << "no name at first";
    panel->SetActorNameText("Mira");
    EXPECT_TRUE(panel->actorNamePanel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->ActorNameText(), "Mira");
    // Two kinds of blank: no value at all, and a name made of white space alone. Both hide the
    // name panel without overwriting the text.
    for (const std::optional<std::string>& blank : {std::optional<std::string>(), std::optional<std::string>(" \t")}) {
        panel->SetActorNameText(blank);
        EXPECT_FALSE(panel->actorNamePanel->gameObject()->ActiveSelf());
        EXPECT_EQ(panel->ActorNameText(), "Mira");
    }
    panel->SetActorNameText("Ann");
    EXPECT_TRUE(panel->actorNamePanel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->ActorNameText(), "Ann");
}

TEST_F(PrinterPanelTest, TheAuthorsAvatarFollowsOnlyTheAuthor) {
    RevealableTextPrinterPanel* panel = PanelOf(Add("Dialogue"));
    ASSERT_NE(panel, nullptr);
    pf::SceneObject* avatar = panel->actorAvatarImage->gameObject();
    // Sets the author the panel compares later avatar changes with. Null metadata is accepted.
    panel->OnAuthorChanged("Mira", nullptr);
    EXPECT_FALSE(avatar->ActiveSelf()) << "no avatar is bound to Mira";
    pf::Texture2D* face = pf::Texture2D::Create(4, 4);
    // The event is raised by hand, so the test needs no character actors. The panel listens to the
    // changes of every character and has to pick out its author's.
    Engine::GetService<CharacterManager>()->OnCharacterAvatarChanged.Raise({"Ann", face});
    EXPECT_FALSE(avatar->ActiveSelf()) << "another character's avatar";
    Engine::GetService<CharacterManager>()->OnCharacterAvatarChanged.Raise({"Mira", face});
    EXPECT_TRUE(avatar->ActiveSelf());
    EXPECT_EQ(panel->actorAvatarImage->texture(), face);
    // A null texture means the avatar was taken away, so the image is hidden and not left showing
    // the old face.
    Engine::GetService<CharacterManager>()->OnCharacterAvatarChanged.Raise({"Mira", nullptr});
    EXPECT_FALSE(avatar->ActiveSelf());
}

TEST_F(PrinterPanelTest, TheAuthorsColoursApplyOnlyWhenItsMetadataAsks) {
    RevealableTextPrinterPanel* panel = PanelOf(Add("Dialogue"));
    ASSERT_NE(panel, nullptr);
    // The panel's own colours, read before an author is set, to compare with once an author
    // without colours takes over.
    const pf::Color message = panel->RevealableText()->TextColor();
    const pf::Color name = panel->actorNamePanel->TextColor();
    CharacterMetadata meta;
    meta.MessageColor = {1, 0, 0, 1};
    meta.NameColor = {0, 1, 0, 1};
    panel->OnAuthorChanged("Mira", &meta);
    EXPECT_EQ(panel->RevealableText()->TextColor(), message) << "UseCharacterColor is off";
    meta.UseCharacterColor = true;
    // The same author again with changed metadata: the panel applies it anew and does not skip the
    // call because the id is unchanged.
    panel->OnAuthorChanged("Mira", &meta);
    EXPECT_EQ(panel->RevealableText()->TextColor(), meta.MessageColor);
    EXPECT_EQ(panel->actorNamePanel->TextColor(), meta.NameColor);
    // Without metadata both colours go back to the panel's own, so Mira's red text and green name
    // do not carry over to Ann.
    panel->OnAuthorChanged("Ann", nullptr);
    EXPECT_EQ(panel->RevealableText()->TextColor(), message);
    EXPECT_EQ(panel->actorNamePanel->TextColor(), name);
    EXPECT_EQ(panel->AuthorId(), "Ann");
}

TEST_F(PrinterPanelTest, TheWaitingMarkGoesToTheTextsEndAndBlinksOverThreeSeconds) {
    UITextPrinter* printer = Add("Dialogue");
    RevealableTextPrinterPanel* panel = PanelOf(printer);
    ASSERT_NE(panel, nullptr);
    WaitingForInputIndicator* mark = panel->InputIndicator();
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->IsVisible());
    // With no delay between characters, the short texts here print well within the frames Finish
    // allows.
    printer->SetPrintDelay(0);
    Finish(printer->PrintTextAsync("ab", "", {}));
    panel->RevealPrintedText();
    engine.Step(0.1f);
    EXPECT_FALSE(mark->IsVisible()) << "revealing leaves a hidden mark hidden";

    panel->SetWaitForInputIndicatorVisible(true);
    engine.Step(0.1f);
    ASSERT_TRUE(mark->IsVisible());
    // The mark's place after "ab". The second print appends, so the line grows to "abcdef" and its
    // end moves to the right.
    const pf::Vector3 afterTwo = mark->transform()->Position();
    Finish(printer->PrintTextAsync("cdef", "", {}));
    panel->RevealPrintedText();
    engine.Step(0.1f);
    EXPECT_GT(mark->transform()->Position().x, afterTwo.x) << "moved to the new end";

    // The blink: pong at 1 s, held until 2 s, back at ping at 3 s.
    const float shown = mark->ShowTime();
    // Steps the clock to the given time after the mark was shown and reads its opacity. The
    // remaining time is read from the clock again after each step and the last step is cut to fit,
    // so frame lengths do not add up to an error. Calls must go forward in time, as an earlier
    // time would return the present opacity.
    auto alphaAt = [&](float seconds) {
        // Small steps: one long frame would be cut to the clock's largest step.
        for (float left = shown + seconds - pf::Time::TimeSinceStart(); left > 1e-4f;
             left = shown + seconds - pf::Time::TimeSinceStart())
            engine.Step(std::min(left, 0.1f));
        return mark->UIComponent()->color().a;
    };
    // Halfway through the first second the opacity is half, so the rise is even.
    EXPECT_NEAR(alphaAt(0.5f), 0.5f, 0.02f);
    EXPECT_NEAR(alphaAt(1.0f), 1.0f, 0.02f);
    EXPECT_NEAR(alphaAt(1.9f), 1.0f, 0.02f);
    EXPECT_NEAR(alphaAt(3.0f), 0.0f, 0.02f);

    panel->SetWaitForInputIndicatorVisible(false);
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_FALSE(mark->IsVisible());
}

TEST_F(PrinterPanelTest, TheStockPanelHasNoTintOfItsOwn) {
    UITextPrinter* printer = Add("Dialogue");
    Finish(printer->ZovuzaChangeTint({1, 0, 0, 1}, 0.2f));
    // Asserted before front() is read, which needs a line to be there. A count of one also shows
    // that start-up logged no error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Not Override ChangeTint()");
    // The tint stays white: the request for red is refused with the log line and changes nothing.
    EXPECT_EQ(printer->TintColor(), (pf::Color{1, 1, 1, 1}));
}

TEST_F(PrinterPanelTest, ARevealedCharacterPlaysItsBoundSoundElseTheAuthorsElseThePanels) {
    RevealableTextPrinterPanel* panel = PanelOf(Add("Dialogue"));
    ASSERT_NE(panel, nullptr);
    auto& audio = *Engine::GetService<AudioManager>();
    auto holder = std::make_shared<int>(0);
    // The clips are held first so that they are loaded: the checks below follow each play call
    // with no frame in between.
    for (const char* clip : {"Tick", "Ask", "Chime"}) Finish(audio.HoldAudioResourcesAsync(holder, clip));
    panel->RevealSfx = "Tick";
    // Each entry binds a set of characters to one sound, so "!" and "." share the first entry.
    panel->charsSfx = {{"!.", ""}, {"?", "Ask"}};

    // The panel's own "Tick" is left to the last step. The clips are long, so one started earlier
    // would still be playing and break the later checks that it is silent.
    panel->PlayRevealSfxForChar(u'!');
    EXPECT_FALSE(audio.IsAudioPlaying("Tick")) << "a bound character with no sound plays none";
    EXPECT_FALSE(audio.IsAudioPlaying("Ask"));
    panel->PlayRevealSfxForChar(u'?');
    EXPECT_TRUE(audio.IsAudioPlaying("Ask"));
    EXPECT_FALSE(audio.IsAudioPlaying("Tick"));
    CharacterMetadata meta;
    meta.MessageSound = "Chime";
    panel->OnAuthorChanged("Mira", &meta);
    // "a" is in no entry of charsSfx, so the choice falls to the author's sound and, once the
    // author has none, to the panel's.
    panel->PlayRevealSfxForChar(u'a');
    EXPECT_TRUE(audio.IsAudioPlaying("Chime"));
    EXPECT_FALSE(audio.IsAudioPlaying("Tick")) << "the author's sound replaces the panel's";
    panel->OnAuthorChanged("Ann", nullptr);
    panel->PlayRevealSfxForChar(u'a');
    EXPECT_TRUE(audio.IsAudioPlaying("Tick"));
}

} // namespace Kestrova::printerpaneltest
