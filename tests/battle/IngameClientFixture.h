#pragma once
// The battle socket client on a socket object, connected to the development
// server's battle peer on loopback, with the battle screens it reaches recorded. The
// client's wall clock is the manual one, so round trips are exactly what a
// test makes them; real sockets need real time, so stepping sleeps between
// frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/WallClock.h"
#include "tests/battle/ConnectionRoleDoubles.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace dwtest {

// The kept log lines (the fixture's engine already holds the logger).
class Lines {
public:
    Lines() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            texts_.emplace_back(text);
            if (level == dw::LogLevel::Error) errors_.emplace_back(text);
        });
    }
    ~Lines() { ZuFirebase::SetLineView({}); }
    const std::vector<std::string>& Texts() const { return texts_; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::vector<std::string> texts_, errors_;
};

// What one callback received.
template <class T>
struct Answer {
    int calls = 0;
    std::shared_ptr<IngameRequest> request;
    std::shared_ptr<T> result;

    IngameClient::Response<T> Callback() {
        return [this](const std::shared_ptr<IngameRequest>& r, std::shared_ptr<T> value) {
            ++calls;
            request = r;
            result = std::move(value);
        };
    }
};

// One development server for the suite, a fresh engine per test.
class IngameClientFixture : public DevServerSuite {
protected:
    void SetUp() override {
        StartInEmptyScene();
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));
        engine.Step(0.016f);
        ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame));
        dwtest::AnswerPingsAtOnce();
        screens.Play();
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
    }
    void TearDown() override {
        IngameClient::MaxMessageBytes = savedCap;
        IngameClient::MaxQueuedNotices = savedNoticeCap;
        pf::SetLogEcho(true);
    }

    // Steps frames until the condition holds, a few seconds at most.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5.0) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }

    bool Connect() {
        bool called = false;
        client->Connect(peer.Address(), [&] { called = true; });
        return StepUntil([&] { return called; }) && client->State() == IngameClientStates::Connected;
    }
    // Steps frames until the request has its final state.
    bool Finish(const std::shared_ptr<IngameRequest>& request) {
        return StepUntil([&] { return !request->KeepWaiting(); });
    }
    std::string Notified(std::size_t count) {
        std::string names;
        std::shared_ptr<WebSocketMessage> message;
        while (count-- && client->TryGetNextNotification(message)) names += message->method + ";";
        return names;
    }

    pf::Engine engine;
    BattlePeer peer{*server};
    pf::ManualWallClock clock{pf::WallClock::SystemUtcNowTicks()};
    RecordedBattleScreens screens;
    IngameClient* client = nullptr;
    std::vector<bool>& overlay = screens.overlay;
    std::vector<std::string>& actionLog = screens.actionLog;
    const std::size_t savedCap = IngameClient::MaxMessageBytes;
    const std::size_t savedNoticeCap = IngameClient::MaxQueuedNotices;
};

} // namespace dwtest
