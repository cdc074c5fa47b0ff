#pragma once
// The battle session root, in the least form the scene flow needs: its
// static current instance and Destroy. The match itself comes with the
// battle session subsystem.
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"

class Ingame : public pf::ScriptBehaviour {
public:
    // The in-game session, or none.
    static Ingame* inst() { return inst_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Clears the current session and destroys the match progress object when
    // it exists. Stopping all sound joins when the sound manager exists.
    static void Destroy();

    void SetMatchProgress(pf::SceneObject* progress) { matchProgress_ = pf::Ref<pf::SceneObject>(progress); }
    pf::SceneObject* p_matchProgress() const { return matchProgress_.Get(); }

private:
    inline static pf::Ref<Ingame> inst_;
    pf::Ref<pf::SceneObject> matchProgress_;
};
