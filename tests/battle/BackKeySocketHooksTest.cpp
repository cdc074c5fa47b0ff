/*
 * Calls the battle socket role as the core layer does, with no socket, with a socket that has no
 * battle client, and from the lobby scene. Each test loads a scene by its index and reads the
 * active index back to see whether leaving the room changed the scene. Registration comes first,
 * since the role is looked up afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "core/app/Roles.h"
#include "core/app/CoreBattleSockets.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// Gives each test four empty scenes, a manual clock and a copy of the log lines.
class BackKeyHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        for (int index : {0, 1, 2, 3})
            pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
        RegisterBattleConnection();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    // The line view captures the fixture and the scene list and clock are global, so all three are
    // reset here.
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    Ingame_Socket* MakeSocket() { return pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>(); }
    int Active() { return pf::SceneManager::GetActiveScene()->BuildIndex(); }

    pf::Engine engine;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(BackKeyHooksTest, WithoutASocketTheCallsDoNothing) {
    pf::SceneManager::LoadScene(2);
    bool exited = false;
    EXPECT_FALSE(dw::RoleOf<dw::CoreBattleSockets>()->BattleSocketReconnecting());
    // With no socket the exit callback is dropped, not called.
    dw::RoleOf<dw::CoreBattleSockets>()->ExitObserver(99, [&] { exited = true; });
    dw::RoleOf<dw::CoreBattleSockets>()->LeftRoom(false);
    engine.Step(0.1f);
    EXPECT_FALSE(exited);
    EXPECT_EQ(Active(), 2);
}

TEST_F(BackKeyHooksTest, WithoutABattleClientTheExitFailsAndTheLeaveTakesTheClosedPath) {
    pf::SceneManager::LoadScene(3);
    MakeSocket();
    engine.Step(0.1f);
    EXPECT_FALSE(dw::RoleOf<dw::CoreBattleSockets>()->BattleSocketReconnecting());

    bool exited = false;
    dw::RoleOf<dw::CoreBattleSockets>()->ExitObserver(99, [&] { exited = true; });
    EXPECT_FALSE(exited);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "[Ingame_Socket.ExitObserver] ExitGame failed: no battle client");

    // Without a client the leave still ends in scene 1, one step later.
    dw::RoleOf<dw::CoreBattleSockets>()->LeftRoom(false);
    engine.Step(0.1f);
    EXPECT_EQ(Active(), 1);
}

TEST_F(BackKeyHooksTest, InTheLobbyTheLeaveOnlyDestroysTheSocketAfterOneSecond) {
    pf::SceneManager::LoadScene(1);
    // The reference turns false once the socket is destroyed, which a plain pointer could not
    // show.
    pf::Ref<Ingame_Socket> socket(MakeSocket());
    engine.Step(0.1f); // playing: destroys wait for their delay
    dw::RoleOf<dw::CoreBattleSockets>()->LeftRoom(true);
    // Nine steps make 0.9 s and the socket still stands; the tenth reaches the full second.
    for (int frame = 0; frame < 9; ++frame) engine.Step(0.1f);
    EXPECT_TRUE(socket);
    engine.Step(0.1f);
    EXPECT_FALSE(socket);
    EXPECT_EQ(Active(), 1);
}
