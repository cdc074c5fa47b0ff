// The rejoin calls the REST error handling (from the lobby) and the start
// screen (from the start scene) make on a battle socket through the net
// slots, and the sessions and tutorial flags the start scene sets up.
#include <gtest/gtest.h>

#include <string>

#include "battle/connection/BattleConnectionRegistration.h"
#include "battle/connection/Ingame_Socket.h"
#include "net/Hooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tests/support/EmptyScene.h"

namespace {

// A behaviour of another type, to hand to slots that accept a script behaviour and not just a
// battle socket.
class NotASocket : public pf::ScriptBehaviour {};

class RejoinHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterBattleConnection();
    }
    // A new object on each call, so no case sees the join request left by the one before.
    Ingame_Socket* MakeSocket() { return pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>(); }

    pf::Engine engine;
    // A reference to the shared slots, bound before SetUp runs, so it sees whatever the
    // registration there puts in them.
    dw::NetHooks& net = dw::NetHooks::Get();
};

TEST_F(RejoinHooksTest, EachSlotMarksWhereTheJoinCameFrom) {
    struct Case {
        const char* slot;
        bool rejoin;
        bool fromTitle;
    };
    const Case cases[] = {
        {"startRejoinRoom", true, false},
        {"startRejoinRoomFromTitle", true, true},
        {"joinMatchedRoom", false, false},
        {"joinMatchedRoomFromTitle", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Ingame_Socket* socket = MakeSocket();
        const std::string slot = c.slot;
        // The slot is chosen by name because the signatures differ: a rejoin takes a host and the
        // chat restriction, a matched join takes the user number, room key, host and seat key.
        if (slot == "startRejoinRoom") net.startRejoinRoom(*socket, "host:1", true);
        if (slot == "startRejoinRoomFromTitle") net.startRejoinRoomFromTitle(*socket, "host:1", true);
        if (slot == "joinMatchedRoom") net.joinMatchedRoom(*socket, 42, "room", "host:1", "seat");
        if (slot == "joinMatchedRoomFromTitle") net.joinMatchedRoomFromTitle(*socket, 42, "room", "host:1", "seat");
        // The request is dereferenced next, so a slot that set nothing must end the test here.
        ASSERT_TRUE(socket->p_joinRequest());
        const Ingame_Socket::JoinRequest& request = *socket->p_joinRequest();
        EXPECT_EQ(request.rejoin, c.rejoin);
        EXPECT_EQ(request.fromTitle, c.fromTitle);
        EXPECT_EQ(request.host, "host:1");
        // The rejoin flag doubles as the expected restriction, since only the rejoin calls above
        // pass true.
        EXPECT_EQ(request.isChatRestricted, c.rejoin);
        // A rejoin gets no user number or keys from its caller, so these stay at 0 and empty,
        // while a matched join carries 42, "room" and "seat" through.
        EXPECT_EQ(request.userNum, c.rejoin ? 0 : 42);
        EXPECT_EQ(request.roomKey, c.rejoin ? "" : "room");
        EXPECT_EQ(request.battleSeatKey, c.rejoin ? "" : "seat");
    }
}

// The slots have to check the type of what they are given: for an object that is no battle socket
// the call does nothing harmful and does not throw.
TEST_F(RejoinHooksTest, AnObjectWithoutABattleSocketIsLeftAlone) {
    auto* other = pf::SceneObject::Create("Other")->AddComponent<NotASocket>();
    EXPECT_NO_THROW(net.startRejoinRoomFromTitle(*other, "host:1", false));
    EXPECT_NO_THROW(net.joinMatchedRoomFromTitle(*other, 1, "room", "host:1", "seat"));
}

} // namespace
