#pragma once
// What the facade's player actions reach of the running session: each answers
// none while no session (or no such skill context) exists, and the action
// then skips that step. For the facade's own source files only.
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"

namespace dw::facade {

inline PlayerContext* SessionPlayer() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

inline GameContext* SessionGame() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

inline IngameEventManager* SessionHub() {
    Ingame* session = Ingame::inst();
    return session ? session->eventManager.get() : nullptr;
}

// The player's context of that skill.
inline CharacterSkillContext* PlayerSkill(int skillId) {
    PlayerContext* player = SessionPlayer();
    return player ? player->FindSkillContext(skillId) : nullptr;
}

// GameContext.gameStatus as an IngameStatus value, 0 without a session; its
// setting is skipped without one.
inline int GameStatus() {
    GameContext* game = SessionGame();
    return game ? static_cast<int>(game->gameStatus) : 0;
}

inline void SetGameStatus(int status) {
    if (GameContext* game = SessionGame()) game->gameStatus = static_cast<GameContext::IngameStatus>(status);
}

} // namespace dw::facade
