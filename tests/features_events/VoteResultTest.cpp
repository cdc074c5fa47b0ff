// The vote's final result show against the development server, whose final
// result each test sets ("/_dev/vote/finalResult"), on the engine's stepped
// clock: the cards' count along the winner's curve, the stop and grey-out
// rule, the day counter, the winner's total, the phase bars, the skip, the
// back key and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/events/vote/ZuUIL_Vote_Result.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_events/VoteScreenTest.h"

namespace {

using Card = ZuUIL_Vote_Result_CharacterItem;

// A 0.8 s day takes about eight of these steps, so a day that is really played cannot slip by
// between two checks.
constexpr float kResultFrame = 0.1f;
constexpr int kResultFrames = 400; // 40 s of game time: ten 0.8 s days, the 3 s wait and "End"

// One character's ten days of votes as records.
std::string ResultDays(int characterClass, const std::vector<long long>& votes) {
    // Joins the records with commas and adds no brackets, as SetFinal puts them into its own
    // array. Days count from 1: votes {5, 6} give a record of order 1 with 5 votes and one of
    // order 2 with 6.
    std::string out;
    for (std::size_t d = 0; d < votes.size(); ++d)
        out += (out.empty() ? "" : ",") + std::string(R"({"voteResultType": 1, "order": )") + std::to_string(d + 1) +
               R"(, "characterClass": )" + std::to_string(characterClass) + R"(, "voteCount": )" +
               std::to_string(votes[d]) + R"(, "rank": 0})";
    return out;
}

// A phase record differs from a day record by type 2; its order is the phase, and it carries class
// 0 because it belongs to no single card.
std::string ResultPhase(int order, long long votes, int rank) {
    return R"({"voteResultType": 2, "order": )" + std::to_string(order) + R"(, "characterClass": 0, "voteCount": )" +
           std::to_string(votes) + R"(, "rank": )" + std::to_string(rank) + "}";
}

// The parentheses matter: they make ten elements of perDay, while braces would make a list of the
// two numbers 10 and perDay.
std::vector<long long> Even(long long perDay) { return std::vector<long long>(10, perDay); }

class VoteResultTest : public dwtest::VoteScreenTest {
protected:
    // The final result is cleared before the base class tears down, because the call still needs
    // the server.
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/vote/finalResult", R"({"voteResultEffectList": null})");
        dwtest::VoteScreenTest::TearDown();
    }
    // Must run before Open, which triggers the request. One string may hold several records, as
    // ResultDays gives ten; joining with commas still makes one flat array. No strings give an
    // empty array, which is the empty reply.
    void SetFinal(const std::vector<std::string>& records) {
        std::string list;
        for (const std::string& p : records) list += (list.empty() ? "" : ",") + p;
        dwtest::DevControl(*server, "/_dev/vote/finalResult", R"({"voteResultEffectList": [)" + list + "]}");
    }
    // The screen, shown from the lobby, with the reply taken.
    ZuUIL_Vote_Result& Open() {
        // Going through the lobby first makes each call a real change of scene, so a second Open
        // starts a new showing. The checks are EXPECT because gtest's ASSERT macros need a
        // function that returns void.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote_Result, ZuE_UI_PART::None);
        ZuUIL_Vote_Result* screen = ZuUIManager::Instance().p_voteResult();
        EXPECT_TRUE(screen);
        EXPECT_TRUE(Answered());
        return *screen;
    }
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no time. A condition that is never true simply runs the clock: 150 frames are 15
    // s.
    bool Frames(const std::function<bool()>& done, int frames = kResultFrames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.Step(kResultFrame);
        }
        return done();
    }
    static bool InEnd(const ZuUIL_Vote_Result& screen) {
        return screen.p_animator()->GetCurrentAnimatorStateInfo(0).IsName("End");
    }
    // Paths start at the screen's own object. The result is null both when the path does not exist
    // and when its object has no label.
    static pf::ui::Label* Named(const ZuUIL_Vote_Result& screen, const std::string& path) {
        pf::Transform* found = screen.gameObject()->transform()->Find(path);
        return found ? found->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
    }
    static std::string Text(const ZuUIL_Vote_Result& screen, const std::string& path) {
        const pf::ui::Label* label = Named(screen, path);
        return label ? label->Text() : "<none>";
    }
    // Looks at the colour the tween is heading for, not the present one, so a card counts as
    // greyed as soon as its tween is set up. A card without a tween is not greyed.
    static bool Greyed(const Card& card) {
        const auto* tween = card.p_texture()->gameObject()->GetComponent<pf::ui::TweenColor>();
        return tween && tween->to.r < 0.5f;
    }
};

TEST_F(VoteResultTest, AnEmptyReplyGoesBackToTheLobbyWithoutAShow) {
    SetFinal({});
    Open();
    // The return to the lobby may take some frames after the reply, so it is waited for.
    EXPECT_TRUE(Frames([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Lobby; }));
}

TEST_F(VoteResultTest, AFailedRequestStillPlaysAnEmptyShowThatTheSkipAndBackKeyEnd) {
    dwtest::DevControl(*server, "/_dev/vote/fail", R"({"path": "/vote/finalResult", "code": 9999})");
    ZuUIL_Vote_Result& screen = Open();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Vote_Result) << "no reply, no switch";
    ASSERT_TRUE(Frames([&] { return screen.p_animator()->GetCurrentAnimatorStateInfo(0).IsName("Start"); }, 20));
    // 15 s is longer than a full show of ten 0.8 s days and the 3 s wait, so a count that could
    // end would have reached "End" by now.
    Frames([] { return false; }, 150);
    EXPECT_FALSE(InEnd(screen)) << "cards without a curve do not count to an end";
    for (const Card* card : screen.p_cards()) EXPECT_EQ(card->p_label()->Text(), "0");
    EXPECT_EQ(Text(screen, "VoteToralCount"), "0");
    // The same key does two things in turn: the first press jumps to "End", and the second, once
    // the close button shows, leaves for the lobby.
    ZuUIManager::Instance().OnBack();
    ASSERT_TRUE(InEnd(screen)) << "the back key skips";
    ASSERT_TRUE(Frames([&] { return screen.p_closeButton()->ActiveInHierarchy(); }, 2));
    ZuUIManager::Instance().OnBack();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
}

TEST_F(VoteResultTest, TheCardsCountTheWinnersCurveAndStopPastTheirOwnTotals) {
    // Zividu 1,000 a day wins; Rurad stops past 4,000, Zahir (no votes) at once.
    SetFinal({ResultDays(2, Even(400)), ResultDays(1, Even(1000)), ResultDays(3, Even(0)), ResultPhase(1, 5200, 1),
              ResultPhase(2, 4800, 2)});
    ZuUIL_Vote_Result& screen = Open();
    // The totals are 10,000 for class 1, 4,000 for class 2 and 0 for class 3. Class 2 comes first
    // in the reply, so the card order below cannot be the arrival order.
    EXPECT_EQ(screen.p_voteWinner(), 1);
    ASSERT_EQ(screen.p_cards().size(), 3u);
    const Card& first = *screen.p_cards()[0];
    const Card& second = *screen.p_cards()[1];
    const Card& third = *screen.p_cards()[2];
    EXPECT_EQ(first.p_bindCharacterClass(), 1) << "ranked by the tenth day";
    EXPECT_EQ(second.p_bindCharacterClass(), 2);
    EXPECT_EQ(third.p_bindCharacterClass(), 3);
    EXPECT_EQ(screen.p_winnerCard(), &first);

    // With a total of 0 the third card is done while the counter still reads day 1, and the second
    // goes on counting.
    ASSERT_TRUE(Frames([&] { return third.p_stopped(); }));
    EXPECT_EQ(third.p_label()->Text(), "0") << "a zero total shows 0";
    EXPECT_TRUE(Greyed(third));
    EXPECT_FALSE(second.p_stopped());
    EXPECT_EQ(Text(screen, "Days"), "1");

    std::vector<std::string> days;
    // Notes the counter's text each time it changes, up to the frame in which the second card
    // stops. A skipped or repeated day would show in the list.
    ASSERT_TRUE(Frames([&] {
        const std::string day = Text(screen, "Days");
        if (days.empty() || days.back() != day) days.push_back(day);
        return second.p_stopped();
    }));
    // The card shows its own total, not the winner's count that has just gone past it.
    EXPECT_EQ(second.p_label()->Text(), "4000");
    EXPECT_TRUE(Greyed(second));
    // At 1,000 a day the count reaches 4,000 at the end of day four, but must go beyond it to stop
    // the card, so the winner is on day five. The counter's last reading is still 4.
    EXPECT_EQ(first.GetCurrentDay(), 5) << "past 4,000 on the fifth day";
    EXPECT_EQ(days, (std::vector<std::string>{"1", "2", "3", "4"})) << "the counter follows the winner's card";
    EXPECT_FALSE(first.p_stopped());

    ASSERT_TRUE(Frames([&] { return first.p_stopped(); }));
    EXPECT_EQ(first.p_label()->Text(), "10000");
    EXPECT_FALSE(Greyed(first));
    EXPECT_TRUE(first.p_winEffect()->ActiveSelf());
    EXPECT_EQ(Text(screen, "Days"), "10");
    // 10,000 + 4,000 + 0. This sum comes from the cards; the total on the end screen comes from
    // the phase records, 5,200 + 4,800, and so differs.
    EXPECT_EQ(Text(screen, "VoteToralCount"), "14,000") << "the stopped cards' own totals";
    // The last card has stopped but the 3 s wait is still running, so "End" must not have begun.
    EXPECT_FALSE(InEnd(screen));

    ASSERT_TRUE(Frames([&] { return InEnd(screen); }));
    EXPECT_TRUE(Frames([&] { return screen.p_closeButton()->ActiveInHierarchy(); }, 2));
    // The total counts up rather than jumping; 40 frames are 4 s, enough for its 3.2 s.
    ASSERT_TRUE(Frames([&] { return Text(screen, "end/totalVote") == "10,000"; }, 40)) << "3.2 s to the phases' sum";
}

TEST_F(VoteResultTest, ATieGoesToTheLaterTenthDayAndTheOtherStopsInTheSameFrame) {
    SetFinal({ResultDays(4, Even(300)), ResultDays(5, Even(300)), ResultPhase(1, 3000, 1)});
    ZuUIL_Vote_Result& screen = Open();
    // Both classes have 3,000 votes. The cards keep class 4 in front while the winner is class 5,
    // so the winner's card is not always the first one.
    EXPECT_EQ(screen.p_voteWinner(), 5);
    const Card& first = *screen.p_cards()[0];
    const Card& second = *screen.p_cards()[1];
    EXPECT_EQ(first.p_bindCharacterClass(), 4);
    EXPECT_EQ(screen.p_winnerCard(), &second);
    // The wait ends at the first stop of either card; that both are stopped right then shows that
    // they stop in the same step.
    ASSERT_TRUE(Frames([&] { return first.p_stopped() || second.p_stopped(); }));
    EXPECT_TRUE(first.p_stopped() && second.p_stopped());
    EXPECT_TRUE(Greyed(first));
    EXPECT_FALSE(Greyed(second));
    EXPECT_TRUE(Frames([&] { return InEnd(screen); }));
}

TEST_F(VoteResultTest, ADayWithoutVotesPassesInTheSameFrame) {
    std::vector<long long> votes = Even(100);
    // Index 2 is the third day, which leaves a total of 900.
    votes[2] = 0;
    SetFinal({ResultDays(1, votes), ResultPhase(1, 900, 1)});
    ZuUIL_Vote_Result& screen = Open();
    const Card& card = *screen.p_cards()[0];
    std::vector<int> seen;
    // Collects the days the card is seen on, once per step. Day 3 must be missing from the list:
    // it takes no time of its own, so no step ends on it.
    ASSERT_TRUE(Frames([&] {
        if (seen.empty() || seen.back() != card.GetCurrentDay()) seen.push_back(card.GetCurrentDay());
        return card.p_stopped();
    }));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(card.p_label()->Text(), "900");
}

TEST_F(VoteResultTest, WithoutAWinnersCardTheDayStaysAtOneAndTheShowStillEnds) {
    // Four tied at the top for three cards: the last one wins and has none.
    SetFinal({ResultDays(1, Even(50)), ResultDays(2, Even(50)), ResultDays(3, Even(50)), ResultDays(6, Even(50)),
              ResultPhase(1, 500, 1)});
    ZuUIL_Vote_Result& screen = Open();
    EXPECT_EQ(screen.p_voteWinner(), 6);
    // Only three cards exist and class 6 is not on one of them, so there is a winner but no
    // winner's card. Code that uses the card has to allow for null.
    EXPECT_EQ(screen.p_winnerCard(), nullptr);
    // Stays true once the counter has left "1", so a change in the middle of the show is caught
    // even if the text went back later.
    bool dayMoved = false;
    ASSERT_TRUE(Frames([&] {
        dayMoved = dayMoved || Text(screen, "Days") != "1";
        return InEnd(screen);
    }));
    EXPECT_FALSE(dayMoved);
    // None of the cards is the winner's, so each one greys out.
    for (const Card* card : screen.p_cards()) EXPECT_TRUE(Greyed(*card)) << card->p_bindCharacterClass();
    // Three cards of 500 each; the winner's own 500 are left out.
    EXPECT_EQ(Text(screen, "VoteToralCount"), "1,500") << "only the cards' counts are summed";
}

TEST_F(VoteResultTest, CountsPastTwoBillionNeitherWrapNorStop) {
    // Ten days of 300,000,000 make 3,000,000,000, above the 2,147,483,647 a signed 32-bit integer
    // can hold. Each phase still fits, but their sum of 4,000,000,000 does not, so both totals
    // need a wider type.
    SetFinal({ResultDays(1, Even(300000000)), ResultPhase(1, 2000000000, 1), ResultPhase(2, 2000000000, 1)});
    ZuUIL_Vote_Result& screen = Open();
    const Card& card = *screen.p_cards()[0];
    ASSERT_TRUE(Frames([&] { return card.p_stopped(); }));
    EXPECT_EQ(card.p_label()->Text(), "3000000000");
    EXPECT_EQ(Text(screen, "VoteToralCount"), "3,000,000,000");
    ASSERT_TRUE(Frames([&] { return InEnd(screen); }));
    EXPECT_TRUE(Frames([&] { return Text(screen, "end/totalVote") == "4,000,000,000"; }, 40));
}

TEST_F(VoteResultTest, ThePhaseBarsScaleTo500000AndNameTheRanks) {
    SetFinal({ResultDays(1, Even(10)), ResultPhase(1, 0, 4), ResultPhase(2, 600000, 2), ResultPhase(3, 250000, 11)});
    ZuUIL_Vote_Result& screen = Open();
    // Skipping goes straight to "End", where the bars are drawn, without playing the ten days.
    screen.OnClickSkipButton();
    ASSERT_TRUE(InEnd(screen));
    struct Case {
        const char* bar;
        float width;
        const char* value;
        const char* rank;
    };
    // Widths are votes over 500,000, held at 1: 600,000 would be 1.2 and is drawn as 1, and
    // 250,000 is 0.5. A phase without votes has no width and no number, yet keeps its rank.
    const Case cases[] = {
        {"end/Graph1", 0.f, "", "4th"},
        {"end/Graph2", 1.f, "600,000", "2nd"},
        {"end/Graph3", 0.5f, "250,000", "11th"},
    };
    // The rank appearing is taken as the sign that a bar has finished, so the widths are read only
    // once all three show it. The limit is 30 frames, or 3 s.
    ASSERT_TRUE(Frames([&] {
        for (const Case& c : cases)
            if (!Named(screen, std::string(c.bar) + "/rank")->gameObject()->ActiveSelf()) return false;
        return true;
    }, 30)) << "a bar takes its speed";
    for (const Case& c : cases) {
        pf::Transform* bar = screen.gameObject()->transform()->Find(std::string(c.bar) + "/graph");
        ASSERT_TRUE(bar) << c.bar;
        EXPECT_NEAR(bar->LocalScale().x, c.width, 0.02f) << c.bar;
        EXPECT_EQ(Text(screen, std::string(c.bar) + "/value"), c.value) << c.bar;
        EXPECT_EQ(Text(screen, std::string(c.bar) + "/rank"), c.rank) << c.bar;
        EXPECT_TRUE(Named(screen, std::string(c.bar) + "/rank")->gameObject()->ActiveSelf()) << c.bar;
    }
    // The reply has phases 1 to 3 only; asking for another one gives 0.
    EXPECT_EQ(screen.GetWinnerPhaseAward(5), 0) << "a missing phase";
    for (const auto& [rank, text] : std::vector<std::pair<int, std::string>>{
             {0, "0th"}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {21, "21th"}})
        EXPECT_EQ(ZuUIL_Vote_Result_WinnerGraph::RankText(rank), text);
}

TEST_F(VoteResultTest, ABarWithoutSpeedIsDrawnAtOnceRatherThanDividedByZero) {
    SetFinal({ResultDays(1, Even(10)), ResultPhase(1, 0, 1), ResultPhase(2, 600000, 2)});
    ZuUIL_Vote_Result& screen = Open();
    // The speeds are changed before the skip, because the bars start to draw in "End".
    for (const char* bar : {"end/Graph1", "end/Graph2"})
        screen.gameObject()->transform()->Find(bar)->gameObject()->GetComponent<ZuUIL_Vote_Result_WinnerGraph>()->speed = 0.f;
    screen.OnClickSkipButton();
    ASSERT_TRUE(Frames([&] { return Named(screen, "end/Graph2/rank")->gameObject()->ActiveSelf(); }, 2));
    // The width is set directly here, so it is compared exactly and not within a tolerance. A NaN
    // from a division by zero would fail too, as NaN equals nothing.
    EXPECT_EQ(screen.gameObject()->transform()->Find("end/Graph1/graph")->LocalScale().x, 0.f);
    EXPECT_EQ(Text(screen, "end/Graph1/value"), "");
    EXPECT_EQ(screen.gameObject()->transform()->Find("end/Graph2/graph")->LocalScale().x, 1.f);
    EXPECT_EQ(Text(screen, "end/Graph2/value"), "600,000");
}

TEST_F(VoteResultTest, TheBackKeySkipsOnceAndLeavesOnceTheCloseButtonShows) {
    SetFinal({ResultDays(1, Even(100)), ResultDays(2, Even(10)), ResultPhase(1, 1000, 1)});
    ZuUIL_Vote_Result& screen = Open();
    const Card& winner = *screen.p_cards()[0];
    // The skip has to land in the middle of the count, so the test waits for day three of ten
    // before pressing the key.
    ASSERT_TRUE(Frames([&] { return winner.GetCurrentDay() >= 3; }));
    const std::string countAtSkip = winner.p_label()->Text();
    ZuUIManager::Instance().OnBack();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Vote_Result) << "the back key skips";
    ASSERT_TRUE(InEnd(screen));
    // The skipped count does not run on to play "End" again.
    Frames([] { return false; }, 150);
    // The 15 s above would be enough to finish the remaining days. An unchanged label and a card
    // that never stopped show that the skip ended the count itself and not just the animation.
    EXPECT_EQ(winner.p_label()->Text(), countAtSkip);
    EXPECT_FALSE(winner.p_stopped());
    // The normalized time grows while a state plays and starts from 0 when it is entered again, so
    // a second "End" would have set it back.
    EXPECT_GT(screen.p_animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, 10.f) << "not restarted";
    ZuUIManager::Instance().OnBack();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
    // Leaving puts the total and the card labels back to 0, so the next showing does not open with
    // old numbers.
    EXPECT_EQ(Text(screen, "VoteToralCount"), "0");
    EXPECT_EQ(winner.p_label()->Text(), "0");
}

TEST_F(VoteResultTest, TheCloseButtonLeavesAndANameOnceSetIsKept) {
    SetFinal({ResultDays(1, Even(1)), ResultPhase(1, 10, 1)});
    ZuUIL_Vote_Result& screen = Open();
    // The name is set before "End" plays; neither the end of this showing nor a second opening may
    // write over it.
    screen.p_winnerNameLabel()->SetText("Zividu Kept");
    screen.OnClickSkipButton();
    ASSERT_TRUE(Frames([&] { return screen.p_closeButton()->ActiveInHierarchy(); }, 2));
    ZuUIManager::Instance().OnBack();
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
    // The server still holds the same final result, so the second showing gets the same reply. It
    // must start from the beginning, not in the "End" state the first one was left in.
    ZuUIL_Vote_Result& again = Open();
    EXPECT_EQ(again.p_winnerNameLabel()->Text(), "Zividu Kept");
    EXPECT_FALSE(InEnd(again)) << "a new showing plays again";
    EXPECT_TRUE(Frames([&] { return again.p_cards()[0]->p_stopped(); }));
}

} // namespace
