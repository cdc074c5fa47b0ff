// The detail view's row of portraits: one portrait per player, the followed
// marker and the shared-area frame, the health shade and the death look, the
// attack and damage numbers from the live actions, and touches that follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/DamageEffect.h"
#include "data/model/CharacterAbility.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/views/AllPlayerUI.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_spectator/SpectatorModelFixture.h"

namespace {

using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::UnitInfo;

// Builds the detail view from its template over four spectated players and checks what its row of
// portraits shows and does. SetUp makes the model first, follows player 2 and then opens the view,
// so the portraits are laid out from a ready context. The tests then drive the row in three ways:
// through the model that Init reads, through single actions sent to the event manager, and through
// clicks on a portrait. Portrait index i stands for player i + 1 throughout. The context pointer
// is borrowed from the root and must not be used once a test has destroyed it.
class SpectatorPlayerRowTest : public spectator_model_test::SpectatorModelTest {
protected:
    // Players 1..4: 1 and 2 in the harbour, 3 (dead, health 0 of 0) and 4 in
    // the factory; 2 is followed.
    void SetUp() override {
        SpectatorModelTest::SetUp();
        RegisterFeaturesSpectator();
        std::vector<Duskwarden::Model::PlayerInformation> players;
        for (int n = 1; n <= 4; ++n) {
            auto p = spectator_model_test::Player(n, n <= 2 ? spectator_model_test::kHarbor
                                                            : spectator_model_test::kFactory);
            Duskwarden::Model::CharacterAbility ability;
            // Health is 25 times the player's number, so 1, 2 and 4 hold 25, 50 and 100 of 100.
            // Player 3 has a maximum of 0, which a plain division by the maximum could not handle.
            ability.maxHealth = n == 3 ? 0.f : 100.f;
            ability.health = n == 3 ? 0.f : 25.f * n;
            p.characterAbility = ability;
            p.isDead = n == 3;
            players.push_back(p);
        }
        context = &Watch(players);
        // The root follows the first player of its record, here 1, so 2 has to be chosen. Passing
        // false marks this as no click, which leaves the one-second wait between touches
        // unstarted.
        context->ChangeTarget(2, false);
        // The row of the detail view as its registration builds it; opening
        // the view lays the row out.
        pf::SceneObject* root = pf::SceneObject::CreateUI("SpectatorDetailPanel");
        SpectatorDetailPanel::BuildTemplate(*root);
        detail = root->GetComponent<SpectatorDetailPanel>();
        // A step of no length runs the engine's frame without moving time on. One comes before the
        // opening and one after it, and the row is read only then.
        Frame(0.f);
        detail->open();
        Frame(0.f);
        row = detail->allPlayerUI.Get();
        ASSERT_NE(row, nullptr);
    }
    PlayerIcon& Icon(int i) const { return *row->playerIcons[static_cast<std::size_t>(i)]; }
    // A missing animator reads as false, so a portrait without one fails its check instead of
    // crashing the run.
    static bool InState(const pf::Animator* animator, const char* state) {
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // Time between touches passes only through Advance, so the result does not depend on how fast
    // the test runs.
    pf::ManualWallClock clock{pf::DateTime(2026, 5, 1, 12, 0, 0)};
    SpectatorContext* context = nullptr;
    SpectatorDetailPanel* detail = nullptr;
    AllPlayerUI* row = nullptr;
};

TEST_F(SpectatorPlayerRowTest, EachPortraitShowsItsPlayer) {
    ASSERT_EQ(row->playerIcons.size(), static_cast<std::size_t>(SpectatorDetailPanel::PORTRAIT_COUNT));
    struct Expect {
        bool shown, target, frame;
        int width;
        float shade;
        bool gray;
    };
    // The shade is the part of health that is lost: player 1 with 25 of 100 reads 1 - 0.25 = 0.75,
    // and player 4 at full health reads 0. The frame and the width of 100 go with the followed
    // player's area, the harbour; the two in the factory are 90 wide.
    const Expect expects[] = {
        {true, false, true, 100, 0.75f, false},
        {true, true, true, 100, 0.5f, false},
        {true, false, false, 90, 1.f, true},
        {true, false, false, 90, 0.f, false},
    };
    for (int i = 0; i < SpectatorDetailPanel::PORTRAIT_COUNT; ++i) {
        SCOPED_TRACE(i);
        PlayerIcon& icon = Icon(i);
        EXPECT_EQ(icon.gameObject()->ActiveSelf(), i < 4) << "a portrait past the players hides";
        if (i >= 4) continue;
        EXPECT_EQ(icon.userNum, i + 1);
        EXPECT_EQ(icon.nameLabel->Text(), "p" + std::to_string(i + 1));
        EXPECT_EQ(icon.target->ActiveSelf(), expects[i].target);
        EXPECT_EQ(icon.activeFrame->ActiveSelf(), expects[i].frame);
        EXPECT_EQ(icon.widget->Width(), expects[i].width);
        EXPECT_FLOAT_EQ(icon.hpStatus->FillAmount(), expects[i].shade) << "a 0 maximum reads as no health";
        EXPECT_EQ(icon.skinTexture->IsGray(), expects[i].gray);
    }
    EXPECT_FALSE(Icon(2).hpStatus->gameObject()->ActiveSelf()) << "a dead player has no shade";

    // The dead player's record comes back alive: the portrait stays grey.
    for (auto* p : context->playerList())
        if (p->userNum == 3) p->isDead = false;
    row->Init();
    EXPECT_TRUE(Icon(2).skinTexture->IsGray());

    // Without the root every portrait hides.
    Spectator::Destroy();
    row->Init();
    for (int i = 0; i < SpectatorDetailPanel::PORTRAIT_COUNT; ++i)
        EXPECT_FALSE(Icon(i).gameObject()->ActiveSelf()) << i;
}

TEST_F(SpectatorPlayerRowTest, LiveActionsPlayTheAttackAndTheDamage) {
    struct Row {
        const char* name;
        BattleActionType kind;
        float damage;
        const char* po;
        int actor, victim; // players; 2 is followed
        const char* attackerText;
        const char* attackerState;
        const char* attackerNumber;
        const char* targetText;
        const char* targetState;
    };
    // The attacker's portrait plays only where the victim is the followed player and the kind is a
    // direct hit. The number drops its fraction, so 12.9 shows as 12, while 0.6 is below 1 and
    // plays nothing on either side. The critical hit changes only the attacker's number animation;
    // the victim's is Text_Damage for both kinds of hit.
    const std::vector<Row> rows = {
        {"a critical hit", BattleActionType::PLAYER_HIT, 12.9f, "4", 1, 2, "12", "Attack", "Text_Critical", "12",
         "Damage"},
        {"a plain hit", BattleActionType::PLAYER_HIT, 30.f, "1", 1, 2, "30", "Attack", "Text_Damage", "30", "Damage"},
        {"below 1 shows nothing", BattleActionType::PLAYER_HIT, 0.6f, "4", 1, 2, "", "Idle", "Idle", "", "Idle"},
        {"an area's damage is no attack", BattleActionType::TRAP_BOMB, 8.f, "", 1, 2, "", "Idle", "Idle", "8",
         "Damage"},
        {"not a rivalry kind", BattleActionType::FIELD_SOUND, 8.f, "", 1, 2, "", "Idle", "Idle", "", "Idle"},
        {"the followed player hitting another stays idle", BattleActionType::PLAYER_HIT, 30.f, "1", 2, 4, "", "Idle",
         "Idle", "30", "Damage"},
        {"a hit between two others: no attack", BattleActionType::PLAYER_HIT, 30.f, "1", 1, 4, "", "Idle", "Idle", "30",
         "Damage"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The rows share one view, so the states and numbers of the row before are wiped first;
        // otherwise a row that expects an idle portrait would see old ones.
        for (int i = 0; i < 4; ++i) {
            Icon(i).animator->Rebind();
            Icon(i).damageAnimator->Rebind();
            Icon(i).damageUILabel->SetText("");
        }
        auto action = spectator_model_test::Action(r.kind, r.actor, {UnitInfo{r.victim, 0}}, r.po);
        action.damage = r.damage;
        Spectator::inst()->eventManager().ReceiveLog(action);
        Frame(0.f);
        PlayerIcon& attacker = Icon(r.actor - 1);
        PlayerIcon& target = Icon(r.victim - 1);
        EXPECT_EQ(attacker.damageUILabel->Text(), r.attackerText);
        EXPECT_TRUE(InState(attacker.animator.Get(), r.attackerState));
        EXPECT_TRUE(InState(attacker.damageAnimator.Get(), r.attackerNumber));
        EXPECT_EQ(target.damageUILabel->Text(), r.targetText);
        EXPECT_TRUE(InState(target.animator.Get(), r.targetState));
        if (std::string(r.targetState) == "Damage") {
            EXPECT_TRUE(InState(target.damageAnimator.Get(), "Text_Damage"));
        }
    }
}

// Player 2 is followed and is the victim, so the portrait would show 20 if it were active. The
// attacker's portrait does show it, which proves that the action was sent out.
TEST_F(SpectatorPlayerRowTest, AHiddenPortraitIgnoresTheLiveActions) {
    Icon(1).gameObject()->SetActive(false);
    auto action = spectator_model_test::Action(BattleActionType::PLAYER_HIT, 1, {UnitInfo{2, 0}});
    action.damage = 20.f;
    Spectator::inst()->eventManager().ReceiveLog(action);
    EXPECT_EQ(Icon(1).damageUILabel->Text(), "");
    EXPECT_EQ(Icon(0).damageUILabel->Text(), "20");
}

// The touch on the followed player does not start the wait, as the next one is taken with no time
// passed. The refused touch at 0.5 s does not restart it either: the last one comes 1.1 s after
// the accepted touch but only 0.6 s after the refused one.
TEST_F(SpectatorPlayerRowTest, ATouchFollowsAnotherPlayerOncePerSecond) {
    Icon(1).OnClick();
    EXPECT_TRUE(context->IsTargetedPlayer(2)) << "the followed player's portrait does nothing";
    Icon(0).OnClick();
    EXPECT_TRUE(context->IsTargetedPlayer(1));
    clock.Advance(pf::TimeSpan::FromSeconds(0.5));
    Icon(3).OnClick();
    EXPECT_TRUE(context->IsTargetedPlayer(1)) << "a second touch within a second is refused";
    clock.Advance(pf::TimeSpan::FromSeconds(0.6));
    Icon(3).OnClick();
    EXPECT_TRUE(context->IsTargetedPlayer(4));
}

} // namespace
