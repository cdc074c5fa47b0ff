#pragma once
// The lobby's start-up, home screen and overlay reach the managers of
// modules that sit beside it and cannot see the lobby's hook table (the
// characters, social, codex and spectator features, the shop, the
// expedition session, the story mode, the tutorial, the settings' bridges,
// the player state and the battle presentation's renderer): the
// application, which links them all, fills those slots here.
namespace app {

void WireLobbyStartUpSlots();

} // namespace app
