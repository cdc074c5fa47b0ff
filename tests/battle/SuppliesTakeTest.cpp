// Taking a supply against the development server's battle peer: the peer
// pushes the windows when the battle socket connects, the drone opens the
// panel on its window, and each take reply or refusal shows what it did.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuSupplyService.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/panels/ZuUIB_SupplyEffect.h"
#include "battle/panels/ZuUIB_SupplyPanel.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/battle/BattleUiFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/WidgetTaps.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

std::string Content(const std::string& path) { return pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) + "/content/" + path); }

// Returned by value, so a test can edit its own copy before playing it. Malformed or empty text
// makes the parser throw, which fails the test there.
nlohmann::json Scenario(const std::string& name) {
    return nlohmann::json::parse(Content("battle/scenarios/" + name + ".json"));
}

// These tests run over a real socket: a tap sends a request, the peer answers from its scenario,
// and the engine is stepped until the reply has been applied.
class SuppliesTakeTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        scene.Build(engine);
        // Uses the real item table, so the scenarios' item ids must exist in it unless a test
        // wants an unknown one.
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(Content("metaData/item.json"))));
        LocalizationDB::LoadDB(SupportLanguage::Korean,
                               {{"Supply_ActionLog_2", std::vector<std::string>(16, "{0} arrived")}});
        // Subscribed before any connection is made, so the first take's line is caught. It needs
        // the session that Build has set up.
        scene.session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        dwtest::AnswerPingsAtOnce();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
    }
    void TearDown() override {
        // The item table and the texts are reached through static calls, so both are cleared for
        // whichever test runs next.
        GameDB::set_item(nullptr);
        LocalizationDB::ResetForTests();
        scene.TearDown();
        pf::SetLogEcho(true);
    }

    // The peer plays the scenario; the socket connects and its receiver
    // takes the windows it pushes.
    void Play(const nlohmann::json& scenario) {
        // Loaded before connecting, because the peer pushes the windows as soon as the socket
        // connects.
        peer.Load(scenario);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        // Fatal assertions need a function returning void, which is why Play reports nothing back.
        // A failure here leaves Play alone, not the test that called it.
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);
        // Waiting for the drone covers the whole way in, from the pushed message through the
        // schedule to the open panel.
        const bool shown = StepUntil([&] { return Drone() != nullptr; });
        ASSERT_TRUE(shown) << "the pushed window shows the drone";
    }
    // Replies arrive in real time, so a fixed number of frames would not do. False means that the
    // condition did not come true in time.
    bool StepUntil(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done); }

    ZuUIB_SupplyDrone* Drone() {
        ZuUIB_SupplyDrone* drone = nullptr;
        return scene.service->TryGetIsActiveUI(drone) ? drone : nullptr;
    }
    // Unlike Drone(), this also returns the panel when it is closed, so tests can ask whether it
    // is active after a confirm.
    ZuUIB_SupplyPanel* Panel() { return scene.service->GetUI<ZuUIB_SupplyPanel>(); }
    void Tap(pf::Component* under, const char* path) { dwtest::TapWidget(under, path); }
    // Taps the drone, then confirms the panel's selection; true once the
    // peer has answered and the reply has been applied.
    bool TakeFirst(std::size_t requestsSoFar) {
        Tap(Drone(), "Button_Supply");
        // A tap that opens no panel ends the attempt here, before a confirm could be tapped on a
        // closed one.
        if (!Panel()->IsActive()) return false;
        Tap(Panel(), "ConfirmButton");
        const bool answered = StepUntil([&] {
            // Both conditions are needed. The pending list is also empty before anything is sent,
            // so the peer's count must have grown too: with 0 requests so far, it has to reach 1.
            return peer.Requests().size() > requestsSoFar && client->PendingRequests().empty();
        });
        // A refusal is handled on the frames after its reply.
        for (int i = 0; i < 3; ++i) engine.Step(0.016f);
        return answered;
    }
    bool EffectShown() { return scene.service->IsActiveUI<ZuUIB_SupplyEffect>(); }
    // Shows the drone on the first window again, as the schedule would.
    void ReopenDrone() {
        // Closed first, so that an effect seen after the next take belongs to that take and not to
        // the last one.
        scene.service->CloseUI<ZuUIB_SupplyEffect>();
        // Needs a schedule still in force, since its first window and entries are used to build
        // the box.
        const Duskwarden::Model::SupplyInfo& schedule = *ZuSupplyService::Instance()->GetDebugSupplyInfo();
        scene.service->OpenUI<ZuUIB_SupplyDrone>(MakeSupplyBoxInfo(0, schedule.timeList[0], schedule.itemList));
    }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
    // Built from the base class's server along with the fixture, so that server must be up before
    // each test object is created.
    dwtest::BattlePeer peer{*server};
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
    std::vector<std::string> actionLog;
};

TEST_F(SuppliesTakeTest, ThePanelListsTheWindowsEntriesByCategory) {
    nlohmann::json scenario = Scenario("supplies-take");
    // An entry naming an item the table lacks is left out of the list.
    scenario["onConnect"][0]["prm"]["itemList"].push_back(
        {{"code", 13}, {"category", 2}, {"itemId", 999999}, {"count", 1}, {"step", 0}});
    Play(scenario);
    Tap(Drone(), "Button_Supply");
    ZuUIB_SupplyPanel& panel = *Panel();
    ASSERT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.p_selectCategory(), 1) << "the material tab first";
    EXPECT_EQ(panel.p_selectSupplyCode(), 7);
    auto rows = panel.p_scrollView()->GetItemList<ZuUIB_SupplyItem>(true);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    // The first row is chosen without a tap, which is what lets TakeFirst confirm straight after
    // opening the panel.
    EXPECT_TRUE(rows->at(0)->p_isSelected());
    EXPECT_FALSE(rows->at(0)->transform()->Find("Label_Number")->gameObject()->ActiveSelf())
        << "material rows show no count";

    // The recovery tab: two entries of this window, none of the next one.
    Tap(&panel, "Tab_Recovery");
    EXPECT_EQ(panel.p_selectCategory(), 2);
    EXPECT_EQ(panel.p_selectSupplyCode(), 8);
    // Fetched again after the tab change, since the earlier list belongs to the material tab. The
    // unknown item leaves two rows out of three recovery entries.
    rows = panel.p_scrollView()->GetItemList<ZuUIB_SupplyItem>(true);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_TRUE(scene.LoggedError("itemData is Null || ItemID = 999999"));
    // Captures rows by reference, so it reads the recovery list fetched just above.
    const auto count = [&](int i) {
        return rows->at(i)->transform()->Find("Label_Number")->gameObject()->GetComponent<pf::ui::Label>();
    };
    EXPECT_EQ(count(0)->Text(), "2");
    EXPECT_EQ(count(1)->Text(), "3");
    EXPECT_TRUE(count(1)->gameObject()->ActiveSelf());
    // Choosing the second row must move both the code and the item id, and release the first row,
    // as only one can be selected.
    rows->at(1)->OnClickItem();
    EXPECT_EQ(panel.p_selectSupplyCode(), 12);
    EXPECT_EQ(panel.p_selectSupplyId(), 31007);
    EXPECT_TRUE(rows->at(1)->p_isSelected());
    EXPECT_FALSE(rows->at(0)->p_isSelected());
}

TEST_F(SuppliesTakeTest, EachTakeReplyShowsOnlyWhatItDid) {
    Play(Scenario("supplies-take"));
    const struct {
        const char* what;
        bool taken;
        // The count carries over from reply to reply: the third fills a box, and it is still
        // filled after the fourth, which adds none.
        int rememberedBoxes; // filled boxes after the reply
    } replies[] = {
        // In the file's order.
        {"SUCCESS", true, 0},
        {"ZERO_QTY: nothing was added", false, 0},
        {"NO_AVAILABLE_SLOT: into the remembered box", true, 1},
        {"NONE", false, 1},
    };
    std::size_t sent = 0;
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.what);
        actionLog.clear();
        // The number already sent is passed in, so each round waits for its own request and not an
        // earlier one.
        ASSERT_TRUE(TakeFirst(sent));
        ++sent;
        EXPECT_FALSE(Panel()->IsActive()) << "the confirm closes the panel";
        EXPECT_EQ(!actionLog.empty(), reply.taken);
        if (reply.taken) {
            EXPECT_EQ(actionLog.front(), "Item/Name/101101 arrived");
        }
        EXPECT_EQ(EffectShown(), reply.taken);
        EXPECT_EQ(Drone() == nullptr, reply.taken) << "a failed take leaves the drone for another try";
        EXPECT_EQ(Ingame_RememberBox::inst()->curCount, reply.rememberedBoxes);
        if (!reply.taken) {
            EXPECT_TRUE(scene.LoggedError("Wrong Result || result = "));
        } else {
            // A successful take has closed the drone, so the next round needs a new one. After a
            // failed take the same drone is tapped again.
            ReopenDrone();
        }
    }
    const nlohmann::json log = peer.Log();
    EXPECT_TRUE(log["mismatches"].empty()) << log["mismatches"].dump();
    // Code 7 is the row selected on opening and 0 the step of the drone's window, so the request
    // carries what the panel showed.
    EXPECT_EQ(peer.Requests()[0]["prm"]["inGameSuppliesCode"], 7);
    EXPECT_EQ(peer.Requests()[0]["prm"]["step"], 0);
}

TEST_F(SuppliesTakeTest, ATakeInTheCampClosesTheDroneWithoutTheEffect) {
    Play(Scenario("supplies-take"));
    // Changed once the drone is up, so the field type bears on the take and not on whether the
    // window is shown.
    scene.session->player->currentFieldType = 23;
    ASSERT_TRUE(TakeFirst(0));
    EXPECT_EQ(Drone(), nullptr);
    EXPECT_FALSE(EffectShown());
    EXPECT_TRUE(scene.LoggedError("Current Field || 23"));
    // The take still counts: its line is logged although the effect is held back with an error.
    EXPECT_EQ(actionLog, std::vector<std::string>{"Item/Name/101101 arrived"});
}

TEST_F(SuppliesTakeTest, ARefusedTakeIsLoggedAndAWindowThatIsOverSendsTheDroneAway) {
    Play(Scenario("supplies-refused"));
    const struct {
        const char* text;
        bool droneStays;
    } refusals[] = {
        {"INVALID_INGAME_SUPPLIES_TYPE", true},
        {"NOT_INGAME_SUPPLIES_TIME", false},
        {"ALREADY_TAKEN_INGAME_SUPPLIES", false},
    };
    std::size_t sent = 0;
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.text);
        actionLog.clear();
        // The first refusal leaves the drone up, so the second uses the same one. The second
        // closes it, and only the third round has to reopen it.
        if (!Drone()) ReopenDrone();
        ASSERT_TRUE(TakeFirst(sent));
        ++sent;
        // Comparing the whole list proves that the refusal text is logged once and that no arrival
        // line comes with it.
        EXPECT_EQ(actionLog, std::vector<std::string>{refusal.text});
        EXPECT_EQ(Drone() != nullptr, refusal.droneStays);
        EXPECT_FALSE(EffectShown());
    }
}

TEST_F(SuppliesTakeTest, TheConfirmSendsNothingWithoutASelection) {
    nlohmann::json scenario = Scenario("supplies-take");
    // Only recovery entries in the shown window: the material tab is empty.
    auto& items = scenario["onConnect"][0]["prm"]["itemList"];
    // The first entry is the window's only material one, the code 7 of the other tests. Without it
    // the material tab opens with code 0, meaning no selection.
    items.erase(items.begin());
    Play(scenario);
    Tap(Drone(), "Button_Supply");
    ZuUIB_SupplyPanel& panel = *Panel();
    EXPECT_EQ(panel.p_selectCategory(), 1);
    EXPECT_EQ(panel.p_selectSupplyCode(), 0);
    // The list may be absent when there are no rows; value_or counts that as empty too.
    EXPECT_EQ(panel.p_scrollView()->GetItemList<ZuUIB_SupplyItem>(true).value_or(std::vector<ZuUIB_SupplyItem*>{}).size(),
              0u);
    Tap(&panel, "ConfirmButton");
    EXPECT_TRUE(panel.IsActive()) << "nothing chosen: the panel stays";

    // Rows of the recovery tab do not linger on the material tab.
    Tap(&panel, "Tab_Recovery");
    ASSERT_EQ(panel.p_selectSupplyCode(), 8);
    // Going back to the empty tab must also drop code 8, or the confirm below would send it.
    panel.OnClickCategoryItem(1);
    EXPECT_EQ(panel.p_scrollView()->GetItemList<ZuUIB_SupplyItem>(true).value_or(std::vector<ZuUIB_SupplyItem*>{}).size(),
              0u);
    Tap(&panel, "ConfirmButton");
    // The condition is never true, so this steps for the full 0.2. A request sent by mistake gets
    // time to reach the peer before its list is checked.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.2);
    EXPECT_TRUE(peer.Requests().empty());
}

} // namespace
