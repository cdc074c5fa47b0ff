/*
 * Plays named animator states and calls back when their measured time has passed. Play and
 * WaitToEndDefaultAnim both end in StartEndWait, which starts the EndWait routine; the other
 * methods act on the state machine directly. Awake must have run first, since it fetches the state
 * machine that Require tests for.
 */
#include "ui/studio/ZuAnimator.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"

void ZuAnimator::Awake() {
    _animator = pf::Ref<pf::Animator>(gameObject()->GetComponent<pf::Animator>());
    if (!_animator) ZuLogger::LogError("[ZuAnimator.Awake] " + gameObject()->Name() + " has no Animator component");
}

// A wait cut short never reaches its own last line, so the flag is cleared here.
void ZuAnimator::OnDisable() { _isPlayingAnim = false; }

bool ZuAnimator::Require(const char* method) const {
    if (_animator) return true;
    ZuLogger::LogError(std::string("[ZuAnimator.") + method + "] " + gameObject()->Name() + " has no Animator");
    return false;
}

// Looks through every layer. It uses _animator unchecked, so callers go through Require first.
bool ZuAnimator::HasState(std::string_view stateName) const {
    const int hash = pf::Animator::StringToHash(stateName);
    for (int layer = 0; layer < _animator->LayerCount(); ++layer)
        if (_animator->HasState(layer, hash)) return true;
    return false;
}

void ZuAnimator::Play(const std::string& stateName, Callback cb) {
    if (!Require("Play")) return;
    if (!HasState(stateName))
        ZuLogger::LogError("[ZuAnimator.Play] " + gameObject()->Name() + " has no state " + stateName);
    else
        _animator->Play(stateName);
    StartEndWait(std::move(cb));
}

void ZuAnimator::WaitToEndDefaultAnim(Callback cb) {
    if (!Require("WaitToEndDefaultAnim")) return;
    StartEndWait(std::move(cb));
}

void ZuAnimator::StartEndWait(Callback cb) {
    if (!gameObject()->ActiveInHierarchy()) return; // an inactive object runs no routine: nothing to wait on
    StartRoutine(EndWait(std::move(cb)));
}

pf::Routine ZuAnimator::EndWait(Callback cb) {
    _isPlayingAnim = true;
    // Lets the state machine enter the state just requested; measured at once, the length could
    // still be that of the state before.
    co_await pf::WaitForEndOfFrame();
    co_await pf::WaitForSeconds(GetPlayingAnimTime());
    // Runs before the flag is cleared, so a callback that asks p_isPlayingAnim still gets true. An
    // empty callback is allowed.
    if (cb) cb();
    _isPlayingAnim = false;
}

// Starts no end wait and leaves p_isPlayingAnim alone, unlike Play.
void ZuAnimator::SetPlayTime(const std::string& stateName, float time) {
    if (!Require("SetPlayTime")) return;
    if (!HasState(stateName)) {
        ZuLogger::LogError("[ZuAnimator.SetPlayTime] " + gameObject()->Name() + " has no state " + stateName);
        return;
    }
    _animator->Play(stateName, 0, time);
}

// Answers false without a state machine and logs nothing, so it can be polled.
bool ZuAnimator::IsPlayState(std::string_view stateName) const {
    return _animator && _animator->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

float ZuAnimator::GetPlayingAnimTime() const {
    if (!_animator) return 0.0f;
    return _animator->GetCurrentAnimatorStateInfo(0).length * _animator->Speed();
}

void ZuAnimator::SetFloat(const std::string& parameter, float value) {
    if (Require("SetFloat")) _animator->SetFloat(parameter, value);
}

void ZuAnimator::Rebind() {
    if (Require("Rebind")) _animator->Rebind();
}

void ZuAnimator::Clear() {
    // Stopped routines do not clear the flag themselves, hence the next line.
    StopAllRoutines();
    _isPlayingAnim = false;
}
