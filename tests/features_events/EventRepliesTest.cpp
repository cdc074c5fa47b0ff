// What the tournament and vote screens read from their replies and what a
// reply cannot hold: a negative count, rank, score, prize or ticket count is
// refused with a line naming it (its record left out of a list, its entry
// out of the ticket map); a record that lost its key is left out with a line
// saying so. Each row of a table is one reply body.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/TournamentRecords.h"
#include "net/api/TournamentApi.h"
#include "net/api/VoteApi.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

// One reply body with the keys that must survive reading it. The keys are compared in order, so a
// reordered result fails too.
struct EventReplyCase {
    const char* what;
    std::string body;
    std::vector<std::int64_t> kept;
    const char* line; // none when nothing is refused
};

// Runs every case through one reader, which parses a body and returns the keys of what was kept.
// The reader is a plain function pointer, so the same checks serve each kind of reply.
void CheckEventReplies(const std::vector<EventReplyCase>& cases, std::vector<std::int64_t> (*keysOf)(const std::string&)) {
    for (const EventReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new log for each case, so a line from an earlier case cannot satisfy this one.
        dw::test::CapturedLog log;
        std::vector<std::int64_t> kept;
        // An exception means that one bad record cost the whole reply. It is recorded as a failure
        // of its own because the list then stays empty, which a case expecting no keys would
        // accept.
        try {
            kept = keysOf(c.body);
        } catch (const pf::JsonException& e) {
            ADD_FAILURE() << "the whole reply was lost: " << e.what();
        }
        EXPECT_EQ(kept, c.kept);
        // Without an expected line the log must hold no "[Reply]" entry at all, so a needless
        // complaint about a good body fails as well.
        if (c.line)
            EXPECT_TRUE(log.Has(c.line)) << "no line with: " << c.line;
        else
            EXPECT_FALSE(log.Has("[Reply]"));
    }
}

std::vector<std::int64_t> RankUsers(const std::string& body) {
    std::vector<std::int64_t> out;
    // The loop keeps the parsed reply alive because it reads a member directly from it; a getter
    // returning a reference would not extend its life before C++23.
    for (const auto& row : pf::FromJson<TournamentApi::TournamentRankAllResult>(body).rankEntryList)
        out.push_back(row.userNum);
    return out;
}
// Collects only the mode numbers, so it shows which entries were kept but not their counts.
std::vector<std::int64_t> TicketModes(const std::string& body) {
    std::vector<std::int64_t> out;
    for (const auto& [mode, tickets] : pf::FromJson<TournamentApi::TournamentSummary>(body).typeTicketMap)
        out.push_back(mode);
    return out;
}
std::vector<std::int64_t> VoteUsers(const std::string& body) {
    std::vector<std::int64_t> out;
    for (const auto& row : pf::FromJson<VoteApi::ZuVoteRankResult>(body).voteAllRank) out.push_back(row.userNum);
    return out;
}
// These rows are keyed by character class, not by user.
std::vector<std::int64_t> VoteClasses(const std::string& body) {
    std::vector<std::int64_t> out;
    for (const auto& row : pf::FromJson<VoteApi::ZuVotePhaseResult>(body).votePhaseResult)
        out.push_back(row.characterClass);
    return out;
}

// A bad value deeper down counts against its whole record: the stage ranked -3 removes user 1, not
// just that stage. A field that is merely absent does no harm, so the row with nothing but userNum
// 3 stays.
TEST(EventRepliesTest, TournamentRankRowsWithANegativeRankingScoreOrWinsAreLeftOutWithALine) {
    CheckEventReplies(
        {
            {"all at 0", R"({"rankEntryList": [{"userNum": 1, "ranking": 0, "score": 0, "winCount": 0}]})", {1}, nullptr},
            {"a prize of -45001", R"({"rankEntryList": [{"userNum": 1, "score": -45001}, {"userNum": 2, "score": 45001}]})",
             {2}, "rankEntryList[0] refused"},
            {"ranking -1", R"({"rankEntryList": [{"userNum": 1, "ranking": -1}]})", {}, "refused"},
            {"a stage ranked -3", R"({"rankEntryList": [{"userNum": 1, "tournamentEntryList": [{"stg": 1, "rk": -3}]}]})",
             {}, "refused"},
            {"lost their fields", R"({"rankEntryList": [{"score": 5}, {"userNum": 3}]})", {3}, "lost their fields"},
        },
        &RankUsers);
}

// Several negative counts share one line, which gives the first value and the number of others: -1
// and -2 become "(-1) left out (and 1 more)".
TEST(EventRepliesTest, ANegativeTicketCountLeavesOnlyItsModeOutOfTheSummary) {
    CheckEventReplies({
                          {"no tickets", R"({"typeTicketMap": {"1": 0, "2": 3}})", {1, 2}, nullptr},
                          {"-10 tickets", R"({"typeTicketMap": {"1": -10, "2": 3}})", {2}, "a negative count (-10)"},
                          {"two modes negative, one line", R"({"typeTicketMap": {"1": -1, "2": 3, "3": -2}})", {2},
                           "a negative count (-1) left out (and 1 more)"},
                      },
                      &TicketModes);
}

// Unlike list rows, these values have no record to leave out, so reading the summary throws. A bad
// prize inside stateList also refuses the whole summary.
TEST(EventRepliesTest, TheSummarysRankParticipantsAndPrizePoolCannotBeNegative) {
    struct Case {
        const char* body;
        bool refused;
    };
    for (const Case c : {Case{R"({"rank": 0, "totalParticipant": 0})", false}, Case{R"({"rank": -1})", true},
                         Case{R"({"totalParticipant": -1})", true},
                         Case{R"({"stateList": [{"lb": 1, "pc": 4, "tr": -45001}]})", true}}) {
        SCOPED_TRACE(c.body);
        bool refused = false;
        try {
            (void)pf::FromJson<TournamentApi::TournamentSummary>(c.body);
        } catch (const pf::JsonException& e) {
            // Only the message about negative values counts as a refusal; another parsing error
            // leaves this false and fails the rows that expect one.
            refused = std::string(e.what()).find("cannot be negative") != std::string::npos;
        }
        EXPECT_EQ(refused, c.refused);
    }
}

// Two records without a userNum, one of them empty, are reported in a single line with their
// count.
TEST(EventRepliesTest, VoteRowsWithANegativeCountOrRankOrNoKeyAreLeftOutWithALine) {
    CheckEventReplies(
        {
            {"counts at 0", R"({"voteAllRank": [{"userNum": 1, "voteCount": 0, "rank": 0}]})", {1}, nullptr},
            {"voteCount -1", R"({"voteAllRank": [{"userNum": 1, "voteCount": -1}, {"userNum": 2, "voteCount": 1}]})", {2},
             "voteAllRank[0] refused"},
            {"lost their fields", R"({"voteAllRank": [{"voteCount": 1}, {}]})", {}, "2 record(s) lost their fields"},
        },
        &VoteUsers);
    // The second vote reply follows the same rules under its own key: class 5 has no rank and is
    // kept, while a rank without a class is left out.
    CheckEventReplies(
        {
            {"rank at 0", R"({"votePhaseResult": [{"characterClass": 4, "rank": 0}]})", {4}, nullptr},
            {"rank -1", R"({"votePhaseResult": [{"characterClass": 4, "rank": -1}, {"characterClass": 5}]})", {5},
             "votePhaseResult[0] refused"},
            {"lost their fields", R"({"votePhaseResult": [{"rank": 2}]})", {}, "lost their fields"},
        },
        &VoteClasses);
}

} // namespace
