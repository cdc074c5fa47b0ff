/*
 * Checks how an object's placement changes when it is hung under a parent in each initialize mode.
 * Attach builds a new pair and returns the resulting transform, so the modes cannot affect one
 * another. The engine must exist first, as the scene objects are created in it.
 */
#include "ui/ZuUIUtill.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

using InitType = ZuUIUtill::ZuE_InitializeType;

struct Placed {
    pf::Vector3 local, world, scale;
};

// The parent's offset of 100 tells the modes apart: keeping the world place means local x = 10 -
// 100 = -90, keeping the local one means world x = 110.
Placed Attach(InitType type) {
    auto* parent = pf::SceneObject::Create("Parent");
    parent->transform()->SetPosition({100.f, 0.f, 0.f});
    auto* go = pf::SceneObject::Create("Go");
    go->transform()->SetPosition({10.f, 20.f, 0.f});
    go->transform()->SetLocalScale({2.f, 2.f, 2.f});
    ZuUIUtill::SetParent(go, parent->transform(), type);
    return {go->transform()->LocalPosition(), go->transform()->Position(), go->transform()->LocalScale()};
}

TEST(ZuUIUtillTest, SetParentKeepsOrResetsThePlacementByMode) {
    pf::Engine engine;
    const Placed zero = Attach(InitType::ZeroPositionStays);
    EXPECT_EQ(zero.local, (pf::Vector3{0.f, 0.f, 0.f}));
    EXPECT_EQ(zero.scale, (pf::Vector3{1.f, 1.f, 1.f}));
    const Placed world = Attach(InitType::WorldPositionStays);
    EXPECT_EQ(world.world, (pf::Vector3{10.f, 20.f, 0.f}));
    const Placed local = Attach(InitType::LocalPositionStays);
    EXPECT_EQ(local.local, (pf::Vector3{10.f, 20.f, 0.f}));
    // Any other value leaves the object where it was, unparented.
    const Placed other = Attach(static_cast<InitType>(7));
    EXPECT_EQ(other.world, (pf::Vector3{10.f, 20.f, 0.f}));
    EXPECT_EQ(other.scale, (pf::Vector3{2.f, 2.f, 2.f}));
    // Null input has no result to compare; these calls pass by returning.
    ZuUIUtill::SetParent(nullptr, nullptr, InitType::ZeroPositionStays);
    ZuUIUtill::InitializeTransform(nullptr);
}

} // namespace
