// The revive clock both countdowns share, and a mate's small countdown in
// the team HUD, frame by frame on the manual clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/panels/ReviveCountdown.h"
#include "battle/panels/TeamReviveView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/EmptyScene.h"

namespace {

// Only digits with an optional dot and fraction are accepted. Signs, exponents, spaces, units and
// the special float words give no value instead of a partly read number.
TEST(ReviveGaugeCountdown, AMatesReviveTimeParsesAsAPlainDecimalAndRefusesAnythingElse) {
    const struct {
        const char* text;
        std::optional<float> seconds;
    } cases[] = {
        {"9.5", 9.5f}, {"0.29", 0.29f}, {"12", 12.f}, {"0", 0.f},
        {"9,5", std::nullopt}, // a comma culture's decimal: refused, not read as 9
        {"", std::nullopt},    {"abc", std::nullopt}, {"5s", std::nullopt}, {" 5", std::nullopt},
        {"-1", std::nullopt},  {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e9", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ReviveCountdown::ParseSeconds(c.text);
        // The ASSERT ends the test on a mismatch, so the expected value is not read below when it
        // is empty.
        ASSERT_EQ(parsed.has_value(), c.seconds.has_value());
        if (parsed) {
            EXPECT_FLOAT_EQ(*parsed, *c.seconds);
        }
    }
}

// The remaining time is rounded up to whole seconds, and a number comes back only when it differs
// from the last one given. That lets a caller rewrite its label only on a change.
TEST(ReviveGaugeCountdown, TheCountIsGivenOnlyWhenItChangesAndAgainAfterNothingWasLeft) {
    ReviveCountdown clock;
    clock.Start(2.f, {});
    EXPECT_EQ(clock.NewCount(2.f), 2);
    EXPECT_EQ(clock.NewCount(1.5f), std::nullopt) << "still 2 rounded up";
    EXPECT_EQ(clock.NewCount(1.f), 1);
    EXPECT_EQ(clock.NewCount(0.f), std::nullopt);
    // The last number given was also 1, so this passes only because reaching 0 made the clock
    // forget it.
    EXPECT_EQ(clock.NewCount(0.5f), 1) << "after nothing was left the count is written again";
    clock.Start(1.f, {});
    EXPECT_EQ(clock.NewCount(1.f), 1) << "a new run writes its first count";
}

// The view is built on a bare object and moved only by stepping the engine, 0.1 s a frame, so a
// number of frames is an exact time. Checks read the child widgets by name, as a player would see
// them, not the view's own fields.
class ReviveGaugeMateViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        root = pf::SceneObject::Create("Revive");
        view = TeamReviveView::Build(*root);
        // One frame passes before a test begins, so the first-frame work of the new components is
        // not counted in a countdown.
        engine.Step(kFrame);
    }
    std::string Desc() { return Part<pf::ui::Label>("Desc")->Text(); }
    template <class T>
    T* Part(const char* name) {
        return root->transform()->Find(name)->gameObject()->GetComponent<T>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }

    static constexpr float kFrame = 0.1f;
    pf::Engine engine;
    pf::SceneObject* root = nullptr;
    TeamReviveView* view = nullptr;
};

TEST_F(ReviveGaugeMateViewTest, AShortCountdownShowsOneAndHidesAfterItsTime) {
    int ends = 0;
    view->StartProgress(0.3f, nullptr, "", [&ends] { ++ends; });
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(Desc(), "1");
    EXPECT_FLOAT_EQ(Part<pf::ui::ProgressBar>("ProgressBar")->Value(), 1.f) << "full while counting";
    // Two frames make 0.2 s of 0.3, so the view must still be up. The third frame ends it and
    // calls the end once.
    Frames(2);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_FALSE(root->ActiveSelf()) << "gone after 0.3 s";
    EXPECT_EQ(ends, 1);
    // More frames after the end must not call it a second time.
    Frames(5);
    EXPECT_EQ(ends, 1);
}

TEST_F(ReviveGaugeMateViewTest, TheCountRunsDownInWholeSecondsAndARestartDropsTheOldEnd) {
    int first = 0, second = 0;
    // 2.5 s rounds up to 3. Six frames later 1.9 s are left, which round up to 2.
    view->StartProgress(2.5f, pf::Texture2D::Create(1, 1), "mate", [&first] { ++first; });
    EXPECT_EQ(Desc(), "3");
    EXPECT_EQ(Part<pf::ui::Label>("Name")->Text(), "mate");
    EXPECT_NE(Part<pf::ui::TextureWidget>("Icon")->MainTexture(), nullptr);
    Frames(6); // 1.9 s left
    EXPECT_EQ(Desc(), "2");

    // The first run still has 1.9 s to go. Starting again must replace its time, its picture and
    // its end callback together.
    view->StartProgress(1.f, nullptr, "", [&second] { ++second; });
    EXPECT_EQ(Desc(), "1");
    EXPECT_EQ(Part<pf::ui::TextureWidget>("Icon")->MainTexture(), nullptr) << "no picture clears it";
    Frames(10);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0) << "the replaced run never ends";

    // The counter of the dropped run can be used again because it is still 0. The 60 frames below
    // make 6 s, past the 5 s this run would have taken.
    view->StartProgress(5.f, nullptr, "", [&first] { ++first; });
    view->Hide();
    EXPECT_FALSE(root->ActiveSelf());
    Frames(60);
    EXPECT_EQ(first, 0) << "hidden before its time: no end";
}

} // namespace
