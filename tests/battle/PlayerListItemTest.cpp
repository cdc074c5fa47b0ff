// The player row the survivor list, the result players list and the
// spectator's list share: the level text, the counts by mode, the team mark
// colours, the dark look of a dead player, the fallback potential icon and
// the equipment cells; and the spectator's fill from an observed player.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/PlayerListItem.h"
#include "battle/panels/ResultDetailItem.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/config/GlobalConfig.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/model/EnemyRecords.h"
#include "data/model/ItemTypeExtension.h"
#include "data/model/MatchSideRecords.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::PlayMode;

// Builds one player row on a bare scene object, fills it and reads the result straight from the
// row's own widgets. PlayerRow registers the battle types, starts a session whose mode the tests
// can switch, and fills the row from an EnemyInfomation. ObservedPlayerRow adds the mastery and
// skill tables behind a PlayerInformation fill, which takes its mode as an argument and not from
// the session. Many tests refill the same row, so what an earlier fill left behind is part of what
// they check.
class PlayerRow : public ::testing::Test {
protected:
    // Mode writes through the session, so the scenario has to be started before it. Setting NORMAL
    // here makes a test that says nothing about modes a solo one.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        session = Ingame::InitScenario();
        Mode(PlayMode::NORMAL);
        pf::SceneObject* object = pf::SceneObject::Create("Row");
        PlayerListItem::BuildRow(*object);
        row = object->AddComponent<PlayerListItem>();
        row->Init();
    }
    // The session is a singleton, so leaving it alive would carry its mode into the next test. The
    // check covers a set-up that stopped before the session existed.
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    void Mode(PlayMode mode) { session->game->mode = static_cast<int>(mode); }
    // The three counts differ (3, 1 and 4), so a label that shows the wrong counter fails and
    // cannot match by chance.
    static EnemyInfomation Player(const std::string& nick, bool dead = false, int team = 0) {
        EnemyInfomation enemy;
        enemy.userNickname = nick;
        enemy.Dead = dead;
        enemy.teamNumber = team;
        enemy.level = 7;
        enemy.characterKillCount = 3;
        enemy.deadCount = 1;
        enemy.assistKillCount = 4;
        return enemy;
    }
    // Builds the expected label from the loaded text for the key, so the check follows the
    // localisation table: a count of 3 gives that text followed by ": 3".
    static std::string Counted(const char* key, int count) {
        return LocalizationDB::LoadText(key) + ": " + std::to_string(count);
    }

    // Being a fixture member, the capture starts before SetUp runs, so it also holds errors logged
    // while the session and the row are built.
    dw::test::CapturedLog log;
    Ingame* session = nullptr;
    PlayerListItem* row = nullptr;
};

TEST_F(PlayerRow, TheLevelReadsLvAndAQuestionMarkBelowOne) {
    // The boundary lies between 0 and 1: zero and negative levels both give the question mark, and
    // 1 is the lowest level written out. The first pair is spelled out so that the braced ones
    // after it take its type.
    for (const auto& [level, text] : {std::pair{0, "?"}, {-3, "?"}, {1, "Lv. 1"}, {7, "Lv. 7"}}) {
        SCOPED_TRACE(level);
        row->SetLevel(level);
        EXPECT_EQ(row->UserLevel->Text(), text);
    }
}

TEST_F(PlayerRow, ASoloRowCountsPlayerKillsWideAndLeavesDeathsAndAssistsEmpty) {
    // The record has one death and four assists, so the empty labels below come from the solo mode
    // and not from zero counts.
    const EnemyInfomation player1 = Player("Moss");
    row->SetInfo(&player1);
    EXPECT_EQ(row->KillCount->Text(), Counted("플레이어 킬", 3));
    EXPECT_EQ(row->KillCount->Width(), PlayerListItem::SoloKillWidth);
    EXPECT_EQ(row->deadCount->Text(), "");
    EXPECT_EQ(row->assistCount->Text(), "");

    // The same row is refilled in team mode: the labels the solo fill left empty must be written
    // again, and the kill count moves to another text key.
    Mode(PlayMode::TEAM);
    const EnemyInfomation player2 = Player("Moss", false, 1);
    row->SetInfo(&player2);
    EXPECT_EQ(row->KillCount->Text(), Counted("처치", 3));
    EXPECT_EQ(row->deadCount->Text(), Counted("사망", 1));
    EXPECT_EQ(row->assistCount->Text(), Counted("도움", 4));
}

TEST_F(PlayerRow, TheTeamMarkIsRedBlueOrGrey) {
    struct Case {
        PlayMode mode;
        int team;
        pf::Color32 colour;
    };
    const pf::Color32 grey = PlayerListItem::GRAY_COLOR.ToColor32();
    // NORMAL with team 1 is grey, so a team number alone gives no colour; TEAM with team 0 is
    // grey, so the mode alone gives none either.
    const Case cases[] = {
        {PlayMode::NORMAL, 1, grey},
        {PlayMode::TEAM, 0, grey},
        {PlayMode::TEAM, 1, PlayerListItem::RedTeamColor},
        {PlayMode::TEAM_PRIVATE, 2, PlayerListItem::BlueTeamColor},
    };
    for (const Case& c : cases) {
        // Mode and team share one trace number, with the team as the last digit.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.team);
        // The session stays in NORMAL throughout, so the red and blue results show that the mode
        // passed in decides.
        row->SetTeamMark(static_cast<int>(c.mode), c.team);
        EXPECT_EQ(row->teamMark->GetColor().ToColor32(), c.colour);
    }
}

TEST_F(PlayerRow, ADeadPlayersRowTurnsDarkAndALivingOneBackToFullColour) {
    const EnemyInfomation player3 = Player("Moss", true);
    row->SetInfo(&player3);
    EXPECT_EQ(row->UserName->GetColor().ToColor32(), GlobalConfig::color32_AliveList_1);
    EXPECT_EQ(row->UserLevel->GetColor().ToColor32(), GlobalConfig::color32_AliveList_1);
    EXPECT_EQ(row->KillCount->GetColor().ToColor32(), GlobalConfig::color32_AliveList_1);
    EXPECT_EQ(row->Img->GetColor().ToColor32(), GlobalConfig::color32_AliveList_1);
    // The background has a dark shade of its own, apart from the one the texts and the picture
    // share.
    EXPECT_EQ(row->Img_BG->GetColor().ToColor32(), GlobalConfig::color32_AliveList_2);
    EXPECT_EQ(row->potentialIcon->GetColor(), PlayerListItem::DeadPotentialColor);
    // The icon's frame is found by position, as the first child. Placing another child before it
    // would make this read a different widget.
    auto* frame = row->potentialIcon->transform()->GetChild(0)->gameObject()->GetComponent<pf::ui::Sprite>();
    EXPECT_EQ(frame->GetColor(), PlayerListItem::DeadPotentialColor);

    // Refills the darkened row with a living player. If the fill coloured dead rows only, the dark
    // shades would stay on a reused row.
    const EnemyInfomation player4 = Player("Moss", false);
    row->SetInfo(&player4);
    const pf::Color32 full = GlobalConfig::color32_AliveList_Init;
    EXPECT_EQ(row->UserName->GetColor().ToColor32(), full);
    EXPECT_EQ(row->Img_BG->GetColor().ToColor32(), full);
    EXPECT_EQ(row->potentialIcon->GetColor().ToColor32(), full);
    EXPECT_EQ(frame->GetColor().ToColor32(), full);
}

TEST_F(PlayerRow, AFilledRowIsShownMetNowWithTheFallbackPotentialAndNoneHidesIt) {
    // The time is empty until the first fill, which makes the later check prove that SetInfo sets
    // it.
    EXPECT_FALSE(row->MeetTime.has_value());
    EnemyInfomation enemy = Player("Moss");
    row->SetInfo(&enemy);
    EXPECT_TRUE(row->gameObject()->ActiveSelf());
    EXPECT_TRUE(row->MeetTime.has_value());
    EXPECT_EQ(row->potentialIcon->SpriteName(), PlayerListItem::DefaultPotentialSprite);
    EXPECT_FALSE(row->researchIcon->gameObject()->ActiveSelf()) << "no perk";
    for (int cell = 0; cell < PlayerListItem::EquipmentCount; ++cell)
        EXPECT_EQ(row->Equipment(cell)->GetItemCode(), 0) << "no equipment record clears every cell";

    row->SetInfo(nullptr);
    EXPECT_FALSE(row->gameObject()->ActiveSelf());
    // The list is searched and not compared whole, because the capture was never cleared and may
    // hold errors from set-up or the first fill.
    const auto errors = log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[AliveListItem.SetInfo] enemy is null"), errors.end());
    row->SetInfo(&enemy);
    EXPECT_TRUE(row->gameObject()->ActiveSelf()) << "a record shows the row again";
}

// The spectator's rows: the observer's record of a player, with a mastery
// table of blade ranks (row 2 grade E+) and a potential skill row (6004).
class ObservedPlayerRow : public PlayerRow {
protected:
    // The tables go in after the row's Init, which is enough because the fills below are what need
    // them.
    void SetUp() override {
        PlayerRow::SetUp();
        // The record's blade entry has rank 2, which leads to the second row here; its grade 3 is
        // what the row shows as E_PLUS.
        GameDB::set_battle(std::make_shared<BattleDB>(pf::FromJson<BattleDB::Model>(R"({"battleData":{"mts":[
            {"mid":1,"wpt":1,"grd":1,"fex":0,"tfex":0},{"mid":2,"wpt":1,"grd":3,"fex":100,"tfex":80}]}})")));
        // A record names skills by `rid`, while the icon name is built from `sid`: 6004 leads to
        // SkillIcon_604.
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(
            R"({"skillData":[{"rid":3001,"sid":301,"stp":3,"shd":1},{"rid":6004,"sid":604,"stp":2,"shd":3}]})")));
    }
    // Both tables are global, so they are cleared here to keep them out of tests that run without
    // them.
    void TearDown() override {
        GameDB::set_battle(nullptr);
        GameDB::set_skill(nullptr);
        PlayerRow::TearDown();
    }
    static Duskwarden::Model::PlayerInformation Observed(const char* json) {
        return pf::FromJson<Duskwarden::Model::PlayerInformation>(json);
    }
    // The counts match those of Player, so both kinds of fill are held to the same label texts.
    // Skill 3001 comes before 6004, which makes the icon check prove that the first entry is
    // passed over.
    static constexpr const char* kWolf = R"({"unm":42,"unn":"Wolf","tnm":1,"cha":{"lvl":6},"ckc":3,"ddc":1,
        "asc":4,"wvg":[{"wtp":1,"mrk":2}],"sbl":[{"ski":3001},{"ski":6004}]})";
};

TEST_F(ObservedPlayerRow, NoRecordHidesTheRowWithTheError) {
    // The row is filled first, so that there is a visible row to hide and a nickname to keep.
    const auto wolf = Observed(kWolf);
    row->SetInfo(&wolf, static_cast<int>(PlayMode::TEAM));
    ASSERT_TRUE(row->gameObject()->ActiveSelf());

    // Clearing drops what set-up and the first fill logged, so the whole list can be compared with
    // the single error.
    log.Clear();
    // SetInfo accepts two kinds of record and a bare nullptr names neither, so the cast says which
    // one is missing.
    row->SetInfo(static_cast<const Duskwarden::Model::PlayerInformation*>(nullptr), static_cast<int>(PlayMode::TEAM));
    EXPECT_FALSE(row->gameObject()->ActiveSelf());
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[AliveListItem.SetInfo] enemy is null"}));
    EXPECT_EQ(row->GetNickName(), "Wolf") << "a missing record leaves the row's last fill";
}

TEST_F(ObservedPlayerRow, TheRowShowsTheRecordUnderTheGivenModeAndKeepsTheLastArea) {
    // The area is set by hand and must come through the fill untouched.
    row->ShowMap = "Harbour";
    const auto wolf = Observed(kWolf);
    // The session plays a solo mode; the watched match is a team one.
    row->SetInfo(&wolf, static_cast<int>(PlayMode::TEAM));
    EXPECT_EQ(row->UserName->Text(), "Wolf");
    EXPECT_EQ(row->UserLevel->Text(), "Lv. 6");
    EXPECT_EQ(row->KillCount->Text(), Counted("처치", 3));
    EXPECT_EQ(row->deadCount->Text(), Counted("사망", 1));
    EXPECT_EQ(row->assistCount->Text(), Counted("도움", 4));
    EXPECT_EQ(row->ShowMap, "Harbour");
    EXPECT_TRUE(row->MeetTime.has_value());
    EXPECT_EQ(row->potentialIcon->SpriteName(), "SkillIcon_604") << "the first potential skill, past a combat one";
    EXPECT_EQ(row->UserName->GetColor().ToColor32(), GlobalConfig::color32_AliveList_Init);

    // A record with just a nickname follows the full one. Wolf's level, counts and icon must all
    // give way to the values for absent data, such as a kill count of 0.
    const auto bare = Observed(R"({"unn":"Owl"})");
    row->SetInfo(&bare, static_cast<int>(PlayMode::NORMAL));
    EXPECT_EQ(row->UserLevel->Text(), "?") << "no ability record";
    EXPECT_EQ(row->KillCount->Text(), Counted("플레이어 킬", 0));
    EXPECT_EQ(row->deadCount->Text(), "");
    EXPECT_EQ(row->potentialIcon->SpriteName(), "SkillIcon_6001");
    for (int cell = 0; cell < PlayerListItem::EquipmentCount; ++cell) EXPECT_EQ(row->Equipment(cell)->GetItemCode(), 0);
}

TEST_F(ObservedPlayerRow, ADeadPlayersRowTurnsDark) {
    const auto dead = Observed(R"({"unn":"Wolf","ded":true,"cha":{"lvl":6}})");
    row->SetInfo(&dead, static_cast<int>(PlayMode::NORMAL));
    EXPECT_EQ(row->UserName->GetColor().ToColor32(), GlobalConfig::color32_AliveList_1);
    EXPECT_EQ(row->UserLevel->GetColor().ToColor32(), GlobalConfig::color32_AliveList_1);
    EXPECT_EQ(row->Img->GetColor().ToColor32(), GlobalConfig::color32_AliveList_1);
    EXPECT_EQ(row->Img_BG->GetColor().ToColor32(), GlobalConfig::color32_AliveList_2);
    EXPECT_EQ(row->potentialIcon->GetColor(), PlayerListItem::DeadPotentialColor);
}

TEST_F(ObservedPlayerRow, TheTeamMarkIsGreyWhateverTheModeAndTeam) {
    const pf::Color32 grey = PlayerListItem::GRAY_COLOR.ToColor32();
    // TEAM with 1 and TEAM_PRIVATE with 2 turn red and blue through SetTeamMark, yet an observed
    // fill leaves both grey.
    const std::pair<PlayMode, int> cases[] = {
        {PlayMode::TEAM, 1}, {PlayMode::TEAM_PRIVATE, 2}, {PlayMode::TEAM, 0}, {PlayMode::NORMAL, 1}};
    for (const auto& [mode, team] : cases) {
        SCOPED_TRACE(static_cast<int>(mode) * 10 + team);
        auto player = Observed(kWolf);
        player.teamNumber = team;
        row->SetInfo(&player, static_cast<int>(mode));
        EXPECT_EQ(row->teamMark->GetColor().ToColor32(), grey);
    }
}

TEST_F(ObservedPlayerRow, AGradeOfNoneFallsBackToTheGradeOfTheWeaponType) {
    using Duskwarden::Model::ZuE_WEAPON_TYPE;
    struct Case {
        VeteranGrade held;
        ZuE_WEAPON_TYPE weapon;
        VeteranGrade shown;
    };
    const Case cases[] = {
        {VeteranGrade::C, ZuE_WEAPON_TYPE::BLADE, VeteranGrade::C},         // the held grade wins
        {VeteranGrade::NONE, ZuE_WEAPON_TYPE::BLADE, VeteranGrade::E_PLUS}, // from the blade's rank row 2
        {VeteranGrade::NONE, ZuE_WEAPON_TYPE::GUN, VeteranGrade::NONE},     // no gun familiarity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.held) * 10 + static_cast<int>(c.weapon));
        // Each case starts from a fresh Wolf record, whose mastery list has an entry for the blade
        // only. That is why the gun finds no grade to fall back on.
        auto player = Observed(kWolf);
        player.veteranGrade = c.held;
        player.weaponType = c.weapon;
        row->SetInfo(&player, static_cast<int>(PlayMode::NORMAL));
        EXPECT_EQ(row->masteryUI->p_grade(), c.shown);
        EXPECT_EQ(row->masteryUI->p_weaponType(), c.weapon) << "shown with the record's weapon type";
        EXPECT_EQ(row->masteryUI->p_userNumber(), 42);
        EXPECT_EQ(row->weaponType->SpriteName(), Duskwarden::Model::WeaponTypeExtension::GetIconName(c.weapon));
    }
}

} // namespace
