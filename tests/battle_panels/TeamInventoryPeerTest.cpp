// The team box against the development server's battle peer
// (content/battle/scenarios/team-alerts-box.json): the box the server tells
// at the start, an inventory item shared into the player's own box and a
// mate's item taken from the mate's box, each through the item popup's
// buttons; the server's "updateTeamInventory" then redraws the box.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/connection/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/facade/Ingame_Socket.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "battle/panels/TeamInventory.h"
#include "battle/session/state/TeamContexts.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle_panels/ItemPopupFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ZuUIButton.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemUseType;
using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TeamInvenBox;
using nlohmann::json;

// The user numbers the scenario's boxes carry.
constexpr std::int32_t kWren = 10;
constexpr std::int32_t kAsh = 11;

// Plays both directions of sharing against a real development server, so the test waits in real
// time for its replies. The setup turns the session into a team game, builds the box, connects,
// and returns only once the server's first box list has arrived with Ash's item in it. From there
// a tap on the item popup sends a request, the server answers with a new list, and the event
// forwarded to the box redraws it. The tests then compare the request sent, the box and the bag.
// Each appearance effect is recorded by the name of the box it plays in.
class TeamInventoryPeerTest : public ItemPopupFixture<DevServerSuite> {
protected:
    void SetUp() override {
        // The base setup has to run first, because the lines after it already use its session,
        // camera and engine.
        ItemPopupFixture::SetUp();
        RegisterBattleConnection();
        AnswerPingsAtOnce();
        // Gives the local player the number of one of the scenario's boxes, so that box counts as
        // the player's own and is labelled "Me", not with a nickname.
        session->player->fieldCharacter->userNum = kWren;
        session->player->fieldCharacter->userNickname = "Wren";
        auto team = std::make_unique<TeamGameContext>(*session->eventManager);
        team->mode = static_cast<int>(PlayMode::TEAM);
        team->gameStatus = GameContext::IngameStatus::Idle;
        Duskwarden::Model::TeamPlayer ash;
        ash.nickName = "Ash";
        ash.userNumber = kAsh;
        // Mates are stored by nickname, while the number inside the record is the one the
        // scenario's box carries.
        team->teamPlayers.Set(ash.nickName, ash);
        session->game = std::move(team);
        // The session has just taken ownership of the new context, and the player refers to it
        // separately. Without this line the player would still point at the context that was
        // replaced.
        session->player->game = session->game.get();

        // Stands in for the effect and notes the name of the object it was placed under, such as
        // "Mine" or "Mate (0)". The lambda captures this fixture, so the teardown has to remove
        // it.
        dw::BattlePanelsHooks::Get().findItemEffectPlayFindItemEffect = [this](pf::SceneObject& effect, ItemGrade) {
            sparkled.push_back(effect.transform()->parent()->gameObject()->Name());
        };
        pf::SceneObject* root = pf::CreateChild(*camera, "TeamInventory", pf::TemplateRoot::UI);
        TeamInventory::BuildContent(*root, 1);
        box = root->AddComponent<TeamInventory>();
        // The team players view's forwarding of every replaced box list.
        session->eventManager->OnUpdateTeamInventory.Add(
            [this](const std::vector<TeamInvenBox>& items) { box->UpdateInventory(&items); });

        // The scenario is loaded before the client connects, so the peer already knows what to
        // tell when the game starts.
        peer.LoadSample("team-alerts-box");
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        client = object->AddComponent<IngameClient>();
        facade = object->AddComponent<Ingame_Socket>();
        engine.Step(0.016f);
        bool connected = false;
        // Connecting finishes later, while the engine is stepped. The notification is sent from
        // the callback because it needs the open connection.
        client->Connect(peer.Address(), [&] {
            connected = true;
            facade->Notification(PlayMode::TEAM, false);
        });
        // The waits are fatal: if one runs out, the test body is skipped and does not fail on a
        // box that was never filled.
        ASSERT_TRUE(StepUntilReal(engine, [&] { return connected; }));
        // The box the server tells at the start: the own one empty, Ash's bread.
        ASSERT_TRUE(StepUntilReal(engine, [&] { return Mate().fieldItem.has_value(); }));
    }
    void TearDown() override {
        // The hook is global and its lambda points at this fixture, so it is cleared before the
        // fixture goes away.
        dw::BattlePanelsHooks::Get().findItemEffectPlayFindItemEffect = nullptr;
        ItemPopupFixture::TearDown();
    }

    // Entry 0 is the player's own box and entry 1 the mate's. Both use at(), so a missing entry
    // throws and is not read out of bounds.
    TeamInventoryEntry& Mine() const { return *box->entries.at(0); }
    TeamInventoryEntry& Mate() const { return *box->entries.at(1); }
    // Taps the popup's button that carries `type`.
    void TapButton(ItemUseType type) {
        for (int i = 0; i < Ingame_ItemPopup::kButtonCount; ++i) {
            // Buttons are found by type and not by position. A hidden button is passed over even
            // when its type matches, since a player could not tap it.
            if (popup->IsButtonShown(i) && popup->GetButtonType(i) == type) {
                popup->GetItemButton(i)->GetComponent<ZuUIButton>()->OnClick();
                return;
            }
        }
        // Marks the test as failed but does not stop it; the caller goes on to its next wait.
        ADD_FAILURE() << "no button " << static_cast<int>(type);
    }
    std::vector<json> Sent(const std::string& method) const {
        std::vector<json> out;
        // A request without a method name reads as an empty string and is left out, where a plain
        // lookup would not give a usable value.
        for (const json& request : peer.Requests())
            if (request.value("mtd", "") == method) out.push_back(request);
        return out;
    }

    BattlePeer peer{*server};
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
    TeamInventory* box = nullptr;
    std::vector<std::string> sparkled;
};

TEST_F(TeamInventoryPeerTest, AnItemSharedFromTheBagLandsInTheOwnBox) {
    EXPECT_TRUE(Mine().EmptyLock->ActiveSelf());
    // One effect has already played during setup, for the bread in Ash's box, so the list does not
    // start empty.
    EXPECT_EQ(sparkled, std::vector<std::string>{"Mate (0)"});
    Hold({Field(kKnife, "fi-wren-knife")});
    hud->UpdateInventory(*session->player->inventory);
    hud->OnClickHaveItem(1);
    Settle();
    ASSERT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->GetItemPopupType(), PopupType::Inventory);
    TapButton(ItemUseType::Upload);

    // The box is not filled by the tap itself but by the list the server sends back, so the test
    // steps until that has arrived.
    ASSERT_TRUE(StepUntilReal(engine, [&] { return Mine().fieldItem.has_value(); }));
    const std::vector<json> sent = Sent("uploadTeamItem");
    ASSERT_EQ(sent.size(), 1u);
    // Compares the whole parameter object, so an additional field would fail as well as a wrong
    // code.
    EXPECT_EQ(sent[0]["prm"], (json{{"fieldItemCode", "fi-wren-knife"}}));
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
    EXPECT_EQ(Mine().fieldItem->fieldItemCode, "fi-wren-knife");
    EXPECT_EQ(Mine().nickName->Text(), "Me");
    EXPECT_FALSE(Mine().EmptyLock->ActiveSelf());
    // Ash's box keeps its bread through the redraw and gets no second entry; just "Mine" is added
    // to the one from setup.
    EXPECT_EQ(sparkled, (std::vector<std::string>{"Mate (0)", "Mine"})) << "only the box that changed";
    EXPECT_TRUE(session->player->inventory->FieldItems.empty()) << "the reply's bag";
    EXPECT_FALSE(popup->IsOpened());
}

TEST_F(TeamInventoryPeerTest, AMatesItemTakenFromTheBoxGoesToTheBagAndEmptiesTheBox) {
    EXPECT_EQ(Mate().nickName->Text(), "Ash");
    Mate().OnClickItem();
    Settle();
    ASSERT_TRUE(popup->IsOpened());
    // The popup opened from the team box is of another type than the one opened from the bag, and
    // it is here that the Download button is looked for.
    EXPECT_EQ(popup->GetItemPopupType(), PopupType::TeamInventory);
    TapButton(ItemUseType::Download);

    // Waits for the mate's box to become empty, the reverse of the sharing test, and then checks
    // that the same item code has arrived in the bag.
    ASSERT_TRUE(StepUntilReal(engine, [&] { return !Mate().fieldItem.has_value(); }));
    const std::vector<json> sent = Sent("downloadTeamItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["prm"], (json{{"fieldItemCode", "fi-ash-bread"}}));
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();
    EXPECT_TRUE(Mate().EmptyLock->ActiveSelf());
    EXPECT_FALSE(Mate().touchCollider->Enabled()) << "an empty box takes no tap";
    ASSERT_EQ(session->player->inventory->FieldItems.size(), 1u);
    EXPECT_EQ(session->player->inventory->FieldItems[0].fieldItemCode, "fi-ash-bread");
    EXPECT_FALSE(popup->IsOpened());
}

} // namespace
