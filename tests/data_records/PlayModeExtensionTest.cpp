// Every play mode's rules, the modes without rules of their own, the names
// through the text database, and the league needed for the ranked mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/records/PlayModeExtension.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;
using P = PlayModeExtension;

// Pins what the PlayModeExtension functions answer for one mode after another. The first test runs
// a table of mode numbers through the rule functions, the second follows GetName into the text
// database and the log, and the third probes the league limit. Only the name test sets entries in
// the shared LocalizationDB, and it clears them itself at its end.
TEST(PlayModeExtensionTest, EveryModeAnswersItsRules) {
    struct Case {
        // Held as a plain int so that the table can also list numbers without an enumerator, such
        // as 11; the loop casts it to PlayMode.
        int mode;
        bool team, queue;
        // NONE has no map, whereas an undeclared number falls back to TARSEL, so the two are not
        // interchangeable.
        MapType map;
        // Rows are filled by position, so these flags must keep their order. Mode 12 reads: room
        // key yes, owner check no, ban yes, hidden key yes, difficulty no.
        bool roomKey, owner, ban, hidden, difficulty;
        // The two team modes, 40 and 41, take 10; all other rows take 70, the undeclared numbers
        // included.
        float hackingCast;
    };
    const Case cases[] = {
        {10, false, false, MapType::TARSEL, true, true, true, false, false, 70},  // HIDDEN
        {12, false, false, MapType::TARSEL, true, false, true, true, false, 70},  // AI
        {20, false, true, MapType::TARSEL, false, false, false, false, true, 70}, // NORMAL
        {30, false, true, MapType::TARSEL, false, false, false, false, false, 70},
        {40, true, true, MapType::SEOUL, false, false, false, false, true, 10},
        {41, true, false, MapType::SEOUL, true, true, true, false, false, 10},
        {50, false, true, MapType::TARSEL, false, false, false, false, false, 70},
        {60, false, false, MapType::TARSEL, true, false, false, true, false, 70},
        {70, false, false, MapType::TARSEL, false, false, false, false, false, 70},
        {9999, false, false, MapType::NONE, false, false, false, false, false, 70}, // NONE
        {11, false, false, MapType::TARSEL, false, false, false, false, false, 70}, // undeclared
        {0, false, false, MapType::TARSEL, false, false, false, false, false, 70},
    };
    for (const Case& c : cases) {
        const auto mode = static_cast<PlayMode>(c.mode);
        EXPECT_EQ(P::IsTeamMode(mode), c.team) << c.mode;
        EXPECT_EQ(P::IsQueueMatch(mode), c.queue) << c.mode;
        EXPECT_EQ(P::GetMapType(mode), c.map) << c.mode;
        EXPECT_EQ(P::IsNecessaryRoomKey(mode), c.roomKey) << c.mode;
        EXPECT_EQ(P::IsNecessaryCheckingOwner(mode), c.owner) << c.mode;
        EXPECT_EQ(P::IsAvailableBan(mode), c.ban) << c.mode;
        EXPECT_EQ(P::IsHideRoomKey(mode), c.hidden) << c.mode;
        EXPECT_EQ(P::IsExistDifficulty(mode), c.difficulty) << c.mode;
        // Answers that are the same for all listed modes are written as literals. A mode that gets
        // its own value needs a new column instead.
        EXPECT_FALSE(P::IsNecessaryEnterableStatus(mode)) << c.mode;
        EXPECT_FLOAT_EQ(P::GetSearchTimeScale(mode), 0.9f) << c.mode;
        EXPECT_FLOAT_EQ(P::GetAttackTimeScale(mode), 1.8f) << c.mode;
        EXPECT_FLOAT_EQ(P::GetHackingCastingTime(mode), c.hackingCast) << c.mode;
        // The flag alone decides here: true gives 35 and the first message, false gives zero and
        // the second.
        EXPECT_FLOAT_EQ(P::GetHackingWarningTime(mode, true), 35.0f) << c.mode;
        EXPECT_FLOAT_EQ(P::GetHackingWarningTime(mode, false), 0.0f) << c.mode;
        EXPECT_EQ(P::GetHackingWarningMessage(mode, true), "HackMsg1") << c.mode;
        EXPECT_EQ(P::GetHackingWarningMessage(mode, false), "HackMsg2") << c.mode;
    }
}

TEST(PlayModeExtensionTest, NamesComeFromTheTextDatabaseAndModesWithoutAKeyLookNothingUp) {
    dw::test::CapturedLog log;
    LocalizationDB::localData.Set("팀 대전(beta)", "Team match (beta)");
    LocalizationDB::localData.Set("SB_FM_029", "Private team match");
    EXPECT_EQ(P::GetName(PlayMode::TEAM), "Team match (beta)");
    EXPECT_EQ(P::GetName(PlayMode::TEAM_PRIVATE), "Private team match");
    // The log has to be empty at this point, so that the single error counted below belongs to the
    // LABYRINTH lookup.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{});
    // A missing text shows its key, and the miss is logged.
    EXPECT_EQ(P::GetName(PlayMode::LABYRINTH), "PVE_START_TAB_NAME");
    EXPECT_EQ(log.Errors().size(), 1u);
    // After clearing, a lookup of a missing key would show as a new line. The two calls that
    // follow must return an empty name and leave the log empty.
    log.Clear();
    EXPECT_EQ(P::GetName(PlayMode::NONE), "");
    EXPECT_EQ(P::GetName(static_cast<PlayMode>(11)), "");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{});
    // There is no fixture to clean up after this test. A failed EXPECT does not leave the body, so
    // this line is still reached.
    LocalizationDB::ResetForTests();
}

TEST(PlayModeExtensionTest, OnlyTheRankedModeAsksForACarnivorousLeague) {
    // 26 is the lowest league that RANK accepts. For the two other modes tried here even 0 and -1
    // pass.
    EXPECT_FALSE(P::IsEnterableLeague(PlayMode::RANK, 25));
    EXPECT_TRUE(P::IsEnterableLeague(PlayMode::RANK, 26));
    EXPECT_FALSE(P::IsEnterableLeague(PlayMode::RANK, 0));
    EXPECT_TRUE(P::IsEnterableLeague(PlayMode::NORMAL, 0));
    EXPECT_TRUE(P::IsEnterableLeague(PlayMode::TOURNURMENT, -1));
}

} // namespace
