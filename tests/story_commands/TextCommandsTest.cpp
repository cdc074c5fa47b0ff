// The text commands on the whole engine: "print" on the default printer,
// appending, the backlog, the wait for input, a tap during the reveal, and
// the undo of each command; "HideText", "ResetText" and "printer"; "style",
// "ShowText", "append" and "br" from script lines, and "hideAll" on printers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Time.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/ui/UIManager.h"
#include "platform/canvas/Text.h"
#include "story/actors/printers/RevealableUIText.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/printers/TextPrinterPanels.h"
#include "story/actors/printers/UITextPrinter.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/engine/ActorCommands.h"
#include "story/commands/engine/PrintText.h"
#include "story/commands/engine/TextCommands.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/script/ScriptPlaylist.h"
#include "tests/story_commands/StoryScriptsRun.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::textcommands_test {

// What an entry of the backlog shows: its text and, when shown, its name.
struct BacklogEntry {
    // The actor is empty both when the entry has no name field and when its name is hidden, so
    // tests compare what a reader would see.
    std::string message, actor;
    bool operator==(const BacklogEntry&) const = default;
};

// Runs the text commands on a started story engine and checks printers, backlog and the script
// player's wait flag. A test calls Start first, since the printers and the player are services
// that exist only after it, then runs a command's task through Finish, which steps frames until
// the task ends. Undo is checked by running the commands' undo in reverse order, each giving back
// the state it found. Log lines are gathered by level, so a test can also demand that no error was
// written.
class TextCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetPersistentDataPath(data.path());
        // The log view captures this fixture, so TearDown has to remove it before the fixture goes
        // away. Lines of other levels are ignored.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        // Services registered by an earlier test in the same process must not mix with those that
        // Start registers.
        ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(0.1f);
    }
    void TearDown() override {
        // The engine goes first, and the frames after it let work left for a later frame run while
        // the services, the resources and the log view are still there.
        Engine::Destroy();
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
        pf::Time::SetTimeScale(1);
    }
    // All registrations come before the initialisation, which builds the engine from them. Without
    // the stock template there is no backlog panel at all, the case one test asks for. A failed
    // ASSERT in here leaves only this helper, and the calling test goes on.
    void Start(bool withBacklog = true) {
        // The stock backlog as the client registers it.
        if (withBacklog) BacklogPanel::RegisterStockTemplate();
        RegisterStoryEngine();
        RegisterStoryActors();
        RegisterStoryCommands();
        auto start = RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(start.IsCompletedSuccessfully());
    }
    template <class T>
    void Finish(const pf::Task<T>& task, int frames = 80) {
        // The default of 80 frames allows eight seconds of game time. Tests pass a smaller number
        // where a command must be quick: 5 frames, for example, allow just half a second.
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) engine.Step(0.1f);
        ASSERT_TRUE(task.IsCompleted());
        // Fetching the result of a faulted task throws its exception again, so the test fails with
        // the real cause and not just with a completed task.
        if (task.IsFaulted()) task.GetResult();
    }
    static std::shared_ptr<PrintText> Print(const std::string& text, const std::string& actor = {}) {
        auto print = std::make_shared<PrintText>();
        print->Text.Assign(text);
        // With no actor given the parameter stays unassigned, as in a script line without a name,
        // which is not the same as assigning an empty one.
        if (!actor.empty()) print->ActorId.Assign(actor);
        return print;
    }
    // The entries the UI manager's backlog shows, oldest first; none without one.
    static std::vector<BacklogEntry> Backlog() {
        UIManager* ui = Engine::GetService<UIManager>();
        auto* panel = ui ? dynamic_cast<BacklogPanel*>(ui->GetUI<IBacklogUI>()) : nullptr;
        std::vector<BacklogEntry> entries;
        if (!panel) return entries;
        for (const BacklogMessage* message : panel->Messages()) {
            // A name field may be there but switched off. It then counts as no name, whatever text
            // it still holds.
            const pf::canvas::Text* name = message->actorNameText.Get();
            entries.push_back({message->messageText ? message->messageText->text() : std::string(),
                               name && name->gameObject()->ActiveSelf() ? name->text() : std::string()});
        }
        return entries;
    }
    static TextPrinterManager& Printers() { return *Engine::GetService<TextPrinterManager>(); }
    static ScriptPlayer& Player() { return *Engine::GetService<ScriptPlayer>(); }
    static UITextPrinter* Printer(const std::string& id) {
        // Asks whether the actor exists first, so an unknown id gives null here without a call to
        // GetActor. Null also comes back for a printer of another class.
        return Printers().ActorExists(id) ? dynamic_cast<UITextPrinter*>(Printers().GetActor(id)) : nullptr;
    }

    dwtest::TempDir data;
    pf::Engine engine;
    std::vector<std::string> errors, warnings;
};

TEST_F(TextCommandsTest, PrintMakesTheDefaultPrinterActiveAppendsAndUndoesStepByStep) {
    Start();
    Printers().SetPrintSpeed(1);
    ASSERT_FALSE(Printers().ActorExists("Dialogue"));
    auto first = Print("Hello", "Mira");
    Finish(first->ExecuteAsync());
    UITextPrinter* dialogue = Printer("Dialogue");
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(Printers().GetActivePrinter(), dialogue);
    EXPECT_EQ(dialogue->PrintedText(), "Hello");
    EXPECT_EQ(dialogue->AuthorId(), "Mira");
    EXPECT_TRUE(Player().IsWaitingForInput);
    EXPECT_FALSE(first->Undo().InitialActivePrinterId) << "nothing was active before";

    // Clears the wait that the first print left behind, so the second starts from a player that is
    // not waiting and its undo can be seen to return to that.
    Player().DisableWaitingForInput();
    auto second = Print(" world");
    // Without this the second print would replace the text. Turned off, it adds to what is shown,
    // and the leading space in its text is what separates the two words.
    second->ResetPrinter.Assign(false);
    Finish(second->ExecuteAsync());
    EXPECT_EQ(dialogue->PrintedText(), "Hello world");
    // The printer manager keeps the pieces apart, while the printer itself shows them joined.
    EXPECT_EQ(Printers().PrintedTexts(), (std::vector<std::string>{"Hello", " world"}));
    EXPECT_EQ(Backlog(), (std::vector<BacklogEntry>{{"Hello world", "Mira"}})) << "the second line extends the entry";

    // The undo runs from the last command back, because each one restores what it found: the
    // second gives back "Hello", the first the empty printer and no active one.
    Finish(second->UndoAsync());
    EXPECT_FALSE(Player().IsWaitingForInput);
    EXPECT_EQ(dialogue->PrintedText(), "Hello");
    EXPECT_EQ(Printers().GetActivePrinter(), dialogue);
    Finish(first->UndoAsync());
    EXPECT_EQ(Printers().GetActivePrinter(), nullptr) << "undo deactivates all: none was active";
    EXPECT_EQ(dialogue->PrintedText(), "");
    // The undo clears its own record of having run, and that is what makes the repeated undo below
    // do nothing.
    EXPECT_FALSE(first->Undo().Executed);
    Finish(first->UndoAsync()); // a second undo changes nothing
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TextCommandsTest, WithoutWaitInputThePlayerGoesOnAndWithoutABacklogNothingIsWritten) {
    Start(false);
    Printers().SetPrintSpeed(1);
    auto print = Print("no wait");
    print->WaitForInput.Assign(false);
    Finish(print->ExecuteAsync());
    EXPECT_FALSE(Player().IsWaitingForInput);
    EXPECT_EQ(Printer("Dialogue")->PrintedText(), "no wait");
    EXPECT_TRUE(Backlog().empty());
}

TEST_F(TextCommandsTest, ATapDuringTheRevealShowsTheWholeLineAndStillWaits) {
    Start();
    Printers().SetPrintSpeed(0); // 0.06 s a character: two seconds for this line
    const std::string line = "a line long enough to take a while";
    auto print = Print(line);
    auto running = print->ExecuteAsync();
    // Six frames are 0.6 seconds, enough for about 10 of the line's 34 characters at this speed,
    // so the tap falls in the middle of the reveal.
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);
    ASSERT_FALSE(running.IsCompleted());
    auto* text = dynamic_cast<RevealableUIText*>(
        dynamic_cast<RevealableTextPrinterPanel*>(Printer("Dialogue")->PrinterPanel())->RevealableText());
    EXPECT_LT(text->RevealedText().size(), line.size());
    pf::Input::Driver().TapKey(pf::KeyCode::Return);
    // The limit is what proves the tap worked: 34 characters take 2.04 seconds, so about 1.44
    // would be left after the first 0.6, while 12 frames give only 1.2.
    Finish(running, 12);
    EXPECT_EQ(text->RevealedText(), line);
    EXPECT_TRUE(Player().IsWaitingForInput);
}

TEST_F(TextCommandsTest, HideAndResetUndoToTheTextTheyFound) {
    Start();
    Printers().SetPrintSpeed(1);
    auto print = Print("kept");
    // Without the wait, the print's task ends with the text shown, and the test can go straight on
    // to hiding it.
    print->WaitForInput.Assign(false);
    Finish(print->ExecuteAsync());
    UITextPrinter* dialogue = Printer("Dialogue");
    EXPECT_TRUE(dialogue->IsVisible());

    auto hide = std::make_shared<HideText>();
    hide->Duration.Assign(0.5f);
    auto hiding = hide->ExecuteAsync();
    // One frame covers 0.1 of the 0.5 seconds, so the task must still be running here.
    engine.Step(0.1f);
    EXPECT_FALSE(hiding.IsCompleted()) << "the fade takes its time";
    Finish(hiding);
    EXPECT_FALSE(dialogue->IsVisible());
    Finish(hide->UndoAsync());
    EXPECT_TRUE(dialogue->IsVisible()) << "shown again at once";
    EXPECT_EQ(dialogue->PrintedText(), "kept");

    auto reset = std::make_shared<ResetText>();
    Finish(reset->ExecuteAsync());
    EXPECT_EQ(dialogue->PrintedText(), "");
    // The undo has to bring back the text itself, since the reset has emptied the printer and
    // there is nothing left on it to show again.
    Finish(reset->UndoAsync());
    EXPECT_EQ(dialogue->PrintedText(), "kept");
    EXPECT_EQ(Printers().GetActivePrinter(), dialogue);
}

TEST_F(TextCommandsTest, PrinterMakesANewPrinterActiveAndUndoGivesBackTheOldOne) {
    Start();
    auto wide = std::make_shared<SetActivePrinter>();
    wide->PrinterId.Assign("Wide");
    Finish(wide->ExecuteAsync());
    ASSERT_NE(Printer("Wide"), nullptr);
    EXPECT_EQ(Printers().GetActivePrinter(), Printer("Wide"));
    Finish(wide->UndoAsync());
    EXPECT_EQ(Printers().GetActivePrinter(), nullptr);
    EXPECT_NE(Printer("Wide"), nullptr) << "the new printer stays";

    // Made active directly and not by a command, so the next command has an earlier printer to
    // record and its undo has one to return to.
    Printers().SetActivePrinter("Wide");
    auto full = std::make_shared<SetActivePrinter>();
    full->PrinterId.Assign("Fullscreen");
    Finish(full->ExecuteAsync());
    EXPECT_EQ(Printers().GetActivePrinter(), Printer("Fullscreen"));
    Finish(full->UndoAsync());
    EXPECT_EQ(Printers().GetActivePrinter(), Printer("Wide"));

    // Printing names its printer and leaves the default one alone.
    Printers().SetPrintSpeed(1);
    auto print = Print("wide line");
    // Naming a printer makes it the target and the active one. The default "Dialogue" is therefore
    // not even created in this test.
    print->PrinterId.Assign("Fullscreen");
    Finish(print->ExecuteAsync());
    EXPECT_EQ(Printers().GetActivePrinter(), Printer("Fullscreen"));
    EXPECT_FALSE(Printers().ActorExists("Dialogue"));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TextCommandsTest, AutoVoiceOnlyForLinesReadFromAScript) {
    // Registered before Start, so the setting is there when the engine reads its configuration on
    // starting.
    pf::Resources::Register("Kestrova/Configuration/AudioConfiguration",
                            pf::TextAsset::Create("AudioConfiguration", R"({"EnableAutoVoicing": true})"));
    Start();
    auto coded = Print("by code");
    // Auto voicing is on in the configuration, yet a command without a script name has no place in
    // a script to derive a clip name from, so it stays off.
    EXPECT_FALSE(coded->AutoVoicingEnabled());
    auto scripted = Print("from a script");
    scripted->ScriptName = "Main";
    scripted->LineIndex = 2;
    scripted->InlineIndex = 1;
    EXPECT_TRUE(scripted->AutoVoicingEnabled());
    EXPECT_EQ(scripted->AutoVoiceClipName(), "Main/3.1");
}

TEST_F(TextCommandsTest, APrinterWithoutATemplateLogsAndTheStoryGoesOn) {
    Start();
    auto print = Print("into the void");
    print->PrinterId.Assign("Ghost");
    // The missing template must not fault the task, since Finish would throw the exception again.
    // The print completes, waits for input as usual, and its undo ends that wait.
    Finish(print->ExecuteAsync());
    EXPECT_TRUE(Player().IsWaitingForInput);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "[UITextPrinter.InitializeAsync] Template Load Failed: `Ghost`");
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "Printer `Ghost` has no panel: `into the void` is left out.");
    Finish(print->UndoAsync());
    EXPECT_FALSE(Player().IsWaitingForInput);
}

// Played from a script: rewinding undoes each print back to the line
// rewound to, and the printer shows what it showed then.
// The command of one script line, kept alive by the fixture.
class PrinterLineTest : public TextCommandsTest {
protected:
    template <class T>
    T& Line(const std::string& line) {
        // The command belongs to its playlist, so the playlist is kept for the whole test. Holding
        // it by pointer keeps the returned reference valid when the vector grows with later lines.
        playlists.push_back(std::make_unique<ScriptPlaylist>(Script("Test", line)));
        // A line that makes no command gives a null pointer, which the cast passes on, so it ends
        // in the same exception as a command of another class.
        T* typed = dynamic_cast<T*>(playlists.back()->GetCommandByIndex(0));
        if (!typed) throw std::runtime_error("`" + line + "` is not a command of the expected class");
        return *typed;
    }
    void TearDown() override {
        // The engine is torn down before the playlists are dropped, so a command it may still be
        // running outlives it.
        TextCommandsTest::TearDown();
        playlists.clear();
    }
    std::vector<std::unique_ptr<ScriptPlaylist>> playlists;
};

TEST_F(PrinterLineTest, AppendMakesTheDefaultPrinterShowsTheTextAtOnceAndUndoesToTheNewPrinter) {
    Start();
    ASSERT_FALSE(Printers().ActorExists("Dialogue"));
    auto& append = Line<AppendText>("@append \"Hello there\"");
    EXPECT_NE(dynamic_cast<ILocalizable*>(&append), nullptr) << "translated with its script";
    Finish(append.ExecuteAsync(), 30);
    UITextPrinter* dialogue = Printer("Dialogue");
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(Printers().GetActivePrinter(), dialogue);
    EXPECT_EQ(dialogue->PrintedText(), "Hello there");
    // The undo record tells whether this command made the printer: true for the first append,
    // false for the second, which finds it there.
    EXPECT_TRUE(append.Undo().AddedActor);
    EXPECT_FALSE(append.Undo().InitialActivePrinterId);
    EXPECT_TRUE(Backlog().empty()) << "an append has no entry to extend";

    auto& more = Line<AppendText>("@append \" and more\"");
    Finish(more.ExecuteAsync(), 5);
    EXPECT_EQ(dialogue->PrintedText(), "Hello there and more");
    EXPECT_FALSE(more.Undo().AddedActor);
    EXPECT_EQ(more.Undo().InitialActivePrinterId, std::optional<std::string>("Dialogue"));

    Finish(more.UndoAsync());
    EXPECT_EQ(dialogue->PrintedText(), "Hello there");
    EXPECT_EQ(Printers().GetActivePrinter(), dialogue);
    Finish(append.UndoAsync());
    EXPECT_EQ(dialogue->PrintedText(), "") << "the new printer's first state";
    EXPECT_EQ(Printers().GetActivePrinter(), nullptr) << "none was active before";
    EXPECT_NE(Printer("Dialogue"), nullptr) << "the made printer stays";
    EXPECT_FALSE(append.Undo().Executed);
    // With the printer made active again, a second undo that did any work would show, because it
    // would deactivate all printers as the first one did.
    Printers().SetActivePrinter("Dialogue");
    Finish(append.UndoAsync()); // a second undo changes nothing
    EXPECT_EQ(Printers().GetActivePrinter(), dialogue);
    EXPECT_TRUE(Backlog().empty()) << "the backlog is not changed back";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PrinterLineTest, BreaksAppendTheirCountAndNoneForZeroOrLess) {
    Start();
    auto top = Print("top");
    top->WaitForInput.Assign(false);
    Finish(top->ExecuteAsync(), 30);
    UITextPrinter* dialogue = Printer("Dialogue");
    ASSERT_NE(dialogue, nullptr);
    // Takes index 0 in the playlists. It adds no text, and the undo loop below stops before it, so
    // the printer ends at "top" without this append being undone.
    Finish(Line<AppendText>("@append \"\"").ExecuteAsync(), 5);
    struct Case {
        const char* line;
        const char* text;
    };
    // The cases build on each other. A bare @br adds one break, @br 3 three more, which makes
    // four, and both 0 and -2 leave those four as they are.
    const std::vector<Case> cases = {
        {"@br", "top\n"}, {"@br 3", "top\n\n\n\n"}, {"@br 0", "top\n\n\n\n"}, {"@br -2", "top\n\n\n\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Finish(Line<AppendLineBreak>(c.line).ExecuteAsync(), 5);
        EXPECT_EQ(dialogue->PrintedText(), c.text);
    }
    EXPECT_EQ(Backlog(), (std::vector<BacklogEntry>{{"top\n\n\n\n", ""}})) << "each break extends the entry";
    // Undone from the last: each gives back the text it found.
    for (std::size_t i = playlists.size() - 1; i >= 1; --i) {
        Command& br = *playlists[i]->GetCommandByIndex(0);
        // Each break is undone twice. The second call must change nothing, or the text would go
        // wrong before the next command in line is undone.
        Finish(br.UndoAsync());
        Finish(br.UndoAsync());
    }
    EXPECT_EQ(dialogue->PrintedText(), "top");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PrinterLineTest, StyleSetsTheTagsDefaultAloneClearsThemAndUndoGivesThemBack) {
    Start();
    Finish(Line<AppendText>("@append plain").ExecuteAsync(), 30);
    UITextPrinter* dialogue = Printer("Dialogue");
    ASSERT_NE(dialogue, nullptr);
    // The list is split at the comma, and a tag with a value, such as the colour, stays in one
    // piece.
    auto& bold = Line<SetTextStyle>("@style b,color=#ff0000");
    Finish(bold.ExecuteAsync(), 5);
    EXPECT_EQ(dialogue->RichTextTags(), (std::vector<std::string>{"b", "color=#ff0000"}));
    auto& defaultAndB = Line<SetTextStyle>("@style default,b");
    Finish(defaultAndB.ExecuteAsync(), 5);
    EXPECT_EQ(dialogue->RichTextTags(), (std::vector<std::string>{"default", "b"})) << "default only alone clears";
    // Letter case does not matter for the clearing word, but it must stand alone: in the line
    // before, "default,b" was stored as two ordinary tags.
    auto& cleared = Line<SetTextStyle>("@style DEFAULT");
    Finish(cleared.ExecuteAsync(), 5);
    EXPECT_TRUE(dialogue->RichTextTags().empty());

    Finish(cleared.UndoAsync());
    EXPECT_EQ(dialogue->RichTextTags(), (std::vector<std::string>{"default", "b"}));
    Finish(defaultAndB.UndoAsync());
    Finish(defaultAndB.UndoAsync());
    EXPECT_EQ(dialogue->RichTextTags(), (std::vector<std::string>{"b", "color=#ff0000"}));
    Finish(bold.UndoAsync());
    EXPECT_TRUE(dialogue->RichTextTags().empty());
    EXPECT_EQ(dialogue->PrintedText(), "plain");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PrinterLineTest, ShowTextFadesThePrinterInAndUndoHidesItAgain) {
    Start();
    Finish(Line<AppendText>("@append shown").ExecuteAsync(), 30);
    UITextPrinter* dialogue = Printer("Dialogue");
    ASSERT_NE(dialogue, nullptr);
    // Hidden directly and not by a command, so the printer's state before the fade is known and is
    // what the undo must give back.
    dialogue->SetIsVisible(false);

    auto& slow = Line<ShowText>("@ShowText time:0.5");
    pf::Task<void> showing = slow.ExecuteAsync();
    engine.Step(0.1f);
    EXPECT_FALSE(showing.IsCompleted()) << "the fade takes its time";
    { SCOPED_TRACE("slow"); Finish(showing); }
    EXPECT_TRUE(dialogue->IsVisible());
    { SCOPED_TRACE("undo"); Finish(slow.UndoAsync()); }
    EXPECT_FALSE(dialogue->IsVisible()) << "hidden again at once";

    auto& now = Line<ShowText>("@ShowText time:0");
    { SCOPED_TRACE("now"); Finish(now.ExecuteAsync(), 10); }
    EXPECT_TRUE(dialogue->IsVisible());
    EXPECT_EQ(dialogue->PrintedText(), "shown");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PrinterLineTest, HideAllTakesThePrintersTooAndItsUndoShowsThemAgain) {
    Start();
    Finish(Line<AppendText>("@append shown").ExecuteAsync(), 30);
    Finish(Line<SetActivePrinter>("@printer Wide").ExecuteAsync(), 30);
    UITextPrinter* dialogue = Printer("Dialogue");
    UITextPrinter* wide = Printer("Wide");
    ASSERT_TRUE(dialogue && wide);
    // Both visibilities are set by hand, one shown and one hidden. An undo that simply showed
    // every printer would pass for the first and fail for the second.
    dialogue->SetIsVisible(true);
    wide->SetIsVisible(false);

    auto& all = Line<HideAllActors>("@hideAll time:0");
    Finish(all.ExecuteAsync(), 2);
    EXPECT_FALSE(dialogue->IsVisible());
    Finish(all.UndoAsync());
    EXPECT_TRUE(dialogue->IsVisible());
    EXPECT_FALSE(wide->IsVisible()) << "hidden before, hidden after";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Rewinding needs a script that is really being played, with a player that has gone through its
// lines, so this uses the script fixture and not single commands.
class TextRewindTest : public dwtest::StoryScriptsRun {};

TEST_F(TextRewindTest, RewindingUndoesThePrintsBackToTheLine) {
    Start({{"Main", "one\nMira: two\nthree"}});
    Finish(Player().PreloadAndPlayAsync("Main"));
    UntilWaiting();
    Continue();
    UntilWaiting();
    Continue();
    UntilWaiting();
    auto& printers = *Engine::GetService<TextPrinterManager>();
    IPrinterActor* printer = printers.GetActivePrinter();
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->PrintedText(), "three");

    // The target is line index 1, counted from 0, so the second line. The prints of "three" and
    // "two" are both undone, which leaves the printer as it was before that line ran: showing
    // "one".
    Finish(Player().RewindAsync(1, 0));
    EXPECT_EQ(printer->PrintedText(), "one");
    // The first line has no speaker, so Mira's name must be taken back along with her text.
    EXPECT_EQ(printer->AuthorId(), "");
    EXPECT_EQ(printers.GetActivePrinter(), printer);
    EXPECT_FALSE(Player().IsWaitingForInput);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace Kestrova::textcommands_test
