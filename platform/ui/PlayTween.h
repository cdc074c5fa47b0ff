#pragma once
// Plays the tweeners of a target object when this object is pressed,
// clicked, hovered, selected or activated.
//
// - Triggers follow the UI camera's events (UiEvents). OnActivate(bool) is
//   called by toggles and game code for the Activate triggers. A disabled
//   play-tween ignores every event.
// - Play(forward): the target's tweeners (and its children's with
//   includeChildren) of tweenGroup play forward or back; playDirection
//   Reverse inverts `forward`, Toggle toggles each tween. A hidden target is
//   shown first only with ifDisabledOnPlay = EnableThenPlay, else nothing
//   plays. resetOnPlay (or resetIfDisabled for stopped tweens) rewinds each
//   tween before it plays.
// - onFinished runs once per Play, when the last of the tweens it started
//   has finished. With disableWhenFinished the target is hidden then, when
//   the run went in the named direction.
// - A target without tweeners: disableWhenFinished hides it at once.
#include <string>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UiEvents.h"

namespace pf::ui {

// The widget kit's trigger numbers.
enum class PlayTrigger {
    OnClick = 0, OnHover = 1, OnPress = 2, OnHoverTrue = 3, OnHoverFalse = 4, OnPressTrue = 5,
    OnPressFalse = 6, OnActivate = 7, OnActivateTrue = 8, OnActivateFalse = 9, OnDoubleClick = 10,
    OnSelect = 11, OnSelectTrue = 12, OnSelectFalse = 13,
};
enum class EnableCondition { DoNothing = 0, EnableThenPlay = 1, IgnoreDisabledState = 2 };
enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

class PlayTween : public ScriptBehaviour, public UiEvents {
public:
    PlayTween() = default;
    PlayTween(const PlayTween& other);

    // The tweens' object; this object when unset.
    Ref<SceneObject> tweenTarget;
    int tweenGroup = 0;
    PlayTrigger trigger = PlayTrigger::OnClick;
    TweenDirection playDirection = TweenDirection::Forward;
    bool resetOnPlay = false;
    bool resetIfDisabled = false;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    bool includeChildren = false;
    std::vector<EventDelegate> onFinished;
    Ref<SceneObject> eventReceiver;
    std::string callWhenFinished;

    // The play-tween whose finish handlers are running, else null.
    static PlayTween* Current();

    void Play(bool forward);
    void Play() { Play(true); }
    // How many of the last Play's tweens are still running.
    int ActiveCount() const { return active_; }

    // --- events ---
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnSelect(bool selected) override;
    void OnActivate(bool isActive);
    // Called by each started tween when it finishes.
    void OnTweenFinished();

    void Awake() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    SceneObject* Target() const;
    std::vector<Tweener*> tweens_;
    int active_ = 0;
    bool lastForward_ = true;
    bool pendingDisable_ = false;
    // One delegate per play-tween, so playing again before a tween ends
    // does not register it twice on that tween.
    EventDelegate finishDelegate_;
};

} // namespace pf::ui
