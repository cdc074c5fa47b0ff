// The stock backlog panel on the whole engine: entries added and extended
// with their authors' names, voices found and replayed in order, the input
// it blocks while shown, the close button and the "ShowBacklog" input, and
// the backlog emptied when a load starts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Text.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/state/StateManager.h"
#include "tests/story_actors/BacklogAndChoiceStage.h"

namespace Kestrova::backlogtest {

using Strings = std::vector<std::string>;

// Adds voices and short ways to the panel on top of the shared stage. Backlog and Texts need a
// started engine, and WithVoices goes before Start.
class BacklogTest : public choicestage::BacklogAndChoiceStage {
protected:
    // Two voices of half a second among the built-in resources.
    void WithVoices() {
        std::vector<std::string> paths;
        for (const std::string path : {"Voice/One", "Voice/Two"}) {
            // 500 samples at 1000 a second make the half second. The path is copied into the
            // factory, which outlives the loop.
            pf::Resources::Register<pf::AudioClip>(
                path, [path] { return pf::AudioClip::Create(path, 500, 1, 1000, false); });
            paths.push_back(path);
        }
        pf::Resources::Register(ProjectResources::ResourcePath, pf::NewAsset<ProjectResources>(paths));
    }
    static BacklogPanel& Backlog() {
        // The manager is asked for the interface, and the cast reaches the stock panel behind it,
        // whose fields the tests read.
        auto* panel = dynamic_cast<BacklogPanel*>(Engine::GetService<UIManager>()->GetUI<IBacklogUI>());
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Lists the entries from oldest to newest, the order in which Messages returns them.
    static Strings Texts() {
        Strings texts;
        for (BacklogMessage* entry : Backlog().Messages()) texts.push_back(entry->messageText->text());
        return texts;
    }
};

TEST_F(BacklogTest, PrintsWithAResetAddEntriesAndOneWithoutExtendsTheNewest) {
    // Gives the id "Pilot" the display name "Ilse". It has to be registered before Start, when the
    // configuration is taken up.
    Configure("CharactersConfiguration", R"({"Metadata": {"ids": ["Pilot"], "metas": [{"DisplayName": "Ilse"}]}})");
    Start();
    BacklogPanel& backlog = Backlog();
    EXPECT_FALSE(backlog.IsVisible());
    backlog.AppendMessage("dropped", "");
    EXPECT_EQ(backlog.LastMessage(), nullptr) << "nothing to extend";

    // The second line gets an empty author, which is entries[1] in the checks below.
    for (int i = 1; i <= 5; ++i) backlog.AddMessage("Line " + std::to_string(i) + ".", i == 2 ? "" : "Pilot", "");
    backlog.AddMessage("The tide turns.", "Harbormaster", "");
    // Extends the sixth entry instead of adding a seventh.
    backlog.AppendMessage(" Slowly.", "");
    EXPECT_EQ(Texts(), (Strings{"Line 1.", "Line 2.", "Line 3.", "Line 4.", "Line 5.", "The tide turns. Slowly."}));
    const auto entries = backlog.Messages();
    EXPECT_EQ(entries[0]->actorNameText->text(), "Ilse") << "the character's display name";
    EXPECT_FALSE(entries[1]->actorNameText->gameObject()->ActiveSelf()) << "no author: the name is hidden";
    EXPECT_EQ(entries[5]->actorNameText->text(), "Harbormaster") << "no display name: the id";
    EXPECT_EQ(backlog.LastMessage(), entries[5]);

    backlog.Show();
    Frames(5);
    EXPECT_TRUE(Shows("Backlog: Canvas | CanvasGroup alpha 1 | BacklogPanel visible")) << pf::HeadlessView::Render();
    EXPECT_TRUE(Shows("ActorName: Text \"Ilse\""));
    EXPECT_TRUE(Shows("Message: Text \"The tide turns. Slowly.\""));
    EXPECT_EQ(Count("BacklogMessage: VerticalLayoutGroup | ContentSizeFitter | BacklogMessage visible"), 6);

    backlog.Clear();
    // The entries' objects are looked for in the view only after a frame, as their removal may
    // take until then.
    Frames(1);
    EXPECT_TRUE(backlog.Messages().empty());
    EXPECT_FALSE(Shows("Message: Text"));
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(BacklogTest, VoicesOfOneEntryReplayInOrderAndTheButtonWaitsForTheEnd) {
    WithVoices();
    Start();
    BacklogPanel& backlog = Backlog();
    backlog.AddMessage("Nobody knows.", "Pilot", "");
    backlog.AddMessage("Don't touch it.", "Pilot", "One");
    backlog.AppendMessage(" I mean it.", "Two");
    backlog.AppendMessage(" Really.", "Missing");
    // Frames pass before the names are read, since a voice is first looked up and then listed.
    Frames(5);
    const auto entries = backlog.Messages();
    EXPECT_TRUE(entries[0]->VoiceClipNames().empty());
    EXPECT_FALSE(entries[0]->playVoiceButton->gameObject()->ActiveSelf()) << "an entry without voices has no replay";
    EXPECT_EQ(entries[1]->VoiceClipNames(), (Strings{"One", "Two"})) << "a voice that is not there is left out";
    pf::canvas::Button* replay = entries[1]->playVoiceButton.Get();
    ASSERT_TRUE(replay->gameObject()->ActiveSelf());

    backlog.Show();
    Frames(5);
    AudioManager& audio = *Engine::GetService<AudioManager>();
    replay->Press();
    Strings heard;
    // Thirty frames are three seconds, three times the length of the two voices together.
    for (int i = 0; i < 30; ++i) {
        for (const std::string name : {"One", "Two"})
            if (audio.IsVoicePlaying(name) && (heard.empty() || heard.back() != name)) heard.push_back(name);
        // One frame after the press the button is already disabled, and pressing it anyway must
        // not disturb the order heard.
        if (i == 1) {
            EXPECT_FALSE(replay->interactable()) << "no second replay while one plays";
            replay->Press();
        }
        Frames(1);
    }
    EXPECT_EQ(heard, (Strings{"One", "Two"}));
    // Waits up to ten more seconds, but stops at the first frame in which the button can be used
    // again.
    for (int i = 0; i < 100 && !replay->interactable(); ++i) Frames(1);
    EXPECT_FALSE(audio.IsVoicePlaying("Two"));
    EXPECT_TRUE(replay->interactable()) << "the button comes back once the sequence has ended";
}

namespace {
// The rect's bottom and top edges in world space.
std::pair<float, float> BacklogEdges(const pf::RectTransform& rect) {
    pf::Vector3 corners[4];
    // The first corner is at the bottom and the second at the top of the same side, so their
    // heights are the two edges.
    rect.GetWorldCorners(corners);
    return {corners[0].y, corners[1].y};
}
} // namespace

// Entries hang one below the other from the list's top, the list as tall as
// they are: a longer line moves what lies below it.
TEST_F(BacklogTest, EntriesStackTopDownAndTheListIsAsTallAsThey) {
    Start();
    BacklogPanel& backlog = Backlog();
    for (int i = 1; i <= 4; ++i) backlog.AddMessage("Line " + std::to_string(i) + ".", "Pilot", "");
    // Walks down the list with the edge where the next entry should begin. With the list's top at
    // 100 and entries from 100 to 80 and from 80 to 60, the edge ends at 60, and the list's own
    // bottom must be there too. An entry without height fails, since its bottom has to lie below
    // its top.
    const auto stacked = [&] {
        float top = BacklogEdges(*backlog.messagesContainer).second;
        for (BacklogMessage* entry : backlog.Messages()) {
            const auto [bottom, entryTop] = BacklogEdges(*entry->RectTransform());
            if (std::abs(entryTop - top) > 0.01f || !(bottom < entryTop)) return false;
            top = bottom;
        }
        return std::abs(BacklogEdges(*backlog.messagesContainer).first - top) < 0.01f;
    };
    const auto height = [](BacklogMessage* entry) { return entry->RectTransform()->GetRect().height; };
    Frames(1);
    EXPECT_TRUE(stacked());

    // Index 3 is the newest of the four entries, the one that AppendMessage extends.
    const float before = height(backlog.Messages()[3]);
    // 400 letters without a space are wider than the list, so they have to wrap inside the word.
    backlog.AppendMessage(std::string(400, 'x'), "");
    Frames(1);
    EXPECT_GT(height(backlog.Messages()[3]), before) << "the longer line wraps";
    EXPECT_TRUE(stacked());
    // An older entry changed by hand is laid out and placed again too.
    BacklogMessage* second = backlog.Messages()[1];
    const float shorter = height(second);
    // Set on the text itself, past the panel, so the layout has to notice the change without being
    // told by AddMessage or AppendMessage.
    second->messageText->SetText(std::string(400, 'y'));
    Frames(2);
    EXPECT_GT(height(second), shorter);
    EXPECT_TRUE(stacked());
    backlog.Clear();
    Frames(1);
    // An empty list shrinks to nothing instead of keeping its last height.
    EXPECT_NEAR(backlog.messagesContainer->GetRect().height, 0.f, 0.01f);
}

// However it is opened, the backlog shows its newest entry, even when it was
// left scrolled to the oldest.
TEST_F(BacklogTest, ItOpensScrolledToItsNewestEntry) {
    // The lambdas capture nothing and so convert to plain function pointers; the panel reaches
    // them as an argument.
    struct Case {
        const char* how;
        void (*open)(BacklogPanel& backlog);
    };
    const Case cases[] = {
        {"Show", [](BacklogPanel& backlog) { backlog.Show(); }},
        {"SetIsVisible", [](BacklogPanel& backlog) { backlog.SetIsVisible(true); }},
        {"the ShowBacklog input",
         [](BacklogPanel&) {
             // Raises the input's start event directly, in place of a key press.
             Engine::GetService<InputManager>()->GetSampler(InputManager::ShowBacklogName)->OnStart.Raise();
         }},
    };
    Start();
    BacklogPanel& backlog = Backlog();
    // Enough lines to overflow the viewport, so the oldest and the newest entry cannot both be in
    // view.
    for (int i = 1; i <= 80; ++i) backlog.AddMessage("Line " + std::to_string(i) + " of the night watch.", "Pilot", "");
    Frames(2);
    pf::canvas::ScrollRect& scroll = *backlog.scrollRect;
    const pf::RectTransform& viewport = *scroll.viewport();
    // True only when the entire entry lies inside the viewport, with 0.01 of tolerance for
    // rounding; one cut off at an edge does not count.
    const auto shows = [&](BacklogMessage* entry) {
        const auto [bottom, top] = BacklogEdges(*entry->RectTransform());
        const auto [viewBottom, viewTop] = BacklogEdges(viewport);
        return bottom >= viewBottom - 0.01f && top <= viewTop + 0.01f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each way of opening has to start from a hidden panel, or the previous case would have
        // done its work.
        backlog.SetIsVisible(false);
        Frames(1);
        // 1 is the top of the list, with the oldest entry, and 0 the bottom, with the newest.
        scroll.SetVerticalNormalizedPosition(1);
        ASSERT_TRUE(shows(backlog.Messages().front())) << "the list can scroll to its oldest entry";
        ASSERT_FALSE(shows(backlog.LastMessage()));
        c.open(backlog);
        // The panel may need some frames to become visible, lay out its entries and scroll, so the
        // check steps until both conditions hold.
        EXPECT_TRUE(
            dwtest::StepUntilReal(engine, [&] { return backlog.IsVisible() && shows(backlog.LastMessage()); }));
        EXPECT_FALSE(shows(backlog.Messages().front()));
        EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.f, 1e-4f);
    }
}

TEST_F(BacklogTest, WhileShownItBlocksTheStoryInputAndItsButtonOrTheInputShowsAndHidesIt) {
    Start();
    BacklogPanel& backlog = Backlog();
    InputManager& input = *Engine::GetService<InputManager>();
    // Checked before opening, so that the block found later is known to come from the panel.
    EXPECT_FALSE(input.IsBlocked("Continue"));
    input.GetSampler(InputManager::ShowBacklogName)->OnStart.Raise();
    Frames(5);
    EXPECT_TRUE(backlog.IsVisible());
    EXPECT_TRUE(input.IsBlocked("Continue"));
    EXPECT_TRUE(input.IsBlocked("Skip"));
    EXPECT_TRUE(Shows("Label: Text \"CLOSE\""));

    // Found by its object name below the panel, so renaming the button in the template breaks this
    // test.
    pf::SceneObject* close = backlog.transform()->Find("CloseButton")->gameObject();
    close->GetComponent<pf::canvas::Button>()->Press();
    Frames(5);
    EXPECT_FALSE(backlog.IsVisible());
    // Hiding the panel has to lift the block again, or the story could not be continued.
    EXPECT_FALSE(input.IsBlocked("Continue"));
}

TEST_F(BacklogTest, AStartingLoadEmptiesTheBacklog) {
    Start();
    Backlog().AddMessage("Before the reset.", "", "");
    // Resetting the state counts as a starting load, so no saved game is needed here.
    Run(Engine::GetService<StateManager>()->ResetStateAsync());
    Frames(1);
    EXPECT_TRUE(Backlog().Messages().empty());

    // Changing the flag alone is not enough, because the subscription made under the old value is
    // still in place.
    Backlog().clearOnLoading = false;
    // Subscriptions follow the panel's activity: taken again on its next activation.
    Backlog().gameObject()->SetActive(false);
    Backlog().gameObject()->SetActive(true);
    // Added after the panel is active again, so the entry meets only the new subscription.
    Backlog().AddMessage("Kept this time.", "", "");
    Run(Engine::GetService<StateManager>()->ResetStateAsync());
    // The same reset as above now leaves the entry in place.
    EXPECT_EQ(Texts(), (Strings{"Kept this time."}));
}

} // namespace Kestrova::backlogtest
