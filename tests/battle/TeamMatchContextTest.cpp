// The team game context: the mates taken from the join record, their
// lookups, the result from the winning team's number, the scores seen from
// either team, the shared box, and how each notice changes the mates, the
// enemy book and the hub, including notices naming a player nobody knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/EnemyRecords.h"
#include "data/model/MatchSideRecords.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::FieldCharacter;
using Duskwarden::Model::MapType;
using Duskwarden::Model::MyInfoData;
using Duskwarden::Model::TeamPlayer;
using Result = TeamGameContext::TeamResult;

// The local player's nickname and health without a whole battle session.
class LocalTeamGame : public TeamGameContext {
public:
    using TeamGameContext::TeamGameContext;
    // Filled in after construction. While the base constructor runs, the overrides below are not
    // yet in effect, so the join record is read without this nickname.
    std::string me;
    float health = 0;

protected:
    std::string LocalNickname() const override { return me; }
    float LocalHealth() const override { return health; }
};

// Blue team: the player "Me" (10) with the mates Moss (12, area 5) and Fern
// (13, area 7); Ash (20) is red.
constexpr const char* JoinRecord = R"({"mode": 40, "userNum": 10, "teamNumber": 2, "scoreRed": 1,
    "scoreBlue": 4, "isNight": true, "teamInven": {"tib": [{"unm": 12, "itd": 0}]},
    "allInformations": [
        {"unn": "Me", "unb": 10, "tnb": 2, "lvl": 3},
        {"unn": "Moss", "unb": 12, "tnb": 2, "lef": 5, "hea": 40, "mha": 100, "lvl": 7},
        {"unn": "Ash", "unb": 20, "tnb": 1, "lef": 5},
        {"unn": "Fern", "unb": 13, "tnb": 2, "lef": 7}]})";

// Writes what the hub raises into `events` as short strings, so a test can compare both which
// events came and their order. Most tests clear the list first to drop what the construction
// raised.
class TeamMatchContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The listeners are added before the context is created, because it already raises events
        // while it takes in the join record.
        hub.OnEnemyUpdated.Add([this] { events.push_back("enemies"); });
        hub.OnSendNotiMsg.Add([this](const std::string& text) { events.push_back("notice " + text); });
        hub.OnUpdateAllTeamPlayers.Add([this] { events.push_back("mates"); });
        hub.OnUpdateTeamInventory.Add([this](const auto& items) {
            events.push_back("box " + std::to_string(items.size()));
        });
        // The floats are cut to whole numbers to keep the text short, so 60.0 of 80.0 reads
        // "60/80".
        hub.OnUpdateCharacterHealth.Add([this](float delta, float current, float max) {
            events.push_back("health " + std::to_string(int(delta)) + " " + std::to_string(int(current)) + "/" +
                             std::to_string(int(max)));
        });
        game = std::make_unique<LocalTeamGame>(hub, pf::FromJson<MyInfoData>(JoinRecord));
        game->me = "Me";
        game->health = 50;
    }

    // Level 9 and the slayer flag are fixed values that differ from the join record, so they show
    // up in the enemy book when it takes them over. No user number is set; these entries are
    // matched by nickname.
    static TeamPlayer Mate(const std::string& nickname, float hp, float totalHp, int fieldType) {
        TeamPlayer mate;
        mate.nickName = nickname;
        mate.hp = hp;
        mate.totalHp = totalHp;
        mate.fieldType = fieldType;
        mate.level = 9;
        mate.isSlayer = true;
        return mate;
    }

    dw::test::CapturedLog log;
    // Declared ahead of `game` and so destroyed after it, since the context raises its events here
    // for as long as it lives.
    IngameEventManager hub;
    std::unique_ptr<LocalTeamGame> game;
    std::vector<std::string> events;
};

TEST_F(TeamMatchContextTest, TheJoinRecordGivesTheMatesButNeverThePlayer) {
    ASSERT_FALSE(events.empty());
    // The record's team box has one entry, for user 12, which gives "box 1"; it is the last event
    // raised and comes once.
    EXPECT_EQ(events.back(), "box 1") << "after the book's own events";
    EXPECT_EQ(std::count(events.begin(), events.end(), "box 1"), 1);
    EXPECT_EQ(game->teamNumber, 2);
    // No winner is known yet, which is kept as -1 and is distinct from 0, a value the server may
    // report.
    EXPECT_EQ(game->winTeamNumber, -1);
    EXPECT_EQ(game->Result(), Result::PLAYING);
    // The record says it is night, but a team game stays by day; the map likewise does not come
    // from the record.
    EXPECT_FALSE(game->isNight);
    EXPECT_EQ(game->mapType, MapType::SEOUL);

    EXPECT_FALSE(game->IsMyTeamPlayer("Me")) << "listed with the own team number, still no mate";
    EXPECT_FALSE(game->IsMyTeamPlayer("Ash"));
    // The list is optional, so it is checked before it is dereferenced. Ash stands between Moss
    // and Fern in the record but is of team 1, which leaves two.
    const auto mates = game->GetTeamPlayers();
    ASSERT_TRUE(mates.has_value());
    ASSERT_EQ(mates->size(), 2u);
    EXPECT_EQ((*mates)[0].nickName, "Moss") << "in the record's order";
    EXPECT_EQ((*mates)[1].nickName, "Fern");

    const TeamPlayer* moss = game->GetTeamPlayer("Moss");
    ASSERT_NE(moss, nullptr);
    EXPECT_EQ(moss->userNumber, 12);
    EXPECT_EQ(moss->fieldType, 5) << "the area of the last meeting";
    EXPECT_FLOAT_EQ(moss->hp, 40.f);
    EXPECT_FLOAT_EQ(moss->totalHp, 100.f);
    // The record gives Moss level 7, so the 0 shows that the level is not copied along with the
    // health and the area.
    EXPECT_EQ(moss->level, 0) << "the level is no part of the enemy entry's copy";
}

TEST_F(TeamMatchContextTest, MateLookupsAnswerNoneOrEmptyAndTakeTheFirstMatch) {
    EXPECT_EQ(game->GetTeamPlayer("Nobody"), nullptr);
    // The braced std::int64_t picks the lookup by user number rather than the one by nickname.
    EXPECT_EQ(game->GetTeamPlayer(std::int64_t{99}), nullptr);
    EXPECT_EQ(game->GetTeamPlayer(std::int64_t{13})->nickName, "Fern");

    // The copy keeps number 13 and is added after Fern, so a lookup by number meets two candidates
    // and has to stop at the earlier one.
    TeamPlayer twin = *game->GetTeamPlayer("Fern");
    twin.nickName = "Twin";
    game->teamPlayers.Set("Twin", twin);
    EXPECT_EQ(game->GetTeamPlayer(std::int64_t{13})->nickName, "Fern") << "two mates with one number";

    // Ash was last met in area 5 too but is an opponent, so Moss is the single result.
    const auto inArea = game->getTeamPlayerInField(5);
    ASSERT_EQ(inArea.size(), 1u);
    EXPECT_EQ(inArea[0].nickName, "Moss");
    EXPECT_TRUE(game->getTeamPlayerInField(3).empty());

    // This record lists no players, which gives a context without mates; the area lookup still
    // answers with an empty list and the number lookup with null.
    LocalTeamGame alone(hub, pf::FromJson<MyInfoData>(R"({"userNum": 1, "teamNumber": 1})"));
    EXPECT_FALSE(alone.GetTeamPlayers().has_value()) << "none, not an empty list";
    const auto nobodyThere = alone.getTeamPlayerInField(5);
    EXPECT_TRUE(nobodyThere.empty());
    EXPECT_EQ(alone.GetTeamPlayer(std::int64_t{0}), nullptr);
}

TEST_F(TeamMatchContextTest, TheWinningTeamNumberGivesTheResult) {
    struct Case {
        int ownTeam;
        int winner;
        Result result;
    };
    // Equal numbers win. Otherwise a winner of 0 makes both teams lose, 3 and -1 give both a draw,
    // and the opposing team's number is a loss.
    const Case cases[] = {
        {2, 2, Result::WIN},  {1, 1, Result::WIN},  {2, 1, Result::LOSE}, {1, 2, Result::LOSE},
        {1, 0, Result::LOSE}, {2, 0, Result::LOSE}, {1, 3, Result::DRAW}, {2, 3, Result::DRAW},
        {1, -1, Result::DRAW}, {2, -1, Result::DRAW},
    };
    events.clear();
    for (const Case& c : cases) {
        game->teamNumber = c.ownTeam;
        // Put back to undecided so each case is judged from the same start and the previous case's
        // result cannot stand in for it.
        game->endResult = Result::PLAYING;
        game->SetWinTeamNumber(c.winner);
        EXPECT_EQ(game->Result(), c.result) << c.ownTeam << " against " << c.winner;
        EXPECT_EQ(game->winTeamNumber, c.winner);
    }
    EXPECT_TRUE(events.empty()) << "the result raises nothing";
}

TEST_F(TeamMatchContextTest, EachTeamsResultIsReadAgainstTheReportedWinner) {
    // With the winner still at -1 this reads as a draw, whereas Result() says PLAYING at the same
    // moment, so the two are not interchangeable before the win notice.
    for (int team : {1, 2}) EXPECT_EQ(game->GetTeamResult(team), Result::DRAW) << "before the win notice";
    game->SetWinTeamNumber(1);
    EXPECT_EQ(game->GetTeamResult(1), Result::WIN);
    EXPECT_EQ(game->GetTeamResult(2), Result::LOSE);
    // The number is compared with the winner before the special values count: team 0 wins against
    // a reported 0 while team 1 loses, and below team 3 wins against a reported 3 while team 1
    // draws.
    game->SetWinTeamNumber(0);
    EXPECT_EQ(game->GetTeamResult(1), Result::LOSE);
    EXPECT_EQ(game->GetTeamResult(0), Result::WIN);
    game->SetWinTeamNumber(3);
    EXPECT_EQ(game->GetTeamResult(1), Result::DRAW);
    EXPECT_EQ(game->GetTeamResult(3), Result::WIN);
}

TEST_F(TeamMatchContextTest, ScoresAreSeenFromThePlayersTeam) {
    // The getters take every team but red for blue; the event every team but
    // blue for red. Scores: red 7, blue 3.
    struct Case {
        int ownTeam;
        int mine, other;           // the getters
        int eventMine, eventOther; // OnUpdateTeamScore
        int otherTeam;
    };
    // The third row is where the two rules part: team 0 reads 3 to 7 from the getters, as blue
    // would, but the event reports 7 to 3, as for red. For teams 1 and 2 both agree.
    const Case cases[] = {{1, 7, 3, 7, 3, 2}, {2, 3, 7, 3, 7, 1}, {0, 3, 7, 7, 3, 2}};
    for (const Case& c : cases) {
        // Starting at -1, which is none of the scores used, shows that the listener really ran.
        int mine = -1, other = -1;
        // Each case has a hub of its own, because the listener below refers to this pass's locals
        // and must not be called after they are gone.
        IngameEventManager scoreHub;
        LocalTeamGame scored(scoreHub);
        scored.teamNumber = c.ownTeam;
        scoreHub.OnUpdateTeamScore.Add([&](int m, int o) {
            mine = m;
            other = o;
        });
        scored.UpdateTeamScore(7, 3);
        EXPECT_EQ(scored.GetMyTeamScore(), c.mine) << c.ownTeam;
        EXPECT_EQ(scored.GetOtherTeamScore(), c.other) << c.ownTeam;
        EXPECT_EQ(mine, c.eventMine) << c.ownTeam;
        EXPECT_EQ(other, c.eventOther) << c.ownTeam;
        EXPECT_EQ(scored.GetOtherTeamNumber(), c.otherTeam) << c.ownTeam;
        EXPECT_TRUE(scored.IsSameTeam(c.ownTeam));
    }
    // The team number is looked up in the enemy book, which holds the player as well as opponents;
    // an unknown nickname gives 0.
    EXPECT_EQ(game->GetTeamNumber("Ash"), 1);
    EXPECT_EQ(game->GetTeamNumber("Me"), 2);
    EXPECT_EQ(game->GetTeamNumber("Nobody"), 0);
}

TEST_F(TeamMatchContextTest, ARejoinKeepsTheTeamStateAndStaysByDayOnSeoul) {
    game->UpdateTeamScore(5, 6);
    game->SetWinTeamNumber(2);
    // Called for its side effect: the record's one box belongs to user 12, so asking for user 10
    // adds a second, which gives the size 2 expected after the rejoin.
    game->IsAddableTeamItem(1001, 10);
    // This record contradicts the state on team, scores, box and players, so any field taken from
    // it would show in the checks below. The result stays WIN because both the own team and the
    // winner are still 2.
    game->Update(pf::FromJson<MyInfoData>(R"({"mode": 40, "userNum": 10, "teamNumber": 1, "isNight": true,
        "scoreRed": 0, "scoreBlue": 0, "teamInven": {"tib": []}, "allInformations": []})"));
    EXPECT_FALSE(game->isNight);
    EXPECT_EQ(game->mapType, MapType::SEOUL);
    EXPECT_EQ(game->teamNumber, 2);
    EXPECT_EQ(game->scoreRed, 5);
    EXPECT_EQ(game->scoreBlue, 6);
    EXPECT_EQ(game->Result(), Result::WIN);
    EXPECT_EQ(game->GetTeamInventory().size(), 2u);
    EXPECT_TRUE(game->IsMyTeamPlayer("Moss"));
}

TEST_F(TeamMatchContextTest, AFreshBoxIsMadeOnceForThePlayer) {
    // No team box in this record, so the list starts out empty and the first question about an
    // item has to make the player's box.
    LocalTeamGame fresh(hub, pf::FromJson<MyInfoData>(R"({"userNum": 10, "teamNumber": 1})"));
    events.clear();
    EXPECT_TRUE(fresh.GetTeamInventory().empty());
    // Asking whether an item fits creates the missing box but does not put the item in. The box is
    // still empty afterwards, so the second item fits as well.
    EXPECT_TRUE(fresh.IsAddableTeamItem(1001, 10));
    ASSERT_EQ(fresh.GetTeamInventory().size(), 1u);
    EXPECT_EQ(fresh.GetTeamInventory()[0].userNum, 10);
    EXPECT_TRUE(fresh.GetTeamInventory()[0].IsEmpty());
    EXPECT_TRUE(fresh.IsAddableTeamItem(1002, 10));
    EXPECT_EQ(fresh.GetTeamInventory().size(), 1u) << "the player's box is found again";
    EXPECT_TRUE(events.empty());

    // An update replaces the whole list, the box just made included, and is announced even when
    // the new list is empty.
    fresh.UpdateTeamInventory({});
    EXPECT_EQ(events, std::vector<std::string>{"box 0"});
}

TEST_F(TeamMatchContextTest, SlayerAndEquipmentNoticesForKnownAndUnknownPlayers) {
    events.clear();
    // An unknown name still raises both events; the only sign that it was not found is the warning
    // in the log.
    game->EnemySlayerUpdated("Nobody", true, "a slayer line");
    EXPECT_EQ(events, (std::vector<std::string>{"enemies", "notice a slayer line"})) << "shown all the same";
    EXPECT_FALSE(log.Texts().empty()) << "the book warns of the unknown name";

    events.clear();
    // Here an unknown name raises nothing, unlike the slayer notice above.
    game->EnemyEquipmentsUpdated("Nobody", nullptr, 5, 3);
    EXPECT_TRUE(events.empty());

    game->EnemySlayerUpdated("Ash", true, "again");
    EXPECT_TRUE(game->GetEnemyInfomation("Ash")->isSlayer);
    events.clear();
    game->EnemyEquipmentsUpdated("Ash", nullptr, 5, 3);
    EXPECT_EQ(game->GetEnemyInfomation("Ash")->weaponType, 5);
    EXPECT_EQ(events, std::vector<std::string>{"enemies"}) << "Ash is of the other team";

    events.clear();
    // Moss is kept twice, as a mate and as an entry in the enemy book. Both copies have to take
    // the weapon type, which is why there are two events where Ash caused one.
    game->EnemyEquipmentsUpdated("Moss", nullptr, 2, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"enemies", "mates"}));
    EXPECT_EQ(game->GetTeamPlayer("Moss")->weaponType, 2);
    EXPECT_EQ(game->GetEnemyInfomation("Moss")->weaponType, 2);
}

TEST_F(TeamMatchContextTest, OneEnemyEntryRemakesOnlyAMate) {
    events.clear();
    // Ash is known but an opponent and the other name is unknown; neither is a mate, so nothing is
    // remade and nothing raised.
    game->UpdateTeamPlayer(pf::FromJson<EnemyInfomation>(R"({"unn": "Ash", "unb": 20, "tnb": 1, "hea": 10})"));
    game->UpdateTeamPlayer(pf::FromJson<EnemyInfomation>(R"({"unn": "Nobody"})"));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(game->IsMyTeamPlayer("Ash"));

    // This overload takes a single enemy entry and changes the mate's copy alone: Moss goes from
    // 40 to 90 there, while the book keeps the 40 of the join record.
    game->UpdateTeamPlayer(pf::FromJson<EnemyInfomation>(R"({"unn": "Moss", "unb": 12, "tnb": 2, "hea": 90,
        "mha": 120, "lef": 8})"));
    EXPECT_EQ(events, std::vector<std::string>{"mates"});
    EXPECT_FLOAT_EQ(game->GetTeamPlayer("Moss")->hp, 90.f);
    EXPECT_EQ(game->GetTeamPlayer("Moss")->fieldType, 8);
    EXPECT_FLOAT_EQ(game->GetEnemyInfomation("Moss")->health, 40.f) << "the book is not touched";
}

TEST_F(TeamMatchContextTest, TheMatesStatesUpdateMatesTheBookAndThePlayersHealth) {
    events.clear();
    // One entry of each kind: a mate, the player and a stranger. The player's entry feeds the
    // health report and the book without making the player a mate, and the stranger is passed
    // over.
    game->UpdateTeamPlayer(std::vector<TeamPlayer>{Mate("Moss", 30, 100, 9), Mate("Me", 60, 80, 2),
                                                   Mate("Nobody", 1, 1, 1)});
    // The health report comes first; the mates and the book are then announced once each, not once
    // per entry.
    EXPECT_EQ(events, (std::vector<std::string>{"health 20 60/80", "mates", "enemies"}));
    EXPECT_FLOAT_EQ(game->GetTeamPlayer("Moss")->hp, 30.f);
    // The book takes over level, area and slayer flag from the mate's state, but the 30 health
    // reaches only the mate's copy.
    const EnemyInfomation* moss = game->GetEnemyInfomation("Moss");
    EXPECT_EQ(moss->level, 9);
    EXPECT_EQ(moss->lastEncounteredFieldType, 9);
    EXPECT_TRUE(moss->isSlayer);
    EXPECT_FLOAT_EQ(moss->health, 40.f) << "health stays the book's own";
    EXPECT_EQ(game->GetEnemyInfomation("Me")->level, 9);
    EXPECT_FALSE(game->IsMyTeamPlayer("Nobody"));
    EXPECT_FALSE(game->IsMyTeamPlayer("Me"));

    // The report depends on the player's health before the notice: with 50 it was sent, with 0 it
    // is left out although the entry says 60, and the other two events still come.
    game->health = 0;
    events.clear();
    game->UpdateTeamPlayer(std::vector<TeamPlayer>{Mate("Me", 60, 80, 2)});
    EXPECT_EQ(events, (std::vector<std::string>{"mates", "enemies"})) << "no health report for a dead player";
}

TEST_F(TeamMatchContextTest, TeamEntriesSortByTeam) {
    events.clear();
    // Five cases in one list: no team, a known mate, an own-team player the book lacks, a known
    // opponent and an unknown opponent. The first and the last leave no entry behind.
    game->EnemyUpdatedTeam(pf::FromJson<std::vector<EnemyInfomation>>(R"([
        {"unn": "Stray", "tnb": 0, "ckc": 9},
        {"unn": "Moss", "unb": 12, "tnb": 2, "hea": 70, "ckc": 4},
        {"unn": "Newcomer", "unb": 14, "tnb": 2, "ckc": 1},
        {"unn": "Ash", "unb": 20, "tnb": 1, "ckc": 3, "ddc": 2, "asc": 1, "sly": true, "hea": 5},
        {"unn": "Stranger", "unb": 21, "tnb": 1, "ckc": 6}])"));
    EXPECT_EQ(events, (std::vector<std::string>{"mates", "enemies"}));
    EXPECT_EQ(game->GetEnemyInfomation("Stray"), nullptr);
    EXPECT_EQ(game->GetEnemyInfomation("Stranger"), nullptr) << "an opponent the book lacks";
    EXPECT_FLOAT_EQ(game->GetTeamPlayer("Moss")->hp, 70.f);
    EXPECT_EQ(game->GetEnemyInfomation("Moss")->characterKillCount, 4);
    EXPECT_EQ(game->GetEnemyInfomation("Newcomer")->characterKillCount, 1) << "a new own-team entry is added";
    // Being added to the book does not make a mate; those came from the join record.
    EXPECT_FALSE(game->IsMyTeamPlayer("Newcomer"));

    const EnemyInfomation* ash = game->GetEnemyInfomation("Ash");
    EXPECT_EQ(ash->characterKillCount, 3);
    EXPECT_EQ(ash->deadCount, 2);
    EXPECT_EQ(ash->assistKillCount, 1);
    EXPECT_TRUE(ash->isSlayer);
    // The entry carried 5 health and the join record gave Ash none, so the 0 shows that the 5 was
    // not taken.
    EXPECT_FLOAT_EQ(ash->health, 0.f) << "only the counts and the slayer flag of an opponent";
}

TEST_F(TeamMatchContextTest, ThePlayersOwnEntryFollowsTheCharacter) {
    events.clear();
    // The level sits in the nested character and the counts on the outer record; 8 replaces the 3
    // the join record gave.
    game->UpdateMe(pf::FromJson<FieldCharacter>(R"({"unn": "Me", "isl": true, "ckc": 4, "asc": 2, "ddc": 1,
        "cha": {"lvl": 8}})"));
    EXPECT_EQ(events, std::vector<std::string>{"enemies"});
    const EnemyInfomation* me = game->GetEnemyInfomation("Me");
    EXPECT_TRUE(me->isSlayer);
    EXPECT_EQ(me->characterKillCount, 4);
    EXPECT_EQ(me->assistKillCount, 2);
    EXPECT_EQ(me->deadCount, 1);
    EXPECT_EQ(me->level, 8);
    EXPECT_FALSE(me->equipments.has_value()) << "no equipment in the character, none taken";

    events.clear();
    // Nobody in the book has this nickname, so there is nothing to update and nothing is raised.
    game->UpdateMe(pf::FromJson<FieldCharacter>(R"({"unn": "Ghost", "ckc": 4})"));
    EXPECT_TRUE(events.empty());
}

TEST(TeamPlayerContextTest, TheDeathAndItsReasonComeFromTheJoinRecord) {
    dw::test::CapturedLog log;
    IngameEventManager hub;
    TeamPlayerContext player(hub, std::make_shared<MyInfoData>(pf::FromJson<MyInfoData>(
                                      R"({"fieldCharacter": {"unn": "Me", "ded": true, "drr": {"drt": 3,
                                      "knn": "Ash"}}})")));
    EXPECT_TRUE(player.isDead);
    ASSERT_TRUE(player.deadReasonResult.has_value());
    EXPECT_EQ(player.deadReasonResult->killerNickName, "Ash");
    // The record only gives the starting value; the flag can be changed afterwards.
    player.SetDead(false);
    EXPECT_FALSE(player.isDead);
}

} // namespace
