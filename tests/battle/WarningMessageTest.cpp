// The warning notice on the battle UI service, opened as the HUD opens it:
// fade in, stay for the life time (1 s when none is given), fade out and stay
// transparent; a new text fading in again from the present alpha; the
// match-end group leaving it alone.
#include "battle/panels/ZuUIB_WarningMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/session/hud/ZuWarningMessageInfo.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "tests/battle/BattleUiFixture.h"

namespace {

class WarningMessageTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Build(engine); }
    void TearDown() override { scene.TearDown(); }

    void Warn(const std::string& text, float lifeTime) {
        scene.service->OpenUI<ZuUIB_WarningMessage>(ZuWarningMessageInfo{text, lifeTime, 1.f});
    }
    ZuUIB_WarningMessage& Notice() { return *scene.service->GetUI<ZuUIB_WarningMessage>(); }
    float Alpha() { return Notice().GetComponent<pf::ui::Panel>()->Alpha(); }
    // Alpha after each quarter-second frame until `seconds` have passed.
    std::vector<float> Trace(float seconds) {
        std::vector<float> out;
        for (int i = 0; i < static_cast<int>(seconds / dwtest::BattleUiScene::kFrame + 0.5f); ++i) {
            scene.Frames(1);
            out.push_back(Alpha());
        }
        return out;
    }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
};

// The first moment (in seconds after the text arrived) the alpha is at `level`.
float FirstAt(const std::vector<float>& trace, float level, bool atLeast) {
    for (size_t i = 0; i < trace.size(); ++i)
        if (atLeast ? trace[i] >= level - 1e-3f : trace[i] <= level + 1e-3f)
            return static_cast<float>(i + 1) * dwtest::BattleUiScene::kFrame;
    return -1.f;
}

TEST_F(WarningMessageTest, FadesInStaysForItsLifeTimeThenFadesOutAndStaysOpen) {
    struct Case {
        float lifeTime, stays;
    };
    for (const Case c : {Case{2.f, 2.f}, Case{0.f, 1.f}, Case{-3.f, 1.f}}) {
        SCOPED_TRACE(c.lifeTime);
        Warn("INGAME_START_ITEM_LABEL_01", c.lifeTime);
        EXPECT_EQ(Notice().label()->Text(), "INGAME_START_ITEM_LABEL_01");
        EXPECT_FLOAT_EQ(Notice().messageLifeTime(), c.stays);
        const auto trace = Trace(6.f);
        const float shown = FirstAt(trace, 1.f, true);
        std::vector<float> after(trace.begin() + static_cast<long>(shown / dwtest::BattleUiScene::kFrame), trace.end());
        const float gone = shown + FirstAt(after, 0.f, false);
        EXPECT_NEAR(shown, 1.f, 0.3f) << "one second of fade-in";
        EXPECT_NEAR(gone - shown, c.stays + 1.f, 0.55f) << "the life time, then one second of fade-out";
        EXPECT_TRUE(Notice().IsActive()) << "transparent, not closed";
    }
}

TEST_F(WarningMessageTest, ANewTextFadesInAgainFromThePresentAlpha) {
    Warn("INGAME_START_ITEM_LABEL_01", 1.f);
    scene.Seconds(3.f); // part way out
    const float half = Alpha();
    ASSERT_GT(half, 0.1f);
    ASSERT_LT(half, 0.9f);
    Warn("INGAME_START_ITEM_LABEL_02", 1.f);
    EXPECT_EQ(Notice().label()->Text(), "INGAME_START_ITEM_LABEL_02");
    scene.Frames(1);
    EXPECT_GE(Alpha(), half) << "rising from where it was";
    scene.Seconds(1.f);
    EXPECT_NEAR(Alpha(), 1.f, 1e-3f);
}

TEST_F(WarningMessageTest, TheMatchEndGroupLeavesTheNoticeAlone) {
    Warn("INGAME_START_ITEM_LABEL_03", 5.f);
    scene.Seconds(1.5f);
    scene.service->CloseUI(ZuE_BattleUIGroupType::BATTLE_END_CLOSE);
    EXPECT_TRUE(Notice().IsActive());
    EXPECT_NEAR(Alpha(), 1.f, 1e-3f);
}

} // namespace
