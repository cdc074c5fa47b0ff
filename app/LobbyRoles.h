#pragma once
// The lobby's start-up, home screen and overlay reach the managers of
// modules that sit beside it and do not link it (the characters, social,
// codex and spectator features, the shop, the expedition, the story mode,
// the tutorial, the settings' bridges): the application, which links them
// all, plays the roles the lobby names for them here. So it does for the
// codex's timeline, which replays the tutorial's opening and opens the
// shop's pass archive.
namespace app {

void SetLobbyRoles();

} // namespace app
