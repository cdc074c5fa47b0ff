// The team game context: the result from the winning team's number, the
// scores seen from either team, team numbers of known and unknown players,
// and the slayer and equipment notices naming a player the book lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/EnemyRecords.h"
#include "data/model/MatchSideRecords.h"
#include "platform/lib/Json.h"

namespace {

using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::MyInfoData;
using End = TeamGameContext::EndResult;

// The player is in team 2, which is blue, with Moss as a mate and Ash on the other side. The three
// counters and lists record what the context sends through the hub.
class TeamMatchContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Update(pf::FromJson<MyInfoData>(R"({"mode": 40, "teamNumber": 2, "scoreRed": 1, "scoreBlue": 4,
            "allInformations": [{"unn": "Moss", "tnb": 2}, {"unn": "Ash", "tnb": 1}]})"));
        hub.OnEnemyUpdated.Add([this] { ++enemyEvents; });
        hub.OnSendNotiMsg.Add([this](const std::string& text) { notices.push_back(text); });
        hub.OnUpdateAllTeamPlayers.Add([this] { ++mateEvents; });
    }

    // The hub must be declared before the context, which is built with a reference to it; members
    // are made in this order and destroyed in reverse.
    IngameEventManager hub;
    TeamGameContext game{hub};
    int enemyEvents = 0, mateEvents = 0;
    std::vector<std::string> notices;
};

TEST_F(TeamMatchContextTest, TheWinningTeamNumberGivesTheResult) {
    // Seen from team 2, its own number wins and both 1 and 0 lose. Higher numbers that belong to
    // neither team, here 3 and 9, give a draw.
    const std::pair<int, End> cases[] = {{2, End::WIN},  {1, End::LOSE}, {0, End::LOSE},
                                         {3, End::DRAW}, {9, End::DRAW}};
    for (const auto& [number, result] : cases) {
        // Set back each time, so the result must come from this call and not from the case before.
        game.endResult = End::PLAYING;
        game.SetWinTeamNumber(number);
        EXPECT_EQ(game.endResult, result) << number;
    }
    game.endResult = End::PLAYING;
    game.SetWinTeamNumber(-1);
    EXPECT_EQ(game.endResult, End::PLAYING) << "no team number below 0";
}

TEST_F(TeamMatchContextTest, ScoresAreTheJoinRecordsThenReportedWithThePlayersTeamFirst) {
    EXPECT_EQ(game.GetMyTeamScore(), 4) << "blue";
    EXPECT_EQ(game.GetOtherTeamScore(), 1);
    EXPECT_EQ(game.GetOtherTeamNumber(), 1);
    int mine = -1, other = -1;
    hub.OnUpdateTeamScore.Add([&](int m, int o) {
        mine = m;
        other = o;
    });
    // The arguments are red, then blue. The player is blue, so the hub gets 3 as the own score and
    // 7 as the other.
    game.UpdateTeamScore(7, 3);
    EXPECT_EQ(mine, 3);
    EXPECT_EQ(other, 7);
}

TEST_F(TeamMatchContextTest, NoticesNamingAnUnknownPlayerAreLoggedAndDropped) {
    EXPECT_EQ(game.GetTeamNumber("Moss"), 2);
    // An unknown name gives 0, which neither of the two teams uses.
    EXPECT_EQ(game.GetTeamNumber("Nobody"), 0);

    // Both calls must return before raising anything: no enemy event, no message and no team
    // redraw.
    game.EnemySlayerUpdated("Nobody", true, "a slayer line");
    game.EnemyEquipmentsUpdated("Nobody", nullptr, 5, 3);
    EXPECT_EQ(enemyEvents, 0);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(mateEvents, 0);

    game.EnemySlayerUpdated("Ash", true, "a slayer line");
    EXPECT_TRUE(game.GetEnemyInfomation("Ash")->isSlayer);
    EXPECT_EQ(notices, std::vector<std::string>{"a slayer line"});
    game.EnemyEquipmentsUpdated("Ash", nullptr, 5, 3);
    // The weapon type is taken from the third argument, and the null equipment list does not
    // prevent that.
    EXPECT_EQ(game.GetEnemyInfomation("Ash")->weaponType, 5);
    EXPECT_EQ(mateEvents, 0) << "Ash is of the other team";
    game.EnemyEquipmentsUpdated("Moss", nullptr, 2, 1);
    EXPECT_EQ(mateEvents, 1) << "a mate's equipment redraws the team view";
    // One slayer notice and two equipment notices raise an event each. The mate's counts here as
    // well, and the two dropped notices do not.
    EXPECT_EQ(enemyEvents, 3);
}

} // namespace
