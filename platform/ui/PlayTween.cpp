/*
 * Starts a target's tweens in response to UI events and reports once when the run is over. The
 * event handlers compare the trigger and call Play, which picks the tweens of the group, counts
 * them in active_ and hooks one shared delegate into each. Each finishing tween comes back through
 * OnTweenFinished, which counts down and at zero runs the finish handlers and then hides the
 * target if so configured. Play resets the count and the pending hide, so a new run replaces the
 * bookkeeping of the old one.
 */
#include "platform/ui/PlayTween.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace pf::ui {

namespace {

PlayTween* g_currentPlay = nullptr;

// Sets the current play-tween for one scope and restores the previous one on exit, so finish
// handlers that set off another play-tween's handlers nest correctly.
struct PlayScope {
    PlayTween* before;
    explicit PlayScope(PlayTween* p) : before(g_currentPlay) { g_currentPlay = p; }
    ~PlayScope() { g_currentPlay = before; }
};


} // namespace

// Run state is left out. finishDelegate_ in particular refers back to the original object, so the
// copy builds its own on its first Play.
PlayTween::PlayTween(const PlayTween& other)
    : ScriptBehaviour(other),
      tweenTarget(other.tweenTarget),
      tweenGroup(other.tweenGroup),
      trigger(other.trigger),
      playDirection(other.playDirection),
      resetOnPlay(other.resetOnPlay),
      resetIfDisabled(other.resetIfDisabled),
      ifDisabledOnPlay(other.ifDisabledOnPlay),
      disableWhenFinished(other.disableWhenFinished),
      includeChildren(other.includeChildren),
      onFinished(other.onFinished),
      eventReceiver(other.eventReceiver),
      callWhenFinished(other.callWhenFinished) {}

PlayTween* PlayTween::Current() { return g_currentPlay; }

SceneObject* PlayTween::Target() const {
    if (SceneObject* t = tweenTarget.Get()) return t;
    return gameObject();
}

void PlayTween::Awake() {
    ScriptBehaviour::Awake();
    if (!tweenTarget) tweenTarget = gameObject();
}

void PlayTween::Play(bool forward) {
    active_ = 0;
    pendingDisable_ = false;
    SceneObject* go = Target();
    if (!go) return;
    if (!go->ActiveInHierarchy()) {
        // Both DoNothing and IgnoreDisabledState end here; only EnableThenPlay goes on with a
        // hidden target.
        if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
        go->SetActive(true);
    }
    if (!finishDelegate_.IsValid()) {
        // The delegate holds a Ref and checks it when called, because a tween may finish after
        // this play-tween has been destroyed.
        Ref<PlayTween> self(this);
        finishDelegate_ = EventDelegate([self] {
            if (PlayTween* p = self.Get()) p->OnTweenFinished();
        });
    }
    tweens_ = includeChildren ? go->GetComponentsInChildren<Tweener>(true) : go->GetComponents<Tweener>();
    if (tweens_.empty()) {
        // With nothing to wait for, either disable condition hides the target at once, whatever
        // the direction. onFinished does not run in this case.
        if (disableWhenFinished != DisableCondition::DoNotDisable) go->SetActive(false);
        return;
    }
    // Reverse swaps the request, so Play(true) runs the tweens backward. lastForward_ keeps the
    // result after the swap.
    if (playDirection == TweenDirection::Reverse) forward = !forward;
    lastForward_ = forward;
    for (Tweener* tw : tweens_) {
        if (tw->tweenGroup != tweenGroup) continue;
        if (!go->ActiveInHierarchy()) go->SetActive(true);
        // Counted before the tween starts, because OnTweenFinished ignores calls that arrive while
        // the count is zero.
        ++active_;
        if (playDirection == TweenDirection::Toggle) {
            // One registration per tween, however often it is played before it ends.
            EventDelegate::Add(tw->onFinished, finishDelegate_, true);
            tw->Toggle();
        } else {
            // Play comes first so the tween has its direction when it is rewound; the Play further
            // down then starts the run from there.
            if (resetOnPlay || (resetIfDisabled && !tw->Enabled())) {
                tw->Play(forward);
                tw->ResetToBeginning();
            }
            EventDelegate::Add(tw->onFinished, finishDelegate_, true);
            tw->Play(forward);
        }
    }
}

// With three tweens the count goes 3, 2, 1, 0 and only the last call passes. Calls at zero are
// dropped, so the count never turns negative.
void PlayTween::OnTweenFinished() {
    if (active_ <= 0 || --active_ > 0) return;
    // Stops this play-tween's handlers from being entered again while they are still running.
    if (g_currentPlay == this) return;
    // Set before the handlers run, because Play clears it: a handler that starts this play-tween
    // again thereby cancels the hide, and the new run stays visible.
    if (disableWhenFinished != DisableCondition::DoNotDisable) pendingDisable_ = true;
    {
        PlayScope scope(this);
        EventDelegate::Execute(onFinished);
        if (SceneObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
            receiver->SendMessage(callWhenFinished, MessageArg(static_cast<Object*>(this)));
    }
    // The last tween just finished: its direction says whether to hide.
    if (pendingDisable_) {
        pendingDisable_ = false;
        // The tween's own direction is preferred because a toggled run may go either way, which
        // lastForward_ does not record. It serves only when there is no current tween.
        Tweener* last = Tweener::Current();
        bool forward = last ? last->Direction() == TweenDirection::Forward : lastForward_;
        bool hide = (disableWhenFinished == DisableCondition::DisableAfterForward && forward) ||
                    (disableWhenFinished == DisableCondition::DisableAfterReverse && !forward);
        if (SceneObject* go = Target(); hide && go) go->SetActive(false);
    }
}

// --- events ---

void PlayTween::OnHover(bool isOver) {
    if (!Enabled()) return;
    if (trigger == PlayTrigger::OnHover || (trigger == PlayTrigger::OnHoverTrue && isOver) ||
        (trigger == PlayTrigger::OnHoverFalse && !isOver))
        Play(isOver);
}

void PlayTween::OnPress(bool isPressed) {
    if (!Enabled()) return;
    if (trigger == PlayTrigger::OnPress || (trigger == PlayTrigger::OnPressTrue && isPressed) ||
        (trigger == PlayTrigger::OnPressFalse && !isPressed))
        Play(isPressed);
}

void PlayTween::OnClick() {
    if (Enabled() && trigger == PlayTrigger::OnClick) Play(true);
}

void PlayTween::OnDoubleClick() {
    if (Enabled() && trigger == PlayTrigger::OnDoubleClick) Play(true);
}

// Selection decides only whether to play, not the direction: losing the selection under OnSelect
// or OnSelectFalse also requests forward.
void PlayTween::OnSelect(bool selected) {
    if (!Enabled()) return;
    if (trigger == PlayTrigger::OnSelect || (trigger == PlayTrigger::OnSelectTrue && selected) ||
        (trigger == PlayTrigger::OnSelectFalse && !selected))
        Play(true);
}

void PlayTween::OnActivate(bool isActive) {
    if (!Enabled()) return;
    if (trigger == PlayTrigger::OnActivate || (trigger == PlayTrigger::OnActivateTrue && isActive) ||
        (trigger == PlayTrigger::OnActivateFalse && !isActive))
        Play(isActive);
}

void PlayTween::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    ScriptBehaviour::RemapClonedReferences(remap);
    RemapClonedRef(tweenTarget, remap);
    RemapClonedRef(eventReceiver, remap);
    for (EventDelegate& d : onFinished) d.Remap(remap);
    // These are raw pointers to tweens found by an earlier Play; the next Play looks them up
    // again.
    tweens_.clear();
}

} // namespace pf::ui
