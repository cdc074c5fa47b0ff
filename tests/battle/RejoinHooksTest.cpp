// The rejoin calls the REST error handling (from the lobby) and the start
// screen (from the start scene) make on a battle socket through the net
// slots (what each sends is in RejoinTest).
#include <gtest/gtest.h>

#include <string>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "net/Hooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tests/support/EmptyScene.h"

namespace {

class NotASocket : public pf::ScriptBehaviour {};

class RejoinHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
    }
    pf::Engine engine;
    dw::NetHooks& net = dw::NetHooks::Get();
};

TEST_F(RejoinHooksTest, AnObjectWithoutABattleSocketIsLeftAlone) {
    auto* other = pf::SceneObject::Create("Other")->AddComponent<NotASocket>();
    EXPECT_NO_THROW(net.startRejoinRoomFromTitle(*other, "host:1", false));
    EXPECT_NO_THROW(net.joinMatchedRoomFromTitle(*other, 1, "room", "host:1", "seat"));
}

} // namespace
