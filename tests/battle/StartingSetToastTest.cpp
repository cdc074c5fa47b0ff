// The starting-set toast on the battle UI service: its fade in, wait and fade
// out, closing itself, a new toast restarting the fade, and data of another
// kind ignored.
#include "battle/panels/ZuUIB_StartSetToastMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Label.h"
#include "tests/battle/BattleUiFixture.h"

namespace {

class StartingSetToastTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Build(engine); }
    void TearDown() override { scene.TearDown(); }

    void Show(const std::string& text) {
        scene.service->OpenUI<ZuUIB_StartSetToastMessage>(ZuStartSetToastMessageInfo{text, 0.5f, 1.f, 0.5f});
    }
    ZuUIB_StartSetToastMessage& Toast() { return *scene.service->GetUI<ZuUIB_StartSetToastMessage>(); }
    float Alpha() { return Toast().messageLabel()->Alpha(); }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
};

TEST_F(StartingSetToastTest, FadesInWaitsFadesOutAndClosesAfterAboutTwoSeconds) {
    Show("Changed");
    ASSERT_TRUE(Toast().IsActive());
    EXPECT_EQ(Toast().messageLabel()->Text(), "Changed");
    EXPECT_LT(Alpha(), 0.1f);
    scene.Frames(1); // 0.25 s
    EXPECT_NEAR(Alpha(), 0.5f, 0.01f);
    scene.Frames(4); // 1.25 s: waiting, fully shown
    EXPECT_NEAR(Alpha(), 1.f, 0.01f);
    EXPECT_TRUE(Toast().IsActive());
    // Each part ends on the first frame past it, so on quarter-second frames
    // the fade-out starts at 1.75 s.
    scene.Frames(3); // 2 s: fading out
    EXPECT_NEAR(Alpha(), 0.5f, 0.01f);
    EXPECT_TRUE(Toast().IsActive());
    scene.Frames(3); // 2.75 s
    EXPECT_FALSE(Toast().IsActive());
    EXPECT_TRUE(Toast().messageLabel()->Text().empty());
}

// Shown some seconds in at an odd moment (31.574 s), the frame that ends the
// fade-in reads a little past its end in single precision: the toast still
// waits fully shown.
TEST_F(StartingSetToastTest, AToastShownBetweenFramesStillWaitsFullyShown) {
    scene.Frames(126);
    engine.Step(0.074f);
    Show("Odd");
    scene.Frames(3); // 0.75 s: past the fade-in on its first frame beyond it
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    EXPECT_TRUE(Toast().IsActive());
}

TEST_F(StartingSetToastTest, ANewToastRestartsTheFadeAndOtherDataIsIgnored) {
    Show("First");
    scene.Frames(6); // 1.5 s: near the fade-out
    Show("Second");
    EXPECT_EQ(Toast().messageLabel()->Text(), "Second");
    scene.Frames(6);
    EXPECT_TRUE(Toast().IsActive()) << "the fade began again";
    Toast().SetData(pf::Box(7));
    EXPECT_EQ(Toast().messageLabel()->Text(), "Second");
    scene.Frames(4);
    EXPECT_FALSE(Toast().IsActive());
}

} // namespace
