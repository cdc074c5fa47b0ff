// The single character's reveal on the engine's stepped clock: the touch
// that opens it, touches ignored while it plays, the close and its finish
// callback, the vote count's roll and its bounds, and the skip.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "features/events/vote/Vote_Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_events/VoteScreenTest.h"
#include "tests/support/WidgetTaps.h"

namespace {

// Seconds of game time per stepped frame. At this size the default 100 frames of Frames cover 10
// s, enough for the whole roll, and five frames cover half a second of it.
constexpr float kRevealFrame = 0.1f;

Duskwarden::Model::VoteCharacterRank RevealRank(int characterClass, int rank, int votes) {
    Duskwarden::Model::VoteCharacterRank r;
    r.characterClass = characterClass;
    r.rank = rank;
    r.voteCount = votes;
    return r;
}

// The number in a rolled "N 표" text; -1 when it does not start with digits.
long long RevealNumber(const std::string& text) {
    // Counts the leading ASCII digits, so "4321 표" gives end = 4 and the number 4321. A text with
    // a minus sign yields -1 like any other non-number, while 0 is a valid result, which is why
    // the waits below test for >= 0.
    std::size_t end = 0;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end == 0 ? -1 : std::stoll(text.substr(0, end));
}

class VoteRevealTest : public dwtest::VoteScreenTest {
protected:
    // The base set-up must run first: it registers the events' templates and loads the texts, and
    // the template is then fetched by name. A failed ASSERT here is fatal to the set-up, so gtest
    // skips the test body and the tests can use reveal without checking it.
    void SetUp() override {
        dwtest::VoteScreenTest::SetUp();
        root = pf::SceneObject::Create("RevealRoot");
        pf::SceneObject* made = pf::Instantiate(pf::Resources::Load<pf::Template>(Vote_Animation::TEMPLATE_NAME), root);
        ASSERT_TRUE(made);
        reveal = made->GetComponent<Vote_Animation>();
        ASSERT_TRUE(reveal);
    }
    // Starts a show of character class 1 at rank 2. The callback only counts, so finished tells
    // how often a show has ended. Without a cycling list the reveal gets an empty one.
    void Show(int votes, std::vector<Duskwarden::Model::VoteCharacterRank> cycling = {}) {
        reveal->Show(RevealRank(1, 2, votes), cycling, [this] { ++finished; });
    }
    // Checks the condition before each step, so one that already holds costs no frame, and once
    // more after the last step. False means the frames ran out. A condition that is never true
    // turns the call into a plain wait.
    bool Frames(const std::function<bool()>& done, int frames = 100) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.Step(kRevealFrame);
        }
        return done();
    }
    bool Shown() const { return reveal->gameObject()->ActiveSelf(); }
    std::string VoteText() const { return reveal->votetext->Text(); }
    std::string FinalText(int votes) const { return LocalizationDB::StringFormat(Vote_Animation::VOTE_KEY, votes); }

    pf::SceneObject* root = nullptr;
    Vote_Animation* reveal = nullptr;
    // Not reset between shows, so a test that calls Show twice sees the sum.
    int finished = 0;
};

TEST_F(VoteRevealTest, ATouchOpensTheRevealTouchesDuringItAreIgnoredAndTheNextCloses) {
    Show(4321);
    EXPECT_EQ(reveal->rank->Text(), "2위") << "the Korean table the fixture loads";
    EXPECT_EQ(FinalText(4321), "4321 표") << "the text database's form";
    EXPECT_TRUE(reveal->IsReady());
    EXPECT_EQ(reveal->chara->FillAmount(), 0.f);
    EXPECT_EQ(reveal->whiteback->Alpha(), 1.f);
    dwtest::TapWidget(reveal, "Touch");
    EXPECT_TRUE(reveal->isOpened);
    // isOpened is expected as soon as the tap returns, but IsPlaying is waited for over frames.
    // Only after this wait does the second tap fall within the reveal.
    ASSERT_TRUE(Frames([&] { return reveal->IsPlaying(); }));
    dwtest::TapWidget(reveal, "Touch");
    EXPECT_TRUE(Shown()) << "ignored while the reveal plays";
    // Until the roll writes its first number the text may hold no leading digits, and RevealNumber
    // gives -1.
    ASSERT_TRUE(Frames([&] { return RevealNumber(VoteText()) >= 0; }));
    // 4321 has four digits, so a rolled number lies between 30 and 9999. The five samples span
    // half a second.
    for (int i = 0; i < 5; ++i) {
        const long long rolled = RevealNumber(VoteText());
        EXPECT_GE(rolled, 30) << VoteText();
        EXPECT_LE(rolled, 9999) << VoteText();
        engine.Step(kRevealFrame);
    }
    ASSERT_TRUE(Frames([&] { return !reveal->IsPlaying(); }));
    // The end of the reveal and the landing of the roll are waited for separately, so they need
    // not fall in the same frame.
    ASSERT_TRUE(Frames([&] { return VoteText() == FinalText(4321); }));
    EXPECT_EQ(reveal->chara->FillAmount(), 1.f);
    EXPECT_EQ(reveal->chara_white->Alpha(), 1.f);
    EXPECT_EQ(reveal->whiteback->Alpha(), 0.f);
    // The end of the animation does not run the callback; the closing touch does.
    EXPECT_EQ(finished, 0);
    dwtest::TapWidget(reveal, "Touch");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(finished, 1);
}

TEST_F(VoteRevealTest, ASecondTouchBeforeTheOpenIsTakenCloses) {
    Show(5);
    // No frame is stepped between the two calls. The first only opens, and the second already
    // counts as a close although the reveal has not begun to play.
    reveal->OnClickClose();
    reveal->OnClickClose();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(finished, 1);
}

TEST_F(VoteRevealTest, HidingByAnyMeansRunsTheCallbackOnce) {
    Show(5);
    // The callback hangs on the object being hidden, not on the close handler. Showing the object
    // again without a new Show leaves nothing to call.
    reveal->gameObject()->SetActive(false);
    EXPECT_EQ(finished, 1);
    reveal->gameObject()->SetActive(true);
    reveal->gameObject()->SetActive(false);
    EXPECT_EQ(finished, 1) << "the callback is spent";
}

TEST_F(VoteRevealTest, TheRollsBoundsFollowTheDigitCountWithoutOverflow) {
    struct Case {
        long long count;
        long long low, high;
    };
    // For d digits the low bound is (d - 1) * 10 and the high bound is 10^d - 1: 100 has three
    // digits, giving 20 and 999. Zero counts as one digit. The largest 64-bit value has 19 digits,
    // and 10^19 - 1 would not fit, so its high bound stays at that maximum.
    const Case cases[] = {
        {0, 0, 9},       {9, 0, 9},         {10, 10, 99},
        {99, 10, 99},    {100, 20, 999},    {999, 20, 999},
        {1000, 30, 9999}, {2147483647LL, 90, 9999999999LL},
        {999999999999999999LL, 170, 999999999999999999LL},
        {std::numeric_limits<std::int64_t>::max(), 180, std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        const auto [low, high] = Vote_Animation::RollRange(c.count);
        EXPECT_EQ(low, c.low) << c.count;
        EXPECT_EQ(high, c.high) << c.count;
    }
    // A ten-digit count rolls past 2^31 and lands on itself.
    Show(2147483647);
    reveal->OnClickClose();
    ASSERT_TRUE(Frames([&] { return RevealNumber(VoteText()) >= 0; }));
    // A number wrapped to a negative one would read as -1 and fail the lower bound too.
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(RevealNumber(VoteText()), 90) << VoteText();
        engine.Step(kRevealFrame);
    }
    EXPECT_TRUE(Frames([&] { return VoteText() == FinalText(2147483647); }));
}

TEST_F(VoteRevealTest, TheRollLastsThreeSecondsOfFrameTimeThenLandsOnTheCount) {
    // Ten digits: a rolled number that happens to equal the count is out of reach.
    Show(2147483647);
    // Starts the roll directly, without the opening touch, so that its time is counted from a
    // known zero.
    reveal->countvote();
    constexpr float kQuarter = 0.25f;
    // Eleven quarters make 2.75 s, still inside the roll; the twelfth step below reaches 3 s. A
    // quarter is exact in binary, so the sum carries no rounding error.
    for (int frame = 1; frame <= 11; ++frame) {
        engine.Step(kQuarter);
        EXPECT_NE(VoteText(), FinalText(2147483647)) << "still rolling after " << frame * kQuarter << " s";
        EXPECT_GE(RevealNumber(VoteText()), 90) << VoteText();
    }
    engine.Step(kQuarter);
    EXPECT_EQ(VoteText(), FinalText(2147483647)) << "3 s";
    engine.Step(kQuarter);
    EXPECT_EQ(VoteText(), FinalText(2147483647)) << "the roll has ended";
}

TEST_F(VoteRevealTest, TheCyclingWrapsFromARandomStartAndAnEmptyListGivesNoPicture) {
    Show(1, {RevealRank(2, 1, 0), RevealRank(3, 3, 0), RevealRank(4, 4, 0)});
    const int begin = reveal->beginRandomIndex;
    ASSERT_GE(begin, 0);
    ASSERT_LT(begin, 3);
    // With the flag cleared, the next picture is taken from beginRandomIndex. If begin is 2, the
    // next index runs 0, 1, 2 over the three calls and so returns to begin.
    reveal->isRandomStarted = false;
    reveal->GetRandomFakeTexture();
    EXPECT_EQ(reveal->nextRandomIndex, (begin + 1) % 3);
    reveal->GetRandomFakeTexture();
    reveal->GetRandomFakeTexture();
    EXPECT_EQ(reveal->nextRandomIndex, begin) << "round the list and back";
    reveal->gameObject()->SetActive(false);

    // With nothing to cycle through, the start index is 0 and the picture is null, and the fake
    // character must accept that null.
    Show(1);
    EXPECT_EQ(reveal->beginRandomIndex, 0);
    EXPECT_EQ(reveal->GetRandomFakeTexture(), nullptr);
    reveal->ChangeFakeCharacter1();
    EXPECT_EQ(reveal->fakeCharacter1->MainTexture(), nullptr);
}

TEST_F(VoteRevealTest, TheSkipJumpsToTheRevealsEnd) {
    Show(777);
    reveal->EventSkip();
    EXPECT_TRUE(reveal->IsReady()) << "no skip before the reveal";
    reveal->OnClickClose();
    ASSERT_TRUE(Frames([&] { return reveal->IsPlaying(); }));
    reveal->EventSkip();
    // Three frames are 0.3 s, a tenth of the roll's length, so the wait relies on the skip to
    // bring the final text.
    ASSERT_TRUE(Frames([&] { return VoteText() == FinalText(777); }, 3));
    EXPECT_EQ(reveal->chara->FillAmount(), 1.f);
    EXPECT_EQ(reveal->chara_white->Alpha(), 1.f);
    EXPECT_EQ(reveal->whiteback->Alpha(), 0.f);
    // Waits 4 s, longer than a full roll, so a roll still running would have had time to overwrite
    // the text. The result is ignored because the condition is never true.
    Frames([] { return false; }, 40);
    EXPECT_EQ(VoteText(), FinalText(777)) << "the skip stopped the roll";
    reveal->OnClickClose();
    EXPECT_FALSE(Shown()) << "after the skip a touch closes";
    // Neither call may end the show a second time once it is hidden.
    reveal->EventSkip();
    reveal->OnClickClose();
    EXPECT_EQ(finished, 1) << "the show ends once";
}

} // namespace
