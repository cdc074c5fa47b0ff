// The chat printer: one bubble per printed line, the typing dots and their
// timing, lines without typing time, a cut-short typing, the reset, the
// author's colours and avatar, and a panel template missing its parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Cancellation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/printers/ChatPrinterPanel.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/printers/UITextPrinter.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::chatprintertest {

using Strings = std::vector<std::string>;

// Each test gets a freshly started engine with one "Chat" actor, prints through printer and reads
// the outcome from its panel. The tests step the engine themselves in frames of 0.1 s, so typing
// times can be checked to within one frame. Errors logged after the set-up gather in errors.
class ChatPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::SetPersistentDataPath(data.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(0.1f);
        RegisterStoryEngine();
        RegisterStoryActors();
        auto start = RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(start.IsCompletedSuccessfully());
        auto added = Engine::GetService<TextPrinterManager>()->AddActorAsync("Chat");
        Finish(added);
        printer = dynamic_cast<UITextPrinter*>(added.GetResult());
        ASSERT_NE(printer, nullptr);
        panel = dynamic_cast<ChatPrinterPanel*>(printer->PrinterPanel());
        ASSERT_NE(panel, nullptr);
        errors.clear();
    }
    // The engine goes first and gets three more frames while the service table and the line view
    // are still in place. The view captures the fixture, so it must be replaced before the fixture
    // is gone. The time scale is process-wide and one case here raises it to 10, so it is put back
    // for the next test.
    void TearDown() override {
        Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Time::SetTimeScale(1);
    }
    // Steps up to 60 frames, 6 s at 0.1 s each, and stops as soon as the task is done; a task
    // already completed costs no frame. GetResult is called on a faulted task so that its failure
    // reaches the test instead of passing as a completed one. The fatal assertion leaves only this
    // helper, so the caller runs on after it.
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 60) {
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
        if (task.IsFaulted()) task.GetResult();
    }
    Strings Bubbles() const {
        Strings texts;
        for (ChatMessage* message : panel->Messages()) texts.push_back(message->PrintedText());
        return texts;
    }

    dwtest::TempDir data;
    pf::Engine engine;
    Strings errors;
    UITextPrinter* printer = nullptr;
    ChatPrinterPanel* panel = nullptr;
};

TEST_F(ChatPrinterTest, TypingCyclesDotsForThreeTimesTheRevealTimeThenShowsTheLineInOneBubble) {
    printer->SetPrintDelay(0.03f);
    const float started = pf::Time::TimeSinceStart();
    pf::Task<void> print = printer->PrintTextAsync("Twenty letters here!", "", {});
    // "Twenty letters here!" has 17 letters and 2 spaces: 3 x 0.03 x 19 = 1.71 s.
    ASSERT_EQ(panel->Messages().size(), 1u);
    EXPECT_EQ(Bubbles(), Strings{" . "}) << "the first step comes at once";
    Strings seen;
    float shownAt = 0;
    // The limit of 5 s ends the loop if the line never appears; shownAt then stays 0 and the lower
    // bound below fails.
    while (pf::Time::TimeSinceStart() - started < 5) {
        engine.Step(0.1f);
        const std::string text = panel->Messages().back()->PrintedText();
        // Only changes are noted, so a dot step that lasts several frames counts once. A second
        // round of dots would put another " . " in the list, so the expected list also says that
        // the typing time holds a single round.
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        if (text == "Twenty letters here!") {
            shownAt = pf::Time::TimeSinceStart();
            break;
        }
    }
    EXPECT_EQ(seen, (Strings{" . ", " .  . ", " .  .  . ", "", "Twenty letters here!"}));
    // The first frame at or past the typing's end shows the line.
    EXPECT_GE(shownAt - started, 1.71f);
    // With frames of 0.1 s, 17 frames make 1.7 s, just short of 1.71, and the 18th shows the line
    // at about 1.8 s. The bound allows that one frame of lateness plus a thousandth for float
    // rounding.
    EXPECT_LE(shownAt - started, 1.71f + 0.1f + 1e-3f);
    Finish(print);
    // The printer's own reveal after the typing finds the line shown.
    EXPECT_EQ(Bubbles(), Strings{"Twenty letters here!"});
    EXPECT_TRUE(panel->Messages().front()->IsVisible());

    // Without a reset the printer's text grows: the next bubble repeats it.
    Finish(printer->PrintTextAsync(" More", "", {}));
    EXPECT_EQ(Bubbles(), (Strings{"Twenty letters here!", "Twenty letters here! More"}));
}

TEST_F(ChatPrinterTest, LinesWithoutTypingTimeShowAtOnceInExactlyOneBubble) {
    struct Case {
        const char* name;
        float delay;
        float timeScale;
        bool skipping;
        const char* text;
    };
    // Each case brings the typing time to nothing in its own way: no delay, skip mode, or a text
    // without letters or spaces, for which 3 x 0.05 x 0 = 0 s.
    for (const Case& each : {Case{"delay 0", 0.f, 1.f, false, "Hello"}, Case{"skipping", 0.05f, 10.f, true, "Hello"},
                             Case{"punctuation only", 0.05f, 1.f, false, "?!...\xE2\x80\xA6"}}) {
        // The printer and the panel are shared by all rounds. Without the reset the last round's
        // bubble would still be listed and its text would stand in front of the new one.
        printer->ResetText();
        printer->SetPrintDelay(each.delay);
        // Written in every round, false included, because the skip round would otherwise leave the
        // flag on for the punctuation round. The time scale below is set each time for the same
        // reason.
        if (auto* player = Engine::GetService<ScriptPlayer>()) player->IsSkipActive = each.skipping;
        pf::Time::SetTimeScale(each.timeScale);
        // Only the punctuation case gets in here: the first has no delay and the second is
        // skipping.
        if (!each.skipping && each.delay > 0) {
            // The panel's own routine ends inside the call, without a frame.
            pf::CancellationTokenSource never;
            pf::Task<void> typing = panel->RevealPrintedTextOverTimeAsync(never.Token(), each.delay);
            EXPECT_TRUE(typing.IsCompleted()) << each.name;
            panel->HidePrintedText();
        }
        Finish(printer->PrintTextAsync(each.text, "", {}));
        EXPECT_EQ(Bubbles(), Strings{each.text}) << each.name;
    }
}

TEST_F(ChatPrinterTest, TheTokenEndsTheDotsAtTheNextFrameAndTheResetEmptiesTheList) {
    printer->SetPrintDelay(0.05f);
    pf::CancellationTokenSource tap;
    pf::Task<void> print = printer->PrintTextAsync("A rather long line to type out", "", {tap.Token()});
    engine.Step(0.1f);
    // The line has 24 letters and 6 spaces, so its dots would run for 3 x 0.05 x 30 = 4.5 s; after
    // one frame the print is far from done.
    ASSERT_FALSE(print.IsCompleted());
    tap.Cancel();
    engine.Step(0.1f);
    EXPECT_EQ(Bubbles(), Strings{"A rather long line to type out"}) << "at the next frame";
    Finish(print);
    EXPECT_EQ(panel->Messages().size(), 1u);

    printer->SetPrintDelay(0);
    for (int i = 0; i < 4; ++i) Finish(printer->PrintTextAsync("x", "", {}));
    EXPECT_EQ(panel->Messages().size(), 5u);
    printer->ResetText();
    EXPECT_TRUE(panel->Messages().empty());
    // The list is empty at once, while the scene objects under the container are counted only
    // after a frame has passed.
    engine.Step(0.1f);
    EXPECT_EQ(panel->messagesContainer->gameObject()->ChildCount(), 0);
    Finish(printer->PrintTextAsync("Fresh", "", {}));
    EXPECT_EQ(Bubbles(), Strings{"Fresh"});

    // A reveal of an empty text with no bubbles adds none.
    printer->ResetText();
    panel->SetPrintedText("");
    panel->RevealPrintedText();
    EXPECT_TRUE(panel->Messages().empty());
}

TEST_F(ChatPrinterTest, BubblesTakeTheAuthorsNameColoursAndAvatarOnlyWhenItHasThem) {
    ChatMessage* prototype = panel->messagePrototype.Get();
    const pf::Color frame = prototype->MessageColor();
    const pf::Color name = prototype->ActorNameTextColor();
    CharacterMetadata meta;
    meta.MessageColor = {1, 0, 0, 1};
    meta.NameColor = {0, 1, 0, 1};

    panel->SetActorNameText("Mira");
    panel->OnAuthorChanged("Mira", &meta);
    ChatMessage* plain = panel->AddMessage();
    EXPECT_EQ(plain->ActorNameText(), "Mira");
    EXPECT_EQ(plain->MessageColor(), frame) << "UseCharacterColor is off";
    EXPECT_EQ(plain->ActorNameTextColor(), name);
    EXPECT_EQ(plain->AvatarTexture(), nullptr);
    EXPECT_FALSE(plain->avatarImage->gameObject()->ActiveSelf()) << "no avatar";

    meta.UseCharacterColor = true;
    panel->OnAuthorChanged("Mira", &meta);
    EXPECT_EQ(panel->LastAuthorId(), "Mira");
    ChatMessage* coloured = panel->AddMessage();
    EXPECT_EQ(coloured->MessageColor(), meta.MessageColor);
    EXPECT_EQ(coloured->ActorNameTextColor(), meta.NameColor);

    pf::Texture2D* face = pf::Texture2D::Create(4, 4);
    coloured->SetAvatarTexture(face);
    EXPECT_TRUE(coloured->avatarImage->gameObject()->ActiveSelf());
    coloured->SetAvatarTexture(nullptr);
    EXPECT_FALSE(coloured->avatarImage->gameObject()->ActiveSelf());

    panel->OnAuthorChanged("Ann", nullptr);
    EXPECT_FALSE(panel->LastAuthorMeta().has_value());
    // An author without metadata clears what the previous one left: Mira's red must not carry over
    // to Ann's bubble.
    EXPECT_EQ(panel->AddMessage()->MessageColor(), frame);

    // The waiting mark follows at once; the tint changes nothing.
    panel->SetWaitForInputIndicatorVisible(true);
    EXPECT_TRUE(panel->inputIndicator->IsVisible());
    panel->SetWaitForInputIndicatorVisible(false);
    EXPECT_FALSE(panel->inputIndicator->IsVisible());
    Finish(printer->ZovuzaChangeTint({0, 0, 1, 1}, 0.1f));
    EXPECT_EQ(coloured->MessageColor(), meta.MessageColor);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ChatPrinterTest, APanelOrBubbleMissingItsPartsSaysWhichAndGoesOn) {
    pf::SceneObject* object = pf::SceneObject::CreateUI("BarePanel");
    auto* bare = object->AddComponent<ChatPrinterPanel>();
    pf::SceneObject* bubbleObject = pf::SceneObject::CreateUI("BareBubble");
    bubbleObject->AddComponent<ChatMessage>();
    // The panel's own four and the printer panel's content and trigger; the bubble's four.
    const auto count = [&](const std::string& owner) {
        return std::count_if(errors.begin(), errors.end(), [&](const std::string& line) {
            // The owner's name is matched at the end of the line, with its quotes, so lines about
            // the bubble are not counted for the panel.
            return line.starts_with("Required object of type") && line.ends_with("'" + owner + "'");
        });
    };
    EXPECT_EQ(count("BarePanel"), 6);
    EXPECT_EQ(count("BareBubble"), 4);
    // Without a prototype no bubble can be made: AddMessage gives null, and the calls after it
    // have to get by without a bubble or an indicator.
    EXPECT_EQ(bare->AddMessage(), nullptr);
    bare->SetPrintedText("Still here");
    bare->RevealPrintedText();
    bare->SetWaitForInputIndicatorVisible(true);
    EXPECT_TRUE(bare->Messages().empty());
}

} // namespace Kestrova::chatprintertest
