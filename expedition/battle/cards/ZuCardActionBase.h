#pragma once
// One card animation, the component of its own scene object (made by
// ZuCardActionController from the kind's template). While it plays, the
// run's battle controller reads p_isPlayCardAction true, so the battle's
// input refuses to change card slots.
//
// - Play keeps the card objects (weakly: the card screen may remove them
//   meanwhile), the parameter and the finish, then starts the kind's _Play
//   and raises the battle controller's card-action flag. With no card
//   objects it finishes at once and never raises the flag.
// - Finish runs at most once: it forgets the cards and the finish, lowers
//   the flag it raised, destroys the animation's object, and then calls the
//   finish. The flag is lowered before the finish runs, so an action that
//   the finish starts keeps its own flag.
// - An animation destroyed before it finished (its card screen went) lowers
//   the flag it raised; its finish, whose screen went with it, is dropped.
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Box.h"

namespace pf {
class SceneObject;
}

namespace Duskwarden::PvE {

class ZuCardActionBase : public pf::ScriptBehaviour {
public:
    using Callback = std::function<void()>;

    void Play(const std::vector<pf::SceneObject*>& cards, const pf::Box& param, Callback finish);
    void Finish();
    // Seconds the animation lasts at most.
    virtual float GetPlayTime() const = 0;

    bool p_isFinished() const { return finished_; }
    // The card objects still alive, in the order given.
    std::vector<pf::SceneObject*> p_data() const;
    const pf::Box& p_param() const { return _param; }

protected:
    // The kind's start; the base does nothing.
    virtual void _Play() {}
    void OnDestroy() override;

    std::vector<pf::Ref<pf::SceneObject>> _data;
    Callback _finish;
    pf::Box _param;

private:
    // ZuPvEBattleController.SetPlayCardAction on the run's battle controller.
    void PlayCardActoin(bool flag);

    bool finished_ = false;
    bool flagRaised_ = false;
};

} // namespace Duskwarden::PvE
