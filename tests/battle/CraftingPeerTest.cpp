// The crafting panel against the development server's battle peer: the make
// button sends "makeNewItem" with the two materials and the item shown, the
// reply closes the panel and opens the item popup on the new item, and a
// full-inventory refusal shakes the panel with its reason.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "tests/battle/CraftingFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using namespace dwtest;

// Runs the crafting fixture on the development server's suite and adds a battle client connected
// to a peer with prepared answers. SetUp ends only after the connection is reported or the wait
// has failed the test.
class CraftingPeer : public CraftingFixtureOn<DevServerSuite> {
protected:
    void SetUp() override {
        CraftingFixtureOn::SetUp();
        RegisterBattleConnection();
        dwtest::AnswerPingsAtOnce();
        // Loaded before the client connects, so the peer has its answers ready when the first
        // request comes in.
        peer.LoadSample("craft-make");
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        client = object->AddComponent<IngameClient>();
        object->AddComponent<Ingame_Socket>();
        engine.Step(0.016f);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntilReal(engine, [&] { return connected; }));
    }
    // The request count alone would be true while a reply is still on its way, so the client must
    // also have nothing pending. The count `n` is the total since the fixture started, not since
    // the last call.
    bool Answered(std::size_t n) {
        return StepUntilReal(engine, [&] { return peer.Requests().size() >= n && client->PendingRequests().empty(); });
    }

    // Bound to the suite's server while the fixture is constructed, so that server has to be up
    // before any test object is created.
    BattlePeer peer{*server};
    IngameClient* client = nullptr;
};

TEST_F(CraftingPeer, TheMakeButtonSendsTheRecipeAndTheReplyOpensTheNewItem) {
    Hold({Field(kSteelKnife, "fi-k"), Field(kSteelPlate, "fi-p")});
    OpenOn(kSharpSword);
    ASSERT_TRUE(MakeEnabled());
    make->OnClickMakeSelectItem();
    ASSERT_TRUE(Answered(1));
    const nlohmann::json request = peer.Requests()[0];
    EXPECT_EQ(request["mtd"], "makeNewItem");
    EXPECT_EQ(request["prm"]["materialItemCodeA"], kSteelKnife);
    EXPECT_EQ(request["prm"]["materialItemCodeB"], kSteelPlate);
    EXPECT_EQ(request["prm"]["targetItemCode"], kSharpSword);
    // The reply has arrived by now, but closing the panel and opening the popup still need engine
    // steps.
    Settle();
    EXPECT_FALSE(make->IsOpened());
    EXPECT_TRUE(popup->IsOpened()) << "the new item in the popup";
}

TEST_F(CraftingPeer, AFullInventoryRefusalShakesThePanelWithItsReason) {
    Hold({Field(kSteelKnife, "fi-k"), Field(kSteelPlate, "fi-p")});
    OpenOn(kSharpSword);
    make->OnClickMakeSelectItem();
    ASSERT_TRUE(Answered(1));
    // The first craft is the accepted one and closes the panel. It has to be over before the panel
    // is opened again for the second request, which the peer refuses.
    Settle();
    OpenOn(kSharpSword);
    make->OnClickMakeSelectItem();
    // Two, because the accepted request is still counted.
    ASSERT_TRUE(Answered(2));
    Settle();
    // A refusal leaves the panel open, so the player can read the reason in the title.
    EXPECT_TRUE(make->IsOpened());
    EXPECT_EQ(make->TitleLabel->Text(), "[FF0000]인벤토리가 가득 찼어[-]");
}

} // namespace
