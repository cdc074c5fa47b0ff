// Swipes from injected touches, frame by frame on the manual clock: the
// distance, the angle, a finger that rests too long, the time limit and the
// object a touch must end on.
#include "ui/widgets/TouchGesture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/support/InputFixture.h"
#include "ui/UiRegistration.h"

namespace {

// The screen that runs the watching routine on its own component.
class SwipeScreen : public pf::ScriptBehaviour {};

class TouchGestureTest : public uiinput::InputFixture {
protected:
    TouchGestureTest() {
        RegisterUi();
        cam->gameObject()->SetTag("MainCamera");
        gesture = root->AddComponent<TouchGesture>();
        screen = root->AddComponent<SwipeScreen>();
    }

    void WatchAll() {
        screen->StartRoutine(gesture->CheckHorizontalSwipes([this] { swipes.push_back("left"); },
                                                            [this] { swipes.push_back("right"); }));
    }
    void WatchOn(const std::string& name) {
        screen->StartRoutine(gesture->CheckHorizontalSwipes(
            name, [this] { swipes.push_back("left"); }, [this] { swipes.push_back("right"); }, true));
    }
    // A finger down at `from`, still for `restFrames`, moved to `from + by`
    // over `moveFrames` frames, then lifted.
    void Swipe(pf::Vector2 from, pf::Vector2 by, int moveFrames = 18, int restFrames = 0) {
        pf::Input::Driver().TouchBegin(0, from);
        Step();
        Step(restFrames);
        for (int i = 1; i <= moveFrames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
            pf::Input::Driver().TouchMove(0, pf::Vector2(from.x + by.x * t, from.y + by.y * t));
            Step();
        }
        pf::Input::Driver().TouchEnd(0);
        Step();
        Step(); // the touch is gone
    }
    std::vector<std::string> Take() { return std::exchange(swipes, {}); }

    TouchGesture* gesture = nullptr;
    SwipeScreen* screen = nullptr;
    std::vector<std::string> swipes;
};

using Strings = std::vector<std::string>;

// The lobby's screens run their swipe watches under the UI root the UI
// manager makes from its template: its camera must be the one the watch
// casts through, or no swipe in the lobby is ever seen.
TEST_F(TouchGestureTest, TheLobbyUiRootsCameraIsTheMainCamera) {
    cam->gameObject()->SetTag("Untagged");
    ASSERT_EQ(pf::Camera::Main(), nullptr);
    const pf::Template* source = pf::Resources::Load<pf::Template>("UI_Root");
    ASSERT_NE(source, nullptr);
    pf::SceneObject* uiRoot = pf::Instantiate(source);
    pf::Transform* camera = uiRoot->transform()->Find("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(pf::Camera::Main(), camera->gameObject()->GetComponent<pf::Camera>());
}

TEST_F(TouchGestureTest, AFingerMovingFarEnoughSidewaysSwipesThatWayOnce) {
    WatchAll();
    EXPECT_EQ(TouchGesture::DEFAULT_MIN_SWIPE_DIST, 100.0f);
    EXPECT_EQ(gesture->settings.maxSwipeTime, 10.0f);
    struct Case {
        float dx, dy;
        Strings expected;
    } const cases[] = {
        {150.0f, 0.0f, {"right"}},    {-150.0f, 0.0f, {"left"}}, {90.0f, 0.0f, {}},
        {100.0f, 0.0f, {}},                                 // more than 100 is needed
        {101.0f, 0.0f, {"right"}},    {150.0f, 300.0f, {}}, // about 63 degrees from the horizontal
        {150.0f, 200.0f, {"right"}},                        // about 53 degrees
        {-150.0f, -200.0f, {"left"}},                       // the vertical sign does not matter
        {120.0f, 1000.0f, {}},                              // the vertical travel is not what counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(c.dx, c.dy));
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(TouchGestureTest, AFingerThatRestsMoreThanSixFramesCannotSwipe) {
    WatchAll();
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(300.0f, 0.0f), 18, 6);
    EXPECT_EQ(Take(), Strings{"right"}) << "six still frames are allowed";
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(300.0f, 0.0f), 18, 7);
    EXPECT_EQ(Take(), Strings{}) << "held still for 7 frames";
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(-300.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{"left"}) << "the next touch starts afresh";
}

TEST_F(TouchGestureTest, ASwipeMustEndWithinTheTimeLimitOfGameTime) {
    WatchAll();
    gesture->settings.maxSwipeTime = 1.0f;
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(150.0f, 0.0f), 57);
    EXPECT_EQ(Take(), Strings{"right"});
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(150.0f, 0.0f), 61);
    EXPECT_EQ(Take(), Strings{});
}

TEST_F(TouchGestureTest, SwitchedOffItWatchesButReportsNothing) {
    WatchAll();
    gesture->SetEnabled(false);
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(150.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{});
    gesture->SetEnabled(true);
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(150.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{"right"});
}

TEST_F(TouchGestureTest, WhileTheSharedLockIsSetNoGestureReports) {
    WatchAll();
    TouchGesture::gestureLock = true;
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(150.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{});
    TouchGesture::gestureLock = false;
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(150.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{"right"});
}

TEST_F(TouchGestureTest, TheNamedFormCountsOnlyTouchesThatEndOnThatObject) {
    auto area = [this](const char* name, float x, float y) {
        pf::SceneObject* o = pf::CreateChild(*root, name);
        o->transform()->SetPosition(pf::Vector3(x, y, 0.0f));
        o->AddComponent<pf::BoxCollider2D>()->SetSize(pf::Vector2(200.0f, 200.0f));
    };
    area("Banner", 0.0f, 0.0f);  // screen 400..600 x 200..400
    area("Other", 300.0f, 0.0f); // screen 700..900
    WatchOn("Banner");
    Swipe(pf::Vector2(420.0f, 300.0f), pf::Vector2(150.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{"right"}) << "ends on the banner";
    Swipe(pf::Vector2(580.0f, 300.0f), pf::Vector2(200.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{}) << "ends on another object";
    Swipe(pf::Vector2(750.0f, 300.0f), pf::Vector2(-200.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{"left"}) << "only the end counts";
    Swipe(pf::Vector2(420.0f, 100.0f), pf::Vector2(150.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{}) << "ends on nothing";
}

TEST_F(TouchGestureTest, AWatchWhoseGestureIsGoneEnds) {
    WatchAll();
    pf::Destroy(gesture);
    Step();
    Swipe(pf::Vector2(300.0f, 200.0f), pf::Vector2(150.0f, 0.0f));
    EXPECT_EQ(Take(), Strings{});
}

} // namespace
