#pragma once
// The battle session root, in the least form the scene flow and the back key
// need: its static current instance, Destroy and the match's play mode. The
// match itself comes with the battle session subsystem.
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"

// The battle world as the client knows it; so far the match's play mode.
struct GameContext {
    int mode = 9999; // a PlayMode value; NONE until the match is joined
};

class Ingame : public pf::ScriptBehaviour {
public:
    // The in-game session, or none.
    static Ingame* inst() { return inst_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Clears the current session and destroys the match progress object when
    // it exists. Stopping all sound joins when the sound manager exists.
    static void Destroy();
    // A new session for a scenario battle (the first tutorial, scenarios),
    // made the current one. Its object outlives scene loads: the battle
    // scene that follows is loaded after it is made.
    static Ingame* InitScenario();
    bool p_isScenario() const { return isScenario_; }

    void SetMatchProgress(pf::SceneObject* progress) { matchProgress_ = pf::Ref<pf::SceneObject>(progress); }
    pf::SceneObject* p_matchProgress() const { return matchProgress_.Get(); }

    GameContext game;

private:
    inline static pf::Ref<Ingame> inst_;
    pf::Ref<pf::SceneObject> matchProgress_;
    bool isScenario_ = false;
};
