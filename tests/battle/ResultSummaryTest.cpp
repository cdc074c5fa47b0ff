// The result summary on the result screen: which reward lines a result
// fills by mode and league, the mode line and badge of a player still in
// his placement games, and the league change it hands to the result screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/result/IngmeRewardLeft.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/BattleRecords.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/User.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/EndScreenScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::BattleResult;
using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;

// Each test writes the mode into the session, sets the player's league through Player, hands one
// shared BattleResult to the left widget's Init, and reads back with Lines what the widget filled.
// SetUp gives the result's fields different numbers, so a line fed from the wrong field shows a
// wrong value. The expected titles come from the same localization table the screen uses, so the
// tests do not depend on its wording.
class ResultSummary : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        session = dwtest::StartEndScreenScene({"UI/Ingame_Result"});
        // The gained points already contain the booster's 6, so the screen splits them into 30 - 6
        // = 24 and a separate "+ 6".
        result.gainedRankPoint = 30;
        result.boostBonusRankPoint = 6;
        result.playerCount = 18;
        result.playerKillCount = 4;
        result.monsterKillCount = 9;
        result.assistKillCount = 2;
        result.tournamentBonusTP = 70;
        result.miniLeaguePoint = 11;
        result.isInMiniLeague = true;
        // The gauge line ends at 40 + 25 = 65 of 100, shown as "65 (65.0%)".
        result.beforeExp = 40;
        result.gainedExp = 25;
        result.maxExp = 100;
    }
    void TearDown() override {
        // The hooks are global, so a scenario loader left in place would carry over into the next
        // test.
        ResultScreenHooks::Get() = {};
        if (Ingame::inst()) Ingame::Destroy();
    }
    // The signed-in player's league and placement games.
    void Player(League league, int placements) {
        // Only the league is filled in. The placement count is written after the update, so it
        // holds whatever the update does to the player info.
        Duskwarden::Model::User user;
        user.league = league;
        ZuPlayerInfo::Get().UpdateUserData(user);
        ZuPlayerInfo::Get().p_carnivorousTenPlay = placements;
    }
    static IngmeRewardLeft& Left() { return *Ingame_Result::inst()->WidgetLeft(); }
    // The filled lines as "title value", in the tree's order.
    static std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        // Slots may be null, and an entry counts as filled only while it is dirty. A leftover from
        // an earlier Init would therefore show up here as an extra line.
        for (const auto& entry : Left().rewards)
            if (entry && entry->IsDirty()) lines.push_back(entry->Title() + " " + entry->EndValue());
        return lines;
    }
    static std::string Text(const char* key) { return LocalizationDB::LoadText(key); }

    // Declared first, so it is destroyed after the other members, and it is still alive while
    // TearDown destroys the session.
    dw::test::CapturedLog log; // and the engine
    Ingame* session = nullptr;
    BattleResult result;
};

TEST_F(ResultSummary, TheLinesFollowTheModeAndTheLeague) {
    struct Case {
        const char* name;
        PlayMode mode;
        League league;
        std::vector<std::string> lines;
    };
    const std::string counts[] = {Text("참가자 수") + " 18", Text("플레이어 킬") + " 4", Text("야생동물 킬") + " 9"};
    const std::string gauge = Text("적응도") + " 65 (65.0%)";
    // The lists are compared whole, so they also fix what is absent: the herbivorous team match
    // has no mini-league line although the result says the player is in one, and only the team
    // match shows the assists. Tournament points stay at the full 70, without the booster's 6
    // taken off.
    const Case cases[] = {
        {"carnivorous ranked: rank points, the booster's share, the mini league", PlayMode::RANK, League::FOX3,
         {"RP : 24", "+ 6", counts[0], counts[1], counts[2], Text("실험포인트") + " 11", gauge}},
        {"herbivorous team match: experience and the assists", PlayMode::TEAM, League::HORSE3,
         {"XP : 24", "+ 6", counts[0], counts[1], counts[2], Text("도움") + " 2", gauge}},
        {"herbivorous in a tournament: still experience", PlayMode::TOURNURMENT, League::HORSE3,
         {"XP : 24", "+ 6", counts[0], counts[1], counts[2], gauge}},
        {"carnivorous in a tournament: tournament points", PlayMode::TOURNURMENT, League::FOX3,
         {"TP : 70", "+ 6", counts[0], counts[1], counts[2], Text("실험포인트") + " 11", gauge}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->game->mode = static_cast<int>(c.mode);
        // Ten placement games mean the placement is finished. With fewer, the mini-league line
        // would drop out of the ranked case.
        Player(c.league, 10);
        // The same widget is filled again for each case without a clear between, so Init itself
        // has to drop the lines of the case before. The third case has one line fewer than the
        // second.
        Left().Init(false, true, &result);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(ResultSummary, WithoutTheBoosterThereIsNoPlusLineAndWithoutAResultNoPointLine) {
    session->game->mode = static_cast<int>(PlayMode::NORMAL);
    Player(League::HORSE3, 0);
    // With no booster share nothing is taken off, so the line shows the full 30 and the
    // participant count moves up to second place.
    result.boostBonusRankPoint = 0;
    Left().Init(false, true, &result);
    EXPECT_EQ(Lines().front(), "XP : 30");
    EXPECT_EQ(Lines()[1], Text("참가자 수") + " 18");

    // This runs on a widget that was just filled, so it also shows that a null result wipes the
    // old lines.
    Left().Init(false, true, nullptr);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ResultSummary, AScenarioShowsExperienceAndTheFirstScenariosGoal) {
    Player(League::HORSE3, 0);
    ResultScreenHooks::Get().scenarioLoaderGetScenarioData = [] {
        return std::vector<ResultScenario>{{"7", "Craft a blade"}, {"8", "Survive"}};
    };
    Left().Init(true, true, &result);
    // A scenario keeps the experience, booster and gauge lines but has none of the three count
    // lines. Of the two goals loaded, only the first appears.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"XP : 24", "+ 6", Text("달성 목표") + " Craft a blade",
                                                 Text("적응도") + " 65 (65.0%)"}));
    // With no loader the goal line is still there, third after the two experience lines, and
    // carries the localized text for none.
    ResultScreenHooks::Get().scenarioLoaderGetScenarioData = {};
    Left().Init(true, true, &result);
    EXPECT_EQ(Lines()[2], Text("달성 목표") + " " + Text("없음"));
}

TEST_F(ResultSummary, APlayerInHisPlacementGamesSeesTheUnplacedBadgeAndHisCount) {
    session->game->mode = static_cast<int>(PlayMode::RANK);
    Player(League::FOX2, 3);
    // The result reports a move from FOX2 to FOX3, yet a player with 3 of 10 placement games must
    // see no promotion, so the tier state below stays NORMAL.
    result.beforeLeague = League::FOX2;
    result.afterLeague = League::FOX3;
    Left().Init(false, true, &result);
    EXPECT_EQ(Left().gameMode->Text(),
              pf::Format("{0} ({1} {2}/10)", Duskwarden::Model::PlayModeExtension::GetName(PlayMode::RANK),
                         Text("배치"), 3));
    EXPECT_EQ(Left().iconLeague->SpriteName(), Duskwarden::Model::LeagueExtension::GetIconName(League::NONE));
    EXPECT_FALSE(Left().iconLeagueLevel->gameObject()->ActiveSelf());
    EXPECT_EQ(Ingame_Result::inst()->ResultTierState(), Result_TierState::NORMAL);
    // The six are the rank points, the booster share, three counts and the gauge. The same mode
    // with finished placements gives seven.
    EXPECT_EQ(Lines().size(), 6u) << "no mini-league line while placing";
}

TEST_F(ResultSummary, TheDecidedChangeReachesTheResultScreen) {
    struct Case {
        const char* name;
        League before;
        League after;
        int tenCount;
        Result_TierState state;
        bool pointBlock;
    };
    // A promotion follows from a higher league number, as from 12 to 13. The last case has the
    // same league before and after, so its RANKUP can come only from the ten-game count of 10.
    const Case cases[] = {
        {"12 to 13", League::HORSE4, League::HORSE3, 0, Result_TierState::RANKUP, true},
        {"25 to 29 enters the carnivorous leagues, no points", League::ELEPHANT1, League::FOX2, 0,
         Result_TierState::ENTERASSIGN, false},
        {"13 to 12", League::HORSE3, League::HORSE4, 0, Result_TierState::RANKDOWN, true},
        {"the tenth placement game", League::FOX2, League::FOX2, 10, Result_TierState::RANKUP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->game->mode = static_cast<int>(PlayMode::RANK);
        Player(c.before, 10);
        result.beforeLeague = c.before;
        result.afterLeague = c.after;
        result.carnivBattleTenCount = c.tenCount;
        // This goes through the screen, not the left widget's Init, so it also covers the screen
        // passing the outcome on: the widget's point block must follow the decided state.
        Ingame_Result::inst()->SetResult(result);
        EXPECT_EQ(Ingame_Result::inst()->ResultTierState(), c.state);
        EXPECT_EQ(Left().goPoint->ActiveSelf(), c.pointBlock);
    }
}

} // namespace
