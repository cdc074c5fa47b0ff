// The game-ready screen's multi-play part against the development server:
// the ranked mode's lock and promotion series, the mode each group opens on
// (by league and by the mode pre-selected from outside), one group open at a
// time, and a refused mode check leaving the part as it was.
#include <gtest/gtest.h>

#include <string>

#include "lobby/gameready/ZuUIL_GameReadyPart_MultiPlay.h"
#include "tests/support/GameReadyPartsFixture.h"
#include "tests/support/SampleLeagues.h"

namespace {

using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::League;
using MultiPlay = ZuUIL_GameReadyPart_MultiPlay;
using ShowAs = MultiPlay::ZuE_PLAY_MODE;

constexpr const char* kRank = "Part_MultiPlay/Btn_RankMode";

class MultiPlayTest : public dwtest::GameReadyPartsTest {
protected:
    void Open(League league) {
        ZuPlayerInfo::Get().p_user()->league = league;
        BuildScreen();
        part = screen->p_partMultiPlay();
        ASSERT_NE(part, nullptr);
        ShowPart(ZuE_UI_PART::L_GameReady_MultiPlay);
    }
    // Which mark of a group is shown: its index, -1 for none, -2 for more.
    static int Mark(const MultiPlay::Group& group) {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (group.marks[i]->ActiveSelf()) shown = shown == -1 ? i : -2;
        return shown;
    }
    MultiPlay* part = nullptr;
};

// The ranked button at the herbivorous leagues' last value and one past it.
TEST_F(MultiPlayTest, TheRankedModeUnlocksAtTheCarnivorousLeagues) {
    struct Case {
        League league;
        bool locked;
        PlayMode opensOn;
        int mark;
    };
    const Case cases[] = {{static_cast<League>(25), true, PlayMode::NORMAL, MultiPlay::kNormal},
                          {static_cast<League>(26), false, PlayMode::RANK, MultiPlay::kRank}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.league));
        Open(c.league);
        EXPECT_EQ(Shown((std::string(kRank) + "/Sprite_LockIcon").c_str()), c.locked);
        EXPECT_FLOAT_EQ(Alpha((std::string(kRank) + "/Sprite_Icon").c_str()), c.locked ? 0.1f : 1.0f);
        EXPECT_FLOAT_EQ(Alpha((std::string(kRank) + "/Label_Title").c_str()), c.locked ? 0.1f : 1.0f);
        EXPECT_EQ(Text((std::string(kRank) + "/Label_Title").c_str()), "LOBBY_START_MODE_01");
        EXPECT_FALSE(Shown((std::string(kRank) + "/Promotion").c_str()));
        Press("Part_MultiPlay/Btn_ClassicGame");
        ASSERT_TRUE(StepUntilMode(c.opensOn));
        StepFor(0.1);
        EXPECT_EQ(Mark(part->p_classic()), c.mark);
        ZuPlayerInfo::Get().p_PlayMode = PlayMode::NONE;
        pf::DestroyImmediate(screenObject);
        engine.Step(0.016f);
    }
}

TEST_F(MultiPlayTest, APromotionSeriesShowsItsGamesAndPoints) {
    ASSERT_TRUE(dwtest::LoadSampleLeagues());
    LocalizationDB::localData["Promotion_Carnovire_Quest_RP"] = "Goal";
    Duskwarden::Model::UpgradeLeagueInfo series;
    series.playCount = 2;
    series.getTotalGainPoint = 45;
    ZuPlayerInfo::Get().p_upgradeLeagueInfo = series;
    Open(static_cast<League>(30)); // the next promotion leads into 31, which asks 30 points
    const std::string rank = kRank;
    EXPECT_FALSE(Shown((rank + "/Sprite_Icon").c_str()));
    EXPECT_EQ(Text((rank + "/Label_Title").c_str()), "Promotion_System_01");
    EXPECT_TRUE(Shown((rank + "/Promotion").c_str()));
    const bool games[] = {true, true, false};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Shown((rank + "/Sprite_Round_0" + char('1' + k) + "/Sprite_Selected").c_str()), games[k]) << k;
    EXPECT_EQ(Text((rank + "/Label_RP").c_str()), "Goal : 30");
    EXPECT_EQ(Text((rank + "/Label_PromotionRP").c_str()), "RP : 45");
}

// ShowMode names the mode a group opens on; a herbivorous league's classic
// group opens on the normal mode unless the private one is asked for.
TEST_F(MultiPlayTest, ShowModePreSelectsTheModeItsGroupOpensOn) {
    struct Case {
        ShowAs asked;
        League league;
        PlayMode mode;
        bool team;
        int mark;
        bool together;
    };
    const Case cases[] = {
        {ShowAs::Rank, League::FOX1, PlayMode::RANK, false, MultiPlay::kRank, false},
        {ShowAs::Normal, League::FOX1, PlayMode::NORMAL, false, MultiPlay::kNormal, false},
        {ShowAs::Rank, League::MOUSE2, PlayMode::NORMAL, false, MultiPlay::kNormal, false},
        {ShowAs::Private, League::MOUSE2, PlayMode::HIDDEN, false, MultiPlay::kPrivate, false},
        {ShowAs::Team, League::MOUSE2, PlayMode::TEAM, true, MultiPlay::kTeamNormal, false},
        {ShowAs::Team_Together, League::MOUSE2, PlayMode::TEAM, true, MultiPlay::kTogether, true},
        {ShowAs::Team_Private, League::MOUSE2, PlayMode::TEAM_PRIVATE, true, MultiPlay::kTeamPrivate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        Open(c.league);
        screen->p_selectedTeamTogetherMode = !c.together;
        screen->ShowMultyPlayMode(c.asked);
        ASSERT_TRUE(StepUntilMode(c.mode));
        StepFor(0.1);
        const MultiPlay::Group& group = c.team ? part->p_team() : part->p_classic();
        const MultiPlay::Group& other = c.team ? part->p_classic() : part->p_team();
        EXPECT_TRUE(group.open);
        EXPECT_FALSE(other.open);
        EXPECT_EQ(Mark(group), c.mark);
        EXPECT_EQ(part->p_needShowPlayMode(), ShowAs::None) << "forgotten once the fold ended";
        if (c.team && c.mode == PlayMode::TEAM) {
            EXPECT_EQ(screen->p_selectedTeamTogetherMode, c.together);
        }
        ZuPlayerInfo::Get().p_PlayMode = PlayMode::NONE;
        pf::DestroyImmediate(screenObject);
        engine.Step(0.016f);
    }
    // None presses nothing.
    Open(League::MOUSE2);
    screen->ShowMultyPlayMode(ShowAs::None);
    EXPECT_FALSE(part->p_classic().open);
    EXPECT_FALSE(part->p_team().open);
}

// Opening the team group closes the classic one and clears the start
// buttons first; pressing an open header closes it and clears them too.
TEST_F(MultiPlayTest, OneGroupIsOpenAtATime) {
    Open(League::MOUSE2);
    Press("Part_MultiPlay/Btn_ClassicGame");
    ASSERT_TRUE(StepUntilMode(PlayMode::NORMAL));
    StepFor(0.1);
    ASSERT_TRUE(screen->LimitedButton(0)->gameObject()->ActiveInHierarchy());
    screen->p_selectedTeamTogetherMode = true;

    Press("Part_MultiPlay/Btn_TeamGame");
    EXPECT_FALSE(part->p_classic().open);
    EXPECT_FALSE(Shown("Part_MultiPlay/Btn_ClassicGame/Grid_Btns"));
    EXPECT_FALSE(screen->LimitedButton(0)->gameObject()->ActiveInHierarchy()) << "cleared before the team check";
    EXPECT_TRUE(part->p_team().open);
    ASSERT_TRUE(StepUntilMode(PlayMode::TEAM));
    StepFor(0.1);
    EXPECT_EQ(Mark(part->p_team()), MultiPlay::kTeamNormal);
    EXPECT_FALSE(screen->p_selectedTeamTogetherMode);
    EXPECT_EQ(NormalButtonCaption(0), "SB_FM_031");

    Press("Part_MultiPlay/Btn_TeamGame");
    EXPECT_FALSE(part->p_team().open);
    EXPECT_EQ(NormalButtonCaption(0), "");
    EXPECT_FALSE(screen->p_gameReadySetting()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Shown("Tab"));
}

// The arrow turns on the manual clock while its group has already opened;
// opening the other group turns it back, and showing the part again rests
// both arrows closed with their groups.
TEST_F(MultiPlayTest, TheHeadersArrowTurnsWithItsGroup) {
    constexpr const char* kClassic = "Part_MultiPlay/Btn_ClassicGame";
    constexpr const char* kTeam = "Part_MultiPlay/Btn_TeamGame";
    Open(League::MOUSE2);
    EXPECT_FLOAT_EQ(ArrowTurn(kClassic), 0);
    Press(kClassic);
    EXPECT_TRUE(part->p_classic().open) << "the fold does not wait for the turn";
    engine.Step(0.016f); // the turn's first frame only starts it
    engine.Step(0.1f);
    EXPECT_GT(ArrowTurn(kClassic), 1);
    EXPECT_LT(ArrowTurn(kClassic), 89);
    engine.Step(0.2f);
    EXPECT_NEAR(ArrowTurn(kClassic), 90, 0.01);

    Press(kTeam);
    FinishArrowTurns();
    EXPECT_NEAR(ArrowTurn(kClassic), 0, 0.01);
    EXPECT_NEAR(ArrowTurn(kTeam), 90, 0.01);

    ShowPart(ZuE_UI_PART::L_GameReady_MultiPlay);
    EXPECT_FALSE(part->p_team().open);
    EXPECT_NEAR(ArrowTurn(kTeam), 0, 0.01);
    FinishArrowTurns();
    EXPECT_NEAR(ArrowTurn(kTeam), 0, 0.01) << "at rest, not turning";
}

// A refused check (a dead character) leaves the group open with no mark
// and the start buttons as they were.
TEST_F(MultiPlayTest, ARefusedModeCheckLeavesNoMark) {
    Open(League::FOX1);
    const PlayMode before = ZuPlayerInfo::Get().p_PlayMode;
    ZuPlayerInfo::Get().p_enterCharacter->characterStatus = CharacterStatus::DEAD;
    Press("Part_MultiPlay/Btn_TeamGame");
    EXPECT_EQ(box->Last().message, "회복 단계부터\\n출전이 가능합니다.");
    StepFor(0.3);
    EXPECT_TRUE(part->p_team().open);
    EXPECT_EQ(Mark(part->p_team()), -1);
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, before);
    EXPECT_EQ(NormalButtonCaption(0), "");
}

} // namespace
