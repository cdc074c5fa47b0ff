// The older three-card result panel on the engine's stepped clock: it opens
// itself on the final result's records, places the leader by the tenth day,
// counts the cards along the leader's curve, stops and greys the others past
// their own tenth day, plays "End" 3 s after the leader stops, and closes by
// its button (the back key only once that button shows).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/vote/Award_Master.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_events/VoteScreenTest.h"

namespace {

// Each engine step advances the clock by 0.1 s, so the default limit of 300 frames gives a
// condition 30 s of game time to come true.
constexpr float kAwardFrame = 0.1f;
constexpr int kAwardFrames = 300;

using Records = std::vector<VoteResultEffect>;

// Ten days of a character's raw records, day d holding perDay × d.
void AwardDays(Records& out, int characterClass, long long perDay) {
    // Both ends count: without a record for day 10 the curve would lack the very value the panel
    // ranks by.
    for (int d = 1; d <= 10; ++d)
        out.push_back({VoteResultEffect::VoteResultType::VOTE_ING, d, characterClass, static_cast<std::int32_t>(perDay * d), 0});
}

// A VOTE_END record carries the phase's order where a VOTE_ING record carries its day, and it
// brings a rank, where the daily records pass 0.
void AwardPhase(Records& out, int order, int characterClass, int votes, int rank) {
    out.push_back({VoteResultEffect::VoteResultType::VOTE_END, order, characterClass, votes, rank});
}

class VoteAwardTest : public dwtest::VoteScreenTest {
protected:
    void SetUp() override {
        dwtest::VoteScreenTest::SetUp();
        Award_Master::ResetInstanceForTests();
        camera = pf::SceneObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<pf::Camera>();
        // The panel is made under the camera and switched off before the first step, so a later
        // SetData has to open it by itself.
        pf::SceneObject* made = pf::Instantiate(pf::Resources::Load<pf::Template>(Award_Master::TEMPLATE_NAME), camera);
        ASSERT_TRUE(made);
        made->SetActive(false);
        engine.Step(kAwardFrame);
        panel = made->GetComponent<Award_Master>();
        ASSERT_TRUE(panel);
    }
    void TearDown() override {
        Award_Master::ResetInstanceForTests();
        dwtest::VoteScreenTest::TearDown();
    }
    // The condition is read before each step and once more after the last, so one that already
    // holds costs no step. A condition that stays false turns the call into a plain wait of the
    // given number of frames.
    bool Frames(const std::function<bool()>& done, int frames = kAwardFrames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.Step(kAwardFrame);
        }
        return done();
    }
    bool InEnd() const { return panel->anim->GetCurrentAnimatorStateInfo(0).IsName("End"); }
    std::string Text(const std::string& path) const {
        pf::Transform* found = panel->gameObject()->transform()->Find(path);
        const pf::ui::Label* label = found ? found->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    Award_Character& Card(int i) const { return *panel->award_characters[static_cast<std::size_t>(i)]; }
    static bool Grey(const Award_Character& card) { return card.tex->GetColor().r < 0.5f; }

    pf::SceneObject* camera = nullptr;
    Award_Master* panel = nullptr;
};

TEST_F(VoteAwardTest, TheLeaderCountsItsCurveAndTheOthersStopPastTheirTenthDay) {
    Records records;
    AwardPhase(records, 1, 1, 5200, 1);
    AwardPhase(records, 2, 1, 4100, 3);
    // The curves go in as characters 3, 1 and 2, with tenth days of 300, 1000 and 600, so a
    // ranking that merely kept the input order would fail.
    AwardDays(records, 3, 30);
    AwardDays(records, 1, 100);
    AwardDays(records, 2, 60);
    panel->SetData(records);
    EXPECT_TRUE(panel->IsOpened(false));
    EXPECT_EQ(panel->subject_num, 1);
    ASSERT_EQ(panel->vote_results.size(), 3u);
    EXPECT_EQ(panel->vote_results[0].back(), 1000) << "ranked by the tenth day";
    // The name belongs to the card's place and not to the character class: the tie test expects
    // Character1 as well, with classes 4, 5 and 6.
    EXPECT_TRUE(panel->IsEqualFor1stAwardObjName("Character1"));
    EXPECT_EQ(Card(2).vote, panel->kingvote) << "the others count the leader's curve";

    // On a curve of 100 a day the leader's value reaches 300 on day 3 and 600 on day 6, so the
    // third card has to stop first, then the second, then the leader.
    ASSERT_TRUE(Frames([&] { return Card(2).p_stopped(); }));
    EXPECT_EQ(Card(2).label->Text(), "300");
    EXPECT_TRUE(Grey(Card(2)));
    EXPECT_FALSE(Card(1).p_stopped());
    ASSERT_TRUE(Frames([&] { return Card(1).p_stopped(); }));
    EXPECT_EQ(Card(1).label->Text(), "600");
    ASSERT_TRUE(Frames([&] { return Card(0).p_stopped(); }));
    EXPECT_FALSE(Grey(Card(0)));
    EXPECT_EQ(panel->days, 10);
    Frames([] { return false; }, 1);
    // 1000 + 600 + 300, the three tenth days, read one frame after the leader's stop.
    EXPECT_EQ(Text("totalvote"), "1,900");
    EXPECT_FALSE(InEnd());
    ASSERT_TRUE(Frames([&] { return InEnd(); }, 40)) << "3 s after the leader";
    // The end total comes from the phase records instead of the curves: 5200 + 4100. Phase 3 has
    // no record, so its rank below reads 0.
    ASSERT_TRUE(Frames([&] { return Text("end/totalvote") == "9,300"; }, 40));
    ASSERT_TRUE(Frames([&] { return Text("end/Graph2/rank") == "3rd"; }, 20));
    EXPECT_EQ(Text("end/Graph3/rank"), "0th");
}

TEST_F(VoteAwardTest, ATieAtTheTopStillHasALeaderAndEnds) {
    Records records;
    AwardPhase(records, 1, 5, 900, 1);
    AwardDays(records, 4, 90);
    AwardDays(records, 5, 90);
    AwardDays(records, 6, 10);
    panel->SetData(records);
    EXPECT_TRUE(panel->IsEqualFor1stAwardObjName("Character1")) << "the earlier ranked leads";
    // Frames returns at the first frame in which either card has stopped, so the next check fails
    // if the other card needs even one frame more.
    ASSERT_TRUE(Frames([&] { return Card(0).p_stopped() || Card(1).p_stopped(); }));
    EXPECT_TRUE(Card(0).p_stopped() && Card(1).p_stopped()) << "in the same frame";
    EXPECT_TRUE(Grey(Card(1)));
    EXPECT_FALSE(Grey(Card(0)));
    EXPECT_TRUE(Frames([&] { return InEnd(); }, 40));
}

TEST_F(VoteAwardTest, FewerThanThreeCurvesCountNothing) {
    Records records;
    AwardPhase(records, 1, 1, 10, 1);
    AwardPhase(records, 9, 1, 10, 1); // past the six phases: left out
    AwardDays(records, 1, 10);
    AwardDays(records, 2, 5);
    panel->SetData(records);
    // The total takes both records, 10 + 10, although the second one's order fits none of the
    // phases.
    EXPECT_EQ(panel->champ_totalvote, 20.0);
    // Six seconds are far more than a count needs to begin, and the labels must not even have
    // received a "0".
    Frames([] { return false; }, 60);
    EXPECT_FALSE(Card(0).p_stopped());
    EXPECT_FALSE(Card(1).p_stopped());
    EXPECT_EQ(Card(0).label->Text(), "");
    EXPECT_FALSE(InEnd());
}

TEST_F(VoteAwardTest, TheBackKeyClosesOnlyOnceTheCloseButtonShowsAndSkipEndsOnce) {
    Records records;
    AwardPhase(records, 1, 1, 100, 1);
    AwardDays(records, 1, 100);
    AwardDays(records, 2, 50);
    AwardDays(records, 3, 20);
    panel->SetData(records);
    ASSERT_TRUE(Frames([&] { return Card(0).GetDays() >= 2; }));
    panel->ReturnBack();
    EXPECT_TRUE(panel->IsOpened(false)) << "the close button is not shown yet";
    const std::string atSkip = Card(0).label->Text();
    panel->skip();
    ASSERT_TRUE(InEnd());
    Frames([] { return false; }, 100);
    EXPECT_EQ(Card(0).label->Text(), atSkip) << "the skipped count does not run on";
    // normalizedTime grows by one for each full play of the state and restarts when the state is
    // played again. A second "End" at the point where the leader would have stopped would leave it
    // well below 9 after these 10 s.
    EXPECT_GT(panel->anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 9.f) << "End not played again";
    panel->ReturnBack();
    EXPECT_FALSE(panel->IsOpened(false));
    ASSERT_TRUE(Frames([&] { return Text("totalvote") == "0" && Card(0).label->Text() == "0"; }, 20)) << "reset after the fade";
    EXPECT_EQ(panel->days, 1);
}

} // namespace
