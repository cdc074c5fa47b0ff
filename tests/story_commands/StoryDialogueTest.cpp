// The story's dialogue boxes, waiting icon and backlog as the story
// configuration makes them: the framed box with its textures, author and
// revealing text, the icon one frame after the request where the layout
// puts it, the printer's tint, the frameless box's two lines, missing
// textures, and the backlog's entries, opening and closing.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Transform.h"
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/printers/RevealableUIText.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/printers/UITextPrinter.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/UIManager.h"
#include "story/commands/mode/KestoCustomBacklog.h"
#include "story/commands/mode/KestoCustomDialogue.h"
#include "tests/story_commands/StoryDialogueStage.h"

namespace storydialogue_test {

using ZovuzaPass::Story::KestoCustomBacklog;
using ZovuzaPass::Story::KestoCustomBacklogMessage;
using ZovuzaPass::Story::KestoCustomDialogue;
using ZovuzaPass::Story::KestoCustomFrameLessDialogue;
using ZovuzaPass::Story::KestoCustomInputIndicator;

// 40 characters long. kMain repeats this text after the speaker's name, so the two have to be
// changed together.
constexpr const char* kLine = "The gate is open and the stairs go down.";
// The part before the colon is the speaker, which the box shows on its name plate and not in the
// text. The commands after the line are reached only once the wait for input is over.
constexpr const char* kMain = "Zividu: The gate is open and the stairs go down.\n@set after=1\n@stop\n";

class StoryDialogueTest : public StoryDialogueStage {
protected:
    static Kestrova::TextPrinterManager& Printers() { return *Kestrova::Engine::GetService<Kestrova::TextPrinterManager>(); }
    // Existence is checked before the actor is asked for, so looking up a printer that hasn't been
    // made yet gives null. A printer of another kind gives null too, through the cast.
    static Kestrova::UITextPrinter* Printer(const std::string& id) {
        return Printers().ActorExists(id) ? dynamic_cast<Kestrova::UITextPrinter*>(Printers().GetActor(id)) : nullptr;
    }
    // Null until the printer exists and its panel is the story's own type, which makes it usable
    // inside a polling condition from the first frame on.
    static KestoCustomDialogue* Dialogue() {
        Kestrova::UITextPrinter* printer = Printer("ZovuzaDialogue");
        return printer ? dynamic_cast<KestoCustomDialogue*>(printer->PrinterPanel()) : nullptr;
    }
    static Kestrova::RevealableUIText* TextOf(Kestrova::RevealableTextPrinterPanel* panel) {
        return panel ? dynamic_cast<Kestrova::RevealableUIText*>(panel->RevealableText()) : nullptr;
    }
    // Empty while the box doesn't exist yet, so "at least 3 characters" can be polled directly
    // after Play without a separate wait for the printer.
    static std::string Revealed() {
        Kestrova::RevealableUIText* text = TextOf(Dialogue());
        return text ? text->RevealedText() : std::string();
    }
    // Asks for the backlog by its interface and then casts to the story's class. If another
    // backlog had been registered for that interface, the cast would give null and the tests'
    // ASSERT_NE would stop there.
    static KestoCustomBacklog* Backlog() {
        auto* ui = Kestrova::Engine::GetService<Kestrova::UIManager>();
        return ui ? dynamic_cast<KestoCustomBacklog*>(ui->GetUI<Kestrova::IBacklogUI>()) : nullptr;
    }
    // A missing image and an image without a texture both read as "(none)".
    static std::string TextureName(const pf::canvas::RawImage* image) {
        return image && image->texture() ? image->texture()->Name() : std::string("(none)");
    }
    void PlayToTheWait() {
        Play("Main");
        // A fatal assertion in a helper leaves only the helper, not the calling test. The tests
        // therefore check the panel for null again before they use it.
        ASSERT_TRUE(Until([&] { return Player().IsWaitingForInput; }));
    }
};

TEST_F(StoryDialogueTest, TheFramedBoxShowsItsTexturesTheAuthorAndTheTextAsFarAsItIsRevealed) {
    Start({{"Main", kMain}});
    Play("Main");
    // Three characters are enough to show that revealing has begun, and leave most of the 40 still
    // to come for the check that the text is partial.
    ASSERT_TRUE(Until([&] { return Revealed().size() >= 3; }));
    const std::string part = Revealed();
    ASSERT_LT(part.size(), std::string(kLine).size()) << "caught while it reveals";
    // rfind with position 0 can match only at the start, so this is a prefix test: "The" gives 0,
    // while text from the middle of the line gives npos.
    EXPECT_EQ(std::string(kLine).rfind(part, 0), 0u);
    // The quotes around the part make the match exact. With "The" revealed, the view must hold
    // "The" closed by a quote, which the full line wouldn't satisfy.
    EXPECT_TRUE(Shows("\"" + part + "\"")) << pf::HeadlessView::Render();

    ASSERT_TRUE(Until([&] { return Player().IsWaitingForInput; }));
    EXPECT_TRUE(Shows(std::string("\"") + kLine + "\""));
    EXPECT_TRUE(Shows("\"Zividu\"")) << "the author on the name plate";
    KestoCustomDialogue* panel = Dialogue();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextureName(panel->namePanel.Get()), "ZovuzaStory_Name_Back");
    EXPECT_EQ(TextureName(panel->textPanel.Get()), "ZovuzaStory_Dialogue_Full");
    auto* icon = dynamic_cast<KestoCustomInputIndicator*>(panel->InputIndicator());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(TextureName(icon->UIComponent()), "ZovuzaStory_Dialogue_Input_Icon");
    EXPECT_EQ(icon->transform()->parent(), TextOf(panel)->transform()) << "made under the revealing text";

    // The story's backlog took the line, the speaker's name in front.
    KestoCustomBacklog* backlog = Backlog();
    ASSERT_NE(backlog, nullptr);
    // Just the spoken line makes an entry; the script's commands add none.
    ASSERT_EQ(backlog->Messages().size(), 1u);
    EXPECT_EQ(backlog->Messages()[0]->messageText->text(), std::string("<color=#5bb8ff>Zividu</color> ") + kLine);
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StoryDialogueTest, TheWaitingIconShowsOneFrameAfterTheRequestWhereTheLayoutPutsIt) {
    Start({{"Main", kMain}});
    PlayToTheWait();
    KestoCustomDialogue* panel = Dialogue();
    ASSERT_NE(panel, nullptr);
    Kestrova::WaitingForInputIndicator* icon = panel->InputIndicator();
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(Until([&] { return icon->IsVisible(); })) << "shown while the story waits";

    // The request alone changes nothing visible. The change is applied in the next step, so the
    // icon is checked once before and once after it.
    panel->SetWaitForInputIndicatorVisible(false);
    EXPECT_TRUE(icon->IsVisible()) << "not before the frame ends";
    engine.Step(0.016f);
    EXPECT_FALSE(icon->IsVisible());

    // Position and show time are taken while the icon is hidden, as the values from its first show
    // to compare with the second.
    const pf::Vector3 placed = icon->transform()->LocalPosition();
    const float before = icon->ShowTime();
    // These 0.2 seconds of game time make the second show clearly later than the first, so the
    // comparison of show times below can be strict.
    Frames(2);
    panel->SetWaitForInputIndicatorVisible(true);
    EXPECT_FALSE(icon->IsVisible());
    engine.Step(0.016f);
    EXPECT_TRUE(icon->IsVisible());
    EXPECT_GT(icon->ShowTime(), before) << "the blink counts from the show";
    EXPECT_EQ(icon->transform()->LocalPosition(), placed) << "not moved after the last character";
}

TEST_F(StoryDialogueTest, APrinterTintColoursThePlateAndTheBoxAtOnceAndTheFramelessBoxIgnoresIt) {
    Start({{"Main", kMain}});
    PlayToTheWait();
    KestoCustomDialogue* panel = Dialogue();
    ASSERT_NE(panel, nullptr);
    const pf::Color dusk{0.4f, 0.3f, 0.6f, 1.f};
    // The two-second duration is there to be ignored: both colours are compared before the engine
    // takes another step, so a gradual tint would fail here.
    pf::Task<void> tint = Printer("ZovuzaDialogue")->ZovuzaChangeTint(dusk, 2.f);
    EXPECT_EQ(panel->namePanel->color(), dusk) << "whatever delay was asked";
    EXPECT_EQ(panel->textPanel->color(), dusk);
    // The task is still run to its end, so a failure inside it would surface and nothing of it is
    // pending when the next printer is made.
    Run(std::move(tint));

    // The script doesn't use this printer, so it has to be requested before it exists.
    Kestrova::IPrinterActor* wide = Run(Printers().GetOrAddActorAsync("ZovuzaFrameless"));
    ASSERT_NE(wide, nullptr);
    // The frameless box has no colour to compare. What is checked is that the request completes
    // and that no error is logged.
    Run(wide->ZovuzaChangeTint(dusk, 0.f));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Plays no script: both printers are requested and driven directly, so that the same text goes
// through the same steps and the two boxes differ only in their line limit.
TEST_F(StoryDialogueTest, TheFramelessBoxScrollsPastItsSecondLineAndNeverShowsTheIcon) {
    Start({{"Main", kMain}});
    Kestrova::IPrinterActor* wide = Run(Printers().GetOrAddActorAsync("ZovuzaFrameless"));
    auto* panel = dynamic_cast<KestoCustomFrameLessDialogue*>(Printer("ZovuzaFrameless")->PrinterPanel());
    ASSERT_NE(panel, nullptr);
    Kestrova::RevealableUIText* text = TextOf(panel);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->MAX_VISIBLE_LINE, 2);

    // The revealing text scrolls as it always does once a reveal ends past
    // its line limit (on from one character before the last revealed one):
    // three lines fit the framed box, not this one.
    const auto printed = [&](Kestrova::IPrinterActor* printer, Kestrova::RevealableUIText* shownOn) {
        printer->SetIsVisible(true);
        // A short delay per character keeps the reveal of the 13 characters brief.
        printer->SetPrintDelay(0.01f);
        Run(printer->PrintTextAsync("one\ntwo\nthree", "", {}));
        // The scroll comes after the reveal has ended, so a few frames pass before the text is
        // read.
        Frames(3);
        return shownOn->RevealedText();
    };
    const std::string shown = printed(wide, text);
    EXPECT_EQ(shown.find("one"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("two"), std::string::npos) << shown;
    // This has to come before the suffix check: for an empty string rfind returns 5, which equals
    // 5 - 0, so empty text would pass as a valid end of "three".
    ASSERT_FALSE(shown.empty());
    // A suffix test. If "hree" is left, its size is 4 and it must be found at 5 - 4 = 1, which is
    // where it starts in "three".
    EXPECT_EQ(std::string("three").rfind(shown), 5 - shown.size()) << "the text's end stays: " << shown;
    // Requesting the printer first is what makes Dialogue() below return a panel, since no script
    // has created the box in this test.
    Kestrova::IPrinterActor* framed = Run(Printers().GetOrAddActorAsync("ZovuzaDialogue"));
    EXPECT_EQ(printed(framed, TextOf(Dialogue())), "one\ntwo\nthree");

    panel->SetWaitForInputIndicatorVisible(true);
    // An icon shows one step after the request, so two frames rule out that it is hidden merely
    // because the request is still pending.
    Frames(2);
    ASSERT_NE(panel->InputIndicator(), nullptr);
    EXPECT_FALSE(panel->InputIndicator()->IsVisible());
}

TEST_F(StoryDialogueTest, MissingStoryTexturesAreLoggedAndTheLineStillPrints) {
    // Set before Start, because the panels ask for their textures when they awake and a later
    // change would not reach them.
    missing = {"ZovuzaStory_Name_Back", "ZovuzaStory_Dialogue_Input_Icon"};
    Start({{"Main", kMain}});
    PlayToTheWait();
    EXPECT_TRUE(Shows(std::string("\"") + kLine + "\""));
    KestoCustomDialogue* panel = Dialogue();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextureName(panel->namePanel.Get()), "(none)");
    // The box texture was not taken away, so one missing texture must not keep the others from
    // being set.
    EXPECT_EQ(TextureName(panel->textPanel.Get()), "ZovuzaStory_Dialogue_Full");
    // Compares the whole list, so an extra error, a repeated one or a different order fails as
    // well. The name plate is reported before the icon.
    EXPECT_EQ(errors, (Strings{"[KestoCustomDialogue.Awake] texture is Null: ZovuzaStory_Name_Back",
                               "[KestoCustomInputIndicator.Awake] texture is Null: ZovuzaStory_Dialogue_Input_Icon"}));
}

TEST_F(StoryDialogueTest, BacklogEntriesPutTheSpeakerInlineAndHideTheNameAndVoiceParts) {
    Start({{"Main", kMain}});
    KestoCustomBacklog* backlog = Backlog();
    ASSERT_NE(backlog, nullptr);
    int backlogs = 0;
    // Counts every living UI that implements the backlog interface, whatever its class, so a stock
    // backlog created beside the story's one would make it 2.
    for (const auto& ui : Kestrova::Engine::GetService<Kestrova::UIManager>()->ManagedUIs())
        if (ui.IsAlive() && dynamic_cast<Kestrova::IBacklogUI*>(ui.UIComponent)) ++backlogs;
    EXPECT_EQ(backlogs, 1) << "the story's backlog stands in for the stock one";

    backlog->AddMessage("The rope holds.", "Tovu", "");
    backlog->AddMessage("Wind in the shaft.", "", "");
    // Appending extends the latest entry instead of adding one, so three calls leave two entries.
    // The given text is joined as it is, which is why it brings its own leading space.
    backlog->AppendMessage(" Then silence.", "");
    const auto entries = backlog->Messages();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->messageText->text(), "<color=#5bb8ff>Tovu</color> The rope holds.");
    // Without a speaker the colour tags and the space after them are still written, just with
    // nothing between the tags.
    EXPECT_EQ(entries[1]->messageText->text(), "<color=#5bb8ff></color> Wind in the shaft. Then silence.");
    for (Kestrova::BacklogMessage* entry : entries) {
        ASSERT_NE(dynamic_cast<KestoCustomBacklogMessage*>(entry), nullptr);
        // ActiveSelf is the object's own flag, so this holds whether or not the backlog around the
        // entry is open.
        EXPECT_FALSE(entry->actorNameText->gameObject()->ActiveSelf());
        EXPECT_FALSE(entry->playVoiceButton->gameObject()->ActiveSelf());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StoryDialogueTest, TheBacklogOpensAndClosesWithItsAnimationAndASecondShowChangesNothing) {
    Start({{"Main", kMain}});
    KestoCustomBacklog* backlog = Backlog();
    ASSERT_NE(backlog, nullptr);
    pf::Animator* animator = backlog->animator.Get();
    ASSERT_NE(animator, nullptr);

    backlog->Show();
    EXPECT_TRUE(backlog->IsVisible());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    // 0.4 seconds move the animation past its start, so that a restart by the second Show would be
    // noticeable.
    Frames(4);
    const float shownFor = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_GT(shownFor, 0.f);
    EXPECT_FLOAT_EQ(backlog->CurrentOpacity(), 1.f);
    backlog->Show();
    // No step lies between the two readings, so the time can be equal only if the second Show left
    // the running animation alone.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, shownFor) << "not restarted";

    backlog->Hide();
    // Visibility and interaction end with the request, while the opacity is still on its way down.
    EXPECT_FALSE(backlog->IsVisible());
    EXPECT_FALSE(backlog->IsInteractable());
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hide"));
    Frames(5);
    // Five frames of 0.1 are half of the one-second fade, hence 0.5. The tolerance of 0.11 allows
    // the fade to be one frame ahead or behind.
    EXPECT_NEAR(backlog->CurrentOpacity(), 0.5f, 0.11f) << "fading over one second";
    // Makes 1.1 seconds in total, one frame more than the fade takes.
    Frames(6);
    EXPECT_FLOAT_EQ(backlog->CurrentOpacity(), 0.f);
}

TEST_F(StoryDialogueTest, WithoutAnAnimatorTheBacklogHidesAtOnceOrFadesOutOverItsFadeTime) {
    Start({{"Main", kMain}});
    KestoCustomBacklog* backlog = Backlog();
    ASSERT_NE(backlog, nullptr);
    // Takes the animator away after the backlog was built with it, so Show and Hide have to work
    // by the fade time alone.
    backlog->animator = nullptr;
    // Zero covers hiding without a fade; 0.3 seconds fit well within the five frames, or 0.5
    // seconds, waited after each request.
    for (const float fade : {0.f, 0.3f}) {
        SCOPED_TRACE(fade);
        backlog->SetFadeTime(fade);
        backlog->Show();
        Frames(5);
        // Starts each round from full opacity, so the zero checked after Hide is an effect of
        // hiding and not left from the round before.
        ASSERT_FLOAT_EQ(backlog->CurrentOpacity(), 1.f);
        backlog->Hide();
        EXPECT_FALSE(backlog->IsVisible());
        EXPECT_FALSE(backlog->IsInteractable()) << "no clicks from the request on";
        // Only the zero fade must be gone without a step; with 0.3 the opacity is not checked
        // until the frames below have passed.
        if (fade == 0.f) {
            EXPECT_FLOAT_EQ(backlog->CurrentOpacity(), 0.f) << "gone at once";
        }
        Frames(5);
        EXPECT_FLOAT_EQ(backlog->CurrentOpacity(), 0.f) << "not left drawn over the story";
    }
}

} // namespace storydialogue_test
