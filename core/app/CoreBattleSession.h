#pragma once
// What the battle session (battle) is to the core: the scene change's
// clean-up and the first tutorial's session, the back key's team-mode
// question, and the local player's nickname. Without a player there is no
// session: nothing to destroy or make, not a team mode, no nickname.
#include <optional>
#include <string>

namespace dw {

class CoreBattleSession {
public:
    virtual ~CoreBattleSession() = default;
    // Destroys the in-game session when one exists (Ingame.Destroy).
    virtual void DestroyIngameSession() = 0;
    // Ingame.InitScenario: a new session root for a scenario battle, made
    // the current one.
    virtual void InitScenarioSession() = 0;
    // The running match is a team mode (PlayModeExtension.IsTeamMode of
    // Ingame.inst.game.mode); false while no session exists.
    virtual bool IsTeamMode() const = 0;
    // The local player's nickname (PlayerContext.GetMyNickname); none while
    // no session exists.
    virtual std::optional<std::string> MyNickname() const = 0;
};

} // namespace dw
