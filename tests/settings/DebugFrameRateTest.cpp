// The frame-rate overlays: the label's text rounded half away from zero, the
// sizes read once from the screen, the two labels drawn each frame, and the
// display that outlives its scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/DevConsole.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gui.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "settings/debug/FrameRateOverlay.h"
#include "tests/support/EmptyScene.h"

namespace {

TEST(DebugFrameRateText, OneDecimalOfMillisecondsAndWholeFramesRoundHalfAwayFromZero) {
    struct Case {
        float deltaTime;
        const char* text;
    };
    // 1/32 s is 31.25 ms exactly and 2 s is 0.5 fps exactly: halves, which
    // rounding to even would send down.
    const std::vector<Case> cases{
        {0.03125f, "31.3 ms (32 fps)"},
        {2.0f, "2000.0 ms (1 fps)"},
        {0.0625f, "62.5 ms (16 fps)"},
    };
    // FrameText is called without an object or an engine, so this checks the formatting alone. The
    // 1/16 s case has no half in either number and must come out unchanged.
    for (const Case& c : cases) EXPECT_EQ(FrameRateOverlay::FrameText(c.deltaTime), c.text) << c.deltaTime;
}

// The recorder and the screen size are static and shared between tests, so the fixture clears the
// recorder on both sides and sets the size before any overlay exists.
class DebugFrameRateOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::GuiRecorder::Reset();
        pf::Screen::SetSize(1920, 1080);
    }
    void TearDown() override { pf::GuiRecorder::Reset(); }
    std::vector<pf::GuiCall> Labels() const {
        std::vector<pf::GuiCall> out;
        // Only the last pass is read, so two labels are expected even after several frames.
        for (const pf::GuiCall& call : pf::GuiRecorder::LastPass())
            if (call.kind == pf::GuiCallKind::Label) out.push_back(call);
        return out;
    }
    pf::Engine engine;
};

TEST_F(DebugFrameRateOverlayTest, SizesComeFromTheScreenAtConstructionAndTurningItChangesNothing) {
    auto* checker = pf::SceneObject::Create("Overlay")->AddComponent<FrameChecker>();
    // The width tells which size was used: 1920 belongs to the screen as it was when the component
    // was added, while the turned screen is 1080 wide.
    pf::Screen::SetSize(1080, 1920); // turned after construction
    pf::RenderStats::SetDrawCalls(7);
    engine.Step(0.05f);
    engine.Step(0.05f);
    EXPECT_EQ(checker->style.fontSize, 21);
    EXPECT_FLOAT_EQ(checker->rect_Frame.height, 21.0f);
    EXPECT_FLOAT_EQ(checker->rect_Frame.width, 1920.0f);
    EXPECT_FLOAT_EQ(checker->rect_DrawCall.y, 10.0f);
    EXPECT_FLOAT_EQ(checker->rect_DrawCall.height, 21.0f);
    const std::vector<pf::GuiCall> labels = Labels();
    ASSERT_EQ(labels.size(), 2u);
    // Built from the checker's own smoothed time, so this tests what is drawn and leaves the
    // rounding to the text test.
    EXPECT_EQ(labels[0].text, FrameChecker::FrameText(checker->deltaTime));
    EXPECT_EQ(labels[0].fontSize, 21);
    EXPECT_EQ(labels[1].text, "DrawCalls = 7");
}

TEST_F(DebugFrameRateOverlayTest, TheFrameTimeMovesATenthOfTheWayEachFrame) {
    struct Case {
        const char* which;
        FrameRateOverlay* overlay;
    };
    // Both overlays are added before the first step, so they start from zero together and see the
    // same frames.
    const std::vector<Case> cases{
        {"FrameChecker", pf::SceneObject::Create("Checker")->AddComponent<FrameChecker>()},
        {"FPSDisplay", pf::SceneObject::Create("Display")->AddComponent<FPSDisplay>()},
    };
    // From zero, a frame of 0.1 s moves the value by a tenth of the gap: 0 + 0.1 x 0.1 = 0.01. The
    // next frame adds a tenth of the remaining 0.09, giving 0.019, and the rate is its inverse,
    // about 52.6.
    engine.Step(0.1f);
    for (const Case& c : cases) EXPECT_NEAR(c.overlay->deltaTime, 0.01f, 1e-6f) << c.which;
    engine.Step(0.1f);
    for (const Case& c : cases) {
        EXPECT_NEAR(c.overlay->deltaTime, 0.019f, 1e-6f) << c.which;
        EXPECT_NEAR(c.overlay->fps, 1.0f / 0.019f, 1e-2f) << c.which;
    }
}

TEST_F(DebugFrameRateOverlayTest, OnlyTheDisplayOutlivesItsScene) {
    pf::SceneObject* display = pf::SceneObject::Create("Display");
    display->AddComponent<FPSDisplay>();
    pf::SceneObject* checker = pf::SceneObject::Create("Checker");
    checker->AddComponent<FrameChecker>();
    // No frame has been stepped, so the display must move to the persistent scene while its
    // component is being added.
    EXPECT_EQ(display->scene(), engine.PersistentScene());
    EXPECT_NE(checker->scene(), engine.PersistentScene());
}

} // namespace
