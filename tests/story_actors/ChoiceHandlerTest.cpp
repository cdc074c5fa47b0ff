// The stock choice handlers on the whole engine: buttons per choice with
// their summaries, active handlers, custom and missing button templates,
// what a pick runs (through probe commands under the story commands' table
// names), saved states applied back, and a handler without a template.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/choices/ChoiceHandlerPanel.h"
#include "story/actors/choices/UIChoiceHandler.h"
#include "story/engine/commands/Command.h"
#include "tests/story_actors/BacklogAndChoiceStage.h"

namespace Kestrova::choicehandlertest {

using Strings = std::vector<std::string>;

// The engine makes the probe commands itself from their registered names, so a test has no pointer
// to them; they report through this list instead. Its lines stand in the order the commands ran,
// and SetUp empties it.
Strings journal;

// Stand-ins for the set and goto commands, which live in the story
// commands: each notes what it was asked.
class SetProbe : public Command {
public:
    StringParameter Expression;
    const char* ClassName() const override { return "SetCustomVariable"; }
    pf::Task<void> ExecuteAsync() override {
        journal.push_back("set " + Expression.ValueOr(""));
        co_return;
    }

protected:
    // The base's slots go first and the probe's own follows. The slot points at the member itself,
    // so whoever fills it writes straight into this command.
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Expression", "", &Expression, true});
    }
};

class GotoProbe : public Command {
public:
    StringParameter Path;
    const char* ClassName() const override { return "Goto"; }
    pf::Task<void> ExecuteAsync() override {
        // The path is noted unparsed, as script and label joined by a dot, so the dot stays
        // visible when either side is empty.
        journal.push_back("goto " + Path.ValueOr(""));
        co_return;
    }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override {
        Command::DescribeParameters(out);
        out.push_back({"Path", "", &Path, true});
    }
};

class ChoiceHandlerTest : public choicestage::BacklogAndChoiceStage {
protected:
    // The probes are registered before a test calls Start, so they are in the table by the time a
    // pick looks for its commands. Each test calls Start itself, which lets one of them register
    // button templates first.
    void SetUp() override {
        BacklogAndChoiceStage::SetUp();
        journal.clear();
        CommandTypes::Register<SetProbe>("SetCustomVariable", "set");
        CommandTypes::Register<GotoProbe>("Goto", "goto");
    }
    static ChoiceHandlerManager& Manager() { return *Engine::GetService<ChoiceHandlerManager>(); }
    // Activating is also what creates a handler that does not exist yet. The result is null if the
    // actor is of another type.
    UIChoiceHandler* Activate(const std::string& id) {
        return dynamic_cast<UIChoiceHandler*>(Run(Manager().SetActiveHandlerAsync(id)));
    }
    // The empty button path asks for the handler's default button and no position is given; only
    // the summary, the jump and the set expression vary.
    static std::shared_ptr<ChoiceState> Choice(const std::string& summary, const std::string& gotoScript = {},
                                               const std::string& gotoLabel = {}, const std::string& set = {}) {
        return std::make_shared<ChoiceState>(summary, "", nullptr, std::nullopt, gotoScript, gotoLabel, set);
    }
    // Reads the texts on the buttons, not the summaries in the choices, so it sees translated keys
    // and shows which choices really got a button.
    static Strings Summaries(const UIChoiceHandler& handler) {
        Strings shown;
        for (ChoiceHandlerButton* button : handler.HandlerPanel()->ChoiceButtons())
            shown.push_back(button->SummaryText()->text());
        return shown;
    }
};

TEST_F(ChoiceHandlerTest, EachChoiceIsAButtonWithItsSummaryAndTheLastOneRemovedHidesThePanel) {
    Start();
    LocalizationDB::localData.Set("Story/Choice/Water", "Ask about the water");
    UIChoiceHandler* handler = Activate("ButtonList");
    ASSERT_NE(handler, nullptr);
    ASSERT_NE(handler->HandlerPanel(), nullptr) << (errors.empty() ? std::string() : errors.front());
    EXPECT_EQ(handler->HandlerPanel()->transform()->parent(), handler->Transform());

    // The first summary is a key with an entry in the localisation data and the second has none,
    // so the two cover both ways a summary can be shown.
    auto water = Choice("Story/Choice/Water");
    auto market = Choice("Walk to the market");
    handler->AddChoice(water);
    handler->AddChoice(market);
    Frames(5);
    EXPECT_TRUE(handler->IsVisible());
    EXPECT_EQ(Summaries(*handler), (Strings{"Ask about the water", "Walk to the market"}))
        << "a text key shows its text, any other summary as written";
    EXPECT_EQ(Count("UI_ChoiceHandlerButton: Image (no sprite) | Button interactable normal | ChoiceHandlerButton"), 2)
        << pf::HeadlessView::Render();
    EXPECT_TRUE(Shows("Text: Text \"Ask about the water\""));
    EXPECT_EQ(handler->GetChoice(market->Id()), market);
    EXPECT_EQ(handler->GetChoice("no such id"), nullptr);

    handler->RemoveChoice(water->Id());
    Frames(1);
    EXPECT_EQ(Summaries(*handler), (Strings{"Walk to the market"}));
    EXPECT_TRUE(handler->IsVisible()) << "one choice is left";
    handler->RemoveChoice(market->Id());
    Frames(5);
    EXPECT_TRUE(handler->Choices().empty());
    EXPECT_FALSE(handler->IsVisible());
    EXPECT_FALSE(Shows("UI_ChoiceHandlerButton"));
    // The message after << is evaluated only when the expectation fails, which means that errors
    // has a first line to read.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ChoiceHandlerTest, ActivatingAHandlerBuildsItAndLeavesEveryOtherInactive) {
    Start();
    EXPECT_EQ(Manager().GetActiveHandler(), nullptr);
    // With nothing active the manager falls back to the default handler, creating and activating
    // it, so from here on there is one that the next activation must switch off.
    IChoiceHandlerActor* byDefault = Run(Manager().GetActiveHandlerOrDefaultAsync());
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(byDefault->Id(), "ButtonList");
    EXPECT_TRUE(byDefault->IsHandlerActive());

    EXPECT_FALSE(Manager().ActorExists("ButtonArea"));
    UIChoiceHandler* area = Activate("ButtonArea");
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->IsHandlerActive());
    EXPECT_FALSE(byDefault->IsHandlerActive());
    EXPECT_EQ(Manager().GetActiveHandler(), area);
    EXPECT_EQ(Run(Manager().GetActiveHandlerOrDefaultAsync()), area);
    Manager().DeactivateAllHandlers();
    EXPECT_EQ(Manager().GetActiveHandler(), nullptr);
}

TEST_F(ChoiceHandlerTest, CustomButtonTemplatesArePlacedWhereTheChoiceSaysAndMissingOnesAreSkipped) {
    pf::RegisterTemplate(
        "Kestrova/ChoiceHandlers/Buttons/Round",
        [](pf::SceneObject& root) {
            root.AddComponent<pf::canvas::Button>();
            root.AddComponent<ChoiceHandlerButton>();
            pf::CreateChild(root, "Label", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
        },
        pf::TemplateRoot::UI);
    // This template can be loaded but lacks the ChoiceHandlerButton component, so it fails at a
    // later point than a path with no template and gets its own message.
    pf::RegisterTemplate(
        "Kestrova/ChoiceHandlers/Buttons/Plain", [](pf::SceneObject& root) { root.AddComponent<pf::canvas::Button>(); },
        pf::TemplateRoot::UI);
    Start();
    UIChoiceHandler* handler = Activate("ButtonArea");
    handler->AddChoice(std::make_shared<ChoiceState>("Round one", "Kestrova/ChoiceHandlers/Buttons/Round", nullptr,
                                                     pf::Vector2{30, -20}));
    handler->AddChoice(std::make_shared<ChoiceState>("Lost", "Kestrova/ChoiceHandlers/Buttons/Missing", nullptr));
    handler->AddChoice(std::make_shared<ChoiceState>("Bare", "Kestrova/ChoiceHandlers/Buttons/Plain", nullptr));
    handler->AddChoice(Choice("Default"));
    Frames(2);

    const auto buttons = handler->HandlerPanel()->ChoiceButtons();
    // Four choices give two buttons: the missing template and the one without a choice button fall
    // out, and the others keep the order in which they were added.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->gameObject()->Name(), "Round");
    EXPECT_EQ(buttons[0]->transform()->LocalPosition(), (pf::Vector3{30, -20, 0}));
    EXPECT_EQ(buttons[0]->SummaryText()->text(), "Round one");
    EXPECT_EQ(buttons[1]->gameObject()->Name(), "UI_ChoiceHandlerButton");
    EXPECT_EQ(buttons[1]->SummaryText()->text(), "Default");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Choice `Lost` is not shown: failed to load `Kestrova/ChoiceHandlers/Buttons/Missing` choice "
                         "button template.");
    EXPECT_EQ(errors[1], "Choice `Bare` is not shown: template `Kestrova/ChoiceHandlers/Buttons/Plain` carries no "
                         "choice button.");
    EXPECT_FALSE(Shows("Plain")) << "nothing of a template without a choice button stays";
    EXPECT_EQ(handler->Choices().size(), 4u) << "the choices stay offered, as the script gave them";
}

TEST_F(ChoiceHandlerTest, APickRunsTheSetExpressionFirstThenTheJumpAndClearsTheHandler) {
    Start();
    struct Case {
        const char* what;
        std::shared_ptr<ChoiceState> choice;
        Strings ran;
    };
    // The goto path is script, dot, label: "Harbor" and "Market" give "Harbor.Market", an empty
    // script gives ".Water", and an empty label gives "Harbor." with its dot kept. In the last
    // case the script is empty and the label a single space, which counts as blank, so no goto
    // runs at all.
    const std::vector<Case> cases = {
        {"set and goto", Choice("Both", "Harbor", "Market", "x=1; g_seen=true"),
         {"set x=1; g_seen=true", "goto Harbor.Market"}},
        {"label only jumps within the played script", Choice("Label", "", "Water"), {"goto .Water"}},
        {"script only plays it from its start", Choice("Script", "Harbor"), {"goto Harbor."}},
        {"a set alone, then the script plays on", Choice("Set", "", " ", "y=2"), {"set y=2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        // Every pick leaves the handler inactive, so each round has to activate it again.
        UIChoiceHandler* handler = Activate("ButtonList");
        // The test keeps its own hold on the undo data, because the pick drops the choice from the
        // handler and the data is read only afterwards.
        auto undo = std::make_shared<ChoiceUndoData>();
        c.choice->UndoData = undo;
        handler->AddChoice(c.choice);
        // A second, unpicked choice shows that a pick clears all of them and not only its own.
        handler->AddChoice(Choice("Other"));
        Frames(1);
        handler->HandlerPanel()->ChoiceButtons().front()->UIComponent()->Press();
        Frames(3);
        EXPECT_EQ(journal, c.ran);
        EXPECT_FALSE(handler->IsHandlerActive());
        EXPECT_TRUE(handler->Choices().empty());
        EXPECT_TRUE(handler->HandlerPanel()->ChoiceButtons().empty());
        // Both sides are truth values, so the check works both ways: the first and last cases must
        // leave a set action, the two cases that only jump must leave none.
        EXPECT_EQ(undo->SetAction != nullptr, !c.choice->SetExpression.empty())
            << "the pick's set command is kept for the rewind";
    }
}

TEST_F(ChoiceHandlerTest, TwoTapsInOneFrameCarryOutOnlyTheFirst) {
    Start();
    UIChoiceHandler* handler = Activate("ButtonList");
    handler->AddChoice(Choice("First", "", "One"));
    handler->AddChoice(Choice("Second", "", "Two"));
    Frames(1);
    const auto buttons = handler->HandlerPanel()->ChoiceButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // No frame passes between the presses, so the second button is still there to be pressed after
    // the first pick was taken.
    buttons[0]->UIComponent()->Press();
    buttons[1]->UIComponent()->Press();
    Frames(3);
    EXPECT_EQ(journal, (Strings{"goto .One"}));

    // A handler that is not the active one takes no pick.
    handler->AddChoice(Choice("Late", "", "Three"));
    Manager().DeactivateAllHandlers();
    Frames(1);
    // The first pick emptied the list, so front() is the late choice. HandleChoice is called
    // directly, which shows that the refusal lies in the handler and not in a hidden button.
    Run(handler->HandleChoice(handler->Choices().front()));
    EXPECT_EQ(journal, (Strings{"goto .One"}));
}

TEST_F(ChoiceHandlerTest, ASavedStateReplacesTheChoicesAndItsChoicesShowEvenWhenInactive) {
    Start();
    UIChoiceHandler* handler = Activate("ButtonList");
    auto kept = Choice("Kept");
    handler->AddChoice(kept);
    handler->AddChoice(Choice("Dropped"));

    ChoiceHandlerState state;
    // The snapshot shares the handler's choice records rather than copying them, which is what
    // lets the check further down find the very same record for Kept.
    state.OverwriteFromActor(*handler);
    EXPECT_TRUE(state.IsHandlerActive);
    ASSERT_EQ(state.Choices.size(), 2u);
    state.Choices.erase(state.Choices.begin() + 1);
    state.Choices.push_back(Choice("New"));
    state.IsHandlerActive = false;
    state.ApplyToActor(*handler);
    Frames(5);
    EXPECT_EQ(handler->Choices().front(), kept) << "the same record stays";
    EXPECT_EQ(Summaries(*handler), (Strings{"Kept", "New"}));
    EXPECT_FALSE(handler->IsHandlerActive());
    EXPECT_TRUE(handler->IsVisible()) << "adding the choices shows the panel";

    // Read back from text, every record is new: all buttons are made anew.
    ChoiceHandlerState loaded;
    loaded.OverwriteFromJson(state.ToJson());
    ASSERT_EQ(loaded.Choices.size(), 2u);
    EXPECT_EQ(loaded.Choices[0]->Id(), kept->Id());
    EXPECT_EQ(loaded.Choices[0]->UndoData, nullptr) << "the undo link is not saved";
    EXPECT_EQ(state.ToJson().find("UndoData"), std::string::npos);
    loaded.ApplyToActor(*handler);
    Frames(2);
    // Pointers are compared here: the id is the same as before, yet the record is another object.
    EXPECT_NE(handler->Choices().front(), kept);
    EXPECT_EQ(Summaries(*handler), (Strings{"Kept", "New"}));
}

TEST_F(ChoiceHandlerTest, AHandlerWithoutATemplateKeepsItsChoicesAndSaysWhyItShowsNone) {
    Start();
    UIChoiceHandler* handler = Activate("Nowhere");
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->HandlerPanel(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "Failed to load `Nowhere` choice handler resource object. Make sure the handler is correctly "
                         "configured.");
    // Emptied so that the next comparison proves the missing panel is reported once for two
    // choices, not once per choice.
    errors.clear();
    handler->AddChoice(Choice("One"));
    handler->AddChoice(Choice("Two"));
    EXPECT_EQ(errors, (Strings{"Choice handler `Nowhere` has no panel: its choices cannot be shown."}));
    EXPECT_EQ(handler->Choices().size(), 2u);
    EXPECT_FALSE(handler->IsVisible());
    handler->RemoveChoice(handler->Choices().front()->Id());
    EXPECT_EQ(handler->Choices().size(), 1u);
    EXPECT_THROW(Run(handler->ChangeAppearanceAsync("x", 0)), pf::NotSupportedException);
}

} // namespace Kestrova::choicehandlertest
