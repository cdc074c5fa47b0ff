// The event banners against the development server's battle peer
// (content/battle/scenarios/event-banners.json): another player's death and a
// gunshot nearby, pushed into a real battle session, come on screen in the
// presentation's banner panel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "tests/battle/BannerPanel.h"
#include "tests/support/SampleTables.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"

namespace {

// Runs a real client, facade and session against the peer. The flow is Join, then one Ready for
// each scripted push, then a wait until the panel shows the banner. Whatever depends on the server
// is awaited as a condition, not after a fixed number of steps.
class EventBannerPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // Both scenes get an empty build function: the session only needs them as targets to load,
        // and the test adds the objects it wants itself.
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        RegisterBattleConnection();
        RegisterBattleSession();
        RegisterBanners();
        // The items come first, because the field table takes a plain pointer to them.
        auto items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item")));
        GameDB::set_item(items);
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), items.get()));
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
        engine.Step(0.016f);
    }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
    }
    // Steps the engine in real time, since the peer's answers arrive over a connection. Returns
    // false if the condition is not met within the cap.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // Joins the peer's room; once the battle scene holds the session, the
    // banner panel is put in it.
    void Join() {
        // The scenario is loaded before the client connects, so the peer has its script ready for
        // the first request.
        peer.LoadSample("event-banners");
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket_Matched");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);
        client->JoinMatchedRoom(3, "room-1", "seat-1", [](auto&&, auto&&) {});
        // Waits for the session and the scene together, as the panel built below has to land in
        // the loaded battle scene.
        ASSERT_TRUE(StepUntil(
            [&] { return Ingame::inst() && ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame); }));
        // The empty Ingame scene runs no start code of its own, so the mode is set by hand here.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        banners = dwtest::BuildBannerPanel();
        engine.Step(0.016f);
    }
    // Sends "ready2Move"; the peer answers with the scenario's next push.
    void Ready() {
        // The answer itself is ignored; the effect is watched through the banners.
        client->Ready([](auto&&, auto&&) {});
    }
    // A slot of the panel shows the banner now.
    bool Showing(EventEffectType type, const std::string& nickname = {}) const {
        // A slot counts only while its root is active. With the default nickname the slot's name
        // has to be empty, so a banner that carries a name does not match.
        for (const auto& slot : banners->arrEventEffectForm)
            if (slot->GetRoot()->ActiveSelf() && slot->eventEffectType == type && slot->name_text == nickname)
                return true;
        return false;
    }

    pf::Engine engine;
    // Made while the fixture is constructed, before SetUp runs, so the base class must already
    // hold the server by then.
    dwtest::BattlePeer peer{*server};
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
    EventEffect* banners = nullptr;
};

TEST_F(EventBannerPeerTest, AnotherPlayersDeathAndAGunshotComeOnScreenAsBanners) {
    Join();
    // Nothing shows before the first Ready, so the banner awaited next must come from the peer's
    // push.
    ASSERT_FALSE(Showing(EventEffectType::ANYONE_DIE, "Ash"));

    Ready();
    ASSERT_TRUE(StepUntil([&] { return Showing(EventEffectType::ANYONE_DIE, "Ash"); }));

    // Sent only after the first banner was seen, which keeps the two pushes apart and lets each
    // wait test one of them.
    Ready();
    ASSERT_TRUE(StepUntil([&] { return Showing(EventEffectType::GUN_SHOT_SOUND); }));
    EXPECT_EQ(peer.RequestMethods().back(), "ready2Move");
    // The peer notes requests that do not fit the scenario; an empty list means the client kept to
    // the script.
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
}

} // namespace
