// Choices played from scripts on the whole engine: what a pick runs (set,
// jump within the script or to another, play on), two taps in one frame,
// the rewind that takes choices back, choices kept over a quick save, saved
// choices that no script offers, button positions, handlers made ahead,
// undos of choices given by code, and the clear-backlog command.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Files.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/choices/ChoiceHandlerPanel.h"
#include "story/actors/choices/UIChoiceHandler.h"
#include "story/actors/ui/UIManager.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "story/commands/engine/ChoiceCommands.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::choicecommandstest {

using Strings = std::vector<std::string>;

// Line indexes: 1-3 the choices, 4 the stop.
constexpr const char* kMain = R"(@set start=1
@choice "Ask about the water" goto:.Water set:asked=1
@choice "Walk to the market" goto:Other.Dock
@choice "Stay" set:stayed=1
@stop
@set afterStop=1
@stop
# Water
@set water=asked
@stop
)";
// `other` is set above the label, so a jump to Dock leaves it unset. That is how the cases tell an
// entry at the label from a play from the top.
constexpr const char* kOther = R"(@set other=1
# Dock
@set dock=1
@stop
)";

// Each test gets its own engine, temporary data folder and error list. The usual order is Start,
// then a play of Main, then Pick or a command run by code, with frames stepped by hand between
// them because nothing advances by itself.
class ChoiceCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Input::Reset();
        pf::Application::SetDataFolder(data.path());
        pf::Application::SetPersistentDataPath(data.path());
        // Only lines of level Error are kept, so a test that expects no errors says nothing about
        // warnings. The view captures the fixture and must be taken off before the fixture dies.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        // The service table outlives a single test, so it is emptied here as well as in TearDown,
        // before anything is registered.
        ServiceTable::Clear();
        pf::canvas::RegisterCanvasTypes();
        engine.Step(0.1f);
    }
    // The story engine goes first, while the platform engine can still step the frames that follow
    // it. The tables and platform settings are reset after those frames.
    void TearDown() override {
        Engine::Destroy();
        for (int i = 0; i < 5; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        // An empty view replaces the lambda, which would otherwise keep pointing at the `errors`
        // of a finished test.
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
        pf::Input::Reset();
        pf::Time::SetTimeScale(1);
    }
    // Writes each script under the data folder, registers the story's parts and waits for the
    // engine to initialize. Registration comes before initialization. An ASSERT failing in here
    // returns from Start alone, not from the calling test.
    void Start(const std::map<std::string, std::string>& scripts = {{"Main", kMain}, {"Other", kOther}}) {
        for (const auto& [name, text] : scripts) {
            // The map's key becomes the file name, so "Other" lands in
            // Resources/Scripts/Other.kesto, and that is the name `goto:Other.Dock` uses.
            const std::string path = data.path() + "/Resources/Scripts/" + name + ".kesto";
            pf::Files::CreateDirectory(pf::Files::DirectoryName(path));
            pf::Files::WriteAllText(path, text);
        }
        RegisterStoryEngine();
        RegisterStoryActors();
        // The stock backlog, as the application registers it.
        BacklogPanel::RegisterStockTemplate();
        RegisterStoryCommands();
        pf::Task<void> start = RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(Until([&] { return start.IsCompleted(); }));
        // A failed task counts as completed too, so the wait above does not prove that the start
        // worked. Taking the result of a faulted start brings its failure out here.
        if (start.IsFaulted()) start.GetResult();
    }
    // Steps the engine until the condition holds and returns false when the limit runs out first,
    // so callers wrap it in an assertion.
    bool Until(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done, 10); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1f);
    }
    template <class T>
    T Run(pf::Task<T> task) {
        // EXPECT is used because gtest's fatal assertions can return only from void functions, and
        // this one has to give back a value.
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    void Run(pf::Task<void> task) {
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    static ScriptPlayer& Player() { return *Engine::GetService<ScriptPlayer>(); }
    static CustomVariableManager& Variables() { return *Engine::GetService<CustomVariableManager>(); }
    static ChoiceHandlerManager& Handlers() { return *Engine::GetService<ChoiceHandlerManager>(); }
    // Null until the handler exists. Asking ActorExists first lets tests poll this before any
    // choice has made the handler.
    static UIChoiceHandler* Handler() {
        return Handlers().ActorExists("ButtonList") ? dynamic_cast<UIChoiceHandler*>(Handlers().GetActor("ButtonList"))
                                                    : nullptr;
    }
    // Gives an empty list while the handler or its panel is missing, so a wait can poll the size
    // from the first frame. The list is a copy: one taken before a press keeps its entries
    // whatever the panel does afterwards.
    static std::vector<ChoiceHandlerButton*> Buttons() {
        UIChoiceHandler* handler = Handler();
        return handler && handler->HandlerPanel() ? handler->HandlerPanel()->ChoiceButtons()
                                                  : std::vector<ChoiceHandlerButton*>{};
    }
    // An unset variable reads as "-", which lets the tables below expect "never set" in the same
    // way as a value.
    static std::string Value(const std::string& name) { return Variables().GetVariableValue(name).value_or("-"); }
    // Plays Main until its choices wait on the screen.
    void PlayToTheChoices(std::size_t count = 3) {
        // Clears what an earlier pick set; otherwise a wait for a variable such as `water` could
        // be met by the previous round's value.
        Variables().ResetLocalVariables();
        Run(Player().PreloadAndPlayAsync("Main"));
        // Buttons can be up while the script is still on its way to the stop, so the wait also
        // asks that the player has halted.
        ASSERT_TRUE(Until([&] { return Buttons().size() == count && !Player().IsPlaying(); }));
    }
    // Presses the button and steps three frames for the press to take effect. What the pick's
    // script then does may take longer, so callers wait for its last variable themselves. An index
    // past the end throws from at().
    void Pick(std::size_t index) {
        Buttons().at(index)->UIComponent()->Press();
        Frames(3);
    }

    pf::Engine engine;
    dwtest::TempDir data;
    Strings errors;
};

TEST_F(ChoiceCommandsTest, APickSetsItsVariablesThenJumpsOrPlaysOnAfterTheStop) {
    Start();
    struct Case {
        const char* what;
        // Index among the buttons, in the order the script offers the choices.
        std::size_t pick;
        // Set last by the pick's run.
        const char* last;
        // Expected values after the run, with "-" for a variable that must still be unset.
        std::map<std::string, std::string> variables;
    };
    // The first case also proves the order: `@set water=asked` copies `asked`, so `water` is 1
    // only if the pick's own set ran before the jump. In the third, play resumes at `afterStop`
    // and halts at the next stop, before the Water label.
    const std::vector<Case> cases = {
        {"set, then the jump to a label of the script", 0, "water",
         {{"asked", "1"}, {"water", "1"}, {"afterStop", "-"}, {"dock", "-"}}},
        {"another script from its label", 1, "dock", {{"dock", "1"}, {"other", "-"}, {"asked", "-"}, {"water", "-"}}},
        {"no jump: the script plays on after the stop", 2, "afterStop",
         {{"stayed", "1"}, {"afterStop", "1"}, {"water", "-"}, {"dock", "-"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayToTheChoices();
        Pick(c.pick);
        // `last` is the final assignment on the pick's path, so once it has a value and the player
        // has halted, the other variables can be checked.
        ASSERT_TRUE(Until([&] { return Value(c.last) != "-" && !Player().IsPlaying(); }));
        Frames(3);
        for (const auto& [name, value] : c.variables) EXPECT_EQ(Value(name), value) << name;
        EXPECT_EQ(Handlers().GetActiveHandler(), nullptr);
        EXPECT_TRUE(Buttons().empty());
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChoiceCommandsTest, TheViewShowsTheSummariesAndTwoTapsInOneFrameTakeOnlyTheFirst) {
    Start();
    PlayToTheChoices();
    const std::string view = pf::HeadlessView::Render();
    for (const char* summary : {"Ask about the water", "Walk to the market", "Stay"})
        EXPECT_NE(view.find(std::string("Text: Text \"") + summary + "\""), std::string::npos) << view;
    // Taken once, before the first press, so that both presses go to buttons of the same offer.
    const auto buttons = Buttons();
    buttons[0]->UIComponent()->Press();
    // No frame is stepped between the two presses, so this one arrives before the engine has had a
    // frame to react to the first.
    buttons[2]->UIComponent()->Press();
    ASSERT_TRUE(Until([&] { return Value("water") == "1" && !Player().IsPlaying(); }));
    Frames(3);
    // Had the second tap counted, `stayed` would be 1 and the script would have played on to
    // `afterStop`.
    EXPECT_EQ(Value("stayed"), "-");
    EXPECT_EQ(Value("afterStop"), "-");
}

TEST_F(ChoiceCommandsTest, RewindingTakesTheChoicesAndThePicksAssignmentsBack) {
    Start();
    PlayToTheChoices();
    Run(Player().RewindAsync(0));
    Frames(3);
    EXPECT_TRUE(Buttons().empty()) << "the choices are taken back";
    EXPECT_EQ(Handlers().GetActiveHandler(), nullptr);

    PlayToTheChoices();
    Pick(0);
    ASSERT_TRUE(Until([&] { return Value("water") == "1" && !Player().IsPlaying(); }));
    Run(Player().RewindAsync(0));
    Frames(3);
    // Anything but 1 passes here; the test of a rewound pick further down checks for the exact
    // earlier value.
    EXPECT_NE(Value("asked"), "1") << "the pick's set command is undone with its choice";
    EXPECT_TRUE(Buttons().empty());
}

TEST_F(ChoiceCommandsTest, OfferedChoicesComeBackWithAQuickLoadAndStillWork) {
    Start();
    PlayToTheChoices();
    // Saved while the choices wait. The pick after it moves play to the other script, so the load
    // has both the buttons and the place in Main to bring back.
    Run(Engine::GetService<StateManager>()->QuickSaveAsync());
    Pick(1);
    ASSERT_TRUE(Until([&] { return Value("dock") == "1"; }));
    Run(Engine::GetService<StateManager>()->QuickLoadAsync());
    ASSERT_TRUE(Until([&] { return Buttons().size() == 3; }));
    EXPECT_TRUE(Handler()->IsHandlerActive());
    // This choice has no jump, so reaching `afterStop` shows that play continues from Main's stop
    // and not from where the earlier pick led.
    Pick(2);
    ASSERT_TRUE(Until([&] { return Value("afterStop") == "1"; })) << ::testing::PrintToString(errors);
    EXPECT_EQ(Value("stayed"), "1");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChoiceCommandsTest, ASavedChoiceNoScriptOffersIsDroppedAndTheRestLoads) {
    pf::RegisterTemplate(
        "Kestrova/ChoiceHandlers/Buttons/Round",
        [](pf::SceneObject& root) {
            root.AddComponent<pf::canvas::Button>();
            root.AddComponent<ChoiceHandlerButton>();
        },
        pf::TemplateRoot::UI);
    Start();
    PlayToTheChoices();
    GameStateMap saved;
    Run(Player().SaveServiceStateAsync(saved));
    Run(Handlers().SaveServiceStateAsync(saved));
    // The save is JSON within JSON: the manager's record holds one string for each handler. It is
    // therefore unpacked in two steps here and packed again in reverse order after the edits.
    ActorManagerGameState record =
        pf::FromJson<ActorManagerGameState>(*saved.Find(ChoiceHandlerManager::GameStateKey()));
    ASSERT_EQ(record.ActorStateJsonList.size(), 1u);
    ChoiceHandlerState state;
    state.OverwriteFromJson(record.ActorStateJsonList[0]);
    const auto edited = [&](std::function<void(ChoiceState&)> change) {
        // Copies the choice "Stay" itself, not the shared pointer, so the original entry stays as
        // it was. Each copy then differs by its summary and the fields under test, which ties its
        // fate to those fields.
        auto copy = std::make_shared<ChoiceState>(*state.Choices[2]);
        change(*copy);
        state.Choices.push_back(copy);
    };
    edited([](ChoiceState& c) { c.Summary = "custom button"; c.ButtonPath = "Kestrova/ChoiceHandlers/Buttons/Round"; });
    edited([](ChoiceState& c) { c.Summary = "outside button"; c.ButtonPath = "Ui/Shop/BuyAll"; });
    // This path begins in the right folder, so comparing prefixes alone would accept it; the `..`
    // leads out again.
    edited([](ChoiceState& c) { c.Summary = "climbing button"; c.ButtonPath = "Kestrova/ChoiceHandlers/../Shop"; });
    edited([](ChoiceState& c) { c.Summary = "missing label"; c.GotoLabel = "Vault"; });
    edited([](ChoiceState& c) { c.Summary = "missing script"; c.GotoScript = "Elsewhere"; });
    // Kept, because the label is looked up in the script the choice names: Other has a Dock, while
    // Main does not.
    edited([](ChoiceState& c) { c.Summary = "label of another script"; c.GotoScript = "Other"; c.GotoLabel = "Dock"; });
    // Main's choices offer `asked=1` and `stayed=1`; an expression that is neither gets the choice
    // dropped.
    edited([](ChoiceState& c) { c.Summary = "foreign set"; c.SetExpression = "g_unlockAll=true"; });
    record.ActorStateJsonList[0] = state.ToJson();
    saved.Set(ChoiceHandlerManager::GameStateKey(), pf::ToJson(record));

    // Empties the live handlers first, so the choices counted below can only have come from the
    // edited save.
    Handlers().ResetService();
    errors.clear();
    Run(Handlers().LoadServiceStateAsync(saved));
    Frames(2);
    Strings kept;
    for (const auto& choice : Handler()->Choices()) kept.push_back(choice->Summary);
    EXPECT_EQ(kept, (Strings{"Ask about the water", "Walk to the market", "Stay", "custom button",
                             "label of another script"}));
    EXPECT_EQ(Buttons().size(), 5u);
    // Seven choices were added and two are kept, which leaves five drops. The sixth line is the
    // script loader's own, logged just before the drop of "missing script", so that choice
    // accounts for indexes 3 and 4.
    ASSERT_EQ(errors.size(), 6u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "Saved choice `outside button` of choice handler `ButtonList` is dropped: button template "
                         "`Ui/Shop/BuyAll` is not among the choice button templates.");
    EXPECT_EQ(errors[3], "Failed to load `Scripts/Elsewhere` kestrova script.");
    EXPECT_EQ(errors[4], "Saved choice `missing script` of choice handler `ButtonList` is dropped: script `Elsewhere` "
                         "does not load.");
    EXPECT_EQ(errors[5], "Saved choice `foreign set` of choice handler `ButtonList` is dropped: set expression "
                         "`g_unlockAll=true` is not one the played script offers.");
}

TEST_F(ChoiceCommandsTest, ChoicesOnAMissingHandlerOrButtonAreLoggedAndTheScriptGoesOn) {
    Start({{"Main", "@choice \"Bare\" button:Kestrova/ChoiceHandlers/None\n@choice \"Shown\"\n@set after=1\n@stop\n"}});
    Run(Player().PreloadAndPlayAsync("Main"));
    // `after` is set behind both choices, so its value shows that the unloadable button did not
    // stop the script.
    ASSERT_TRUE(Until([&] { return Value("after") == "1"; }));
    Frames(2);
    ASSERT_EQ(Buttons().size(), 1u);
    EXPECT_EQ(Buttons()[0]->SummaryText()->text(), "Shown");
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0], "Choice `Bare` is not shown: failed to load `Kestrova/ChoiceHandlers/None` choice button "
                         "template.");

    // Run without a preload, a handler id that names no handler adds nothing
    // and leaves the active handler and its undo alone.
    auto lost = std::make_shared<AddChoice>();
    // The error line names the command's script, which a command built by code has to be given by
    // hand.
    lost->ScriptName = "Main";
    lost->ChoiceSummary.Assign("Lost");
    lost->HandlerId.Assign("Nowhere");
    Run(lost->ExecuteAsync());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[1], "Script `Main` at line #1: choice handler `Nowhere` does not exist; choice `Lost` is not "
                         "offered.");
    EXPECT_FALSE(Handlers().ActorExists("Nowhere"));
    // An empty id marks that nothing was added, and the undo below relies on it to leave the
    // handlers alone.
    EXPECT_TRUE(lost->UndoData()->ChoiceId.empty());
    Run(lost->UndoAsync());
    Frames(2);
    EXPECT_EQ(Handlers().GetActiveHandler(), Handler()) << "an undo of nothing added changes no handler";
    EXPECT_EQ(Buttons().size(), 1u);
}

TEST_F(ChoiceCommandsTest, APickedChoiceRewoundGivesTheVariableItsEarlierValueAndTheOptionGoes) {
    Start({{"Main", "@choice \"Left\" goto:.LeftPath set:side=1\n@stop\n# LeftPath\n@set went=1\n@stop\n"}});
    Variables().SetVariableValue("side", "0");
    // Played directly, since PlayToTheChoices would first reset the local variables and the 0 set
    // above has to last until the pick.
    Run(Player().PreloadAndPlayAsync("Main"));
    ASSERT_TRUE(Until([&] { return Buttons().size() == 1 && !Player().IsPlaying(); }));
    Pick(0);
    ASSERT_TRUE(Until([&] { return Value("went") == "1" && !Player().IsPlaying(); }));
    EXPECT_EQ(Value("side"), "1");
    Run(Player().RewindAsync(0));
    Frames(3);
    EXPECT_EQ(Value("side"), "0") << "the pick's assignment is taken back";
    EXPECT_TRUE(Buttons().empty());
    EXPECT_EQ(Handlers().GetActiveHandler(), nullptr) << "none was active before the choice";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChoiceCommandsTest, PositionsHandlersAndUndosOfChoicesGivenByCode) {
    Start({{"Main", "@stop\n"}});
    struct Case {
        const char* pos;  // none: no "pos"
        bool overwrite;
        pf::Vector2 position;
    };
    // A missing part of the position counts as 0: "100" gives (100, 0) and ",40" gives (0, 40).
    // With no position at all the overwrite flag stays off, which sets that case apart from an
    // explicit one.
    const std::vector<Case> cases = {
        {nullptr, false, {0, 0}}, {"100", true, {100, 0}}, {"100,-20", true, {100, -20}}, {",40", true, {0, 40}}};
    // The commands are kept because each one holds the undo record of its own choice.
    std::vector<std::shared_ptr<AddChoice>> added;
    for (const Case& c : cases) {
        auto choice = std::make_shared<AddChoice>();
        choice->ChoiceSummary.Assign(c.pos ? c.pos : "no pos");
        if (c.pos) {
            ASSERT_TRUE(choice->ButtonPosition.AssignText(c.pos));
        }
        Run(choice->ExecuteAsync());
        added.push_back(choice);
    }
    ASSERT_NE(Handler(), nullptr);
    EXPECT_EQ(Handlers().GetActiveHandler(), Handler()) << "the default handler, made active";
    ASSERT_EQ(Handler()->Choices().size(), cases.size()) << "all went to the active handler";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(Handler()->Choices()[i]->Summary);
        EXPECT_EQ(Handler()->Choices()[i]->OverwriteButtonPosition, cases[i].overwrite);
        EXPECT_FLOAT_EQ(Handler()->Choices()[i]->ButtonPosition.x, cases[i].position.x);
        EXPECT_FLOAT_EQ(Handler()->Choices()[i]->ButtonPosition.y, cases[i].position.y);
        EXPECT_EQ(added[i]->UndoData()->HandlerId, "ButtonList");
    }
    // Each record remembers which handler was active before its choice: none for the first, which
    // made the default one active, and ButtonList from the second on.
    EXPECT_EQ(added[0]->UndoData()->InitialActiveHandlerId, "");
    EXPECT_EQ(added[1]->UndoData()->InitialActiveHandlerId, "ButtonList");

    // The last undone takes only its option; the handler active before it stays.
    const std::shared_ptr<ChoiceUndoData> handedOut = added.back()->UndoData();
    // Undone from the newest back. Its record names ButtonList as the earlier handler, so that
    // handler stays active.
    Run(added.back()->UndoAsync());
    EXPECT_EQ(Handler()->Choices().size(), cases.size() - 1);
    EXPECT_EQ(Handlers().GetActiveHandler(), Handler());
    // The old record is still held here, so its address cannot be reused and comparing the
    // pointers is meaningful.
    EXPECT_NE(added.back()->UndoData(), handedOut) << "a fresh record after the undo";
    EXPECT_TRUE(added.back()->UndoData()->ChoiceId.empty());
    Run(added.back()->UndoAsync());
    EXPECT_EQ(Handler()->Choices().size(), cases.size() - 1) << "a second undo removes nothing";
    // The first record holds no earlier handler, so its undo leaves none active even though
    // choices added after it have not been undone.
    Run(added.front()->UndoAsync());
    EXPECT_EQ(Handlers().GetActiveHandler(), nullptr) << "none was active before the first";

    // Held ahead, a named handler is made; the choice then goes to it.
    auto side = std::make_shared<AddChoice>();
    side->ChoiceSummary.Assign("aside");
    side->HandlerId.Assign("Side");
    Run(side->HoldResourcesAsync());
    ASSERT_TRUE(Handlers().ActorExists("Side"));
    // The undo just before left no handler active, so ButtonList is made active again to give the
    // next undo something to return to. The task is not awaited; the two frames after it let the
    // change happen.
    Handlers().SetActiveHandlerAsync("ButtonList").Forget();
    Frames(2);
    Run(side->ExecuteAsync());
    EXPECT_EQ(Handlers().GetActiveHandler(), Handlers().GetActor("Side"));
    EXPECT_EQ(Handlers().GetActor("Side")->Choices().size(), 1u);
    Run(side->UndoAsync());
    EXPECT_EQ(Handlers().GetActiveHandler(), Handler()) << "the earlier handler is active again";
    EXPECT_TRUE(Handlers().GetActor("Side")->Choices().empty());
    // Pairs with the hold above, which made the handler before the command ran.
    side->ReleaseResources();
    // Only the handler's own lines: "Side" has no panel template here.
    EXPECT_EQ(errors, (Strings{"Resource 'ChoiceHandlers/Side' failed to load.",
                               "Failed to load `Side` choice handler resource object. Make sure the handler is "
                               "correctly configured.",
                               "Choice handler `Side` has no panel: its choices cannot be shown."}));
}

TEST_F(ChoiceCommandsTest, ClearBacklogEmptiesTheBacklog) {
    Start({{"Main", "@clearBacklog\n@set done=1\n@stop\n"}});
    auto* backlog = dynamic_cast<BacklogPanel*>(Engine::GetService<UIManager>()->GetUI<IBacklogUI>());
    ASSERT_NE(backlog, nullptr);
    // The messages are put in by code, since the script prints nothing of its own and the backlog
    // must hold something to clear.
    backlog->AddMessage("Nobody knows.", "Pilot", "");
    backlog->AddMessage("Walk on.", "Lead", "");
    Run(Player().PreloadAndPlayAsync("Main"));
    // `done` is set after the clear command, so its value shows that the command has already had
    // its turn.
    ASSERT_TRUE(Until([&] { return Value("done") == "1"; }));
    EXPECT_TRUE(backlog->Messages().empty());
}

} // namespace Kestrova::choicecommandstest
