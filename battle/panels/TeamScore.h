#pragma once
// The two team scores and the goal on the battle HUD of a team match. The
// HUD initialises it in the team modes and hides it in the others; while it
// is shown it follows the session's score changes, and a change while it is
// hidden is not caught up until the next one.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class IngameEventManager;

class TeamScore : public pf::ScriptBehaviour {
public:
    // The goal set for every team match.
    static constexpr int DefaultGoalScore = 20;

    // The widget on `root`: "goalScore", "myTeamScore", "otherTeamScore"
    // (labels), "myTeamMark", "otherTeamMark" (sprites).
    static TeamScore* Build(pf::SceneObject& root);

    // Team numbers are TeamNumber values; the marks take their colours.
    void Init(int myTeamNumber, int otherTeamNumber, int goalScore, int myTeamScore, int otherTeamScore);
    void UpdateScore(int myTeamScore, int otherTeamScore);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    pf::Ref<pf::ui::Label> goalScore_, myTeamScore_, otherTeamScore_;
    pf::Ref<pf::ui::Sprite> myTeamMark_, otherTeamMark_;
    // The hub subscribed to, kept so the right one is left even after the
    // session has gone.
    std::shared_ptr<IngameEventManager> hub_;
};
