/*
 * Checks the registry that maps a role type to its current player and reports expected roles that
 * have none. A player is either borrowed through a raw pointer or owned through a unique_ptr, and
 * the registry is static state that ends with the engine, so each test makes its own pf::Engine
 * first.
 */
#include "core/app/Roles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace {

class RolesTestGreeter {
public:
    virtual ~RolesTestGreeter() = default;
    virtual std::string Greet() = 0;
};

class RolesTestCounter {
public:
    virtual ~RolesTestCounter() = default;
    virtual int Count() = 0;
};

// Counts its destructions through the pointer, which shows when the registry lets an owned player
// go; with null nothing is counted.
struct RolesTestPlayer : RolesTestGreeter {
    explicit RolesTestPlayer(int* destroyed = nullptr) : destroyed(destroyed) {}
    ~RolesTestPlayer() override {
        if (destroyed) ++*destroyed;
    }
    std::string Greet() override { return "hello"; }
    int* destroyed;
};

using Strings = std::vector<std::string>;

} // namespace

TEST(RolesTest, AnExpectedRoleIsNamedUntilItHasAPlayerAndEachNameOnce) {
    pf::Engine engine;
    EXPECT_EQ(dw::RoleOf<RolesTestGreeter>(), nullptr);
    dw::ExpectRole<RolesTestGreeter>("greeter");
    dw::ExpectRole<RolesTestCounter>("counter");
    // Expecting a role again adds no second entry, and the names keep the order in which they were
    // first expected.
    dw::ExpectRole<RolesTestGreeter>("greeter");
    EXPECT_EQ(dw::UnsetRoles(), (Strings{"greeter", "counter"}));

    RolesTestPlayer player;
    // The registry only borrows this stack object; the role is cleared again before the object
    // goes out of scope.
    dw::SetRole<RolesTestGreeter>(&player);
    ASSERT_EQ(dw::RoleOf<RolesTestGreeter>(), &player);
    EXPECT_EQ(dw::RoleOf<RolesTestGreeter>()->Greet(), "hello");
    EXPECT_EQ(dw::UnsetRoles(), Strings{"counter"});

    dw::SetRole<RolesTestGreeter>(nullptr);
    EXPECT_EQ(dw::UnsetRoles(), (Strings{"greeter", "counter"})) << "a cleared role is unset again";
}

TEST(RolesTest, AnOwnedPlayerLivesUntilReplacedOrTheEngineResets) {
    int destroyed = 0;
    {
        // The inner scope ends the engine before the counter is read, so the count can go from 1
        // to 2.
        pf::Engine engine;
        dw::SetRole<RolesTestGreeter>(std::make_unique<RolesTestPlayer>(&destroyed));
        dw::SetRole<RolesTestGreeter>(std::make_unique<RolesTestPlayer>(&destroyed));
        EXPECT_EQ(destroyed, 1) << "the first player went with its replacement";
        dw::ExpectRole<RolesTestGreeter>("greeter");
        EXPECT_TRUE(dw::UnsetRoles().empty());
    }
    EXPECT_EQ(destroyed, 2) << "the engine's reset ends the second";
    pf::Engine next;
    EXPECT_EQ(dw::RoleOf<RolesTestGreeter>(), nullptr);
    EXPECT_TRUE(dw::UnsetRoles().empty()) << "expectations start afresh with the next engine";
}

TEST(RolesTest, APlayerStoodInFrontOfKeepsTheOwnedPlayerAliveUntilTheNextOne) {
    pf::Engine engine;
    int destroyed = 0;
    dw::SetRole<RolesTestGreeter>(std::make_unique<RolesTestPlayer>(&destroyed));
    RolesTestGreeter* owned = dw::RoleOf<RolesTestGreeter>();
    RolesTestPlayer front;
    // Returns the player that answered before and, unlike SetRole, does not end it, so the front
    // one can pass calls on to it.
    EXPECT_EQ(dw::SetRoleInFront<RolesTestGreeter>(&front), owned);
    EXPECT_EQ(dw::RoleOf<RolesTestGreeter>(), &front);
    EXPECT_EQ(destroyed, 0) << "the player behind still answers";
    EXPECT_EQ(owned->Greet(), "hello");
    // Null counts as a next player: it ends the owned one that was kept behind `front`.
    dw::SetRole<RolesTestGreeter>(nullptr);
    EXPECT_EQ(destroyed, 1) << "the next player ends it";
}
