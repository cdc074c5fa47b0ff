// The survivor list without a connection: its order, the ten rows, the
// last-met texts, the team header and tags, the reconnoitre button and the
// mute look, and what each equipment cell shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/ResultDetailItem.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/TeamContexts.h"
#include "core/config/GlobalConfig.h"
#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/SurvivorListFixture.h"
#include "tests/battle/ItemPopupFixture.h"
#include "tests/support/EmptyScene.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using Duskwarden::Model::EnemyInfomation;
using Duskwarden::Model::PlayMode;

using dwtest::kKnife;
using dwtest::kSteelKnife;
constexpr int kSurvivorListHelmet = 23001; // HEAD_PROTECTOR

// Runs without a peer: tests write straight into the session and read the rows back. The game is a
// solo one in NORMAL mode unless a test calls MakeTeamGame.
class SurvivorList : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleSession();
        RegisterBattlePanels();
        dwtest::LoadItemTable([](ItemDB::Model&) {});
        Ingame* session = Ingame::InitScenario();
        session->game->mode = static_cast<int>(PlayMode::NORMAL);
        scene.Build(*session);
        ASSERT_NE(scene.list, nullptr);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        // The item table and the texts are static and would otherwise carry over into later tests
        // of the same program.
        GameDB::set_item(nullptr);
        LocalizationDB::localData.clear();
    }
    // A team game: Wren and Ash of the red team, Fox and Owl of the blue.
    void MakeTeamGame() {
        // Replaces the session's whole game context, so players known before are lost with the old
        // one: call it before scene.Know and scene.Open. The new context takes the session's event
        // manager, which keeps its events on the same channel. Fox and Owl are not added here;
        // they join the blue side through the team number 2 given to Player.
        Ingame& session = *scene.session;
        auto team = std::make_unique<TeamGameContext>(*session.eventManager);
        team->mode = static_cast<int>(PlayMode::TEAM);
        team->teamNumber = 1;
        Duskwarden::Model::TeamPlayer ash;
        ash.nickName = "Ash";
        team->teamPlayers.Set("Ash", ash);
        session.game = std::move(team);
    }
    std::string LastMet(int row) const { return scene.Row(row).lbLastTime->Text(); }

    pf::Engine engine;
    dwtest::SurvivorScene scene;
};

TEST_F(SurvivorList, TenRowsInOrderTheLivingByLastMeetingThenTheDeadAndNeverTheLocalPlayer) {
    // Wren, met one second ago, would head the list if the local player were not left out.
    std::vector<EnemyInfomation> players{scene.Player("Wren", 1)};
    // Eleven living players met 10, 20, ... 110 s ago, listed newest last,
    // and one dead player met just now.
    for (int i = 11; i >= 1; --i) players.push_back(scene.Player("P" + std::to_string(i), i * 10));
    players.push_back(scene.Player("Corpse", 1, true));
    scene.Know(players);
    scene.Open();

    // P1 to P10, met 10 to 100 s ago, fill the ten rows; P11 at 110 s falls off the end, and
    // Corpse comes after it although met 1 s ago.
    const std::vector<std::string> expected{"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10"};
    EXPECT_EQ(scene.ShownNames(), expected) << "the eleventh living player and the dead one are not reachable";
    EXPECT_EQ(scene.list->aliveCount->Text(), "12명 생존") << "every known player not marked dead, the local one too";
}

TEST_F(SurvivorList, AFewPlayersShowAsManyRowsTheDeadLastAndTheNicknamesAsText) {
    // Corpse was met last yet ends below Fox (5 s) and Owl (8 s), since being alive ranks before
    // the time of meeting.
    scene.Know({scene.Player("Corpse", 1, true), scene.Player("[FF0000]Fox", 5), scene.Player("Owl", 8)});
    scene.Open();
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"[FF0000]Fox", "Owl", "Corpse"}));
    // The opening bracket is written "[[]" so that the label prints it instead of taking
    // "[FF0000]" as a colour; ShownNames above gives the raw nickname.
    EXPECT_EQ(scene.Row(0).UserName->Text(), "[[]FF0000]Fox");
    for (int i = 3; i < Ingame_AliveList::MAX_USER_LIST; ++i) EXPECT_FALSE(scene.Shown(i)) << i;

    // The dead tell no meeting and are drawn dim; the book's update reaches the open list.
    scene.Know({scene.Player("[FF0000]Fox", 5, true)});
    // Only Fox was sent, yet Owl and Corpse keep their rows: an update changes the players it
    // names and leaves the others in the book.
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"Owl", "Corpse", "[FF0000]Fox"}))
        << "two dead players keep the book's order";
    const AliveListItem& dead = scene.Row(2);
    EXPECT_EQ(LastMet(2), "");
    EXPECT_EQ(dead.UserName->GetColor().ToColor32(), GlobalConfig::color32_AliveList_1);
    EXPECT_EQ(dead.Img_BG->GetColor().ToColor32(), GlobalConfig::color32_AliveList_2);
    EXPECT_FALSE(dead.muteIcon->gameObject()->ActiveSelf());
    EXPECT_EQ(scene.Row(0).UserName->GetColor().ToColor32(), GlobalConfig::color32_AliveList_Init);
    EXPECT_TRUE(scene.Row(0).muteIcon->gameObject()->ActiveSelf());
}

TEST_F(SurvivorList, TheLastMeetingReadsAsAMomentOrWholeMinutesAgo) {
    struct Case {
        int secondsAgo;
        std::string text;
    };
    // Minutes are cut, not rounded: 150 s is two and a half and reads 2, while 59 s is still a
    // moment and 60 s the first full minute. With -1 the record is given no meeting time at all.
    const Case cases[] = {{0, "조금전 [Harbor]"}, {59, "조금전 [Harbor]"}, {60, "1분전 [Harbor]"},
                          {150, "2분전 [Harbor]"}, {-1, "만난적없음"}};
    scene.Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        // Every case updates the same Moss. The -1 one comes after a meeting 150 s ago, so it also
        // shows that the new record replaces the old meeting.
        scene.Know({scene.Player("Moss", c.secondsAgo)});
        scene.list->AutoUpdateUI();
        EXPECT_EQ(LastMet(0), c.text);
    }
}

TEST_F(SurvivorList, ATeamGameListsTheOwnTeamFirstWithTheLocalPlayerOnTopAndTagsSlayers) {
    MakeTeamGame();
    EnemyInfomation fox = scene.Player("Fox", 5, false, 2);
    fox.isSlayer = true;
    // The book's order puts the other team and the mate before the local player.
    scene.Know({scene.Player("Owl", 1, false, 2), fox, scene.Player("Ash", 50, false, 1),
                scene.Player("Wren", 90, false, 1)});
    scene.Open();

    // Wren leads in spite of the oldest meeting, 90 s; Ash of the same team 1 follows at 50 s;
    // then come the others by last meeting, Owl at 1 s and Fox at 5 s.
    EXPECT_EQ(scene.ShownNames(), (std::vector<std::string>{"Wren", "Ash", "Owl", "Fox"}));
    EXPECT_TRUE(scene.list->team->ActiveSelf());
    EXPECT_FALSE(scene.list->classic->ActiveSelf());
    EXPECT_EQ(LastMet(0), "Harbor") << "the local player's own area";
    EXPECT_EQ(LastMet(1), "Harbor") << "a mate's area, however long ago";
    EXPECT_EQ(LastMet(3), "조금전 [Harbor]");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(scene.Row(i).muteIcon->gameObject()->ActiveSelf());
        EXPECT_FALSE(scene.Row(i).muteButton->gameObject()->ActiveSelf());
        EXPECT_EQ(scene.Row(i).tagSlayer->ActiveSelf(), i == 3);
    }

    // A reference cast throws when the game is not a team one, so forgetting MakeTeamGame cannot
    // go unnoticed.
    auto& team = dynamic_cast<TeamGameContext&>(*scene.session->game);
    team.UpdateTeamScore(4, 7);
    EXPECT_EQ(scene.list->myTeamScore->Text(), "4");
    EXPECT_EQ(scene.list->otherTeamScore->Text(), "7");
    EXPECT_EQ(scene.list->otherTeamScore->GetColor().ToColor32(),
              Duskwarden::Model::TeamNumberExtension::GetColoScore(Duskwarden::Model::TeamNumber::BLUE));
}

TEST_F(SurvivorList, ASoloGameHidesTheTeamHeaderAndNeverTagsASlayer) {
    EnemyInfomation fox = scene.Player("Fox", 5);
    fox.isSlayer = true;
    scene.Know({fox});
    scene.Open();
    EXPECT_FALSE(scene.list->team->ActiveSelf());
    EXPECT_TRUE(scene.list->classic->ActiveSelf());
    EXPECT_FALSE(scene.Row(0).tagSlayer->ActiveSelf());
    EXPECT_TRUE(scene.Row(0).muteButton->gameObject()->ActiveSelf());
}

TEST_F(SurvivorList, TheReconnoitreButtonCountsTheUsesLeftAndIsOffWithNone) {
    scene.Open();
    for (int left : {2, 1, 0}) {
        SCOPED_TRACE(left);
        // Called after Open, as the first start writes the label from the player's record and
        // would overwrite a count given earlier.
        scene.list->UpdateReconButton(left);
        EXPECT_EQ(scene.list->reconLabel->Text(), "정찰\n(" + std::to_string(left) + "/2)");
        EXPECT_EQ(scene.list->reconButton->isColliderEnabled(), left > 0);
    }
}

TEST_F(SurvivorList, TheFirstStartTakesTheUsesFromThePlayersRecord) {
    scene.session->player->fieldCharacter->reconCount = 0;
    scene.Know({scene.Player("Moss", 5)});
    scene.Open();
    EXPECT_EQ(scene.list->reconLabel->Text(), "정찰\n(0/2)");
    EXPECT_FALSE(scene.list->reconButton->isColliderEnabled());
}

TEST_F(SurvivorList, AMutedPlayersButtonIsTurnedAndGreyAndTheIconOff) {
    scene.Know({scene.Player("Moss", 5), scene.Player("Ash", 9)});
    scene.Open();
    AliveListItem& moss = scene.Row(0);
    ASSERT_EQ(moss.CurrentNick(), "Moss");
    for (bool muted : {true, false}) {
        SCOPED_TRACE(muted);
        // Changes the mute state directly, with no request; the row must follow within the call,
        // as no frame is stepped before the checks. Going to false next proves that the turn and
        // the sprite are undone.
        scene.session->player->Mute("Moss", muted);
        EXPECT_EQ(moss.muteIcon->SpriteName(), muted ? AliveListItem::MuteOffSprite : AliveListItem::MuteOnSprite);
        EXPECT_FLOAT_EQ(moss.muteButton->transform()->LocalEulerAngles().z, muted ? 180.f : 0.f);
        EXPECT_EQ(scene.Row(1).muteIcon->SpriteName(), AliveListItem::MuteOnSprite) << "another player's row";
    }
}

TEST_F(SurvivorList, EquipmentCellsShowTheWornItemsAndEmptyASlotTakenOff) {
    EnemyInfomation moss = scene.Player("Moss", 5);
    moss.equipments.emplace();
    moss.equipments->AddEquipItem(Duskwarden::Model::ItemType::WEAPON, kKnife);
    moss.equipments->AddEquipItem(Duskwarden::Model::ItemType::HEAD_PROTECTOR, kSurvivorListHelmet);
    scene.Know({moss});
    scene.Open();
    AliveListItem& row = scene.Row(0);
    EXPECT_EQ(row.Equipment(0)->GetItemCode(), kKnife);
    EXPECT_EQ(row.Equipment(1)->GetItemCode(), kSurvivorListHelmet);
    // Cell 0 takes the weapon and cell 1 the head protector; nothing was given for cell 2, and
    // code 0 marks an empty cell.
    EXPECT_EQ(row.Equipment(2)->GetItemCode(), 0);

    moss.equipments->RemoveEquipItem(static_cast<int>(Duskwarden::Model::ItemType::HEAD_PROTECTOR));
    // A second weapon takes the place of the knife without a removal first, whereas the helmet,
    // which has no successor, needs RemoveEquipItem to leave its cell.
    moss.equipments->AddEquipItem(Duskwarden::Model::ItemType::WEAPON, kSteelKnife);
    scene.Know({moss});
    EXPECT_EQ(row.Equipment(0)->GetItemCode(), kSteelKnife);
    EXPECT_EQ(row.Equipment(1)->GetItemCode(), 0) << "the helmet taken off leaves the cell";
}

} // namespace
