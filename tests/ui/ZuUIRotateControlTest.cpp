// The wait indicator on the manual clock: its turn per frame and its icon's
// delayed appearance; and the pivot tool's fixed window.
#include "ui/widgets/ZuUIRotateControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/support/InputFixture.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/PivotManager.h"

namespace {

// Gives each test an indicator with a sprite under the input fixture's root, plus the log lines
// written since. Tests call Show and then step frames, reading the angle and the icon separately.
class ZuUIRotateControlTest : public uiinput::InputFixture {
protected:
    ZuUIRotateControlTest() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        RegisterUi();
        pf::SceneObject* o = pf::CreateChild(*root, "Indicator");
        // The sprite goes on before the control, which looks for one as it is added and logs a
        // line if there is none.
        o->AddComponent<pf::ui::Sprite>();
        rotate = o->AddComponent<ZuUIRotateControl>();
    }
    // The line view writes into this fixture's list, so it must go first.
    ~ZuUIRotateControlTest() override { ZuFirebase::SetLineView({}); }

    // Two switches count: during the delay the object is already active and turning while its icon
    // is still disabled.
    bool IconShown() const { return rotate->gameObject()->ActiveInHierarchy() && rotate->p_icon()->Enabled(); }
    float Angle() const { return rotate->transform()->LocalEulerAngles().z; }

    ZuUIRotateControl* rotate = nullptr;
    std::vector<std::string> lines;
};

// Two frames of 5 degrees take 0 down to -10, read as 350. Four frames to the left add 20, giving
// 370, read as 10.
TEST_F(ZuUIRotateControlTest, ItTurnsClockwiseFiveDegreesAFrameOrCounterClockwiseToTheLeft) {
    rotate->Show(true, 0.0f);
    Step(2);
    EXPECT_NEAR(Angle(), 350.0f, 1e-3f) << "clockwise: the angle falls";
    rotate->SetLeftRotate(true);
    Step(4);
    EXPECT_NEAR(Angle(), 10.0f, 1e-3f);
    pf::Time::SetTimeScale(0.5f);
    Step(1);
    EXPECT_NEAR(Angle(), 15.0f, 1e-3f) << "per frame, whatever the frame time";
    // The time scale is global and would slow the tests that follow.
    pf::Time::SetTimeScale(1.0f);
}

TEST_F(ZuUIRotateControlTest, TheIconAppearsAfterItsDelayUnlessAnotherShowComesFirst) {
    rotate->Show(true, 0.5f);
    EXPECT_TRUE(rotate->gameObject()->ActiveSelf());
    EXPECT_FALSE(IconShown());
    // The delay is about 30 frames long. Checking at 29 and again at 31 leaves room for rounding
    // in the summed frame times.
    Step(29);
    EXPECT_FALSE(IconShown());
    Step(2);
    EXPECT_TRUE(IconShown()) << "after 0.5 s of game time";

    rotate->Show(true, 0.5f);
    Step(10);
    rotate->Show(false, 0.0f);
    Step(60);
    EXPECT_FALSE(IconShown()) << "hidden within the delay: never shown";
    // The pending appearance is cancelled, not merely ignored when it comes due.
    EXPECT_FALSE(rotate->IsInvoking());

    rotate->Show(true, 0.5f);
    Step(20);
    rotate->Show(true, 0.5f);
    // By now 40 frames have passed since the first Show, more than its delay, but just 20 since
    // the second. Eleven more make 31.
    Step(20);
    EXPECT_FALSE(IconShown()) << "the second Show starts the delay again";
    Step(11);
    EXPECT_TRUE(IconShown());

    rotate->Show(true, 0.0f);
    EXPECT_TRUE(IconShown()) << "no delay: at once";
}

TEST_F(ZuUIRotateControlTest, WithoutASpriteItLogsAndStillTurns) {
    // Drops earlier lines, so the count below belongs to the bare object.
    lines.clear();
    pf::SceneObject* bare = pf::CreateChild(*root, "Bare");
    auto* control = bare->AddComponent<ZuUIRotateControl>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Bare"), std::string::npos);
    control->Show(true, 0.2f);
    // Thirty frames of 5 degrees make 150 clockwise. They also outlast the 0.2 s delay, so the
    // appearance comes due without an icon to show.
    Step(30);
    EXPECT_NEAR(bare->transform()->LocalEulerAngles().z, 360.0f - 150.0f, 1e-3f);
}

TEST_F(ZuUIRotateControlTest, ThePivotToolShowsItsFixedWindowAndReportsItsPivot) {
    pf::ui::Panel* panel = MakePanel("Panel", 1);
    pf::SceneObject* o = pf::CreateChild(*panel->gameObject(), "Picture");
    auto* pivot = o->AddComponent<PivotManager>();
    EXPECT_EQ(pivot->UvRect(), pf::Rect(0.0f, 0.0f, 0.378f, 0.555f));
    EXPECT_EQ(pivot->Width(), 194);
    EXPECT_EQ(pivot->Height(), 284);
    pivot->SetUvRect(pf::Rect(0.1f, 0.2f, 0.378f, 0.555f));
    lines.clear();
    const pf::Vector2 at = pivot->SavePivot();
    // The pivot is the window's corner plus a fixed offset, here 0.299 and 0.5375, so it moves
    // along with the window.
    EXPECT_FLOAT_EQ(at.x, 0.1f + 0.199f);
    EXPECT_FLOAT_EQ(at.y, 0.2f + 0.3375f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" : "), std::string::npos);
    // A frame passes before the count is taken, so pending work isn't mistaken for the rebuild
    // asked for next.
    Step();
    const int before = panel->RebuildCount();
    pivot->RebuildPanel();
    EXPECT_GT(panel->RebuildCount(), before);
}

} // namespace
