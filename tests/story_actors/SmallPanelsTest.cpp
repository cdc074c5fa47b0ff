// The small stock panels through the whole engine: the confirmation dialog,
// the click-through panel, the loading panel and its icon, the movie frame,
// a custom panel saved and loaded with a game, and the variable input.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/movies/MoviePlayer.h"
#include "story/actors/ui/ClickThroughPanel.h"
#include "story/actors/ui/ConfirmationPanel.h"
#include "story/actors/ui/CustomUI.h"
#include "story/actors/ui/DefaultUITemplates.h"
#include "story/actors/ui/LoadingPanel.h"
#include "story/actors/ui/MovieUI.h"
#include "story/actors/ui/UIManager.h"
#include "story/actors/ui/VariableInputPanel.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/commands/Command.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/text/ManagedText.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::smallpanelstest {

using Strings = std::vector<std::string>;

// A project-made panel that blocks the story's input while visible.
class BlockingCustomPanel : public CustomUI {
public:
    // Set in the constructor, so the flag is there before the component's creation hooks can look
    // at it.
    BlockingCustomPanel() { blockInputWhenVisible = true; }
};

// The script's record of what ran; "@mark ask" shows the variable input
// and stops the player, as the command that asks for a variable does.
Strings marks;
// Kept at namespace level, as marks is, because the commands are made from the script and have no
// access to the fixture. SetUp resets both, so no value carries over between tests.
bool playOnSubmit = true;

class MarkCommand : public Command {
public:
    StringParameter Text;
    const char* ClassName() const override { return "MarkCommand"; }
    pf::Task<void> ExecuteAsync() override {
        const std::string text = Text.HasValue() ? Text.Value() : std::string();
        marks.push_back(text);
        if (text == "ask") {
            auto* ui = Engine::GetService<UIManager>()->GetUI<IVariableInputUI>();
            ui->Show("heroName", "What is your name?", playOnSubmit);
            // The player is stopped after the panel is shown, so the line after the question does
            // not run. With playOnSubmit true, the submit is what starts it again.
            Engine::GetService<ScriptPlayer>()->Stop();
        }
        co_return;
    }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        // The slot points at the member itself: for "@mark one" the word lands in Text, and
        // ExecuteAsync appends it to marks.
        out.push_back({"Text", "", &Text, false});
    }
};

// Brings up the whole engine with both modules, the stock panel templates and the mark command.
// Tests call Start themselves, which lets a derived fixture register more before the services come
// up.
class SmallPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Screen::Reset();
        pf::Application::SetPersistentDataPath(data.path());
        // Error lines alone are kept here; warnings pass unnoticed. Tests that expect a quiet run
        // check that errors is empty.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        ServiceTable::Clear();
        marks.clear();
        playOnSubmit = true;
        engine.Step(0.1f);
        pf::canvas::RegisterCanvasTypes();
        // Registrations follow ServiceTable::Clear, which would wipe the service entries, and
        // precede Start, which builds the services from them.
        RegisterStoryEngine();
        RegisterStoryActors();
        RegisterDefaultUITemplates();
        CommandTypes::Register<MarkCommand>("MarkCommand", "mark");
    }
    void TearDown() override {
        Engine::Destroy();
        // These frames let deferred destruction and tasks still under way come to an end while the
        // service table and the log callback are in place.
        for (int i = 0; i < 3; ++i) engine.Step(0.1f);
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
    }
    void Start() {
        auto start = RuntimeInitializer::InitializeAsync();
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        ASSERT_TRUE(start.IsCompletedSuccessfully());
    }
    template <class T>
    T Await(pf::Task<T> task) {
        EXPECT_TRUE(dwtest::StepUntilReal(engine, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }
    template <class T>
    static T* Panel() {
        // Finds a panel by interface or by concrete class; the tests use both, as with
        // IConfirmationUI and ConfirmationPanel. The engine must be running, and the pointer still
        // belongs to the UI manager's panel.
        return Engine::GetService<UIManager>()->GetUI<T>();
    }
    static InputManager& Input() { return *Engine::GetService<InputManager>(); }
    // What the story's input does now: the samplers a visible panel lets through.
    static Strings Open() {
        Strings open;
        for (const auto& binding : InputConfiguration::DefaultBindings())
            if (!Input().IsBlocked(binding.Name)) open.push_back(binding.Name);
        return open;
    }
    static Strings AllSamplers() {
        Strings all;
        for (const auto& binding : InputConfiguration::DefaultBindings()) all.push_back(binding.Name);
        return all;
    }
    // A press on the control, as a finger's click would send it.
    static void Click(pf::SceneObject* object) {
        pf::canvas::PointerEventData tap;
        // Looks for a click handler from the given object upwards, so a tap on a child such as a
        // backdrop can reach the panel that contains it.
        pf::canvas::ExecuteEvents::ExecuteHierarchy<pf::canvas::IPointerClickHandler>(
            object, [&tap](pf::canvas::IPointerClickHandler& h) { h.OnPointerClick(tap); });
    }
    static std::string Label(KestroCommon::ScriptableLabeledButton* button) {
        return button->UIComponent()->Label()->text();
    }

    dwtest::TempDir data;
    pf::Engine engine;
    std::vector<std::string> errors;
};

// Starting the engine must make one panel of each stock template, in this order, and leave them
// hidden. A hidden panel may not block a sampler, or the story could not be played from the start.
TEST_F(SmallPanelsTest, TheUIManagerMakesEveryStockPanelHiddenAndComplete) {
    Start();
    auto* manager = Engine::GetService<UIManager>();
    Strings made;
    for (const auto& ui : manager->ManagedUIs()) made.push_back(ui.TemplateName);
    EXPECT_EQ(made, (Strings{"ConfirmationUI", "ClickThroughPanel", "LoadingUI", "MovieUI", "VariableInputUI", "Backlog"}))
        << "one of each kind, the click-through panel among them";
    for (const auto& ui : manager->ManagedUIs()) EXPECT_FALSE(ui.UIComponent->IsVisible()) << ui.TemplateName;
    ASSERT_NE(Panel<IConfirmationUI>(), nullptr);
    ASSERT_NE(Panel<ILoadingUI>(), nullptr);
    ASSERT_NE(Panel<IMovieUI>(), nullptr);
    ASSERT_NE(Panel<IVariableInputUI>(), nullptr);
    EXPECT_EQ(Open(), AllSamplers()) << "hidden panels block nothing";
    // The streamed message is evaluated only if the check fails, so errors.front() is not reached
    // on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// --- the confirmation dialog ---

TEST_F(SmallPanelsTest, AConfirmationAnswersWithTheClickedButtonAtTheEndOfThatFrameAndHides) {
    Start();
    auto* dialog = Panel<ConfirmationPanel>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Label(dialog->confirmButton.Get()), "YES");
    EXPECT_EQ(Label(dialog->cancelButton.Get()), "NO");

    // Both answers are tried on the same dialog. The second round also shows that the first left
    // no answer or input block behind.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        pf::Task<bool> asked = dialog->ConfirmAsync("Leave the story?");
        EXPECT_TRUE(dialog->IsVisible());
        EXPECT_EQ(dialog->messageText->text(), "Leave the story?");
        EXPECT_TRUE(Open().empty()) << "no story input while it asks";
        Frames(3);
        EXPECT_FALSE(asked.IsCompleted()) << "it waits for the player";

        auto* button = confirm ? dialog->confirmButton.Get() : dialog->cancelButton.Get();
        // A press just stores the answer. The task picks it up at the end of the frame, hides the
        // dialog and resets the stored value, which is why it is pending here and complete one
        // frame later.
        button->UIComponent()->Press();
        EXPECT_FALSE(asked.IsCompleted()) << "taken at the end of the frame";
        Frames(1);
        ASSERT_TRUE(asked.IsCompleted());
        EXPECT_EQ(asked.GetResult(), confirm);
        EXPECT_FALSE(dialog->IsVisible());
        EXPECT_EQ(Open(), AllSamplers());
        EXPECT_EQ(dialog->UserConfirmed(), std::nullopt) << "the answer is taken once";
    }
}

// The dialog holds one question at a time. A second request completes inside its own call with
// false, leaving the first question's text and its pending task as they were.
TEST_F(SmallPanelsTest, ASecondRequestWhileOneIsPendingIsDeclinedAndTheFirstStillWaits) {
    Start();
    auto* dialog = Panel<ConfirmationPanel>();
    pf::Task<bool> first = dialog->ConfirmAsync("First?");
    pf::Task<bool> second = dialog->ConfirmAsync("Second?");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult());
    EXPECT_EQ(dialog->messageText->text(), "First?") << "nothing of the second is shown";
    Frames(2);
    EXPECT_FALSE(first.IsCompleted());
    dialog->Confirm();
    Frames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult());
}

// Confirm and Cancel are ignored while the dialog is hidden. If they stored an answer, the next
// question would be settled before the player had seen it.
TEST_F(SmallPanelsTest, ClicksOnAHiddenDialogChangeNothing) {
    Start();
    auto* dialog = Panel<ConfirmationPanel>();
    dialog->Confirm();
    dialog->Cancel();
    EXPECT_EQ(dialog->UserConfirmed(), std::nullopt);
    pf::Task<bool> asked = dialog->ConfirmAsync("Now?");
    Frames(3);
    EXPECT_FALSE(asked.IsCompleted()) << "no earlier click answers a later question";
}

// A caller awaiting the answer must not hang when the dialog disappears: the task ends with false,
// and the samplers it blocked are free again.
TEST_F(SmallPanelsTest, ADialogDestroyedWhileItAsksDeclinesAndLeavesTheInputFree) {
    Start();
    auto* dialog = Panel<ConfirmationPanel>();
    pf::Task<bool> asked = dialog->ConfirmAsync("Still there?");
    pf::Destroy(dialog->gameObject());
    Frames(3);
    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_FALSE(asked.GetResult());
    EXPECT_EQ(Open(), AllSamplers());
}

TEST_F(SmallPanelsTest, TheDialogButtonsTakeTheirManagedTextAgainOnALocaleChange) {
    Start();
    auto* dialog = Panel<ConfirmationPanel>();
    // LabelText is static and outlives the test, so the original texts are saved here and written
    // back at the end.
    const std::string yes = ConfirmationConfirmButton::LabelText;
    const std::string no = ConfirmationCancelButton::LabelText;
    ConfirmationConfirmButton::LabelText = "OUI";
    ConfirmationCancelButton::LabelText = "NON";
    // Raising the event by itself is enough to make the buttons read LabelText again; no locale is
    // really loaded.
    Engine::GetService<LocalizationManager>()->OnLocaleChanged.Raise("fr");
    EXPECT_EQ(Label(dialog->confirmButton.Get()), "OUI");
    EXPECT_EQ(Label(dialog->cancelButton.Get()), "NON");
    ConfirmationConfirmButton::LabelText = yes;
    ConfirmationCancelButton::LabelText = no;
    const auto* field = ManagedTextFields::Find(ConfirmationConfirmButton::FullTypeName, "LabelText");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Attribute.Category, "UIConfirmationDialogue");
}

// --- the click-through panel ---

TEST_F(SmallPanelsTest, HidingTheUIShowsTheClickThroughPanelLettingOnlySubmitAndToggleThrough) {
    Start();
    auto* manager = Engine::GetService<UIManager>();
    auto* panel = Panel<KestroCommon::ClickThroughPanel>();
    ASSERT_NE(panel, nullptr);
    // Hiding the interface brings up the click-through panel in its place. It blocks the samplers
    // apart from Submit and ToggleUI, so the player still has a way to bring the interface back.
    manager->SetUIVisible(false);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(Open(), (Strings{"Submit", "ToggleUI"}));

    // A tap anywhere on it: on its full-screen backdrop.
    Click(panel->transform()->Find("Background")->gameObject());
    EXPECT_TRUE(manager->UIVisible());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(Open(), AllSamplers());
}

// --- the loading panel ---

TEST_F(SmallPanelsTest, TheLoadingPanelCoversAResetFromItsStartToItsEnd) {
    Start();
    auto* loading = Panel<LoadingPanel>();
    ASSERT_NE(loading, nullptr);
    // Left empty until the task inside the reset has run, so comparing it with true fails both
    // when the panel was hidden and when the task did not run at all.
    std::optional<bool> visibleMeanwhile;
    Strings openMeanwhile;
    // This task runs in the middle of the reset and looks at the panel from there. It writes to
    // the test's locals by reference, which is sound because Await finishes the reset before they
    // go out of scope.
    auto reset = Engine::GetService<StateManager>()->ResetStateAsync({[&]() -> pf::Task<void> {
        visibleMeanwhile = loading->IsVisible();
        openMeanwhile = Open();
        co_return;
    }});
    Await(std::move(reset));
    EXPECT_EQ(visibleMeanwhile, true);
    EXPECT_TRUE(openMeanwhile.empty());
    EXPECT_FALSE(loading->IsVisible());
    EXPECT_EQ(Open(), AllSamplers());
}

// Needs no story engine, just the icon on an object. At 100 degrees a second, half a round takes
// 180 / 100 = 1.8 s: nine frames of 0.1 s reach 90 degrees and nine more reach 0.
TEST_F(SmallPanelsTest, TheLoadingIconTurnsFromHalfARoundToNoneThenRestsTwoSeconds) {
    pf::SceneObject* object = pf::SceneObject::Create("Icon");
    auto* icon = object->AddComponent<LoadingIcon>();
    engine.Step(0.1f); // started: half a round
    EXPECT_FLOAT_EQ(icon->Angle(), 180.f);
    Frames(9);
    EXPECT_NEAR(icon->Angle(), 90.f, 0.01f) << "100 degrees a second in game time";
    // The absolute value accepts a turn in either direction.
    EXPECT_NEAR(std::fabs(object->transform()->LocalEulerAngles().z), 90.f, 0.1f);
    Frames(9);
    EXPECT_FLOAT_EQ(icon->Angle(), 0.f) << "the turn takes 1.8 s";
    // 1.9 s into the two-second rest the angle is still 0. Two more frames make 2.1 s, so a new
    // turn has begun near 180 degrees.
    Frames(19);
    EXPECT_FLOAT_EQ(icon->Angle(), 0.f) << "resting";
    Frames(2);
    EXPECT_GT(icon->Angle(), 160.f) << "the next turn after 2 s";
}

// --- the movie frame ---

TEST_F(SmallPanelsTest, TheMovieFrameFadesInOnPlayShowsThePictureAndFadesOutOnStop) {
    Start();
    auto* frame = Panel<MovieUI>();
    auto* movies = Engine::GetService<MoviePlayer>();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(movies->FadeTexture(), nullptr);

    // The events are raised by hand, so the frame is tested without a movie being played. Until a
    // picture arrives, both images show the fade texture.
    movies->OnMoviePlay.Raise();
    EXPECT_TRUE(frame->IsVisible());
    EXPECT_EQ(frame->movieImage->texture(), movies->FadeTexture());
    EXPECT_EQ(frame->fadeImage->texture(), movies->FadeTexture());
    EXPECT_TRUE(Open().empty());
    // Rounds up to whole frames of 0.1 s and adds two to spare; a duration of 1 s, for example,
    // gives 12 frames.
    Frames(static_cast<int>(std::ceil(movies->FadeDuration() / 0.1f)) + 2);
    EXPECT_FLOAT_EQ(frame->CurrentOpacity(), 1.f) << "faded in over the movie's fade duration";

    pf::Texture2D* picture = pf::Texture2D::Create(64, 36);
    movies->OnMovieTextureReady.Raise(picture);
    // The picture replaces the texture of the movie image alone. The fade image keeps its own,
    // since it is what the fade is drawn with.
    EXPECT_EQ(frame->movieImage->texture(), picture);
    EXPECT_EQ(frame->fadeImage->texture(), movies->FadeTexture());

    movies->OnMovieStop.Raise();
    EXPECT_FALSE(frame->IsVisible());
    // Stopping puts the fade texture back, so the frame no longer refers to the picture when the
    // test destroys it below.
    EXPECT_EQ(frame->movieImage->texture(), movies->FadeTexture());
    EXPECT_EQ(Open(), AllSamplers());
    pf::DestroyImmediate(picture);
}

// --- a custom panel ---

class SmallPanelsCustomTest : public SmallPanelsTest {
protected:
    void SetUp() override {
        // The base fixture goes first because it clears the tables. The template and the
        // configuration that names it are then registered before Start, when the UI manager makes
        // the custom panels.
        SmallPanelsTest::SetUp();
        pf::RegisterTemplate(
            "UI/QuestLog",
            [](pf::SceneObject& root) {
                root.AddComponent<pf::canvas::Canvas>();
                root.AddComponent<pf::canvas::CanvasGroup>();
                root.AddComponent<BlockingCustomPanel>()->isVisibleOnCreate = false;
            },
            pf::TemplateRoot::UI);
        pf::Resources::Register("Kestrova/Configuration/UIConfiguration",
                                pf::TextAsset::Create("UIConfiguration", R"({"CustomUI": ["UI/QuestLog"]})"));
        Start();
        custom = Panel<BlockingCustomPanel>();
        // A fatal failure in SetUp keeps the test body from running, so the tests below can use
        // custom without checking it.
        ASSERT_NE(custom, nullptr);
    }
    BlockingCustomPanel* custom = nullptr;
};

TEST_F(SmallPanelsCustomTest, AGameSavedWithThePanelShownShowsItAgainAfterTheLoadHidItFirst) {
    auto* states = Engine::GetService<StateManager>();
    std::optional<bool> visibleAtLoadStart;
    states->OnLoadStarted.Add([&] { visibleAtLoadStart = custom->IsVisible(); });
    custom->SetIsVisible(true);
    EXPECT_TRUE(Open().empty()) << "it asked to block the story's input";
    ASSERT_NE(Await(states->SaveGameAsync("GameSave001")), nullptr);
    // The panel is hidden again before loading, so its being visible afterwards can come only from
    // the saved game.
    custom->SetIsVisible(false);
    ASSERT_NE(Await(states->LoadGameAsync("GameSave001")), nullptr);
    EXPECT_TRUE(custom->IsVisible());
    EXPECT_FLOAT_EQ(custom->CurrentOpacity(), 1.f) << "at once, without a fade";

    // Saved hidden: the load hides it and keeps it hidden.
    custom->SetIsVisible(false);
    ASSERT_NE(Await(states->SaveGameAsync("GameSave002")), nullptr);
    // The opposite state to the saved one, for the same reason: the load itself has to hide the
    // panel.
    custom->SetIsVisible(true);
    ASSERT_NE(Await(states->LoadGameAsync("GameSave002")), nullptr);
    EXPECT_FALSE(custom->IsVisible());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Raises the load-finished event directly with a state map made by hand, so no slot file is
// involved. First the map has no record for custom panels, then it has one that cannot be read.
TEST_F(SmallPanelsCustomTest, ALoadWithoutTheRecordOrWithABrokenOneLeavesTheVisibility) {
    auto* states = Engine::GetService<StateManager>();
    custom->SetIsVisible(true);
    GameSaveLoadArgs args{"GameSave003", false, std::make_shared<GameStateMap>()};
    states->OnGameLoadFinished.Raise(args);
    EXPECT_TRUE(custom->IsVisible());

    // The record is stored under the state type's full name. Its IsVisible is a text where a
    // boolean is expected, so reading it fails and the visibility stays as it was.
    args.StateMap->Set(std::string(CustomUI::GameState::FullTypeName), R"({"IsVisible": "sometimes"})");
    states->OnGameLoadFinished.Raise(args);
    EXPECT_TRUE(custom->IsVisible());
    // Exactly one error: the broken record is reported, while the missing record before it was not
    // treated as an error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("custom UI"), std::string::npos) << errors.front();
}

// --- the variable input ---

TEST_F(SmallPanelsTest, TheVariableInputSubmitsOnlyANonBlankTextIntoTheVariable) {
    Start();
    auto* input = Panel<VariableInputPanel>();
    ASSERT_NE(input, nullptr);
    // A summary made of blanks counts as none, so its text object is switched off. The next Show,
    // with real text, must switch it on again.
    input->Show("heroName", "  ", false);
    EXPECT_TRUE(input->IsVisible());
    EXPECT_FALSE(input->summaryText->gameObject()->ActiveSelf()) << "a blank summary is not shown";
    input->Hide();
    input->Show("heroName", "What is your name?", false);
    EXPECT_TRUE(input->summaryText->gameObject()->ActiveSelf());
    EXPECT_EQ(input->summaryText->text(), "What is your name?");

    pf::canvas::Button* submit = input->submitButton.Get();
    EXPECT_FALSE(submit->interactable());
    input->inputField->SetText(" \t");
    EXPECT_FALSE(submit->interactable());
    // Raising the event bypasses the button's interactable flag. The handler has to test the text
    // itself, so blanks neither create the variable nor close the panel.
    submit->onClick().Raise(); // whatever reaches the handler
    Frames(1);
    auto* variables = Engine::GetService<CustomVariableManager>();
    EXPECT_FALSE(variables->VariableExists("heroName"));
    EXPECT_TRUE(input->IsVisible());

    input->inputField->SetText("A");
    EXPECT_TRUE(submit->interactable()) << "from the first non-blank character";
    input->inputField->SetText("Ayla");
    // A proper press with a non-blank text stores it under the name given to Show and hides the
    // panel.
    submit->Press();
    Frames(1);
    EXPECT_EQ(variables->GetVariableValue("heroName"), "Ayla");
    EXPECT_FALSE(input->IsVisible());
}

// Covers the full round: the command asks and stops the player, the script stands still, and the
// submit stores the answer and resumes at the line after the question.
TEST_F(SmallPanelsTest, ASubmitThatPlaysOnContinuesTheScriptAfterTheQuestionOnce) {
    Start();
    auto* player = Engine::GetService<ScriptPlayer>();
    player->Play(std::make_shared<Script>("Ask", "@mark one\n@mark ask\n@mark three\n"));
    // Waits for one and ask. The lambda captures nothing because marks lives at namespace level.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [] { return marks.size() == 2; }));
    auto* input = Panel<VariableInputPanel>();
    ASSERT_TRUE(input->IsVisible());
    Frames(3);
    EXPECT_EQ(marks, (Strings{"one", "ask"})) << "the script waits for the answer";

    input->inputField->SetText("Ayla");
    input->submitButton->Press();
    input->submitButton->Press(); // a second click while it moves on
    // Waits for three or more, so a line played twice would still end the wait and then fail the
    // exact comparison below, where three may appear just once despite the two presses.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [] { return marks.size() >= 3; }));
    Frames(3);
    EXPECT_EQ(marks, (Strings{"one", "ask", "three"}));
    EXPECT_EQ(Engine::GetService<CustomVariableManager>()->GetVariableValue("heroName"), "Ayla");
    EXPECT_FALSE(input->IsVisible());
}

} // namespace Kestrova::smallpanelstest
