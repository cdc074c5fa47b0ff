#pragma once
// One match on the client: the session's event hub, the local player and the
// battle world as the client knows it. The current session is Ingame::inst();
// it is empty outside a match. Its object outlives scene loads until the
// session ends.
//
// Decided: a new session (a second "startGame", a scenario) ends the one it
// replaces: the old contexts are dropped at once, so their skill timers stop
// and nothing of the old match reaches the server; the old object follows.
// The hub outlives its contexts, and subscribers may keep it through
// `eventManager` (shared) to unsubscribe after the session has ended.
#include <memory>

#include "battle/session/state/GameContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"

namespace Duskwarden::Model {
class MyInfoData;
}

class Ingame : public pf::ScriptBehaviour {
public:
    // The in-game session, or none.
    static Ingame* inst() { return inst_.Get(); }
    // The current session's player; none without a session.
    static PlayerContext* LivePlayer();
    // The current session's game status (a GameContext::IngameStatus value);
    // 0 without a session or its game. The setter does nothing then.
    static int LiveGameStatus();
    static void SetLiveGameStatus(int status);

    void Awake() override;
    void OnDestroy() override;
    using pf::ScriptBehaviour::Update;

    // A session from a join record, made current, then the player's skills
    // are built. The team modes get the team contexts.
    static Ingame* Init(std::shared_ptr<Duskwarden::Model::MyInfoData> myInfoData);
    // A session for a scenario battle, made current, with the scenario
    // contexts (ScenarioGameContext, ScenarioPlayerContext); its player is
    // not initialised until Init().
    static Ingame* InitScenario();
    // Builds the player's skills of a session filled by a script.
    void Init();
    // A rejoin: the player, then the world, brought up to the record.
    void Update(const std::shared_ptr<Duskwarden::Model::MyInfoData>& myInfoData);
    // Ends the current session: no current session, the per-frame progress
    // driver destroyed with its observers, every sound stopped, the
    // session's object destroyed.
    static void Destroy();

    bool p_isScenario() const { return isScenario_; }
    void SetMatchProgress(pf::SceneObject* progress) { matchProgress_ = pf::Ref<pf::SceneObject>(progress); }
    pf::SceneObject* p_matchProgress() const { return matchProgress_.Get(); }

    std::shared_ptr<IngameEventManager> eventManager = std::make_shared<IngameEventManager>();
    std::unique_ptr<GameContext> game;
    std::unique_ptr<PlayerContext> player;

private:
    // Drops the contexts and destroys the object.
    void End();
    static Ingame* MakeCurrent();

    inline static pf::Ref<Ingame> inst_;
    pf::Ref<pf::SceneObject> matchProgress_;
    bool isScenario_ = false;
};
