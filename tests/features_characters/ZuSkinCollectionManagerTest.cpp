// The skin collections waiting for their reward, from the development
// server's list of the signed-in player.
#include <gtest/gtest.h>

#include "features/characters/CharactersRegistration.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

class ZuSkinCollectionManagerTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesCharacters(); // before the login, which makes the per-login manager
        SignInFreshUser();
    }
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": ""})");
        RestSessionTest::TearDown();
    }
};

TEST_F(ZuSkinCollectionManagerTest, KeepsTheCollectionsNotYetRewardedAndAFailureKeepsThem) {
    ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current();
    ASSERT_NE(manager, nullptr) << "the login made the manager";
    int called = 0;
    manager->RequestSkinCollection([&] { ++called; });
    ASSERT_TRUE(StepUntil([&] { return called == 1; }));
    // The server lists collection 1 (2 skins, waiting) and 2 (rewarded).
    ASSERT_EQ(manager->p_userCollectionList().size(), 1u);
    EXPECT_EQ(manager->p_userCollectionList()[0].collection, 1);

    dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": "/colletions/list"})");
    bool failedCalled = false;
    manager->RequestSkinCollection([&] { failedCalled = true; });
    dwtest::StepUntilReal(engine, [] { return false; }, 0.5); // the failed reply comes and goes
    EXPECT_FALSE(failedCalled) << "an error calls nothing";
    EXPECT_EQ(manager->p_userCollectionList().size(), 1u);
}

} // namespace
