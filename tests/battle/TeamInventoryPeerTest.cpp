// The team box against the development server's battle peer
// (content/battle/scenarios/team-alerts-box.json): the box the server tells
// at the start, an inventory item shared into the player's own box and a
// mate's item taken from the mate's box, each through the item popup's
// buttons; the server's "updateTeamInventory" then redraws the box. A share
// into a full box and a take of an item already gone are refused
// (team-alerts-box-refused.json) and leave the bag as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/TeamInventory.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/session/state/TeamContexts.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/ItemPopupFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ZuUIButton.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemUseType;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TeamInvenBox;
using nlohmann::json;

// The user numbers the scenario's boxes carry.
constexpr std::int32_t kWren = 10;
// Has to agree with the number on the mate's box in the scenario, since a box carries its owner's
// number, and the nickname "Ash" comes from the team player registered under it.
constexpr std::int32_t kAsh = 11;

// Drives the popup's buttons and lets a real client talk to the peer, so the answers take real
// time: the tests step the engine until a condition holds and check the rest only then.
class TeamInventoryPeerTest : public ItemPopupFixture<DevServerSuite> {
protected:
    void SetUp() override {
        // Comes first because the session, the camera and the popup used below are the base
        // fixture's.
        ItemPopupFixture::SetUp();
        RegisterBattleConnection();
        AnswerPingsAtOnce();
        // Decides which box counts as the player's own, so it is set before the connection can
        // bring the first box list.
        session->player->fieldCharacter->userNum = kWren;
        session->player->fieldCharacter->userNickname = "Wren";
        auto team = std::make_unique<TeamGameContext>(*session->eventManager);
        team->mode = static_cast<int>(PlayMode::TEAM);
        // A fight would keep the item popup shut, so the context has to be idle for the taps below
        // to open it.
        team->gameStatus = GameContext::IngameStatus::Idle;
        Duskwarden::Model::TeamPlayer ash;
        ash.nickName = "Ash";
        ash.userNumber = kAsh;
        team->teamPlayers.Set(ash.nickName, ash);
        session->game = std::move(team);
        // The player gets a plain pointer to a context the session owns. It is read from
        // `session->game` because `team` is null after the move.
        session->player->game = session->game.get();

        pf::SceneObject* root = pf::CreateChild(*camera, "TeamInventory", pf::TemplateRoot::UI);
        // One mate entry is asked for, which with the player's own makes two: index 0 and index 1.
        TeamInventory::BuildContent(*root, 1);
        box = root->AddComponent<TeamInventory>();
        // The team players view's forwarding of every replaced box list.
        session->eventManager->OnUpdateTeamInventory.Add(
            [this](const std::vector<TeamInvenBox>& items) { box->UpdateInventory(&items); });

        // Sample() is virtual and is called from SetUp rather than a constructor, so a derived
        // fixture's scenario is the one loaded. It is loaded before connecting, because the peer
        // tells the first box soon after.
        peer.LoadSample(Sample());
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        client = object->AddComponent<IngameClient>();
        facade = object->AddComponent<Ingame_Socket>();
        engine.Step(0.016f);
        bool connected = false;
        // The notification goes out from the connect callback, so it cannot be sent ahead of the
        // connection. The callback writes to a local by reference; the wait below keeps that local
        // alive until it has run.
        client->Connect(peer.Address(), [&] {
            connected = true;
            facade->Notification(PlayMode::TEAM, false);
        });
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a peer
        // that never answered.
        ASSERT_TRUE(StepUntilReal(engine, [&] { return connected; }));
        // The box the server tells at the start: the own one empty, Ash's bread.
        ASSERT_TRUE(StepUntilReal(engine, [&] { return Mate().fieldItem.has_value(); }));
    }
    void TearDown() override { ItemPopupFixture::TearDown(); }

    // The scenario the peer plays, under content/battle/scenarios/.
    virtual std::string Sample() const { return "team-alerts-box"; }
    TeamInventoryEntry& Mine() const { return *box->entries.at(0); }
    TeamInventoryEntry& Mate() const { return *box->entries.at(1); }
    // A tap on a box's area.
    static void TapBox(TeamInventoryEntry& entry) {
        // Clicks the button on the collider's object directly. Whether the collider is enabled
        // plays no part in this helper, so the tests check that separately.
        auto* area = entry.touchCollider->gameObject()->GetComponent<ZuUIButton>();
        ASSERT_NE(area, nullptr) << "the box's area takes taps";
        area->OnClick();
    }
    // Taps the popup's button that carries `type`.
    void TapButton(ItemUseType type) {
        // Finds the button by what it does, since its place in the row depends on the popup's
        // type. Hidden buttons are passed over, and the search ends at the first match, so one
        // call makes one tap.
        for (int i = 0; i < Ingame_ItemPopup::kButtonCount; ++i) {
            if (popup->IsButtonShown(i) && popup->GetButtonType(i) == type) {
                popup->GetItemButton(i)->GetComponent<ZuUIButton>()->OnClick();
                return;
            }
        }
        ADD_FAILURE() << "no button " << static_cast<int>(type);
    }
    // Gives copies of the recorded requests for one method, in the order they were recorded. A
    // request without "mtd" counts as having an empty method and is left out instead of throwing.
    std::vector<json> Sent(const std::string& method) const {
        std::vector<json> out;
        for (const json& request : peer.Requests())
            if (request.value("mtd", "") == method) out.push_back(request);
        return out;
    }

    // `server` is dereferenced while the fixture is being constructed, so it has to exist before
    // SetUp runs.
    BattlePeer peer{*server};
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
    TeamInventory* box = nullptr;
    std::vector<std::string> sparkled;

    // Every box that sparkled so far, in entry order for those since the
    // last look.
    const std::vector<std::string>& Sparkled() {
        // Resets each grade once it is noted, so a later look adds just what played since. The
        // list itself keeps growing: first {"Mate (0)"}, then {"Mate (0)", "Mine"}. An entry that
        // played twice between two looks is noted once.
        for (const auto& entry : box->entries) {
            auto* sparkle = entry->FindItem->GetComponent<FindItemEffect>();
            if (sparkle->playedGrade == ItemGrade::NONE) continue;
            sparkled.push_back(entry->gameObject()->Name());
            sparkle->playedGrade = ItemGrade::NONE;
        }
        return sparkled;
    }
};

TEST_F(TeamInventoryPeerTest, AnItemSharedFromTheBagLandsInTheOwnBox) {
    EXPECT_TRUE(Mine().EmptyLock->ActiveSelf());
    // Ash's bread sparkled while SetUp was waiting; reading it here clears it, so the later look
    // shows whether the mate's box sparkled a second time.
    EXPECT_EQ(Sparkled(), std::vector<std::string>{"Mate (0)"});
    Hold({Field(kKnife, "fi-wren-knife")});
    // The knife is put in the bag first and the HUD redrawn from it, so that the click on slot 1
    // has an item to open.
    hud->UpdateInventory(*session->player->inventory);
    hud->OnClickHaveItem(1);
    Settle();
    ASSERT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->GetItemPopupType(), PopupType::Inventory);
    TapButton(ItemUseType::Upload);

    // The own box fills only through the server's update, not at the tap, so once this holds the
    // request has been sent and answered.
    ASSERT_TRUE(StepUntilReal(engine, [&] { return Mine().fieldItem.has_value(); }));
    const std::vector<json> sent = Sent("uploadTeamItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["prm"], (json{{"fieldItemCode", "fi-wren-knife"}}));
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
    EXPECT_EQ(Mine().fieldItem->fieldItemCode, "fi-wren-knife");
    EXPECT_EQ(Mine().nickName->Text(), "Me");
    EXPECT_FALSE(Mine().EmptyLock->ActiveSelf());
    EXPECT_EQ(Sparkled(), (std::vector<std::string>{"Mate (0)", "Mine"})) << "only the box that changed";
    EXPECT_TRUE(session->player->inventory->FieldItems.empty()) << "the reply's bag";
    // Success closes the popup without further help; a refusal leaves it open, as the refused test
    // shows.
    EXPECT_FALSE(popup->IsOpened());
}

TEST_F(TeamInventoryPeerTest, AMatesItemTakenFromTheBoxGoesToTheBagAndEmptiesTheBox) {
    EXPECT_EQ(Mate().nickName->Text(), "Ash");
    TapBox(Mate());
    Settle();
    ASSERT_TRUE(popup->IsOpened());
    // The popup's type separates this from a tap in the own bag, and the take button belongs to
    // the team box's set.
    EXPECT_EQ(popup->GetItemPopupType(), PopupType::TeamInventory);
    TapButton(ItemUseType::Download);

    ASSERT_TRUE(StepUntilReal(engine, [&] { return !Mate().fieldItem.has_value(); }));
    const std::vector<json> sent = Sent("downloadTeamItem");
    ASSERT_EQ(sent.size(), 1u);
    // The request names the item alone, not the mate who owns the box.
    EXPECT_EQ(sent[0]["prm"], (json{{"fieldItemCode", "fi-ash-bread"}}));
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
    EXPECT_TRUE(Mate().EmptyLock->ActiveSelf());
    EXPECT_FALSE(Mate().touchCollider->Enabled()) << "an empty box takes no tap";
    // The bag started empty, so its one item must be the bread that came out of the box.
    ASSERT_EQ(session->player->inventory->FieldItems.size(), 1u);
    EXPECT_EQ(session->player->inventory->FieldItems[0].fieldItemCode, "fi-ash-bread");
    EXPECT_FALSE(popup->IsOpened());
}

// The same box, with the server refusing: the box full for a share, the
// mate's item gone for a take (the box then told without it).
class TeamInventoryRefusedPeerTest : public TeamInventoryPeerTest {
protected:
    std::string Sample() const override { return "team-alerts-box-refused"; }
};

TEST_F(TeamInventoryRefusedPeerTest, ARefusedShareOrTakeLeavesTheBagAsItWasAndSaysWhy) {
    const FieldItem knife = Field(kKnife, "fi-wren-knife");
    Hold({knife});
    hud->UpdateInventory(*session->player->inventory);
    hud->OnClickHaveItem(1);
    Settle();
    TapButton(ItemUseType::Upload);
    // The title is compared with its colour markup, so the tag, the words and the closing [-] all
    // have to match.
    ASSERT_TRUE(StepUntilReal(engine, [&] { return Title() == "[DD5817FF]팀 인벤토리가 가득 찼어[-]"; }))
        << "the open popup shakes with the refusal";
    EXPECT_EQ(popup->GetItemPopUpStatus(), ItemPopupStatus::OPENED) << "usable again";
    EXPECT_TRUE(Mine().EmptyLock->ActiveSelf());
    ASSERT_EQ(session->player->inventory->FieldItems.size(), 1u);
    EXPECT_EQ(session->player->inventory->FieldItems[0].fieldItemCode, "fi-wren-knife");
    // The refused popup is still open, so it is closed by hand; otherwise the next tap would not
    // show that Ash's box opens it anew.
    popup->close();
    Settle();

    // The box still shows the bread on this side, so the tap and the take go through as usual and
    // it is the server that turns them down.
    TapBox(Mate());
    Settle();
    TapButton(ItemUseType::Download);
    const std::string gone = "이미 팀원이 아이템을 가져갔군요.";
    // Waits for both effects in one condition, so the test does not depend on whether the log line
    // or the redrawn box comes first.
    ASSERT_TRUE(StepUntilReal(engine, [&] {
        return !Mate().fieldItem.has_value() && std::find(actionLog.begin(), actionLog.end(), gone) != actionLog.end();
    })) << "the refusal in the action log, the box told without the bread";
    EXPECT_EQ(popup->GetItemPopUpStatus(), ItemPopupStatus::OPENED);
    ASSERT_EQ(session->player->inventory->FieldItems.size(), 1u) << "nothing came of the take";
    EXPECT_EQ(session->player->inventory->FieldItems[0].fieldItemCode, "fi-wren-knife");
    // Exactly one request per tap: a refusal is not followed by a second try.
    EXPECT_EQ(Sent("uploadTeamItem").size(), 1u);
    EXPECT_EQ(Sent("downloadTeamItem").size(), 1u);
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
}

} // namespace
