// The player row the survivor list, the result players list and the
// spectator's list share: the level text, the counts by mode, the team mark
// colours, the dark look of a dead player, the fallback potential icon and
// the equipment cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/PlayerListItem.h"
#include "battle/panels/ResultDetailItem.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/config/GlobalConfig.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/model/EnemyRecords.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::PlayMode;

// Fills one player row from hand-made records and reads back its labels, colours and icons. The
// row takes the play mode from the shared session and not from the record, so a test that needs a
// team layout changes the session first and fills the row afterwards. Most tests refill the same
// row, which also checks that nothing from the earlier record stays behind. A captured log lets
// the null record be recognised by its error text.
class PlayerRow : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        session = Ingame::InitScenario();
        // Mode writes into the session's game context, so it has to come after InitScenario.
        Mode(PlayMode::NORMAL);
        pf::SceneObject* object = pf::SceneObject::Create("Row");
        PlayerListItem::BuildRow(*object);
        row = object->AddComponent<PlayerListItem>();
        row->Init();
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
    }
    // SetInfo is given no mode, so its solo or team layout follows this field. Changing it does
    // not by itself redraw a row that is already filled; the tests call SetInfo again.
    void Mode(PlayMode mode) { session->game->mode = static_cast<int>(mode); }
    // The three counts differ (3 kills, 1 death, 4 assists), so a count written to the wrong label
    // shows up as a wrong number.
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
    // Builds the expected text through the same localization lookup, so the tests do not depend on
    // a translation: a key with the count 3 gives the looked-up word followed by ": 3".
    static std::string Counted(const char* key, int count) {
        return LocalizationDB::LoadText(key) + ": " + std::to_string(count);
    }

    dw::test::CapturedLog log;
    Ingame* session = nullptr;
    PlayerListItem* row = nullptr;
};

TEST_F(PlayerRow, TheLevelReadsLvAndAQuestionMarkBelowOne) {
    // Only the first element names std::pair, which fixes the element type for the bare braces
    // after it. Level 1 is the lowest that is printed as a number; 0 and -3 both fall back to the
    // question mark.
    for (const auto& [level, text] : {std::pair{0, "?"}, {-3, "?"}, {1, "Lv. 1"}, {7, "Lv. 7"}}) {
        SCOPED_TRACE(level);
        row->SetLevel(level);
        EXPECT_EQ(row->UserLevel->Text(), text);
    }
}

TEST_F(PlayerRow, ASoloRowCountsPlayerKillsWideAndLeavesDeathsAndAssistsEmpty) {
    const EnemyInfomation player1 = Player("Moss");
    row->SetInfo(&player1);
    EXPECT_EQ(row->KillCount->Text(), Counted("플레이어 킬", 3));
    EXPECT_EQ(row->KillCount->Width(), PlayerListItem::SoloKillWidth);
    EXPECT_EQ(row->deadCount->Text(), "");
    EXPECT_EQ(row->assistCount->Text(), "");

    // The same row is refilled in team mode, so the death and assist labels that the solo fill
    // left empty have to be written again, and the kill label changes its wording.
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
    // Colours are compared as Color32, so the grey constant is converted once here to match the
    // type of the team colours.
    const pf::Color32 grey = PlayerListItem::GRAY_COLOR.ToColor32();
    // The team number matters only in a team mode: team 1 in NORMAL stays grey, and so does team 0
    // in TEAM. TEAM_PRIVATE takes its colours from the same pair as TEAM.
    const Case cases[] = {
        {PlayMode::NORMAL, 1, grey},
        {PlayMode::TEAM, 0, grey},
        {PlayMode::TEAM, 1, PlayerListItem::RedTeamColor},
        {PlayMode::TEAM_PRIVATE, 2, PlayerListItem::BlueTeamColor},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message, with the team as the last
        // digit, which stays readable while team numbers are below ten.
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.team);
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
    // The portrait background has a dark shade of its own, different from the one the texts and
    // the portrait share; the potential icon below uses a third.
    EXPECT_EQ(row->Img_BG->GetColor().ToColor32(), GlobalConfig::color32_AliveList_2);
    EXPECT_EQ(row->potentialIcon->GetColor(), PlayerListItem::DeadPotentialColor);
    // The icon's frame is its first child and is a separate sprite, so it has to be tinted along
    // with the icon. The pointer is used again after the second fill, which recolours the row's
    // objects without rebuilding them.
    auto* frame = row->potentialIcon->transform()->GetChild(0)->gameObject()->GetComponent<pf::ui::Sprite>();
    EXPECT_EQ(frame->GetColor(), PlayerListItem::DeadPotentialColor);

    const EnemyInfomation player4 = Player("Moss", false);
    // Refills the darkened row with a living player, so each full colour below has to be set back
    // explicitly.
    row->SetInfo(&player4);
    const pf::Color32 full = GlobalConfig::color32_AliveList_Init;
    EXPECT_EQ(row->UserName->GetColor().ToColor32(), full);
    EXPECT_EQ(row->Img_BG->GetColor().ToColor32(), full);
    EXPECT_EQ(row->potentialIcon->GetColor().ToColor32(), full);
    EXPECT_EQ(frame->GetColor().ToColor32(), full);
}

TEST_F(PlayerRow, AFilledRowIsShownMetNowWithTheFallbackPotentialAndNoneHidesIt) {
    // Before the first fill there is no meeting time, so the value found after SetInfo was set by
    // that call.
    EXPECT_FALSE(row->MeetTime.has_value());
    EnemyInfomation enemy = Player("Moss");
    row->SetInfo(&enemy);
    EXPECT_TRUE(row->gameObject()->ActiveSelf());
    EXPECT_TRUE(row->MeetTime.has_value());
    EXPECT_EQ(row->potentialIcon->SpriteName(), PlayerListItem::DefaultPotentialSprite);
    EXPECT_FALSE(row->researchIcon->gameObject()->ActiveSelf()) << "no perk";
    for (int cell = 0; cell < PlayerListItem::EquipmentCount; ++cell)
        EXPECT_EQ(row->Equipment(cell)->GetItemCode(), 0) << "no equipment record clears every cell";

    // A null record is accepted: the row hides itself and logs an error. The object stays usable,
    // as the refill at the end shows.
    row->SetInfo(nullptr);
    EXPECT_FALSE(row->gameObject()->ActiveSelf());
    const auto errors = log.Errors();
    // Looks for the exact message anywhere among the captured errors, so other errors logged on
    // the way do not disturb the check.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[AliveListItem.SetInfo] enemy is null"), errors.end());
    row->SetInfo(&enemy);
    EXPECT_TRUE(row->gameObject()->ActiveSelf()) << "a record shows the row again";
}

} // namespace
