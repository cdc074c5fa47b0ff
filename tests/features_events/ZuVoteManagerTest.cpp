// The vote's windows on the lobby: the navigation bar's vote view from the
// first phase's begin to the vote's end, the banner strip's mini banner to
// the end of the sixth phase's counting, each tested at its edges on a
// hand-moved clock, and their slots.
#include "features/events/vote/ZuVoteManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/app/Roles.h"
#include "features/events/EventsRegistration.h"
#include "lobby/LobbyEvents.h"
#include "platform/engine/Engine.h"
#include "platform/lib/WallClock.h"

namespace {

using Duskwarden::Model::VotePhase;
using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

const pf::DateTime kBegin(2026, 6, 1, 10, 0, 0, pf::DateTimeKind::Local);

VotePhase Phase(ZuE_VOTE_PHASE_TYPE type, double beginHours, double endHours,
                ZuE_VOTE_SCHEDULE_TYPE schedule = ZuE_VOTE_SCHEDULE_TYPE::BASIC_VOTE) {
    VotePhase phase;
    phase.phaseType = static_cast<std::int32_t>(type);
    phase.voteScheduleType = static_cast<std::int32_t>(schedule);
    phase.beginDtm = kBegin.AddHours(beginHours);
    phase.endDtm = kBegin.AddHours(endHours);
    return phase;
}

// Phase 1 opens at kBegin; phase 6 votes from hour 50 to 60 and counts to
// hour 62; the vote ends at hour 70.
std::vector<VotePhase> Season() {
    return {Phase(ZuE_VOTE_PHASE_TYPE::PHASE_1, 0, 10), Phase(ZuE_VOTE_PHASE_TYPE::PHASE_6, 50, 60),
            Phase(ZuE_VOTE_PHASE_TYPE::PHASE_6, 60, 62, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME),
            Phase(ZuE_VOTE_PHASE_TYPE::VOTE_END, 62, 70)};
}

class ZuVoteManagerTest : public ::testing::Test {
protected:
    pf::Engine engine; // its static reset drops the manager and empties the slots
    ZuVoteManager& vote = *ZuVoteManager::Instance();
};

TEST_F(ZuVoteManagerTest, TheWindowsOpenAtTheFirstPhaseAndCloseAtTheirEnds) {
    vote.p_votePhaseList = Season();
    struct Case {
        double atHours;
        bool voteView;
        bool miniBanner;
    } cases[] = {
        {-1.0 / 3600, false, false}, // a second before phase 1
        {0, true, true},
        {62 - 1.0 / 3600, true, true},
        {62, true, false}, // the sixth phase's counting is over
        {70 - 1.0 / 3600, true, false},
        {70, false, false}, // the vote's end
    };
    for (const Case& c : cases) {
        const pf::ManualWallClock clock(kBegin.AddHours(c.atHours));
        EXPECT_EQ(vote.IsShowVoteView(), c.voteView) << c.atHours;
        EXPECT_EQ(vote.IsShowMiniBanner(), c.miniBanner) << c.atHours;
    }
    EXPECT_EQ(vote.GetMiniBannerExpireTime(), kBegin.AddHours(62));
}

TEST_F(ZuVoteManagerTest, AMissingRowClosesItsWindow) {
    const pf::ManualWallClock clock(kBegin.AddHours(1));
    EXPECT_FALSE(vote.IsShowVoteView()) << "no phases yet";
    EXPECT_EQ(vote.GetMiniBannerExpireTime(), pf::DateTime::MinValue);
    vote.p_votePhaseList = {Phase(ZuE_VOTE_PHASE_TYPE::PHASE_1, 0, 10)};
    EXPECT_FALSE(vote.IsShowVoteView()) << "no VOTE_END row";
    EXPECT_FALSE(vote.IsShowMiniBanner()) << "no sixth phase";
    vote.p_votePhaseList = {Phase(ZuE_VOTE_PHASE_TYPE::PHASE_1, 0, 10), Phase(ZuE_VOTE_PHASE_TYPE::PHASE_6, 0, 62)};
    EXPECT_FALSE(vote.IsShowMiniBanner()) << "the sixth phase's voting row is not its counting";
    vote.p_votePhaseList = {Phase(ZuE_VOTE_PHASE_TYPE::PHASE_6, 0, 10, ZuE_VOTE_SCHEDULE_TYPE::CALCULATE_TIME),
                            Phase(ZuE_VOTE_PHASE_TYPE::VOTE_END, 0, 70)};
    EXPECT_FALSE(vote.IsShowVoteView()) << "no first phase";
}

TEST_F(ZuVoteManagerTest, TheLobbysRoleAnswersTheBannersExpiryOnlyWhileItShows) {
    RegisterFeaturesEvents();
    dw::LobbyEvents* events = dw::RoleOf<dw::LobbyEvents>();
    ASSERT_TRUE(events);
    events->SetVotePhaseList(Season());
    {
        const pf::ManualWallClock clock(kBegin.AddHours(1));
        EXPECT_EQ(events->GetVoteMiniBannerExpireTime(), kBegin.AddHours(62));
        EXPECT_TRUE(events->IsShowVoteView());
    }
    const pf::ManualWallClock clock(kBegin.AddHours(65));
    EXPECT_FALSE(events->GetVoteMiniBannerExpireTime().has_value());
    EXPECT_TRUE(events->IsShowVoteView());
}

} // namespace
