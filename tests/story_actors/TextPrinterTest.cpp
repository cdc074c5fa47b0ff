// The text printers on the whole engine: the print speed, the reveal frame
// by frame on the stock panel, cutting it short, the open tags and their
// save, a printer whose template is missing, and what the view shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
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

namespace Kestrova::printertest {

class TextPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::SetPersistentDataPath(data.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        // Registrations left from an earlier test would mix with the ones made below, so the table
        // is emptied first.
        ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(0.1f);
        RegisterStoryEngine();
        RegisterStoryActors();
        auto start = RuntimeInitializer::InitializeAsync();
        // The start is a task that goes on as frames are stepped. Waiting for its end and checking
        // its success are two assertions, so a start that hangs reads differently from one that
        // faults.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(start.IsCompletedSuccessfully());
    }
    // The engine goes first and gets three more frames while the log listener and the resources
    // still stand. The listener holds a pointer to this fixture and has to be removed before the
    // fixture is gone.
    void TearDown() override {
        Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Time::SetTimeScale(1);
    }

    // Dereferences the service without a check, so it may be called only between a successful
    // start and the destruction in TearDown.
    static TextPrinterManager& Printers() { return *Engine::GetService<TextPrinterManager>(); }
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 60) {
        // At most 60 frames of 0.1 s, that is 6 s of engine time, unless the caller gives another
        // count.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
        // Asking a faulted task for its result rethrows the fault, which makes the test fail with
        // the original error.
        if (task.IsFaulted()) task.GetResult();
    }
    // Adds through the manager, so the printer is one the manager knows. The result is null if the
    // actor made for the id is of another class.
    UITextPrinter* Add(const std::string& id) {
        auto added = Printers().AddActorAsync(id);
        Finish(added);
        return dynamic_cast<UITextPrinter*>(added.GetResult());
    }
    // Null both for a printer without a panel and for a panel of another class.
    static RevealableTextPrinterPanel* PanelOf(UITextPrinter* printer) {
        return dynamic_cast<RevealableTextPrinterPanel*>(printer->PrinterPanel());
    }
    // Needs a printer whose panel is revealable, since the result of PanelOf is used unchecked.
    static RevealableUIText* TextOf(UITextPrinter* printer) {
        return dynamic_cast<RevealableUIText*>(PanelOf(printer)->RevealableText());
    }

    // Declared before the engine and so destroyed after it: the directory outlasts whatever still
    // uses it.
    dwtest::TempDir data;
    pf::Engine engine;
    std::vector<std::string> errors, warnings;
};

// One printer exists before the speed changes and another is added afterwards, because the delay
// reaches them by different ways.
TEST_F(TextPrinterTest, PrintSpeedsGiveDelaysToEveryPrinterNowAndLater) {
    UITextPrinter* early = Add("Dialogue");
    struct Case {
        float speed, delay;
    };
    // The delay is 0.06 * (1 - speed) with the speed held within 0 and 1. So 0.8 gives 0.012, 1.5
    // counts as 1 and gives 0, and -1 counts as 0 and gives 0.06.
    for (const Case c : {Case{0, 0.06f}, {0.5f, 0.03f}, {0.8f, 0.012f}, {1, 0}, {1.5f, 0}, {-1, 0.06f}}) {
        Printers().SetPrintSpeed(c.speed);
        EXPECT_NEAR(Printers().PrintDelay(), c.delay, 1e-6f) << c.speed;
        EXPECT_NEAR(early->PrintDelay(), c.delay, 1e-6f) << c.speed;
    }
    Printers().SetPrintSpeed(0.5f);
    EXPECT_NEAR(Add("Wide")->PrintDelay(), 0.03f, 1e-6f);
    // Setting the value alone leaves the printers' delays as they are.
    Printers().SetPrintSpeedValue(0);
    // Had the value 0 been passed on, the delay would now be 0.06.
    EXPECT_NEAR(early->PrintDelay(), 0.03f, 1e-6f);

    SettingsStateMap settings;
    Printers().SetPrintSpeed(0.8f);
    Finish(Printers().SaveServiceStateAsync(settings));
    // Moves the speed away from the saved one, so that the 0.8 expected next can come only from
    // the loaded map.
    Printers().SetPrintSpeed(0);
    Finish(Printers().LoadServiceStateAsync(settings));
    EXPECT_FLOAT_EQ(Printers().PrintSpeed(), 0.8f);
    // The speed stands at 0.8 here, so an empty map must set the default actively and not just
    // leave things alone.
    Finish(Printers().LoadServiceStateAsync(SettingsStateMap{}));
    EXPECT_FLOAT_EQ(Printers().PrintSpeed(), 0.5f) << "no record reads as the default speed";
    // The message after the check is evaluated only on failure, when the list has an entry, so
    // front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TextPrinterTest, RevealsThreeOrFourCharactersAFrameAndTheViewShowsWhatIsRevealed) {
    UITextPrinter* printer = Add("Dialogue");
    ASSERT_NE(PanelOf(printer), nullptr);
    EXPECT_FALSE(printer->IsVisible()) << "a new printer starts hidden";
    // With frames of 0.1 s this is 0.1 / 0.03 = 3.33 characters a frame, which in whole characters
    // is 3 or 4.
    printer->SetPrintDelay(0.03f);
    // At that pace 26 letters take about eight frames: fewer than the 20 the loop allows, and
    // enough for the five steps demanded below.
    const std::string line = "abcdefghijklmnopqrstuvwxyz";
    auto print = printer->PrintTextAsync(line, "Mira", {});
    // No frame has run since the call, so showing the printer and recording the text both happen
    // inside the call itself.
    EXPECT_TRUE(printer->IsVisible());
    EXPECT_EQ(printer->LastPrintedText(), line);
    std::vector<int> steps;
    int before = 0;
    for (int frame = 0; frame < 20 && !print.IsCompleted(); ++frame) {
        engine.Step(0.1f);
        const int now = static_cast<int>(TextOf(printer)->RevealedText().size());
        // The frame that ends the line is not counted: it reveals only the remainder, which may be
        // fewer than three letters.
        if (!print.IsCompleted() && now < static_cast<int>(line.size())) steps.push_back(now - before);
        before = now;
        if (frame == 2) {
            const std::string view = pf::HeadlessView::Render();
            // The quotes belong to the search, so the view has to show exactly the revealed part
            // and not a longer text that begins with it.
            EXPECT_NE(view.find("\"" + TextOf(printer)->RevealedText() + "\""), std::string::npos) << view;
            EXPECT_EQ(view.find("\"" + line + "\""), std::string::npos) << "not yet shown whole";
            EXPECT_NE(view.find("\"Mira\""), std::string::npos) << "the author's name";
        }
    }
    Finish(print);
    // Without this the loop below could pass with nothing measured.
    ASSERT_GE(steps.size(), 5u);
    // The frame that lays the text out reveals nothing yet; from then on 3 or 4.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_TRUE(steps[i] == 3 || steps[i] == 4) << "frame " << i << ": " << steps[i];
    }
    EXPECT_EQ(TextOf(printer)->RevealedText(), line);
    EXPECT_NE(pf::HeadlessView::Render().find("\"" + line + "\""), std::string::npos);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TextPrinterTest, ATokenDeactivationOrZeroDelayShowsTheWholeLineAtOnce) {
    UITextPrinter* printer = Add("Dialogue");
    printer->SetPrintDelay(0.06f);
    // The token stands for the player's tap: it is handed to the print and cancelled in the middle
    // of it.
    pf::CancellationTokenSource tap;
    auto print = printer->PrintTextAsync("a long line to read", "", {tap.Token()});
    engine.Step(0.1f);
    engine.Step(0.1f);
    // Nineteen characters at 0.06 s each need about 1.14 s, so after two frames of 0.1 s the
    // reveal has to be under way still.
    ASSERT_FALSE(print.IsCompleted());
    tap.Cancel();
    Finish(print, 12);
    EXPECT_EQ(TextOf(printer)->RevealedText(), "a long line to read");

    // A second print without reset reveals only the new part, after the first.
    printer->SetPrintDelay(0);
    auto instant = printer->PrintTextAsync(" more", "", {});
    EXPECT_FALSE(instant.IsCompleted()) << "it completes at the end of the frame";
    Finish(instant, 12);
    EXPECT_EQ(printer->PrintedText(), "a long line to read more");

    printer->ResetText();
    // The delay was 0 for the instant print. It has to be positive again, or there would be no
    // reveal left to cut short.
    printer->SetPrintDelay(0.06f);
    // A printer is not active just by being added, so it is activated here to make the
    // deactivation below a real change.
    Printers().SetActivePrinter(printer->Id());
    auto cut = printer->PrintTextAsync("deactivated while revealing", "", {});
    engine.Step(0.1f);
    printer->SetIsPrinterActive(false);
    Finish(cut, 12);
    EXPECT_EQ(TextOf(printer)->RevealedText(), "deactivated while revealing");
    // Hiding gets a full second of engine time before it is checked.
    engine.Step(1.f);
    EXPECT_FALSE(printer->IsVisible()) << "deactivating hides";
}

TEST_F(TextPrinterTest, ALineWithNothingVisibleEndsWithoutATap) {
    UITextPrinter* printer = Add("Dialogue");
    printer->SetPrintDelay(0.03f);
    // No text at all, and two texts made of tags alone: none has a character to reveal.
    for (const char* blank : {"", "<b></b>", "<color=#ffffff></color>"}) {
        printer->ResetText();
        auto print = printer->PrintTextAsync(blank, "", {});
        // No token was passed, so the print has to end by itself. Were it to wait for a first
        // visible character, it would run out of frames here.
        Finish(print, 12);
    }
}

TEST_F(TextPrinterTest, OpenTagsWrapLaterTextAndSurviveSaveAndLoadInOrder) {
    UITextPrinter* printer = Add("Dialogue");
    printer->SetPrintDelay(0);
    printer->SetRichTextTags(std::vector<std::string>{"b"});
    Finish(printer->PrintTextAsync("A", "", {}));
    EXPECT_EQ(printer->PrintedText(), "<b>A</b>");
    // New tags close the old ones behind the text already printed and open after it. The new pair
    // stays empty until something is printed into it.
    printer->SetRichTextTags(std::vector<std::string>{"i"});
    EXPECT_EQ(printer->PrintedText(), "<b>A</b><i></i>");
    Finish(printer->PrintTextAsync("B", "", {}));
    EXPECT_EQ(printer->PrintedText(), "<b>A</b><i>B</i>");

    printer->ResetText();
    printer->SetRichTextTags(std::vector<std::string>{"b", "color=#ff0000"});
    // Tags open in the given order and close in reverse. The value after the equals sign belongs
    // to the opening tag only, so color=#ff0000 closes as </color>.
    EXPECT_EQ(printer->ActiveTagsOpenSequence(), "<b><color=#ff0000>");
    EXPECT_EQ(printer->ActiveTagsCloseSequence(), "</color></b>");
    EXPECT_EQ(printer->RichTextTags(), (std::vector<std::string>{"b", "color=#ff0000"}));
    Finish(printer->PrintTextAsync("C", "Mira", {}));
    // The load below finds the printer again through GetActivePrinter, so it has to be the active
    // one when the state is saved.
    Printers().SetActivePrinter("Dialogue");
    const std::string shown = printer->PrintedText();
    // The tag i was still in force at the reset, so setting b and color first closes it as an
    // empty pair, and C then lands inside the new tags.
    EXPECT_EQ(shown, "<i></i><b><color=#ff0000>C</color></b>") << "a reset keeps the tags open then";

    // Three rounds: every one gives back the same tags, in order, and text.
    for (int round = 0; round < 3; ++round) {
        GameStateMap saved;
        Finish(Printers().SaveServiceStateAsync(saved));
        // Drops the printers, so what the load gives back can come only from the saved map. The
        // pointer held from before must not be used after this.
        Printers().ResetService();
        EXPECT_FALSE(Printers().ActorExists("Dialogue"));
        Finish(Printers().LoadServiceStateAsync(saved));
        auto* loaded = dynamic_cast<UITextPrinter*>(Printers().GetActivePrinter());
        ASSERT_NE(loaded, nullptr) << round;
        EXPECT_EQ(loaded->RichTextTags(), (std::vector<std::string>{"b", "color=#ff0000"})) << round;
        EXPECT_EQ(loaded->PrintedText(), shown) << round;
        EXPECT_EQ(loaded->AuthorId(), "Mira") << round;
        // The next round and the print after the loop need the printer that exists now. Each round
        // saves what the last one loaded, so a tag doubled or moved in a round trip would show.
        printer = loaded;
    }
    // D joins C inside the same pair, which shows that the loaded tags are still open and not
    // merely part of the text.
    Finish(printer->PrintTextAsync("D", "", {}));
    EXPECT_EQ(printer->PrintedText(), "<i></i><b><color=#ff0000>CD</color></b>");
}

TEST_F(TextPrinterTest, ActivePrinterIsExactlyTheNamedOne) {
    UITextPrinter* dialogue = Add("Dialogue");
    UITextPrinter* wide = Add("Wide");
    // Adding printers activates none of them.
    EXPECT_EQ(Printers().GetActivePrinter(), nullptr);
    Printers().SetActivePrinter("Wide");
    EXPECT_EQ(Printers().GetActivePrinter(), wide);
    Printers().SetActivePrinter("Nobody");
    EXPECT_EQ(Printers().GetActivePrinter(), wide) << "an unknown id changes nothing";
    // Naming one printer also switches off the one that was active, so there are never two here.
    Printers().SetActivePrinter("Dialogue");
    EXPECT_TRUE(dialogue->IsPrinterActive());
    EXPECT_FALSE(wide->IsPrinterActive());
    Printers().DeactivateAllPrinters();
    EXPECT_EQ(Printers().GetActivePrinter(), nullptr);
}

// A printer's transform is its panel content's: set at once or over time,
// each of position, rotation and scale lands on the content of the stock
// panel.
namespace {
const pf::Vector3 kPrinterPlace{120.f, -40.f, 0.f};
const pf::Quaternion kPrinterTurn = pf::Quaternion::Euler({0.f, 0.f, 30.f});
// Width and height differ from each other and from 1, so neither swapped axes nor an untouched
// scale could pass.
const pf::Vector3 kPrinterSize{1.5f, 0.5f, 1.f};
} // namespace

TEST_F(TextPrinterTest, MovingTurningOrScalingAPrinterMovesItsPanelsContent) {
    using Set = void (*)(UITextPrinter&);
    using Change = pf::Task<void> (*)(UITextPrinter&);
    using Landed = bool (*)(const pf::RectTransform&);
    // Place and size are compared exactly: a change over time has to end on the very target, not
    // near it.
    const auto atPlace = [](const pf::RectTransform& c) { return c.LocalPosition() == kPrinterPlace; };
    const auto turned = [](const pf::RectTransform& c) {
        // A quaternion and its negative are the same rotation, hence the absolute value. Equal
        // turns give 1, while no turn against 30 degrees gives cos 15 = 0.966, well below the
        // limit.
        return std::abs(pf::Quaternion::Dot(c.LocalRotation(), kPrinterTurn)) > 1.f - 1e-5f;
    };
    const auto sized = [](const pf::RectTransform& c) { return c.LocalScale() == kPrinterSize; };
    struct Case {
        const char* what;
        // Each case fills just one of these two pointers and leaves the other null; the loop
        // chooses by this one.
        Set set;       // at once, or
        Change change; // over time
        Landed landed;
    };
    const Case cases[] = {
        {"position at once", [](UITextPrinter& p) { p.SetPosition(kPrinterPlace); }, nullptr, atPlace},
        {"position over time", nullptr,
         [](UITextPrinter& p) { return p.ChangePositionAsync(kPrinterPlace, 0.3f, EasingType::Linear); }, atPlace},
        {"rotation at once", [](UITextPrinter& p) { p.SetRotation(kPrinterTurn); }, nullptr, turned},
        {"scale at once", [](UITextPrinter& p) { p.SetScale(kPrinterSize); }, nullptr, sized},
        {"scale over time", nullptr,
         [](UITextPrinter& p) { return p.ChangeScaleAsync(kPrinterSize, 0.3f, EasingType::Linear); }, sized},
    };
    UITextPrinter* printer = Add("Dialogue");
    ASSERT_NE(PanelOf(printer), nullptr);
    pf::RectTransform* content = PanelOf(printer)->Content();
    ASSERT_NE(content, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from neutral values, and the assertion below confirms it, so the result
        // of the case before cannot pass for this one's.
        printer->SetPosition({});
        printer->SetRotation(pf::Quaternion::identity);
        printer->SetScale({1.f, 1.f, 1.f});
        ASSERT_FALSE(c.landed(*content));
        // A change over 0.3 s needs only a few frames of 0.1 s, far fewer than Finish allows.
        if (c.set) c.set(*printer);
        else Finish(c.change(*printer));
        EXPECT_TRUE(c.landed(*content));
    }
}

TEST_F(TextPrinterTest, AMissingTemplateIsLoggedAndItsLinesAreLeftOut) {
    // An id without an entry looks under "TextPrinters", not the stock folder.
    EXPECT_EQ(dynamic_cast<const TextPrinterMetadata*>(Printers().GetActorMetadata("Ghost"))->LoaderConfiguration.PathPrefix,
              "TextPrinters");
    // Add rethrows a faulted task, so getting past it shows that a missing template does not fail
    // the adding: the printer exists, only without a panel.
    UITextPrinter* ghost = Add("Ghost");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->PrinterPanel(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "[UITextPrinter.InitializeAsync] Template Load Failed: `Ghost`");
    auto print = ghost->PrintTextAsync("lost line", "Mira", {});
    // Done without a single frame, so whoever awaits the line is not held up by a printer that
    // cannot show it.
    EXPECT_TRUE(print.IsCompleted());
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "Printer `Ghost` has no panel: `lost line` is left out.");
    // These calls also have to get by without a panel. Showing the printer completes as a task,
    // yet it stays invisible.
    ghost->ResetText();
    ghost->SetIsPrinterActive(false);
    Finish(ghost->ChangeVisibilityAsync(true, 0.2f));
    EXPECT_FALSE(ghost->IsVisible());
}

} // namespace Kestrova::printertest
