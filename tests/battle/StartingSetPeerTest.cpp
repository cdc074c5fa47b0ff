// Changing the starting item against the development server's battle peer:
// a tapped replacement is sent as "changeStartItem" only from the camp, the
// mark and the toast follow the server's acceptance, and a refusal closes
// the panel, says why and keeps the item the player had.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ZuUIB_StartSetToastMessage.h"
#include "battle/session/state/IngameEventManager.h"
#include "platform/lib/Files.h"
#include "tests/battle/StartingSetScene.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using namespace dwtest::startingset;
using Codes = std::vector<std::int32_t>;

// The field type that SetUp puts the player in. The test outside the camp replaces it with 5.
constexpr int kCamp = 23;

// Reads and parses the file on each call, so a test may edit its own copy without affecting the
// others.
nlohmann::json Scenario() {
    return nlohmann::json::parse(
        pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) + "/content/battle/scenarios/alerts-start-set.json"));
}

class StartingSetPeerTest : public dwtest::DevServerSuite {
protected:
    // The scene comes first because the subscription needs its session. The player then starts
    // with the second blade in the camp, the state that each test's expectations build on.
    void SetUp() override {
        scene.Build(engine);
        // Keeps only the message text, so a refusal can be compared as a plain list of strings.
        scene.battle.session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        dwtest::AnswerPingsAtOnce();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
        scene.Wear(ItemType::WEAPON, kBlade2);
        scene.Player().currentFieldType = kCamp;
    }
    void TearDown() override {
        scene.TearDown();
        pf::SetLogEcho(true);
    }

    // The peer plays the scenario and the battle socket connects.
    void Play(const nlohmann::json& scenario) {
        // Loaded before connecting, so the peer already has its replies when the first request
        // arrives.
        peer.Load(scenario);
        bool connected = false;
        // The callback writes to a local variable, which stays valid because the wait below keeps
        // this function running until the callback has fired.
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntil([&] { return connected; }));
    }
    bool StepUntil(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done); }
    // Taps the cell of a code; true once the peer has answered and the
    // reply, or its refusal, has been applied.
    bool Tap(std::int32_t code, std::size_t requestsSoFar) {
        // requestsSoFar is the number of requests the peer had before this tap. Waiting for more
        // than that, and for no pending requests, keeps an earlier answer from counting as this
        // one. A missing cell or a wait that runs out gives false.
        Scene::Cell* cell = scene.CellOf(code);
        if (!cell) return false;
        cell->OnClickItem();
        const bool answered = StepUntil(
            [&] { return peer.Requests().size() > requestsSoFar && client->PendingRequests().empty(); });
        // A few more frames after the reply, so that its effects on the panel and the player are
        // in place before the test looks.
        for (int i = 0; i < 3; ++i) engine.Step(0.016f);
        return answered;
    }
    ZuUIB_StartSetToastMessage* Toast() {
        ZuUIB_StartSetToastMessage* toast = nullptr;
        return scene.battle.service->TryGetIsActiveUI(toast) ? toast : nullptr;
    }
    // Needs a weapon in the slot, which SetUp provides; the result is dereferenced without a
    // check.
    std::int32_t WornWeapon() { return scene.Player().GetEquipedFieldItem(ItemType::WEAPON)->item; }

    pf::Engine engine;
    Scene scene;
    // Built together with the fixture, before SetUp runs, so the base suite's server must exist by
    // then.
    dwtest::BattlePeer peer{*server};
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
    std::vector<std::string> actionLog;
};

TEST_F(StartingSetPeerTest, AnAcceptedChangeMarksTheNewItemAndShowsTheToast) {
    Play(Scenario());
    scene.Open();
    ASSERT_EQ(scene.Marked(), (Codes{kBlade2, kBlade2}));

    // The item worn already: nothing is sent.
    scene.CellOf(kBlade2)->OnClickItem();
    ASSERT_TRUE(Tap(kBlade, 0));
    const std::vector<nlohmann::json> requests = peer.Requests();
    ASSERT_EQ(requests.size(), 1u) << "only the tap on another item went out";
    EXPECT_EQ(requests[0]["mtd"], "changeStartItem");
    EXPECT_EQ(requests[0]["prm"], (nlohmann::json{{"itemId", kBlade}}));
    EXPECT_TRUE(peer.Log()["mismatches"].empty()) << peer.Log()["mismatches"].dump();

    EXPECT_EQ(WornWeapon(), kBlade) << "the reply's equipment is the player's";
    EXPECT_EQ(scene.Marked(), Codes{kBlade});
    ASSERT_NE(Toast(), nullptr);
    EXPECT_EQ(Toast()->messageLabel()->Text(), "YV_RENEWAL_START_CHANGE_TM_01");
    EXPECT_TRUE(scene.battle.service->IsActiveUI<ZuUIB_StartingSetPanel>());
    scene.battle.Seconds(3.f);
    EXPECT_EQ(Toast(), nullptr) << "the toast closes itself";

    scene.CellOf(kBlade)->OnClickItem();
    // The condition is never true, so this simply runs for 0.2 seconds, giving an unwanted request
    // time to reach the peer.
    dwtest::StepUntilReal(
        engine, [] { return false; }, 0.2);
    EXPECT_EQ(peer.Requests().size(), 1u) << "the new item is worn now";
}

TEST_F(StartingSetPeerTest, ARefusedChangeClosesThePanelSaysWhyAndKeepsTheOldItem) {
    // The first entry of the scenario accepts; these tests want its refusals.
    nlohmann::json scenario = Scenario();
    auto& replies = scenario["methods"]["changeStartItem"];
    // Works on a reference into the scenario, so the copy given to Play starts with the refusals.
    // Their order there has to match the list below.
    replies.erase(replies.begin());
    Play(scenario);

    const char* refusals[] = {"NOT_EXIST_STARTING_ITEM", "CANNOT_CHANGE_STARTING_ITEM"};
    std::size_t sent = 0;
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        // The subscription keeps adding to this list, so the first refusal would otherwise still
        // be in it in the second round.
        actionLog.clear();
        Scene::Panel& panel = scene.Open();
        ASSERT_TRUE(Tap(kStab, sent));
        ++sent;
        EXPECT_FALSE(panel.IsActive());
        EXPECT_EQ(actionLog, std::vector<std::string>{refusal});
        EXPECT_EQ(Toast(), nullptr);
        EXPECT_EQ(WornWeapon(), kBlade2);
        // The refusal closed the panel, so it is opened again to have its marks filled from the
        // equipment.
        scene.Open();
        EXPECT_EQ(scene.Marked(), (Codes{kBlade2, kBlade2})) << "the old item is still the marked one";
    }
}

TEST_F(StartingSetPeerTest, OutsideTheCampNothingIsSent) {
    Play(Scenario());
    // Overrides the camp set in SetUp; the peer is connected all the same, so the missing request
    // is due to the field type alone.
    scene.Player().currentFieldType = 5;
    scene.Open();
    scene.CellOf(kBlade)->OnClickItem();
    dwtest::StepUntilReal(
        engine, [] { return false; }, 0.2);
    EXPECT_TRUE(peer.Requests().empty());
    EXPECT_TRUE(scene.battle.Logged("Curren Field Type || 5"));
    EXPECT_EQ(scene.Marked(), (Codes{kBlade2, kBlade2}));
}

TEST_F(StartingSetPeerTest, RequestCloseSendsTheRememberedItemAndCloses) {
    Play(Scenario());
    Scene::Panel& panel = scene.Open();
    // Closed once with nothing selected. The count of one request at the end covers this close as
    // well as the next.
    panel.RequestClose();
    EXPECT_FALSE(panel.IsActive());
    scene.Open();
    // The form with the cell is needed here, as it is the one that remembers the item for
    // RequestClose.
    panel.SelectItem(scene.CellOf(kBlade), &GameDB::item()->FindFast(kBlade));
    panel.RequestClose();
    EXPECT_FALSE(panel.IsActive());
    ASSERT_TRUE(StepUntil([&] { return !peer.Requests().empty() && client->PendingRequests().empty(); }));
    ASSERT_EQ(peer.Requests().size(), 1u) << "nothing remembered: nothing sent";
    EXPECT_EQ(peer.Requests()[0]["prm"]["itemId"], kBlade);
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    EXPECT_EQ(WornWeapon(), kBlade);
    EXPECT_EQ(Toast(), nullptr) << "this form shows no toast";
}

} // namespace
