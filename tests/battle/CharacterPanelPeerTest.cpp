// The character panel against the development server's battle peer: the
// take-off by slot sends "unequip" with the worn item once and the reply
// closes the panel; the give-up's yes sends "gameExit" once and, the game
// over, nothing more is asked or sent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "core/Hooks.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "tests/battle/ItemPopupFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/popup/PopUpControl.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::ItemType;

// The item popup's battle scene is joined here to a client connected to the development server's
// battle peer. A panel action becomes a request, the peer records and answers it, and the reply
// changes the panel. The replies come over a real connection, so waiting is done in real time with
// StepUntilReal, while Settle lets the interface finish its own changes.
class CharacterPanelPeer : public ItemPopupFixture<DevServerSuite> {
protected:
    void SetUp() override {
        ItemPopupFixture::SetUp();
        RegisterBattleConnection();
        dwtest::AnswerPingsAtOnce();
        // The peer gets its sample before the client connects, so its answers are ready for the
        // first request.
        peer.LoadSample("character-panel");
        pf::SceneObject* root = pf::CreateChild(*camera, "Ingame_CharInfo", pf::TemplateRoot::UI);
        Ingame_CharInfo::BuildTemplate(*root);
        panel = root->GetComponent<Ingame_CharInfo>();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        client = object->AddComponent<IngameClient>();
        object->AddComponent<Ingame_Socket>();
        engine.Step(0.016f);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        // The connect callback writes to a local variable, so SetUp must not go on before it has
        // run. The assertion stops the setup if the connection fails.
        ASSERT_TRUE(StepUntilReal(engine, [&] { return connected; }));
    }
    // True once at least n requests have arrived and none still waits for its reply. More than n
    // also passes, so callers check the exact number or the method list afterwards.
    bool Answered(std::size_t n) {
        return StepUntilReal(engine, [&] { return peer.Requests().size() >= n && client->PendingRequests().empty(); });
    }
    void OpenPanel() {
        panel->openPopup();
        Settle();
    }

    BattlePeer peer{*server};
    IngameClient* client = nullptr;
    Ingame_CharInfo* panel = nullptr;
};

TEST_F(CharacterPanelPeer, TakingOffBySlotSendsTheWornItemAndTheReplyClosesThePanel) {
    Wear(ItemType::WEAPON, kKnife);
    // The code is put on the item after Wear has placed it, and is the value the request must
    // carry to name the worn item.
    session->player->equipments->GetEquipItem(ItemType::WEAPON)->fieldItemCode = "fi-worn";
    OpenPanel();
    for (int slot : {0, 2, 7}) panel->ReleaseItem(slot); // outside 1-6, and an empty slot
    panel->ReleaseItem(1);
    // The request alone changes nothing on screen; the panel closes when the reply is in.
    EXPECT_TRUE(panel->IsOpened()) << "open until the reply";
    ASSERT_TRUE(Answered(1));
    Settle();
    ASSERT_EQ(peer.Requests().size(), 1u) << "only the worn weapon goes";
    const nlohmann::json request = peer.Requests()[0];
    EXPECT_EQ(request["mtd"], "unequip");
    EXPECT_EQ(request["prm"]["fieldItemCode"], "fi-worn");
    EXPECT_FALSE(panel->IsOpened());
}

TEST_F(CharacterPanelPeer, TheGiveUpSendsOnceAndNothingMoreOnceTheGameHasEnded) {
    // The popup builds its blocks from templates, so these must be loaded before the popup is
    // built.
    dwtest::LoadTemplateAssetsFromRegistry();
    PopUpControl::SetInstance(
        pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"), camera)->GetComponent<PopUpControl>());
    OpenPanel();
    panel->OnClickGiveUp();
    Settle();
    ASSERT_TRUE(PopUpControl::inst()->isOpened());
    EXPECT_TRUE(peer.Requests().empty()) << "nothing before the answer";
    // The question is closed by hand and the HUD's handler called directly, which stands for
    // pressing yes. Closing it also means that a popup seen later must be a new one.
    PopUpControl::inst()->ClosePopUp();
    hud->OnClickGiveUp(); // the question's yes
    ASSERT_TRUE(Answered(1));
    Settle();
    EXPECT_EQ(peer.RequestMethods(), std::vector<std::string>{"gameExit"});

    // The same click as before, now after the game's end: it neither opens the question nor adds
    // to the one request sent.
    panel->OnClickGiveUp();
    Settle();
    EXPECT_FALSE(PopUpControl::inst()->isOpened());
    EXPECT_EQ(peer.RequestMethods().size(), 1u);
}

} // namespace
