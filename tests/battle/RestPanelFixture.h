#pragma once
// The battle screen's popups beside a facade connected to the development
// server's battle peer: the HUD scene of HudCommandsFixture.h, the touch area
// behind the popups, and helpers that wait for what the peer received.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace dwtest {

class BattlePopupSuite : public DevServerSuite {
protected:
    void SetUp() override {
        LoadEmptyBattleScene(engine);
        RegisterBattleSession();
        AnswerPingsAtOnce();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        ZuNetworkManager::Instance().isGameWin = false;
        scene.Build();
        collider = pf::SceneObject::Create("MainCollider")->AddComponent<Ingame_MainCollider>();
        collider->SetActiveMainCollider(false);
    }
    // Lets the scene's pending starts run, so a panel's first opening reaches
    // its opening hook at the next frame.
    void StartPanels() { Frames(0.2f); }
    // Gives a hidden panel its first frame, so even its first opening runs
    // its opening hook inside the opening call.
    void StartHidden(pf::SceneObject& panel) {
        panel.SetActive(true);
        engine.Step(0.016f);
        panel.SetActive(false);
    }
    void TearDown() override { scene.Clear(); }

    // Connects a facade to the peer playing `scenario`.
    void Connect(const nlohmann::json& scenario) {
        peer.Load(scenario);
        Attach();
    }
    // Connects a facade to the peer playing a sample of content/battle/scenarios/.
    void ConnectSample(const std::string& name) {
        peer.LoadSample(name);
        Attach();
    }
    void Attach() {
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        facade = client->gameObject()->AddComponent<Ingame_Socket>();
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntil([&] { return connected; }));
    }
    bool StepUntil(const std::function<bool()>& done, double cap = 5.0) { return StepUntilReal(engine, done, cap); }
    // Steps until no request waits for its reply.
    void Settle() {
        StepUntil([&] { return client->PendingRequests().empty(); });
    }
    // Steps (real time) until the fades of `seconds` are through.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine.Step(0.05f);
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const std::string& m : peer.RequestMethods())
            if (m != "ping") methods.push_back(m);
        return methods;
    }
    // What `action` sent: every request up to a sentinel that follows it.
    // What the replies send in turn may arrive after the sentinel.
    std::vector<nlohmann::json> SentBy(const std::function<void()>& action) {
        const std::size_t before = peer.Requests().size();
        action();
        facade->TargetingEnemy("Sentinel");
        std::vector<nlohmann::json> sent;
        const bool arrived = StepUntil([&] {
            const auto all = peer.Requests();
            for (std::size_t i = before; i < all.size(); ++i)
                if (all[i]["prm"].value("enemyNickname", "") == "Sentinel") {
                    sent.assign(all.begin() + static_cast<long>(before), all.begin() + static_cast<long>(i));
                    return true;
                }
            return false;
        });
        EXPECT_TRUE(arrived);
        Settle();
        return sent;
    }

    pf::Engine engine;
    BattlePeer peer{*server};
    HudScene scene;
    Ingame_MainCollider* collider = nullptr;
    IngameClient* client = nullptr;
    Ingame_Socket* facade = nullptr;
};

} // namespace dwtest
