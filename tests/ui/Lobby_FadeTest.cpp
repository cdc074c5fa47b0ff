// The lobby's own fade on the manual clock: fixed steps of 0.02 s inside
// frames of 1/60 s.
#include "ui/lobbykit/Lobby_Fade.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "tests/ui/LobbyKitFixture.h"

namespace {

using Curve = Lobby_Fade::Curve;

// Runs the fade by stepping frames and reads the overlay's alpha, whether its object is active,
// and how often the shared callback ran. A fade-out shows the overlay and leaves it covering,
// while a fade-in ends by hiding it. Only one sequence runs at a time: requests made meanwhile are
// logged and dropped, not queued. Because fixed steps and frames don't line up, values in mid-fade
// are checked with a tolerance or a bound and the end values exactly.
class Lobby_FadeTest : public lobbykit::LobbyKitFixture {
protected:
    // The panel and the texture child are made before the fade is added. This object is already
    // active, so the fade looks for them as soon as it is added.
    Lobby_FadeTest() {
        go = Child(nullptr, "Lobby_Fade");
        panel = go->AddComponent<pf::ui::Panel>();
        texture = ChildWith<pf::ui::TextureWidget>(go, "FadeTexture");
        fade = go->AddComponent<Lobby_Fade>();
    }
    float Alpha() const { return texture->Alpha(); }
    bool Covering() const { return texture->gameObject()->ActiveSelf(); }

    pf::SceneObject* go = nullptr;
    pf::ui::Panel* panel = nullptr;
    pf::ui::TextureWidget* texture = nullptr;
    Lobby_Fade* fade = nullptr;
    int calls = 0;
    // Passed as the callback in most tests. It adds to calls, so a callback that ran twice or not
    // at all shows in the number.
    Callback count = [this] { ++calls; };
};

// SmoothStep is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625. EaseIn is 1 - cos(t * pi
// / 2), which gives 0.29289 at 0.5. None and a value outside the enum return t unchanged, like
// Linear.
TEST_F(Lobby_FadeTest, CurveValues) {
    struct Case {
        Curve curve;
        float t;
        float value;
    };
    const Case cases[] = {
        {Curve::SmoothStep, 0.5f, 0.5f}, {Curve::SmoothStep, 0.25f, 0.15625f}, {Curve::SmoothStep, 1.0f, 1.0f},
        {Curve::EaseIn, 1.0f, 1.0f},     {Curve::EaseIn, 0.0f, 0.0f},          {Curve::EaseIn, 0.5f, 0.29289f},
        {Curve::Expo, 0.5f, 0.25f},      {Curve::Linear, 0.3f, 0.3f},          {Curve::None, 0.3f, 0.3f},
        {static_cast<Curve>(99), 0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        EXPECT_NEAR(Lobby_Fade::GetCurveValue(c.curve, c.t), c.value, 1e-4f);
    }
}

TEST_F(Lobby_FadeTest, IsTheOneInstanceAndTakesItsPanelAndTexture) {
    EXPECT_EQ(Lobby_Fade::Instance(), fade);
    EXPECT_EQ(fade->panel.Get(), panel);
    EXPECT_EQ(fade->texture.Get(), texture);
    // A depth unlike any default, so that closing must restore the value found at opening.
    panel->SetDepth(7);
    fade->Open_For_GameRating(500);
    EXPECT_EQ(panel->Depth(), 500);
    fade->Close_For_GameRating();
    EXPECT_EQ(panel->Depth(), 7);
}

TEST_F(Lobby_FadeTest, FadeOutCoversAndStaysThenFadeInUncoversAndHides) {
    // Hidden first, so the fade-out itself has to switch the overlay on.
    texture->gameObject()->SetActive(false);
    fade->FadeOut(0.5f, Curve::Linear, count);
    EXPECT_TRUE(Covering());
    EXPECT_TRUE(fade->IsFading());
    Seconds(0.25f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    // 0.6 s in total, a little past the 0.5 s duration, leaves room for the last fixed step.
    Seconds(0.35f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Covering());

    fade->FadeIn(0.5f, Curve::SmoothStep, count);
    Seconds(0.6f);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Covering());
}

TEST_F(Lobby_FadeTest, OutAndInTakesAboutASecondAndCallsBackOnce) {
    fade->FadeOutIn(0.5f, 0.5f, Curve::Linear, count);
    Seconds(0.5f);
    EXPECT_GT(Alpha(), 0.9f); // the top of the fade-out
    // At 0.9 s of a 1 s sequence the callback must not have run, so the turn from out to in
    // doesn't call it. The 0.2 s that follow pass the end.
    Seconds(0.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fade->IsFading());
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fade->IsFading());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Covering());
    Seconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Lobby_FadeTest, ARequestDuringASequenceIsRefusedWithItsWarning) {
    fade->FadeOut(1.0f, Curve::Linear, count);
    int refused = 0;
    Callback other = [&] { ++refused; };
    fade->FadeIn(0.1f, Curve::Linear, other);
    fade->FadeOut(0.1f, Curve::Linear, other);
    fade->FadeOutIn(0.1f, 0.1f, Curve::Linear, other);
    EXPECT_TRUE(Logged("[Lobby_Fade.FadeIn] is already fading"));
    EXPECT_TRUE(Logged("[Lobby_Fade.FadeOut] is already fading"));
    EXPECT_TRUE(Logged("[Lobby_Fade.FadeOutIn] is already fading"));
    // Long enough for the running fade and for any of the 0.1 s requests, had one been queued.
    // Only the first callback runs.
    Seconds(1.5f);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(calls, 1);
}

// The fading state is cleared only after the callback has returned. A fade started from inside it
// is therefore refused, and its own callback never runs.
TEST_F(Lobby_FadeTest, TheCallbackStillCountsAsFadingAndMayNotStartAnother) {
    bool fadingInside = false;
    fade->FadeOut(0.1f, Curve::Linear, [&] {
        fadingInside = fade->IsFading();
        fade->FadeIn(0.1f, Curve::Linear, count);
    });
    Seconds(0.3f);
    EXPECT_TRUE(fadingInside);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Logged("[Lobby_Fade.FadeIn] is already fading"));
}

TEST_F(Lobby_FadeTest, ForceStopEndsTheSequenceWithoutItsCallback) {
    // The flag picks the end state: true leaves the overlay opaque, false transparent. The second
    // round also shows that a stop leaves the fade free to start again.
    for (const bool state : {true, false}) {
        SCOPED_TRACE(state);
        fade->FadeOutIn(1.0f, 1.0f, Curve::EaseIn, count);
        Seconds(0.3f);
        fade->ForceStopFade(state);
        EXPECT_FALSE(fade->IsFading());
        EXPECT_FLOAT_EQ(Alpha(), state ? 1.0f : 0.0f);
        // Longer than the 1.7 s that were left, so a sequence still running would have changed the
        // alpha or called back by now.
        Seconds(2.5f);
        EXPECT_EQ(calls, 0);
        EXPECT_FLOAT_EQ(Alpha(), state ? 1.0f : 0.0f);
    }
}

TEST_F(Lobby_FadeTest, HidingTheFadeMidSequenceDoesNotBlockLaterFades) {
    fade->FadeOut(1.0f, Curve::Linear, count);
    Seconds(0.2f);
    // Switching the object off ends the sequence, and the fading state must go with it, or later
    // requests would be refused for good. The one call counted below is the fade-in's; the
    // interrupted fade-out never calls back.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(fade->IsFading());
    fade->FadeIn(0.1f, Curve::Linear, count);
    Seconds(0.3f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Lobby_FadeTest, AZeroDurationEndsAtItsTarget) {
    // Progress as time over duration would be 0/0 here and could put NaN into the alpha, hence the
    // explicit check below.
    fade->FadeOut(0.0f, Curve::SmoothStep, count);
    Seconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(std::isnan(Alpha()));
}

TEST_F(Lobby_FadeTest, WithoutATextureItLogsAndStillRunsItsSequence) {
    pf::Destroy(go); // the one instance's slot is free again
    // A frame for the destruction to take effect. From here on the fixture's fade, panel and
    // texture must not be used; the test goes on with its own object.
    Step();
    pf::SceneObject* bare = Child(nullptr, "BareFade");
    auto* other = bare->AddComponent<Lobby_Fade>();
    EXPECT_TRUE(Logged("[Lobby_Fade] no fade texture under BareFade"));
    other->FadeOutIn(0.1f, 0.1f, Curve::Linear, count);
    Seconds(0.4f);
    EXPECT_EQ(calls, 1);
}

} // namespace
