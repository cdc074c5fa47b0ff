#pragma once
// Keeps the mates' HUDs current: in a team match it asks the battle server
// to pass the local player's status to the team ("updateTeamStatus")
// whenever the own current health changes and on every level-up. There is
// no timer: one request per change.
//
// Decided:
// - A health event with the value last reported (such as the echo of the
//   own entry in a team-status notice) sends nothing; the first report is
//   any value other than 0.
// - Outside the team modes, without a session or without the request
//   facade, nothing is sent.
// - Disabling the sender's object ends its subscriptions.
#include <memory>

#include "platform/engine/ScriptBehaviour.h"

class IngameEventManager;

class TeamStatusSender : public pf::ScriptBehaviour {
public:
    // Subscribes to the session's own-health and level events; nothing
    // without a session.
    void Init();
    void UpdateTeamStatus(float delta, float current, float max);
    void UpdateLevel(int level, float expPercent, bool isLevelUp);

    void OnDisable() override;

private:
    void Send();

    float lastCurrentHealth_ = 0.f;
    std::shared_ptr<IngameEventManager> hub_;
};
