// The rejoin calls the REST error handling (from the lobby) and the start
// screen (from the start scene) make on a battle socket through the net
// slots (what each sends is in RejoinTest).
#include <gtest/gtest.h>

#include <string>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "net/api/NetBattleSocket.h"
#include "core/app/Roles.h"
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
};

TEST_F(RejoinHooksTest, AnObjectWithoutABattleSocketIsLeftAlone) {
    auto* other = pf::SceneObject::Create("Other")->AddComponent<NotASocket>();
    dw::NetBattleSocket* battle = dw::RoleOf<dw::NetBattleSocket>();
    ASSERT_NE(battle, nullptr);
    EXPECT_NO_THROW(battle->StartRejoinRoom(*other, "host:1", true, false));
    EXPECT_NO_THROW(battle->JoinMatchedRoom(*other, true, 1, "room", "host:1", "seat"));
}

} // namespace
