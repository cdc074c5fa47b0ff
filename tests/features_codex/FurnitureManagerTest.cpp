// The rooms' furniture manager as each login of the player state makes it
// once the codex is registered.
#include "features/codex/ZuFurnitureManager.h"

#include <gtest/gtest.h>

#include "data/player/ZuPlayerInfo.h"
#include "features/codex/CodexRegistration.h"
#include "platform/engine/Engine.h"

TEST(ZuFurnitureManagerTest, EachLoginAfterTheCodexRegistersMakesAFreshManager) {
    pf::Engine engine;
    ZuPlayerInfo::Create().Initialize({}, {});
    EXPECT_EQ(ZuFurnitureManager::Current(), nullptr) << "without the codex a login makes no manager";

    RegisterFeaturesCodex();
    ZuPlayerInfo::Get().Initialize({}, {});
    const ZuFurnitureManager* first = ZuFurnitureManager::Current();
    ASSERT_NE(first, nullptr);
    const auto held = ZuPlayerInfo::Get().p_furnitureManager; // keeps the first alive to compare
    ZuPlayerInfo::Get().Initialize({}, {});
    EXPECT_NE(ZuFurnitureManager::Current(), nullptr);
    EXPECT_NE(ZuFurnitureManager::Current(), first) << "a second login replaces the manager";
}
