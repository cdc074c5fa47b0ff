// The story's choice handler as the story configuration makes it: the
// game's cards on "UI_ButtonList" with their summaries by key, what a pick
// runs, two taps in one frame, missing templates, removing choices, and
// choices kept over a save (the restored ones checked as the engine checks
// every handler's).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/engine/state/StateManager.h"
#include "story/commands/mode/KestoChoiceHandler.h"
#include "tests/story_commands/StoryDialogueStage.h"

namespace storydialogue_test {

using ZovuzaPass::Story::KestoChoiceHandler;
using ZovuzaPass::Story::KestoChoiceHandlerButton;

// Line indexes: 0-2 the choices, 3 the stop.
constexpr const char* kChoices = R"(@choice "Story/Choice/Stairs" goto:.Stairs set:descent=1
@choice "Story/Choice/Rope" set:descent=2
@choice "Story/Choice/Unknown" button:UI_ChoiceHandlerButton_Gold goto:.Gold
@stop
@set after=1
@stop
# Stairs
@set stairs=descent
@stop
# Gold
@set gold=1
@stop
)";

// Plays a short script up to its choices, presses cards as a player would, and reads the outcome
// from script variables, the handler and the logged errors. Start brings the engine up with the
// script, PlayToTheChoices runs it to the stop, and Pick presses a card and lets frames pass.
// Handler, Buttons and Summaries look the live objects up anew at each call, since cards come and
// go as the story moves. Templates listed in `missing` must be set before Start.
class StoryChoiceTest : public StoryDialogueStage {
protected:
    // Two of the three summary keys get a text. `Story/Choice/Unknown` is left out on purpose, for
    // the test of an unknown key.
    void SetUp() override {
        StoryDialogueStage::SetUp();
        LocalizationDB::localData.Set("Story/Choice/Stairs", "Take the stairs");
        LocalizationDB::localData.Set("Story/Choice/Rope", "Climb down the rope");
        // A custom card of the game's, named as the choice line names it.
        pf::RegisterTemplate(
            "ZovuzaStory/UI_ChoiceHandlerButton_Gold",
            [](pf::SceneObject& root) {
                // The images get no sprite here, so a sprite found on this card later was put
                // there by the handler's side. The card component is added last, when the images,
                // the button and the text are in place.
                root.AddComponent<pf::canvas::Image>();
                root.AddComponent<pf::canvas::Button>();
                for (const char* name : {"Background", "Foreground"})
                    pf::CreateChild(root, name, pf::TemplateRoot::UI)->AddComponent<pf::canvas::Image>();
                pf::CreateChild(root, "Text", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
                root.AddComponent<KestoChoiceHandlerButton>();
            },
            pf::TemplateRoot::UI);
    }
    // Dereferences the service unchecked, so it can be used only after Start.
    static Kestrova::ChoiceHandlerManager& Handlers() {
        return *Kestrova::Engine::GetService<Kestrova::ChoiceHandlerManager>();
    }
    // Null until the handler has been made, which lets a test poll it while the story is still
    // loading. The actor is called `ButtonList`, while the object of its panel is `UI_ButtonList`.
    static KestoChoiceHandler* Handler() {
        return Handlers().ActorExists("ButtonList") ? dynamic_cast<KestoChoiceHandler*>(Handlers().GetActor("ButtonList"))
                                                    : nullptr;
    }
    // An empty list stands for no handler, no panel or no cards, so callers that wait for cards
    // need no null checks.
    static std::vector<Kestrova::ChoiceHandlerButton*> Buttons() {
        KestoChoiceHandler* handler = Handler();
        return handler && handler->HandlerPanel() ? handler->HandlerPanel()->ChoiceButtons()
                                                  : std::vector<Kestrova::ChoiceHandlerButton*>{};
    }
    // The texts come in the order of the cards, the same order that Pick counts in.
    static Strings Summaries() {
        Strings shown;
        for (Kestrova::ChoiceHandlerButton* button : Buttons()) shown.push_back(button->SummaryText()->text());
        return shown;
    }
    // Cards in view are not enough: the player must also have reached the stop, so that a pick
    // starts from a story at rest. The count is lower when a card can't be made.
    void PlayToTheChoices(std::size_t count = 3) {
        Play("Main");
        ASSERT_TRUE(Until([&] { return Buttons().size() == count && !Player().IsPlaying(); }));
    }
    // `at` throws for a card that isn't there instead of reading past the list. The frames after
    // the press let the pick take effect.
    void Pick(std::size_t index) {
        Buttons().at(index)->UIComponent()->Press();
        Frames(3);
    }
};

TEST_F(StoryChoiceTest, TheChoicesStandOnTheGamesCardsWithTheirSummariesByKey) {
    Start({{"Main", kChoices}});
    PlayToTheChoices();
    KestoChoiceHandler* handler = Handler();
    ASSERT_NE(handler, nullptr) << "the story's configuration names the game's handler";
    ASSERT_NE(handler->Panel(), nullptr);
    EXPECT_EQ(handler->Panel()->gameObject()->Name(), "UI_ButtonList");
    EXPECT_TRUE(handler->IsVisible());
    // The third key has no text, so its card shows an empty summary rather than the key.
    EXPECT_EQ(Summaries(), (Strings{"Take the stairs", "Climb down the rope", ""})) << "an unknown key shows nothing";
    // Lines without `button:` get the stock card; the third gets the template it names.
    const Strings names{"UI_ChoiceHandlerButton", "UI_ChoiceHandlerButton", "UI_ChoiceHandlerButton_Gold"};
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        auto* card = dynamic_cast<KestoChoiceHandlerButton*>(buttons[i]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->gameObject()->Name(), names[i]);
        EXPECT_EQ(card->transform()->parent()->gameObject()->Name(), "ContentPanel");
        // The custom card must show the same sliced background as the stock ones, although its
        // template sets no sprite.
        for (pf::canvas::Image* image : {card->ForeGround(), card->BackGround()}) {
            ASSERT_NE(image, nullptr);
            ASSERT_NE(image->sprite(), nullptr);
            EXPECT_EQ(image->sprite()->Name(), "Vote_Mid_Card_Background");
            EXPECT_EQ(image->type(), pf::canvas::Image::Type::Sliced);
        }
    }
    EXPECT_TRUE(Shows("\"Take the stairs\"")) << pf::HeadlessView::Render();
    EXPECT_TRUE(Shows("\"Climb down the rope\""));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A pick first runs the `set` of its line. With a `goto` the story then jumps: pick 0 sets descent
// to 1, and the label copies it into stairs. Without one it goes on after the stop: pick 1 sets
// descent to 2 and then after to 1. A value of "-" is a variable that isn't set.
TEST_F(StoryChoiceTest, APickSetsItsVariableThenJumpsOrPlaysOnAfterTheStop) {
    Start({{"Main", kChoices}});
    struct Case {
        const char* what;
        std::size_t pick;
        const char* last;
        std::vector<std::pair<const char*, const char*>> values;
    };
    const std::vector<Case> cases = {
        {"set, then the jump", 0, "stairs", {{"descent", "1"}, {"stairs", "1"}, {"after", "-"}}},
        {"set, no jump: on after the stop", 1, "after", {{"descent", "2"}, {"stairs", "-"}, {"gold", "-"}}},
        {"a custom card's jump", 2, "gold", {{"descent", "-"}, {"after", "-"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Plays the script from the start for every row. The second row expects stairs unset
        // although the first has set it, so a new play must also begin with clean variables.
        PlayToTheChoices();
        Pick(c.pick);
        // Waits for the last variable of the row's path, because the player is already stopped at
        // the choices and "not playing" alone would be true before the pick has run.
        ASSERT_TRUE(Until([&] { return Value(c.last) != "-" && !Player().IsPlaying(); }));
        Frames(2);
        for (const auto& [name, value] : c.values) EXPECT_EQ(Value(name), value) << name;
        EXPECT_TRUE(Buttons().empty());
        EXPECT_FALSE(Handler()->IsVisible());
        EXPECT_FALSE(Handler()->IsHandlerActive());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StoryChoiceTest, TwoTapsInOneFramePickOnlyTheFirst) {
    Start({{"Main", kChoices}});
    PlayToTheChoices();
    // The list is taken before the first press, since a pick removes the cards. Both presses come
    // with no frame between them.
    const auto buttons = Buttons();
    buttons[1]->UIComponent()->Press();
    buttons[0]->UIComponent()->Press();
    ASSERT_TRUE(Until([&] { return Value("after") == "1" && !Player().IsPlaying(); }));
    Frames(3);
    // The second card was pressed first. Had the other tap counted too, descent would be 1 and
    // stairs would be set.
    EXPECT_EQ(Value("descent"), "2");
    EXPECT_EQ(Value("stairs"), "-");
}

TEST_F(StoryChoiceTest, AMissingCardTemplateLeavesThatChoiceWithoutAButtonAndTheOthersShow) {
    missing = {"UI_ChoiceHandlerButton_Gold"};
    Start({{"Main", kChoices}});
    // Two cards, not three: waiting for the usual count would never end well here.
    PlayToTheChoices(2);
    EXPECT_EQ(Summaries(), (Strings{"Take the stairs", "Climb down the rope"}));
    EXPECT_EQ(Handler()->Choices().size(), 3u) << "the choice itself is still offered";
    EXPECT_TRUE(Logged("choiceTemplate is Null"));
    // The remaining cards still work, jump included.
    Pick(0);
    ASSERT_TRUE(Until([&] { return Value("stairs") == "1"; }));
}

TEST_F(StoryChoiceTest, AMissingButtonListLeavesTheHandlerWithoutAPanel) {
    missing = {"UI_ButtonList"};
    Start({{"Main", kChoices}});
    Play("Main");
    // Without a panel there are no cards to wait for, so the wait is on the handler's own list of
    // choices.
    ASSERT_TRUE(Until([&] { return Handler() && Handler()->Choices().size() == 3 && !Player().IsPlaying(); }));
    EXPECT_EQ(Handler()->HandlerPanel(), nullptr);
    EXPECT_FALSE(Handler()->IsVisible());
    EXPECT_TRUE(Logged("template is Null"));
}

TEST_F(StoryChoiceTest, RemovingOneChoiceKeepsTheOthersAndRemovingTheLastHidesThePanel) {
    Start({{"Main", kChoices}});
    PlayToTheChoices();
    KestoChoiceHandler* handler = Handler();
    // A copy, so the ids can still be read after the handler has dropped the choices.
    const auto choices = handler->Choices();
    handler->RemoveChoice(choices[0]->Id());
    // The cards are compared after two frames, not straight after the removal.
    Frames(2);
    EXPECT_EQ(Summaries(), (Strings{"Climb down the rope", ""}));
    EXPECT_TRUE(handler->IsVisible());
    handler->RemoveChoice(choices[1]->Id());
    handler->RemoveChoice(choices[2]->Id());
    Frames(2);
    EXPECT_TRUE(Buttons().empty());
    EXPECT_TRUE(handler->Choices().empty());
    EXPECT_FALSE(handler->IsVisible());
}

// Saves the offered choices, adds one with a template that is no choice button, plays on until the
// choices are gone, and loads. The three real ones must return and the added one must be dropped
// with an error.
TEST_F(StoryChoiceTest, OfferedChoicesComeBackFromASaveOnTheCardsAndAForeignTemplateIsDropped) {
    Start({{"Main", kChoices}});
    PlayToTheChoices();
    Kestrova::GameStateMap saved;
    Run(Player().SaveServiceStateAsync(saved));
    Run(Handlers().SaveServiceStateAsync(saved));
    // The saved state is nested: the manager's record holds one JSON text per handler, and that
    // text holds the choices. Both layers are opened here and closed again in reverse order below.
    auto record = pf::FromJson<Kestrova::ActorManagerGameState>(*saved.Find(Kestrova::ChoiceHandlerManager::GameStateKey()));
    ASSERT_EQ(record.ActorStateJsonList.size(), 1u);
    Kestrova::ChoiceHandlerState state;
    state.OverwriteFromJson(record.ActorStateJsonList[0]);
    // Copied from the rope choice and given an id of its own, so it differs from a valid one in
    // its summary, template and id while the saved original stays as it was.
    auto foreign = std::make_shared<Kestrova::ChoiceState>(*state.Choices[1]);
    foreign->Summary = "foreign card";
    foreign->ButtonPath = "UI_Backlog";
    foreign->id = "foreign";
    state.Choices.push_back(foreign);
    record.ActorStateJsonList[0] = state.ToJson();
    saved.Set(Kestrova::ChoiceHandlerManager::GameStateKey(), pf::ToJson(record));

    // Picking clears the cards, so whatever shows after the load must come from the saved state.
    Pick(1);
    ASSERT_TRUE(Until([&] { return Value("after") == "1" && !Player().IsPlaying(); }));
    // Emptied so that the comparison at the end sees just what the load logs.
    errors.clear();
    Run(Handlers().LoadServiceStateAsync(saved));
    Frames(2);
    EXPECT_EQ(Summaries(), (Strings{"Take the stairs", "Climb down the rope", ""}));
    EXPECT_EQ(Buttons().back()->gameObject()->Name(), "UI_ChoiceHandlerButton_Gold");
    EXPECT_TRUE(Handler()->IsHandlerActive());
    EXPECT_EQ(errors, (Strings{"Saved choice `foreign card` of choice handler `ButtonList` is dropped: button template "
                               "`UI_Backlog` is not among the choice button templates."}));
}

} // namespace storydialogue_test
