#pragma once
// The matchmaking socket component, in the least form the network session
// manager and the UI manager need: its one live instance and the flag that a
// team match has been started. The connection itself (the queue and room
// requests, the notices) comes with the match and battle connection
// subsystem.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class MatchingSocket : public pf::ScriptBehaviour {
public:
    // The live matchmaking socket, or none; set when the component is made.
    static MatchingSocket* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // A team match has been started (StartTeamMatching sets it).
    bool p_startTeamMatching() const { return startTeamMatching_; }
    void set_p_startTeamMatching(bool started) { startTeamMatching_ = started; }

private:
    bool startTeamMatching_ = false;
    inline static pf::Ref<MatchingSocket> instance_;
};
