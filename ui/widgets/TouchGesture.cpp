/*
 * Turns raw touches into calls for a left or right swipe. Both CheckHorizontalSwipes forms start
 * the same Watch routine, which hands each frame's touches to Track. Track keeps the press state
 * in the component's fields, asks IsSwipe when a touch ends, and leaves the direction to Report.
 */
#include "ui/widgets/TouchGesture.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"

namespace {

// The object under the touch as the main camera sees it, by its 2D collider.
bool EndsOn(const pf::Touch& touch, const std::string& objectName) {
    pf::Camera* camera = pf::Camera::Main();
    if (!camera) return false;
    const pf::Ray ray = camera->ScreenPointToRay(pf::Vector3(touch.position.x, touch.position.y, 0.0f));
    const pf::RaycastHit2D hit = pf::Physics2D::Raycast(pf::Vector2(ray.Origin().x, ray.Origin().y),
                                                        pf::Vector2(ray.Direction().x, ray.Direction().y));
    return hit && hit.collider->gameObject()->Name() == objectName;
}

} // namespace

pf::Routine TouchGesture::CheckHorizontalSwipes(std::string objectName, Callback onLeftSwipe, Callback onRightSwipe,
                                                bool /*isCheckingAll*/) {
    return Watch(pf::Ref<TouchGesture>(this), true, std::move(objectName), std::move(onLeftSwipe),
                 std::move(onRightSwipe));
}

pf::Routine TouchGesture::CheckHorizontalSwipes(Callback onLeftSwipe, Callback onRightSwipe) {
    return Watch(pf::Ref<TouchGesture>(this), false, std::string(), std::move(onLeftSwipe), std::move(onRightSwipe));
}

// Static and with its parameters by value, because the routine outlives the call that starts it:
// references would dangle after the first wait, and the component may vanish between frames.
pf::Routine TouchGesture::Watch(pf::Ref<TouchGesture> self, bool byName, std::string objectName, Callback onLeftSwipe,
                                Callback onRightSwipe) {
    for (;;) {
        // A callback may end the screen that runs us; the copy of the list
        // keeps the walk safe.
        const std::vector<pf::Touch> touches = pf::Input::Touches();
        for (const pf::Touch& touch : touches) {
            // Fetched anew for each touch, as the callback of the previous one may have destroyed
            // the component.
            TouchGesture* gesture = self.Get();
            if (!gesture) co_return;
            gesture->Track(touch, byName, objectName, onLeftSwipe, onRightSwipe);
        }
        if (!self) co_return;
        co_await pf::NextFrame{};
    }
}

void TouchGesture::Track(const pf::Touch& touch, bool byName, const std::string& objectName,
                         const Callback& onLeftSwipe, const Callback& onRightSwipe) {
    const pf::TouchPhase phase = touch.phase;
    bool swiped = false;
    switch (phase) {
    case pf::TouchPhase::Began:
        couldBeSwipe = true;
        startPos = touch.position;
        swipeStartTime = pf::Time::TimeSinceStart();
        stationaryForFrames = 0;
        break;
    case pf::TouchPhase::Stationary:
        // The first still frame counts 1, the sixth 6, and the seventh exceeds the limit and rules
        // the swipe out. A moved frame in between makes the count start again at 1.
        if (lastPhase == pf::TouchPhase::Stationary) {
            if (++stationaryForFrames > MAX_STATIONARY_FRAMES) couldBeSwipe = false;
        } else {
            stationaryForFrames = 1;
        }
        break;
    case pf::TouchPhase::Ended:
        if ((!byName || EndsOn(touch, objectName)) && IsSwipe(touch)) {
            couldBeSwipe = false;
            swiped = true;
        }
        break;
    default: break;
    }
    lastPhase = phase;
    // Comes last because a callback may destroy this component; no field is touched after it.
    if (swiped) Report(touch.position, onLeftSwipe, onRightSwipe);
}

bool TouchGesture::IsSwipe(const pf::Touch& touch) const {
    // Both limits are strict: with the default distance, exactly 100 pixels is no swipe.
    return couldBeSwipe && pf::Time::TimeSinceStart() - swipeStartTime < settings.maxSwipeTime &&
           std::fabs(touch.position.x - startPos.x) > settings.minSwipeDist;
}

void TouchGesture::Report(pf::Vector2 endPos, const Callback& onLeftSwipe, const Callback& onRightSwipe) const {
    if (!touchEnabeld || gestureLock) return;
    const float dx = endPos.x - startPos.x;
    const float dy = endPos.y - startPos.y;
    // This is the cosine of the travel's angle to the horizontal. Travel of (120, 160) has length
    // 200 and gives 0.6, a right swipe; (120, 240) gives about 0.45 and calls nothing. IsSwipe has
    // already required horizontal travel, so with a minSwipeDist of zero or more the length is not
    // zero.
    const float x = dx / std::sqrt(dx * dx + dy * dy);
    if (x > 0.5f) {
        if (onRightSwipe) onRightSwipe();
    } else if (x < -0.5f) {
        if (onLeftSwipe) onLeftSwipe();
    }
}
