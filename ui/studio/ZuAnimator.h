#pragma once
// Wraps the engine's state machine (pf::Animator) on the same object for
// screens animated by states made in the editor.
//
// - Play(state, cb) plays the state by name and starts an end wait: the
//   wait marks p_isPlayingAnim, waits for the end of the frame, then waits
//   GetPlayingAnimTime() seconds of scaled game time (measured once, at that
//   point) and calls cb. Waits are not cancelled by a later Play: each runs
//   its callback after its own measured length, and the first to end clears
//   p_isPlayingAnim. WaitToEndDefaultAnim waits for the state playing now.
// - GetPlayingAnimTime is the base layer's current state length times the
//   state machine's speed (callers rely on that product, so a machine at
//   speed 0.5 waits half the length, not twice).
// - Clear stops every wait of this component without callbacks.
// - The waits belong to the component: deactivating or destroying its
//   object ends them, and no callback runs.
//
// Decided:
// - Without a state machine every operation that needs one logs an error
//   naming the object and does nothing; Play and WaitToEndDefaultAnim then
//   never call back.
// - A state the machine does not have is logged naming it and the object;
//   the machine keeps its state and the end wait still runs on it, so a
//   caller that goes on in its callback does not hang on a misspelt name.
// - When the object is deactivated the waits end, and p_isPlayingAnim turns
//   false with them: nothing is playing that could still end.
#include <string>
#include <string_view>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
}

class ZuAnimator : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void OnDisable() override;

    void Play(const std::string& stateName, Callback cb);
    void WaitToEndDefaultAnim(Callback cb);
    void SetPlayTime(const std::string& stateName, float time);
    bool IsPlayState(std::string_view stateName) const;
    float GetPlayingAnimTime() const;
    void SetFloat(const std::string& parameter, float value);
    void Rebind();
    void Clear();

    bool p_isPlayingAnim() const { return _isPlayingAnim; }
    pf::Animator* p_animator() const { return _animator.Get(); }

private:
    bool Require(const char* method) const;
    bool HasState(std::string_view stateName) const;
    void StartEndWait(Callback cb);
    pf::Routine EndWait(Callback cb);

    pf::Ref<pf::Animator> _animator;
    bool _isPlayingAnim = false;
};
