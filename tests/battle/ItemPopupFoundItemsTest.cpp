// The item popup against the development server's battle peer: the found
// items a search offers are taken one by one ("takeFieldItem"), the rest is
// given back once on close ("abandonFieldItem"), a second tap while a
// request is out sends nothing, and the use checks refuse on the client.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/items/FindedItemFrame.h"
#include "battle/session/state/TeamContexts.h"
#include "tests/battle/ItemPopupFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/base/ButtonProperty.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Status = ItemPopupStatus;

// Each call reads the file afresh. SetUp uses it twice, once to load the peer and once to work out
// what the search found, so the expected items cannot drift from what the peer serves. If the file
// cannot be opened the text stays empty and the parse throws, which ends the test as a failure.
nlohmann::json Scenario() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/items-found.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

class ItemPopupFoundItems : public ItemPopupFixture<DevServerSuite> {
protected:
    // The base SetUp must come first: it builds the scene, the session and the popup that
    // everything after it relies on. A failed ASSERT in here keeps the test body from running, so
    // the tests may use client, facade and found without checks of their own.
    void SetUp() override {
        ItemPopupFixture::SetUp();
        RegisterBattleConnection();
        dwtest::AnswerPingsAtOnce();
        peer.Load(Scenario());
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        client = object->AddComponent<IngameClient>();
        facade = object->AddComponent<Ingame_Socket>();
        engine.Step(0.016f);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntilReal(engine, [&] { return connected; }));
        // What the scenario's search found.
        const nlohmann::json scenario = Scenario();
        // The items sit in the reply body of the scenario's "search" method. Each entry is dumped
        // back to text because pf::FromJson parses a string.
        for (const nlohmann::json& entry : scenario["methods"]["search"]["rst"]["itemList"])
            found.push_back(pf::FromJson<FieldItem>(entry.dump()));
        // The tests index found directly and expect the codes fi-found-1 to fi-found-3, so a
        // scenario with another number of items has to stop here.
        ASSERT_EQ(found.size(), 3u);
    }

    // Two or more items open as FindMultipleItem, anything else as FindItem. The ASSERT at the end
    // only leaves this helper; the calling test goes on after a failure.
    void ShowFound(const std::vector<FieldItem>& items) {
        Ingame_ItemPopup::inst()->OpenFoundItems(items.size() > 1 ? PopupType::FindMultipleItem : PopupType::FindItem,
                                                 items);
        Settle();
        ASSERT_TRUE(popup->IsOpened());
    }
    // Frames until the peer has n requests and the client waits for none.
    bool Answered(std::size_t n) {
        // n counts every request since the peer started, not just the new ones, so tests that loop
        // over cases add their own starting count. Both halves are needed: the pending list is
        // also empty before anything is sent, and the peer holds a request before the client has
        // handled its reply.
        return StepUntilReal(engine, [&] { return peer.Requests().size() >= n && client->PendingRequests().empty(); });
    }
    // The requests the peer received, past the first `from`.
    std::vector<std::string> Sent(std::size_t from = 0) const {
        // Each request becomes "method:fieldItemCode", with nothing after the colon when the
        // parameters carry no such code. A `from` at or past the end gives an empty list.
        std::vector<std::string> sent;
        const std::vector<nlohmann::json> requests = peer.Requests();
        for (std::size_t i = from; i < requests.size(); ++i)
            sent.push_back(requests[i]["mtd"].get<std::string>() + ":" + requests[i]["prm"].value("fieldItemCode", ""));
        return sent;
    }
    // A moment for anything still on its way to reach the peer.
    void Linger() {
        // The condition is never true, so the frames run for the whole limit. That something was
        // not sent can only be checked after such a wait.
        StepUntilReal(engine, [] { return false; }, 0.15);
    }

    // Built together with the fixture object, so the suite's server has to exist before SetUp
    // runs.
    BattlePeer peer{*server};
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
    std::vector<FieldItem> found;
};

TEST_F(ItemPopupFoundItems, TakingTheSecondOfThreeLeavesTwoAndTheCloseGivesBackOne) {
    ShowFound(found);
    // GetFocusItem counts from 1, so 2 takes found[1], which is fi-found-2.
    popup->GetFocusItem(2);
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::CALL);
    popup->GetFocusItem(1); // a second tap while the take is out
    ASSERT_TRUE(Answered(1));
    // Had the second tap gone through, a take of fi-found-1 would stand here as well.
    EXPECT_EQ(Sent(), std::vector<std::string>{"takeFieldItem:fi-found-2"});

    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::OPENED) << "ready for the next take";
    ASSERT_EQ(popup->p_handItems().size(), 2u);
    EXPECT_EQ(popup->p_handItems()[0].fieldItemCode, "fi-found-1");
    EXPECT_EQ(popup->p_handItems()[1].fieldItemCode, "fi-found-3");
    // The two items left move up into frames 0 and 1, so the gap is at the end and not where the
    // taken item was.
    EXPECT_TRUE(popup->p_frame(0)->IsActiveItem());
    EXPECT_TRUE(popup->p_frame(1)->IsActiveItem());
    EXPECT_FALSE(popup->p_frame(2)->IsActiveItem());
    EXPECT_TRUE(popup->IsOpened());

    // A tap outside closes it, and the first item left goes back to the field.
    collider->OnClickCloseCollider();
    // Checked before any frame runs: the popup closes at once and does not wait for the reply to
    // the abandon.
    EXPECT_FALSE(popup->IsOpened());
    ASSERT_TRUE(Answered(2));
    // Answered(2) stops at the first abandon. Only this extra wait would let a second one, for
    // fi-found-3, show up in the list.
    Linger();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"takeFieldItem:fi-found-2", "abandonFieldItem:fi-found-1"}));
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::SUCCESS);
}

TEST_F(ItemPopupFoundItems, TakingTheLastOneClosesThePopupOnTheReplyAndGivesNothingBack) {
    ShowFound({found[0], found[1]});
    popup->GetFocusItem(1);
    ASSERT_TRUE(Answered(1));
    // The same number takes the other item: after the first reply the list has shrunk and
    // fi-found-2 has moved up to position 1.
    popup->GetFocusItem(1);
    ASSERT_TRUE(Answered(2));
    // Nothing in the test closes the popup; the reply that empties the list does.
    EXPECT_FALSE(popup->IsOpened());
    Linger();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"takeFieldItem:fi-found-1", "takeFieldItem:fi-found-2"}));
}

TEST_F(ItemPopupFoundItems, ACloseGivesNothingBackAfterAWinAtPlayEndOrWithATakePending) {
    struct Case {
        const char* name;
        bool win;
        bool playEnd;
        bool pending;
        std::vector<std::string> sent;
    } cases[] = {
        {"after a win", true, false, false, {}},
        {"at play-end", false, true, false, {}},
        {"with a take pending", false, false, true, {"takeFieldItem:fi-found-1"}},
        {"otherwise one abandon", false, false, false, {"abandonFieldItem:fi-found-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one peer, so each looks only at what came after this mark. The first two
        // send nothing, the third starts at 0 and waits for request 1, and the last starts at 1,
        // waits for request 2 and compares only that one.
        const std::size_t before = peer.Requests().size();
        ShowFound(found);
        if (c.pending) popup->GetFocusItem(1);
        // The win and the mode are set after the items are shown and a take is sent, so that it is
        // the close alone that meets them.
        ZuNetworkManager::Instance().isGameWin = c.win;
        ZuGameManager::Instance().set_p_modeStatus(c.playEnd ? ZuE_GAME_MODE::PLAYEND : ZuE_GAME_MODE::PLAYING);
        popup->close();
        EXPECT_FALSE(popup->IsOpened());
        if (!c.sent.empty()) {
            ASSERT_TRUE(Answered(before + c.sent.size()));
        }
        Linger();
        EXPECT_EQ(Sent(before), c.sent);
        // These two live in singletons and the status in the shared popup; left as they are, they
        // would decide the outcome of the next case.
        ZuNetworkManager::Instance().isGameWin = false;
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        popup->SetItemPopUpStatus(Status::NONE);
    }
}

TEST_F(ItemPopupFoundItems, TheUseChecksRefuseOnTheClientAndAUseGoesOut) {
    auto& player = *session->player;
    // arrange changes the player just enough for the check in question to refuse. Cases with an
    // empty arrange are refused by the plain fixture state, in which no weapon is worn.
    struct Case {
        const char* name;
        FieldItem item;
        std::function<void()> arrange;
        std::string refusal;
    } cases[] = {
        {"a silencer without a gun", Field(kSilencer, "s"), [] {}, "소음기는 총에만 장착할 수 있어."},
        {"the network PC in the camp", Field(kHackingDevice, "n"), [&] { player.currentFieldType = 23; },
         "지금 그 아이템은 사용할 수 없어"},
        {"ammunition with nothing to load", Field(kBullet, "b", 6), [] {}, "장전할 수 없어"},
        {"a drink at full stamina", Field(kWater, "w"), [&] { player.ability->stamina = 100; }, "목마르지 않아"},
        {"food at full health", Field(kBread, "f"), [&] { player.ability->health = 100; }, "배불러서 더 먹을수 없어"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        Hold({c.item});
        Ingame_ItemPopup::inst()->OpenInventoryItem(c.item);
        Settle();
        popup->OnClickUseItem();
        // A refusal shows as the title, wrapped in a colour code. The status stays OPENED, so the
        // buttons are not left waiting for a reply that will never come.
        EXPECT_EQ(Title(), "[DD5817FF]" + c.refusal + "[-]");
        EXPECT_EQ(popup->GetItemPopUpStatus(), Status::OPENED);
        popup->close();
        // Undoes what any arrange may have changed, so that full health or stamina does not carry
        // over into the next case.
        player.currentFieldType = 1;
        player.ability->health = player.ability->stamina = 50;
    }
    // One wait covers all the refusals above, since a late request from any of them would be in
    // the list.
    Linger();
    EXPECT_TRUE(Sent().empty());

    // Health is back at 50 of 100, so the fullness check that refused the same food above now lets
    // it pass.
    const FieldItem bread = Field(kBread, "fi-bread", 3);
    Hold({bread});
    Ingame_ItemPopup::inst()->OpenInventoryItem(bread);
    Settle();
    popup->OnClickUseItem();
    // The status turns to CALL with the tap itself, before any frame runs, and that is what holds
    // back the second tap.
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::CALL);
    popup->OnClickUseItem(); // the second tap waits for the reply
    ASSERT_TRUE(Answered(1));
    Linger();
    EXPECT_EQ(Sent(), std::vector<std::string>{"useInventoryItem:fi-bread"});
    EXPECT_EQ(popup->GetItemPopUpStatus(), Status::SUCCESS);
    EXPECT_FALSE(popup->p_handOneItem());
    EXPECT_FALSE(popup->IsOpened());
}

} // namespace

namespace {

using namespace dwtest;

// The single-item buttons of the inventory, the equipment and the team box.
TEST_F(ItemPopupFoundItems, EachHeldItemButtonSendsItsRequestAndTheReplyClosesThePopup) {
    auto& player = *session->player;
    // A team game, for the share and the box.
    session->game = std::make_unique<TeamGameContext>(*session->eventManager);
    session->game->mode = 40;
    // Assigning the new game destroyed the previous one, so the player's pointer has to be moved
    // to the new object before anything reads it.
    player.game = session->game.get();
    struct Case {
        const char* name;
        PopupType origin;
        FieldItem item;
        int button;
        std::string sent;
        bool closes;
    } cases[] = {
        {"throw away an inventory item", PopupType::Inventory, Field(kBread, "fi-drop", 3), 2,
         "discardInventoryItem:fi-drop", true},
        {"take off an equipped weapon", PopupType::CharacterEquipment, Field(kKnife, "fi-worn"), 0, "unequip:fi-worn",
         true},
        {"take from the team box", PopupType::TeamInventory, Field(kKnife, "fi-box"), 0, "downloadTeamItem:fi-box",
         true},
        {"share an inventory item", PopupType::Inventory, Field(kKnife, "fi-share"), 3, "uploadTeamItem:fi-share",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = peer.Requests().size();
        Hold({c.item});
        popup->SetItemBasic(&c.item, true);
        // The origin decides what a button index means: button 0 sends "unequip" for a worn item
        // but "downloadTeamItem" for one from the team box.
        popup->SetItemBtnStatus(c.origin, &c.item);
        popup->openPopup();
        Settle();
        ButtonProperty property;
        property.optionNumber = c.button;
        popup->OnClickExcute(property);
        ASSERT_TRUE(Answered(before + 1));
        Linger();
        EXPECT_EQ(Sent(before), std::vector<std::string>{c.sent});
        EXPECT_EQ(popup->IsOpened(), !c.closes);
        // The cases use the same popup, so the status left by this reply is cleared before the
        // next item is shown.
        popup->SetItemPopUpStatus(Status::NONE);
    }

    // A box that holds a full stack of the item takes no more: a shake, nothing sent.
    auto* team = session->game->Casting<TeamGameContext>();
    // The box is filed under the player's own user number. It holds a single knife, which is
    // already a full stack of that item.
    Duskwarden::Model::TeamInvenBox box(player.GetUserNum());
    box.itemCode = kKnife;
    box.fieldItem = Field(kKnife, "fi-boxed");
    team->UpdateTeamInventory({box});
    const std::size_t before = peer.Requests().size();
    const FieldItem knife = Field(kKnife, "fi-more");
    Hold({knife});
    popup->SetItemBasic(&knife, true);
    popup->SetItemBtnStatus(PopupType::Inventory, &knife);
    popup->openPopup();
    Settle();
    // Calls the share handler directly instead of going through the button index as the cases
    // above do.
    popup->OnClickUploadItem();
    EXPECT_EQ(Title(), "[DD5817FF]더 이상 공유할 수 없어[-]");
    Linger();
    EXPECT_TRUE(Sent(before).empty());
}

} // namespace
