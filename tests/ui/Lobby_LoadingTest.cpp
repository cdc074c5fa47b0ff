// The lobby's shade with its spinner and its delayed show, on game time.
#include "ui/lobbykit/Lobby_Loading.h"

#include <gtest/gtest.h>

#include "platform/engine/Collider2D.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/LobbyKitFixture.h"

namespace {

class Lobby_LoadingTest : public lobbykit::LobbyKitFixture {
protected:
    Lobby_LoadingTest() {
        pf::SceneObject* go = Child(nullptr, "Lobby_Loading");
        go->AddComponent<pf::ui::Panel>();
        box = go->AddComponent<pf::BoxCollider2D>();
        shade = ChildWith<pf::ui::Sprite>(go, "Shade");
        spinner = ChildWith<pf::ui::Sprite>(go, "Spinner");
        loading = go->AddComponent<Lobby_Loading>();
        loading->sprShade = pf::Ref<pf::ui::Sprite>(shade);
        loading->sprSpinner = pf::Ref<pf::ui::Sprite>(spinner);
        // Hides both sprites up front, so the delayed-show tests start with Shown() false and a
        // later true comes from a delay that ran out.
        loading->ShowLoadingPanel(false);
    }
    // Judges by the shade alone; a test that cares about the spinner has to compare its alpha
    // itself.
    bool Shown() const { return shade->Alpha() > 0.0f; }

    pf::BoxCollider2D* box = nullptr;
    pf::ui::Sprite* shade = nullptr;
    pf::ui::Sprite* spinner = nullptr;
    Lobby_Loading* loading = nullptr;
};

TEST_F(Lobby_LoadingTest, TheColliderCoversThePanelsWindowAndTheShadeShowsAtItsAlphas) {
    EXPECT_FLOAT_EQ(box->Size().x, 1000.0f);
    EXPECT_FLOAT_EQ(box->Size().y, 600.0f);
    loading->ShowLoadingPanel(true);
    EXPECT_FLOAT_EQ(shade->Alpha(), 0.65f);
    EXPECT_FLOAT_EQ(spinner->Alpha(), 0.67f);
    loading->ShowLoadingPanel(false);
    EXPECT_FLOAT_EQ(shade->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(spinner->Alpha(), 0.0f);
}

TEST_F(Lobby_LoadingTest, ADelayedShowComesAtItsDelayNotBefore) {
    // The checks sit 0.1 s either side of the 2 s delay, hidden at 1.9 s and shown at 2.1 s, so
    // small rounding in the summed time cannot decide the result.
    loading->ShowDelayLoadingImg(2.0f);
    Seconds(1.9f);
    EXPECT_FALSE(Shown());
    Seconds(0.2f);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(spinner->Alpha(), 0.67f);
}

TEST_F(Lobby_LoadingTest, ACancelWithinTheDelayNeverShowsTheShade) {
    loading->ShowDelayLoadingImg(2.0f);
    Seconds(1.9f);
    loading->CancelShowLoadingImg();
    // Runs on to 4.9 s, well past the 2 s at which the cancelled show was due.
    Seconds(3.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(Lobby_LoadingTest, ASecondDelayedShowKeepsOnlyTheLaterDelay) {
    loading->ShowDelayLoadingImg(1.0f);
    Seconds(0.5f);
    loading->ShowDelayLoadingImg(2.0f);
    Seconds(1.0f); // the first delay would have ended here
    EXPECT_FALSE(Shown());
    // The second call, made at 0.5 s, moves the show to 2.5 s: at 1.5 s the shade is still hidden,
    // at 2.6 s it is up.
    Seconds(1.1f);
    EXPECT_TRUE(Shown());
}

} // namespace
