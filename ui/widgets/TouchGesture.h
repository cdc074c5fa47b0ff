#pragma once
// Horizontal swipes on a touch screen, reported as a left or a right swipe.
// Screens that page with a swipe run the watching routine on one of their own
// components for as long as they want swipes; it never ends by itself.
//
// - A touch may become a swipe from the frame it began until it ends: held
//   still for more than 6 frames in a row it can no longer swipe.
// - It is a swipe when it ends less than maxSwipeTime seconds of game time
//   after it began and travelled more than minSwipeDist screen pixels
//   horizontally (the vertical travel is not tested). Its direction decides:
//   more than 60 degrees from the horizontal calls nothing. A right swipe is
//   a finger moving to the right.
// - The object-name form only counts touches that end over a 2D collider of
//   an object of that name (the main camera's ray through the touch, then a
//   2D cast along it without a length limit).
// - One state per component, shared by all fingers, as the touches come.
// - SetEnabled(false) keeps watching but reports nothing; so does every
//   gesture while the shared gestureLock is set.
//
// Decided: a callback left empty is not called; a watching routine whose
// gesture component is gone ends.
#include <functional>
#include <string>

#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

class TouchGesture : public pf::ScriptBehaviour {
public:
    using Callback = std::function<void()>;

    static constexpr float DEFAULT_MIN_SWIPE_DIST = 100.0f;
    static constexpr float DEFAULT_MIN_SWIPE_TIME = 10.0f;
    // Frames a still finger may rest and still swipe.
    static constexpr int MAX_STATIONARY_FRAMES = 6;
    // Pixels a press may travel and still count as a tap.
    static constexpr float CHECK_SWIPE_DIST = 10.0f;

    struct GestureSettings {
        float minSwipeDist = DEFAULT_MIN_SWIPE_DIST;
        float maxSwipeTime = DEFAULT_MIN_SWIPE_TIME;
    };

    // isCheckingAll is taken and not used, as callers pass it.
    pf::Routine CheckHorizontalSwipes(std::string objectName, Callback onLeftSwipe, Callback onRightSwipe,
                                      bool isCheckingAll);
    pf::Routine CheckHorizontalSwipes(Callback onLeftSwipe, Callback onRightSwipe);
    void SetEnabled(bool enabled) { touchEnabeld = enabled; }

    // While set, no gesture reports a swipe (the lobby's start-up clears it).
    static inline bool gestureLock = false;

    GestureSettings settings;
    float swipeStartTime = 0.0f;
    bool couldBeSwipe = false;
    pf::Vector2 startPos;
    int stationaryForFrames = 0;
    pf::TouchPhase lastPhase = pf::TouchPhase::Began;
    bool touchEnabeld = true;

private:
    static pf::Routine Watch(pf::Ref<TouchGesture> self, bool byName, std::string objectName, Callback onLeftSwipe,
                             Callback onRightSwipe);
    void Track(const pf::Touch& touch, bool byName, const std::string& objectName, const Callback& onLeftSwipe,
               const Callback& onRightSwipe);
    bool IsSwipe(const pf::Touch& touch) const;
    void Report(pf::Vector2 endPos, const Callback& onLeftSwipe, const Callback& onRightSwipe) const;
};
